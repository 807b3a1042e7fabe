/*
 * Serves a flat, read-only list of control parameters that it does not own, together with their
 * highlight and selection state. Rows are held through guarded pointers, so a parameter destroyed
 * elsewhere leaves an "Invalid" row in its place and the rows below keep their numbers. New rows
 * arrive through a model reset; changes of highlight, value or selection only send dataChanged
 * over the whole list, and data() then reads the parameter and the context again.
 */
#include "qml/parameter/candidate_control_parameter_list.hpp"

#include "qml/parameter/parameter_settings_context.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

QList<QPointer<ControlParameter>> guarded(const QList<ControlParameter*>& rows)
{
    return QList<QPointer<ControlParameter>>(rows.begin(), rows.end());
}

} // namespace

CandidateControlParameterList::CandidateControlParameterList(QList<ControlParameter*> sourceList,
                                                             ParameterSettingsContext* context,
                                                             QObject* parent)
    : QAbstractListModel(parent), m_sourceList(guarded(sourceList)), m_context(context)
{
}

void CandidateControlParameterList::setSourceList(QList<ControlParameter*> sourceList)
{
    // The swap stands between the two reset calls, so no view combines an index from the old rows
    // with the new row count.
    beginResetModel();
    m_sourceList = guarded(sourceList);
    endResetModel();
}

void CandidateControlParameterList::setHighlightList(QList<QString> highlightList)
{
    m_highlightList = std::move(highlightList);
    // An empty role list means that any role may have changed, so the views read whole rows again.
    announce({});
}

void CandidateControlParameterList::valueChanged()
{
    // The normalized value is derived from the value, so the two roles are always announced
    // together.
    announce({ValueRole, NormalizedValueRole});
}

void CandidateControlParameterList::selectionChanged()
{
    announce({SelectedRole});
}

void CandidateControlParameterList::announce(const QList<int>& roles)
{
    // An empty list has no last row: the range would run from row 0 to row -1.
    if (m_sourceList.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(int(m_sourceList.size()) - 1), roles);
}

int CandidateControlParameterList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_sourceList.size());
}

QVariant CandidateControlParameterList::data(const QModelIndex& index, int role) const
{
    // The role test relies on the enum running without gaps from ControlIdRole to SelectedRole. A
    // role added after SelectedRole is refused here until this bound moves with it.
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 ||
        index.row() >= m_sourceList.size() || role < ControlIdRole || role > SelectedRole)
        return {};
    const ControlParameter* parameter = m_sourceList.at(index.row());
    if (parameter == nullptr)
        return role == NameRole ? QVariant(QStringLiteral("Invalid")) : QVariant();
    switch (role)
    {
    case ControlIdRole:
        return parameter->id();
    case NameRole:
        return parameter->name();
    case HighlightRole:
        return m_highlightList.isEmpty() || m_highlightList.contains(parameter->id());
    case ValueRole:
        return parameter->value();
    case NormalizedValueRole:
    {
        // A parameter without a range stands at its only value: 0.
        const float range = parameter->max() - parameter->min();
        // For a range of -30 to 30, the value 15 gives 45 / 60 = 0.75. Nothing is clamped, so a
        // value outside the range gives a result below 0 or above 1.
        return range != 0.0f ? (parameter->value() - parameter->min()) / range : 0.0f;
    }
    case MaxRole:
        return parameter->max();
    case MinRole:
        return parameter->min();
    case DefaultValueRole:
        return parameter->defaultValue();
    case SelectedRole:
        // Once the context is gone, no row counts as selected.
        return m_context && m_context->selectedParameterIds().contains(parameter->id());
    default:
        return {};
    }
}

QHash<int, QByteArray> CandidateControlParameterList::roleNames() const
{
    return {{ControlIdRole, "controlId"},
            {NameRole, "name"},
            {HighlightRole, "highlight"},
            {ValueRole, "value"},
            {NormalizedValueRole, "normalizedValue"},
            {MaxRole, "max"},
            {MinRole, "min"},
            {DefaultValueRole, "defaultValue"},
            {SelectedRole, "selected"}};
}

} // namespace Tavrin::Selvo::Vevo::Qml
