/*
 * Fills the shared row list with one model's expressions: the overrides supply the actions, their
 * change signals, and reads and writes by role. Only the active state is handled here; other roles
 * go to the base's shared helpers along with expressionRoles. The casts to ExpressionAction rest
 * on actionsOf, which takes its rows from the model's expression actions alone.
 */
#include "qml/motion/expression_list.hpp"

#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Matched by position, so the order must stay as it is; motionTexts follows the same one.
const ActionRowList::Texts expressionTexts{
    "Failed to reset other user expressions!!", "Failed to get expression data:",
    "Unknown role in ExpressionList:",          "Failed to set data item:",
    "Invalid role in ExpressionList::setData:", "[X000] Failed to reset expressions.",
    "[X000] Failed to get expression data.",    "[X000] Failed to set expression data."};

// Order counts here too, not size: FadeInRole (Qt::UserRole + 10) stands before ModelJsonIndexRole
// (Qt::UserRole + 6).
const ActionRowList::SharedRoles expressionRoles{
    ExpressionList::FadeInRole, ExpressionList::FadeOutRole,   ExpressionList::ModelJsonIndexRole,
    ExpressionList::KeyRole,    ExpressionList::DuplicateRole, ExpressionList::BackgroundEnabledRole,
    ExpressionList::ToggleRole};

} // namespace

ExpressionList::ExpressionList(Scene* scene, Model* model, QObject* parent)
    : ActionRowList(expressionTexts, scene, &Scene::expressionCountChanged, model, parent)
{
    setObjectName(QStringLiteral("Expression List"));
    // Has to run in this constructor: while the base constructor runs, virtual calls do not reach
    // this class's overrides.
    reset();
}

QHash<int, QByteArray> ExpressionList::roleNames() const
{
    QHash<int, QByteArray> names = sharedRoleNames(expressionRoles);
    names.insert(ActiveRole, "expActive");
    return names;
}

void ExpressionList::modelReplaced()
{
    Q_EMIT modelChanged();
}

QList<HotkeyAction*> ExpressionList::actionsOf(const Model& model) const
{
    return hotkeyActions(model.expressionActions());
}

void ExpressionList::connectRow(int row, HotkeyAction* hotkeyAction)
{
    auto* action = static_cast<ExpressionAction*>(hotkeyAction);
    connectShared(row, action, expressionRoles);
    forward(action, &ExpressionAction::activeChanged, row, ActiveRole);
}

std::optional<QVariant> ExpressionList::value(const Model& model, const HotkeyAction& hotkeyAction,
                                              int role) const
{
    const auto& action = static_cast<const ExpressionAction&>(hotkeyAction);
    // expressionRoles has no entry for ActiveRole, so it is answered before the shared lookup.
    if (role == ActiveRole)
        return action.active();
    return sharedValue(model, action, role, expressionRoles);
}

bool ExpressionList::write(HotkeyAction& hotkeyAction, const QModelIndex& index, int role,
                           const QVariant& value)
{
    auto& action = static_cast<ExpressionAction&>(hotkeyAction);
    if (role != ActiveRole)
        return sharedWrite(action, index, role, value, expressionRoles, "expression");
    qDebug() << "set expression active:" << index << value << role;
    // An invalid QVariant converts to false and so switches the expression off.
    action.setActive(value.toBool());
    return true;
}

} // namespace Tavrin::Selvo::Vevo::Qml
