// The wrapper's share of a frame: the fourteen measures on 478 landmarks (goal: under 20 µs), the
// hand-over of a camera frame to the tracker process (goal: under 5 ms) and, recorded, the
// analysis of a frame in the process.
#include "face_mesh.hpp"
#include "hands.hpp"
#include "library/tracker_link.hpp"
#include "library/tracker_wire.hpp"
#include "scripted_library.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <vevo/testsupport/test_videos.hpp>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Tavrin::Selvo;

namespace
{

// The local sockets want an application object.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "vevo_mediapipe_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
    {
        new QCoreApplication(argc, argv);
    }
}

// Two frames a second of a sample clip the program ships as a camera, as RGB32 pictures.
std::vector<QImage> sampleFrames(const QString& clip)
{
    QTemporaryDir folder;
    const QString path = QStringLiteral(VEVO_TREE_BIN "/../share/selvo-vevo/cameras/") + clip;
    std::vector<QImage> frames;
    if (!vevo::testsupport::runFfmpeg({QStringLiteral("-i"), path, QStringLiteral("-vf"),
                                       QStringLiteral("fps=2"),
                                       folder.filePath(QStringLiteral("%03d.png"))}) &&
        !QFileInfo::exists(folder.filePath(QStringLiteral("001.png"))))
        return frames;
    for (const QString& name :
         QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        frames.push_back(QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return frames;
}

} // namespace

static void BM_FourteenMeasures(benchmark::State& state)
{
    Testing::ScriptedLibrary library;
    library.script.face = Testing::uprightFace();
    MediaPipe::FaceMesh mesh;
    unsigned char pixel[3] = {};
    mesh.update(pixel, 1, 1);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mesh.pitch() + mesh.yaw() + mesh.roll() + mesh.x() + mesh.y() + mesh.z() +
                                 mesh.browYLeft() + mesh.browYRight() + mesh.blinkLeft() + mesh.blinkRight() +
                                 mesh.eyeLookX() + mesh.eyeLookY() + mesh.mouthOpen() + mesh.mouthSpread());
    }
}
BENCHMARK(BM_FourteenMeasures);

// A camera frame (RGB32, as cameras deliver) converted and handed to the library, which copies it.
static void BM_FrameToLibrary640x480(benchmark::State& state)
{
    Testing::ScriptedLibrary library;
    MediaPipe::FaceMesh mesh;
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    for (auto _ : state)
    {
        mesh.update(frame);
    }
}
BENCHMARK(BM_FrameToLibrary640x480)->Unit(benchmark::kMillisecond);

