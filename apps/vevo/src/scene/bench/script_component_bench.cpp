// One model frame of the script component: the frame's 109 tracking values pushed into the
// model's live values, a model script's update(model, values) writing ten of them, the take of
// the written values and the script parameter buffer. Goal: under 30 us per frame.

#include "sample_scene.hpp"

#include "scene/model.hpp"

#include <framework/script/model_script_context.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_shared_data.hpp>
#include <framework/script/script_vevo_parameter_values.hpp>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

using namespace Tavrin::Selvo;

constexpr int trackedValues = 109;

// Nine property writes and one setValue() make the ten that the check after the loop expects;
// change the two together. None of the names is among the Tracked ones pushed in.
constexpr const char* tenWrites = R"(
function update(model, values) {
    values.Yaw = 1; values.Pitch = 2; values.Roll = 3; values.PositionX = 4; values.PositionY = 5;
    values.MouthOpen = 6; values.MouthSpread = 7; values.EyeOpenLeft = 8; values.EyeOpenRight = 9;
    values.setValue("Custom", 10);
}
)";

void scriptComponentFrame(benchmark::State& state)
{
    scenebench::withSampleCharacters(
        state, 1,
        [&state](Vevo::Scene*, const QList<Vevo::Model*>& models)
        {
            Vevo::Model* model = models.first();
            Vevo::ScriptComponent& component = model->scriptComponent();
            auto* context = new Framework::ModelScriptContext(component.scriptModel, nullptr, model);
            context->setBytes(tenWrites);
            component.contexts.append(context);
            // A static switch shared beyond this context, so it is turned off again after the
            // loop.
            Framework::Script::Private::SharedData::enabled = true;
            context->setEnabled(true);
            // Run once ahead of the loop, so this call is not part of the frame time.
            context->run();

            // Filled once with fixed values between -1 and 1, named Tracked0 to Tracked108, so
            // building the names is not timed and runs are comparable.
            Framework::SourceParameters values;
            for (int i = 0; i < trackedValues; ++i)
                values.insert(QStringLiteral("Tracked%1").arg(i), std::sin(float(i)));
            qsizetype written = 0;
            for (auto _ : state)
            {
                component.updateTrackingEvent(values);
                // Taken after the push, so that it collects what the script wrote in this frame.
                const Framework::SourceParameters edited = component.takeEditedValues();
                component.updateBuffer();
                // Kept outside the loop because edited ends with each pass; the check below sees
                // the last frame's count.
                written = edited.ids().size();
                benchmark::DoNotOptimize(written);
            }
            Framework::Script::Private::SharedData::enabled = false;
            // Reports an error in place of a time that would not cover the script's ten writes.
            if (written != 10)
                state.SkipWithError("the script did not write its ten values");
        });
}
BENCHMARK(scriptComponentFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
