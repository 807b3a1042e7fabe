// Building the whole program table of one OpenGL context (482 programs), every slot asked for. Needs a
// display: run under scripts/with-display.sh. Mesa keeps compiled shaders in its disk cache, so the first run
// after a change of the sources is slower than the ones after it (MESA_SHADER_CACHE_DISABLE=true measures the
// uncached build).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "Rendering/OpenGL/VantorShader_OpenGLES2.hpp"
#include "VantorFramework.hpp"
#include <vevo/testsupport/counting_allocator.hpp>

namespace
{

void BM_BuildShaderTable(benchmark::State& state)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
    {
        state.SkipWithError("no OpenGL context");
        return;
    }
    using Vantor::Framework::Rendering::VantorShader_OpenGLES2;
    int programs = 0;
    for (auto _ : state)
    {
        VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
        shader->GenerateShaders();
        context.functions()->glFinish();
        state.PauseTiming();
        programs = shader->GetBuiltProgramCount();
        VantorShader_OpenGLES2::DeleteInstance();
        state.ResumeTiming();
    }
    state.counters["programs"] = programs;
}
BENCHMARK(BM_BuildShaderTable)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    vevo::testsupport::CountingAllocator allocator;
    Vantor::Framework::VantorFramework::Option option;
    Vantor::Framework::VantorFramework::StartUp(&allocator, &option);
    Vantor::Framework::VantorFramework::Initialize();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Vantor::Framework::VantorFramework::Dispose();
    Vantor::Framework::VantorFramework::CleanUp();
    return 0;
}
