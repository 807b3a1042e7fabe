/*
 * Checks against a real OpenGL device that an offscreen render target binds, clears, resizes and
 * releases its texture, and that a scene renderer draws into such a buffer. The fixture makes a
 * device per test, keeps its context current and routes Qt warnings into a list, so tests compare
 * the exact messages as well as the pixels. switchTarget returns a guard: while it lives the
 * target is bound, and when its scope closes the earlier framebuffer is bound again, which is why
 * the tests wrap it in blocks. The texture outlives the guard and stays with the target until a
 * new size, an empty size or destroy.
 */
#include "framework/rendering/quick_window_rhi.hpp"
#include "framework/rendering/rhi.hpp"
#include "framework/rendering/rhi_offscreen_render_target.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "framework/scene/scene.hpp"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QStringList>

#include <memory>

using namespace Tavrin::Selvo::Framework::Rendering;

namespace
{

// Null outside a RhiTarget test; captureWarning then drops the text.
QStringList* capturedWarnings = nullptr;

// A free function because Qt takes a plain function pointer, so the running test's list is reached
// through the global. Other message types are swallowed.
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && capturedWarnings)
        *capturedWarnings << text;
}

// A QRhi over OpenGL on an offscreen surface, its context current for the whole test.
class RhiTarget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The context needs a surface to be current on, so this comes before the device and must
        // outlive it.
        surface.reset(QRhiGles2InitParams::newFallbackSurface());
        QRhiGles2InitParams params;
        params.fallbackSurface = surface.get();
        rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
        ASSERT_TRUE(rhi);
        ASSERT_TRUE(rhi->makeThreadLocalNativeContextCurrent());
        gl = QOpenGLContext::currentContext()->functions();
        // Installed after the device is made, so warnings from its creation do not count in the
        // tests' exact comparisons.
        previousHandler = qInstallMessageHandler(captureWarning);
        capturedWarnings = &warnings;
    }
    void TearDown() override
    {
        // Detaches the list before the handler is swapped back, so nothing is written to it from
        // here on.
        capturedWarnings = nullptr;
        qInstallMessageHandler(previousHandler);
        // Must come before the device goes: freeing the framebuffer needs its context, and the
        // texture belongs to the device.
        target.destroy();
        rhi.reset();
    }

    GLuint binding() const
    {
        GLint name = 0;
        gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
        return GLuint(name);
    }
    QColor pixelAt(int x, int y) const
    {
        // Reads whatever framebuffer is bound, with y counted from the bottom row; inside a
        // guard's scope that is the target.
        unsigned char rgba[4] = {};
        gl->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return QColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    // The pixel of a texture, read through a framebuffer of its own; framebuffer 0 is bound after.
    QColor texturePixel(QRhiTexture* texture, int x, int y) const
    {
        // A temporary framebuffer is used because a texture cannot be read by glReadPixels
        // directly, and the renderer's own framebuffer is no longer bound once draw has returned.
        GLuint reader = 0;
        gl->glGenFramebuffers(1, &reader);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, reader);
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   GLuint(texture->nativeTexture().object), 0);
        const QColor pixel = pixelAt(x, y);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl->glDeleteFramebuffers(1, &reader);
        return pixel;
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QRhi> rhi;
    // Belongs to the current device's context, so it must be fetched again when a test replaces
    // rhi.
    QOpenGLFunctions* gl = nullptr;
    QStringList warnings;
    QtMessageHandler previousHandler = nullptr;
    RhiOffscreenRenderTarget target;
};

} // namespace

