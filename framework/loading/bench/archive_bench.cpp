// The archive of a shared model and its way back: packing a 20 MB model folder into memory (time
// and the process's peak memory) and unpacking it again, bare and as a model load.
#include "framework/base/selvo_framework.hpp"
#include "framework/loading/archive.hpp"
#include "framework/loading/model_folder.hpp"
#include "framework/loading/model_load_manager.hpp"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <random>

#include <sys/resource.h>

using namespace Tavrin::Selvo::Framework;

namespace
{

// Drops every Qt message: the archive walk logs at each header, and that output would otherwise
// land inside the timed loops.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Linux reports ru_maxrss in KiB, hence the division. The value is the high-water mark of the
// whole process and never falls, so a reading also holds everything that ran before it.
double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A model of 20 MB: an 8 MB moc of mildly repetitive data and three 4 MB textures of noise (PNG
// data does not compress further). Written in pieces, so that building it raises no peak.
struct TwentyMegabyteModel
{
    QTemporaryDir dir;
    // Paths relative to dir, in the order written; the packing benchmark hands this list to zip().
    QList<QString> files;
    double peakBeforeMiB = 0;

    TwentyMegabyteModel()
    {
        // The handler goes in first so that start-up is silent too. The SDK must be running before
        // packed() has the model3.json read.
        qInstallMessageHandler(&quiet);
        SelvoFramework::startUp();
        // The fixed seed gives the same bytes on every run, so archive sizes and times stay
        // comparable.
        std::mt19937 random(42);
        const auto write = [&](const QString& name, qint64 size, bool noise)
        {
            QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            QByteArray block(1 << 16, '\0');
            // Only whole 64 KiB blocks are written, so size must be a multiple of that: 8 << 20
            // takes 128 blocks, 4 << 20 takes 64.
            for (qint64 written = 0; written < size; written += block.size())
            {
                // Values 0 to 15 carry 4 random bits per byte, which leaves gzip about half to
                // save; noise uses all 8 bits.
                for (qsizetype i = 0; i < block.size(); ++i)
                    block[i] = char(noise ? random() : (random() % 16));
                f.write(block);
            }
            files.append(name);
        };
        QFile json(dir.filePath("m.model3.json"));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"Version": 3, "FileReferences": {"Moc": "m.moc3", "Textures": [
            "m.4096/texture_00.png", "m.4096/texture_01.png", "m.4096/texture_02.png"]}})");
        json.close();
        files.append("m.model3.json");
        write("m.moc3", 8 << 20, false);
        for (int i = 0; i < 3; ++i)
            write(QString("m.4096/texture_%1.png").arg(i, 2, 10, QChar('0')), 4 << 20, true);
        // Read last, so that start-up and writing the files count in the baseline and not in the
        // growth.
        peakBeforeMiB = peakResidentMiB();
    }
};

TwentyMegabyteModel& model()
{
    static TwentyMegabyteModel m;
    return m;
}

// Packed once, on first use, and shared by the two reading benchmarks, which fetch it before their
// timed loops. The packing benchmark stays away from it, since this packing would raise the peak
// it measures.
const QByteArray& packed()
{
    static const QByteArray bytes = zip(QFileInfo(model().dir.filePath("m.model3.json")));
    return bytes;
}

void BM_ZipOnMemory20MB(benchmark::State& state)
{
    TwentyMegabyteModel& m = model();
    qsizetype size = 0;
    for (auto _ : state)
    {
        const QByteArray archive = zip(QDir(m.dir.path()), m.files);
        size = archive.size();
        benchmark::DoNotOptimize(archive.constData());
    }
    state.counters["archive_MiB"] = double(size) / (1 << 20);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
    state.counters["peak_rss_growth_MiB"] = peakResidentMiB() - m.peakBeforeMiB;
}
BENCHMARK(BM_ZipOnMemory20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnzipOnMemory20MB(benchmark::State& state)
{
    const QByteArray& archive = packed();
    for (auto _ : state)
    {
        // Each call walks the archive twice, first adding up the stated sizes, then unpacking. A
        // gzip stream cannot be skipped without inflating it, so the time covers both passes.
        const auto entries = unzipOnMemory(archive);
        benchmark::DoNotOptimize(entries.constData());
    }
    state.counters["archive_MiB"] = double(archive.size()) / (1 << 20);
}
BENCHMARK(BM_UnzipOnMemory20MB)->Unit(benchmark::kMillisecond);

void BM_ZipModelLoad20MB(benchmark::State& state)
{
    const QByteArray& archive = packed();
    ModelLoadManager manager;
    for (auto _ : state)
    {
        // Times unpacking and building the file set together; with a null progress nothing is
        // reported.
        const ModelLoadResult result = manager.load(archive, nullptr);
        if (!result.has_value())
            state.SkipWithError("the archive did not load");
        benchmark::DoNotOptimize(&result);
    }
}
BENCHMARK(BM_ZipModelLoad20MB)->Unit(benchmark::kMillisecond);

} // namespace
