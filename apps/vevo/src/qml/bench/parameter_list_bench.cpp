// A full read of one input's connection list by its view, with no cache between the calls: the
// row count, then each row's id and name, for 40 connections on a model of 200 parameters
// (goal: under 1 ms).

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "grid_model_file.hpp"
#include "qml/parameter/control_parameter_list.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using namespace Tavrin::Selvo;

void readFortyConnectionsOfTwoHundredParameters(benchmark::State& state)
{
    const auto run = [&](Vevo::VevoCore& hub, const QString& homePath)
    {
        const QString file = Testing::gridModelFile(homePath, 200);
        const auto [scene, model] = hub.addScene(QUrl::fromLocalFile(file));
        if (model == nullptr || model->controlParameters().size() < 200)
        {
            state.SkipWithError("the grid model did not load");
            return;
        }
        Vevo::Qml::ParameterSettingsContext context(model, hub.clipboard(), nullptr);
        auto* list = new Vevo::Qml::ControlParameterList(QStringLiteral("BenchSource"), &context, &context);
        // Spread over the model's parameters, as a real mapping is.
        for (int i = 0; i < 40; ++i)
            model->addTrackingConnection(QStringLiteral("BenchSource"), QStringLiteral("Param%1").arg(i * 5));
        if (list->rowCount() != 40)
        {
            state.SkipWithError("the list does not show the 40 connections");
            return;
        }
        for (auto _ : state)
        {
            const int rows = list->rowCount();
            for (int row = 0; row < rows; ++row)
            {
                const QModelIndex index = list->index(row);
                benchmark::DoNotOptimize(list->data(index, Vevo::Qml::ControlParameterList::controlIdRole));
                benchmark::DoNotOptimize(list->data(index, Vevo::Qml::ControlParameterList::nameRole));
            }
        }
    };
    Testing::withBenchHub(state, run);
}
BENCHMARK(readFortyConnectionsOfTwoHundredParameters)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
