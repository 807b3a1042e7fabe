// The motion-capture hot path, once per frame of every sender: one 27-bone frame datagram parsed
// and applied to a skeleton, then solved into the body pose (goal under 50 us together), and the
// two halves alone.
#include "input/mocopi_body_pose.hpp"
#include "input/mocopi_bone.hpp"
#include "input/mocopi_device.hpp"
#include "sensor_poses.hpp"

#include <benchmark/benchmark.h>

namespace Mocopi = Tavrin::Selvo::Mocopi;
namespace MocapSender = Tavrin::Selvo::MocapSender;

namespace
{

// Two frames of a walk, taken in turn so that every bone's matrix changes each time.
struct Walk
{
    Walk()
    {
        Mocopi::DeviceApplier applier(&device);
        Mocopi::parseDatagram(MocapSender::skeletonDatagram(), applier);
        for (int i = 0; i < 2; ++i)
        {
            frames[i] = MocapSender::frameDatagram(MocapSender::poseAt(QStringLiteral("walk"), 0.3 + 0.2 * i),
                                                   std::uint32_t(i), 0.0f, 1.7e9);
        }
    }
    Mocopi::Device device{QHostAddress::LocalHost, 12351};
    QByteArray frames[2];
};

void BM_ParseAndSolveFrame(benchmark::State& state)
{
    Walk walk;
    Mocopi::DeviceApplier applier(&walk.device);
    int i = 0;
    for (auto _ : state)
    {
        Mocopi::parseDatagram(walk.frames[i ^= 1], applier);
        benchmark::DoNotOptimize(Mocopi::solveBodyPose(walk.device.bones()));
    }
    state.counters["datagram bytes"] = double(walk.frames[0].size());
}
BENCHMARK(BM_ParseAndSolveFrame);

void BM_ParseFrame(benchmark::State& state)
{
    Walk walk;
    Mocopi::DeviceApplier applier(&walk.device);
    int i = 0;
    for (auto _ : state)
    {
        Mocopi::parseDatagram(walk.frames[i ^= 1], applier);
    }
}
BENCHMARK(BM_ParseFrame);

void BM_SolveBodyPose(benchmark::State& state)
{
    Walk walk;
    Mocopi::DeviceApplier applier(&walk.device);
    Mocopi::parseDatagram(walk.frames[0], applier);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Mocopi::solveBodyPose(walk.device.bones()));
    }
}
BENCHMARK(BM_SolveBodyPose);

} // namespace
