#pragma once
// The motion-capture sensor settings of one scene window: the sender chosen for the scene and
// the fixed list of the sensor's parameter ids. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{
class Scene;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MocopiSceneContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString device READ device WRITE setDevice NOTIFY deviceChanged)

public:
    MocopiSceneContext(Scene* scene, QObject* parent);

    // The ids a motion-capture source delivers, in the order the windows list them.
    Q_INVOKABLE static QStringList ids();
    // The sender's address; empty for none.
    QString device() const;
    void setDevice(const QString& device);

Q_SIGNALS:
    void deviceChanged();

private:
    QPointer<Scene> m_scene;
    QString m_device;
};

} // namespace Tavrin::Selvo::Vevo::Qml
