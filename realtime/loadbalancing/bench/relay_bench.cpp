// Eight load-balancing clients in one game room of the relay stand-in on loopback, serviced every
// millisecond from one thread as the application's timer would: delivered 200-byte unreliable
// events per second at saturation, the share of frames delivered at the collaboration load (eight
// players sending 30 frames a second) and the round trip of a reliable event from one player to
// another and back, serviced every millisecond and every 33 ms.

#include "../../peer/tests/PeerRecorder.h"
#include "../../peer/tests/RelayStandin.h"

#include "relay/loadbalancing/Client.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Relay::LoadBalancing;
using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::JVector;
using Relay::Common::Object;
using Relay::Common::ValueObject;
using Clock = std::chrono::steady_clock;

namespace
{
constexpr int PLAYERS = 8;
constexpr int PAYLOAD = 200;
constexpr uint8_t FRAME = 1;
constexpr uint8_t PING = 2;
constexpr uint8_t PONG = 3;

class Player : public Listener
{
public:
    void debugReturn(int, const JString&) override {}
    void onRegionListReceived(const JVector<JString>&, const JVector<JString>&) override { regions = true; }
    void onConnected(int code, const JString&, const JString&, const JString&) override { connected = code; }
    void onRoomCreated(int, const Hashtable&, const Hashtable&, int code, const JString&) override
    {
        joined = code;
    }
    void onRoomJoined(int, const Hashtable&, const Hashtable&, int code, const JString&) override
    {
        joined = code;
    }
    void onCustomEvent(int sender, uint8_t code, const Object&) override
    {
        ++received;
        if (onEvent)
            onEvent(sender, code);
    }

    bool regions = false;
    int connected = -1;
    int joined = -1;
    long long received = 0;
    std::function<void(int, uint8_t)> onEvent;
};

struct Room
{
    PeerTesting::RelayStandin standin{{"--regions", "eu"}};
    std::vector<std::unique_ptr<Player>> players;
    std::vector<std::unique_ptr<Client>> clients;

