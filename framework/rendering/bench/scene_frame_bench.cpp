// One frame of the sample character's scene at 1920 x 1080: SceneRenderer::draw into its
// offscreen target, waited for with glFinish; beside it the floor for that frame, one plain
// textured mesh of the same vertex and index count (the character's own meshes in one buffer,
// its atlas, a trivial program) drawn into the same target. Needs a display: run under
// scripts/with-display.sh. On Mesa's software rasteriser the frame should stay within three
// times the floor.

#include <benchmark/benchmark.h>

#include "framework/base/selvo_framework.hpp"
#include "framework/loading/model_load_manager.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/rhi.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "framework/scene/scene.hpp"

#include <Model/VantorModel.hpp>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

namespace Fw = Tavrin::Selvo::Framework;

// Shared by both benchmarks, so the scene and its floor fill the same number of pixels.
constexpr QSize frameSize(1920, 1080);

// The device, the scene with the sample character and its renderer, alive for the whole run.
struct SceneFrame
{
    // Declared before the device, and so destroyed after it, because the device is created with a
    // pointer to this surface.
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QRhi> rhi;
    std::unique_ptr<Fw::Scene> scene;
    Fw::Model* model = nullptr;
    Fw::Rendering::SceneRenderer* renderer = nullptr;
    // Empty when the setup succeeded. The constructor stops at the first step that fails and
    // leaves the reason here for readyFrame to report.
    QString error;

    SceneFrame()
    {
        surface.reset(QRhiGles2InitParams::newFallbackSurface());
        QRhiGles2InitParams params;
        params.fallbackSurface = surface.get();
        rhi.reset(QRhi::create(QRhi::OpenGLES2, &params));
        if (!rhi || !rhi->makeThreadLocalNativeContextCurrent())
        {
            error = "no OpenGL QRhi";
            return;
        }
        Fw::ModelLoadManager manager;
        auto loaded = manager.load(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"), nullptr);
        if (!loaded.has_value())
        {
            error = "the sample character did not load";
            return;
        }
        scene = std::make_unique<Fw::Scene>();
        model = new Fw::Model;
        if (model->setModelFiles(loaded.value()).has_value())
        {
            error = "the sample character did not install";
            return;
        }
        // A step of zero time. The model is not updated again, so every measured frame shows the
        // same pose.
        model->update(std::chrono::nanoseconds(0), 1.0f);
        scene->add(model);
        renderer = new Fw::Rendering::SceneRenderer(scene.get());
        renderer->setScene(scene.get());
        renderer->setViewportSize(frameSize);
        renderer->setBackgroundColor(Qt::white);
        renderer->setRhi(rhi.get(), nullptr);
        // One draw during setup shows whether the scene can be drawn at all, and keeps the cost of
        // the first frame out of the measurement.
        if (!renderer->draw(frameSize))
            error = "the scene did not draw";
    }

    ~SceneFrame()
    {
        // Releasing OpenGL objects needs their context current, and other code may have changed it
        // since the last frame.
        if (rhi)
            rhi->makeThreadLocalNativeContextCurrent();
        // The scene goes before the device, because the renderer was given a pointer to the device
        // and what was made from a QRhi must be released before it.
        scene.reset();
        rhi.reset();
    }
};

// A pointer, so that main can destroy the frame at a chosen moment instead of leaving it to static
// destruction, which would come after the application object is gone.
std::unique_ptr<SceneFrame> theSceneFrame;

SceneFrame& sceneFrame()
{
    // Built on first use, which comes after main has started the application and the framework. A
    // failed setup is kept as well, so later runs report the same error without trying again.
    if (!theSceneFrame)
        theSceneFrame = std::make_unique<SceneFrame>();
    return *theSceneFrame;
}

// The scene frame with its device's context current; null, with the run skipped, when it could
// not be set up.
SceneFrame* readyFrame(benchmark::State& state)
{
    SceneFrame& frame = sceneFrame();
    if (!frame.error.isEmpty())
    {
        state.SkipWithError(frame.error.toUtf8().constData());
        return nullptr;
    }
    // Repeated for each run, because the benchmarks fetch their functions from the current context
    // right afterwards.
    frame.rhi->makeThreadLocalNativeContextCurrent();
    return &frame;
}

void BM_SceneFrame(benchmark::State& state)
{
    SceneFrame* ready = readyFrame(state);
    if (!ready)
        return;
    SceneFrame& frame = *ready;
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    for (auto _ : state)
    {
        frame.renderer->draw(frameSize);
        // Waits until the drawing is complete; otherwise the loop could measure little more than
        // handing over the commands.
        gl->glFinish();
    }
    state.counters["vertices"] = frame.model->vertexCount();
    state.counters["drawables"] = frame.model->drawableCount();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Does no more than place the vertex and pass on its texture coordinate, and the fragment shader
// makes a single texture lookup, to keep the floor low.
const char* const vertexSource = R"(#version 120
attribute vec2 position;
attribute vec2 uv;
uniform mat4 mvp;
varying vec2 texcoord;
void main()
{
    texcoord = uv;
    gl_Position = mvp * vec4(position, 0.0, 1.0);
})";

const char* const fragmentSource = R"(#version 120
uniform sampler2D atlas;
varying vec2 texcoord;
void main()
{
    gl_FragColor = texture2D(atlas, texcoord);
})";

