/*
 * Converts placements to matrices and back, and interpolates between them. The 2D changes work on
 * the translation: zoom and rotate move it relative to a fixed point, so that point stays put.
 * Reading a 2D matrix back uses its first column and translation, while the 3D version first
 * separates rotation from scale by making the columns perpendicular. archLerp builds on rotate: it
 * finds the centre of the turn between two placements and rotates part of the way.
 */
#include "framework/geometry/transform.hpp"

#include <QGenericMatrix>
#include <QQuaternion>
#include <QTransform>

#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{
// Component by component: the toolkit's vector division refuses a zero divisor in debug builds,
// and a zero column must give non-finite values, not an abort.
QVector3D divided(const QVector3D& v, float s)
{
    return QVector3D(v.x() / s, v.y() / s, v.z() / s);
}
} // namespace

QMatrix4x4 Transform2D::matrix() const
{
    QMatrix4x4 m;
    // These calls multiply on the right, so points are scaled first, then rotated, then
    // translated.
    m.translate(translation.x(), translation.y(), 0.0f);
    m.rotate(rotation.degrees(), 0.0f, 0.0f, 1.0f);
    m.scale(scale, scale);
    return m;
}

void Transform2D::setMatrix(const QMatrix4x4& m)
{
    // The first column is the scaled x axis: (0, 2) gives scale 2 and rotation 90°. With zero
    // scale it has no direction, and the rotation becomes 0.
    scale = std::sqrt(m(0, 0) * m(0, 0) + m(1, 0) * m(1, 0));
    rotation = scale != 0.0f ? Angle::fromRadians(std::atan2(m(1, 0), m(0, 0))) : Angle();
    translation = QVector2D(m(0, 3), m(1, 3));
}

Transform2D Transform2D::fromMatrix(const QMatrix4x4& m)
{
    Transform2D t;
    t.setMatrix(m);
    return t;
}

void Transform2D::move(const QVector2D& v)
{
    translation += v;
}

void Transform2D::zoom(float factor, const QVector2D& c)
{
    scale *= factor;
    // The distance from c grows by the factor: with factor 2 and c (1, 0), a translation of (3, 0)
    // moves by (2, 0) to (5, 0).
    move((translation - c) * (factor - 1.0f));
}

void Transform2D::rotate(Angle angle, const QVector2D& c)
{
    const QVector2D d = translation - c;
    const float theta = std::atan2(d.y(), d.x()) + angle.radians();
    rotation += angle;
    // Moves by the difference between the turned and the old offset: a quarter turn about (1, 0)
    // takes (3, 0) to (1, 2). If the translation equals c, the length is 0 and nothing moves.
    move(QVector2D(std::cos(theta), std::sin(theta)) * d.length() - d);
}

Transform2D Transform2D::zoomed(float factor, const QVector2D& c) const
{
    Transform2D t = *this;
    t.zoom(factor, c);
    return t;
}

Transform2D Transform2D::rotated(Angle angle, const QVector2D& c) const
{
    Transform2D t = *this;
    t.rotate(angle, c);
    return t;
}

Transform2D Transform2D::moved(const QVector2D& v) const
{
    Transform2D t = *this;
    t.move(v);
    return t;
}

QMatrix4x4 Transform2D::scaledMatrix(float k) const
{
    return QMatrix4x4(QTransform::fromScale(1.0f / k, 1.0f)) * matrix();
}

std::pair<Transform2D, float> Transform2D::fromScaledMatrix(const QMatrix4x4& m)
{
    // Both ratios give k for a matrix made by scaledMatrix; take the one with the larger divisor,
    // since m(0,0) vanishes at a quarter turn.
    const float k = std::abs(m(0, 0)) > std::abs(m(0, 1)) ? m(1, 1) / m(0, 0) : -m(1, 0) / m(0, 1);
    // Undoes the division of x before decomposing, because setMatrix takes the scale from the
    // first column alone.
    return {fromMatrix(QMatrix4x4(QTransform::fromScale(k, 1.0f)) * m), k};
}

QMatrix4x4 Transform3D::matrix() const
{
    QMatrix4x4 m;
    m.translate(translation);
    m.rotate(QQuaternion::fromEulerAngles(rotationX.degrees(), rotationY.degrees(), rotationZ.degrees()));
    m.scale(scale);
    return m;
}

