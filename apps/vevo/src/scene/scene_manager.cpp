/*
 * Turns the files of the scene folder into a list of actions, keeps that list in the user's order
 * and writes an action's properties back into its file. A fetch creates the actions, reads their
 * properties, sorts them by the saved order and only then wires their signals. Both list signals
 * are tied to saving the order, so a rebuild or a move reaches the settings without a further
 * call. Settings, hotkeys and the current scene are looked up through the parent core when needed,
 * and the step is skipped if one is absent. A triggered action loads nothing here; it only makes
 * the current scene emit a signal with the file's path.
 */
#include "scene/scene_manager.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"
#include "scene/scene_document.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QStandardPaths>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// The folder is searched with "*" in front of this, so "a.scene.json" is listed and "a.json" is
// not.
constexpr const char* sceneFileSuffix = ".scene.json";

} // namespace

QString userSceneDir()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QDir::separator() + QStringLiteral("scenes"));
}

// ---- SceneAction --------------------------------------------------------------------------------

SceneAction::SceneAction(HotkeysManager* manager, const QString& file, const QString& path, QObject* parent)
    : HotkeyAction(manager, parent), m_file(file), m_path(path)
{
}

void SceneAction::setDisplayName(const QString& name)
{
    if (name == m_displayName)
        return;
    m_displayName = name;
    Q_EMIT displayNameChanged(name);
}

// ---- SceneManager -------------------------------------------------------------------------------

SceneManager::SceneManager(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Scene Manager"));
    // A direct connection saves the order inside the emit. Being made in the constructor, it also
    // runs before slots connected later, so those already find the new order in the settings.
    connect(this, &SceneManager::sceneActionsChanged, this, &SceneManager::saveSceneActionOrder,
            Qt::DirectConnection);
    connect(this, &SceneManager::sceneActionMoved, this, &SceneManager::saveSceneActionOrder,
            Qt::DirectConnection);
}

VevoCore* SceneManager::core() const
{
    return qobject_cast<VevoCore*>(parent());
}

void SceneManager::fetchSceneActions()
{
    VevoCore* owner = core();
    HotkeysManager* hotkeys = owner != nullptr ? owner->hotkeysManager() : nullptr;
    // Without a hotkeys manager no action can be built, so the present list stays and no signal
    // goes out.
    if (hotkeys == nullptr)
        return;
    for (SceneAction* action : std::as_const(m_sceneActions))
        action->deleteLater();
    m_sceneActions.clear();

    const QFileInfoList entries = QDir(userSceneDir())
                                      .entryInfoList({QStringLiteral("*") + QLatin1String(sceneFileSuffix)},
                                                     QDir::Files, QDir::Name | QDir::IgnoreCase);
    QHash<QString, SceneAction*> found;
    QList<SceneAction*> unordered;
    for (const QFileInfo& entry : entries)
    {
        auto* action = new SceneAction(hotkeys, entry.fileName(), entry.absoluteFilePath(), this);
        // The properties are read before connectAction(), while the action is not in the list yet;
        // once wired, a name set here would be announced with index -1.
        loadSceneProperties(action, entry.absoluteFilePath());
        found.insert(entry.absoluteFilePath(), action);
        unordered.append(action);
    }
    for (const QString& path : loadSceneActionOrder())
    {
        // take() empties the hash as it goes, so a path saved twice adds one action and a path
        // whose file is gone adds none. With files A, B, C and the saved order C, X, A the list
        // becomes C, A, and the loop below appends B, the one still in the hash.
        if (SceneAction* action = found.take(path))
            m_sceneActions.append(action);
    }
    // Files the saved order does not name follow in the folder's order.
    for (SceneAction* action : std::as_const(unordered))
    {
        if (found.contains(action->path()))
            m_sceneActions.append(action);
    }
    for (SceneAction* action : std::as_const(m_sceneActions))
        connectAction(action);
    // This also saves the order just built, which drops the paths of vanished files and adds the
    // new ones.
    Q_EMIT sceneActionsChanged();
}

