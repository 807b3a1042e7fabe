// What a log line costs the thread that logs: distinct lines from four threads at once, a flood of
// one kind (counted, not written) and a repeat of the pending line (counted, not written). All
// with the program's message pattern.
#include "develop/file_logger.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>

using Tavrin::Selvo::Log::FileLogger;

namespace
{

std::unique_ptr<QTemporaryDir> folder;
std::unique_ptr<FileLogger> logger;

// flooding: the real clock, under which lines of one kind beyond the first few a second are only
// counted; otherwise a clock that moves a second on at each reading, so that every line is written.
void open(bool flooding = false)
{
    qSetMessagePattern(
        QStringLiteral("[%{time MM-dd h:mm:ss}] [%{type}]%{if-category} [%{category}]%{endif} %{message}"));
    folder = std::make_unique<QTemporaryDir>();
    FileLogger::Clock clock;
    if (!flooding)
    {
        auto seconds = std::make_shared<std::atomic<qint64>>(0);
        clock = [seconds] { return std::chrono::milliseconds(1000 * seconds->fetch_add(1)); };
    }
    logger = std::make_unique<FileLogger>(folder->path(), clock);
}

void shut()
{
    logger.reset();
    folder.reset();
}

void BM_DistinctLines(benchmark::State& state)
{
    if (state.thread_index() == 0)
        open();
    const QMessageLogContext context("scene.cpp", 120, "void Scene::update()", "selvo.main");
    const QString text = QStringLiteral("frame %1 of writer %2: model updated in %3 us");
    int i = 0;
    for (auto _ : state)
        logger->messageHandler(QtInfoMsg, context, text.arg(i++).arg(state.thread_index()).arg(42));
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        shut();
}
BENCHMARK(BM_DistinctLines)->Threads(4)->UseRealTime();

// A flood of one kind of line from four threads: after the first few, each is only counted.
void BM_FloodOfOneKind(benchmark::State& state)
{
    if (state.thread_index() == 0)
        open(true);
    const QMessageLogContext context("mobile_manager.cpp", 235, "void MobileManager::readUdp()", "default");
    const QString text = QStringLiteral("Mobile datagram from \"10.0.%1.%2\" dropped: invalid bytes: string");
    int i = 0;
    for (auto _ : state)
    {
        logger->messageHandler(QtWarningMsg, context, text.arg(state.thread_index()).arg(i++ % 256));
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        shut();
}
BENCHMARK(BM_FloodOfOneKind)->Threads(4)->UseRealTime();

void BM_Repeat(benchmark::State& state)
{
    open();
    const QMessageLogContext context("scene.cpp", 120, "void Scene::update()", "selvo.main");
    const QString text = QStringLiteral("Drawable not found: ArtMesh42");
    logger->messageHandler(QtWarningMsg, context, text);
    for (auto _ : state)
        logger->messageHandler(QtWarningMsg, context, text);
    state.SetItemsProcessed(state.iterations());
    shut();
}
BENCHMARK(BM_Repeat);

} // namespace
