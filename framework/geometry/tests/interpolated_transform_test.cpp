/*
 * Drives an animated planar placement by hand and watches its matrix through the change signal. A
 * call to set, zoom, rotate or move starts an animation, update advances it by a time step, and
 * the current value is read with get or matrix. Time passes only through update, so the tests need
 * no event loop and can count emissions exactly. The spies are created at the point from which
 * signals matter, so earlier changes do not enter the counts.
 */
#include "framework/geometry/interpolated_transform.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace Tavrin::Selvo::Framework;

namespace
{

// Each recorded emission is a list of arguments, and the matrix is the first. A wrong argument
// type would give a default matrix, which is the identity, instead of an error.
QMatrix4x4 matrixAt(const QSignalSpy& spy, qsizetype i)
{
    return spy.at(i).at(0).value<QMatrix4x4>();
}

void expectNear(const QMatrix4x4& a, const QMatrix4x4& b, float tolerance = 1e-4f)
{
    for (int i = 0; i < 16; ++i)
    {
        // The printed index counts down the columns: entry 12 is the x translation.
        EXPECT_NEAR(a.constData()[i], b.constData()[i], tolerance) << i;
    }
}

// Scale, rotation and translation all differ from the identity, so a part that is not animated
// shows up.
const Transform2D moved{2.0f, Angle::fromDegrees(30), QVector2D(10, -5)};

} // namespace

TEST(InterpolatedTransform2D, EmitsOnceForImmediateChangesAndOnEveryStepOfAnAnimation)
{
    InterpolatedTransform2D transform;
    QSignalSpy spy(&transform, &InterpolatedTransform2D::matrixChanged);
    EXPECT_TRUE(transform.matrix().isIdentity());
    EXPECT_FALSE(transform.isInProgress());
    transform.update(16);
    EXPECT_EQ(spy.count(), 0);

    transform.set(moved, 0, QEasingCurve::Linear);
    // A duration of 0 applies the target within the call and emits once, with no update needed.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(matrixAt(spy, 0), moved.matrix());

    transform.set(Transform2D(), 300, QEasingCurve::OutQuad);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(transform.isInProgress());
    transform.update(0);
    // Neither starting an animation nor a step of zero time emits, since the value has not
    // changed.
    EXPECT_EQ(spy.count(), 1);
    // get() is exactly the start before time passes.
    EXPECT_EQ(transform.get().scale, moved.scale);
    // The steps add up to 350 for a duration of 300. The last one overshoots, must land exactly on
    // the target and still emits just once.
    for (const float dt : {100.0f, 100.0f, 150.0f})
    {
        transform.update(dt);
    }
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(matrixAt(spy, 3), Transform2D().matrix());
    EXPECT_FALSE(transform.isInProgress());
    transform.update(100);
    EXPECT_EQ(spy.count(), 4);

    // The steps follow the curve: out-quad has covered 5/9 of the way after a third.
    transform.set(moved, 300, QEasingCurve::OutQuad);
    transform.update(100);
    // At a third of the time out-quad gives 1 - (2/3)^2 = 5/9, and the scale runs from 1 to 2.
    EXPECT_NEAR(transform.get().scale, 1.0f + (5.0f / 9.0f), 1e-5f);
}

TEST(InterpolatedTransform2D, RelativeStepsAddUpOnThePendingTarget)
{
    InterpolatedTransform2D transform;
    transform.zoom(2, QVector2D(), 100, QEasingCurve::Linear);
    transform.update(50);
    transform.zoom(2, QVector2D(), 100, QEasingCurve::Linear);
    // The second animation starts where the first had got to and ends at four times the scale.
    EXPECT_NEAR(transform.get().scale, 1.5f, 1e-5f);
    transform.update(100);
    // The second zoom doubles the pending target 2, not the 1.5 reached so far, which would have
    // ended at 3.
    EXPECT_EQ(transform.get().scale, 4.0f);

    // After set, a relative step drops set's pending target and starts from the in-between value.
    transform.set(Transform2D(), 100, QEasingCurve::Linear);
    transform.update(50);
    transform.move(QVector2D(10, 0), 100, QEasingCurve::Linear);
    transform.update(100);
    // Halfway from 4 to 1 the scale is 2.5. The move keeps that as its base, so the scale never
    // reaches set's target of 1.
    EXPECT_NEAR(transform.get().scale, 2.5f, 1e-5f);
    EXPECT_NEAR(transform.get().translation.x(), 10.0f, 1e-5f);

    // set always replaces whatever was pending.
    transform.rotate(Angle::fromDegrees(90), QVector2D(), 100, QEasingCurve::Linear);
    transform.set(moved, 100, QEasingCurve::Linear);
    transform.update(100);
    EXPECT_EQ(transform.matrix(), moved.matrix());
}

