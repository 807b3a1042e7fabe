// Round trips of 200-byte messages from a peer to the relay stand-in and back on loopback, over
// reliable UDP, TCP and WebSocket, one message at a time: the median, p99 and worst of 1000.
// "Loop1ms" services the peer every millisecond, as an application's timer would, so a round trip
// takes at least one period; "Busy" services it without pause, which leaves the transports' own
// latency.

#include "../../tests/PeerRecorder.h"
#include "../../tests/RelayStandin.h"

#include "relay/peer/BeamPeer.h"
#include "relay/peer/StatusCode.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace Relay::Beam;
using Relay::Common::JString;

namespace
{
constexpr int MESSAGES = 1000;
constexpr int PAYLOAD = 190;

void roundTrips(benchmark::State& state, uint8_t protocol, const char* endpoint, bool everyMillisecond)
{
    PeerTesting::RelayStandin standin({});
    PeerTesting::PeerRecorder listener;
    BeamPeer peer(listener, protocol, 1);
    const auto pause = [&]
    {
        if (everyMillisecond)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            std::this_thread::yield();
    };
    const auto step = [&]
    {
        peer.service();
        pause();
    };
    if (!standin.ready() ||
        !peer.connect(JString(standin.address(endpoint).c_str()), JString(L"vevo-bench")) ||
        !PeerTesting::serviceUntil(step, [&] { return listener.saw(StatusCode::Connect); }))
    {
        state.SkipWithError("no connection to the stand-in");
        return;
    }
    OperationRequest request(11);
    const std::vector<unsigned char> payload(PAYLOAD, 0x5A);
    request.getParameters().getHashtable().put((unsigned char)2, payload.data(), int(payload.size()));
    std::vector<double> milliseconds;
    for (auto _ : state)
    {
        milliseconds.clear();
        listener.responses.clear();
        for (int i = 0; i < MESSAGES; ++i)
        {
            request.getParameters().getHashtable().put((unsigned char)1, i);
            const auto start = std::chrono::steady_clock::now();
            peer.opCustom(request, true);
            // The reply is looked for after each service, before the loop waits again.
            for (peer.service(); listener.responses.size() <= size_t(i); peer.service())
                pause();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
    state.counters["message_bytes"] = peer.getByteCountLastOperation();
}
} // namespace

BENCHMARK_CAPTURE(roundTrips, Udp_Loop1ms, ConnectionProtocol::UDP, "udp", true)->Iterations(1);
BENCHMARK_CAPTURE(roundTrips, Tcp_Loop1ms, ConnectionProtocol::TCP, "tcp", true)->Iterations(1);
BENCHMARK_CAPTURE(roundTrips, WebSocket_Loop1ms, ConnectionProtocol::WS, "ws", true)->Iterations(1);
BENCHMARK_CAPTURE(roundTrips, Udp_Busy, ConnectionProtocol::UDP, "udp", false)->Iterations(1);
BENCHMARK_CAPTURE(roundTrips, Tcp_Busy, ConnectionProtocol::TCP, "tcp", false)->Iterations(1);
BENCHMARK_CAPTURE(roundTrips, WebSocket_Busy, ConnectionProtocol::WS, "ws", false)->Iterations(1);

int main(int argc, char** argv)
{
    // The WebSocket client's thread wants an application object; its loop never runs here.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
