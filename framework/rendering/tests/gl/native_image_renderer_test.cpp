// The native image renderer: pictures and animation frames drawn as a textured square inside a
// QRhi on OpenGL, probed by pixel, with the OpenGL state compared before and after each draw.

#include "rhi_fixture.hpp"

#include "framework/rendering/native_image_renderer.hpp"

#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>

#include <map>

namespace rhitest
{
namespace
{

using Fw::Rendering::NativeImageRenderer;

QImage solid(const QColor& colour, int w = 4, int h = 4)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Every value of the shared state that a draw may touch, by name.
std::map<std::string, std::vector<GLint>> stateTable()
{
    QOpenGLExtraFunctions* f = gl();
    std::map<std::string, std::vector<GLint>> table;
    const auto one = [&](const char* name, GLenum e) { table[name] = {integer(e)}; };
    one("array buffer", GL_ARRAY_BUFFER_BINDING);
    one("element buffer", GL_ELEMENT_ARRAY_BUFFER_BINDING);
    one("program", GL_CURRENT_PROGRAM);
    one("active texture", GL_ACTIVE_TEXTURE);
    one("framebuffer", GL_FRAMEBUFFER_BINDING);
    one("front face", GL_FRONT_FACE);
    one("blend src rgb", GL_BLEND_SRC_RGB);
    one("blend dst rgb", GL_BLEND_DST_RGB);
    one("blend src alpha", GL_BLEND_SRC_ALPHA);
    one("blend dst alpha", GL_BLEND_DST_ALPHA);
    std::vector<GLint> viewport(4);
    f->glGetIntegerv(GL_VIEWPORT, viewport.data());
    table["viewport"] = viewport;
    const GLint active = integer(GL_ACTIVE_TEXTURE);
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1})
    {
        f->glActiveTexture(unit);
        table["texture unit " + std::to_string(unit - GL_TEXTURE0)] = {integer(GL_TEXTURE_BINDING_2D)};
    }
    f->glActiveTexture(static_cast<GLenum>(active));
    for (GLuint i = 0; i < 4; ++i)
    {
        GLint enabled = 0;
        f->glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        table["attrib array " + std::to_string(i)] = {enabled};
    }
    for (const auto& [name, cap] : std::map<std::string, GLenum>{{"scissor", GL_SCISSOR_TEST},
                                                                 {"stencil", GL_STENCIL_TEST},
                                                                 {"depth", GL_DEPTH_TEST},
                                                                 {"cull", GL_CULL_FACE},
                                                                 {"blend", GL_BLEND}})
        table[name] = {f->glIsEnabled(cap)};
    GLboolean mask[4] = {};
    f->glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    table["colour mask"] = {mask[0], mask[1], mask[2], mask[3]};
    return table;
}

class NativeImageRendererTest : public RhiSuite
{
protected:
    void TearDown() override
    {
        s_rhi->makeThreadLocalNativeContextCurrent();
        renderer.destroy();
        RhiSuite::TearDown();
    }

    NativeImageRenderer renderer;
};

TEST_F(NativeImageRendererTest, EachFrameOfAnAnimationAndIndicesPastIt)
{
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    EXPECT_FALSE(renderer.isReady());
    renderer.setImages({solid(Qt::red), solid(Qt::green), solid(Qt::blue)});
    EXPECT_TRUE(renderer.isReady());
    const std::vector<Rgba> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i)
    {
        Target target(8, 8);
        ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size(), i));
        EXPECT_TRUE(near(pixel(4, 4), colours[i])) << i;
    }
    for (int index : {3, -1})
    {
        Target target(8, 8);
        Warnings warnings;
        EXPECT_FALSE(renderer.draw(QMatrix4x4(), target.size(), index));
        EXPECT_TRUE(warnings.has(QStringLiteral("Invalid texture index: %1 available: 3").arg(index)))
            << warnings.joined().toStdString();
        EXPECT_TRUE(near(pixel(4, 4), {0, 0, 0, 0}));
    }
}

