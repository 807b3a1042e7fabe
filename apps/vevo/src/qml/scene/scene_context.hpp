#pragma once
// The scene files of one scene window: the list of saved scenes, saving the current scene as a
// file, overwriting, removing and reordering saved scenes, importing and applying a scene file,
// and the requests the scene panel makes of the window (messages, settings updates). GUI thread.

#include "qml/common/user_message.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
namespace SceneDocument
{
struct ReadResult;
}
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneList;

class SceneContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* scenes READ scenes CONSTANT)
    Q_PROPERTY(QString suffix READ suffix CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // Relays the scene's sceneActionTriggered; the list reads the scene folder at once.
    SceneContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    QAbstractListModel* scenes() const;
    static QString suffix();
    bool busy() const { return m_busy; }

    Q_INVOKABLE void openSceneFolder() const;
    // Saves the current scene as the file name + suffix of the scene folder, replacing one of
    // that name (and its "property"). A name that is empty or could leave the folder ("/", "\",
    // "..") is refused with the error box; a file that cannot be written whole leaves the old one
    // and shows the error box with the reason.
    Q_INVOKABLE void exportScene(const QString& name) const;
    // Asks for a scene file anywhere and applies it; the file is not copied.
    Q_INVOKABLE void importScene();
    // Replaces the scene's content with the file's. Checks come first: a file that is unreadable,
    // empty or names no existing model leaves the scene as it was. A call while one runs (and for
    // 500 ms after it) is dropped. While a model or item of the scene holds unsaved edits that the
    // user has not answered for, which the file's content would replace, nothing is applied: the
    // window is asked to put its save question (saveQuestionRequested) and applies the file again
    // once the user has saved them or let them go.
    Q_INVOKABLE void applyScene(const QString& filePath);
    // Overwrites the saved scene of the row with the current scene, keeping its display name,
    // key and background flag. Says it is done only when the scene and its properties are all in
    // the file; otherwise the error box gives the reason.
    Q_INVOKABLE void editScene(int index);
    // Only a regular "*.scene.json" directly in the scene folder is deleted.
    Q_INVOKABLE bool removeScene(const QString& filePath);
    Q_INVOKABLE void moveScene(int from, int to);

Q_SIGNALS:
    void userMessageRequested(
        const QString& message, const QString& link = QString(),
        Tavrin::Selvo::Vevo::Qml::MessageKind kind = Tavrin::Selvo::Vevo::Qml::MessageKind::Information);
    void requestUpdateSettings(const QJsonObject& object);
    void sceneActionTriggered(const QString& path);
    void busyChanged(bool busy);
    // The scene file at path would replace edits not saved yet; it was not applied.
    void saveQuestionRequested(const QString& path);

private:
    // The error box's text for a file that is no scene: that it is none, why, and the file.
    static QString unreadableSceneText(const SceneDocument::ReadResult& read, const QString& path);
    // exportScene without its error box.
    Framework::FileWriteResult writeScene(const QString& name) const;
    void setBusy(bool value);
    // Bound to the context: nothing happens when it is gone by then.
    void setBusyLater(bool value);

    QPointer<SceneList> m_list;
    QPointer<Scene> m_scene;
    QPointer<VevoCore> m_core;
    bool m_busy = false;
    // While editScene writes back the row's properties: the reason the last of them failed.
    bool m_overwriting = false;
    // Whether the last change of a row's properties failed and the user was told: a name typed on
    // a full disk fails at every key, and is told once until a change is saved again.
    bool m_propertiesFailing = false;
    QString m_overwriteFailure;
};

} // namespace Tavrin::Selvo::Vevo::Qml
