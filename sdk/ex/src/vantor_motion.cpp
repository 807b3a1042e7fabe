/*
 * Passes the events of an SDK motion queue to a caller's function, and spells two SDK enums as
 * JSON text. The constructor registers a static function with the object as its custom data; that
 * function finds its way back to the object and calls whatever setCallback stored last.
 */
#include "vantor_motion.hpp"

#include <utility>

#include "vantor_assert.hpp"

namespace Vantor::Framework::Ex
{

MotionManagerEx::MotionManagerEx()
{
    // The queue keeps this raw address, so the object has to stay where it was constructed until
    // the destructor unregisters it.
    m_manager.SetEventCallback(&MotionManagerEx::eventCallback, this);
}

MotionManagerEx::~MotionManagerEx()
{
    // The queue's entries go with it; no event may reach a half-destroyed owner.
    m_manager.SetEventCallback(nullptr, nullptr);
}

void MotionManagerEx::setCallback(Callback callback)
{
    m_callback = std::move(callback);
}

VantorMotionManager* MotionManagerEx::data()
{
    return &m_manager;
}

const VantorMotionManager* MotionManagerEx::data() const
{
    return &m_manager;
}

void MotionManagerEx::eventCallback(const VantorMotionQueueManager* manager, const vtrString& value,
                                    void* customData)
{
    (void)manager;
    auto* self = static_cast<MotionManagerEx*>(customData);
    // Events that arrive while no callback is set are dropped, not kept for later.
    if (self == nullptr || !self->m_callback)
        return;
    // The explicit length copies the text without relying on a terminator.
    self->m_callback(std::string(value.GetRawString(), static_cast<std::size_t>(value.GetLength())));
}

std::string toJsonFormatString(VantorExpressionMotion::ExpressionBlendType type)
{
    switch (type)
    {
    case VantorExpressionMotion::ExpressionBlendType::Add:
        return "Add";
    case VantorExpressionMotion::ExpressionBlendType::Multiply:
        return "Multiply";
    case VantorExpressionMotion::ExpressionBlendType::Overwrite:
        return "Overwrite";
    }
    // Reached only by a value outside the listed enumerators.
    VTR_EX_ASSERT(!"unknown ExpressionBlendType", "vantor_motion");
    return {};
}

std::string toJsonFormatString(VantorMotionCurveTarget target)
{
    switch (target)
    {
    case VantorMotionCurveTarget::Model:
        return "Model";
    case VantorMotionCurveTarget::Parameter:
        return "Parameter";
    case VantorMotionCurveTarget::PartOpacity:
        return "PartOpacity";
    }
    VTR_EX_ASSERT(!"unknown VantorMotionCurveTarget", "vantor_motion");
    return {};
}

} // namespace Vantor::Framework::Ex
