#pragma once
// One direction of a faulty link: datagrams go in, and leave when their time has come, minus the
// dropped ones, plus duplicates, delayed with jitter and shuffled within a reorder window. Every
// choice comes from one seeded generator, so a run repeats; a link that spares later tries drops
// only the first few tries of each command.

#include "Options.h"

#include <cstdint>
#include <random>
#include <sys/socket.h>
#include <vector>

namespace RelayStandin
{

struct Packet
{
    std::vector<uint8_t> bytes;
    sockaddr_storage peer{};
    socklen_t peerLength = 0;
    int64_t due = 0;
    // The latest try it carries: 1 for what its sender sends for the first time, 2 for a first
    // resend or the acknowledgement of a command heard for the second time, and so on.
    int tries = 1;
};

class FaultyLink
{
public:
    FaultyLink(const DirectionFaults& faults, uint32_t seed) : mFaults(faults), mRandom(seed) {}

    void push(Packet datagram, int64_t nowMs);
    // The datagrams whose time has come, in the order they leave.
    std::vector<Packet> takeDue(int64_t nowMs);
    // When the next datagram falls due; -1 when none waits.
    int64_t nextDue() const;

private:
    bool chance(double percent);
    void schedule(Packet datagram, int64_t nowMs);
    // Shuffles the reorder window's datagrams into the schedule, where takeDue finds them.
    void releaseWindow(int64_t nowMs);

    DirectionFaults mFaults;
    std::mt19937 mRandom;
    std::vector<Packet> mWindow;
    int64_t mWindowOpened = 0;
    std::vector<Packet> mScheduled;
};

// Milliseconds of the stand-in's monotonic clock.
int64_t monotonicMs();

} // namespace RelayStandin
