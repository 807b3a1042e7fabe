#include "scene/motion_action.hpp"

#include <framework/model/motion.hpp>

#include <QDebug>

#include <exception>

namespace Tavrin::Selvo::Vevo
{

MotionAction::MotionAction(Framework::Motion* motion, int index, QObject* parent)
    : Action(parent), m_motion(motion), m_index(index)
{
    connect(this, &Action::triggered, this, &MotionAction::toggle);
}

QString MotionAction::eventName() const
{
    return m_motion != nullptr ? m_motion->eventName() : QString();
}

bool MotionAction::running() const
{
    return m_motion != nullptr && m_motion->isPlaying();
}

void MotionAction::start()
{
    if (m_motion == nullptr)
        return;
    try
    {
        m_motion->start();
    }
    catch (const std::exception& e)
    {
        // A motion whose file did not load has nothing to play.
        qWarning() << "Failed to start motion:" << m_motion->path() << e.what();
    }
}

void MotionAction::toggle()
{
    if (running())
        stop();
    else
        start();
}

void MotionAction::stop()
{
    if (m_motion != nullptr)
        m_motion->stop();
}

} // namespace Tavrin::Selvo::Vevo
