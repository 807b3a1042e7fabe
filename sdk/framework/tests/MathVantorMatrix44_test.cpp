#include "Math/VantorMatrix44.hpp"

#include <gtest/gtest.h>

#include <vector>

using Vantor::Framework::VantorMatrix44;

namespace
{

std::vector<vtrFloat32> Elements(const VantorMatrix44& matrix)
{
    return std::vector<vtrFloat32>(matrix.GetArray(), matrix.GetArray() + 16);
}

const std::vector<vtrFloat32> Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(VantorMatrix44, StartsAsIdentityAndHoldsSetValues)
{
    VantorMatrix44 matrix;
    EXPECT_EQ(Elements(matrix), Identity);

    std::vector<vtrFloat32> values(16);
    for (int k = 0; k < 16; ++k)
    {
        values[k] = static_cast<vtrFloat32>(k + 1);
    }
    matrix.SetMatrix(values.data());
    EXPECT_EQ(Elements(matrix), values);
    EXPECT_EQ(matrix.GetScaleX(), 1.0f);
    EXPECT_EQ(matrix.GetScaleY(), 6.0f);
    EXPECT_EQ(matrix.GetTranslateX(), 13.0f);
    EXPECT_EQ(matrix.GetTranslateY(), 14.0f);

    matrix.LoadIdentity();
    EXPECT_EQ(Elements(matrix), Identity);
}

TEST(VantorMatrix44, MultiplyRowTimesColumnAndInPlace)
{
    std::vector<vtrFloat32> a(16), b(16);
    for (int k = 0; k < 16; ++k)
    {
        a[k] = static_cast<vtrFloat32>(k);
        b[k] = static_cast<vtrFloat32>(16 - k);
    }
    std::vector<vtrFloat32> expected(16, 0.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                expected[i * 4 + j] += a[i * 4 + k] * b[k * 4 + j];

    std::vector<vtrFloat32> dst(16);
    VantorMatrix44::Multiply(a.data(), b.data(), dst.data());
    EXPECT_EQ(dst, expected);

    // dst may alias either operand.
    std::vector<vtrFloat32> left = a;
    VantorMatrix44::Multiply(left.data(), b.data(), left.data());
    EXPECT_EQ(left, expected);
    std::vector<vtrFloat32> right = b;
    VantorMatrix44::Multiply(a.data(), right.data(), right.data());
    EXPECT_EQ(right, expected);
}

TEST(VantorMatrix44, RelativeOperationsApplyOnTop)
{
    VantorMatrix44 matrix;
    matrix.Scale(2, 2);
    matrix.TranslateRelative(1, 0);
    EXPECT_EQ(matrix.GetScaleX(), 2.0f);
    EXPECT_EQ(matrix.GetTranslateX(), 2.0f); // scaled by the existing scale
    EXPECT_EQ(matrix.GetTranslateY(), 0.0f);

    matrix.ScaleRelative(3, 0.5f);
    EXPECT_EQ(matrix.GetScaleX(), 6.0f);
    EXPECT_EQ(matrix.GetScaleY(), 1.0f);
    EXPECT_EQ(matrix.GetTranslateX(), 2.0f); // the scale matrix sits on the left
    EXPECT_EQ(matrix.TransformX(1.0f), 8.0f);
    EXPECT_EQ(matrix.InvertTransformX(8.0f), 1.0f);

    VantorMatrix44 other;
    other.Translate(5, 7);
    matrix.MultiplyByMatrix(&other);
    EXPECT_EQ(matrix.GetTranslateX(), 2.0f + 5 * 6.0f);
    EXPECT_EQ(matrix.GetTranslateY(), 7.0f);

    matrix.TranslateX(-1);
    matrix.TranslateY(-2);
    EXPECT_EQ(matrix.TransformY(4.0f), 2.0f);
    EXPECT_EQ(matrix.InvertTransformY(2.0f), 4.0f);
}

TEST(VantorMatrix44, InvertUndoesScaleAndTranslation)
{
    VantorMatrix44 matrix;
    matrix.Scale(2, 4);
    matrix.Translate(1, 1);
    const VantorMatrix44 inverse = matrix.GetInvert();
    const vtrFloat32* r = inverse.GetArray();
    EXPECT_EQ(r[0], 0.5f);
    EXPECT_EQ(r[5], 0.25f);
    EXPECT_EQ(r[10], 1.0f);
    EXPECT_EQ(r[12], -0.5f);
    EXPECT_EQ(r[13], -0.25f);
    EXPECT_EQ(r[15], 1.0f);
    for (const vtrFloat32 x : {-3.0f, 0.0f, 2.5f})
    {
        EXPECT_FLOAT_EQ(inverse.TransformX(matrix.TransformX(x)), x);
        EXPECT_FLOAT_EQ(inverse.TransformY(matrix.TransformY(x)), x);
    }

    // A general affine block: the product with its inverse is the identity.
    VantorMatrix44 affine;
    const vtrFloat32 m[16] = {2, 1, 0, 0, -1, 3, 0.5f, 0, 0, 0.25f, 1, 0, 4, -2, 1, 1};
    affine.SetMatrix(m);
    VantorMatrix44 product = affine.GetInvert();
    VantorMatrix44::Multiply(m, product.GetArray(), product.GetArray());
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_NEAR(product.GetArray()[k], Identity[k], 1e-5f) << k;
    }
}

TEST(VantorMatrix44, SingularMatrixInvertsToIdentity)
{
    VantorMatrix44 matrix;
    matrix.Scale(0, 1);
    matrix.Translate(3, 3);
    EXPECT_EQ(Elements(matrix.GetInvert()), Identity);
}

} // namespace
