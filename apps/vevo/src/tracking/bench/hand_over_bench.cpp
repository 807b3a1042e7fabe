// The hand-over of a camera frame to the face analyser: from the frame's emission on the GUI
// thread, through the worker thread and the plug-in, to the adjusted values emitted on the GUI
// thread. With a plug-in that answers at once the figure is the hand-over's own cost (counter
// p95_ms, the 95th percentile); with a plug-in that takes 100 ms at 30 frames per second, the
// number of analyses in 5 s shows that stale frames are dropped, not queued (counter analyses).
#include "../tests/fake_trackers.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <algorithm>
#include <vector>

using namespace Tavrin::Selvo;

namespace
{

struct Setup
{
    Setup()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        settings = std::make_unique<Vevo::Settings>(nullptr, std::make_unique<Testing::MemorySecretStore>());
        source = std::make_unique<Vevo::FaceAnalyzerSource>(settings.get());
        source->setAnalyzer(tracker);
        source->setCameraDeviceId(id);
        camera = Vevo::CameraHandler::openCamera(id);
    }
    ~Setup()
    {
        source.reset();
        camera.reset();
        Vevo::AnalyzerThreads::quitAndWait(10000);
    }

    QTemporaryDir home;
    QString id = QStringLiteral("benchmark camera");
    std::shared_ptr<Testing::FakeFaceTracker> tracker = std::make_shared<Testing::FakeFaceTracker>();
    std::unique_ptr<Vevo::Settings> settings;
    std::unique_ptr<Vevo::FaceAnalyzerSource> source;
    std::shared_ptr<Vevo::Camera> camera;
};

void handOver(benchmark::State& state)
{
    Setup setup;
    std::vector<double> latencies;
    int number = 0;
    for (auto _ : state)
    {
        number = number % 250 + 1;
        const QImage frame = Testing::numberedFrame(number);
        QEventLoop loop;
        QObject::connect(setup.source.get(), &Vevo::FaceAnalyzerSource::parametersChanged, &loop,
                         [&](const Framework::SourceParameters& values)
                         {
                             if (values.value("Roll") == float(number))
                                 loop.quit();
                         });
        QElapsedTimer clock;
        clock.start();
        Q_EMIT setup.camera->update(frame);
        loop.exec();
        latencies.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p95_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 95 / 100)];
}
BENCHMARK(handOver)->Unit(benchmark::kMicrosecond);

void slowPluginAtThirtyFramesPerSecond(benchmark::State& state)
{
    Setup setup;
    setup.tracker->delayMs = 100;
    int analyses = 0;
    QObject::connect(setup.source.get(), &Vevo::FaceAnalyzerSource::parametersChanged,
                     [&](const Framework::SourceParameters& values)
                     {
                         if (values.value("FaceFound") == 1.0f)
                             ++analyses;
                     });
    for (auto _ : state)
    {
        analyses = 0;
        QTimer frames;
        int number = 0;
        QObject::connect(&frames, &QTimer::timeout,
                         [&] { Q_EMIT setup.camera->update(Testing::numberedFrame(number++ % 250 + 1)); });
        frames.start(33);
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        frames.stop();
        state.counters["frames"] = number;
        state.counters["analyses"] = analyses;
        // The analysis under way when the time ends.
        QEventLoop drain;
        QTimer::singleShot(200, &drain, &QEventLoop::quit);
        drain.exec();
    }
}
BENCHMARK(slowPluginAtThirtyFramesPerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
