#pragma once

// The user-control transform of models and images: every change eases from the current value to
// a new target over a duration in milliseconds and announces each new matrix. Absolute changes
// (set) move in a straight line; relative ones (zoom, rotate, move) follow the arc of the turn
// and add up on the pending target. GUI thread only.

#include "framework/geometry/transform.hpp"

#include <QEasingCurve>
#include <QMatrix4x4>
#include <QObject>

#include <functional>

namespace Tavrin::Selvo::Framework
{

class InterpolatedTransform2D : public QObject
{
    Q_OBJECT

public:
    // Owners hold it by value; it has no parent.
    InterpolatedTransform2D() = default;

    Transform2D get() const;
    QMatrix4x4 matrix() const;
    bool isInProgress() const;

    // A new animation from the current value; after set, the pending target is dropped too.
    void reset(float duration, QEasingCurve::Type type);
    void set(const Transform2D& t, float duration, QEasingCurve::Type type);
    void zoom(float factor, const QVector2D& centre, float duration, QEasingCurve::Type type);
    void rotate(Angle angle, const QVector2D& centre, float duration, QEasingCurve::Type type);
    void move(const QVector2D& delta, float duration, QEasingCurve::Type type);
    // Advances a running animation by dt milliseconds and announces the new matrix.
    void update(float dt);
    // Freezes the current value, announcing it once.
    void stop();

Q_SIGNALS:
    void matrixChanged(const QMatrix4x4& matrix);

private:
    // A relative change, applied to the pending target and followed along the arc.
    void step(float duration, QEasingCurve::Type type, const std::function<void(Transform2D&)>& change);
    void emitWhenImmediate();

    Transform2D start_;
    Transform2D target_;
    QEasingCurve::Type easingType_ = QEasingCurve::Linear;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool linearPath_ = true;
};

} // namespace Tavrin::Selvo::Framework
