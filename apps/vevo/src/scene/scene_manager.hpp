#pragma once
// The parent of every scene of the application, "Scene Manager", and the list of saved scenes:
// one scene action per "*.scene.json" of the user scene folder, with a display name, key and
// background flag kept in the file's "property" object, and the user's order of the list kept in
// the settings. A fired action asks the current scene to announce its file. GUI thread only.

#include "scene/hotkey_action.hpp"

#include <framework/base/file_writing.hpp>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{

class HotkeysManager;
class VevoCore;

// The application data folder's "scenes".
QString userSceneDir();

class SceneAction : public HotkeyAction
{
    Q_OBJECT

public:
    SceneAction(HotkeysManager* manager, const QString& file, const QString& path, QObject* parent);

    // The file name; the absolute path is the action's identity.
    QString file() const { return m_file; }
    QString path() const { return m_path; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name);

Q_SIGNALS:
    void displayNameChanged(const QString& name);

private:
    QString m_file;
    QString m_path;
    QString m_displayName;
};

class SceneManager : public QObject
{
    Q_OBJECT

public:
    // The parent is the application core.
    explicit SceneManager(QObject* parent);

    VevoCore* core() const;
    QList<SceneAction*> sceneActions() const { return m_sceneActions; }
    // Rebuilds the list from the scene folder in the saved order, new files after it; the old
    // actions are deleted later, so holders drop them on sceneActionsChanged.
    void fetchSceneActions();
    // Unreadable or broken files leave the action as it is.
    void loadSceneProperties(SceneAction* action, const QString& path);
    // Only into an existing file that holds a JSON object, whose other members stay. The file
    // is replaced whole; a file that is unreadable, empty or no JSON object is left alone. Not
    // ok, with the reason, when the properties did not reach the file; ok for a file that is gone.
    Framework::FileWriteResult saveSceneProperties(const SceneAction& action, const QString& path);
    void moveSceneAction(int from, int to);
    void saveSceneActionOrder();
    QStringList loadSceneActionOrder() const;

Q_SIGNALS:
    void sceneActionsChanged();
    void sceneActionMoved(int from, int to);
    void duplicateChanged(int index);
    void keyCombinationChanged(int index);
    void backgroundEnabledChanged(int index);
    void displayNameChanged(int index);

private:
    void connectAction(SceneAction* action);

    QList<SceneAction*> m_sceneActions;
};

} // namespace Tavrin::Selvo::Vevo
