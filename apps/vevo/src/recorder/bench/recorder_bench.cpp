// The recorder's costly steps. Fitting: thinning and fitting a ten-minute recording at 60 fps
// of 100 parameters (36,000 points each) at smoothing 0.5, goal under 1 s. Sampling: one frame's
// sample of a model with 100 parameters, goal under 10 us, with the values held (each run of equal
// values is extended) and with every value moving (a point appended per parameter; the 100 value
// writes that move them are timed too, and alone). Playback: one step over ten-minute curves.

#include "core/vevo_core.hpp"
#include "recorder/bezier_fitting.hpp"
#include "recorder/motion_recorder_context.hpp"

#include "memory_secret_store.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/model/parameter.hpp>
#include <modelkit/modelkit.h>
#include <modelkit/sample.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <vevo/testsupport/private_home.hpp>
#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

using namespace Tavrin::Selvo;
using Vevo::Qml::Data;

constexpr int parameterCount = 100;
constexpr int framesInTenMinutes = 10 * 60 * 60;

// Tracking-like motion: a slow sway with a faster tremor and a little noise, different for each
// parameter, sampled every 16 or 17 ms with the sampler's run-length rule.
Data tenMinuteRecording()
{
    Data data;
    std::uint32_t noise = 12345;
    for (int p = 0; p < parameterCount; ++p)
    {
        const QString id = QStringLiteral("Param%1").arg(p);
        data.parameters.append({id, id, -30.0f, 30.0f, 0.0f, false});
        Vevo::Qml::Curve curve{id, {}};
        curve.points.reserve(framesInTenMinutes);
        for (int f = 0; f < framesInTenMinutes; ++f)
        {
            noise = noise * 1664525u + 1013904223u;
            const double t = f / 60.0;
            const float v =
                static_cast<float>(20.0 * std::sin(t * (0.3 + 0.01 * p)) + 3.0 * std::sin(t * 7.0 + p) +
                                   0.2 * ((noise >> 8) / double(1 << 24) - 0.5));
            curve.points.append({std::chrono::milliseconds(f * 1000 / 60), v});
        }
        data.curves.append(std::move(curve));
    }
    return data;
}

void fitTenMinuteRecording(benchmark::State& state)
{
    Data data = tenMinuteRecording();
    for (auto _ : state)
    {
        Vevo::Qml::approximateBezierCurves(data, 0.5);
        benchmark::DoNotOptimize(data.bezierCurves.data());
    }
    qsizetype segments = 0;
    for (const Vevo::Qml::BezierCurve& curve : data.bezierCurves)
        segments += curve.segments.size();
    state.counters["segments per curve"] = double(segments) / parameterCount;
}
BENCHMARK(fitTenMinuteRecording)->Unit(benchmark::kMillisecond);

