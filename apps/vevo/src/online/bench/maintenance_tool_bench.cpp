// Reading the maintenance tool's answers: 1,000 offered packages, each depending on two others,
// parsed with their dependency sizes (the goal: under 10 ms). Run by scripts/bench.sh.
#include "online/maintenance_tool_adapter.hpp"

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

// Times the parsing of a made-up search answer: the text is built once, then each round reads it
// into a fresh package list and adds the dependency sizes to that list.
QByteArray availablePackages(int count)
{
    QByteArray output =
        "[0] Arguments: search\n[2] Fetching latest update information...\n<availablepackages>\n";
    for (int i = 0; i < count; ++i)
    {
        // The remainder keeps both dependencies inside the list, so each one names an offered
        // package: with a count of 1,000, package 999 depends on 0 and 6.
        output += QStringLiteral(
                      "    <package name=\"com.example.p%1\" displayname=\"Package %1\" version=\"1.%1.0\" "
                      "installedVersion=\"1.0.0\" compressedsize=\"%2\" uncompressedsize=\"%3\" "
                      "releaseDate=\"2026-12-01\" dependencies=\"com.example.p%4,com.example.p%5\"/>\n")
                      .arg(i)
                      .arg(1000 + i)
                      .arg(2000 + i)
                      .arg((i + 1) % count)
                      .arg((i + 7) % count)
                      .toUtf8();
    }
    return output + "</availablepackages>\n";
}

void BM_ReadThousandPackages(benchmark::State& state)
{
    const QByteArray output = availablePackages(1000);
    for (auto _ : state)
    {
        // Read anew in each round, since addDependencySizes() works on the list in place.
        QList<MaintenanceTool::Package> packages =
            MaintenanceTool::readPackages(output, MaintenanceTool::Output::Available);
        MaintenanceTool::addDependencySizes(packages);
        benchmark::DoNotOptimize(packages);
    }
}

} // namespace

BENCHMARK(BM_ReadThousandPackages)->Unit(benchmark::kMillisecond);
