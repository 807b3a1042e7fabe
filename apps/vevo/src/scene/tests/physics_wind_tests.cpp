// The live model's gravity that follows its rotation and the wind that its movement and the
// synthetic breeze make, on fixed inputs, and the reactions of a sample character to the
// settings and to world-matrix changes.

#include "scene_fixture.hpp"

#include <framework/model/physics.hpp>

#include <QtMath>

#include <cmath>

namespace scenetest
{
namespace
{

using Vevo::Model;

void expectNear(const QVector2D& actual, const QVector2D& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4f);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4f);
}

TEST(PhysicsWindTest, GravityPointsDownWhateverTheTurnAndSidewaysWithIt)
{
    expectNear(Model::gravityFor(false, M_PI / 3.0), QVector2D(0.0f, -1.0f));
    expectNear(Model::gravityFor(true, 0.0), QVector2D(0.0f, -1.0f));
    // Upside down the gravity still pulls down.
    expectNear(Model::gravityFor(true, M_PI), QVector2D(0.0f, -1.0f));
    expectNear(Model::gravityFor(true, M_PI / 2.0), QVector2D(-1.0f, 0.0f));
}

TEST(PhysicsWindTest, MovementWindFromDisplacementZoomAndTurn)
{
    using Framework::Angle;
    using Framework::Transform2D;
    struct Case
    {
        const char* what;
        Transform2D previous;
        Transform2D current;
        QVector2D wind;
    };
    const Case cases[] = {
        {"no movement", {}, {}, {0.0f, 0.0f}},
        {"displacement", {1.0f, Angle(), {0.1f, 0.2f}}, {1.0f, Angle(), {0.4f, -0.3f}}, {0.3f, -0.5f}},
        {"zoom 1.1", {2.0f, Angle(), {}}, {2.2f, Angle(), {}}, {0.1f, 0.1f}},
        {"one degree", {1.0f, Angle(), {}}, {1.0f, Angle::fromDegrees(1.0f), {}}, {0.01f, 0.01f}},
        // Half a turn counts as -180 degrees.
        {"half a turn", {1.0f, Angle(), {}}, {1.0f, Angle::fromRadians(float(M_PI)), {}}, {-1.8f, -1.8f}},
        {"across the seam",
         {1.0f, Angle::fromDegrees(179.0f), {}},
         {1.0f, Angle::fromDegrees(-179.0f), {}},
         {0.02f, 0.02f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        expectNear(Model::movementWind(c.previous, c.current), c.wind);
    }
}

TEST(PhysicsWindTest, BreezeOnAFixedClock)
{
    // k = 0 and a quarter second: the fast term at its peak, the slow one at 0.
    expectNear(Model::breezeWind(250, 0.0f, 10.0f).value(), QVector2D(0.19f, 0.0f));
    // The direction shifts the wave; the strength scales it.
    expectNear(Model::breezeWind(250, 0.5f, 4.0f).value(), QVector2D(0.5f * (0.38f - 0.5f) * 0.4f, 0.0f));
    const float slow = float(std::sin(1.0));
    expectNear(Model::breezeWind(2250, 0.0f, 10.0f).value(), QVector2D(0.5f * (0.38f + 0.62f * slow), 0.0f));
    // The slow term jumps from sin 6 to sin 7 by more than 0.92: that step blows nothing.
    EXPECT_FALSE(Model::breezeWind(14'250, 0.0f, 10.0f));
    EXPECT_FALSE(Model::breezeWind(250, 0.0f, 0.0f));
}

class PhysicsModelTest : public SampleModelTest
{
protected:
    void SetUp() override
    {
        SampleModelTest::SetUp();
        if (HasFatalFailure())
            return;
        physics = model->physics();
        ASSERT_NE(physics, nullptr);
    }

    Framework::Physics* physics = nullptr;
};

TEST_F(PhysicsModelTest, GravitySwitchFollowsTheModelsTurn)
{
    QMatrix4x4 upsideDown;
    upsideDown.rotate(180.0f, 0.0f, 0.0f, 1.0f);
    model->setMatrix(upsideDown);
    settings->setPhysicsGravity(!settings->physicsGravity());
    settings->setPhysicsGravity(true);
    expectNear(physics->gravity(), QVector2D(0.0f, -1.0f));

    QMatrix4x4 quarter;
    quarter.rotate(90.0f, 0.0f, 0.0f, 1.0f);
    model->setMatrix(quarter);
    settings->setPhysicsGravity(false);
    expectNear(physics->gravity(), QVector2D(0.0f, -1.0f));
    settings->setPhysicsGravity(true);
    EXPECT_NEAR(std::abs(physics->gravity().x()), 1.0f, 1e-4f);
    EXPECT_NEAR(physics->gravity().y(), 0.0f, 1e-4f);
}

TEST_F(PhysicsModelTest, AWorldMatrixChangeWithoutMovementAddsNoWind)
{
    settings->setPhysicsWind(true);
    physics->setWind(QVector2D());
    Q_EMIT model->worldMatrixChanged(model->worldMatrix());
    const QVector2D first = physics->wind();
    Q_EMIT model->worldMatrixChanged(model->worldMatrix());
    expectNear(physics->wind(), first);

    settings->setPhysicsWind(false);
    physics->setWind(QVector2D());
    Q_EMIT model->worldMatrixChanged(model->worldMatrix());
    expectNear(physics->wind(), QVector2D());
}

} // namespace
} // namespace scenetest
