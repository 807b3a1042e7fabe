// A 2.0 document of 200 graphs with 8 nodes each, converted to 3.0 as the program does when it
// opens such a model (goal: under 20 ms).
#include "graph_text.hpp"
#include "vevo_json_plugin.hpp"

#include <benchmark/benchmark.h>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Testing;

namespace
{

// Builds the settings in memory and stores them as text, so the input follows the current node
// classes.
QByteArray largeDocument()
{
    AnimationSettings old;
    for (int i = 0; i < 200; ++i)
    {
        const std::string id = std::to_string(i);
        // Every fourth graph, 50 of the 200, has the source "Auto", which ParameterSettings turns
        // into an automation item; the other 150 become tracking items.
        old.graphs.push_back(graph({source(i % 4 == 0 ? "Auto" : "Source" + id),
                                    node<ScaleNode>([](ScaleNode& n) { n.scale = 1.5f; }),
                                    node<InvertEditableNode>(), node<WeightNode>(), node<CurveNode>(),
                                    node<SmoothingNode>(), node<WaveNode>(), result("Param" + id)}));
    }
    return "{\"major\": 2, \"minor\": 0, \"animation\": " + QByteArray::fromStdString(animationMember(old)) +
           "}";
}

void BM_Convert200Graphs(benchmark::State& state)
{
    // The plug-in and the document are made outside the loop, so only the conversion is timed.
    const Tavrin::Selvo::Plugin::VevoJson::VevoJsonPlugin_2_0 plugin;
    const QByteArray document = largeDocument();
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state)
        benchmark::DoNotOptimize(plugin.convert(document, {3, 0}));
    state.SetBytesProcessed(state.iterations() * document.size());
}
BENCHMARK(BM_Convert200Graphs)->Unit(benchmark::kMillisecond);

} // namespace
