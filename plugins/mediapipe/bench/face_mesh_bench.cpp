// The wrapper's share of a frame: the fourteen measures on 478 landmarks (goal: under 20 µs) and
// the hand-over of a camera frame as packed RGB888 (part of the 5 ms hand-over goal).
#include "face_mesh.hpp"
#include "scripted_library.hpp"

#include <benchmark/benchmark.h>

using namespace Tavrin::Selvo;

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
