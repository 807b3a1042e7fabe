// The body of a scene file of 8 models and 16 items, written and read with paths relative to the
// data folder, as the scene panels use it (goal: under 2 ms each).

#include "scene/scene.hpp"
#include "scene/scene_document.hpp"

#include <QColor>
#include <QJsonDocument>
#include <QStandardPaths>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

Vevo::Settings::SceneDisplayInfo sampleInfo()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    Vevo::Settings::SceneDisplayInfo info;
    for (int m = 0; m < 8; ++m)
    {
        Ini::Model model;
        model.path = data + QStringLiteral("/models/m%1/m%1.model3.json").arg(m);
        model.matrix.translate(0.1f * float(m), 0.0f);
        model.order = m;
        model.actExpIndices = {0, 2};
        model.actMtnIndices = {1};
        for (int i = 0; i < 12; ++i)
            model.motions.append({i, i == 1 ? QStringLiteral("Loop") : QString(), i == 1});
        for (int d = 0; d < 6; ++d)
        {
            Ini::Model::Drawable drawable;
            drawable.id = QStringLiteral("D_PART_%1").arg(d);
            drawable.visible = d % 2 == 0;
            drawable.screenColor = QColor(10 * d, 20, 30, 200);
            model.drawables.append(drawable);
        }
        model.cameraId = QStringLiteral("/dev/video0");
        info.models.append(model);
    }
    for (int i = 0; i < 16; ++i)
    {
        Ini::Item item;
        item.path = i % 2 == 0 ? data + QStringLiteral("/items/i%1.png").arg(i)
                               : QStringLiteral("/srv/items/i%1.png").arg(i);
        item.matrix.scale(0.5f);
        item.order = 8 + i;
        item.modelIndex = i % 8;
        item.drawableId = QStringLiteral("D_PART_1");
        item.weight = {0.25f, 0.5f, 0.25f};
        item.physicsWeight = 0.5f;
        item.motions = {{0, QStringLiteral("Loop"), true}};
        info.items.append(item);
    }
    info.effect = QJsonObject{{QStringLiteral("major"), 1}, {QStringLiteral("minor"), 0}};
    return info;
}

void BM_ToDisplayInfoObject(benchmark::State& state)
{
    const Vevo::Settings::SceneDisplayInfo info = sampleInfo();
    for (auto _ : state)
        benchmark::DoNotOptimize(Vevo::Scene::toDisplayInfoObject(info, true));
}
BENCHMARK(BM_ToDisplayInfoObject)->Unit(benchmark::kMicrosecond);

void BM_ToDisplayInfo(benchmark::State& state)
{
    // Parsed from text, so that the reader walks the document as a loaded scene file holds it.
    const QJsonObject object =
        QJsonDocument::fromJson(QJsonDocument(Vevo::Scene::toDisplayInfoObject(sampleInfo(), true)).toJson())
            .object();
    for (auto _ : state)
        benchmark::DoNotOptimize(Vevo::Scene::toDisplayInfo(object, true));
}
BENCHMARK(BM_ToDisplayInfo)->Unit(benchmark::kMicrosecond);

// The whole file as the preset list exports and reads it again: the document with its main
// window and script members, its indented text, and that text parsed back into the body (goal:
// under 5 ms for both together).
void BM_SceneDocumentRoundTrip(benchmark::State& state)
{
    const Vevo::Settings::SceneDisplayInfo info = sampleInfo();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QJsonObject mainWindow{{QStringLiteral("backgroundState"), QStringLiteral("image")},
                                 {QStringLiteral("image"), QStringLiteral("backgrounds/sky.png")},
                                 {QStringLiteral("width"), 1280},
                                 {QStringLiteral("height"), 720}};
    const QJsonObject general = Vevo::SceneDocument::generalObject(
        QStringList{data + QStringLiteral("/scripts/a.js"), data + QStringLiteral("/scripts/b.js")});
    for (auto _ : state)
    {
        const QByteArray bytes =
            Vevo::SceneDocument::toBytes(Vevo::SceneDocument::create(info, mainWindow, general));
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        benchmark::DoNotOptimize(Vevo::SceneDocument::readDisplayInfo(root));
        benchmark::DoNotOptimize(Vevo::SceneDocument::readMainWindowObject(root));
        benchmark::DoNotOptimize(Vevo::SceneDocument::readEnabledScriptPaths(root));
    }
}
BENCHMARK(BM_SceneDocumentRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