void Transform3D::setMatrix(const QMatrix4x4& m)
{
    const QVector3D c[3] = {QVector3D(m(0, 0), m(1, 0), m(2, 0)), QVector3D(m(0, 1), m(1, 1), m(2, 1)),
                            QVector3D(m(0, 2), m(1, 2), m(2, 2))};
    const auto nearOne = [](float v) { return qFuzzyIsNull(v - 1.0f); };
    // In an affine matrix, three unit columns with determinant 1 are already a rotation, so they
    // are used unchanged. A mirroring has determinant -1 and takes the other branch.
    const bool unscaled = nearOne(static_cast<float>(m.determinant())) && nearOne(c[0].lengthSquared()) &&
                          nearOne(c[1].lengthSquared()) && nearOne(c[2].lengthSquared());
    QVector3D q[3] = {c[0], c[1], c[2]};
    if (unscaled)
    {
        scale = QVector3D(1.0f, 1.0f, 1.0f);
    }
    else
    {
        // Gram-Schmidt: a column loses its parts along the earlier ones, which must already have
        // unit length. Columns (2, 0, 0) and (1, 3, 0) give (1, 0, 0) and (0, 1, 0), with scales 2
        // and 3; the shear is dropped.
        q[0] = divided(c[0], c[0].length());
        q[1] = c[1] - QVector3D::dotProduct(q[0], c[1]) * q[0];
        q[1] = divided(q[1], q[1].length());
        q[2] = c[2] - QVector3D::dotProduct(q[0], c[2]) * q[0] - QVector3D::dotProduct(q[1], c[2]) * q[1];
        q[2] = divided(q[2], q[2].length());
        // A mirroring matrix: keep a proper rotation and let the scale carry the sign.
        if (QVector3D::dotProduct(q[0], QVector3D::crossProduct(q[1], q[2])) < 0.0f)
        {
            // Negating three columns flips the handedness. Mirroring x alone therefore gives scale
            // (-1, -1, -1) with a half turn about x, which multiplies back to the same matrix.
            for (QVector3D& column : q)
            {
                column = -column;
            }
        }
        // Measured after the sign flip, so that the factors turn negative along with the columns.
        scale = QVector3D(QVector3D::dotProduct(q[0], c[0]), QVector3D::dotProduct(q[1], c[1]),
                          QVector3D::dotProduct(q[2], c[2]));
    }
    QMatrix3x3 rotation;
    for (int column = 0; column < 3; ++column)
    {
        rotation(0, column) = q[column].x();
        rotation(1, column) = q[column].y();
        rotation(2, column) = q[column].z();
    }
    const QVector3D euler = QQuaternion::fromRotationMatrix(rotation).toEulerAngles();
    rotationX = Angle::fromDegrees(euler.x());
    rotationY = Angle::fromDegrees(euler.y());
    rotationZ = Angle::fromDegrees(euler.z());
    translation = QVector3D(m(0, 3), m(1, 3), m(2, 3));
}

Transform3D Transform3D::fromMatrix(const QMatrix4x4& m)
{
    Transform3D t;
    t.setMatrix(m);
    return t;
}

QVector2D lerp(const QVector2D& a, const QVector2D& b, float t)
{
    return QVector2D(std::lerp(a.x(), b.x(), t), std::lerp(a.y(), b.y(), t));
}

Transform2D lerp(const Transform2D& a, const Transform2D& b, float t)
{
    return Transform2D{std::lerp(a.scale, b.scale, t), lerp(a.rotation, b.rotation, t),
                       lerp(a.translation, b.translation, t)};
}

Transform2D archLerp(const Transform2D& a, const Transform2D& b, float t)
{
    const bool sameTranslation = qFuzzyCompare(a.translation.x(), b.translation.x()) &&
                                 qFuzzyCompare(a.translation.y(), b.translation.y());
    // Equal rotations have no finite centre, as the tangent below would grow without bound; with
    // equal translations there is no arc to follow.
    if (qFuzzyCompare(a.rotation.radians(), b.rotation.radians()) || sameTranslation)
    {
        return lerp(a, b, t);
    }
    const Angle d = b.rotation - a.rotation;
    const QVector2D mid = (a.translation + b.translation) / 2.0f;
    const QVector2D v = b.translation - a.translation;
    const QVector2D h = QVector2D(-v.y(), v.x()).normalized() * v.length() / 2.0f;
    // The centre lies on the perpendicular through the midpoint, at a distance set by the angle.
    // From (0, 0) to (2, 0) with a quarter turn, h is (0, 1) and k is 1, so the centre is (1, 1).
    // A half turn gives k near 0, the midpoint itself.
    const float k = static_cast<float>(std::tan((3.141592653589793 - d.radians()) / 2.0));
    // The fixed point of the rotation by d that carries a's translation onto b's.
    const QVector2D centre = mid + h * k;
    Transform2D result = a.rotated(d * t, centre);
    // rotated() keeps a's scale, so the scale is interpolated separately; it does not affect the
    // path of the translation.
    result.scale = std::lerp(a.scale, b.scale, t);
    return result;
}

} // namespace Tavrin::Selvo::Framework
