/*
 * Checks angles, planar placements and spatial placements against hand-worked values, and
 * std::lerp against a local step-by-step copy. The lerp tests come first because the exact end
 * values expected of the placements rest on how the scalar interpolation rounds. Most placement
 * tests go through matrices: a placement is turned into one, read back or used to map a point, and
 * compared within a tolerance. Where a value must be exact, such as an untouched translation or an
 * animation end, plain equality is used instead. The tests share constants and helpers but no
 * mutable state, so their order does not matter.
 */
#include "framework/geometry/transform.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using namespace Tavrin::Selvo::Framework;

namespace
{

constexpr float tau = 6.2831855f;
constexpr float pi = 3.1415927f;
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// The scalar interpolation the placements rely on, step by step: the product form when the ends
// lie on different sides of 0, b exactly at t = 1, else a + t(b - a) kept from passing b.
float referenceLerp(float a, float b, float t)
{
    // The product form avoids b - a, which could overflow for large ends of opposite sign. For a =
    // -1, b = 1, t = 0.25 it gives 0.25 - 0.75 = -0.5.
    if ((a <= 0 && b >= 0) || (a >= 0 && b <= 0))
        return t * b + (1 - t) * a;
    if (t == 1)
        return b;
    const float x = a + t * (b - a);
    // Picks the larger or smaller of x and b so that rounding cannot carry x across b. Rising ends
    // with t below 1 take the smaller; with t = 2, a = 1, b = 2 the larger is taken, so x = 3
    // survives. When a is NaN the comparisons fail and b is returned.
    return ((t > 1) == (b > a)) ? (b < x ? x : b) : (x < b ? x : b);
}

bool sameBits(float a, float b)
{
    // Comparing bits tells 0 from -0, which == would not; NaNs of differing payload still count as
    // equal.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

void expectNear(const QVector2D& a, const QVector2D& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

// Rotations are compared as raw radians, so two placements a full turn apart do not match here
// even though their matrices agree.
void expectNear(const Transform2D& a, const Transform2D& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.scale, b.scale, tolerance);
    EXPECT_NEAR(a.rotation.radians(), b.rotation.radians(), tolerance);
    expectNear(a.translation, b.translation, tolerance);
}

// The point is mapped with z = 0 and the z of the result is dropped, so translation applies but
// depth is ignored.
QVector2D map(const QMatrix4x4& m, const QVector2D& p)
{
    return QVector2D(m.map(QVector3D(p, 0.0f)));
}

} // namespace

TEST(Lerp, IsTheStandardLibrarysScalarInterpolation)
{
    struct Row
    {
        float a, b, t, expected;
    };
    // The rows cover both branches, t = 1, extrapolation and equal ends; in the 1e30 row the two
    // products cancel to exactly 0.
    const Row rows[] = {
        {1, 3, 0.5f, 2},
        {-1, 1, 0.25f, -0.5f},
        {1, 2, 1, 2},
        {1, 2, 0, 1},
        {1, 2, 2, 3},
        {2, 1, 2, 0},
        {-3, -1, 0.5f, -2},
        {0, 5, 0.2f, 1},
        {5, 0, 1, 0},
        {0.1f, 0.3f, 1, 0.3f},
        {1e30f, -1e30f, 0.5f, 0},
        {3, 3, 7, 3},
    };
    for (const Row& row : rows)
    {
        EXPECT_TRUE(sameBits(std::lerp(row.a, row.b, row.t), row.expected))
            << row.a << " " << row.b << " " << row.t;
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-100, 100);
    std::uniform_real_distribution<float> weight(-1, 2);
    for (int i = 0; i < 20000; ++i)
    {
        // Weights run from -1 to 2 so both sides of the range are extrapolated. Each tenth round
        // forces t = 1, which a random draw would hardly ever hit and which has its own branch in
        // the reference.
        const float a = value(random), b = value(random), t = i % 10 == 0 ? 1.0f : weight(random);
        ASSERT_TRUE(sameBits(std::lerp(a, b, t), referenceLerp(a, b, t))) << a << " " << b << " " << t;
    }
    // Monotonic up to the end: never past b just below t = 1.
    EXPECT_LE(std::lerp(0.1f, 0.3f, std::nextafter(1.0f, 0.0f)), 0.3f);
}

TEST(Angle, ConstantsConversionsAndOrdering)
{
    EXPECT_EQ(Angle().radians(), 0.0f);
    EXPECT_TRUE(Angle().isValid());
    EXPECT_FALSE(Angle::invalidAngle().isValid());
    const Angle invalid = Angle::invalidAngle();
    // An invalid angle is unordered even with itself, so code that sorts or compares angles must
    // test isValid() first.
    EXPECT_EQ(invalid <=> invalid, std::partial_ordering::unordered);
    EXPECT_EQ(invalid <=> Angle(), std::partial_ordering::unordered);
    EXPECT_EQ(Angle::fromDegrees(1).radians(), 0.017453292f);
    EXPECT_EQ(Angle::fromRadians(1).degrees(), 57.29578f);
    // Ordering works on the raw value: a full turn is greater than zero, although both point the
    // same way.
    EXPECT_GT(Angle::fromDegrees(360), Angle::fromDegrees(0));
    EXPECT_EQ(Angle::fromVector(QVector2D(0, 2)).radians(), std::atan2(2.0f, 0.0f));

    // The running value is 1, 3, 2.5, 5 and then 1.
    Angle a = Angle::fromRadians(1);
    a += Angle::fromRadians(2);
    a -= Angle::fromRadians(0.5f);
    a *= 2;
    a /= 5;
    EXPECT_FLOAT_EQ(a.radians(), 1.0f);
    EXPECT_EQ((Angle::fromRadians(1) + Angle::fromRadians(2)).radians(), 3.0f);
    EXPECT_EQ((Angle::fromRadians(1) - Angle::fromRadians(2)).radians(), -1.0f);
    EXPECT_EQ((Angle::fromRadians(1.5f) * 2).radians(), 3.0f);
}

TEST(Angle, Normalisation)
{
    struct Row
    {
        float radians, normalized, zeroNormalized;
    };
    // normalized() folds into 0 up to but not including tau, zeroNormalized() into -pi up to but
    // not including pi. So pi itself stays pi in the first and becomes -pi in the second, and 3
    // tau + 1 folds to 1 in both.
    const Row rows[] = {
        {-0.1f, tau - 0.1f, -0.1f}, {tau, 0, 0}, {pi, pi, -pi}, {-pi, pi, -pi}, {0, 0, 0},
        {3 * tau + 1, 1, 1},
    };
    for (const Row& row : rows)
    {
        EXPECT_NEAR(Angle::fromRadians(row.radians).normalized().radians(), row.normalized, 1e-5f)
            << row.radians;
        EXPECT_NEAR(Angle::fromRadians(row.radians).zeroNormalized().radians(), row.zeroNormalized, 1e-5f)
            << row.radians;
    }
    // The excluded upper ends are checked without tolerance, since a result just below tau or pi
    // would be a different value for the same direction.
    EXPECT_EQ(Angle::fromRadians(tau).normalized().radians(), 0.0f);
    EXPECT_EQ(Angle::fromRadians(pi).zeroNormalized().radians(), -pi);
    EXPECT_FALSE(Angle::invalidAngle().normalized().isValid());
    // Infinity has no remainder within a turn, so folding it yields an invalid angle.
    EXPECT_FALSE(Angle::fromRadians(std::numeric_limits<float>::infinity()).normalized().isValid());
}

TEST(Angle, CircularLerpTakesTheShorterArc)
{
    struct Row
    {
        float from, to, t, expected; // degrees
    };
    // From 350 to 10 the short way is +20, and a quarter of it gives 355. A gap of exactly half a
    // turn goes the increasing way, 0 to 180 passing through 90.
    const Row rows[] = {
        {350, 10, 0.25f, 355}, {10, 350, 0.25f, 5}, {-30, 30, 0.5f, 0},
        {720, 90, 0.5f, 45},   {0, 180, 0.5f, 90},  {90, 90, 0.3f, 90},
    };
    for (const Row& row : rows)
    {
        const Angle result = circularLerp(Angle::fromDegrees(row.from), Angle::fromDegrees(row.to), row.t);
        // The difference is folded around 0 before it is compared, so 360 against 0 counts as a
        // match and only the direction matters.
        EXPECT_NEAR((result - Angle::fromDegrees(row.expected)).zeroNormalized().degrees(), 0.0f, 1e-3f)
            << row.from << " " << row.to;
    }
    // -30° to 30° stays on the near side of 0 without a second normalisation.
    EXPECT_NEAR(circularLerp(Angle::fromDegrees(-30), Angle::fromDegrees(30), 0.25f).degrees(), 345.0f,
                1e-3f);
    // A NaN end gives a value: the scalar interpolation answers the other end.
    EXPECT_NEAR(circularLerp(Angle::invalidAngle(), Angle(), 0.5f).radians(), 0.0f, 1e-5f);
}

TEST(Lerp, EndsAreExactAndOutsideValuesExtrapolate)
{
    const Transform2D a{2.0f, Angle::fromRadians(0.3f), QVector2D(1.5f, -2.25f)};
    const Transform2D b{0.7f, Angle::fromRadians(-1.1f), QVector2D(-4.0f, 8.0f)};
    const Transform2D start = lerp(a, b, 0);
    // Exact equality holds at t = 0 in both forms of the scalar interpolation: scale gives 2 + 0,
    // and rotation, whose ends differ in sign, gives 0 * b + 1 * a.
    EXPECT_EQ(start.scale, a.scale);
    EXPECT_EQ(start.rotation, a.rotation);
    EXPECT_EQ(start.translation, a.translation);
    // The arched version is held only to the tolerance at its ends, unlike the straight one.
    expectNear(archLerp(a, b, 0), a);
    const Transform2D end = lerp(a, b, 1);
    EXPECT_EQ(end.scale, b.scale);
    EXPECT_EQ(end.rotation, b.rotation);
    EXPECT_EQ(end.translation, b.translation);
    expectNear(archLerp(a, b, 1), b);
    // Weights outside 0 to 1 are not clamped: 0 + 1.5 * 2 = 3 and 1 + 1.5 * 2 = 4.
    EXPECT_EQ(lerp(QVector2D(0, 1), QVector2D(2, 3), 1.5f), QVector2D(3, 4));
    EXPECT_EQ(lerp(Angle::fromRadians(1), Angle::fromRadians(2), -1).radians(), 0.0f);
}

TEST(Transform2D, MatrixIsTranslateRotateScale)
{
    const Transform2D t{2.0f, Angle::fromDegrees(90), QVector2D(10, 20)};
    // (1, 0) scaled to (2, 0), turned to (0, 2), moved to (10, 22).
    expectNear(map(t.matrix(), QVector2D(1, 0)), QVector2D(10, 22));
    // The scale applies to x and y only; z keeps a factor of 1.
    EXPECT_EQ(t.matrix()(2, 2), 1.0f);
    expectNear(Transform2D::fromMatrix(t.matrix()), t);
    EXPECT_TRUE(Transform2D().matrix().isIdentity());
}

TEST(Transform2D, SetMatrixKeepsOnlyUniformScaleRotationAndTranslation)
{
    const Transform2D zero =
        Transform2D::fromMatrix(QMatrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // A zero matrix has no direction to read, and the rotation is then expected to be 0 rather
    // than NaN.
    EXPECT_EQ(zero.scale, 0.0f);
    EXPECT_EQ(zero.rotation.radians(), 0.0f);

    QMatrix4x4 mirrorX;
    mirrorX.scale(-1, 1);
    const Transform2D fromMirrorX = Transform2D::fromMatrix(mirrorX);
    // The expected values are the length and direction of the mapped x axis. Mirroring x sends it
    // to (-1, 0), read as scale 1 turned by pi.
    EXPECT_EQ(fromMirrorX.scale, 1.0f);
    EXPECT_FLOAT_EQ(fromMirrorX.rotation.radians(), pi);
    QMatrix4x4 mirrorY;
    mirrorY.scale(1, -1);
    const Transform2D fromMirrorY = Transform2D::fromMatrix(mirrorY);
    // Mirroring y leaves the x axis alone, so the mirror is lost without trace; a placement cannot
    // hold one.
    EXPECT_EQ(fromMirrorY.scale, 1.0f);
    EXPECT_EQ(fromMirrorY.rotation.radians(), 0.0f);

    const Transform2D broken =
        Transform2D::fromMatrix(QMatrix4x4(notANumber, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    EXPECT_TRUE(std::isnan(broken.scale));
}

TEST(Transform2D, ZoomAndRotateAboutAPoint)
{
    const Transform2D t{1.5f, Angle::fromDegrees(20), QVector2D(3, 4)};
    // Zooming or turning about the placement's own translation must not move it, while the scale
    // is multiplied: 1.5 * 2 = 3.
    EXPECT_EQ(t.zoomed(2, t.translation).translation, t.translation);
    EXPECT_EQ(t.zoomed(2, t.translation).scale, 3.0f);
    expectNear(t.rotated(Angle::fromDegrees(50), t.translation).translation, t.translation);

    const QVector2D c(-2, 7);
    for (const float degrees : {-170.0f, -90.0f, 33.0f, 90.0f, 180.0f})
    {
        const Transform2D r = t.rotated(Angle::fromDegrees(degrees), c);
        EXPECT_NEAR((r.translation - c).length(), (t.translation - c).length(), 1e-4f);
        // The angles are added without folding, so 20 + 180 stays 200.
        EXPECT_FLOAT_EQ(r.rotation.degrees(), 20.0f + degrees);
        // The centre stays where it was on screen.
        const QVector2D local = map(t.matrix().inverted(), c);
        // The centre is given in mapped coordinates. local is the point that the original
        // placement sends to c, and both the turned and the zoomed placement must still send it
        // there.
        expectNear(map(r.matrix(), local), c);
        const Transform2D z = t.zoomed(0.5f, c);
        expectNear(map(z.matrix(), local), c);
    }
    Transform2D moved = t;
    moved.move(QVector2D(1, -1));
    EXPECT_EQ(moved.translation, QVector2D(4, 3));
    EXPECT_EQ(t.moved(QVector2D(1, -1)).translation, QVector2D(4, 3));
    // moved() works on a copy, while move() above changes its object.
    EXPECT_EQ(t.translation, QVector2D(3, 4));
}

TEST(Transform2D, ArchLerpKeepsTheTurningPointStill)
{
    // Equal rotations or equal translations: the straight interpolation.
    const Transform2D a{1.0f, Angle::fromDegrees(10), QVector2D(1, 2)};
    // With equal rotations there is no finite point to turn about; with equal translations the
    // turning point is the translation itself. Both cases must match lerp exactly.
    const Transform2D sameRotation{2.0f, Angle::fromDegrees(10), QVector2D(5, -2)};
    const Transform2D sameTranslation{2.0f, Angle::fromDegrees(80), QVector2D(1, 2)};
    for (const Transform2D& b : {sameRotation, sameTranslation})
    {
        for (const float t : {0.25f, 0.5f, 0.9f})
        {
            const Transform2D arch = archLerp(a, b, t);
            const Transform2D line = lerp(a, b, t);
            EXPECT_EQ(arch.scale, line.scale);
            EXPECT_EQ(arch.rotation, line.rotation);
            EXPECT_EQ(arch.translation, line.translation);
        }
    }

    const QVector2D c(40, -15);
    const Transform2D start{1.3f, Angle::fromDegrees(15), QVector2D(3, 9)};
    const QVector2D local = map(start.matrix().inverted(), c);
    for (const float degrees : {-120.0f, 45.0f, 90.0f, 170.0f})
    {
        // The end is the start turned about c, so c is the one fixed point of the motion. Moving
        // the translation in a straight line would fail: halfway through 90 degrees it would cut
        // the arc by about 29 percent of the 44-unit radius, shifting the point by roughly 13
        // units.
        const Transform2D end = start.rotated(Angle::fromDegrees(degrees), c);
        for (const float t : {0.1f, 0.5f, 0.75f, 1.0f})
        {
            expectNear(map(archLerp(start, end, t).matrix(), local), c, 2e-3f);
        }
    }
}

TEST(Transform2D, FromScaledMatrixUndoesScaledMatrix)
{
    // At 0 and 180 degrees the off-diagonal entries vanish, and at 90 and -90 the diagonal ones
    // do. The ratio therefore cannot be recovered from one pair of entries for all of these
    // angles.
    for (const float degrees : {0.0f, 30.0f, 89.0f, 90.0f, -90.0f, 135.0f, 180.0f, -179.0f, 270.0f})
    {
        for (const float k : {1.0f, 0.5625f, 1.7777778f, -2.0f, 1000.0f})
        {
            const Transform2D t{0.8f, Angle::fromDegrees(degrees), QVector2D(12, -7)};
            const auto [back, ratio] = Transform2D::fromScaledMatrix(t.scaledMatrix(k));
            // The tolerance grows with k, since a float near 1000 cannot be held to the same
            // absolute error as one near 1. A negative ratio must come back with its sign.
            EXPECT_NEAR(ratio, k, std::abs(k) * 1e-5f) << degrees << " " << k;
            EXPECT_NEAR(back.scale, t.scale, 1e-5f);
            // The difference is folded because 270 degrees may come back as -90.
            EXPECT_NEAR(
                Angle::fromRadians(back.rotation.radians() - t.rotation.radians()).zeroNormalized().radians(),
                0.0f, 1e-5f)
                << degrees << " " << k;
            expectNear(back.translation, t.translation, 1e-3f);
        }
    }
    // x is divided by k after the placement.
    const Transform2D t{1.0f, Angle(), QVector2D(4, 2)};
    // The point (2, 0) is first moved to (6, 2), then x is halved.
    expectNear(map(t.scaledMatrix(2), QVector2D(2, 0)), QVector2D(3, 2));
    // Degenerate input gives values, not a failure.
    const auto [broken, ratio] =
        Transform2D::fromScaledMatrix(QMatrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(std::isnan(ratio));
    // A ratio of 0 divides by zero, which in floating point gives a non-finite entry that callers
    // have to expect.
    EXPECT_FALSE(std::isfinite(Transform2D().scaledMatrix(0)(0, 0)));
}

TEST(Transform3D, MatrixRoundTripsThroughTheQuaternionEulerConvention)
{
    // The x angles stay within 90 degrees of 0, where this Euler convention has a single set of
    // angles for a rotation; otherwise the angle comparison below could fail on an equal rotation.
    const QVector3D angles[] = {{0, 0, 0}, {10, 20, 30}, {-45, 60, 170}, {80, -30, -100}};
    const QVector3D scales[] = {{1, 1, 1}, {2, 0.5f, 3}, {-1, 1, 1}, {1, -2, 0.5f}};
    for (const QVector3D& euler : angles)
    {
        for (const QVector3D& scale : scales)
        {
            Transform3D t;
            t.scale = scale;
            t.rotationX = Angle::fromDegrees(euler.x());
            t.rotationY = Angle::fromDegrees(euler.y());
            t.rotationZ = Angle::fromDegrees(euler.z());
            t.translation = QVector3D(1, -2, 3);
            const Transform3D back = Transform3D::fromMatrix(t.matrix());
            // Compare through the matrices: mirroring may move between axes and angles.
            const QMatrix4x4 a = t.matrix();
            const QMatrix4x4 b = back.matrix();
            for (int i = 0; i < 16; ++i)
            {
                EXPECT_NEAR(a.constData()[i], b.constData()[i], 1e-4f)
                    << euler.x() << "," << euler.y() << "," << euler.z() << " scale " << scale.x() << ","
                    << scale.y() << "," << scale.z() << " entry " << i;
            }
            EXPECT_EQ(back.translation, t.translation);
            // Factors and angles are compared one by one only without mirroring, since a mirrored
            // matrix can be split in several equally correct ways.
            if (scale.x() > 0 && scale.y() > 0 && scale.z() > 0)
            {
                EXPECT_NEAR(back.scale.x(), scale.x(), 1e-4f);
                EXPECT_NEAR(back.scale.y(), scale.y(), 1e-4f);
                EXPECT_NEAR(back.scale.z(), scale.z(), 1e-4f);
                EXPECT_NEAR(back.rotationX.degrees(), euler.x(), 1e-2f);
                EXPECT_NEAR(back.rotationY.degrees(), euler.y(), 1e-2f);
                EXPECT_NEAR(back.rotationZ.degrees(), euler.z(), 1e-2f);
            }
        }
    }
    // A mirror shows as a negative scale factor, never as an improper rotation.
    QMatrix4x4 mirror;
    mirror.scale(-2, 1, 1);
    const Transform3D mirrored = Transform3D::fromMatrix(mirror);
    // Only the sign of the product is fixed, leaving open which axis carries the mirror.
    EXPECT_LT(mirrored.scale.x() * mirrored.scale.y() * mirrored.scale.z(), 0.0f);

    // A pure rotation with translation reports scale exactly 1.
    QMatrix4x4 rigid;
    rigid.translate(5, 6, 7);
    rigid.rotate(QQuaternion::fromEulerAngles(12, 34, 56));
    // This equality is exact although the columns of a rotation in floats may have lengths
    // slightly off 1, so code that compares the scale with 1 can rely on it.
    EXPECT_EQ(Transform3D::fromMatrix(rigid).scale, QVector3D(1, 1, 1));

    // A zero column gives non-finite values, not a failure.
    QMatrix4x4 flat;
    flat.scale(0, 1, 1);
    EXPECT_FALSE(std::isfinite(Transform3D::fromMatrix(flat).scale.x()));
}
