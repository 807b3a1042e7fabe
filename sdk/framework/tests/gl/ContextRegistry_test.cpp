// One shader set and one pool per OpenGL context, dropped with their context: programs and pool
// textures are deleted while that context is still alive, and a later context that happens to
// get the same address starts with a table of its own.

#include "GlFixture.h"

#include <QFile>

#include <new>

using namespace gltest;
using Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2;
using Vantor::Framework::Rendering::VantorOffscreenRenderTarget_OpenGLES2;
using Vantor::Framework::Rendering::VantorRenderTarget_OpenGLES2;
using Vantor::Framework::Rendering::VantorShader_OpenGLES2;

namespace
{

// Each test steers the shader registry by choosing which OpenGL context is current, because
// GetInstance and DeleteInstance take no context argument. The suite's context in s_gl is made
// current before each test. A test then makes a further context current, fills its table with a
// draw or GenerateShaders, and checks what remains once the instance or the context is gone. The
// evidence is table sizes, glIsProgram and glIsTexture answers, the allocator's live block count
// and captured log lines. Table contents carry over between tests in the suite's context, while
// further contexts begin with an empty table.
class ContextRegistryTest : public GlSuite
{
protected:
    /** Copies a 1 × 1 texel through slot 0 into a new target and reads it back. */
    static Rgba CopyThroughShaderSet(const Rgba& texel)
    {
        // Resolved on every call, so the helper exercises whichever context the caller has made
        // current.
        VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
        const GLuint texture = MakeTexel(texel);
        VantorRenderTarget_OpenGLES2 target;
        target.CreateRenderTarget(1, 1, 0);
        target.BeginDraw(-1);
        Gl()->glViewport(0, 0, 1, 1);
        // Starting from transparent black makes a draw that does nothing visible: it reads back as
        // zeros, which do not match the opaque texels the tests pass.
        target.Clear(0.0f, 0.0f, 0.0f, 0.0f);
        Gl()->glEnable(GL_BLEND);
        // Factors ONE and ZERO replace the destination, so the pixel equals the texel: 0.2 is
        // stored as byte 51 and reads back as 51 / 255 = 0.2.
        shader->CopyTexture(texture, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO,
                            Vantor::Framework::Rendering::VantorRenderer::VantorTextureColor());
        static const GLushort quad[] = {0, 1, 2, 2, 1, 3};
        // The indices come from client memory, which works only while no element array buffer is
        // bound.
        Gl()->glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, quad);
        // CopyTexture only prepares the draw, so the program and attribute arrays 0 and 1 are
        // still set and would leak into later tests of a shared context.
        Gl()->glUseProgram(0);
        Gl()->glDisableVertexAttribArray(0);
        Gl()->glDisableVertexAttribArray(1);
        target.EndDraw();
        // GetRenderTexture yields the framebuffer name that Pixel binds, so the read has to come
        // before DestroyRenderTarget.
        const Rgba drawn = Pixel(target.GetRenderTexture());
        target.DestroyRenderTarget();
        Gl()->glDeleteTextures(1, &texture);
        return drawn;
    }
};

} // namespace

