/*
 * Shows the parameters that one input drives as list rows and turns row edits into changes of the
 * model's connections. No rows are cached: controls() asks the model on each call, and counting,
 * reading, searching and removing all build on it, so a subclass changes its rows by overriding
 * that one method. An edit is announced to the views, carried out on the model and, when the model
 * throws, followed by a reset that brings the views back to the real rows. A registry keyed by
 * source id finds the other live lists of the same input, which SiblingReset holds in a reset
 * while the change runs. Errors end in a modal box, shown only after these resets have closed.
 */
#include "qml/parameter/control_parameter_list.hpp"

#include "develop/dialogs.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

#include <optional>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Every live list by its source id. Touched on the GUI thread only.
using Registry = QHash<QString, QList<QPointer<ControlParameterList>>>;

Registry& registry()
{
    // Built on first use, so it exists before the first list registers itself, whatever the order
    // of static initialization.
    static Registry lists;
    return lists;
}

} // namespace

void showEditorWarning(const QString& text)
{
    qWarning() << text;
    QtEx::showWarningBox(QStringLiteral("Error"), text);
}

// ---- ControlParameterList ----------------------------------------------------------------------

ControlParameterList::ControlParameterList(const QString& sourceId, ParameterSettingsContext* context,
                                           QObject* parent)
    : QAbstractListModel(parent), m_sourceId(sourceId), m_context(context)
{
    if (Model* m = model())
    {
        // A source the model does not know yet is created here, so that sourceValue() has
        // something to read and the signal something to come from. The second lookup decides
        // whether there is anything to connect to.
        if (m->sourceParameter(m_sourceId) == nullptr)
            m->createSourceParameter(m_sourceId);
        if (SourceParameter* source = m->sourceParameter(m_sourceId))
            connect(source, &SourceParameter::valueChanged, this, &ControlParameterList::sourceValueChanged);
    }
    // Registration happens even without a model; the index operator creates the entry for the
    // first list of an id.
    registry()[m_sourceId].append(this);
}

ControlParameterList::~ControlParameterList()
{
    auto found = registry().find(m_sourceId);
    if (found == registry().end())
        return;
    // The guarded pointer to this list is not cleared yet, because that happens in the QObject
    // destructor, which runs later. Comparing with this therefore still finds the entry; entries
    // already null are swept out along the way.
    found->removeIf([this](const QPointer<ControlParameterList>& list)
                    { return list.isNull() || list == this; });
    // Dropping the empty entry keeps the registry from growing with each source id ever shown.
    if (found->isEmpty())
        registry().erase(found);
}

Model* ControlParameterList::model() const
{
    return m_context ? m_context->model() : nullptr;
}

QList<ControlParameter*> ControlParameterList::controls() const
{
    Model* m = model();
    // Without a settings document there are no connections to ask for, so the list is empty.
    if (m == nullptr || m->vevoSettingsOrNull() == nullptr)
        return {};
    return m->relatedControlParameters(m_sourceId);
}

float ControlParameterList::sourceValue() const
{
    Model* m = model();
    SourceParameter* source = m != nullptr ? m->sourceParameter(m_sourceId) : nullptr;
    return source != nullptr ? source->value() : 0.0f;
}

float ControlParameterList::normalizedSourceValue() const
{
    const float value = sourceValue();
    const Framework::SourceAttributes::Attribute attribute =
        Framework::SourceAttributes::attribute(m_sourceId);
    // With a registered range of 0 to 10, for example, a value of 5 is reported as 0.5; a source
    // that is not normalizable reports 5.
    return attribute.normalizable() ? attribute.normalized(value) : value;
}

int ControlParameterList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(controls().size());
}

QVariant ControlParameterList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || (role != controlIdRole && role != nameRole))
        return {};
    // Fetched once and used for both the bounds check and the read. A second call to controls()
    // could return a different set of rows.
    const QList<ControlParameter*> rows = controls();
    if (index.row() < 0 || index.row() >= rows.size())
        return {};
    const ControlParameter* parameter = rows.at(index.row());
    if (role == controlIdRole)
        return parameter != nullptr ? QVariant(parameter->id()) : QVariant();
    return parameter != nullptr ? parameter->name() : QStringLiteral("Invalid");
}

QHash<int, QByteArray> ControlParameterList::roleNames() const
{
    return {{controlIdRole, "controlId"}, {nameRole, "name"}};
}

void ControlParameterList::openDetail(int row)
{
    const QList<ControlParameter*> rows = controls();
    // The index comes from QML and may be stale, since the rows can change at any time; a bad one
    // is logged and ignored.
    if (row < 0 || row >= rows.size() || rows.at(row) == nullptr || !m_context)
    {
        qWarning() << "Invalid ControlParameterList::openDetail call" << row;
        return;
    }
    m_context->select(rows.at(row)->id());
}

bool ControlParameterList::match(const QString& keyword) const
{
    // Both sides are upper-cased for the comparison. An empty keyword is contained in any name, so
    // it matches as soon as the list has one non-null row.
    const QString wanted = keyword.toUpper();
    for (const ControlParameter* parameter : controls())
    {
        if (parameter != nullptr && parameter->name().toUpper().contains(wanted))
            return true;
    }
    return false;
}

