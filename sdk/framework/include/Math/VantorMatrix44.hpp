#pragma once

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * A 4×4 float matrix in the column-major layout of OpenGL: element k of the array is
 * m[k], the x and y scale sit in m[0] and m[5], the translation in m[12] and m[13].
 * The renderer uses it for model, projection and mask matrices; construction gives the
 * identity.
 */
class VantorMatrix44
{
public:
    VantorMatrix44();
    virtual ~VantorMatrix44();

    /**
     * dst[i·4 + j] = Σk a[i·4 + k] · b[k·4 + j]. Goes through a temporary, so dst may be
     * a or b.
     */
    static void Multiply(const vtrFloat32* a, const vtrFloat32* b, vtrFloat32* dst);

    void LoadIdentity();

    /** The 16 floats of the matrix, in array order. */
    vtrFloat32* GetArray();
    const vtrFloat32* GetArray() const;
    /** Copies 16 floats. */
    void SetMatrix(const vtrFloat32* tr);

    vtrFloat32 GetScaleX() const;
    vtrFloat32 GetScaleY() const;
    vtrFloat32 GetTranslateX() const;
    vtrFloat32 GetTranslateY() const;

    vtrFloat32 TransformX(vtrFloat32 src) const;
    vtrFloat32 TransformY(vtrFloat32 src) const;
    vtrFloat32 InvertTransformX(vtrFloat32 src) const;
    vtrFloat32 InvertTransformY(vtrFloat32 src) const;

    /**
     * Translation and scale applied on top of the current matrix: the new matrix is
     * Multiply(T, this), so a relative translation is scaled by the existing scale.
     */
    void TranslateRelative(vtrFloat32 x, vtrFloat32 y);
    void ScaleRelative(vtrFloat32 x, vtrFloat32 y);

    /** Overwrite the translation or the scale elements; nothing else changes. */
    void Translate(vtrFloat32 x, vtrFloat32 y);
    void TranslateX(vtrFloat32 x);
    void TranslateY(vtrFloat32 y);
    void Scale(vtrFloat32 x, vtrFloat32 y);

    /** this = Multiply(other, this). */
    void MultiplyByMatrix(const VantorMatrix44* other);

    /**
     * The inverse of this matrix taken as an affine transform (its 3×3 block and
     * translation); the identity when the block is nearly singular.
     */
    VantorMatrix44 GetInvert() const;

protected:
    vtrFloat32 _tr[16];
};

} // namespace Framework
} // namespace Vantor