// Merging the meshes, building the program and uploading buffers and texture all happen before the
// loop, so only the clear, one draw call and the wait are timed.
void BM_PlainMeshFloor(benchmark::State& state)
{
    SceneFrame* ready = readyFrame(state);
    if (!ready)
        return;
    SceneFrame& frame = *ready;
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();

    // The character's meshes as one: positions and texture coordinates interleaved, indices
    // moved to each drawable's first vertex.
    const Vantor::Framework::VantorModel* sdk = frame.model->vantorModel();
    // Four floats for each vertex, in the order x, y, u, v; the counts and offsets below rely on
    // this.
    std::vector<float> vertices;
    // Wide indices, because the merged mesh may have more vertices than 16 bits can number.
    std::vector<GLuint> indices;
    for (int i = 0; i < sdk->GetDrawableCount(); ++i)
    {
        // The number of vertices already merged. If the first drawable has 100, the vector holds
        // 400 floats, the next drawable starts at 100 and its index 3 becomes 103.
        const GLuint first = GLuint(vertices.size() / 4);
        const auto* positions = sdk->GetDrawableVertexPositions(i);
        const auto* uvs = sdk->GetDrawableVertexUvs(i);
        for (int v = 0; v < sdk->GetDrawableVertexCount(i); ++v)
            vertices.insert(vertices.end(), {positions[v].x, positions[v].y, uvs[v].x, uvs[v].y});
        const auto* drawableIndices = sdk->GetDrawableVertexIndices(i);
        for (int n = 0; n < sdk->GetDrawableVertexIndexCount(i); ++n)
            indices.push_back(first + drawableIndices[n]);
    }

    QOpenGLShaderProgram program;
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource) ||
        !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource) || !program.link())
    {
        state.SkipWithError("the floor's program did not build");
        return;
    }
    QOpenGLBuffer vertexBuffer(QOpenGLBuffer::VertexBuffer);
    QOpenGLBuffer indexBuffer(QOpenGLBuffer::IndexBuffer);
    vertexBuffer.create();
    vertexBuffer.bind();
    vertexBuffer.allocate(vertices.data(), int(vertices.size() * sizeof(float)));
    indexBuffer.create();
    indexBuffer.bind();
    indexBuffer.allocate(indices.data(), int(indices.size() * sizeof(GLuint)));
    // Only the first texture is used, for all the meshes. Its premultiplied colours match the
    // blend function set below, which adds the source colour unscaled.
    QOpenGLTexture atlas(frame.model->textureImage(0).convertToFormat(QImage::Format_RGBA8888_Premultiplied),
                         QOpenGLTexture::GenerateMipMaps);
    atlas.setMinificationFilter(QOpenGLTexture::LinearMipMapLinear);
    atlas.setMagnificationFilter(QOpenGLTexture::Linear);

    // The scene renderer's own target, bound through a framebuffer of ours.
    GLuint framebuffer = 0;
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Attaches the texture that the scene renderer draws into, so both benchmarks write to the
    // same kind of surface. The native handle is a 64-bit number that holds the OpenGL texture
    // name.
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               GLuint(frame.renderer->renderBuffer()->nativeTexture().object), 0);
    program.bind();
    program.setUniformValue("mvp", frame.model->mvpMatrix());
    program.setUniformValue("atlas", 0);
    program.enableAttributeArray("position");
    program.enableAttributeArray("uv");
    // The stride is 16 bytes: two floats of position at byte 0 and two of texture coordinates at
    // byte 8. Both read from the vertex buffer bound above.
    program.setAttributeBuffer("position", GL_FLOAT, 0, 2, 4 * sizeof(float));
    program.setAttributeBuffer("uv", GL_FLOAT, 2 * sizeof(float), 2, 4 * sizeof(float));
    gl->glActiveTexture(GL_TEXTURE0);
    atlas.bind();
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl->glViewport(0, 0, frameSize.width(), frameSize.height());
    for (auto _ : state)
    {
        gl->glClearColor(1, 1, 1, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        // With an index buffer bound, the null pointer means an offset of 0 into that buffer.
        gl->glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        gl->glFinish();
    }
    // The context is shared with the scene renderer and keeps its state between benchmarks, so
    // what was switched on here is switched off again. Deleting the framebuffer leaves the
    // renderer's texture alone.
    gl->glDisable(GL_BLEND);
    program.disableAttributeArray("position");
    program.disableAttributeArray("uv");
    program.release();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl->glDeleteFramebuffers(1, &framebuffer);
    state.counters["vertices"] = double(vertices.size() / 4);
    state.counters["indices"] = double(indices.size());
}
BENCHMARK(BM_PlainMeshFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the caller is kept. Otherwise a missing display ends the run with code
    // 0, so it does not count as a failure. The variable has to be set before QGuiApplication is
    // constructed, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
        {
            std::fprintf(stderr, "No display: run this benchmark under scripts/with-display.sh.\n");
            return 0;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    if (!Fw::SelvoFramework::startUp())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The scene and its device go before the framework.
    theSceneFrame.reset();
    Fw::SelvoFramework::cleanUp();
    return 0;
}
