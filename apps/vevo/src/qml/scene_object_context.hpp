#pragma once
// The list of one scene's objects (models and items) behind the scene object panel. GUI thread.

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneObjectContext : public QObject
{
    Q_OBJECT

public:
    SceneObjectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // Reads the scene's objects again (after an item was attached or detached, among others).
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void objectsReset();

private:
    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
};

} // namespace Tavrin::Selvo::Vevo::Qml
