// One frame's update of one application script through the manager's fan-out (the script
// writes ten properties); and the per-frame work of a model binding over a 100-parameter model:
// collecting and clearing the script values, and a model script's update writing 20 parameters.

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_files.hpp>
#include <framework/model/model.hpp>
#include <framework/script/application_script_context.hpp>
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_manager.hpp>
#include <framework/script/script_model.hpp>

#include <QCoreApplication>
#include <QJSEngine>

#include <benchmark/benchmark.h>
#include <memory>
#include <modelkit/modelkit.h>
#include <modelkit/sample.h>

namespace
{

using namespace Tavrin::Selvo::Framework;

// Can be called by every benchmark: the function-local statics build the application once for the
// process. The arguments are static too, because QCoreApplication keeps referring to argc and argv
// for as long as it lives.
void startApplication()
{
    static int argc = 1;
    static char name[] = "sfw_script_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// The QByteArray makes its own copy, so passing a temporary vector is fine.
QByteArray bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The simple modelkit character with parameters up to 100.
std::unique_ptr<Model> hundredParameterModel()
{
    startApplication();
    SelvoFramework::startUp();
    modelkit::ModelDesc desc = modelkit::simpleModel();
    // Counts from what the simple model already has, so its own parameters stay and the total
    // comes to 100. A model that began with more would keep them all and be turned down by
    // bindingOf.
    for (std::size_t i = desc.parameters.size(); i < 100; ++i)
    {
        modelkit::Parameter parameter;
        parameter.id = "ParamBench" + std::to_string(i);
        parameter.minimum = 0.0f;
        parameter.maximum = 1.0f;
        parameter.keys = {0.0f, 1.0f};
        desc.parameters.push_back(parameter);
    }
    modelkit::RgbaImage texture;
    texture.width = 4;
    texture.height = 4;
    // Four bytes for each of the 4 x 4 pixels, 64 in all.
    texture.pixels.assign(4 * 4 * 4, 200);
    ModelFiles files;
    files.setting.moc = "bench.moc3";
    files.setting.textures = {"t.png"};
    files.home = "/models/bench/";
    // The keys of entries must repeat the names given in the setting above, since those names are
    // how moc and texture are referred to.
    files.entries.insert("bench.moc3", bytesOf(modelkit::writeMoc3(desc, modelkit::WriteOptions())));
    files.entries.insert("t.png", bytesOf(modelkit::encodePng(texture)));
    auto model = std::make_unique<Model>();
    // A returned value means the load failed; the null passed on makes bindingOf skip the
    // benchmark.
    if (model->setModelFiles(files).has_value())
    {
        return nullptr;
    }
    return model;
}

// The model's binding (a child of the model); null, with the benchmark skipped, without the model.
ScriptModel* bindingOf(benchmark::State& state, Model* model)
{
    if (!model || model->parameterCount() != 100)
    {
        state.SkipWithError("no 100-parameter model");
        return nullptr;
    }
    return new ScriptModel(model, nullptr);
}

// Times writing 20 of the 100 parameters, collecting the written values and clearing them. The
// clearing belongs inside the loop so that each pass starts from the same state.
void BM_ParameterValuesAndRefresh(benchmark::State& state)
{
    std::unique_ptr<Model> model = hundredParameterModel();
    ScriptModel* binding = bindingOf(state, model.get());
    // SkipWithError does not leave the function, so the caller has to return before it uses the
    // null binding.
    if (!binding)
    {
        return;
    }
    const QList<ScriptParameter*> parameters = binding->parameters();
    for (auto _ : state)
    {
        for (int i = 0; i < 20; ++i)
        {
            parameters[i]->setValue(0.5f);
        }
        benchmark::DoNotOptimize(binding->parameterValues());
        binding->refreshParameters();
    }
}
BENCHMARK(BM_ParameterValuesAndRefresh);

void BM_ModelScriptUpdateWritingTwentyParameters(benchmark::State& state)
{
    std::unique_ptr<Model> model = hundredParameterModel();
    ScriptModel* binding = bindingOf(state, model.get());
    if (!binding)
    {
        return;
    }
    // The context is not appended to this manager; its update is called directly, which keeps the
    // fan-out out of this measurement.
    ScriptManager manager;
    ModelScriptContext context(binding);
    // ps is looked up once, during evaluate, so an update pays for the 20 writes and not for
    // fetching the list. The values run from Roll to Roll + 0.19.
    context.setBytes("var ps = model.parameters;\n"
                     "function update(model, values) {\n"
                     "  for (var i = 0; i < 20; ++i) ps[i].value = values.Roll + i / 100;\n"
                     "}\n");
    context.evaluate();
    for (auto _ : state)
    {
        context.updateTrackingEvent();
        binding->refreshParameters();
    }
    // The loop ends with a refresh that clears the values, so one more update is needed before
    // they can be counted.
    context.updateTrackingEvent();
    if (binding->parameterValues().size() != 20)
    {
        state.SkipWithError("the script did not write");
    }
}
BENCHMARK(BM_ModelScriptUpdateWritingTwentyParameters);

void BM_ApplicationUpdateEvent(benchmark::State& state)
{
    // A QJSEngine needs the application object to exist first.
    startApplication();

    ScriptManager manager;
    ApplicationScriptContext context;
    context.setBytes("var out = {};\n"
                     "function update(model) {\n"
                     "  out.a = 1; out.b = 2; out.c = 3; out.d = 4; out.e = 5;\n"
                     "  out.f = 6; out.g = 7; out.h = 8; out.i = 9; out.j = model === vevo;\n"
                     "}\n");
    manager.append(&context);
    manager.setEnabled(true);
    context.setEnabled(true);
    for (auto _ : state)
    {
        manager.applicationUpdateEvent();
    }
    // out starts empty, so j reads as false until update has run and found model and vevo to be
    // the same object.
    if (!context.engine()
             ->globalObject()
             .property(QStringLiteral("out"))
             .property(QStringLiteral("j"))
             .toBool())
    {
        state.SkipWithError("the script did not run");
    }
    // Disabled while the context still exists: locals are destroyed in reverse order, so the
    // context goes before the manager that was given its address.
    manager.setEnabled(false);
}
BENCHMARK(BM_ApplicationUpdateEvent);

} // namespace