TEST_F(ContextRegistryTest, TwoContextsGetTwoInstancesWithTheirOwnPrograms)
{
    VantorShader_OpenGLES2* first = VantorShader_OpenGLES2::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VantorShader_OpenGLES2::GetInstance(), first);
    // A new instance has an empty table, so slot 2 can be read only after the table has been
    // built.
    first->GenerateShaders();
    const GLuint firstProgram = static_cast<GLuint>(first->GetShaderSets()[2]->ShaderProgram);

    // The constructor leaves this context current, which redirects GetInstance. It shares no
    // objects with the first one, so equal program numbers in the two contexts would name
    // different programs.
    GlContext second;
    ASSERT_TRUE(second.created);
    VantorShader_OpenGLES2* other = VantorShader_OpenGLES2::GetInstance();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->GetShaderSets().GetSize(), 0);
    EXPECT_TRUE(Near(CopyThroughShaderSet({0.2f, 0.4f, 0.6f, 1.0f}), {0.2f, 0.4f, 0.6f, 1.0f}));
    // The size counts slots, not built programs: one copy is enough to give the table all its
    // slots.
    EXPECT_EQ(other->GetShaderSets().GetSize(), VantorShader_OpenGLES2::ShaderCount);
    VantorShader_OpenGLES2::DeleteInstance();
    // TearDown looks only at the suite context's errors, so those of a further context are checked
    // here.
    EXPECT_EQ(second.Errors(), "");

    // The first context's programs are untouched by the second's release.
    ASSERT_TRUE(s_gl->MakeCurrent());
    EXPECT_EQ(VantorShader_OpenGLES2::GetInstance(), first);
    EXPECT_TRUE(Gl()->glIsProgram(firstProgram));
    // The renderer's release frees the current context's programs.
    Vantor::Framework::Rendering::VantorRenderer::StaticRelease();
    // OpenGL merely flags a program for deletion while it is in use, so a false answer also shows
    // that it was not current.
    EXPECT_FALSE(Gl()->glIsProgram(firstProgram));
    EXPECT_EQ(VantorShader_OpenGLES2::GetInstance()->GetShaderSets().GetSize(), 0);
}

TEST_F(ContextRegistryTest, DeleteInstanceUnderAContextThatNeverDrewDoesNothing)
{
    GlContext fresh;
    ASSERT_TRUE(fresh.created);
    const size_t live = s_allocator->LiveBlocks();
    VantorShader_OpenGLES2::DeleteInstance();
    // An equal count shows that the call neither freed another context's instance nor created one
    // for this context. GetInstance allocates, so it may only follow this comparison.
    EXPECT_EQ(s_allocator->LiveBlocks(), live);
    EXPECT_EQ(VantorShader_OpenGLES2::GetInstance()->GetShaderSets().GetSize(), 0);
}

TEST_F(ContextRegistryTest, DestroyedContextReleasesItsProgramsAndTargetsWhileCurrent)
{
    // The doomed context shares its objects with the suite's, so they can be looked at after it
    // has gone: programs and textures live in the share group, framebuffers do not.
    const size_t live = s_allocator->LiveBlocks();
    GLuint program = 0;
    GLuint poolTexture = 0;
    {
        QSurfaceFormat format = s_gl->context->format();
        QOffscreenSurface surface;
        surface.setFormat(format);
        surface.create();
        // Declared after the surface and therefore destroyed before it, so the context still has a
        // surface to be current on during its cleanup.
        QOpenGLContext doomed;
        doomed.setFormat(format);
        // Qt applies the share context in create(), so it must be set before that call.
        doomed.setShareContext(s_gl->context.get());
        ASSERT_TRUE(doomed.create());
        ASSERT_TRUE(doomed.makeCurrent(&surface));
        VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
        shader->GenerateShaders();
        program = static_cast<GLuint>(shader->GetShaderSets()[0]->ShaderProgram);
        VantorOffscreenRenderTarget_OpenGLES2 group;
        group.SetOffscreenRenderTarget(2, 2);
        poolTexture = group.GetRenderTarget()->GetColorBuffer();
        // This hands the texture back to the pool without deleting it, as the glIsTexture check
        // below confirms.
        group.StopUsingRenderTexture();

        // Another context is current when the doomed one goes.
        ASSERT_TRUE(s_gl->MakeCurrent());
        EXPECT_TRUE(Gl()->glIsProgram(program));
        EXPECT_TRUE(Gl()->glIsTexture(poolTexture));
    }
    // Cleanup needs the doomed context current, so this checks that the previously current one is
    // put back afterwards.
    EXPECT_EQ(QOpenGLContext::currentContext(), s_gl->context.get());
    EXPECT_FALSE(Gl()->glIsProgram(program));
    EXPECT_FALSE(Gl()->glIsTexture(poolTexture));
    EXPECT_EQ(s_allocator->LiveBlocks(), live);
}

