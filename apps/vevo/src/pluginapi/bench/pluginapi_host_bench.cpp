// The plug-in host's records of a busy application and the catalogue's read and merge.
// Goals: the records of 4 scenes of 8 models and 16 items each under 100 µs; a 500-entry info
// file read and merged with a 500-entry cache under 10 ms.

#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "online/update_info.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "scene/item.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <vevo/testsupport/private_home.hpp>
#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

// Times two pieces of plug-in host work without a socket: building model and item records through
// the host's private interface, and parsing a catalogue and merging it with a cached one. The
// first benchmark brings up its own home directory, framework and hub in that order, fills the
// scenes before timing starts, and takes hub and framework down in reverse. The second needs none
// of this and works on JSON generated in memory.
void recordsOfFourBusyScenes(benchmark::State& state)
{
    QTemporaryDir home;
    vevo::testsupport::pointHomeAt(home.path());
    Vevo::overrideResourceDir(home.filePath(QStringLiteral("res")));
    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    QNetworkAccessManager network;
    // Held by pointer so that it can be destroyed at a chosen point, before the framework is
    // cleaned up. The network manager is declared first and so outlives it.
    auto hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
    const QString picture = home.filePath(QStringLiteral("pin.png"));
    // Items are loaded from a file URL, so a tiny picture is written to disk once and shared by
    // all of them.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(picture);
    const QUrl sample = QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
    // Gives 4 × 8 = 32 models and 4 × 16 = 64 items, so one iteration below builds 96 records.
    for (int s = 0; s < 4; ++s)
    {
        Vevo::Scene* scene = hub->addScene();
        for (int m = 0; m < 8; ++m)
        {
            if (!scene->addModel(sample).has_value())
            {
                state.SkipWithError("the sample character did not load");
                return;
            }
        }
        for (int i = 0; i < 16; ++i)
        {
            if (!scene->addItem(QUrl::fromLocalFile(picture)).has_value())
            {
                state.SkipWithError("the picture did not load");
                return;
            }
        }
    }
    const Vevo::ApiPluginManager::Private& host = hub->apiPluginManager()->host();
    for (auto _ : state)
    {
        // Both lists start empty in every iteration, so their growth and release are part of the
        // measured time.
        QList<PluginApi::ModelInfo> models;
        QList<PluginApi::ItemInfo> items;
        for (Vevo::Scene* scene : hub->scenes())
        {
            for (Vevo::Model* model : scene->modelsExcludeItem())
            {
                models.append(host.modelInfo(model));
            }
            for (Vevo::Item* item : scene->items())
            {
                items.append(host.itemInfo(item, scene));
            }
        }
        benchmark::DoNotOptimize(models);
        benchmark::DoNotOptimize(items);
    }
    // The order matters: the hub goes first, then the objects it left to deleteLater(), and the
    // framework last. No event loop is running here to carry out deferred deletions, so they are
    // sent by hand.
    hub.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Framework::SelvoFramework::cleanUp();
    Vevo::overrideResourceDir({});
}
BENCHMARK(recordsOfFourBusyScenes)->Unit(benchmark::kMicrosecond);

// Entries differ only in their index: number 7 is "Model 7" with "model_7.zip". Two files of equal
// length therefore list the same names and files and differ only in version.
QByteArray modelInfoFile(int entries, const QString& version)
{
    QJsonArray models;
    for (int i = 0; i < entries; ++i)
    {
        models.append(QJsonObject{{"name", QStringLiteral("Model %1").arg(i)},
                                  {"file", QStringLiteral("model_%1.zip").arg(i)},
                                  {"version", version},
                                  {"date", "20240101"},
                                  {"icon", "iVBORw0KGgo="},
                                  {"names", QJsonObject{{"en", "Model"}, {"ja", "モデル"}}}});
    }
    return QJsonDocument(QJsonObject{{"models", models}}).toJson();
}

void catalogueReadAndMerged(benchmark::State& state)
{
    // Parsed once outside the loop and const, so every iteration merges against the same cache.
    const Vevo::UpdateInfo cached(QJsonDocument::fromJson(modelInfoFile(500, QStringLiteral("1.0"))), {});
    const QByteArray fresh = modelInfoFile(500, QStringLiteral("1.1"));
    for (auto _ : state)
    {
        // Rebuilt from the text each time, because reading is part of the goal and the merge
        // should start from a fresh list. All 500 entries carry 1.1 against the cached 1.0.
        Vevo::UpdateInfo info(QJsonDocument::fromJson(fresh), QStringLiteral("http://base"));
        Vevo::markNewVersions(info.models, cached.models);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(catalogueReadAndMerged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
