#pragma once
// The motion recorder window of one scene window: records the values of a model's parameters
// and turns them into a motion. GUI thread.

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MotionRecorderContext : public QObject
{
    Q_OBJECT

public:
    MotionRecorderContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

private:
    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
};

} // namespace Tavrin::Selvo::Vevo::Qml
