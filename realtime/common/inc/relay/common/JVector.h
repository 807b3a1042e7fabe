#pragma once
// The growable array of the relay client. It grows by its capacity increment, exactly to the size
// asked for, and never shrinks. A positional call past the size is logged and touches nothing
// outside the vector: a read gives the element type's default value, a write is dropped.

#include "relay/common/Base.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/TypeName.h"

#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Relay::Common
{

namespace Helpers
{

// The element at an index; for a sequence of pointers the object a stored pointer points to.
template <typename T> struct ElementAccessor
{
    static const T& getElement(const T* elements, unsigned int index) { return elements[index]; }
};
template <typename U> struct ElementAccessor<U*>
{
    static const U& getElement(U* const* elements, unsigned int index) { return *elements[index]; }
};

// The text of one element: its own text (of the object pointed to, for a pointer), the number
// text for a number, else the short name of its type in braces.
template <typename T> struct ObjectToStringConverterBase
{
    static void appendElement(JString& text, const T* elements, unsigned int index, bool withTypes)
    {
        if constexpr (std::is_pointer_v<T>)
        {
            if (elements[index])
                ObjectToStringConverterBase<std::remove_cv_t<std::remove_pointer_t<T>>>::appendValue(
                    text, ElementAccessor<T>::getElement(elements, index), withTypes);
            else
                text += L"NULL";
        }
        else
            appendValue(text, ElementAccessor<T>::getElement(elements, index), withTypes);
    }
    static void appendValue(JString& text, const T& element, bool withTypes)
    {
        if constexpr (std::is_base_of_v<ToString, T>)
            element.toString(text, withTypes);
        else if constexpr (std::is_arithmetic_v<T>)
            text += element;
        else
            text += JString(L"{") + TypeName::cut(typeid(T).name()) + L"}";
    }
    static JString toString(const T* elements, unsigned int count, bool withTypes)
    {
        JString text(L"[");
        for (unsigned int i = 0; i < count; ++i)
        {
            if (i)
                text += L", ";
            appendElement(text, elements, i, withTypes);
        }
        return text += L"]";
    }
};

template <typename T> struct StringifierImplementation
{
    static JString toString(const T* elements, unsigned int count)
    {
        return ObjectToStringConverterBase<T>::toString(elements, count, false);
    }
};

// Reports a positional access past the size through the layer's logger.
void reportIndexOutOfBounds();

} // namespace Helpers

template <template <typename> class C, typename T> class SequenceContainer : public Base
{
public:
    ~SequenceContainer() override
    {
        removeAllElements();
        MemoryManagement::RL_FREE(mpData);
    }

    unsigned int getSize() const { return mSize; }
    unsigned int getCapacity() const { return mCapacity; }
    unsigned int getCapacityIncrement() const { return mCapacityIncrement; }

    const T& getElementAt(unsigned int index) const
    {
        return verifyIndex(index) ? mpData[index] : outOfBounds();
    }
    T& getElementAt(unsigned int index) { return verifyIndex(index) ? mpData[index] : outOfBounds(); }
    const T& operator[](unsigned int index) const { return getElementAt(index); }
    T& operator[](unsigned int index) { return getElementAt(index); }

    // False, and logged, for an index at or beyond the size.
    bool verifyIndex(unsigned int index) const
    {
        if (index < mSize)
            return true;
        Helpers::reportIndexOutOfBounds();
        return false;
    }

    void addElement(const T& element)
    {
        if (mSize == mCapacity)
        {
            // The element may live in this very vector, whose block is about to move.
            T copy(element);
            ensureCapacity(mSize + mCapacityIncrement);
            new (mpData + mSize) T(std::move(copy));
        }
        else
        {
            new (mpData + mSize) T(element);
        }
        ++mSize;
    }

    void addElements(const T* elements, unsigned int count)
    {
        if (mCapacity < mSize + count)
            ensureCapacity(mSize + count);
        for (unsigned int i = 0; i < count; ++i)
            new (mpData + mSize + i) T(elements[i]);
        mSize += count;
    }

    void ensureCapacity(unsigned int capacity)
    {
        if (mCapacity >= capacity)
            return;
        T* block = allocate(capacity);
        // Elements move to the new block (a copy for types that cannot move).
        for (unsigned int i = 0; i < mSize; ++i)
        {
            new (block + i) T(std::move(mpData[i]));
            mpData[i].~T();
        }
        MemoryManagement::RL_FREE(mpData);
        mpData = block;
        mCapacity = capacity;
    }

    void removeElementAt(unsigned int index)
    {
        if (!verifyIndex(index))
            return;
        for (unsigned int i = index; i + 1 < mSize; ++i)
        {
            mpData[i].~T();
            new (mpData + i) T(std::move(mpData[i + 1]));
        }
        mpData[mSize - 1].~T();
        --mSize;
    }

    void removeAllElements()
    {
        for (unsigned int i = 0; i < mSize; ++i)
            mpData[i].~T();
        mSize = 0;
    }

    int indexOf(const T& element) const
    {
        for (unsigned int i = 0; i < mSize; ++i)
            if (mpData[i] == element)
                return static_cast<int>(i);
        return -1;
    }
    bool contains(const T& element) const { return indexOf(element) >= 0; }

    using ToString::toString;
    JString& toString(JString& text, bool = false) const override
    {
        return text += Helpers::ObjectToStringConverterBase<T>::toString(mpData, mSize, false);
    }

protected:
    SequenceContainer(unsigned int initialCapacity, unsigned int capacityIncrement)
        : mSize(0), mCapacity(initialCapacity), mCapacityIncrement(capacityIncrement),
          mpData(allocate(initialCapacity))
    {
        // The allocators are made before the first container, so they outlive every static one.
        static MemoryManagement::AllocatorInterface* const allocator =
            MemoryManagement::Internal::Interface::getAllocator(0);
        (void)allocator;
    }

    void assignFrom(const SequenceContainer& other)
    {
        if (this == &other)
            return;
        if (mSize > 0 || mCapacity < other.mCapacity)
        {
            removeAllElements();
            MemoryManagement::RL_FREE(mpData);
            mpData = nullptr;
            mCapacity = 0;
            mpData = allocate(other.mCapacity);
            mCapacity = other.mCapacity;
        }
        mCapacityIncrement = other.mCapacityIncrement;
        for (unsigned int i = 0; i < other.mSize; ++i)
            new (mpData + i) T(other.mpData[i]);
        mSize = other.mSize;
    }

private:
    static T* allocate(unsigned int count)
    {
        if (count == 0)
            return nullptr;
        return static_cast<T*>(MemoryManagement::RL_MALLOC(size_t(count) * sizeof(T)));
    }
    // What a positional call past the size works on: a fresh default value, so reads see the
    // default and writes land nowhere that matters.
    static T& outOfBounds()
    {
        thread_local T scratch{};
        scratch = T{};
        return scratch;
    }

    unsigned int mSize;
    unsigned int mCapacity;
    unsigned int mCapacityIncrement;
    T* mpData;
};

template <typename T> class JVector : public SequenceContainer<JVector, T>
{
public:
    explicit JVector(unsigned int initialCapacity = 0, unsigned int capacityIncrement = 1)
        : SequenceContainer<JVector, T>(initialCapacity, capacityIncrement)
    {
    }
    JVector(const T* elements, unsigned int elementCount, unsigned int initialCapacity = 0,
            unsigned int capacityIncrement = 1)
        : SequenceContainer<JVector, T>(elementCount > initialCapacity ? elementCount : initialCapacity,
                                        capacityIncrement)
    {
        this->addElements(elements, elementCount);
    }
    // Takes the other's capacity and increment with its elements.
    JVector(const JVector& other) : SequenceContainer<JVector, T>(0, 0) { this->assignFrom(other); }

    virtual JVector& operator=(const JVector& other)
    {
        this->assignFrom(other);
        return *this;
    }
};

} // namespace Relay::Common
