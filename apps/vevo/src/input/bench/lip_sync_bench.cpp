// One 10 ms chunk of the microphone (480 float samples) through the lip-sync manager: the
// effector's loudness and vowel analysis, the analyser's mouth shape and the published source
// parameters (goal under 10 us). A voiced chunk runs the whole vowel analysis; a quiet one stops
// after the loudness.
#include "input/lip_sync.hpp"
#include "input/lip_sync_audio_input.hpp"
#include "input/lip_sync_manager.hpp"

#include <vevo/testsupport/qt_benchmark_main.hpp>
#include <vevo/testsupport/voice_signals.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

namespace Vevo = Tavrin::Selvo::Vevo;

namespace
{

constexpr int rate = 48000;
constexpr int chunkFrames = rate / 100;

void runChunks(benchmark::State& state, const std::vector<float>& sound)
{
    Vevo::LipSyncManager manager;
    manager.analyser()->init(Vevo::monoFloatFormat());
    qint64 published = 0;
    QObject::connect(&manager, &Vevo::LipSyncManager::sourceParametersChanged,
                     [&published](const Tavrin::Selvo::Framework::SourceParameters&) { ++published; });
    std::vector<QByteArray> chunks;
    for (size_t at = 0; at + chunkFrames <= sound.size(); at += chunkFrames)
    {
        chunks.emplace_back(reinterpret_cast<const char*>(sound.data() + at), chunkFrames * sizeof(float));
    }
    size_t next = 0;
    for (auto _ : state)
    {
        Q_EMIT manager.audioBufferChanged(chunks[next]);
        next = (next + 1) % chunks.size();
    }
    state.counters["published"] = static_cast<double>(published);
    state.SetItemsProcessed(state.iterations());
}

void BM_VoicedChunk(benchmark::State& state)
{
    runChunks(state, vevo::testsupport::VoicedSamples(rate, rate));
}
BENCHMARK(BM_VoicedChunk);

void BM_QuietChunk(benchmark::State& state)
{
    std::vector<float> hum(rate);
    for (int n = 0; n < rate; ++n)
    {
        hum[n] = 0.001f * std::sin(2.0f * 3.14159265f * 50.0f * n / rate);
    }
    runChunks(state, hum);
}
BENCHMARK(BM_QuietChunk);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
