/*
 * Runs the hands tracker on a frame and derives poses from its landmarks on demand. update()
 * stores the aspect ratio, the borrowed landmark arrays and the rectangles of both hands, then
 * take() works out each hand's forward and normal vectors. The getters compute from that state at
 * every call, with fixed defaults for an undetected hand. Both hands share the same formulas;
 * mirrored normals and flipped signs make mirrored poses read alike.
 */
#include "hands.hpp"

#include "geometry.hpp"
#include "library/mediapipe.hpp"

#include <QMatrix4x4>
#include <QSharedPointer>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavrin::Selvo::MediaPipe
{

namespace
{

constexpr double Pi = 3.141592653589793;

QVector3D n(const QVector3D& v)
{
    return v.normalized();
}

// The space angle between two vectors, 0 to π. Rounding may put the cosine of nearly parallel
// vectors just beyond ±1, where the arc cosine has no value.
float angle(const QVector3D& a, const QVector3D& b)
{
    return std::acos(std::clamp(QVector3D::dotProduct(n(a), n(b)), -1.0f, 1.0f));
}

QVector3D vectorProjection(const QVector3D& onto, const QVector3D& v)
{
    // A zero vector normalises to zero, so projecting onto it gives zero rather than a division by
    // zero.
    const QVector3D unit = n(onto);
    return unit * QVector3D::dotProduct(v, unit);
}

// The angle from a to b, signed by the side of `axis` that b lies on.
float angle(const QVector3D& a, QVector3D b, QVector3D axis)
{
    // Makes the axis perpendicular to a, then removes from b what sticks out of the plane of a and
    // the axis; only the bend within that plane counts. With a = (1, 0, 0), axis = (0, 1, 0) and b
    // = (0, −1, 5), b becomes (0, −1, 0) and the result is −π/2.
    axis = axis - vectorProjection(a, axis);
    const QVector3D c = QVector3D::crossProduct(a, axis);
    b = b - vectorProjection(c, b);
    const float sign = QVector3D::dotProduct(b, axis) < 0.0f ? -1.0f : 1.0f;
    return sign * angle(a, b);
}

float normalize(float value, float low, float high, bool clamp)
{
    // An empty range would divide by zero, so the value passes through unscaled.
    if (low == high)
    {
        return value;
    }
    const float t = (value - low) / (high - low);
    return clamp ? qBound(0.0f, t, 1.0f) : t;
}

HandRect handRect(const mediapipe::Rect& rect)
{
    return {QPointF(double(rect.x), double(rect.y)), QSizeF(double(rect.width), double(rect.height)),
            double(rect.angle)};
}

} // namespace

// One hand of the last frame: the landmark array stays in the library's memory.
struct HandState
{
    bool detected = false;
    // Bounds every read through `landmarks`; at 0 the pointer is never followed, so it may be
    // null.
    std::uint64_t landmarkCount = 0;
    HandRect rect;
    // Borrowed from the tracker and valid only until its next process(), so it must be fetched
    // anew after each frame.
    const mediapipe::Landmark* landmarks = nullptr;
    QVector3D forward;
    QVector3D normal;
};

class HandsImpl
{
public:
    // Owns the tracker that Create() returns; update() treats a null one like a failed frame.
    QSharedPointer<mediapipe::Hands> tracker{mediapipe::Hands::Create()};
    // Width over height of the last frame, 640×480 giving 1.33. Multiplying x by it puts x and y
    // in the same unit, the image height, without which lengths and angles would be skewed.
    float aspect = 1.0f;
    HandState left;
    HandState right;
    // The frames in packed RGB888 for the library, written again for each frame.
    std::vector<unsigned char> packed;

    QVector2D landmark2D(const HandState& hand, std::uint64_t i, bool aspectCorrect) const
    {
        if (i >= hand.landmarkCount)
        {
            return {};
        }
        const mediapipe::Landmark& l = hand.landmarks[i];
        return {aspectCorrect ? l.x * aspect : l.x, l.y};
    }

    QVector3D landmark(const HandState& hand, std::uint64_t i, bool aspectCorrect) const
    {
        if (i >= hand.landmarkCount)
        {
            return {};
        }
        // Only the depth is multiplied by the inverse hand size; x and y stay as landmark2D()
        // gives them.
        return QVector3D(landmark2D(hand, i, aspectCorrect), hand.landmarks[i].z * z(hand));
    }

    QVector3D vector3D(const HandState& hand, std::uint64_t from, std::uint64_t to) const
    {
        return landmark(hand, to, true) - landmark(hand, from, true);
    }

    // The largest weighted span of the palm decides the scale: a nearer hand gives less.
    float z(const HandState& hand) const
    {
        // A rectangle without width gives the same 3.0 that the position getters use for a missing
        // hand.
        if (hand.rect.size.width() == 0.0)
        {
            return 3.0f;
        }
        // Has to use the 2D landmarks: landmark() calls z() for its depth, so using it here would
        // recurse without end. Weighted spans of 0.4, 0.36 and 0.3 give 1 / 0.4 = 2.5.
        const QVector2D q0 = landmark2D(hand, 0, true);
        const QVector2D q5 = landmark2D(hand, 5, true);
        const QVector2D q17 = landmark2D(hand, 17, true);
        return 1.0f /
               std::max({2.0f * (q5 - q0).length(), 2.0f * (q17 - q0).length(), 3.0f * (q17 - q5).length()});
    }

    float finger(const HandState& hand, std::uint64_t knuckle) const
    {
        if (!hand.detected)
        {
            return 1.0f;
        }
        // Compares the direction from the wrist to the knuckle with that of a segment further
        // along the finger. Straight, theta is 0 and (1 − 0.2) / 0.6 = 4/3; at a right angle, (0.5
        // − 0.2) / 0.6 = 0.5; folded back, −1/3.
        const float theta = angle(vector3D(hand, 0, knuckle), vector3D(hand, knuckle + 1, knuckle + 2));
        return normalize(float(1.0 - double(theta) / Pi), 0.2f, 0.8f, false);
    }

    float open(const HandState& hand) const
    {
        if (!hand.detected)
        {
            return 1.0f;
        }
        // The mean of the four fingers; the thumb stays out, as thumb() itself builds on this
        // value.
        return (finger(hand, 5) + finger(hand, 9) + finger(hand, 13) + finger(hand, 17)) / 4.0f;
    }

    float thumb(const HandState& hand) const
    {
        if (!hand.detected)
        {
            return 1.0f;
        }
        const QVector3D a = vector3D(hand, 1, 2);
        const QVector3D b = vector3D(hand, 3, 4);
        // Leans half towards landmark 17 and half along the palm normal; the sign of the bend is
        // taken against this direction.
        const QVector3D axis = n(vector3D(hand, 1, 17)) + n(hand.normal);
        const float o = angle(a, b, axis);
        const float bend = float(1.0 - double(o) / Pi);
        // The openness of the other fingers shifts the result a little. All straight, 4/3 · 0.1 +
        // 1 = 1.133, and (1.133 − 0.6) / 0.4 = 4/3, the same top value as a straight finger's.
        return normalize(open(hand) * 0.1f + bend, 0.6f, 1.0f, false);
    }

    // The roll of the palm about the hand's own forward axis.
    static float angleX(const HandState& hand)
    {
        QMatrix4x4 view;
        // Looks along the hand's axis with −z as up. The eye is a unit vector on the view's own
        // depth axis, so its offset changes only the z of p, which is not used.
        view.lookAt(hand.forward, QVector3D(0, 0, 0), QVector3D(0, 0, -1));
        const QVector3D p = view.map(hand.normal);
        // A normal along the view's up direction gives 0, one along its right gives π/2.
        return angle(QVector2D(p.y(), p.x()));
    }

    // The tilt towards or away from the camera.
    static float angleY(const HandState& hand)
    {
        // The angle to +z less a quarter turn: a hand in the image plane gives 0, one pointing
        // along +z gives −π/2.
        return hand.detected ? float(double(angle(hand.forward, QVector3D(0, 0, 1))) - 1.5707963267948966)
                             : 0.0f;
    }

    // Derives the hand's axes from the current landmarks. A hand without landmarks yields zero
    // vectors here, which normalise to zero.
    void take(HandState& hand, bool rightHand) const
    {
        hand.forward = n(vector3D(hand, 0, 9));
        const QVector3D across = vector3D(hand, 0, 2) + vector3D(hand, 0, 5);
        const QVector3D toRing = vector3D(hand, 0, 13);
        // Opposite operands on the right, so a mirror-image hand has the mirror-image normal.
        hand.normal =
            n(rightHand ? QVector3D::crossProduct(across, toRing) : QVector3D::crossProduct(toRing, across));
    }
};

Hands::Hands() : impl(std::make_shared<HandsImpl>()) {}

void Hands::update(QImage image)
{
    // Ends in the raw overload below; `packed` belongs to the shared state so that its storage
    // carries over between frames.
    updateFromImage(*this, image, impl->packed);
}

void Hands::update(unsigned char* rgb, int width, int height)
{
    HandsImpl& d = *impl;
    if (width == 0 || height == 0)
    {
        return;
    }
    // Set before take(), whose vectors use aspect-corrected coordinates.
    d.aspect = float(width) / float(height);
    if (!d.tracker || !d.tracker->process(rgb, width, height))
    {
        d.left.detected = false;
        d.right.detected = false;
        return;
    }
    d.left.detected = d.tracker->leftLandmarks(&d.left.landmarks, &d.left.landmarkCount);
    d.right.detected = d.tracker->rightLandmarks(&d.right.landmarks, &d.right.landmarkCount);
    // The rectangles must be in place before take() too: the depth of each landmark is scaled by
    // z(), which reads the rectangle's width.
    d.left.rect = handRect(d.tracker->leftRect());
    d.right.rect = handRect(d.tracker->rightRect());
    d.take(d.left, false);
    d.take(d.right, true);
}

bool Hands::leftDetected() const
{
    return impl->left.detected;
}

QVector3D Hands::leftLandmark(int index) const
{
    // A negative index wraps to a huge unsigned number, fails the bounds check and gives the zero
    // vector.
    return impl->landmark(impl->left, std::uint64_t(std::int64_t(index)), false);
}

std::uint64_t Hands::leftLandmarkSize() const
{
    return impl->left.landmarkCount;
}

HandRect Hands::leftRect() const
{
    return impl->left.rect;
}

float Hands::leftAngleX() const
{
    return impl->left.detected ? HandsImpl::angleX(impl->left) : 0.0f;
}

float Hands::leftAngleY() const
{
    return HandsImpl::angleY(impl->left);
}

float Hands::leftAngleZ() const
{
    const QVector3D& f = impl->left.forward;
    // Image y points down, hence −y: fingers pointing up give 0, fingers pointing towards larger x
    // give π/2.
    return impl->left.detected ? angle(QVector2D(-f.y(), f.x())) : 0.0f;
}

float Hands::leftPositionX() const
{
    return impl->left.detected ? leftLandmark(0).x() : 0.5f;
}

float Hands::leftPositionY() const
{
    return impl->left.detected ? leftLandmark(0).y() : 0.5f;
}

float Hands::leftPositionZ() const
{
    return impl->left.detected ? impl->z(impl->left) : 3.0f;
}

float Hands::leftOpen() const
{
    return impl->open(impl->left);
}

float Hands::leftThumb() const
{
    return impl->thumb(impl->left);
}

float Hands::leftIndexFinger() const
{
    return impl->finger(impl->left, 5);
}

float Hands::leftMiddleFinger() const
{
    return impl->finger(impl->left, 9);
}

float Hands::leftRingFinger() const
{
    return impl->finger(impl->left, 13);
}

float Hands::leftPinkyFinger() const
{
    return impl->finger(impl->left, 17);
}

bool Hands::rightDetected() const
{
    return impl->right.detected;
}

QVector3D Hands::rightLandmark(int index) const
{
    return impl->landmark(impl->right, std::uint64_t(std::int64_t(index)), false);
}

std::uint64_t Hands::rightLandmarkSize() const
{
    return impl->right.landmarkCount;
}

HandRect Hands::rightRect() const
{
    return impl->right.rect;
}

float Hands::rightAngleX() const
{
    // A mirrored pose has the opposite roll, so the negation gives both hands the same reading.
    return impl->right.detected ? -HandsImpl::angleX(impl->right) : 0.0f;
}

float Hands::rightAngleY() const
{
    return HandsImpl::angleY(impl->right);
}

float Hands::rightAngleZ() const
{
    const QVector3D& f = impl->right.forward;
    // x is negated as well, unlike for the left hand: here fingers pointing towards smaller x give
    // π/2.
    return impl->right.detected ? angle(QVector2D(-f.y(), -f.x())) : 0.0f;
}

float Hands::rightPositionX() const
{
    return impl->right.detected ? rightLandmark(0).x() : 0.5f;
}

float Hands::rightPositionY() const
{
    return impl->right.detected ? rightLandmark(0).y() : 0.5f;
}

float Hands::rightPositionZ() const
{
    return impl->right.detected ? impl->z(impl->right) : 3.0f;
}

float Hands::rightOpen() const
{
    return impl->open(impl->right);
}

float Hands::rightThumb() const
{
    return impl->thumb(impl->right);
}

float Hands::rightIndexFinger() const
{
    return impl->finger(impl->right, 5);
}

float Hands::rightMiddleFinger() const
{
    return impl->finger(impl->right, 9);
}

float Hands::rightRingFinger() const
{
    return impl->finger(impl->right, 13);
}

float Hands::rightPinkyFinger() const
{
    return impl->finger(impl->right, 17);
}

} // namespace Tavrin::Selvo::MediaPipe
