// The hub's frame with one scene holding the sample character: the script events, the scene's
// model pipeline and the model's own update. Goal: under 1 ms per frame on one core.

#include "core/vevo_core.hpp"

#include "memory_secret_store.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vevo/testsupport/private_home.hpp>
#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

using namespace Tavrin::Selvo;
using namespace std::chrono_literals;

void frameWithTheSampleCharacter(benchmark::State& state)
{
    // The home and resource folders move to a temporary directory before the framework and the hub
    // start, so that the run neither depends on nor changes the settings of the person running it.
    QTemporaryDir home;
    vevo::testsupport::pointHomeAt(home.path());
    Vevo::overrideResourceDir(home.filePath(QStringLiteral("res")));

    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    QNetworkAccessManager network;
    // The hub keeps a pointer to the network manager, which is declared first and so outlives it;
    // secrets stay in memory.
    auto hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
    const auto [scene, model] =
        hub->addScene(QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")));
    if (!model)
    {
        state.SkipWithError("the sample character did not load");
        return;
    }
    auto now = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        // Time is made up rather than measured: every iteration moves it by 16,666,667 ns, one
        // frame at 60 fps, so the hub sees the same step however long an update takes.
        now += 16'666'667ns;
        hub->update(now);
    }
    // The hub goes before the framework it uses. No event loop turns here, so objects left to
    // deleteLater are deleted by hand before cleanUp.
    hub.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Framework::SelvoFramework::cleanUp();
    Vevo::overrideResourceDir({});
}
BENCHMARK(frameWithTheSampleCharacter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
