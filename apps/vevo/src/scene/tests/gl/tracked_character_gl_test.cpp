// End to end through the real renderer: two sample characters in one scene, face samples pushed
// into one of them. Its head parameter and its pixels change; the other's stay as they were.

#include "gl_scene_fixture.hpp"

#include <framework/model/parameter.hpp>
#include <framework/pipeline/vevo_settings.hpp>

namespace scenetest
{
namespace
{

using Vevo::Model;
using Vevo::Scene;

using TrackedCharacterGlTest = GlSceneTest;

TEST_F(TrackedCharacterGlTest, PushedFaceSamplesMoveOnlyTheirCharacter)
{
    Scene* scene = newScene();
    Model* tracked = scene->addModel(sampleUrl()).value();
    Model* other = scene->addModel(sampleUrl()).value();
    ASSERT_NE(tracked, nullptr);
    ASSERT_NE(other, nullptr);
    Framework::Parameter* trackedHead = nullptr;
    for (const auto& c : tracked->vevoSettings()->data()->parameter->trackingConnections)
    {
        if (c.sourceId == QLatin1String("Yaw"))
            trackedHead = tracked->parameter(c.controlId);
    }
    ASSERT_NE(trackedHead, nullptr);
    Framework::Parameter* otherHead = other->parameter(trackedHead->id());
    ASSERT_NE(otherHead, nullptr);
    // Frames that take no time: breath, motions and physics stand still, so only what the
    // samples do moves anything, while the estimator reads the samples at the wall clock.
    const auto frames = [&](int count)
    {
        for (int i = 0; i < count; ++i)
            scene->update(clock);
    };

    Framework::Rendering::SceneRenderer* renderer = scene->renderer();
    renderer->setBackgroundColor(QColor(0, 0, 0, 0));
    renderer->setRhi(rhi.get(), nullptr);
    // Enough for the mapping's smoothing to settle on the resting values.
    frames(60);
    // Where each character alone covers the view.
    other->setVisible(false);
    const QList<QPoint> trackedArea = covered(draw(renderer));
    other->setVisible(true);
    tracked->setVisible(false);
    const QList<QPoint> otherArea = covered(draw(renderer));
    tracked->setVisible(true);
    ASSERT_FALSE(trackedArea.isEmpty());
    ASSERT_FALSE(otherArea.isEmpty());
    const QImage before = draw(renderer);
    const float trackedBefore = trackedHead->value();
    const float otherBefore = otherHead->value();

    for (int i = 0; i < 30; ++i)
    {
        tracked->pushTrackingValues(QStringLiteral("Face0"),
                                    Framework::SourceParameters{{QStringLiteral("Yaw"), 30.0f}});
        frames(1);
    }
    const QImage after = draw(renderer);
    EXPECT_GT(std::abs(trackedHead->value() - trackedBefore),
              0.2f * (trackedHead->max() - trackedHead->min()));
    EXPECT_FLOAT_EQ(otherHead->value(), otherBefore);

    // Some pixels changed, and none where only the other character is drawn.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
    {
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(changed, 0);
    const QList<QPoint> trackedAfter = covered(
        [&]
        {
            other->setVisible(false);
            const QImage alone = draw(renderer);
            other->setVisible(true);
            return alone;
        }());
    int otherChanged = 0;
    for (const QPoint& p : otherArea)
    {
        if (!trackedArea.contains(p) && !trackedAfter.contains(p) && before.pixel(p) != after.pixel(p))
            ++otherChanged;
    }
    EXPECT_EQ(otherChanged, 0);
}

} // namespace
} // namespace scenetest