TEST(InterpolatedTransform2D, ARotationKeepsItsCentreStillThroughout)
{
    InterpolatedTransform2D transform;
    const QVector2D c(30, 40);
    transform.rotate(Angle::fromDegrees(90), c, 300, QEasingCurve::InOutCubic);
    QSignalSpy spy(&transform, &InterpolatedTransform2D::matrixChanged);
    for (int i = 0; i < 7; ++i)
    {
        transform.update(50);
    }
    // Six steps of 50 fill the duration of 300; the seventh finds nothing running and stays
    // silent.
    ASSERT_EQ(spy.count(), 6);
    for (qsizetype i = 0; i < spy.count(); ++i)
    {
        // The animation starts from the identity, so the point that must stay on the centre is the
        // centre itself.
        const QVector3D mapped = matrixAt(spy, i).map(QVector3D(c, 0));
        EXPECT_NEAR(mapped.x(), c.x(), 1e-3f);
        EXPECT_NEAR(mapped.y(), c.y(), 1e-3f);
    }
}

TEST(InterpolatedTransform2D, StopFreezesWhereItStandsAndFoldsTheRotation)
{
    InterpolatedTransform2D transform;
    transform.set(Transform2D{1.0f, Angle::fromDegrees(370), QVector2D()}, 0, QEasingCurve::Linear);
    transform.set(moved, 200, QEasingCurve::Linear);
    transform.update(100);
    const Transform2D halfway = transform.get();
    QSignalSpy spy(&transform, &InterpolatedTransform2D::matrixChanged);
    transform.stop();
    // stop() emits although the picture does not jump: the rotation is folded into half a turn
    // either side of 0, which can change the stored angle but not the matrix beyond rounding.
    ASSERT_EQ(spy.count(), 1);
    expectNear(matrixAt(spy, 0), halfway.matrix());
    EXPECT_FALSE(transform.isInProgress());
    EXPECT_NEAR(transform.get().rotation.degrees(), halfway.rotation.zeroNormalized().degrees(), 1e-3f);
    transform.update(100);
    EXPECT_EQ(spy.count(), 1);

    InterpolatedTransform2D folded;
    folded.set(Transform2D{1.0f, Angle::fromDegrees(370), QVector2D()}, 0, QEasingCurve::Linear);
    // Folding also happens with no animation running: 370 degrees becomes 10.
    folded.stop();
    EXPECT_NEAR(folded.get().rotation.radians(), Angle::fromDegrees(10).radians(), 1e-5f);
    expectNear(folded.matrix(), Transform2D{1.0f, Angle::fromDegrees(370), QVector2D()}.matrix());
}

TEST(InterpolatedTransform2D, NonFiniteTimesGiveValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The curves besides the linear one bounce or leave the range 0 to 1, so a bad time value
    // passes through their own formulas too.
    for (const int type : {int(QEasingCurve::Linear), int(QEasingCurve::OutElastic),
                           int(QEasingCurve::InOutBack), int(QEasingCurve::OutBounce)})
    {
        InterpolatedTransform2D transform;
        transform.set(moved, 100, QEasingCurve::Type(type));
        transform.update(nan);
        // A NaN step ends the animation instead of leaving it running for ever.
        EXPECT_FALSE(transform.isInProgress());
        (void)transform.matrix();
        transform.set(moved, nan, QEasingCurve::Type(type));
        // With a NaN duration no particular value is expected; the calls only have to return.
        transform.update(10);
        (void)transform.get();
        transform.set(Transform2D(), inf, QEasingCurve::Type(type));
        transform.update(inf);
        // Infinite time over an infinite duration has no meaningful quotient, yet the animation
        // must finish exactly on its target.
        EXPECT_EQ(transform.matrix(), Transform2D().matrix());
    }
}
