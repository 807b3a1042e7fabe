// The client's own rules without a server: the operations it refuses in the wrong state, and what
// events and responses do to its room and tell the application.

#include "RecordingClient.h"

#include "relay/loadbalancing/Client.h"

#include "relay/common/BaseCharString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Relay::LoadBalancing;
using Relay::Beam::EventData;
using Relay::Beam::OperationResponse;
using Relay::Beam::Parameters;
using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::JVector;
using Relay::Common::Object;
using Relay::Common::ValueObject;

using LbTesting::text;

namespace
{
class Application : public Listener
{
public:
    void debugReturn(int, const JString& line) override { log.push_back(text(line)); }
    void onPlayerJoined(int number, const JVector<int>& numbers, const Player& player) override
    {
        calls.push_back("joined " + std::to_string(number) + " of " + std::to_string(numbers.getSize()) +
                        " " + text(player.getName()));
    }
    void onPlayerLeft(int number, bool inactive) override
    {
        calls.push_back("left " + std::to_string(number) + (inactive ? " inactive" : ""));
    }
    void onMasterClientChanged(int id, int oldID) override
    {
        calls.push_back("master " + std::to_string(id) + " from " + std::to_string(oldID));
    }
    void onCustomEvent(int sender, uint8_t code, const Object& content) override
    {
        calls.push_back("event " + std::to_string(code) + " from " + std::to_string(sender) + " " +
                        text(ValueObject<JString>(&content).getDataCopy()));
    }
    void onRoomCreated(int number, const Hashtable& room, const Hashtable& players, int code,
                       const JString& message) override
    {
        calls.push_back("created " + std::to_string(number) + " " + std::to_string(room.getSize()) +
                        std::to_string(players.getSize()) + " " + std::to_string(code) + " " + text(message));
    }
    void onCustomOperationResponse(const OperationResponse& response) override
    {
        calls.push_back("response " + std::to_string(response.getOperationCode()));
    }
    bool logged(const std::string& part) const
    {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> log;
    std::vector<std::string> calls;
};

EventData event(uint8_t code, int sender, const std::function<void(Parameters&)>& more = {})
{
    Parameters parameters;
    parameters.getHashtable().put(uint8_t(254), sender);
    if (more)
        more(parameters);
    return EventData(code, parameters);
}
} // namespace

TEST(Client, RefusesOperationsOutsideTheirStates)
{
    struct Case
    {
        const char* name;
        std::function<bool(Client&)> call;
        const char* message; // nullptr: refused without a word
    };
    const Case cases[] = {
        {"leave room", [](Client& c) { return c.opLeaveRoom(); }, "no gameroom is currently joined"},
        {"raise event", [](Client& c) { return c.opRaiseEvent(true, ValueObject<int>(1), 1); },
         "no gameroom is currently joined"},
        {"leave lobby", [](Client& c) { return c.opLeaveLobby(); }, "lobby isn't currently joined"},
        {"select region", [](Client& c) { return c.selectRegion(L"eu"); },
         "should only be called, when you have explicitly specified in the constructor to use "
         "RegionSelectionMode::SELECT."},
        {"rejoin", [](Client& c) { return c.reconnectAndRejoin(); }, "No gameserver address known."},
        {"join without a name", [](Client& c) { return c.opJoinOrCreateRoom(JString()); }, nullptr},
        {"join room without a name", [](Client& c) { return c.opJoinRoom(JString()); }, nullptr},
        {"next step",
         [](Client& c) { return c.opCustomAuthenticationSendNextStepData(AuthenticationValues()); }, nullptr},
        {"random join, lobby type without a name",
         [](Client& c) { return c.opJoinRandomRoom(Hashtable(), 0, 0, JString(), 2); },
         "The name of a lobby with a non-default type cannot be an empty string."},
        {"room properties", [](Client& c) { return c.opSetPropertiesOfRoom(Hashtable()); }, nullptr},
        {"lobby type without a name",
         [](Client& c) {
             return c.opCreateRoom(L"r",
                                   RoomOptions(true, true, 0, Hashtable(), JVector<JString>(), JString(), 2));
         },
         "The name of a lobby with a non-default type cannot be an empty string."},
    };
    for (const Case& test : cases)
    {
        Application application;
        Client client(application, L"app", L"1.5",
                      ClientConstructOptions(0, false, RegionSelectionMode::DEFAULT));
        EXPECT_FALSE(test.call(client)) << test.name;
        if (test.message)
            EXPECT_TRUE(application.logged(test.message)) << test.name;
        else
            EXPECT_TRUE(application.log.empty()) << test.name << ": " << application.log.front();
        EXPECT_EQ(client.getState(), PeerStates::Uninitialized) << test.name;
    }
}

TEST(Client, RoomEventsMoveTheRoomAndReachTheApplication)
{
    Application application;
    Client client(application, L"app", L"1.5");
    const auto named = [](const wchar_t* name)
    {
        return [name](Parameters& p)
        {
            Hashtable properties;
            properties.put(uint8_t(255), JString(name));
            p.getHashtable().put(uint8_t(249), properties);
            const int numbers[] = {2, 3};
            p.getHashtable().put(uint8_t(252),
                                 static_cast<const Object&>(ValueObject<const int*>(numbers, 2)));
        };
    };
    client.onEvent(event(255, 2, named(L"ann")));
    client.onEvent(event(255, 3, named(L"bob")));
    MutableRoom& room = client.getCurrentlyJoinedRoom();
    ASSERT_EQ(room.getPlayers().getSize(), 2u);
    client.onEvent(event(254, 3, [](Parameters& p) { p.getHashtable().put(uint8_t(203), 2); }));
    EXPECT_EQ(room.getPlayers().getSize(), 1u);
    EXPECT_EQ(room.getMasterClientID(), 2);
    // A player the room does not know is warned of and still reported.
    client.onEvent(event(254, 9));
    EXPECT_TRUE(application.logged("player 9 who is leaving the room, has not been found"));
    client.onEvent(event(7, 2, [](Parameters& p) { p.getHashtable().put(uint8_t(245), JString(L"hi")); }));
    EXPECT_EQ(application.calls,
              (std::vector<std::string>{"joined 2 of 2 ann", "joined 3 of 2 bob", "master 2 from 0", "left 3",
                                        "left 9", "event 7 from 2 hi"}));
}

TEST(Client, ResponsesOnTheMasterServerReportAndStay)
{
    Application application;
    Client client(application, L"app", L"1.5");
    OperationResponse refused(227, 32766);
    refused.setDebugMessage(L"A game with the specified id already exist.");
    client.onOperationResponse(refused);
    client.onOperationResponse(OperationResponse(253, 0));
    EXPECT_EQ(application.calls,
              (std::vector<std::string>{"created 0 00 32766 A game with the specified id already exist.",
                                        "response 253"}));
    EXPECT_TRUE(application.logged("opCreateRoom failed with errorcode 32766"));
    EXPECT_EQ(client.getState(), PeerStates::Uninitialized);
}

TEST(Client, ListsFromResponsesAndEvents)
{
    Application application;
    Client client(application, L"app", L"1.5");
    const auto roomTable = [](std::initializer_list<std::pair<const wchar_t*, bool>> rooms)
    {
        Hashtable table;
        for (const auto& [name, removed] : rooms)
        {
            Hashtable properties;
            if (removed)
                properties.put(uint8_t(251), true);
            table.put(JString(name), properties);
        }
        return [table](Parameters& p) { p.getHashtable().put(uint8_t(222), table); };
    };
    client.onEvent(event(230, 0, roomTable({{L"a", false}, {L"b", false}})));
    // Removing a room the list does not hold changes nothing.
    client.onEvent(event(229, 0, roomTable({{L"zzz", true}, {L"a", true}, {L"c", false}})));
    ASSERT_EQ(client.getRoomNameList().getSize(), 2u);
    EXPECT_EQ(text(client.getRoomNameList()[0]), "b");
    EXPECT_EQ(text(client.getRoomNameList()[1]), "c");

    // Three online flags and two room names for four users asked: two friends.
    const JString users[] = {L"u1", L"u2", L"u3", L"u4"};
    client.opFindFriends(users, 4);
    OperationResponse friends(222, 0);
    const bool online[] = {true, false, true};
    const JString rooms[] = {L"r1", L""};
    friends.addParameter(1, ValueObject<const bool*>(online, 3));
    friends.addParameter(2, ValueObject<const JString*>(rooms, 2));
    client.onOperationResponse(friends);
    ASSERT_EQ(client.getFriendList().getSize(), 2u);
    EXPECT_EQ(text(client.getFriendList()[0].getUserID()), "u1");
    EXPECT_TRUE(client.getFriendList()[0].getIsInRoom());
    EXPECT_FALSE(client.getFriendList()[1].getIsOnline());
}
