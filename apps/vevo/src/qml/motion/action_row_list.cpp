/*
 * Holds one model's hotkey actions as guarded row pointers and serves them to Qt views. A rebuild
 * drops the old rows' connections, collects the actions again and connects each under its new row
 * number. Reads and writes find the action by row and pass the role to the derived list, which
 * answers with an empty optional or false for a role it does not handle. A std::exception thrown
 * on the way ends in a log entry and a warning box rather than in the view.
 */
#include "qml/motion/action_row_list.hpp"

#include "develop/dialogs.hpp"
#include "scene/hotkey_action.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace Tavrin::Selvo::Vevo::Qml
{

void showActionFailure(const std::exception& failure, const QString& text)
{
    qCritical() << failure.what();
    QtEx::showWarningBox(QStringLiteral("Error"), text);
}

ActionRowList::ActionRowList(const Texts& texts, Scene* scene,
                             void (Scene::*countChanged)(Framework::ModelId), Model* model, QObject* parent)
    : QAbstractListModel(parent), m_texts(texts), m_model(model)
{
    // Only the connection is made here: reset would call actionsOf and connectRow, which are still
    // pure virtual while the base is under construction.
    if (scene)
        connect(scene, countChanged, this, &ActionRowList::follow);
}

void ActionRowList::setModel(Model* model)
{
    if (model == m_model)
        return;
    m_model = model;
    reset();
    // Runs after endResetModel, so the hook finds the new rows in place.
    modelReplaced();
}

Model* ActionRowList::model() const
{
    return m_model;
}

void ActionRowList::follow(Framework::ModelId id)
{
    if (m_model && m_model->id() == id)
        reset();
}

void ActionRowList::reset()
{
    beginResetModel();
    for (const QPointer<HotkeyAction>& action : std::as_const(m_rows))
    {
        if (!action)
            continue;
        // The same action may be collected again below; with its old connections left, one signal
        // would refresh a row twice or under an outdated number.
        disconnect(action, nullptr, this, nullptr);
        disconnect(action->hotkey(), nullptr, this, nullptr);
    }
    m_rows.clear();
    try
    {
        if (m_model && m_model->isOtherUserModel())
            qWarning() << m_texts.otherUserReset;
        else if (m_model)
        {
            for (HotkeyAction* action : actionsOf(*m_model))
            {
                m_rows.append(action);
                connectRow(int(m_rows.size()) - 1, action);
            }
        }
    }
    catch (const std::exception& failure)
    {
        showActionFailure(failure, QString::fromUtf8(m_texts.resetBox));
    }
    // Reached after a caught failure too, so the reset is closed either way; rows appended before
    // the exception stay.
    endResetModel();
}

HotkeyAction* ActionRowList::actionAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).data() : nullptr;
}

int ActionRowList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ActionRowList::data(const QModelIndex& index, int role) const
{
    if (!m_model || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const HotkeyAction* action = actionAt(index.row());
    if (action == nullptr)
    {
        qWarning() << m_texts.vanishedGet << index << role;
        return {};
    }
    try
    {
        // An empty optional means an unknown role, while an optional holding an invalid QVariant
        // is a real answer and is returned.
        if (std::optional<QVariant> result = value(*m_model, *action, role))
            return *result;
        qWarning() << m_texts.unknownRole << role;
    }
    catch (const std::exception& failure)
    {
        showActionFailure(failure, QString::fromUtf8(m_texts.getBox));
    }
    return {};
}

bool ActionRowList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Compared with what the row shows: an unnamed action shows its file's base name, so writing
    // that same text counts as unchanged.
    if (!index.isValid() || index.row() >= m_rows.size() || data(index, role) == value)
        return false;
    HotkeyAction* action = actionAt(index.row());
    if (action == nullptr)
    {
        qWarning() << m_texts.vanishedSet << index << value << role;
        return false;
    }
    try
    {
        if (write(*action, index, role, value))
            return true;
        qWarning() << m_texts.invalidRole << role;
    }
    catch (const std::exception& failure)
    {
        showActionFailure(failure, QString::fromUtf8(m_texts.setBox));
    }
    return false;
}

QHash<int, QByteArray> ActionRowList::sharedRoleNames(const SharedRoles& roles)
{
    return {{Qt::DisplayRole, "display"},
            {Qt::UserRole, "path"},
            {FileRole, "relativeFile"},
            {IndexRole, "originIndex"},
            {KeySequenceRole, "keySequence"},
            {NameRole, "displayName"},
            {roles.fadeIn, "fadeIn"},
            {roles.fadeOut, "fadeOut"},
            {roles.modelJsonIndex, "modelJsonIndex"},
            {roles.key, "key"},
            {roles.duplicate, "duplicate"},
            {roles.background, "backgroundEnabled"},
            {roles.toggle, "toggle"}};
}

QString ActionRowList::relativePath(const Model& model, const QString& path)
{
    return QDir(model.homeDir()).relativeFilePath(path);
}

QString ActionRowList::shownName(const QString& name, const QString& file)
{
    // baseName stops at the first dot, so "smile.exp3.json" is shown as "smile".
    return name.isEmpty() ? QFileInfo(file).baseName() : name;
}

} // namespace Tavrin::Selvo::Vevo::Qml
