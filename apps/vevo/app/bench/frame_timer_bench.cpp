// The frame tick's pacing and its cost. Frames in ten seconds come from a simulated clock whose
// ticks arrive every millisecond plus a random event-loop delay, so the run takes no ten real
// seconds; the idle cost is a real 1 ms timer with a hub that has no scene.
#include "core/frame_timer.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <random>

using namespace std::chrono;
using Tavrin::Selvo::Vevo::FrameClock;
using Tavrin::Selvo::Vevo::frameTimeOf;

namespace
{

void FramesInTenSeconds(benchmark::State& state)
{
    const int fps = static_cast<int>(state.range(0));
    const auto frameTime = frameTimeOf(fps);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> delay(0, 400'000); // ns of event-loop latency per tick
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const FrameClock::TimePoint start{seconds(100)};
        FrameClock clock(start);
        frames = 0;
        for (auto tick = start + milliseconds(1); tick < start + seconds(10); tick += milliseconds(1))
        {
            if (clock.tick(tick + nanoseconds(delay(random)), frameTime))
                ++frames;
        }
        benchmark::DoNotOptimize(frames);
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(FramesInTenSeconds)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// Share of one core that the 1 ms timer and the hub's empty frames take, over two seconds.
void IdleTimerCpu(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "frame_timer_bench";
    static char* argv[] = {name, nullptr};
    // The hub reads and writes settings.ini: a home of the benchmark's own.
    static QTemporaryDir home;
    if (!qApp)
    {
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, home.path().toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules("*.debug=false");
        new QGuiApplication(argc, argv);
    }
    QNetworkAccessManager network;
    Tavrin::Selvo::Vevo::VevoCore core(&network,
                                       std::make_unique<Tavrin::Selvo::Testing::MemorySecretStore>());
    double share = 0;
    std::int64_t updates = 0;
    for (auto _ : state)
    {
        QTimer timer;
        FrameClock clock(steady_clock::now());
        Tavrin::Selvo::Vevo::startFrameTimer(
            timer, clock, &core, [] { return frameTimeOf(60); },
            [&](FrameClock::TimePoint now)
            {
                core.update(now);
                ++updates;
            });
        const double cpuStart = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        share = (processCpuSeconds() - cpuStart) / (wall.nsecsElapsed() / 1e9);
    }
    state.counters["cpu_percent_of_a_core"] = share * 100;
    state.counters["frames"] = static_cast<double>(updates);
}
BENCHMARK(IdleTimerCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
