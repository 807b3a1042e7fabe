/*
 * Presents a model's expression actions as editable rows on top of ActionRowList. The rows are
 * handled as HotkeyAction pointers: actionsOf gathers them from the model, connectRow ties their
 * change signals to roles, value answers reads and write passes edits on. The last three cast back
 * to ExpressionAction, which holds because actionsOf puts nothing else into the list. Edits go to
 * the action or its hotkey, and the rows learn of changes through the signals tied in connectRow.
 */
#include "qml/expression_list.hpp"

#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Filled by position, so the order has to match ActionRowList::Texts; two swapped strings would
// still compile.
const ActionRowList::Texts expressionTexts{
    "Failed to reset other user expressions!!", "Failed to get expression data:",
    "Unknown role in ExpressionList:",          "Failed to set data item:",
    "Invalid role in ExpressionList::setData:", "[X000]Failed to reset expressions.",
    "[X000]Failed to get expression data.",     "[X000]Failed to set expression data."};

} // namespace

ExpressionList::ExpressionList(Scene* scene, Model* model, QObject* parent)
    : ActionRowList(expressionTexts, model, parent)
{
    setObjectName(QStringLiteral("Expression List"));
    // Without a scene the list does not follow changes in the number of expressions.
    if (scene)
        connect(scene, &Scene::expressionCountChanged, this, &ExpressionList::follow);
    // Called here, after the connection: while a base constructor runs, the overrides of this
    // class are not in effect yet.
    reset();
}

QHash<int, QByteArray> ExpressionList::roleNames() const
{
    // QML delegates look these names up as text, so a renamed entry breaks them at run time, not
    // at compile time.
    return {{Qt::DisplayRole, "display"},
            {Qt::UserRole, "path"},
            {FileRole, "relativeFile"},
            {IndexRole, "originIndex"},
            {KeySequenceRole, "keySequence"},
            {NameRole, "displayName"},
            {ActiveRole, "expActive"},
            {ModelJsonIndexRole, "modelJsonIndex"},
            {KeyRole, "key"},
            {DuplicateRole, "duplicate"},
            {BackgroundEnabledRole, "backgroundEnabled"},
            {FadeInRole, "fadeIn"},
            {FadeOutRole, "fadeOut"},
            {ToggleRole, "toggle"}};
}

void ExpressionList::modelReplaced()
{
    Q_EMIT modelChanged();
}

QList<HotkeyAction*> ExpressionList::actionsOf(const Model& model) const
{
    QList<HotkeyAction*> actions;
    // Copied one by one, since a list of derived pointers does not convert to a list of base
    // pointers.
    for (ExpressionAction* action : model.expressionActions())
        actions.append(action);
    return actions;
}

void ExpressionList::connectRow(int row, HotkeyAction* hotkeyAction)
{
    // An unchecked cast: a row of another action type would be undefined behaviour.
    auto* action = static_cast<ExpressionAction*>(hotkeyAction);
    HotkeyTrigger* hotkey = action->hotkey();
    forward(hotkey, &HotkeyTrigger::keyCombinationChanged, row, KeySequenceRole);
    forward(action, &ExpressionAction::nameChanged, row, NameRole);
    forward(action, &ExpressionAction::fadeInChanged, row, FadeInRole);
    forward(action, &ExpressionAction::fadeOutChanged, row, FadeOutRole);
    forward(action, &ExpressionAction::activeChanged, row, ActiveRole);
    // The same signal as for KeySequenceRole above. Both roles show the key combination, so each
    // needs its own link or its bindings would go stale.
    forward(hotkey, &HotkeyTrigger::keyCombinationChanged, row, KeyRole);
    forward(hotkey, &HotkeyTrigger::duplicateChanged, row, DuplicateRole);
    forward(hotkey, &HotkeyTrigger::backgroundEnabledChanged, row, BackgroundEnabledRole);
    forward(action, &ExpressionAction::hotkeyToggleChanged, row, ToggleRole);
}

// Path, file and index roles are answered here too, but connectRow ties no signal to them.
std::optional<QVariant> ExpressionList::value(const Model& model, const HotkeyAction& hotkeyAction,
                                              int role) const
{
    const auto& action = static_cast<const ExpressionAction&>(hotkeyAction);
    switch (role)
    {
    case Qt::DisplayRole:
        return action.file();
    case Qt::UserRole:
        return action.path();
    case FileRole:
        return relativePath(model, action.path());
    case IndexRole:
        return action.index();
    case KeySequenceRole:
    case KeyRole:
        return action.hotkey()->keyCombinationString();
    case NameRole:
        return shownName(action.name(), action.file());
    case ActiveRole:
        return action.active();
    case ModelJsonIndexRole:
        return action.modelJsonIndex();
    case DuplicateRole:
        return action.hotkey()->isDuplicate();
    case BackgroundEnabledRole:
        return action.hotkey()->isBackgroundEnabled();
    case FadeInRole:
        // Sent as a plain integer, because QML cannot read a chrono duration.
        return qint64(action.fadeIn().count());
    case FadeOutRole:
        return qint64(action.fadeOut().count());
    case ToggleRole:
        return action.isHotkeyToggle();
    default:
        // No value at all marks an unknown role, which differs from a known role whose QVariant
        // happens to be invalid.
        return std::nullopt;
    }
}

// True means that the role can be edited and the value was passed on, not that anything changed.
// Read-only roles such as the path or the index fall to the default and give false.
bool ExpressionList::write(HotkeyAction& hotkeyAction, const QModelIndex& index, int role,
                           const QVariant& value)
{
    auto& action = static_cast<ExpressionAction&>(hotkeyAction);
    // Called before each setter, so this line precedes whatever the setter logs or triggers.
    const auto log = [&](const char* label) { qDebug() << label << index << value << role; };
    switch (role)
    {
    case KeySequenceRole:
    case KeyRole:
        log("set expression hotkey:");
        action.hotkey()->setKeyCombinationString(value.toString());
        return true;
    case NameRole:
        log("set expression name:");
        action.setName(value.toString());
        return true;
    case ActiveRole:
        log("set expression active:");
        action.setActive(value.toBool());
        return true;
    case BackgroundEnabledRole:
        log("set expression background:");
        action.hotkey()->setBackgroundEnabled(value.toBool());
        return true;
    case FadeInRole:
        log("set expression fadeIn:");
        // The number counts as milliseconds: 250 becomes a quarter of a second. Text that is not a
        // number converts to 0.
        action.setFadeIn(std::chrono::milliseconds(value.toInt()));
        return true;
    case FadeOutRole:
        log("set expression fadeOut:");
        action.setFadeOut(std::chrono::milliseconds(value.toInt()));
        return true;
    case ToggleRole:
        log("set expression toggle:");
        action.setHotkeyToggle(value.toBool());
        return true;
    default:
        return false;
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
