/*
 * Turns the registry of source attributes into two levels of list models: categories of source
 * ids, and a tree that orders those categories. A category pulls in the accepted attributes when
 * it is constructed and then listens to the registry's signal, and both routes pass through the
 * same filter check. Each accepted attribute becomes a row object holding the control parameters
 * of that id. The tree stores pointers to categories and can give a new one a starting number that
 * depends on those already appended, so the order and time of appending matter. Rows are only
 * added here, at the end, so existing row indexes keep their meaning.
 */
#include "qml/parameter/source_parameter_tree.hpp"

#include "qml/parameter/control_parameter_list.hpp"
#include "qml/parameter/parameter_settings_context.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

// ---- SourceParameterList -----------------------------------------------------------------------

SourceParameterList::SourceParameterList(const QString& name, Filter filter,
                                         ParameterSettingsContext* context, QObject* parent)
    : QAbstractListModel(parent), m_filter(std::move(filter)), m_context(context), m_name(name)
{
    for (const Attribute& attribute : Framework::SourceAttributes::attributes())
        appendIfMatch(attribute);
    connect(Framework::SourceAttributes::instance(), &Framework::SourceAttributes::appended, this,
            &SourceParameterList::appendIfMatch);
}

SourceParameterList::Filter SourceParameterList::byCreatorAndGroup(const QString& creator,
                                                                   const QString& group)
{
    // The strings are captured by copy because the filter is kept and called long after the
    // caller's arguments are gone.
    return [creator, group](const Attribute& a) { return a.createdBy == creator && a.group == group; };
}

SourceParameterList::Filter SourceParameterList::byCreator(const QString& creator)
{
    return [creator](const Attribute& a) { return a.createdBy == creator; };
}

SourceParameterList::Filter SourceParameterList::byIds(const QSet<QString>& ids)
{
    return [ids](const Attribute& a) { return ids.contains(a.id); };
}

SourceParameterList::Filter SourceParameterList::none()
{
    return [](const Attribute&) { return false; };
}

void SourceParameterList::appendIfMatch(const Attribute& attribute)
{
    // An empty std::function would throw when called, so a category without a filter accepts
    // nothing.
    if (m_filter && m_filter(attribute))
        append(attribute);
}

void SourceParameterList::append(const Attribute& attribute)
{
    if (!attribute.isValid())
        return;
    const int n = int(m_rows.size());
    beginInsertRows(QModelIndex(), n, n);
    // The row is a child of this list and is destroyed with it, which keeps the raw pointers in
    // m_rows valid.
    m_rows.append(new ControlParameterList(attribute.id, m_context, this));
    endInsertRows();
}

int SourceParameterList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SourceParameterList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    ControlParameterList* list = m_rows.at(index.row());
    switch (role)
    {
    case sourceIdRole:
        return list->sourceId();
    case controlListRole:
        return QVariant::fromValue<QObject*>(list);
    default:
        return {};
    }
}

QHash<int, QByteArray> SourceParameterList::roleNames() const
{
    return {{sourceIdRole, "sourceId"}, {controlListRole, "controlList"}};
}

// ---- SourceParameterTree -----------------------------------------------------------------------

SourceParameterTree::SourceParameterTree(QObject* parent) : QAbstractListModel(parent) {}

void SourceParameterTree::append(SourceParameterList* list, bool setBeginIndex)
{
    if (list == nullptr)
        return;
    if (setBeginIndex)
    {
        const SourceParameterList* last = m_lists.isEmpty() ? nullptr : m_lists.last();
        // The first category starts at 1; after one that begins at 1 with 5 rows, the next begins
        // at 6. An empty category passes its own number on. This runs before the insertion, while
        // last() is still the preceding category and before views read the new row.
        list->setBeginIndex(last == nullptr ? 1 : last->beginIndex() + last->rowCount());
    }
    const int n = int(m_lists.size());
    beginInsertRows(QModelIndex(), n, n);
    m_lists.append(list);
    endInsertRows();
}

SourceParameterList* SourceParameterTree::findFirst(const QString& name) const
{
    for (SourceParameterList* list : m_lists)
    {
        // With duplicate names the category appended earliest wins.
        if (list->name() == name)
            return list;
    }
    return nullptr;
}

SourceParameterList* SourceParameterTree::at(int index) const
{
    return index >= 0 && index < m_lists.size() ? m_lists.at(index) : nullptr;
}

int SourceParameterTree::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lists.size());
}

QVariant SourceParameterTree::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid())
        return {};
    const SourceParameterList* list = at(index.row());
    if (list == nullptr)
        return {};
    switch (role)
    {
    case categoryRole:
        return list->name();
    case beginIndexRole:
        return list->beginIndex();
    case sourceListRole:
        // The variant needs a non-const QObject pointer, while the local pointer is const.
        return QVariant::fromValue<QObject*>(const_cast<SourceParameterList*>(list));
    default:
        return {};
    }
}

QHash<int, QByteArray> SourceParameterTree::roleNames() const
{
    return {{categoryRole, "category"}, {beginIndexRole, "beginIndex"}, {sourceListRole, "sourceList"}};
}

} // namespace Tavrin::Selvo::Vevo::Qml
