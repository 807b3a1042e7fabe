#include "relay/peer/TrafficStats.h"

#include <gtest/gtest.h>

using namespace Relay::Beam;
using Relay::Common::JString;

TEST(TrafficStats, TransportCountsAndText)
{
    Internal::TrafficStatsCounter incoming(12);
    for (int i = 0; i < 10; ++i)
    {
        incoming.incrementTotalPacketCount();
        incoming.countTotalCommandsInPackets(1);
    }
    incoming.countReliableOpCommand(40);
    incoming.countUnreliableOpCommand(30);
    incoming.countFragmentOpCommand(10);
    incoming.countControlCommand(20);
    EXPECT_EQ(incoming.getTotalCommandBytes(), 100);
    EXPECT_EQ(incoming.getTotalCommandCount(), 4);
    EXPECT_EQ(incoming.getTotalPacketBytes(), 220);
    EXPECT_EQ(
        incoming.toString(),
        JString(
            L"TotalPacketBytes: 220 TotalCommandBytes: 100 TotalPacketCount: 10 TotalCommandsInPackets: 10"));
    incoming.setTimestampOfLastAck(77);
    EXPECT_EQ(incoming.getTimestampOfLastAck(), 77);
}

TEST(TrafficStats, GameLevelDeltasCallbacksAndReset)
{
    Internal::TrafficStatsGameLevelCounter game;
    game.dispatchIncomingCommandsCalled(1000);
    EXPECT_EQ(game.getLongestDeltaBetweenDispatching(), 0);
    game.dispatchIncomingCommandsCalled(1030);
    game.dispatchIncomingCommandsCalled(1040);
    EXPECT_EQ(game.getLongestDeltaBetweenDispatching(), 30);
    EXPECT_EQ(game.getDispatchIncomingCommandsCalls(), 3);

    game.timeForEventCallback(3, 5);
    game.timeForEventCallback(4, 5);
    EXPECT_EQ(game.getLongestEventCallback(), 5);
    EXPECT_EQ(game.getLongestEventCallbackCode(), 3);
    game.timeForResponseCallback(226, 9);
    game.sendOutgoingCommandsCalled(500);
    game.sendOutgoingCommandsCalled(520);
    EXPECT_EQ(
        game.toStringVitalStats(),
        JString(L"Longest delta between Send: 20ms Dispatch: 30ms. Longest callback OnEv: 3=5ms OnResp: "
                L"226=9ms. Calls of Send: 2 Dispatch: 3."));

    game.countOperation(10);
    game.countResult(20);
    game.countEvent(30);
    EXPECT_EQ(game.getTotalByteCount(), 60);
    EXPECT_EQ(game.getTotalIncomingMessageCount(), 2);
    EXPECT_EQ(game.toString(), JString(L"OperationByteCount: 10 ResultByteCount: 20 EventByteCount: 30"));

    game.resetMaximumCounters();
    EXPECT_EQ(game.getLongestEventCallback(), 0);
    EXPECT_EQ(game.getLongestDeltaBetweenSending(), 0);
    EXPECT_EQ(game.getDispatchIncomingCommandsCalls(), 3);
    // The first call after the reset measures no delta, however long ago the last one was.
    game.dispatchIncomingCommandsCalled(90000);
    EXPECT_EQ(game.getLongestDeltaBetweenDispatching(), 0);
    game.dispatchIncomingCommandsCalled(90004);
    EXPECT_EQ(game.getLongestDeltaBetweenDispatching(), 4);
}