TEST_F(RhiTarget, BindsClearsAndRebindsThePreviousFramebuffer)
{
    EXPECT_EQ(target.texture(), nullptr);
    GLuint outer = 0;
    // Builds a second framebuffer with a colour texture to stand for a caller's own target, so
    // that restoring is tested with a name other than 0.
    gl->glGenFramebuffers(1, &outer);
    GLuint outerTexture = 0;
    gl->glGenTextures(1, &outerTexture);
    gl->glBindTexture(GL_TEXTURE_2D, outerTexture);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, outer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, outerTexture, 0);

    // Both the default framebuffer (name 0) and another one come back after the guard.
    for (GLuint previous : {GLuint(0), outer})
    {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, previous);
        {
            // The second round asks for the same 8 x 6, so it binds the existing target again over
            // a different previous framebuffer.
            auto guard = target.switchTarget(rhi.get(), QSize(8, 6), QColor(255, 0, 0, 255));
            ASSERT_TRUE(guard);
            ASSERT_NE(target.texture(), nullptr);
            EXPECT_NE(binding(), previous);
            GLint viewport[4] = {};
            gl->glGetIntegerv(GL_VIEWPORT, viewport);
            EXPECT_EQ(viewport[2], 8);
            EXPECT_EQ(viewport[3], 6);
            // (7, 5) is the last column and row of 8 x 6, so the clear is seen to reach the far
            // corner.
            EXPECT_EQ(pixelAt(7, 5), QColor(255, 0, 0, 255));
        }
        EXPECT_EQ(binding(), previous);
    }
    // Read after both guards have ended: the texture is still held by the target.
    EXPECT_EQ(target.texture()->format(), QRhiTexture::RGBA8);
    EXPECT_EQ(target.texture()->pixelSize(), QSize(8, 6));
    EXPECT_TRUE(target.texture()->flags().testFlag(QRhiTexture::RenderTarget));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl->glDeleteFramebuffers(1, &outer);
    gl->glDeleteTextures(1, &outerTexture);
}

