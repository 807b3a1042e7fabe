#pragma once
// One motion of a model as the user starts it. A child of its model. GUI thread only.

#include "scene/action.hpp"

#include <framework/model/motion.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class MotionAction : public Action
{
    Q_OBJECT

public:
    MotionAction(Framework::Motion* motion, int index, QObject* parent);

    // The motion's position among the model's motions.
    int index() const { return m_index; }
    // The motion's event; "Loop" marks a motion that plays on by itself.
    QString eventName() const;
    // Whether the motion plays now.
    bool running() const;
    void start();
    void stop();
    Framework::Motion* motion() const { return m_motion; }

private:
    // On triggered(): starts a stopped motion and stops a playing one.
    void toggle();

    QPointer<Framework::Motion> m_motion;
    int m_index = -1;
};

} // namespace Tavrin::Selvo::Vevo
