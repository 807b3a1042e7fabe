// End to end through the real renderer: two sample characters in one scene, face samples pushed
// into one of them. Its head parameter and its pixels change; the other's stay as they were.

#include "scene_fixture.hpp"

#include <framework/model/parameter.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/rendering/rhi.hpp>
#include <framework/rendering/scene_renderer.hpp>

#include <Rendering/OpenGL/VantorOffscreenManager_OpenGLES2.hpp>
#include <Rendering/VantorRenderer.hpp>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace scenetest
{
namespace
{

using Vevo::Model;
using Vevo::Scene;

constexpr QSize viewSize(320, 160);

class TrackedCharacterGlTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(format);
        surface->create();
        QRhiGles2InitParams params;
        params.format = format;
        params.fallbackSurface = surface.get();
        rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
        ASSERT_NE(rhi, nullptr) << "no OpenGL QRhi";
        ASSERT_TRUE(rhi->makeThreadLocalNativeContextCurrent());
        gl = QOpenGLContext::currentContext()->functions();
    }

    void TearDown() override
    {
        // The scenes and the SDK's programs go while their context is current.
        if (rhi != nullptr)
            rhi->makeThreadLocalNativeContextCurrent();
        flushDeletes();
        owner.reset();
        flushDeletes();
        Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2::ReleaseInstance();
        Vantor::Framework::Rendering::VantorRenderer::StaticRelease();
        rhi.reset();
        surface.reset();
        SceneTest::TearDown();
    }

    // The scene's frame as its renderer draws it, read back from its buffer.
    QImage draw(Framework::Rendering::SceneRenderer* renderer)
    {
        EXPECT_TRUE(renderer->draw(viewSize));
        QRhiTexture* buffer = renderer->renderBuffer();
        if (buffer == nullptr)
            return {};
        QImage image(buffer->pixelSize(), QImage::Format_RGBA8888);
        GLuint reader = 0;
        gl->glGenFramebuffers(1, &reader);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, reader);
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   GLuint(buffer->nativeTexture().object), 0);
        gl->glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl->glDeleteFramebuffers(1, &reader);
        return image;
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QRhi> rhi;
    QOpenGLFunctions* gl = nullptr;
};

// Pixels that something was drawn on.
QList<QPoint> covered(const QImage& image)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(image.pixel(x, y)) != 0)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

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
