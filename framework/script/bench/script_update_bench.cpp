// One frame's update of one application script through the manager's fan-out; the script
// writes ten properties.

#include <framework/script/application_script_context.hpp>
#include <framework/script/script_manager.hpp>

#include <QCoreApplication>
#include <QJSEngine>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo::Framework;

void BM_ApplicationUpdateEvent(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "sfw_script_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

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
    if (!context.engine()
             ->globalObject()
             .property(QStringLiteral("out"))
             .property(QStringLiteral("j"))
             .toBool())
    {
        state.SkipWithError("the script did not run");
    }
    manager.setEnabled(false);
}
BENCHMARK(BM_ApplicationUpdateEvent);

} // namespace
