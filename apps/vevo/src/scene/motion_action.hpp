#pragma once
// One motion of a model as the user starts it: from its key, the motion list, scripts and the
// plug-in interface. Its settings live in two places, the motion record of the model's live
// settings (keyed by the motion's path relative to the model folder) and the framework motion;
// the action reads whichever holds the value, writes through the model and relays both sides'
// signals. A child of its model. GUI thread only.

#include "scene/hotkey_action.hpp"

#include <framework/model/motion.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

namespace Tavrin::Selvo::Vevo
{

class Model;

class MotionAction : public HotkeyAction
{
    Q_OBJECT

public:
    enum class Mode : int
    {
        Normal = 0,
        Idle = 1,
        Loop = 2,
        Other = 3,
    };

    MotionAction(Framework::Motion* motion, Model* model);

    QString name() const;
    void setName(const QString& name);
    QString file() const;
    QString path() const;
    // 0 ms when the motion's fade is unset.
    std::chrono::milliseconds fadeIn() const;
    void setFadeIn(std::chrono::milliseconds fade);
    std::chrono::milliseconds fadeOut() const;
    void setFadeOut(std::chrono::milliseconds fade);
    // The position among the framework model's motions; -1 when not found.
    int index() const;
    int modelJsonIndex() const;
    // "Loop" plays on by itself, "Idle" is a candidate of the idle playback.
    QString eventName() const;
    void setEventName(const QString& name);
    Mode mode() const;
    // Mode::Other is read only: it logs "Invalid motion mode!!" and changes nothing.
    void setMode(Mode mode);
    std::chrono::milliseconds duration() const;
    bool running() const;
    int loopCount() const;
    bool isOverridingPhysics() const;
    void setOverridingPhysics(bool enabled);
    // On (the default): each press starts the motion from its beginning. Off: the motion plays
    // while the key is held.
    bool isHotkeyToggle() const { return m_hotkeyToggle; }
    void setHotkeyToggle(bool enabled);
    // Starting a playing motion restarts it. False without the motion.
    bool start();
    bool stop();
    Framework::Motion* motion() const { return m_motion; }

Q_SIGNALS:
    void nameChanged(const QString& name);
    void fadeInChanged(std::chrono::milliseconds fade);
    void fadeOutChanged(std::chrono::milliseconds fade);
    void eventNameChanged(const QString& name);
    void started();
    void stopped();
    void loopCountChanged(int count);
    void overridingPhysicsChanged(bool enabled);
    void hotkeyToggleChanged(bool enabled);

private:
    QString key() const;

    QPointer<Model> m_model;
    QPointer<Framework::Motion> m_motion;
    bool m_hotkeyToggle = true;
};

} // namespace Tavrin::Selvo::Vevo