void SceneManager::connectAction(SceneAction* action)
{
    connect(action, &Action::triggered, this,
            [this, action]()
            {
                // The scene is looked up when the key fires, not when the action is wired, so the
                // action follows a change of the current scene.
                VevoCore* owner = core();
                Scene* scene = owner != nullptr ? owner->currentScene() : nullptr;
                if (scene == nullptr)
                {
                    qWarning() << "SceneAction Triggered but no current scene found";
                    return;
                }
                // Which file a key asked for, for a user reading the log after a scene did not switch.
                qInfo().noquote() << "SceneAction Triggered:" << action->path();
                Q_EMIT scene->sceneActionTriggered(action->path());
            });
    // The position is searched at the time of the signal because moves change it. An action that a
    // later fetch has dropped gives -1 until it is deleted.
    const auto indexOf = [this, action]() { return int(m_sceneActions.indexOf(action)); };
    HotkeyTrigger* trigger = action->hotkey();
    connect(trigger, &HotkeyTrigger::duplicateChanged, this,
            [this, indexOf]() { Q_EMIT duplicateChanged(indexOf()); });
    connect(trigger, &HotkeyTrigger::keyCombinationChanged, this,
            [this, indexOf]() { Q_EMIT keyCombinationChanged(indexOf()); });
    connect(trigger, &HotkeyTrigger::backgroundEnabledChanged, this,
            [this, indexOf]() { Q_EMIT backgroundEnabledChanged(indexOf()); });
    connect(action, &SceneAction::displayNameChanged, this,
            [this, indexOf]() { Q_EMIT displayNameChanged(indexOf()); });
}

void SceneManager::loadSceneProperties(SceneAction* action, const QString& path)
{
    if (action == nullptr)
        return;
    const QJsonValue property = SceneDocument::read(path).root.value(QLatin1String("property"));
    // A file that could not be read has an empty root, so it ends here too. Below, a member counts
    // only with the right type: "backgroundEnabled": 1 is no bool and leaves the flag as it was.
    if (!property.isObject())
        return;
    const QJsonObject object = property.toObject();
    const QJsonValue name = object.value(QLatin1String("name"));
    if (name.isString())
        action->setDisplayName(name.toString());
    const QJsonValue background = object.value(QLatin1String("backgroundEnabled"));
    if (background.isBool())
        action->hotkey()->setBackgroundEnabled(background.toBool());
    const QJsonValue shortcut = object.value(QLatin1String("shortcut"));
    if (shortcut.isString())
        action->hotkey()->setKeyCombinationString(shortcut.toString());
}

Framework::FileWriteResult SceneManager::saveSceneProperties(const SceneAction& action, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {true, {}};
    // A file that cannot be read whole as a scene is left as it is: writing the properties into
    // what was read would put a stub in place of the scene.
    const SceneDocument::ReadResult read = SceneDocument::read(path);
    QString unreadable;
    if (!read.readable)
        unreadable = read.error;
    else if (read.blank)
        unreadable = QStringLiteral("the file is empty");
    else if (!read.isObject)
        unreadable = QStringLiteral("the file holds no scene");
    if (!unreadable.isEmpty())
    {
        qWarning().noquote() << "The scene file" << path << "is not rewritten:" << unreadable;
        return {false, unreadable};
    }
    QJsonObject root = read.root;
    // The "property" member is replaced as a whole, while the other members of the root are
    // written back as they were read.
    root.insert(QStringLiteral("property"),
                QJsonObject{{QStringLiteral("name"), action.displayName()},
                            {QStringLiteral("backgroundEnabled"), action.hotkey()->isBackgroundEnabled()},
                            {QStringLiteral("shortcut"), action.hotkey()->keyCombinationString()}});
    QString error;
    if (!SceneDocument::write(path, root, &error))
        return {false, error};
    return {true, {}};
}

void SceneManager::moveSceneAction(int from, int to)
{
    const int count = int(m_sceneActions.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    // `to` is the position after the move: A, B, C with from 0 and to 2 becomes B, C, A. The range
    // check above is needed because QList::move() requires valid indexes.
    m_sceneActions.move(from, to);
    Q_EMIT sceneActionMoved(from, to);
}

void SceneManager::saveSceneActionOrder()
{
    VevoCore* owner = core();
    Settings* settings = owner != nullptr ? owner->settings() : nullptr;
    if (settings == nullptr)
        return;
    QStringList paths;
    for (const SceneAction* action : std::as_const(m_sceneActions))
        paths.append(action->path());
    settings->setSceneActionOrder(paths);
}

QStringList SceneManager::loadSceneActionOrder() const
{
    VevoCore* owner = core();
    Settings* settings = owner != nullptr ? owner->settings() : nullptr;
    return settings != nullptr ? settings->sceneActionOrder() : QStringList();
}

} // namespace Tavrin::Selvo::Vevo