TEST_F(NativeImageRendererTest, PictureIsPremultipliedBlendedAndUpright)
{
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    // Top row straight half-transparent red, bottom row opaque white.
    QImage picture(1, 2, QImage::Format_ARGB32);
    picture.setPixelColor(0, 0, QColor::fromRgbF(1, 0, 0, 0.5f));
    picture.setPixelColor(0, 1, Qt::white);
    renderer.setImages({picture});
    Target target(4, 4);
    gl()->glClearColor(0, 0, 1, 1);
    gl()->glClear(GL_COLOR_BUFFER_BIT);
    // The matrix shows only the picture's top row (y 0..1 of the square) over the whole target.
    QMatrix4x4 matrix;
    matrix.translate(0, -1);
    matrix.scale(1, 2);
    ASSERT_TRUE(renderer.draw(matrix, target.size(), 0));
    EXPECT_TRUE(near(pixel(2, 3), {0.5f, 0.0f, 0.5f, 1.0f}, 3.0f / 255.0f));
}

TEST_F(NativeImageRendererTest, NewImagesReplaceEveryTextureAtTheNextDraw)
{
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    renderer.setImages({solid(Qt::red), solid(Qt::green)});
    {
        Target target(4, 4);
        ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size(), 1));
    }
    renderer.setImages({solid(Qt::blue, 2, 6)});
    Target target(4, 4);
    Warnings warnings;
    EXPECT_FALSE(renderer.draw(QMatrix4x4(), target.size(), 1));
    EXPECT_TRUE(warnings.has("available: 1"));
    ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size(), 0));
    EXPECT_TRUE(near(pixel(2, 2), {0, 0, 1, 1}));
}

TEST_F(NativeImageRendererTest, StateFramebufferAndViewportComeBackOnEveryPath)
{
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    renderer.setImages({solid(Qt::red)});
    QOpenGLExtraFunctions* f = gl();
    Target target(8, 8);
    // A state unlike the one the draw sets, as another renderer might leave it.
    QOpenGLShaderProgram program;
    ASSERT_TRUE(
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, "void main() { gl_Position = vec4(0.0); }"));
    ASSERT_TRUE(program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                                "void main() { gl_FragColor = vec4(1.0); }"));
    ASSERT_TRUE(program.link());
    QOpenGLBuffer arrayBuffer(QOpenGLBuffer::VertexBuffer);
    QOpenGLBuffer elementBuffer(QOpenGLBuffer::IndexBuffer);
    ASSERT_TRUE(arrayBuffer.create() && elementBuffer.create());
    GLuint textures[2] = {};
    f->glGenTextures(2, textures);

    const auto prepare = [&]
    {
        target.bind();
        f->glViewport(1, 2, 5, 6);
        program.bind();
        arrayBuffer.bind();
        elementBuffer.bind();
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, textures[0]);
        f->glActiveTexture(GL_TEXTURE1);
        f->glBindTexture(GL_TEXTURE_2D, textures[1]);
        f->glEnableVertexAttribArray(0);
        f->glDisableVertexAttribArray(1);
        f->glEnableVertexAttribArray(2);
        f->glDisableVertexAttribArray(3);
        f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(0, 0, 8, 8);
        f->glEnable(GL_STENCIL_TEST);
        f->glEnable(GL_DEPTH_TEST);
        f->glEnable(GL_CULL_FACE);
        f->glDisable(GL_BLEND);
        f->glFrontFace(GL_CW);
        f->glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_DST_ALPHA);
    };
    struct Case
    {
        const char* name;
        int index;
        bool drawn;
    };
    for (const Case c : {Case{"drawn", 0, true}, Case{"index refused", 5, false}})
    {
        SCOPED_TRACE(c.name);
        prepare();
        const auto before = stateTable();
        Warnings warnings;
        EXPECT_EQ(renderer.draw(QMatrix4x4(), target.size(), c.index), c.drawn);
        EXPECT_FALSE(warnings.has("Failed to restore OpenGL profile after drawing"));
        const auto after = stateTable();
        for (const auto& [name, values] : before)
            EXPECT_EQ(after.at(name), values) << name;
    }
    f->glDisable(GL_SCISSOR_TEST);
    f->glDisable(GL_STENCIL_TEST);
    f->glDisable(GL_DEPTH_TEST);
    f->glDisable(GL_CULL_FACE);
    f->glFrontFace(GL_CCW);
    f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (GLuint i = 0; i < 4; ++i)
        f->glDisableVertexAttribArray(i);
    f->glBlendFunc(GL_ONE, GL_ZERO);
    program.release();
    arrayBuffer.release();
    elementBuffer.release();
    f->glActiveTexture(GL_TEXTURE1);
    f->glBindTexture(GL_TEXTURE_2D, 0);
    f->glActiveTexture(GL_TEXTURE0);
    f->glBindTexture(GL_TEXTURE_2D, 0);
    f->glDeleteTextures(2, textures);
}

