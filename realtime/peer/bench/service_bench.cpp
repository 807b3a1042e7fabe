// One service of a connected reliable-UDP peer: it takes a datagram of 8 acknowledgements for the
// messages sent before, and packs and sends 8 queued 200-byte messages.

#include "../tests/ScriptedPeer.h"

#include <benchmark/benchmark.h>

using namespace PeerTesting;

static void BM_EnetPeerService(benchmark::State& state)
{
    ScriptedSession session;
    if (!session.connect())
    {
        state.SkipWithError("the scripted connection did not connect");
        return;
    }
    // The peer reads the real clock from here on, as it does in use.
    session.peer->setClock(getTimeUnix);
    ScriptedConnect& connection = session.peer->connection();
    connection.keepSent = false;
    constexpr int MESSAGES = 8;
    const Bytes message(200, 0x5A);
    uint32_t sequence = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<Bytes> acks;
        for (int i = 0; i < MESSAGES && sequence > 0; ++i)
            acks.push_back(wire(CT_ACK, 1, 0, 0, {sequence - uint32_t(i), 0}));
        if (!acks.empty())
            connection.incoming.push_back(session.datagram(acks));
        for (int i = 0; i < MESSAGES; ++i)
            session.peer->send(CT_SENDRELIABLE, message.data(), unsigned(message.size()), 1);
        sequence += MESSAGES;
        state.ResumeTiming();
        session.peer->service();
    }
    if (session.peer->getPeerState() != PeerState::CONNECTED)
        state.SkipWithError("the peer lost its connection");
}
BENCHMARK(BM_EnetPeerService);