    void serviceAll()
    {
        for (auto& client : clients)
            client->service();
    }
    bool serviceUntil(const std::function<bool()>& done)
    {
        return PeerTesting::serviceUntil([&] { serviceAll(); }, done);
    }
    // Every player reaches the master server, the first creates the room, the others join it.
    bool fill()
    {
        if (!standin.ready())
            return false;
        for (int i = 0; i < PLAYERS; ++i)
        {
            players.push_back(std::make_unique<Player>());
            clients.push_back(std::make_unique<Client>(
                *players.back(), L"bench", L"1.0",
                ClientConstructOptions(0, false, RegionSelectionMode::SELECT, false, 1)));
            const std::wstring user = L"player" + std::to_wstring(i);
            if (!clients.back()->connect(ConnectOptions(AuthenticationValues(), user.c_str(),
                                                        JString(standin.address("udp").c_str()))))
                return false;
        }
        for (int i = 0; i < PLAYERS; ++i)
            if (!serviceUntil([&] { return players[i]->regions; }) || !clients[i]->selectRegion(L"eu"))
                return false;
        if (!serviceUntil(
                [&] {
                    return std::all_of(players.begin(), players.end(),
                                       [](auto& p) { return p->connected >= 0; });
                }))
            return false;
        if (!clients[0]->opCreateRoom(L"bench") || !serviceUntil([&] { return players[0]->joined >= 0; }) ||
            players[0]->joined != 0)
            return false;
        for (int i = 1; i < PLAYERS; ++i)
            if (!clients[i]->opJoinRoom(L"bench"))
                return false;
        return serviceUntil(
                   [&] {
                       return std::all_of(players.begin(), players.end(),
                                          [](auto& p) { return p->joined == 0; });
                   }) &&
               serviceUntil([&] { return clients[0]->getCurrentlyJoinedRoom().getPlayerCount() == PLAYERS; });
    }
    long long received() const
    {
        long long sum = 0;
        for (const auto& player : players)
            sum += player->received;
        return sum;
    }
};

const std::vector<uint8_t> payload(PAYLOAD, 0x5A);

bool raise(Client& client, bool reliable, uint8_t code,
           const RaiseEventOptions& options = RaiseEventOptions())
{
    return client.opRaiseEvent(reliable, ValueObject<const uint8_t*>(payload.data(), PAYLOAD), code, options);
}

// Each player sends `perTick` unreliable events to all others every millisecond for two seconds;
// the events delivered to all players in that time, per second.
void BM_UnreliableEventsAtSaturation(benchmark::State& state)
{
    Room room;
    if (!room.fill())
    {
        state.SkipWithError("the room could not be filled");
        return;
    }
    const int perTick = int(state.range(0));
    double delivered = 0;
    double sent = 0;
    for (auto _ : state)
    {
        const long long before = room.received();
        long long raised = 0;
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::seconds(2))
        {
            for (auto& client : room.clients)
                for (int i = 0; i < perTick; ++i)
                    raised += raise(*client, false, FRAME);
            room.serviceAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        delivered = double(room.received() - before) / seconds;
        sent = double(raised * (PLAYERS - 1)) / seconds;
    }
    state.counters["delivered_per_s"] = delivered;
    state.counters["addressed_per_s"] = sent;
}
BENCHMARK(BM_UnreliableEventsAtSaturation)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Eight players send a 200-byte unreliable frame to all others 30 times a second for three
// seconds; the share of addressed frames that arrived (after a short drain).
void BM_CollaborationLoad(benchmark::State& state)
{
    Room room;
    if (!room.fill())
    {
        state.SkipWithError("the room could not be filled");
        return;
    }
    double share = 0;
    for (auto _ : state)
    {
        const long long before = room.received();
        long long raised = 0;
        const auto start = Clock::now();
        auto next = start;
        while (Clock::now() - start < std::chrono::seconds(3))
        {
            if (Clock::now() >= next)
            {
                for (auto& client : room.clients)
                    raised += raise(*client, false, FRAME);
                next += std::chrono::microseconds(33333);
            }
            room.serviceAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const long long addressed = raised * (PLAYERS - 1);
        room.serviceUntil(
            [&] {
                return room.received() - before >= addressed ||
                       Clock::now() - start > std::chrono::seconds(4);
            });
        share = double(room.received() - before) / double(addressed);
        state.counters["frames_addressed"] = double(addressed);
    }
    state.counters["delivered_share"] = share;
}
BENCHMARK(BM_CollaborationLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// A reliable event from player 1 to player 2, answered at once with one back; the time until the
// answer arrives, with every client serviced each `period` milliseconds.
void BM_ReliableRoundTrip(benchmark::State& state)
{
    Room room;
    if (!room.fill())
    {
        state.SkipWithError("the room could not be filled");
        return;
    }
    const auto period = std::chrono::milliseconds(state.range(0));
    const int trips = period.count() > 1 ? 100 : 1000;
    const int first = room.clients[0]->getLocalPlayer().getNumber();
    const int second = room.clients[1]->getLocalPlayer().getNumber();
    bool answered = false;
    room.players[1]->onEvent = [&](int, uint8_t code)
    {
        if (code == PING)
            raise(*room.clients[1], true, PONG, RaiseEventOptions().setTargetPlayers(&first, 1));
    };
    room.players[0]->onEvent = [&](int, uint8_t code) { answered = answered || code == PONG; };
    std::vector<double> milliseconds;
    std::vector<int> ticks;
    for (auto _ : state)
    {
        for (int i = 0; i < trips; ++i)
        {
            answered = false;
            const auto start = Clock::now();
            raise(*room.clients[0], true, PING, RaiseEventOptions().setTargetPlayers(&second, 1));
            int tick = 0;
            auto next = start;
            while (!answered)
            {
                room.serviceAll();
                if (answered)
                    break;
                next += period;
                std::this_thread::sleep_until(next);
                ++tick;
            }
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            ticks.push_back(tick);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::sort(ticks.begin(), ticks.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
    state.counters["median_ticks"] = ticks[ticks.size() / 2];
    state.counters["max_ticks"] = ticks.back();
}
BENCHMARK(BM_ReliableRoundTrip)->Arg(1)->Arg(33)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
