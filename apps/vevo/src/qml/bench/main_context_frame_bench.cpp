// One grabbed 1920 x 1080 frame handed to a scene window's consumers through its main context
// (goal: under 5 ms a frame). The frame comes in the format a grab of the scene item delivers
// (RGBA, premultiplied) and is made the consumers' format on the way. noConsumer: only that;
// twoCaptureRequests: a screenshot preview and a second preview waiting for the frame, each
// stored in the image provider; the requests are made outside the measure.

#include "bench_hub.hpp"
#include "core/image_provider.hpp"
#include "core/vevo_core.hpp"
#include "qml/main/main_context.hpp"
#include "scene/scene.hpp"

#include <QImage>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

QImage grabbedFrame()
{
    QImage image(1920, 1080, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(40, 120, 200, 255));
    return image;
}

template <typename Body> void withContext(benchmark::State& state, Body body)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              Vevo::Scene* scene = hub.addScene();
                              Vevo::Qml::MainContext context(&hub, scene->id(), nullptr, nullptr);
                              body(hub, context);
                          });
}

void noConsumer(benchmark::State& state)
{
    withContext(state,
                [&](Vevo::VevoCore&, Vevo::Qml::MainContext& context)
                {
                    const QImage frame = grabbedFrame();
                    for (auto _ : state)
                        context.sendImage(frame);
                });
}
BENCHMARK(noConsumer)->Unit(benchmark::kMillisecond);

void twoCaptureRequests(benchmark::State& state)
{
    withContext(state,
                [&](Vevo::VevoCore& hub, Vevo::Qml::MainContext& context)
                {
                    const QImage frame = grabbedFrame();
                    QStringList keys;
                    QObject::connect(&context, &Vevo::Qml::MainContext::screenshotCaptured,
                                     [&keys](const QString& key) { keys.append(key); });
                    for (auto _ : state)
                    {
                        state.PauseTiming();
                        for (const QString& key : std::as_const(keys))
                            hub.imageProvider()->removeImage(key);
                        keys.clear();
                        context.captureImage();
                        context.captureImage();
                        state.ResumeTiming();
                        context.sendImage(frame);
                    }
                    if (keys.size() != 2)
                        state.SkipWithError("a request was not answered");
                });
}
BENCHMARK(twoCaptureRequests)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
