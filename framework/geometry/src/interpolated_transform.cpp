/*
 * Eases between a start and a target transform, with the elapsed time choosing the point between
 * them. A change first goes through reset, which makes the current value the new start; then the
 * target is replaced or modified and the kind of path recorded. update advances the time and emits
 * the matrix, while a zero-duration change emits at once.
 */
#include "framework/geometry/interpolated_transform.hpp"

#include <algorithm>

namespace Tavrin::Selvo::Framework
{

Transform2D InterpolatedTransform2D::get() const
{
    // A finished or immediate change yields the target itself, so overshoot does not matter: with
    // duration 200, three updates of 80 reach 240 and land exactly on it.
    if (duration_ == 0.0f || elapsed_ >= duration_)
    {
        return target_;
    }
    if (elapsed_ <= 0.0f)
    {
        return start_;
    }
    const float p = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    const auto v = static_cast<float>(QEasingCurve(easingType_).valueForProgress(p));
    return linearPath_ ? lerp(start_, target_, v) : archLerp(start_, target_, v);
}

QMatrix4x4 InterpolatedTransform2D::matrix() const
{
    return get().matrix();
}

bool InterpolatedTransform2D::isInProgress() const
{
    return elapsed_ < duration_;
}

void InterpolatedTransform2D::reset(float duration, QEasingCurve::Type type)
{
    // Must precede the assignments below, since get() reads the old target and timing.
    start_ = get();
    // After a relative change the pending target stays, so two quick zooms by 2 from scale 1 end
    // at 4.
    if (linearPath_)
    {
        target_ = start_;
    }
    easingType_ = type;
    elapsed_ = 0.0f;
    duration_ = duration;
}

void InterpolatedTransform2D::set(const Transform2D& t, float duration, QEasingCurve::Type type)
{
    reset(duration, type);
    target_ = t;
    // Changed after reset, which still needs the previous kind of path.
    linearPath_ = true;
    emitWhenImmediate();
}

void InterpolatedTransform2D::zoom(float factor, const QVector2D& centre, float duration,
                                   QEasingCurve::Type type)
{
    step(duration, type, [&](Transform2D& target) { target.zoom(factor, centre); });
}

void InterpolatedTransform2D::rotate(Angle angle, const QVector2D& centre, float duration,
                                     QEasingCurve::Type type)
{
    step(duration, type, [&](Transform2D& target) { target.rotate(angle, centre); });
}

void InterpolatedTransform2D::move(const QVector2D& delta, float duration, QEasingCurve::Type type)
{
    step(duration, type, [&](Transform2D& target) { target.move(delta); });
}

void InterpolatedTransform2D::update(float dt)
{
    if (dt == 0.0f || !isInProgress())
    {
        return;
    }
    elapsed_ += dt;
    emit matrixChanged(matrix());
}

void InterpolatedTransform2D::stop()
{
    set(get(), 0.0f, QEasingCurve::Linear);
    // Whole turns leave the placement as it is, so this needs no second signal; 450° becomes 90°
    // for the next change.
    target_.rotation = target_.rotation.zeroNormalized();
}

void InterpolatedTransform2D::step(float duration, QEasingCurve::Type type,
                                   const std::function<void(Transform2D&)>& change)
{
    reset(duration, type);
    change(target_);
    linearPath_ = false;
    emitWhenImmediate();
}

void InterpolatedTransform2D::emitWhenImmediate()
{
    if (duration_ == 0.0f)
    {
        emit matrixChanged(matrix());
    }
}

} // namespace Tavrin::Selvo::Framework
