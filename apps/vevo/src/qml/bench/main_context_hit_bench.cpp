// Hit testing through a scene window's main context on a hub scene of two sample characters and
// eight pictures, every picture's item tested on the way: one hit test at each of 50 points
// across the view (goal: under 1 ms a call), and the hovered character's outlines in window
// pixels (goal: under 2 ms); and the grouping of 8 models and 16 pictures by the models they are
// drawn among or around, with every interlayer group put in try order (goal: under 50 µs).

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "qml/main/hit_groups.hpp"
#include "qml/main/main_context.hpp"
#include "scene/scene.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/model/model.hpp>
#include <framework/scene/image.hpp>

#include <QDir>
#include <QImage>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using namespace Tavrin::Selvo;

// 50 points on a 10 by 5 grid over the view.
QList<QPointF> viewPoints()
{
    QList<QPointF> points;
    for (int y = 0; y < 5; ++y)
    {
        for (int x = 0; x < 10; ++x)
            points.append(QPointF(-0.9 + 0.2 * x, -0.8 + 0.4 * y));
    }
    return points;
}

template <typename Body> void withHubScene(benchmark::State& state, Body body)
{
    const auto run = [&](Vevo::VevoCore& hub, const QString& homePath)
    {
        Vevo::Scene* scene = hub.addScene();
        const QUrl sample =
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
        for (int i = 0; i < 2; ++i)
        {
            if (!scene->addModel(sample))
            {
                state.SkipWithError("the sample character did not load");
                return;
            }
        }
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        for (int i = 0; i < 8; ++i)
        {
            const QString path = QDir(homePath).filePath(QStringLiteral("item%1.png").arg(i));
            picture.save(path);
            if (!scene->addItem(QUrl::fromLocalFile(path)))
            {
                state.SkipWithError("a picture did not load");
                return;
            }
        }
        scene->setViewportWidth(1280);
        scene->setViewportHeight(720);
        Vevo::Qml::MainContext context(&hub, scene->id(), nullptr, nullptr);
        body(context, *scene);
    };
    Testing::withBenchHub(state, run);
}

void hitTestAt50Points(benchmark::State& state)
{
    withHubScene(state,
                 [&state](Vevo::Qml::MainContext& context, Vevo::Scene&)
                 {
                     const QList<QPointF> points = viewPoints();
                     int hits = 0;
                     for (auto _ : state)
                     {
                         for (const QPointF& point : points)
                             hits += context.hitTest(point) ? 1 : 0;
                     }
                     state.counters["hits per pass"] = double(hits) / double(state.iterations());
                     state.SetItemsProcessed(state.iterations() * points.size());
                 });
}
BENCHMARK(hitTestAt50Points)->Unit(benchmark::kMicrosecond);

void hitPolygonsOfTheHoveredCharacter(benchmark::State& state)
{
    withHubScene(state,
                 [&state](Vevo::Qml::MainContext& context, Vevo::Scene& scene)
                 {
                     bool hovered = false;
                     for (const QPointF& point : viewPoints())
                     {
                         if (context.hitTest(point) && !scene.preSelection().modelIds.isEmpty())
                         {
                             hovered = true;
                             break;
                         }
                     }
                     if (!hovered)
                     {
                         state.SkipWithError("no point of the view lies on a character");
                         return;
                     }
                     qsizetype outlines = 0;
                     for (auto _ : state)
                     {
                         const auto polygons = context.hitPolygons();
                         outlines = polygons.size();
                         benchmark::DoNotOptimize(polygons);
                     }
                     state.counters["outlines"] = double(outlines);
                 });
}
BENCHMARK(hitPolygonsOfTheHoveredCharacter)->Unit(benchmark::kMicrosecond);

// Half of the pictures drawn among the first four models' layers, four models wrapped around the
// others, the rest loose: no meshes are tested, only the grouping before them.
void groupEightModelsSixteenPictures(benchmark::State& state)
{
    const bool ownStart = !Framework::SelvoFramework::isStarted();
    if (ownStart && !Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    {
        std::vector<std::unique_ptr<Framework::Model>> models;
        std::vector<std::unique_ptr<Framework::Image>> pictures;
        QList<Framework::SceneObject> scene;
        for (int i = 0; i < 8; ++i)
        {
            models.push_back(std::make_unique<Framework::Model>());
            if (i >= 4)
            {
                models.back()->setWrapTargetModelId(models[std::size_t(i - 4)]->id());
                models.back()->setWrapOrder(i);
            }
            scene.append(models.back().get());
        }
        for (int i = 0; i < 16; ++i)
        {
            pictures.push_back(std::make_unique<Framework::Image>());
            if (i % 2 == 0)
            {
                pictures.back()->setInterlayerTargetModelId(models[std::size_t(i % 4)]->id());
                pictures.back()->setInterlayerOrder(i % 3);
            }
            scene.append(pictures.back().get());
        }
        for (auto _ : state)
        {
            QList<Framework::SceneObject> objects = scene;
            const Vevo::Qml::HitGroups groups = Vevo::Qml::takeLayerGroups(objects);
            for (const auto& group : groups.interlayers)
                benchmark::DoNotOptimize(Vevo::Qml::interlayerTryOrder(group));
            benchmark::DoNotOptimize(objects);
        }
    }
    if (ownStart)
        Framework::SelvoFramework::cleanUp();
}
BENCHMARK(groupEightModelsSixteenPictures)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