TEST_F(ContextRegistryTest, NewContextAtAReusedAddressDraws)
{
    // Both contexts live in the same storage, so the second one has the first one's address.
    alignas(QOpenGLContext) unsigned char storage[sizeof(QOpenGLContext)];
    QOffscreenSurface surface;
    surface.setFormat(s_gl->context->format());
    surface.create();
    const Rgba texel = {0.6f, 0.2f, 0.4f, 1.0f};
    for (int round = 0; round < 2; ++round)
    {
        // Placement new takes no heap memory, so the object is ended by the explicit destructor
        // call and never by delete.
        auto* context = new (storage) QOpenGLContext();
        context->setFormat(s_gl->context->format());
        ASSERT_TRUE(context->create());
        ASSERT_TRUE(context->makeCurrent(&surface));
        // In round 1 a table left over from round 0 would show up here with ShaderCount slots
        // instead of 0.
        EXPECT_EQ(VantorShader_OpenGLES2::GetInstance()->GetShaderSets().GetSize(), 0) << "round " << round;
        EXPECT_TRUE(Near(CopyThroughShaderSet(texel), texel)) << "round " << round;
        context->~QOpenGLContext();
    }
    // The destroyed context was the current one, and Gl() needs a current context.
    ASSERT_TRUE(s_gl->MakeCurrent());
}