// A 640 × 480 frame over the wire to a tracker process that answers at once (a local server of
// the benchmark's own under the process's name): the hand-over without the analysis (goal: under
// 5 ms).
static void BM_FrameHandOver640x480(benchmark::State& state)
{
    ensureApplication();
    const QString name = mediapipe::tracker_link::serverName();
    QLocalServer::removeServer(name);
    std::atomic<bool> stop{false};
    QSemaphore ready;
    std::unique_ptr<QThread> server(QThread::create(
        [&]
        {
            QLocalServer local;
            local.listen(name);
            ready.release();
            mediapipe::wire::Reply created;
            created.tracker = 1;
            const QByteArray answer = mediapipe::wire::encode(created, false);
            while (!stop)
            {
                if (!local.waitForNewConnection(100))
                {
                    continue;
                }
                std::unique_ptr<QLocalSocket> socket(local.nextPendingConnection());
                QByteArray request;
                while (request.size() < mediapipe::wire::RequestHeaderSize && socket->waitForReadyRead(5000))
                {
                    request += socket->readAll();
                }
                const auto header =
                    mediapipe::wire::parseRequestHeader(request.left(mediapipe::wire::RequestHeaderSize));
                while (header &&
                       request.size() < mediapipe::wire::RequestHeaderSize + header->pixels.size() &&
                       socket->waitForReadyRead(5000))
                {
                    request += socket->readAll();
                }
                socket->write(answer);
                socket->waitForBytesWritten(5000);
                socket->disconnectFromServer();
            }
        }));
    server->start();
    ready.acquire();
    {
        MediaPipe::FaceMesh mesh;
        QImage frame(640, 480, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        for (auto _ : state)
        {
            mesh.update(frame);
        }
    }
    stop = true;
    server->wait();
}
BENCHMARK(BM_FrameHandOver640x480)->Unit(benchmark::kMillisecond)->UseRealTime();

// One analysed 640 × 480 frame of the astronaut picture through the real tracker process (needs
// the tree, the pictures and a display; recorded, no goal).
static void BM_FaceAnalysisInTheTracker(benchmark::State& state)
{
    ensureApplication();
    MediaPipe::setDataPath(VEVO_TREE_BIN);
    const QImage picture = QImage(QStringLiteral(VEVO_FIXTURES "/astronaut.png"))
                               .scaled(640, 480)
                               .convertToFormat(QImage::Format_RGB32);
    MediaPipe::FaceMesh mesh;
    mesh.update(picture); // starts the process and the solution
    if (!mesh.detected())
    {
        state.SkipWithError("no face found: is there a display, and did install-deps fetch the pictures?");
        return;
    }
    for (auto _ : state)
    {
        mesh.update(picture);
    }
}
BENCHMARK(BM_FaceAnalysisInTheTracker)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// One analysed frame of the hand picture through the real tracker process (recorded, no goal).
static void BM_HandsAnalysisInTheTracker(benchmark::State& state)
{
    ensureApplication();
    MediaPipe::setDataPath(VEVO_TREE_BIN);
    const QImage picture =
        QImage(QStringLiteral(VEVO_FIXTURES "/handSrc.jpg")).convertToFormat(QImage::Format_RGB32);
    try
    {
        MediaPipe::Hands hands;
        hands.update(picture); // starts the process and the solution
        for (auto _ : state)
        {
            hands.update(picture);
        }
        state.counters["found"] = hands.leftDetected() || hands.rightDetected() ? 1 : 0;
    }
    catch (const std::exception& error)
    {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_HandsAnalysisInTheTracker)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Faces found per second in the frames of the sample face clip through the real tracker process,
// with the face tracker alone (0) and with a hand tracker analysing the sample hand clip in the
// same process meanwhile (1), as a face and hands on one camera run (recorded, no goal).
static void BM_FacesFoundPerSecond(benchmark::State& state)
{
    ensureApplication();
    MediaPipe::setDataPath(VEVO_TREE_BIN);
    const std::vector<QImage> faces = sampleFrames(QStringLiteral("Sample face.webm"));
    const std::vector<QImage> hands = sampleFrames(QStringLiteral("Sample hand.webm"));
    if (faces.empty() || hands.empty())
    {
        state.SkipWithError("no sample clips: build the target selvo_vevo_sample_cameras");
        return;
    }
    MediaPipe::FaceMesh mesh;
    mesh.update(faces.front()); // starts the process and the solution
    std::atomic<bool> stop = false;
    std::atomic<int> handFrames = 0;
    std::thread handThread;
    if (state.range(0) == 1)
    {
        std::atomic<bool> started = false;
        handThread = std::thread(
            [&]
            {
                MediaPipe::Hands tracker;
                tracker.update(hands.front());
                started = true;
                for (std::size_t i = 0; !stop; ++i)
                {
                    tracker.update(hands[i % hands.size()]);
                    ++handFrames;
                }
            });
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::int64_t found = 0;
    std::size_t frame = 0;
    for (auto _ : state)
    {
        mesh.update(faces[frame++ % faces.size()]);
        found += mesh.detected() ? 1 : 0;
    }
    stop = true;
    if (handThread.joinable())
        handThread.join();
    state.counters["faces"] = benchmark::Counter(double(found), benchmark::Counter::kIsRate);
    state.counters["found"] = double(found) / double(state.iterations());
    state.counters["hands"] = benchmark::Counter(double(handFrames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FacesFoundPerSecond)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(32);
