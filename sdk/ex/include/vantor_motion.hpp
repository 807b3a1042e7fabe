#pragma once

// The motion queue the application gives each motion and expression: the
// SDK's priority queue, with its fired events handed to a callable.

#include <functional>
#include <string>

#include "Motion/VantorExpressionMotion.hpp"
#include "Motion/VantorMotionData.hpp"
#include "Motion/VantorMotionManager.hpp"

namespace Vantor::Framework::Ex
{

class MotionManagerEx
{
public:
    using Callback = std::function<void(std::string)>;

    // Registers eventCallback on the queue with this object as its data, which
    // is why the manager can be neither copied nor moved.
    MotionManagerEx();
    ~MotionManagerEx();

    MotionManagerEx(const MotionManagerEx&) = delete;
    MotionManagerEx& operator=(const MotionManagerEx&) = delete;

    // Receives each fired event's text, synchronously inside UpdateMotion. May be
    // replaced between updates; an empty callable drops the events.
    void setCallback(Callback callback);

    // The queue itself: start, update and stop motions through it.
    VantorMotionManager* data();
    const VantorMotionManager* data() const;

    // The queue's event function; customData is the MotionManagerEx.
    static void eventCallback(const VantorMotionQueueManager* manager, const vtrString& value,
                              void* customData);

private:
    VantorMotionManager m_manager;
    Callback m_callback;
    // Left for the owner's use; nothing here reads it.
    void* m_context = nullptr;
};

// The texts the motion and expression readers accept for the "Blend" and
// "Target" keys. A value outside the enumeration is a programming error and
// stops the program.
std::string toJsonFormatString(VantorExpressionMotion::ExpressionBlendType type);
std::string toJsonFormatString(VantorMotionCurveTarget target);

} // namespace Vantor::Framework::Ex