// The sample character with parameters added up to 100, in a folder of its own.
QString hundredParameterModel(const QTemporaryDir& home)
{
    const QString folder = home.filePath(QStringLiteral("hundred"));
    const QString source = QStringLiteral(VEVO_SAMPLE_MODEL_DIR);
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString path = files.next();
        const QString target = folder + u'/' + QDir(source).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
    modelkit::ModelDesc desc = modelkit::sampleCharacter();
    for (int i = static_cast<int>(desc.parameters.size()); i < parameterCount; ++i)
    {
        modelkit::Parameter extra;
        extra.id = "ParamExtra" + std::to_string(i);
        extra.minimum = -30.0f;
        extra.maximum = 30.0f;
        extra.keys = {-30.0f, 30.0f};
        desc.parameters.push_back(extra);
    }
    const std::vector<uint8_t> moc = modelkit::writeMoc3(desc, {.version = 6});
    const QString mocName = QDir(folder).entryList({QStringLiteral("*.moc3")}, QDir::Files).value(0);
    QFile mocFile(folder + u'/' + mocName);
    if (mocName.isEmpty() || !mocFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    mocFile.write(reinterpret_cast<const char*>(moc.data()), static_cast<qint64>(moc.size()));
    return folder + QStringLiteral("/vevo_sample.model3.json");
}

enum class Frames
{
    Held,
    Moving,
    // The value writes of Moving without the sample, to take from its figure.
    WritesAlone,
};

// Runs body(context, parameters) on a recorder context of a hub whose scene holds the
// 100-parameter model, then takes the hub and the framework down again.
template <typename Body> void withHundredParameters(benchmark::State& state, Body body)
{
    QTemporaryDir home;
    vevo::testsupport::pointHomeAt(home.path());
    Vevo::overrideResourceDir(home.filePath(QStringLiteral("res")));
    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    {
        QNetworkAccessManager network;
        auto hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
        const auto [scene, model] = hub->addScene(QUrl::fromLocalFile(hundredParameterModel(home)));
        if (!model || model->parameterCount() != parameterCount)
        {
            state.SkipWithError("the model with 100 parameters did not load");
            return;
        }
        Vevo::Qml::MotionRecorderContext context(hub.get(), scene->id(), nullptr);
        std::vector<Framework::Parameter*> parameters;
        for (int i = 0; i < model->parameterCount(); ++i)
            parameters.push_back(model->parameter(i));
        body(context, parameters);
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Framework::SelvoFramework::cleanUp();
    Vevo::overrideResourceDir({});
}

void sampleOneFrame(benchmark::State& state, Frames frames)
{
    withHundredParameters(
        state,
        [&](Vevo::Qml::MotionRecorderContext& context, std::vector<Framework::Parameter*>& parameters)
        {
            context.start();
            float value = 0.0f;
            for (auto _ : state)
            {
                if (frames != Frames::Held)
                {
                    value = value == 0.0f ? 0.5f : 0.0f;
                    for (Framework::Parameter* parameter : parameters)
                        parameter->setValue(value);
                }
                if (frames != Frames::WritesAlone)
                    context.updateParameterValues();
            }
            context.stop();
        });
}
// One ten-minute recording at 60 fps per run, so the curves grow as they would.
BENCHMARK_CAPTURE(sampleOneFrame, held, Frames::Held)
    ->Iterations(framesInTenMinutes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sampleOneFrame, moving, Frames::Moving)
    ->Iterations(framesInTenMinutes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sampleOneFrame, value_writes_alone, Frames::WritesAlone)
    ->Iterations(framesInTenMinutes)
    ->Unit(benchmark::kMicrosecond);

// One playback step of 100 parameters over 36,000-point curves (ten minutes at 60 fps) in point
// mode, goal under one frame (16 ms): a paused seek does a tick's whole work (duration, base, and
// per parameter the search for its curve by id and the walk from its first point), at the middle
// and at the end of the curves, where the walk is longest.
void playbackTick(benchmark::State& state)
{
    withHundredParameters(
        state,
        [&](Vevo::Qml::MotionRecorderContext& context, std::vector<Framework::Parameter*>& parameters)
        {
            std::chrono::steady_clock::time_point now{};
            context.setClock([&now] { return now; });
            context.setSmoothing(0.0f); // no fit: the recorded points play
            context.start();
            for (int f = 0; f < framesInTenMinutes; ++f)
            {
                now += std::chrono::microseconds(16667);
                for (qsizetype p = 0; p < qsizetype(parameters.size()); ++p)
                    parameters[p]->setValue(static_cast<float>(20.0 * std::sin(f * 0.01 + p)));
                context.updateParameterValues();
            }
            context.stop();
            context.playAll();
            context.pause();
            const int at = static_cast<int>(context.durationMs() * state.range(0) / 100);
            for (auto _ : state)
            {
                context.seekTo(at);
                benchmark::DoNotOptimize(context.playbackPositionMs());
            }
            state.counters["points per curve"] = double(context.data()->curves.front().points.size());
            context.stopPlayback();
        });
}
BENCHMARK(playbackTick)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
