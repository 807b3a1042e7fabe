// One scene frame with eight sample characters, each fed a fresh face sample (the fifteen face
// values a camera tracker delivers) before every frame: the estimator, the mapping, the
// framework update and the row refresh of all eight. Goal: under 1 ms per frame on one core.
// And the tracking path of one character alone, and one character under a plug-in's overwriting
// values.

#include "sample_scene.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/tracking_clock.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>

namespace
{

using namespace Tavrin::Selvo;
using scenebench::withSampleCharacters;
using namespace std::chrono_literals;

constexpr int characterCount = 8;

const std::array<const char*, 15> faceIds = {
    "FaceFound",    "Yaw",       "Pitch",     "Roll",       "PositionX",
    "PositionY",    "PositionZ", "BrowYLeft", "BrowYRight", "EyeOpenLeft",
    "EyeOpenRight", "EyeLookX",  "EyeLookY",  "MouthOpen",  "MouthSpread",
};

Framework::SourceParameters faceSample(float phase)
{
    Framework::SourceParameters face;
    for (std::size_t i = 0; i < faceIds.size(); ++i)
        face.insert(QLatin1String(faceIds[i]), 0.5f * std::sin(phase + float(i)));
    return face;
}

void sceneUpdateWithEightTrackedCharacters(benchmark::State& state)
{
    withSampleCharacters(state, characterCount,
                         [&state](Vevo::Scene* scene, const QList<Vevo::Model*>& models)
                         {
                             auto now = std::chrono::steady_clock::now();
                             int frame = 0;
                             for (auto _ : state)
                             {
                                 const float phase = static_cast<float>(frame++) * 0.1f;
                                 for (int m = 0; m < characterCount; ++m)
                                     models[m]->pushTrackingValues(QStringLiteral("Face0"),
                                                                   faceSample(phase + float(m)));
                                 now += 33ms;
                                 scene->update(now);
                             }
                             state.counters["characters"] = characterCount;
                         });
}
BENCHMARK(sceneUpdateWithEightTrackedCharacters)->Unit(benchmark::kMicrosecond);

// The tracking path of one character for one frame: a face, a hands and a lip-sync sample
// pushed, the estimator's prediction and the mapping onto control values, without the framework
// model's update. Goal: under 50 us per frame.
void trackingPathOfOneCharacter(benchmark::State& state)
{
    withSampleCharacters(
        state, 1,
        [&state](Vevo::Scene*, const QList<Vevo::Model*>& models)
        {
            Vevo::Model* model = models.first();
            Framework::SourceParameters hands;
            for (const auto& attribute : Framework::SourceAttributes::attributes())
            {
                if (attribute.group.startsWith(QLatin1String("Hand")))
                    hands.insert(attribute.id, 0.5f);
            }
            // Frames 33 ms apart, as a camera delivers them.
            Framework::ManualTrackingClock clock{qint64(1'700'000'000'000)};
            int frame = 0;
            for (auto _ : state)
            {
                clock.advance(33ms);
                const float phase = static_cast<float>(frame++) * 0.1f;
                model->pushTrackingValues(QStringLiteral("Face0"), faceSample(phase));
                model->pushHandsValues(hands);
                model->pushLipSyncValues({{QStringLiteral("LipSyncMouthA"), 0.5f + 0.5f * std::sin(phase)},
                                          {QStringLiteral("LipSyncMouthO"), 0.2f}});
                const Framework::SourceParameters predicted =
                    model->estimator().predict(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   Framework::TrackingClock::now().time_since_epoch())
                                                   .count());
                benchmark::DoNotOptimize(model->vevoSettings()->update(33ms, predicted));
            }
        });
}
BENCHMARK(trackingPathOfOneCharacter)->Unit(benchmark::kMicrosecond);

// One character's frame while a plug-in overwrites twenty live values: sent every fourth frame,
// with the ids switching between two sets every second, so that values keep lapsing and giving
// back what lay beneath them. Goal: under 100 us per frame, near one character's share of the
// eight-character frame above.
void frameWithAPlugInOverwritingLiveValues(benchmark::State& state)
{
    withSampleCharacters(state, 1,
                         [&state](Vevo::Scene*, const QList<Vevo::Model*>& models)
                         {
                             Vevo::Model* model = models.first();
                             std::array<QHash<QString, float>, 2> sets;
                             for (int i = 0; i < 20; ++i)
                             {
                                 sets[0].insert(QLatin1String(faceIds[std::size_t(i) % faceIds.size()]),
                                                0.25f);
                                 sets[1].insert(QStringLiteral("PluginValue%1").arg(i), 0.75f);
                             }
                             Framework::ManualTrackingClock clock{qint64(1'700'000'000'000)};
                             auto now = std::chrono::steady_clock::time_point(std::chrono::seconds(100));
                             int frame = 0;
                             for (auto _ : state)
                             {
                                 clock.advance(33ms);
                                 now += 33ms;
                                 model->pushTrackingValues(QStringLiteral("Face0"),
                                                           faceSample(static_cast<float>(frame) * 0.1f));
                                 if (frame % 4 == 0)
                                     model->setPluginSourceValues(sets[std::size_t(frame / 30) % 2]);
                                 model->update(now, clock.time());
                                 ++frame;
                             }
                         });
}
BENCHMARK(frameWithAPlugInOverwritingLiveValues)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
