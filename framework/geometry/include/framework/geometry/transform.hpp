#pragma once

// Placements of models, images and items: a two-dimensional one (uniform scale, rotation,
// translation) and its three-dimensional counterpart. Plain values; matrices are built as
// translation, then rotation, then scale (T · R · S).

#include "framework/geometry/angle.hpp"

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

#include <utility>

namespace Tavrin::Selvo::Framework
{

struct Transform2D
{
    float scale = 1.0f;
    Angle rotation;        // about z; positive turns the x axis towards the y axis
    QVector2D translation; // where the transformed origin lands

    QMatrix4x4 matrix() const;
    // Keeps only uniform scale, rotation and translation: mirroring and shear are lost.
    void setMatrix(const QMatrix4x4& m);
    static Transform2D fromMatrix(const QMatrix4x4& m);

    void move(const QVector2D& v);
    // About the point c.
    void zoom(float factor, const QVector2D& c);
    // About the point c, keeping the translation's distance from it.
    void rotate(Angle angle, const QVector2D& c);
    Transform2D zoomed(float factor, const QVector2D& c) const;
    Transform2D rotated(Angle angle, const QVector2D& c) const;
    Transform2D moved(const QVector2D& v) const;

    // The matrix with x divided by k afterwards (a canvas of another aspect).
    QMatrix4x4 scaledMatrix(float k) const;
    // The transform and k that scaledMatrix(k) was made from.
    static std::pair<Transform2D, float> fromScaledMatrix(const QMatrix4x4& m);
};

struct Transform3D
{
    QVector3D scale{1.0f, 1.0f, 1.0f};
    // Euler angles in QQuaternion's convention: x pitch, y yaw, z roll.
    Angle rotationX;
    Angle rotationY;
    Angle rotationZ;
    QVector3D translation;

    QMatrix4x4 matrix() const;
    // Scale, Euler angles and translation; a mirroring matrix gives negative scale factors, shear
    // and perspective are dropped.
    void setMatrix(const QMatrix4x4& m);
    static Transform3D fromMatrix(const QMatrix4x4& m);
};

QVector2D lerp(const QVector2D& a, const QVector2D& b, float t);
// Component-wise: scale and translation as values, rotation by the angle lerp (not circular).
Transform2D lerp(const Transform2D& a, const Transform2D& b, float t);
// The translation travels along the arc of the rotation that turns a into b, so a turn about a
// point keeps that point still on the way.
Transform2D archLerp(const Transform2D& a, const Transform2D& b, float t);

} // namespace Tavrin::Selvo::Framework
