/*
 * Runs a render target against a live OpenGL context and checks both the pixels and the state it
 * leaves behind. Several tests first bind the framebuffer of a helper target, then create, draw or
 * copy, and expect GL_FRAMEBUFFER_BINDING to name that helper again. A non-zero helper is needed
 * because a wrong reset to framebuffer 0 would otherwise go unnoticed. Targets given texture 0
 * make their own colour texture, while a texture passed in stays with the test, which deletes it.
 */
#include "GlFixture.h"

using namespace gltest;
using Vantor::Framework::Rendering::VantorRenderTarget_OpenGLES2;

namespace
{

class RenderTargetTest : public GlSuite
{
};

} // namespace

TEST_F(RenderTargetTest, ContextIsACompatibilityProfileWhoseLoggerCatchesErrors)
{
    const QSurfaceFormat format = s_gl->context->format();
    // The drawing tests pass index arrays from client memory, which a core profile does not
    // accept.
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);
    EXPECT_FALSE(s_gl->context->isOpenGLES());
    // An assertion, because without a logger the error count below could not change.
    ASSERT_TRUE(s_gl->HasLogger());
    // A deliberate error shows that the logger sees what every test's tear-down checks.
    Gl()->glEnable(0xFFFF);
    EXPECT_NE(s_gl->Errors(), _errorsBefore);
    // Moves the baseline past the deliberate error, so that the tear-down does not count it
    // against this test.
    _errorsBefore = s_gl->Errors();
}

TEST_F(RenderTargetTest, BorrowedTextureOutlivesTheTarget)
{
    const GLuint texture = MakeTexture(3, 2, std::vector<uint8_t>(3 * 2 * 4, 0));
    VantorRenderTarget_OpenGLES2 target;
    EXPECT_FALSE(target.IsValid());
    EXPECT_TRUE(target.CreateRenderTarget(3, 2, texture));
    EXPECT_TRUE(target.IsValid());
    EXPECT_EQ(target.GetColorBuffer(), texture);

    // Destroying the target only ends its validity. A borrowed texture stays alive, and the
    // texture name and the 3 x 2 size can still be read.
    target.DestroyRenderTarget();
    EXPECT_TRUE(Gl()->glIsTexture(texture));
    EXPECT_EQ(target.GetColorBuffer(), texture);
    EXPECT_FALSE(target.IsValid());
    EXPECT_EQ(target.GetBufferWidth(), 3u);
    EXPECT_EQ(target.GetBufferHeight(), 2u);
    Gl()->glDeleteTextures(1, &texture);
}

TEST_F(RenderTargetTest, RecreatingReleasesTheOldPairAndKeepsTheBinding)
{
    VantorRenderTarget_OpenGLES2 other;
    other.CreateRenderTarget(1, 1, 0);
    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, other.GetRenderTexture());

    VantorRenderTarget_OpenGLES2 target;
    target.CreateRenderTarget(4, 4, 0);
    const GLuint oldFbo = target.GetRenderTexture();
    const GLuint oldTexture = target.GetColorBuffer();
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), other.GetRenderTexture());

    // Creates again on a live target with another size, without destroying it first. The old
    // framebuffer and texture have to go and the new size has to be reported.
    target.CreateRenderTarget(8, 2, 0);
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), other.GetRenderTexture());
    // Deleted, unless OpenGL handed the same name out again for the new pair.
    EXPECT_TRUE(!Gl()->glIsFramebuffer(oldFbo) || oldFbo == target.GetRenderTexture());
    EXPECT_TRUE(!Gl()->glIsTexture(oldTexture) || oldTexture == target.GetColorBuffer());
    EXPECT_EQ(target.GetBufferWidth(), 8u);
    EXPECT_EQ(target.GetBufferHeight(), 2u);
    // Binds the new framebuffer, because glCheckFramebufferStatus looks at whatever is bound.
    target.BeginDraw(-1);
    EXPECT_EQ(Gl()->glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    target.EndDraw();
    Gl()->glBindTexture(GL_TEXTURE_2D, 0);
    // EndDraw has gone back to the framebuffer of other, so it is unbound before its owner is
    // destroyed.
    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target.DestroyRenderTarget();
    other.DestroyRenderTarget();
}