TEST_F(NativeImageRendererTest, RefusalsAndTheirWarnings)
{
    Target target(4, 4);
    // Nothing to draw: refused without a word.
    {
        Warnings warnings;
        EXPECT_FALSE(renderer.draw(QMatrix4x4(), target.size(), 0));
        EXPECT_TRUE(warnings.lines.isEmpty());
    }
    renderer.setImages({solid(Qt::red)});
    {
        Warnings warnings;
        EXPECT_FALSE(renderer.draw(QMatrix4x4(), target.size(), 0));
        EXPECT_TRUE(warnings.has("OpenGL context not set"));
    }
    {
        Warnings warnings;
        EXPECT_FALSE(renderer.setRhi(nullptr, nullptr));
        EXPECT_TRUE(warnings.has("Invalid QRhi provided"));
        std::unique_ptr<QRhi> nullRhi(QRhi::create(QRhi::Null, nullptr));
        ASSERT_NE(nullRhi, nullptr);
        EXPECT_FALSE(renderer.setRhi(nullRhi.get(), nullptr));
        EXPECT_TRUE(warnings.has("Failed to get OpenGL context from QRhi"));
    }
    s_rhi->makeThreadLocalNativeContextCurrent();
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    {
        Warnings warnings;
        EXPECT_FALSE(renderer.setRhi(s_rhi.get(), nullptr));
        EXPECT_TRUE(warnings.has("OpenGL context already set, cannot change it."));
    }
    for (const QSize size : {QSize(0, 100), QSize(100, 0), QSize(-1, 4)})
    {
        Warnings warnings;
        EXPECT_FALSE(renderer.draw(QMatrix4x4(), size, 0));
        EXPECT_TRUE(warnings.has("Invalid viewport size:")) << warnings.joined().toStdString();
    }
    {
        OtherContext other;
        ASSERT_TRUE(other.current);
        Warnings warnings;
        EXPECT_FALSE(renderer.draw(QMatrix4x4(), QSize(4, 4), 0));
        EXPECT_TRUE(warnings.has("Current OpenGL context does not match renderer context"));
    }
    target.bind();
    ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size(), 0));
    EXPECT_TRUE(near(pixel(2, 2), {1, 0, 0, 1}));
}

TEST_F(NativeImageRendererTest, DestroyOnlyUnderItsOwnContext)
{
    ASSERT_TRUE(renderer.setRhi(s_rhi.get(), nullptr));
    renderer.setImages({solid(Qt::green)});
    Target target(4, 4);
    ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size(), 0));
    {
        OtherContext other;
        ASSERT_TRUE(other.current);
        renderer.destroy();
    }
    EXPECT_TRUE(renderer.isReady());
    target.bind();
    gl()->glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(renderer.draw(QMatrix4x4(), target.size(), 0));
    EXPECT_TRUE(near(pixel(2, 2), {0, 1, 0, 1}));

    renderer.destroy();
    EXPECT_FALSE(renderer.isReady());
    EXPECT_FALSE(renderer.draw(QMatrix4x4(), target.size(), 0));
}

} // namespace
} // namespace rhitest
