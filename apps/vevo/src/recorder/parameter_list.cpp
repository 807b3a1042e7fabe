/*
 * Presents a recording's parameters as a checkable Qt list, keeping a set of checked ids as its
 * own state. Queries read the record afresh through the context, so without a context or a record
 * the list is empty. A row is first mapped to a parameter index, because physics-driven parameters
 * are skipped unless the context lists them; data and setData share that mapping. Bulk changes
 * reset the whole model and a single edit reports one row; both then signal hasAnyCheckedChanged.
 */
#include "recorder/parameter_list.hpp"

#include "recorder/motion_recorder_context.hpp"
#include "recorder/recording_data.hpp"

#include <QPointer>
#include <QSet>

#include <algorithm>

#include <cmath>

namespace Tavrin::Selvo::Vevo::Qml
{

struct ParameterList::Private
{
    // Becomes null when the context is destroyed; record() and listsPhysics() then answer null and
    // false.
    QPointer<MotionRecorderContext> context;
    // Keyed by id, not row, so checks survive the row shifts when physics parameters come and go.
    // It may hold physics ids that are not listed at the moment.
    QSet<QString> checkedIds;

    const Data* record() const { return context ? context->data() : nullptr; }
    bool listsPhysics() const { return context && context->exportPhysicsParameters(); }