// The rows are removed in single steps, each with its own begin and end, so a failure in the
// middle leaves the earlier removals done and correctly announced. Removing 3 rows from row 2
// takes out the rows first numbered 2, 3 and 4, each at index 2 when its turn comes. The first
// error stops the loop, and a count of 0 succeeds without touching anything.
bool ControlParameterList::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid())
        return false;
    QString error;
    {
        // Lives until the end of the inner block, so the sibling lists finish their reset before
        // the modal box further down can open.
        const SiblingReset siblings(this);
        // The same index each time: every removal moves the next row up.
        for (int step = 0; step < count && error.isEmpty(); ++step)
        {
            // Read again in each step, because the previous removal changed the rows.
            const QList<ControlParameter*> rows = controls();
            Model* m = model();
            if (row < 0 || row >= rows.size() || rows.at(row) == nullptr || m == nullptr)
            {
                error = QStringLiteral("Invalid removeRows call");
                break;
            }
            ControlParameter* parameter = rows.at(row);
            // A row without a connection of its own (a physics output) is refused before the
            // views hear of a removal.
            if (!m->hasConnection(parameter->id()))
            {
                error = QStringLiteral("Failed to remove parameter settings item!");
                break;
            }
            // Qt requires the announcement before the rows change. As the rows are read live,
            // removeGraph() is the call that actually shortens the list, so it has to stay between
            // begin and end.
            beginRemoveRows(QModelIndex(), row, row);
            try
            {
                parameter->removeGraph();
            }
            catch (const std::exception& e)
            {
                // Kept as text instead of leaving the method, so that endRemoveRows() still runs
                // and the model's begin and end calls stay paired.
                error = QString::fromUtf8(e.what());
            }
            endRemoveRows();
            // The views were told of a removal that did not happen: they read the rows again.
            if (!error.isEmpty())
            {
                beginResetModel();
                endResetModel();
            }
        }
    }
    if (error.isEmpty())
        return true;
    qCritical() << error;
    showEditorWarning(tr("[X000] Failed to remove."));
    return false;
}

void ControlParameterList::insertConnection(ControlParameter* parameter, const QString& failure,
                                            bool resetSiblings, const std::function<void()>& add)
{
    // Both add callbacks used in this file rely on the model, so the method returns before add
    // when the model is gone.
    Model* m = model();
    if (m == nullptr)
        return;
    // A parameter takes one connection at a time. Callers that move a parameter have to remove the
    // old connection first, or they end here.
    if (m->hasConnection(parameter->id()))
    {
        qWarning() << "Failed to add connection! Already exist!!" << parameter->id();
        showEditorWarning(failure + QStringLiteral(" Already exist!!"));
        return;
    }
    QString error;
    {
        // The optional lets the reset be opened conditionally and still close at the end of this
        // block, ahead of the error box.
        std::optional<SiblingReset> siblings;
        if (resetSiblings)
            siblings.emplace(this);
        // Must be read before add() runs, since the count follows the model. With 4 rows present,
        // the new one is announced at index 4.
        const int n = rowCount();
        beginInsertRows(QModelIndex(), n, n);
        try
        {
            add();
        }
        catch (const std::exception& e)
        {
            error = QString::fromUtf8(e.what());
        }
        endInsertRows();
        // The views were told of a row that the model did not gain, so they are made to read
        // everything again.
        if (!error.isEmpty())
        {
            beginResetModel();
            endResetModel();
        }
    }
    if (!error.isEmpty())
        showEditorWarning(failure + QLatin1Char(' ') + Framework::reasonSentence(error));
}

void ControlParameterList::append(const QString& ctrlParamId)
{
    Model* m = model();
    if (ctrlParamId.isEmpty() || m == nullptr)
        return showEditorWarning(tr("[E301] Failed to append."));
    ControlParameter* parameter = m->controlParameter(ctrlParamId, ControlParameter::Any);
    if (parameter == nullptr)
        return showEditorWarning(tr("[E301] Failed to connect. Invalid parameter."));
    // The lambda captures by reference, which works because insertConnection() calls it before
    // returning and does not store it.
    insertConnection(parameter, tr("[E301] Failed to connect."), true,
                     [&] { m->addTrackingConnection(m_sourceId, parameter->id()); });
}

void ControlParameterList::reconnect(const QString& ctrlParamId)
{
    Model* m = model();
    if (ctrlParamId.isEmpty() || m == nullptr)
        return showEditorWarning(tr("[E301] Failed to reconnect."));
    ControlParameter* parameter = m->controlParameter(ctrlParamId, ControlParameter::Any);
    if (parameter == nullptr)
        return showEditorWarning(tr("[E301] Failed to reconnect. Invalid parameter."));
    // A parameter driven by an input without a panel here still loses its old connection; one
    // without any connection has nothing to lose.
    if (!removeConnection(parameter) && m->hasConnection(parameter->id()))
        parameter->removeGraph();
    // By now the old connection should be gone. If it could not be removed, the check in
    // insertConnection() refuses the parameter, so it does not end up with two.
    insertConnection(parameter, tr("[E301] Failed to reconnect."), true,
                     [&] { m->addTrackingConnection(m_sourceId, parameter->id()); });
}

