// One scene frame with eight sample characters, each fed a fresh face sample (the fifteen face
// values a camera tracker delivers) before every frame: the estimator, the mapping, the
// framework update and the row refresh of all eight. Goal: under 1 ms per frame on one core.

#include "memory_secret_store.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "settings/settings.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/pipeline/tracking_clock.hpp>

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
using namespace std::chrono_literals;

constexpr int characterCount = 8;

const std::array<const char*, 15> faceIds = {
    "FaceFound",    "Yaw",       "Pitch",     "Roll",       "PositionX",
    "PositionY",    "PositionZ", "BrowYLeft", "BrowYRight", "EyeOpenLeft",
    "EyeOpenRight", "EyeLookX",  "EyeLookY",  "MouthOpen",  "MouthSpread",
};

void sceneUpdateWithEightTrackedCharacters(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    {
        // Where the application core stands: settings as its child, scenes under its scene
        // manager.
        QObject owner;
        auto* manager = new Vevo::SceneManager(&owner);
        auto* settings = new Vevo::Settings(&owner, std::make_unique<Testing::MemorySecretStore>());
        settings->setPhysicsFps(60);
        Vevo::Model::setLoadManager(new Framework::ModelLoadManager(&owner));
        auto* scene = new Vevo::Scene(manager);
        const QUrl sample =
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
        QList<Vevo::Model*> models;
        for (int i = 0; i < characterCount; ++i)
        {
            const Vevo::Scene::ModelResult added = scene->addModel(sample);
            if (!added)
            {
                state.SkipWithError("the sample character did not load");
                return;
            }
            models.append(added.value());
        }
        auto now = std::chrono::steady_clock::now();
        int frame = 0;
        for (auto _ : state)
        {
            const float phase = static_cast<float>(frame++) * 0.1f;
            for (int m = 0; m < characterCount; ++m)
            {
                Framework::SourceParameters face;
                for (std::size_t i = 0; i < faceIds.size(); ++i)
                    face.insert(QLatin1String(faceIds[i]), 0.5f * std::sin(phase + float(i) + float(m)));
                models[m]->pushTrackingValues(QStringLiteral("Face0"), face);
            }
            now += 33ms;
            scene->update(now);
        }
        state.counters["characters"] = characterCount;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Framework::SelvoFramework::cleanUp();
}
BENCHMARK(sceneUpdateWithEightTrackedCharacters)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