    // The listed parameter of a row, or null.
    const Parameter* parameterAt(const ParameterList& list, int row) const
    {
        const Data* data = record();
        const int index = list.displayIndexToParameterIndex(row);
        // While physics is listed the mapping returns the row unbounded, so the upper check is
        // needed; the lower one catches its -1.
        if (!data || index < 0 || index >= data->parameters.size())
            return nullptr;
        // Points into the recording's own list, so it must not be kept across a change of that
        // list.
        return &data->parameters[index];
    }
};

ParameterList::ParameterList(MotionRecorderContext* context, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Private>())
{
    d->context = context;
    if (context)
    {
        // The option changes which rows exist and whether checked physics ids count, so both the
        // rows and the property are announced.
        connect(context, &MotionRecorderContext::exportPhysicsParametersChanged, this,
                [this]
                {
                    refresh();
                    Q_EMIT hasAnyCheckedChanged();
                });
    }
}

ParameterList::~ParameterList() = default;

bool ParameterList::hasAnyChecked() const
{
    if (d->checkedIds.isEmpty() || !d->context)
        return false;
    // With physics listed no checked id is hidden, so a non-empty set is enough. This relies on
    // notifyDataChanged having run since the record was replaced.
    if (d->listsPhysics())
        return true;
    const Data* data = d->record();
    if (!data)
        return false;
    for (const Parameter& parameter : data->parameters)
    {
        if (!parameter.isPhysicsOutput && d->checkedIds.contains(parameter.id))
            return true;
    }
    return false;
}

// Can be empty for a listed row too: NameRole gives the stored name, without the fallback to the
// id that DisplayRole has.
QString ParameterList::name(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    // The argument hides the model's index() method, hence this->.
    return data(this->index(index), NameRole).toString();
}

QString ParameterList::id(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    return data(this->index(index), ParameterIdRole).toString();
}

float ParameterList::min(int index) const
{
    if (index < 0 || index >= rowCount())
        return 0.0f;
    return data(this->index(index), MinRole).toFloat();
}

float ParameterList::max(int index) const
{
    if (index < 0 || index >= rowCount())
        return 0.0f;
    return data(this->index(index), MaxRole).toFloat();
}

void ParameterList::setAllChecked(bool checked)
{
    const Data* data = d->record();
    if (!data)
        return;
    const bool physics = d->listsPhysics();
    bool changed = false;
    for (const Parameter& parameter : data->parameters)
    {
        // Unlisted physics parameters keep their check in both directions, so it is back when they
        // are listed again.
        if (parameter.isPhysicsOutput && !physics)
            continue;
        if (checked)
        {
            if (!d->checkedIds.contains(parameter.id))
            {
                d->checkedIds.insert(parameter.id);
                changed = true;
            }
        }
        else
        {
            // remove stands first so that it runs for each parameter; the other way round, ||
            // would skip it after the first removal.
            changed = d->checkedIds.remove(parameter.id) || changed;
        }
    }
    if (!changed)
        return;
    refresh();
    Q_EMIT hasAnyCheckedChanged();
}

void ParameterList::notifyDataChanged()
{
    // Without this, ids of the previous record would linger and could still count in
    // hasAnyChecked.
    d->checkedIds.clear();
    if (const Data* data = d->record())
    {
        for (const Parameter& parameter : data->parameters)
        {
            if (!parameter.isPhysicsOutput)
                d->checkedIds.insert(parameter.id);
        }
    }
    refresh();
    Q_EMIT hasAnyCheckedChanged();
}

void ParameterList::refresh()
{
    // Rows are computed on demand, so there is nothing to do between the two calls; the reset
    // makes views read everything again.
    beginResetModel();
    endResetModel();
}

void ParameterList::uncheckUnchangedParameters()
{
    const Data* data = d->record();
    if (!data)
        return;
    bool removed = false;
    // Physics-driven parameters are judged too, listed or not.
    for (const Parameter& parameter : data->parameters)
    {
        const Curve* curve = nullptr;
        // Matched by id, not position; a parameter without a curve of its id counts as unchanged.
        for (const Curve& candidate : data->curves)
        {
            if (candidate.id == parameter.id)
            {
                curve = &candidate;
                break;
            }
        }
        bool changed = false;
        if (curve && curve->points.size() > 1)
        {
            // Comparing with the first sample, not the previous one, catches a slow drift: in 0,
            // 0.6e-6, 1.2e-6 no step exceeds 1e-6, but the third value does.
            const float first = curve->points.front().value;
            for (const Point& point : curve->points)
            {
                if (std::fabs(point.value - first) > 1e-6f)
                {
                    changed = true;
                    break;
                }
            }
        }
        if (!changed)
            removed = d->checkedIds.remove(parameter.id) || removed;
    }
    if (!removed)
        return;
    refresh();
    Q_EMIT hasAnyCheckedChanged();
}

int ParameterList::displayIndexToParameterIndex(int row) const
{
    const Data* data = d->record();
    if (!data)
        return -1;
    if (d->listsPhysics())
        return row;
    // Counts the listed parameters passed so far. With parameters a, b (physics) and c, row 0
    // gives 0, row 1 gives 2 and row 2 gives -1.
    int position = 0;
    for (int i = 0; i < data->parameters.size(); ++i)
    {
        if (data->parameters[i].isPhysicsOutput)
            continue;
        if (position == row)
            return i;
        ++position;
    }
    return -1;
}

int ParameterList::rowCount(const QModelIndex& parent) const
{
    const Data* data = d->record();
    // The list is flat: a valid parent is a row, and rows have no children.
    if (parent.isValid() || !data)
        return 0;
    if (d->listsPhysics())
        return static_cast<int>(data->parameters.size());
    return static_cast<int>(std::count_if(data->parameters.begin(), data->parameters.end(),
                                          [](const Parameter& parameter)
                                          { return !parameter.isPhysicsOutput; }));
}

QVariant ParameterList::data(const QModelIndex& index, int role) const
{
    // Answered before the index is looked at, so the size does not depend on a valid row.
    if (role == Qt::SizeHintRole)
        return rowSize;
    // ParameterIdRole is the lowest of the list's own roles, so this turns away Qt's other
    // built-in ones.
    if (role != Qt::DisplayRole && role < ParameterIdRole)
        return {};
    if (!index.isValid() || index.row() < 0)
        return {};
    const Parameter* parameter = d->parameterAt(*this, index.row());
    if (!parameter)
        return {};
    switch (role)
    {
    case Qt::DisplayRole:
        return parameter->name.isEmpty() ? parameter->id : parameter->name;
    case ParameterIdRole:
        return parameter->id;
    case MinRole:
        return parameter->min;
    case MaxRole:
        return parameter->max;
    case DefaultValueRole:
        return parameter->defaultValue;
    case NameRole:
        return parameter->name;
    case CheckedRole:
        return d->checkedIds.contains(parameter->id);
    default:
        return {};
    }
}

bool ParameterList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != CheckedRole || !index.isValid() || index.row() < 0)
        return false;
    const Parameter* parameter = d->parameterAt(*this, index.row());
    if (!parameter)
        return false;
    const bool checked = value.toBool();
    // False here means nothing changed, and nothing is signalled, so a check box writing back the
    // state it was just given sets off no further round.
    if (checked == d->checkedIds.contains(parameter->id))
        return false;
    if (checked)
        d->checkedIds.insert(parameter->id);
    else
        d->checkedIds.remove(parameter->id);
    // A check never adds or removes rows, so no reset is needed.
    Q_EMIT dataChanged(index, index, {CheckedRole});
    Q_EMIT hasAnyCheckedChanged();
    return true;
}

QHash<int, QByteArray> ParameterList::roleNames() const
{
    // The base class's names are not merged in, so QML finds just these.
    return {{Qt::DisplayRole, "display"},
            {ParameterIdRole, "parameterId"},
            {MinRole, "min"},
            {MaxRole, "max"},
            {DefaultValueRole, "defaultValue"},
            {NameRole, "name"},
            {CheckedRole, "checked"}};
}

} // namespace Tavrin::Selvo::Vevo::Qml
