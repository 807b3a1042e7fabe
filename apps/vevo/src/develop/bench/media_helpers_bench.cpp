// The media helpers' costs: a whole frame pass of the decoder over a 10-s 640 × 360 clip at
// 10 frames per second (goal: under 5 s), and the conversion of one 1280 × 720 frame of a video
// sink into a picture, as the frame inputs convert what a sink hands them (goal: under 3 ms).
#include "develop/media_file_decoder.hpp"

#include <vevo/testsupport/qt_benchmark_main.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <benchmark/benchmark.h>

#include <cstring>

using Tavrin::Selvo::QtEx::MediaFileDecoder;

namespace
{

void BM_DecoderFramePass(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.webm"));
    if (!vevo::testsupport::runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=640x360:rate=30:duration=10",
                                       "-c:v", "libvpx", "-b:v", "1M", path}))
    {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    qint64 frames = 0;
    for (auto _ : state)
    {
        MediaFileDecoder decoder;
        decoder.setSource(path);
        QEventLoop loop;
        QObject::connect(&decoder, &MediaFileDecoder::videoFrameReady, [&] { ++frames; });
        QObject::connect(&decoder, &MediaFileDecoder::finished, &loop, &QEventLoop::quit);
        QObject::connect(&decoder, &MediaFileDecoder::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        decoder.start();
        loop.exec();
    }
    state.counters["frames_per_pass"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_DecoderFramePass)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A frame as a video sink delivers it (planar YUV 4:2:0). A frame keeps the picture it was
// converted to, so every round converts a frame of its own.
QVideoFrame makeFrame(QSize size)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_YUV420P));
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane)
        std::memset(frame.bits(plane), plane == 0 ? 100 : 128, std::size_t(frame.mappedBytes(plane)));
    frame.unmap();
    return frame;
}

void BM_SinkFrameToImage(benchmark::State& state)
{
    const QSize size(1280, 720);
    for (auto _ : state)
    {
        state.PauseTiming();
        const QVideoFrame frame = makeFrame(size);
        state.ResumeTiming();
        QImage image = frame.toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SinkFrameToImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
