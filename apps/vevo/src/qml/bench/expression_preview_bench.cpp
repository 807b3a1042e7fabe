// The expression editor's preview work for one model tick: every parameter row of a 200-parameter
// model is on, and the model's once-per-frame value signal of each parameter makes its row set
// the parameter's pre-physics value from this frame's base value (goal: under 0.3 ms).

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "grid_model_file.hpp"
#include "qml/motion/expression_editor.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

void previewTwoHundredRowsForOneTick(benchmark::State& state)
{
    const auto run = [&](Vevo::VevoCore& hub, const QString& homePath)
    {
        const auto [scene, model] = hub.addScene(QUrl::fromLocalFile(Testing::gridModelFile(homePath, 200)));
        if (model == nullptr)
        {
            state.SkipWithError("the grid model did not load");
            return;
        }
        Vevo::Qml::ExpressionEditor editor(model, nullptr);
        if (editor.editableParamList().size() < 200)
        {
            state.SkipWithError("the editor has fewer than 200 rows");
            return;
        }
        for (QObject* object : editor.editableParamList())
        {
            auto* row = static_cast<Vevo::Qml::EditorItem*>(object);
            row->setIsOutput(true);
            row->setExpressionValue(row->max());
        }
        const QList<Vevo::TavrinControlParameter*> parameters =
            model->findChildren<Vevo::TavrinControlParameter*>();
        for (auto _ : state)
        {
            // What the model's row refresh emits once per frame.
            for (Vevo::TavrinControlParameter* parameter : parameters)
                Q_EMIT parameter->valueChanged(parameter->value());
        }
        editor.resetAllOutput();
    };
    Testing::withBenchHub(state, run);
}
BENCHMARK(previewTwoHundredRowsForOneTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
