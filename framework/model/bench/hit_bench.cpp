// Hit testing: findHitDrawable over a model of about 100k triangles, with the point in the
// triangle that the mesh walk reaches last, in one drawable or in the last of sixteen.

#include "framework/base/selvo_framework.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/model.hpp"

#include <benchmark/benchmark.h>

#include <modelkit/modelkit.h>

#include <memory>
#include <stdexcept>

using namespace Tavrin::Selvo::Framework;

namespace
{

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void BM_FindHitDrawable100kTriangles(benchmark::State& state)
{
    qInstallMessageHandler(quiet);
    SelvoFramework::startUp();
    {
        const int drawables = static_cast<int>(state.range(0));
        modelkit::GridOptions options;
        options.drawables = drawables;
        // 225 x 225 vertices make 2 x 224 x 224 = 100352 triangles; sixteen drawables of 57 x 57
        // make 16 x 2 x 56 x 56 = 100352.
        options.verticesPerDrawable = drawables == 1 ? 225 * 225 : 57 * 57;
        options.deformerDepth = 0;
        const auto moc = modelkit::writeMoc3(modelkit::gridModel(options), modelkit::WriteOptions());
        ModelFiles files;
        files.setting.moc = "grid.moc3";
        files.entries.insert("grid.moc3",
                             QByteArray(reinterpret_cast<const char*>(moc.data()), qsizetype(moc.size())));
        auto model = std::make_unique<Model>();
        if (model->setModelFiles(files) || model->drawableCount() != drawables)
            throw std::runtime_error("the benchmark model did not load");
        qsizetype triangles = 0;
        for (const Drawable* drawable : model->drawables())
            triangles += drawable->indices().size() / 3;

        // The point inside the last triangle of the last drawable: every other mesh is walked
        // or skipped by its box first.
        const Drawable* last = model->drawable(drawables - 1);
        const QList<unsigned short> indices = last->indices();
        const qsizetype n = indices.size();
        const QVector2D point =
            (last->vertex(indices[n - 3]) + last->vertex(indices[n - 2]) + last->vertex(indices[n - 1])) /
            3.0f;
        for (auto _ : state)
        {
            const Drawable* hit = model->findHitDrawable(point, true, true, true);
            benchmark::DoNotOptimize(hit);
            if (hit != last)
                state.SkipWithError("the last drawable was not hit");
        }
        state.counters["triangles"] = static_cast<double>(triangles);
    }
    SelvoFramework::cleanUp();
}
BENCHMARK(BM_FindHitDrawable100kTriangles)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
