// 100,000,000 bytes up in parts and down again through the online stand-in, on loopback. Goals:
// each way under 5 s, and the process's peak resident memory under 600 MB (counter peak_MB).

#include "online/deployment.hpp"
#include "online/file_api_manager.hpp"
#include "online/split_downloader.hpp"
#include "online/split_uploader.hpp"

#include <standin_process.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

using namespace Tavrin::Selvo;

struct Service
{
    QTemporaryDir data;
    OnlineStandin::StandinProcess standin;
    QNetworkAccessManager network;
    ModelUploader::FileApiManager api;
    QByteArray payload;
    // Holds the parts the download benchmark fetches; the service is never destroyed, so neither
    // is it, and its parts stay stored.
    std::unique_ptr<ModelUploader::SplitUploader> keeper;
};

Service& service()
{
    // Static, because QCoreApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "online_transfer_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp)
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
        new QCoreApplication(argc, argv);
    }
    static Service* const s = []
    {
        auto* created = new Service;
        if (!created->standin.start(QStringLiteral(VEVO_ONLINE_STANDIN),
                                    created->data.filePath(QStringLiteral("data"))))
        {
            qFatal("the online stand-in did not start");
        }
        Online::Deployment deployment;
        deployment.onlineServiceUrl = created->standin.baseUrl();
        deployment.developmentServiceUrl = created->standin.baseUrl();
        Online::Deployment::set(deployment);
        // The service lives to the end of the process; its stored parts go with it.
        std::atexit([] { QDir(service().data.path()).removeRecursively(); });
        created->payload = QByteArray(ModelUploader::SplitUploader::maxDataSize, Qt::Uninitialized);
        // The fixed seed gives the same bytes in each run. They are filled four at a time, so
        // 100,000,000 bytes take 25,000,000 numbers.
        QRandomGenerator(67).fillRange(reinterpret_cast<quint32*>(created->payload.data()),
                                       created->payload.size() / qsizetype(sizeof(quint32)));
        return created;
    }();
    return *s;
}

// Runs the event loop until done() holds or two minutes have passed. The condition is checked once
// more at the end, so a transfer that finishes in the last round still counts.
bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 120000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return done();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes, so 614,400 becomes 600. It is the highest value since
    // the process started and does not fall again.
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_SplitUpload100MB(benchmark::State& state)
{
    Service& s = service();
    int round = 0;
    for (auto _ : state)
    {
        ModelUploader::SplitUploader uploader(&s.network, &s.api);
        bool done = false;
        QObject::connect(&uploader, &ModelUploader::SplitUploader::uploaded, [&] { done = true; });
        QObject::connect(&uploader, &ModelUploader::SplitUploader::uploadFailed, [&] { done = true; });
        // Both signals only end the wait; isCompleted() then tells success from failure. The round
        // number gives each upload a name of its own: up0, up1, up2.
        if (!uploader.upload(QStringLiteral("bench"), 0, s.payload, QStringLiteral("up%1").arg(round++)) ||
            !waitUntil([&] { return done; }) || !uploader.isCompleted())
        {
            state.SkipWithError("upload failed");
            break;
        }
        // Clearing up stays out of the measured time, and the wait lets its requests finish while
        // the uploader still exists, before the next round starts.
        state.PauseTiming();
        uploader.remove();
        waitUntil([&] { return !s.api.transferring(); });
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * s.payload.size());
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_SplitDownload100MB(benchmark::State& state)
{
    Service& s = service();
    if (!s.keeper)
    {
        s.keeper = std::make_unique<ModelUploader::SplitUploader>(&s.network, &s.api);
        bool done = false;
        QObject::connect(s.keeper.get(), &ModelUploader::SplitUploader::uploaded, [&] { done = true; });
        if (!s.keeper->upload(QStringLiteral("bench"), 1, s.payload, QStringLiteral("down")) ||
            !waitUntil([&] { return done; }))
        {
            state.SkipWithError("upload for the download failed");
            return;
        }
    }
    const QList<QUrl> parts = s.keeper->downloadUrls();
    for (auto _ : state)
    {
        ModelUploader::SplitDownloader downloader(&s.network, &s.api);
        // Minus one means that nothing has arrived yet, so even an empty result ends the wait and
        // is then rejected by the size check.
        qsizetype size = -1;
        bool failed = false;
        QObject::connect(&downloader, &ModelUploader::SplitDownloader::downloaded,
                         [&](const QByteArray& bytes) { size = bytes.size(); });
        QObject::connect(&downloader, &ModelUploader::SplitDownloader::downloadFailed,
                         [&] { failed = true; });
        if (!downloader.download(parts) || !waitUntil([&] { return size >= 0 || failed; }) ||
            size != s.payload.size())
        {
            state.SkipWithError("download failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * s.payload.size());
    state.counters["peak_MB"] = peakMegabytes();
}

// Wall-clock time includes the waiting for the other process, which CPU time would leave out.
BENCHMARK(BM_SplitUpload100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SplitDownload100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
