#include "Math/VantorTargetPoint.hpp"

#include <gtest/gtest.h>

#include <cmath>

using Vantor::Framework::VantorTargetPoint;

namespace
{

const vtrFloat32 Frame = 1.0f / 30.0f;
const vtrFloat32 MaxAccelerationPerFrame = 0.13333334f / 4.5f;

TEST(VantorTargetPoint, FirstUpdateOnlyRecordsTheTime)
{
    VantorTargetPoint point;
    EXPECT_EQ(point.GetX(), 0.0f);
    EXPECT_EQ(point.GetY(), 0.0f);
    point.Set(1, 0);
    point.Update(Frame);
    EXPECT_EQ(point.GetX(), 0.0f);
    point.Update(Frame);
    EXPECT_NEAR(point.GetX(), MaxAccelerationPerFrame, 1e-5f);
    EXPECT_EQ(point.GetY(), 0.0f);
}

TEST(VantorTargetPoint, ReachesTheTargetWithBoundedSpeedAndRests)
{
    VantorTargetPoint point;
    point.Set(0.6f, -0.8f);
    point.Update(Frame);

    vtrFloat32 lastX = 0, lastY = 0, lastSpeed = 0;
    for (int frame = 0; frame < 300; ++frame)
    {
        point.Update(Frame);
        const vtrFloat32 speed = std::hypot(point.GetX() - lastX, point.GetY() - lastY);
        EXPECT_LE(speed, 0.13333334f + 1e-6f) << frame;
        EXPECT_LE(std::fabs(speed - lastSpeed), MaxAccelerationPerFrame * 2 + 1e-5f) << frame;
        lastX = point.GetX();
        lastY = point.GetY();
        lastSpeed = speed;
    }
    EXPECT_NEAR(point.GetX(), 0.6f, 0.01f);
    EXPECT_NEAR(point.GetY(), -0.8f, 0.01f);

    // Within 0.01 on both axes the point stays where it is.
    point.Update(Frame);
    EXPECT_EQ(point.GetX(), lastX);
    EXPECT_EQ(point.GetY(), lastY);
}

TEST(VantorTargetPoint, LongerStepsAccelerateMore)
{
    VantorTargetPoint point;
    point.Set(1, 0);
    point.Update(Frame);
    point.Update(2 * Frame);
    EXPECT_NEAR(point.GetX(), 2 * MaxAccelerationPerFrame, 1e-5f);
}

} // namespace