TEST_F(ContextRegistryTest, CoreProfileIsReportedOnceAndDrawsNothing)
{
    GlContext core(QSurfaceFormat::CoreProfile);
    if (!core.created)
    {
        GTEST_SKIP() << "no core profile context here";
    }
    // A driver may grant another profile than the one requested, which would make the checks below
    // meaningless.
    ASSERT_EQ(core.context->format().profile(), QSurfaceFormat::CoreProfile);
    LogCapture::Lines().clear();
    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    shader->CopyTexture(0, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO,
                        Vantor::Framework::Rendering::VantorRenderer::VantorTextureColor());
    // The second, identical call must add no log line, which is why the count below is 1 and not
    // 2.
    shader->CopyTexture(0, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO,
                        Vantor::Framework::Rendering::VantorRenderer::VantorTextureColor());
    EXPECT_EQ(Binding(GL_CURRENT_PROGRAM), 0);
    int errors = 0;
    for (const std::string& line : LogCapture::Lines())
    {
        // Searching backwards from position 0 can match only at the start, so this counts lines
        // that begin with the error tag.
        errors += line.rfind("[VTR][E]", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(errors, 1) << LogCapture::Joined();
    EXPECT_TRUE(Logged("compatibility profile")) << LogCapture::Joined();
    for (int slot = 0; slot < VantorShader_OpenGLES2::ShaderCount; ++slot)
    {
        // A failed build still leaves every slot in place, each with program 0.
        EXPECT_EQ(shader->GetShaderSets()[slot]->ShaderProgram, 0);
    }
    EXPECT_EQ(core.Errors(), "");
}

TEST_F(ContextRegistryTest, UnreadableOrBrokenSourcesGiveNoProgramAndTheirLogLines)
{
    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    const char* vert = "FrameworkShaders/VertShaderSrc.vert";
    const char* frag = "FrameworkShaders/FragShaderSrc.frag";

    // Logged searches all captured text, so without clearing, a line from an earlier case could
    // satisfy a later check.
    LogCapture::Lines().clear();
    EXPECT_EQ(shader->LoadShaderProgramFromFile("FrameworkShaders/Missing.vert", frag, -1, -1), 0u);
    EXPECT_TRUE(Logged("[VTR][E]Failed to open file: FrameworkShaders/Missing.vert\n"));
    EXPECT_TRUE(Logged("[VTR][E]Failed to load vertex shader\n"));

    LogCapture::Lines().clear();
    EXPECT_EQ(shader->LoadShaderProgramFromFile(vert, "FrameworkShaders/Missing.frag", -1, -1), 0u);
    EXPECT_TRUE(Logged("[VTR][E]Failed to load fragment shader\n"));

    LogCapture::Lines().clear();
    EXPECT_EQ(shader->LoadShaderProgram("#version 120\nvoid main() { gl_Position = nonsense; }\n",
                                        "#version 120\nvoid main() { gl_FragColor = vec4(1.0); }\n"),
              0u);
    // Only the prefix is matched, because the compiler text after it depends on the driver.
    EXPECT_TRUE(Logged("[VTR][E]Shader compile log: "));
    EXPECT_TRUE(Logged("[VTR][E]Vertex shader compile error!\n"));

    LogCapture::Lines().clear();
    // The vertex source is valid here, so the failure has to come from the fragment stage.
    EXPECT_EQ(shader->LoadShaderProgram("#version 120\nvoid main() { gl_Position = vec4(0.0); }\n",
                                        "#version 120\nvoid main() { gl_FragColor = nonsense; }\n"),
              0u);
    EXPECT_TRUE(Logged("[VTR][E]Fragment shader compile error!\n"));

    // Reads a varying the vertex stage never writes: compiles, does not link.
    LogCapture::Lines().clear();
    EXPECT_EQ(shader->LoadShaderProgram("#version 120\nvoid main() { gl_Position = vec4(0.0); }\n",
                                        "#version 120\nvarying vec4 v_missing;\nvoid main() { gl_FragColor = "
                                        "v_missing; }\n"),
              0u);
    EXPECT_TRUE(Logged("[VTR][E]Failed to link program: ")) << LogCapture::Joined();
}

TEST_F(ContextRegistryTest, BlendLibrariesStopWithoutOrWithAnUnknownSelector)
{
    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    auto read = [](const char* path)
    {
        QFile file(QStringLiteral(":/") + QString::fromUtf8(path));
        // ASSERT_TRUE would not compile here, since it returns without a value and this lambda
        // returns the file's bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    };
    const QByteArray vertex = read("FrameworkShaders/VertShaderSrcBlend.vert");
    const QByteArray fragment = read("FrameworkShaders/FragShaderSrcBlend.frag");
    const QByteArray colorLibrary = read("FrameworkShaders/FragShaderSrcColorBlend.frag");
    const QByteArray alphaLibrary = read("FrameworkShaders/FragShaderSrcAlphaBlend.frag");
    struct Case
    {
        QByteArray selectors[2];
        const char* message;
    };
    // Selectors 16 and 5 lie one past 15 and 4, the values that compile at the end of this test.
    const Case cases[] = {
        {{"", "\n#define VTR_ALPHA_BLEND_MODE 0\n"}, "not define symbol: VTR_COLOR_BLEND_MODE."},
        {{"\n#define VTR_COLOR_BLEND_MODE 0\n", ""}, "not define symbol: VTR_ALPHA_BLEND_MODE."},
        {{"\n#define VTR_COLOR_BLEND_MODE 16\n", "\n#define VTR_ALPHA_BLEND_MODE 0\n"},
         "not supported blend function."},
        {{"\n#define VTR_COLOR_BLEND_MODE 0\n", "\n#define VTR_ALPHA_BLEND_MODE 5\n"},
         "not supported blend function"},
    };
    for (const Case& k : cases)
    {
        LogCapture::Lines().clear();
        // Each selector must precede the library that reads it, and its leading newline puts the
        // #define on a line of its own whatever the text before it ends with.
        const QByteArray text = fragment + k.selectors[0] + colorLibrary + k.selectors[1] + alphaLibrary;
        EXPECT_EQ(shader->LoadShaderProgram(vertex.constData(), text.constData()), 0u) << k.message;
        EXPECT_TRUE(Logged(k.message)) << LogCapture::Joined();
        EXPECT_TRUE(Logged("[VTR][E]Fragment shader compile error!\n"));
    }
    // Every defined pair compiles.
    const QByteArray good = fragment + "\n#define VTR_COLOR_BLEND_MODE 15\n" + colorLibrary +
                            "\n#define VTR_ALPHA_BLEND_MODE 4\n" + alphaLibrary;
    const GLuint program = shader->LoadShaderProgram(vertex.constData(), good.constData());
    EXPECT_NE(program, 0u);
    // The program was returned directly to the test rather than read from a table slot, so the
    // test deletes it.
    Gl()->glDeleteProgram(program);
}
