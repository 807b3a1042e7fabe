#pragma once
// The scene files of one scene window: applying and saving scenes, and the requests the scene
// panel makes of the window (messages, settings updates). GUI thread.

#include <framework/base/id.hpp>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneContext : public QObject
{
    Q_OBJECT

public:
    // Relays the scene's sceneActionTriggered.
    SceneContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // Not offered yet: scene files are read by the scene panel; logs a warning.
    Q_INVOKABLE void applyScene(const QString& path);

Q_SIGNALS:
    void userMessageRequested(const QString& message, const QString& link);
    void requestUpdateSettings(const QJsonObject& object);
    void sceneActionTriggered(const QString& path);

private:
    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
};

} // namespace Tavrin::Selvo::Vevo::Qml
