/*
 * Presents the scene manager's actions as a list model. Reads go straight to the manager's list by
 * row number, so the manager has to change its list first and signal afterwards. Edits pass from
 * setData to the action or its hotkey, then to the action's file, and one of two signals reports
 * how the write went. Without a scene, core or manager the model stays empty and connects to
 * nothing.
 */
#include "qml/scene/scene_list.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "scene/trigger.hpp"

#include <QScopedValueRollback>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

constexpr qsizetype sceneSuffixLength = 11; // ".scene.json"

} // namespace

SceneList::SceneList(Scene* scene, QObject* parent) : QAbstractListModel(parent), m_scene(scene)
{
    VevoCore* core = scene ? scene->core() : nullptr;
    m_manager = core ? core->sceneManager() : nullptr;
    if (!m_manager)
        return;
    // This first read comes before the connections: no view can be attached inside the
    // constructor, so a change signalled during the call needs no reset.
    m_manager->fetchSceneActions();
    connect(m_manager, &SceneManager::sceneActionsChanged, this, &SceneList::reset);
    connect(m_manager, &SceneManager::sceneActionMoved, this, &SceneList::moveSceneAction);
    const auto changed = [this](int row, const QList<int>& roles)
    {
        // The row arrives from a signal, so it is checked against the current count before an
        // index is made from it.
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row), index(row), roles);
    };
    connect(m_manager, &SceneManager::duplicateChanged, this,
            [changed](int row) { changed(row, {DuplicateRole}); });
    connect(m_manager, &SceneManager::keyCombinationChanged, this,
            [changed](int row) {
                // Both roles return the same hotkey string, so both have to be announced.
                changed(row, {KeySequenceRole, KeyRole});
            });
    connect(m_manager, &SceneManager::backgroundEnabledChanged, this,
            [changed](int row) { changed(row, {BackgroundEnabledRole}); });
    connect(m_manager, &SceneManager::displayNameChanged, this,
            [changed](int row) { changed(row, {DisplayNameRole}); });
}

int SceneList::rowCount(const QModelIndex&) const
{
    return m_manager ? int(m_manager->sceneActions().size()) : 0;
}

QVariant SceneList::data(const QModelIndex& index, int role) const
{
    // rowCount() is 0 once the manager is gone, so this test also guards the use of m_manager
    // below.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const SceneAction* action = m_manager->sceneActions().at(index.row());
    switch (role)
    {
    case PathRole:
        return action->path();
    case FileRole:
    case RelativeFileRole:
        return action->file();
    case KeySequenceRole:
    case KeyRole:
        return action->hotkey()->keyCombinationString();
    case NameRole:
        return action->displayName();
    case DisplayNameRole:
        // "wave.scene.json" has 15 characters, loses 11 and shows as "wave". qMin keeps a name of
        // under 11 characters from being cut by more than its own length.
        return action->displayName().isEmpty()
                   ? action->file().chopped(qMin(sceneSuffixLength, action->file().size()))
                   : action->displayName();
    case BackgroundEnabledRole:
        return action->hotkey()->isBackgroundEnabled();
    case DuplicateRole:
        return action->hotkey()->isDuplicate();
    default:
        return {};
    }
}

bool SceneList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    // The comparison is with what data() shows, so writing back the fallback taken from the file
    // name counts as unchanged and is not stored.
    if (data(index, role) == value)
        return false;
    const int row = index.row();
    SceneAction* action = m_manager->sceneActions().at(row);
    // Each setter announces its change through the manager's row signals.
    switch (role)
    {
    case KeySequenceRole:
    case KeyRole:
        action->hotkey()->setKeyCombinationString(value.toString());
        break;
    case DisplayNameRole:
        action->setDisplayName(value.toString());
        break;
    case BackgroundEnabledRole:
        action->hotkey()->setBackgroundEnabled(value.toBool());
        break;
    default:
        return false;
    }
    // The setter has already run here: a failed write leaves the new value in memory, and the
    // result is still true, with the failure told through propertiesNotSaved.
    const Framework::FileWriteResult saved = m_manager->saveSceneProperties(*action, action->path());
    Q_EMIT dataChanged(index, index, {role});
    if (saved)
        Q_EMIT propertiesSaved();
    else
        Q_EMIT propertiesNotSaved(saved.reason);
    return true;
}

QHash<int, QByteArray> SceneList::roleNames() const
{
    return {
        {PathRole, "path"},
        {FileRole, "file"},
        {KeySequenceRole, "keySequence"},
        {NameRole, "name"},
        {DisplayNameRole, "displayName"},
        {RelativeFileRole, "relativeFile"},
        {BackgroundEnabledRole, "backgroundEnabled"},
        {KeyRole, "key"},
        {DuplicateRole, "duplicate"},
    };
}

void SceneList::fetchMore(const QModelIndex&)
{
    // A view that reads the rows again from inside the reset would start another read.
    if (m_manager && !m_resetting)
        m_manager->fetchSceneActions();
}

void SceneList::reset()
{
    const QScopedValueRollback<bool> resetting(m_resetting, true);
    beginResetModel();
    endResetModel();
}

// Qt counts the destination in the rows as they stood before the move, so a downward move needs
// one more: 1 to 3 passes 4, while 3 to 1 passes 1. Equal rows return early, since beginMoveRows
// refuses a row moved onto itself and endMoveRows must not follow a refusal.
void SceneList::moveSceneAction(int from, int to)
{
    const int count = rowCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    // The model is told after the fact: the rows already stand in their new order.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    endMoveRows();
}

} // namespace Tavrin::Selvo::Vevo::Qml