TEST_F(RhiTarget, RecreatesOnlyForANewSize)
{
    QRhiTexture* first = nullptr;
    {
        auto guard = target.switchTarget(rhi.get(), QSize(4, 4), Qt::red);
        ASSERT_TRUE(guard);
        // Kept only to compare addresses; the block ends the guard before the next switch, so
        // guards do not overlap.
        first = target.texture();
    }
    {
        // Same device and size: the same texture, cleared again with the new colour.
        auto guard = target.switchTarget(rhi.get(), QSize(4, 4), QColor(0, 0, 255, 255));
        ASSERT_TRUE(guard);
        EXPECT_EQ(target.texture(), first);
        // Blue instead of the earlier red shows that reusing the texture does not skip the clear.
        EXPECT_EQ(pixelAt(0, 0), QColor(0, 0, 255, 255));
    }
    {
        auto guard = target.switchTarget(rhi.get(), QSize(5, 3), Qt::red);
        ASSERT_TRUE(guard);
        EXPECT_NE(target.texture(), nullptr);
        EXPECT_EQ(target.texture()->pixelSize(), QSize(5, 3));
    }
    // A released texture goes through deleteLater, which the QRhi carries out at its next frame
    // or its end; the object handed out now is the new one.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(RhiTarget, EmptySizeReleasesSilentlyAndTheNextSizeCreatesAgain)
{
    {
        // Creates a texture first, so the first empty size below has something to release.
        auto guard = target.switchTarget(rhi.get(), QSize(4, 4), Qt::red);
        ASSERT_TRUE(guard);
    }
    // One side of zero is enough to count as empty, and so are negative sides. The second and
    // third sizes meet a target that is already released and must stay just as quiet.
    for (QSize empty : {QSize(0, 4), QSize(4, 0), QSize(-1, -1)})
    {
        EXPECT_FALSE(target.switchTarget(rhi.get(), empty, Qt::red));
        EXPECT_EQ(target.texture(), nullptr);
    }
    EXPECT_TRUE(warnings.isEmpty());
    auto guard = target.switchTarget(rhi.get(), QSize(2, 2), Qt::green);
    ASSERT_TRUE(guard);
    EXPECT_NE(target.texture(), nullptr);
}

TEST_F(RhiTarget, WithoutDeviceOrContextWarnsAndBindsNothing)
{
    // The test's context is still current; it is the device that is absent. Each call adds its own
    // message, and comparing the whole list also rules out extra ones.
    EXPECT_FALSE(target.switchTarget(nullptr, QSize(4, 4), Qt::red));
    EXPECT_FALSE(target.create(nullptr, QSize(4, 4)));
    EXPECT_EQ(warnings, (QStringList{"Cannot get OpenGL functions",
                                     "Cannot get OpenGL functions for framebuffer creation"}));
    EXPECT_EQ(target.texture(), nullptr);
}

TEST_F(RhiTarget, FramebufferOfAnotherContextIsNotDeletedThere)
{
    ASSERT_TRUE(target.create(rhi.get(), QSize(4, 4)));
    // Another context current: the framebuffer name cannot be freed from here.
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    // Making this context current on the same thread displaces the device's context. The two share
    // nothing, so a framebuffer name from one means nothing in the other.
    ASSERT_TRUE(other.makeCurrent(surface.get()));
    target.destroy();
    EXPECT_EQ(warnings, QStringList{"OpenGL context mismatch, cannot delete framebuffer object"});
    // The texture is let go even though the framebuffer name could not be freed.
    EXPECT_EQ(target.texture(), nullptr);
    // Back in its own context a later destroy frees the kept name without touching a device.
    ASSERT_TRUE(rhi->makeThreadLocalNativeContextCurrent());
    warnings.clear();
    target.destroy();
    EXPECT_TRUE(warnings.isEmpty());
    // The target is usable again after the mismatch and creates a fresh texture.
    auto guard = target.switchTarget(rhi.get(), QSize(4, 4), Qt::red);
    EXPECT_TRUE(guard);
}

// A plain TEST, since none of these calls needs a device: each must return null for null
// arguments.
TEST(QuickWindowRhi, NoWindowNoDevice)
{
    EXPECT_EQ(windowRhi(nullptr), nullptr);
    EXPECT_EQ(windowSwapChain(nullptr), nullptr);
    EXPECT_EQ(createTextureFromRhiTexture(nullptr, nullptr), nullptr);
}

// The scene renderer's frame lands in its own texture, cleared with the background colour.
TEST_F(RhiTarget, SceneRendererDrawsIntoItsBufferAndTakesOneDeviceAtATime)
{
    Tavrin::Selvo::Framework::Scene scene;
    // The scene is the renderer's parent and deletes it when the test body ends, before TearDown
    // ends the device.
    auto* renderer = new SceneRenderer(&scene);
    renderer->setScene(&scene);
    renderer->setBackgroundColor(QColor(0, 0, 255, 255));
    renderer->setRhi(rhi.get(), nullptr);
    EXPECT_TRUE(renderer->isReady());
    // Even the same device counts as a second one: the call is refused with a warning and the
    // first stays in use.
    renderer->setRhi(rhi.get(), nullptr);
    EXPECT_EQ(warnings, QStringList{"SceneRenderer already has a QRhi set, cannot change it."});
    warnings.clear();

    // Gives the check after draw a known starting point: the renderer must leave framebuffer 0
    // bound.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ASSERT_TRUE(renderer->draw(QSize(16, 8)));
    EXPECT_EQ(binding(), 0u);
    QRhiTexture* buffer = renderer->renderBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->pixelSize(), QSize(16, 8));
    // The scene is empty, so the far corner of the 16 x 8 buffer shows just the background colour.
    EXPECT_EQ(texturePixel(buffer, 15, 7), QColor(0, 0, 255, 255));

    // An empty size skips the frame and releases the target; the next size makes a new one.
    EXPECT_FALSE(renderer->draw(QSize(0, 0)));
    // The warning comes from the renderer; the target itself is silent about an empty size.
    EXPECT_EQ(warnings, QStringList{"Failed to switch render target"});
    EXPECT_EQ(renderer->renderBuffer(), nullptr);
    EXPECT_TRUE(renderer->draw(QSize(4, 4)));
    EXPECT_NE(renderer->renderBuffer(), nullptr);

    // The device's clean-up releases the target while the device is still current, and lets go
    // of the device: the next one is taken and drawn with.
    rhi.reset();
    EXPECT_EQ(renderer->renderBuffer(), nullptr);
    EXPECT_FALSE(renderer->isReady());
    EXPECT_FALSE(renderer->draw(QSize(4, 4)));
    // The one warning is still that of the empty size, as the list was not cleared: draw without a
    // device returns false and adds none.
    EXPECT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    QRhiGles2InitParams params;
    params.fallbackSurface = surface.get();
    rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
    ASSERT_TRUE(rhi && rhi->makeThreadLocalNativeContextCurrent());
    // The earlier functions belonged to the context that ended with the old device.
    gl = QOpenGLContext::currentContext()->functions();
    // Accepted without the warning seen above, because the old device's end cleared the renderer's
    // hold on it.
    renderer->setRhi(rhi.get(), nullptr);
    EXPECT_TRUE(renderer->isReady());
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ASSERT_TRUE(renderer->draw(QSize(2, 2)));
    ASSERT_NE(renderer->renderBuffer(), nullptr);
    EXPECT_EQ(texturePixel(renderer->renderBuffer(), 1, 1), QColor(0, 0, 255, 255));
    // Still the same single warning, so changing devices and drawing again added nothing.
    EXPECT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
}