// Searches all lists below the context at any depth and stops at the first that holds the
// parameter. The removal goes through that list's removeRow(), so its own views and its siblings
// hear of it, which a bare removeGraph() would not achieve.
bool ControlParameterList::removeConnection(ControlParameter* parameter)
{
    if (!m_context || parameter == nullptr)
        return false;
    for (ControlParameterList* list : m_context->findChildren<ControlParameterList*>())
    {
        const qsizetype row = list->controls().indexOf(parameter);
        if (row >= 0)
        {
            list->removeRow(int(row));
            return true;
        }
    }
    return false;
}

ControlParameterList::SiblingReset::SiblingReset(const ControlParameterList* list)
{
    // value() returns a copy and, unlike the index operator, adds no entry for an unknown id. The
    // list that makes the change is left out, because it announces its own rows one by one.
    for (const QPointer<ControlParameterList>& sibling : registry().value(list->sourceId()))
    {
        if (sibling && sibling != list)
            m_lists.append(sibling);
    }
    // The resets start only after the set is complete. beginResetModel() emits signals, and the
    // destructor has to close exactly the resets opened here.
    for (const QPointer<ControlParameterList>& sibling : std::as_const(m_lists))
        sibling->beginResetModel();
}

ControlParameterList::SiblingReset::~SiblingReset()
{
    for (const QPointer<ControlParameterList>& sibling : std::as_const(m_lists))
    {
        // A sibling destroyed while the change ran has become null and needs no closing call.
        if (sibling)
            sibling->endResetModel();
    }
}

// ---- AutoParameterList -------------------------------------------------------------------------

AutoParameterList::AutoParameterList(ParameterSettingsContext* context, QObject* parent)
    : ControlParameterList(QStringLiteral("Auto"), context, parent)
{
}

void AutoParameterList::addAutomation(ControlParameter* parameter, const QString& failure)
{
    Model* m = model();
    // The automation gets the parameter's own minimum and maximum. The lambda uses m unchecked,
    // because insertConnection() returns before calling it when there is no model.
    insertConnection(parameter, failure, false,
                     [&]
                     { m->addAutomationConnection(parameter->id(), parameter->min(), parameter->max()); });
}

void AutoParameterList::append(const QString& ctrlParamId)
{
    Model* m = model();
    if (ctrlParamId.isEmpty() || m == nullptr)
        return showEditorWarning(tr("[E301] Failed to append(auto)."));
    ControlParameter* parameter = m->controlParameter(ctrlParamId, ControlParameter::Any);
    if (parameter == nullptr)
        return showEditorWarning(tr("[E301] Failed to append(auto). Invalid parameter."));
    addAutomation(parameter, tr("[E301] Failed to append(auto)."));
}

void AutoParameterList::reconnect(const QString& ctrlParamId)
{
    Model* m = model();
    if (ctrlParamId.isEmpty() || m == nullptr)
        return showEditorWarning(tr("[E301] Failed to reconnect(auto)."));
    ControlParameter* parameter = m->controlParameter(ctrlParamId, ControlParameter::Any);
    if (parameter == nullptr)
        return showEditorWarning(tr("[E301] Failed to reconnect(auto). Invalid parameter."));
    // Stricter than the tracking version: a parameter that no list under this context holds is
    // refused, instead of having its connection removed directly.
    if (!removeConnection(parameter))
        return showEditorWarning(tr("[E301] Failed to reconnect(auto). Can not remove"));
    addAutomation(parameter, tr("[E301] Failed to reconnect(auto)."));
}

bool AutoParameterList::match(const QString&) const
{
    // Matches any keyword, even when the list has no rows.
    return true;
}

// ---- PhysicsParameterList ----------------------------------------------------------------------

PhysicsParameterList::PhysicsParameterList(ParameterSettingsContext* context, QObject* parent)
    : ControlParameterList(QStringLiteral("Physics"), context, parent)
{
}

// Overriding this one method is enough to make counting, reading, opening details and removal work
// on the physics outputs. Settings are not consulted here, so the rows appear even for a model
// without a settings document.
QList<ControlParameter*> PhysicsParameterList::controls() const
{
    Model* m = model();
    return m != nullptr ? m->physicsControlParameters() : QList<ControlParameter*>();
}

void PhysicsParameterList::append(const QString&)
{
    showEditorWarning(tr("[E301] Failed to append(physics). Invalid call!"));
}

void PhysicsParameterList::reconnect(const QString&)
{
    showEditorWarning(tr("[E301] Failed to reconnect(physics). Invalid call!"));
}

bool PhysicsParameterList::match(const QString&) const
{
    return true;
}

} // namespace Tavrin::Selvo::Vevo::Qml
