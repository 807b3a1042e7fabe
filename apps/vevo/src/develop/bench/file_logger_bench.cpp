// What a log line costs the thread that logs: distinct lines from four threads at once, and a
// repeat of the pending line (counted, not written). Both with the program's message pattern.
#include "develop/file_logger.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using Tavrin::Selvo::Log::FileLogger;

namespace
{

std::unique_ptr<QTemporaryDir> folder;
std::unique_ptr<FileLogger> logger;

void open()
{
    qSetMessagePattern(
        QStringLiteral("[%{time MM-dd h:mm:ss}] [%{type}]%{if-category} [%{category}]%{endif} %{message}"));
    folder = std::make_unique<QTemporaryDir>();
    logger = std::make_unique<FileLogger>(folder->path());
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
