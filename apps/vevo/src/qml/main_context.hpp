#pragma once
// The QML side of one scene's main window: its names, the window values the user interface keeps,
// and the scene view, a texture item on the scene's renderer repainted at every frame. Closing the
// window closes its scene. GUI thread.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include <framework/base/id.hpp>

class QQuickItem;

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MainContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString contextId READ contextId CONSTANT)
    Q_PROPERTY(QString sceneName READ sceneName CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString backgroundState READ backgroundState CONSTANT)
    Q_PROPERTY(QUrl backgroundImage READ backgroundImage CONSTANT)
    Q_PROPERTY(QPoint windowPosition READ windowPosition CONSTANT)
    Q_PROPERTY(QSize windowSize READ windowSize CONSTANT)

public:
    MainContext(Scene* scene, VevoCore* core, QObject* parent = nullptr);

    // The scene's number; -1 when the scene id is invalid.
    int id() const;
    // "MainContext<id>": the key of this context in VevoGui's contexts.
    QString contextId() const;
    // The scene's number (-1 for an invalid id) and the context id of that scene.
    static int numberOf(Framework::SceneId id);
    static QString contextIdOf(Framework::SceneId id);
    QString sceneName() const;
    Scene* scene() const;

    QColor backgroundColor() const;
    QString backgroundState() const;
    QUrl backgroundImage() const;
    QPoint windowPosition() const;
    QSize windowSize() const;

    // Puts the scene's picture into `view`, filling it; false when the scene or its renderer is
    // gone or a view was attached already.
    Q_INVOKABLE bool attachSceneView(QQuickItem* view);
    Q_INVOKABLE void closeScene();
    Q_INVOKABLE void saveWindowPosition(int x, int y);

Q_SIGNALS:
    void stayOnTopChanged(bool onTop);

private:
    QPointer<Scene> m_scene;
    QPointer<VevoCore> m_core;
    int m_id;
    bool m_viewAttached = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
