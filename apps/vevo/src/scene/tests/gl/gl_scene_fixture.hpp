/*
 * SetUp creates the surface, then the QRhi on it, and takes the raw GL functions from the context
 * it has just made current. A derived test gives rhi to a scene's renderer and hands that renderer
 * to draw, which returns the frame as an image for covered or for a pixel by pixel comparison.
 * TearDown runs the other way round, and the scenes have to go before the QRhi does.
 */
#pragma once
// A scene test with an OpenGL QRhi on an offscreen surface, and the scene renderer's frame read
// back from its buffer.

#include "scene_fixture.hpp"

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

inline constexpr QSize viewSize(320, 160);

class GlSceneTest : public SceneTest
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
        // The QRhi keeps this raw pointer, so the surface has to outlive it; TearDown resets them
        // in that order.
        params.fallbackSurface = surface.get();
        rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
        // A fatal failure here skips the test body, but TearDown still runs, hence its null check
        // on rhi.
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
        // Four bytes a pixel in R, G, B, A order is what glReadPixels writes below, and it leaves
        // no row padding to account for.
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
    // Borrowed from the context of rhi, so usable only while rhi lives.
    QOpenGLFunctions* gl = nullptr;
};

// Pixels that something was drawn on.
inline QList<QPoint> covered(const QImage& image)
{
    // Counts by alpha alone, so the renderer's background has to be fully transparent; an opaque
    // one would make every pixel covered.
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

} // namespace scenetest
