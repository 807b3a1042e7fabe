#pragma once

// Small look-ups that the model's child objects share.

#include <QObject>

#include <cstddef>

namespace Tavrin::Selvo::Framework
{

// The entry at a model-setting position; null for -1 or a position past the list.
template <class List> const typename List::value_type* listedEntry(const List& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// The position of object among the objects of its type below its parent (all levels, in child
// order); -1 without a parent.
template <class T> int indexAmongSiblings(const T* object)
{
    const QObject* parent = object->parent();
    if (parent == nullptr)
        return -1;
    return static_cast<int>(parent->template findChildren<T*>().indexOf(const_cast<T*>(object)));
}

} // namespace Tavrin::Selvo::Framework
