// The stand-in's faulty link: what goes in leaves once, reordered within its window and dropped
// at its rate, however the datagrams come (one at a time or in bursts that fill the window).

#include "Faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using RelayStandin::DirectionFaults;
using RelayStandin::FaultyLink;
using RelayStandin::Packet;

namespace
{

Packet numbered(uint32_t number)
{
    Packet packet;
    for (int shift = 0; shift < 32; shift += 8)
        packet.bytes.push_back(uint8_t(number >> shift));
    return packet;
}

uint32_t numberOf(const Packet& packet)
{
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i)
        number |= uint32_t(packet.bytes[size_t(i)]) << (8 * i);
    return number;
}

struct Case
{
    const char* name;
    double dropPercent;
    int reorderWindow;
    // Datagrams pushed in the same millisecond, as a server does when it answers several at once.
    int burst;
};

class FaultyLinkTest : public testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(FaultyLinkTest, WhatIsNotDroppedLeavesOnceAndTheDropsKeepToTheirRate)
{
    const Case& c = GetParam();
    DirectionFaults faults;
    faults.dropPercent = c.dropPercent;
    faults.reorderWindow = c.reorderWindow;
    FaultyLink link(faults, 7);
    constexpr uint32_t count = 20000;
    std::vector<uint32_t> left;
    int64_t now = 1000;
    for (uint32_t sent = 0; sent < count;)
    {
        for (int i = 0; i < c.burst && sent < count; ++i)
            link.push(numbered(sent++), now);
        now += 1;
        for (const Packet& packet : link.takeDue(now))
            left.push_back(numberOf(packet));
    }
    // The last window lets go once its time is up.
    now += 100;
    for (const Packet& packet : link.takeDue(now))
        left.push_back(numberOf(packet));
    EXPECT_EQ(link.nextDue(), -1);

    std::vector<uint32_t> sorted = left;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a datagram left twice";
    const double keptPercent = 100.0 * double(left.size()) / count;
    EXPECT_NEAR(keptPercent, 100.0 - c.dropPercent, 1.5);
    if (c.reorderWindow > 1)
        EXPECT_FALSE(std::is_sorted(left.begin(), left.end()));
    else
        EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Links, FaultyLinkTest,
    testing::Values(Case{"Clean", 0, 0, 1}, Case{"Lossy", 30, 0, 4}, Case{"ReorderedOneAtATime", 0, 4, 1},
                    Case{"ReorderedInBursts", 0, 4, 6}, Case{"LossyAndReorderedInBursts", 30, 4, 4}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A link that spares later tries drops only the first tries it may: at a drop rate of 100 % every
// later try still leaves, and without the spare none does.
TEST(FaultyLinkRepeats, ASparingLinkDropsOnlyTheFirstTriesItMay)
{
    for (const int lostTriesAtMost : {1, 2, 0})
    {
        SCOPED_TRACE(lostTriesAtMost);
        DirectionFaults faults;
        faults.dropPercent = 100;
        faults.reorderWindow = 4;
        faults.lostTriesAtMost = lostTriesAtMost;
        FaultyLink link(faults, 7);
        std::vector<uint32_t> left;
        int64_t now = 1000;
        // First, second and third tries in turn.
        const auto triesOf = [](uint32_t sent) { return int(sent % 3) + 1; };
        for (uint32_t sent = 0; sent < 200; ++sent)
        {
            Packet packet = numbered(sent);
            packet.tries = triesOf(sent);
            link.push(std::move(packet), now++);
            for (const Packet& out : link.takeDue(now))
                left.push_back(numberOf(out));
        }
        for (const Packet& out : link.takeDue(now + 100))
            left.push_back(numberOf(out));
        std::sort(left.begin(), left.end());
        std::vector<uint32_t> later;
        for (uint32_t sent = 0; lostTriesAtMost > 0 && sent < 200; ++sent)
        {
            if (triesOf(sent) > lostTriesAtMost)
                later.push_back(sent);
        }
        EXPECT_EQ(left, later);
    }
}
