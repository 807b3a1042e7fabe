/*
 * Keeps a 4x4 float matrix as 16 consecutive values, with the X and Y scale in elements 0 and 5
 * and the translation in elements 12 and 13. The relative operations and MultiplyByMatrix() put
 * the new matrix on the left of Multiply(), so it acts on a point before the existing transform.
 * Translate() and Scale() instead overwrite single elements.
 */
#include "Math/VantorMatrix44.hpp"

#include <cmath>
#include <cstring>

namespace Vantor
{
namespace Framework
{

VantorMatrix44::VantorMatrix44()
{
    LoadIdentity();
}

VantorMatrix44::~VantorMatrix44() = default;

// The sum is built in a local array and copied out at the end, so dst may be the same array as a
// or b, as in the callers that pass _tr twice.
void VantorMatrix44::Multiply(const vtrFloat32* a, const vtrFloat32* b, vtrFloat32* dst)
{
    vtrFloat32 product[16] = {};
    for (vtrInt32 i = 0; i < 4; ++i)
    {
        for (vtrInt32 j = 0; j < 4; ++j)
        {
            for (vtrInt32 k = 0; k < 4; ++k)
            {
                product[i * 4 + j] += a[i * 4 + k] * b[k * 4 + j];
            }
        }
    }
    std::memcpy(dst, product, sizeof(product));
}

void VantorMatrix44::LoadIdentity()
{
    static const vtrFloat32 identity[16] = {
        1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
    };
    SetMatrix(identity);
}

vtrFloat32* VantorMatrix44::GetArray()
{
    return _tr;
}

const vtrFloat32* VantorMatrix44::GetArray() const
{
    return _tr;
}

// memmove allows tr to overlap _tr, for example when it comes from this object's own GetArray().
void VantorMatrix44::SetMatrix(const vtrFloat32* tr)
{
    std::memmove(_tr, tr, sizeof(_tr));
}

vtrFloat32 VantorMatrix44::GetScaleX() const
{
    return _tr[0];
}

vtrFloat32 VantorMatrix44::GetScaleY() const
{
    return _tr[5];
}

vtrFloat32 VantorMatrix44::GetTranslateX() const
{
    return _tr[12];
}

vtrFloat32 VantorMatrix44::GetTranslateY() const
{
    return _tr[13];
}

vtrFloat32 VantorMatrix44::TransformX(vtrFloat32 src) const
{
    return _tr[0] * src + _tr[12];
}

vtrFloat32 VantorMatrix44::TransformY(vtrFloat32 src) const
{
    return _tr[5] * src + _tr[13];
}

vtrFloat32 VantorMatrix44::InvertTransformX(vtrFloat32 src) const
{
    return (src - _tr[12]) / _tr[0];
}

vtrFloat32 VantorMatrix44::InvertTransformY(vtrFloat32 src) const
{
    return (src - _tr[13]) / _tr[5];
}

// The offset is scaled by what the matrix already holds: with X scale 2 and X translation 3,
// TranslateRelative(5, 0) gives 5 * 2 + 3 = 13.
void VantorMatrix44::TranslateRelative(vtrFloat32 x, vtrFloat32 y)
{
    const vtrFloat32 translation[16] = {
        1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, x, y, 0.0f, 1.0f,
    };
    Multiply(translation, _tr, _tr);
}

void VantorMatrix44::ScaleRelative(vtrFloat32 x, vtrFloat32 y)
{
    const vtrFloat32 scale[16] = {
        x, 0.0f, 0.0f, 0.0f, 0.0f, y, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
    };
    Multiply(scale, _tr, _tr);
}

void VantorMatrix44::Translate(vtrFloat32 x, vtrFloat32 y)
{
    _tr[12] = x;
    _tr[13] = y;
}

void VantorMatrix44::TranslateX(vtrFloat32 x)
{
    _tr[12] = x;
}

void VantorMatrix44::TranslateY(vtrFloat32 y)
{
    _tr[13] = y;
}

void VantorMatrix44::Scale(vtrFloat32 x, vtrFloat32 y)
{
    _tr[0] = x;
    _tr[5] = y;
}

void VantorMatrix44::MultiplyByMatrix(const VantorMatrix44* other)
{
    Multiply(other->GetArray(), _tr, _tr);
}

// Inverts the upper 3x3 block through its cofactors. Elements 3, 7, 11 and 15 are not read and are
// taken to be 0, 0, 0 and 1.
VantorMatrix44 VantorMatrix44::GetInvert() const
{
    const vtrFloat32* m = _tr;

    const vtrFloat32 t = m[1] * m[6] - m[5] * m[2];
    const vtrFloat32 u = m[5] * m[10] - m[9] * m[6];
    const vtrFloat32 v = m[1] * m[10] - m[9] * m[2];
    const vtrFloat32 det = m[8] * t + (m[0] * u - m[4] * v);

    VantorMatrix44 inverse;
    // A nearly singular matrix yields identity. With Z scale 1, X and Y scales of 0.003 give a
    // determinant of 0.000009 and already end here.
    if (std::fabs(det) < 0.00001f)
    {
        return inverse;
    }

    const vtrFloat32 w = 1.0f / det;
    vtrFloat32 r[16];
    r[0] = u * w;
    r[1] = -v * w;
    r[2] = t * w;
    r[3] = 0.0f;
    r[4] = -(m[4] * m[10] - m[8] * m[6]) * w;
    r[5] = (m[0] * m[10] - m[8] * m[2]) * w;
    r[6] = -(m[0] * m[6] - m[4] * m[2]) * w;
    r[7] = 0.0f;
    r[8] = (m[4] * m[9] - m[8] * m[5]) * w;
    r[9] = -(m[0] * m[9] - m[8] * m[1]) * w;
    r[10] = (m[0] * m[5] - m[4] * m[1]) * w;
    r[11] = 0.0f;
    // The inverse translation is the old one negated and sent through the inverted block, so r[0]
    // to r[10] must be ready first.
    r[12] = -(r[8] * m[14] + (r[0] * m[12] + r[4] * m[13]));
    r[13] = -(r[9] * m[14] + (r[1] * m[12] + r[5] * m[13]));
    r[14] = -(r[10] * m[14] + (r[2] * m[12] + r[6] * m[13]));
    r[15] = 1.0f;
    inverse.SetMatrix(r);
    return inverse;
}

} // namespace Framework
} // namespace Vantor