TEST_F(RenderTargetTest, EndDrawReturnsToTheRememberedOrTheGivenFramebuffer)
{
    VantorRenderTarget_OpenGLES2 a;
    VantorRenderTarget_OpenGLES2 b;
    VantorRenderTarget_OpenGLES2 target;
    a.CreateRenderTarget(1, 1, 0);
    b.CreateRenderTarget(1, 1, 0);
    target.CreateRenderTarget(1, 1, 0);

    // This is the binding that BeginDraw(-1) has to remember and EndDraw has to restore.
    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, a.GetRenderTexture());
    target.BeginDraw(-1);
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), target.GetRenderTexture());
    EXPECT_EQ(target.GetOldFBO(), static_cast<GLint>(a.GetRenderTexture()));
    target.Clear(0.0f, 1.0f, 0.0f, 1.0f);
    target.EndDraw();
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), a.GetRenderTexture());
    // The green pixel is read after EndDraw, from the target's own framebuffer, which shows that
    // Clear went there and not into a.
    EXPECT_TRUE(Near(Pixel(target.GetRenderTexture()), {0.0f, 1.0f, 0.0f, 1.0f}));

    // a is still bound here, so ending on b shows that an explicit framebuffer takes precedence
    // over the current binding.
    target.BeginDraw(static_cast<vtrInt32>(b.GetRenderTexture()));
    target.EndDraw();
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), b.GetRenderTexture());

    // An empty target binds nothing.
    VantorRenderTarget_OpenGLES2 empty;
    empty.BeginDraw(-1);
    empty.EndDraw();
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), b.GetRenderTexture());

    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    a.DestroyRenderTarget();
    b.DestroyRenderTarget();
    target.DestroyRenderTarget();
}

TEST_F(RenderTargetTest, CopyBufferRectCopiesOnlyItsPixelsInPlaceAndKeepsTheBinding)
{
    // 2 x 2 source: red, green (bottom row), blue, white (top row); destination all black.
    const GLuint texture =
        MakeTexture(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    VantorRenderTarget_OpenGLES2 source;
    source.CreateRenderTarget(2, 2, texture);
    // All 16 bytes are zero, alpha included, so a copied pixel differs from an untouched one in
    // alpha as well.
    const GLuint black = MakeTexture(2, 2, std::vector<uint8_t>(16, 0));
    VantorRenderTarget_OpenGLES2 destination;
    destination.CreateRenderTarget(2, 2, black);
    VantorRenderTarget_OpenGLES2 bound;
    bound.CreateRenderTarget(1, 1, 0);
    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, bound.GetRenderTexture());

    // The right column only; an empty rectangle copies nothing.
    VantorRenderTarget_OpenGLES2::CopyBufferRect(source, destination, 1, 0, 1, 2);
    // Has a width of 0. The left column must keep its zeros, so treating 0 as the full width would
    // show up as red and blue.
    VantorRenderTarget_OpenGLES2::CopyBufferRect(source, destination, 0, 0, 0, 2);
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), bound.GetRenderTexture());

    const std::vector<uint8_t> pixels = ReadPixels(destination.GetRenderTexture(), 2, 2);
    // Rows run from bottom to top. Pixels 1 and 3 receive green and white at the place they had in
    // the source; pixels 0 and 2 stay zero.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(pixels, expected);

    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    source.DestroyRenderTarget();
    destination.DestroyRenderTarget();
    bound.DestroyRenderTarget();
    Gl()->glDeleteTextures(1, &texture);
    Gl()->glDeleteTextures(1, &black);
}

TEST_F(RenderTargetTest, CopyBufferStretchesWithNearestSamplingAndKeepsTheBinding)
{
    // 2 × 2 source: red, green (bottom row), blue, white (top row).
    const GLuint texture =
        MakeTexture(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    VantorRenderTarget_OpenGLES2 source;
    source.CreateRenderTarget(2, 2, texture);
    VantorRenderTarget_OpenGLES2 destination;
    // Twice the source size in both directions, so each source pixel has to fill a block of 2 x 2.
    destination.CreateRenderTarget(4, 4, 0);
    VantorRenderTarget_OpenGLES2 bound;
    bound.CreateRenderTarget(1, 1, 0);
    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, bound.GetRenderTexture());

    VantorRenderTarget_OpenGLES2::CopyBuffer(source, destination);
    EXPECT_EQ(static_cast<GLuint>(Binding(GL_FRAMEBUFFER_BINDING)), bound.GetRenderTexture());

    const std::vector<uint8_t> pixels = ReadPixels(destination.GetRenderTexture(), 4, 4);
    const std::vector<uint8_t> expected = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            // Halving the coordinates finds the source pixel. For x = 3, y = 1 this gives s = (0 *
            // 2 + 1) * 4 = 4, which is green, against d = (1 * 4 + 3) * 4 = 28.
            const int s = ((y / 2) * 2 + x / 2) * 4;
            const int d = (y * 4 + x) * 4;
            for (int c = 0; c < 4; ++c)
            {
                // Compared without a tolerance: nearest sampling mixes no neighbours, whereas
                // linear filtering would give in-between values here.
                EXPECT_EQ(pixels[d + c], expected[s + c]) << "pixel " << x << ", " << y;
            }
        }
    }

    Gl()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    source.DestroyRenderTarget();
    destination.DestroyRenderTarget();
    bound.DestroyRenderTarget();
    Gl()->glDeleteTextures(1, &texture);
}
