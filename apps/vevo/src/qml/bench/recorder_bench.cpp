// A 1920 x 1080 rendered frame on its way into a recording. handOver: the GUI thread's part, the
// image made into a video frame and accepted by the frame input (goal: under 8 ms on one core);
// a frame refused while the encoder's queue is full is offered again outside the measure.
// encode: a recording of 60 frames from start to closed file, per frame (the H.264 encoder's own
// cost, on as many cores as it takes).
#include "qml/main/video_frame_input.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <vevo/testsupport/qt_benchmark_main.hpp>

using namespace Tavrin::Selvo::Vevo;

namespace
{

struct Session
{
    explicit Session(const QString& path)
    {
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setVideoCodec(QMediaFormat::VideoCodec::H264);
        recorder.setMediaFormat(format);
        recorder.setVideoResolution(QSize(1920, 1080));
        recorder.setVideoFrameRate(60);
        recorder.setQuality(QMediaRecorder::HighQuality);
        recorder.setOutputLocation(QUrl::fromLocalFile(path));
        session.setVideoFrameInput(&input);
        session.setRecorder(&recorder);
    }

    Media::VideoFrameInput input;
    Media::MediaCaptureSession session;
    Media::MediaRecorder recorder;
};

QImage frameImage(int i)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv((i * 7) % 360, 200, 220));
    return image;
}

void handOver(benchmark::State& state)
{
    QTemporaryDir folder;
    Session session(folder.filePath(QStringLiteral("hand-over")));
    session.recorder.record();
    const QImage image = frameImage(0);
    qint64 time = 0;
    for (auto _ : state)
    {
        QVideoFrame frame = Media::videoFrameFromImage(image);
        frame.setEndTime(time);
        time += 16667;
        bool sent = session.input.sendVideoFrame(frame);
        state.PauseTiming();
        // A full encoder queue: the frame waits, outside the measure, until it is taken.
        while (!sent)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sent = session.input.sendVideoFrame(frame);
        }
        state.ResumeTiming();
    }
    session.recorder.stop();
}
BENCHMARK(handOver)->Unit(benchmark::kMillisecond)->Iterations(120);

void encode(benchmark::State& state)
{
    QTemporaryDir folder;
    QList<QImage> images;
    for (int i = 0; i < 60; ++i)
        images.append(frameImage(i));
    int round = 0;
    qint64 totalNs = 0;
    for (auto _ : state)
    {
        QElapsedTimer clock;
        clock.start();
        Session session(folder.filePath(QStringLiteral("encode%1").arg(round++)));
        session.recorder.record();
        qint64 time = 0;
        for (const QImage& image : images)
        {
            QVideoFrame frame = Media::videoFrameFromImage(image);
            frame.setEndTime(time);
            time += 16667;
            while (!session.input.sendVideoFrame(frame))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        session.recorder.stop();
        totalNs += clock.nsecsElapsed();
    }
    state.counters["ms_per_frame"] =
        double(totalNs) / 1e6 / (double(state.iterations()) * double(images.size()));
}
BENCHMARK(encode)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
