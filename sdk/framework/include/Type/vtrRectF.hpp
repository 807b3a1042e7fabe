#pragma once

#include "vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/** Float rectangle: X (left), Y (top), Width, Height. */
class vtrRectF
{
public:
    vtrRectF() : X(0.0f), Y(0.0f), Width(0.0f), Height(0.0f) {}
    vtrRectF(vtrFloat32 x, vtrFloat32 y, vtrFloat32 w, vtrFloat32 h) : X(x), Y(y), Width(w), Height(h) {}
    virtual ~vtrRectF() {}

    /** Copies the four values of r. */
    void SetRect(const vtrRectF* r)
    {
        X = r->X;
        Y = r->Y;
        Width = r->Width;
        Height = r->Height;
    }

    /** Grows by w on the left and right and by h on top and bottom. */
    void Expand(vtrFloat32 w, vtrFloat32 h)
    {
        X -= w;
        Y -= h;
        Width += w * 2.0f;
        Height += h * 2.0f;
    }

    vtrFloat32 GetCenterX() const { return X + 0.5f * Width; }
    vtrFloat32 GetCenterY() const { return Y + 0.5f * Height; }
    vtrFloat32 GetRight() const { return X + Width; }
    vtrFloat32 GetBottom() const { return Y + Height; }

    vtrFloat32 X;
    vtrFloat32 Y;
    vtrFloat32 Width;
    vtrFloat32 Height;
};

} // namespace Framework
} // namespace Vantor
