// Rooms and players from property tables, and the joined room and local player that send only
// their changes through the client.

#include "RecordingClient.h"

#include "relay/loadbalancing/Mutable.h"
#include "relay/loadbalancing/Records.h"

#include "relay/common/ObjectConversion.h"

#include <gtest/gtest.h>

using namespace LbTesting;

namespace
{
// Typed as uint8_t so that it enters a table as a byte key, like the casts on the other well-known
// keys below; string keys are the custom properties.
const uint8_t kName = Properties::Player::PLAYERNAME;

// Makes custom properties only: each key becomes a string and each value an int, so a test adds
// well-known byte keys to the result by hand.
Hashtable table(std::initializer_list<std::pair<const char*, int>> entries)
{
    Hashtable t;
    for (const auto& [key, value] : entries)
        t.put(JString(key), value);
    return t;
}

int intValue(const Hashtable& t, const char* key)
{
    return Relay::Common::ValueObject<int>(t.getValue(JString(key))).getDataCopy();
}
} // namespace

// One table feeds both halves of a room: byte keys set its fields and string keys become its
// custom properties. Constructor and cacher are checked on the same room, so each step starts from
// what the last one left.
TEST(Room, ReadsWellKnownKeysMergesCustomOnesAndDropsNulls)
{
    // A default room is not open, while a room made from a name and an empty table is; a table
    // without the open flag therefore counts as open.
    EXPECT_FALSE(Room().getIsOpen());
    Hashtable properties = table({{"map", 3}, {"gone", 1}});
    properties.put(static_cast<uint8_t>(Properties::Room::MAX_PLAYERS), static_cast<uint8_t>(8));
    properties.put(static_cast<uint8_t>(Properties::Room::PLAYER_COUNT), static_cast<uint8_t>(2));
    Room room(L"abc", properties);
    EXPECT_TRUE(Room(L"x", Hashtable()).getIsOpen());
    EXPECT_EQ(room.getMaxPlayers(), 8);
    // Only "map" and "gone" count here; the two byte keys went into the maximum and the player
    // count.
    EXPECT_EQ(room.getCustomProperties().getSize(), 2u);

    // A partial update keeps what it does not name; a wrong type reads as the type's empty value.
    Hashtable update;
    // A null value is an order to remove the key, so the custom properties go from two entries to
    // one and "map" keeps its 3.
    update.put(JString("gone"), Object());
    // The int 5 stands where a bool belongs. The room reads it as false and does not keep the true
    // it held before.
    update.put(static_cast<uint8_t>(Properties::Room::IS_OPEN), 5);
    Internal::RoomPropertiesCacher::cache(room, update);
    EXPECT_EQ(room.getMaxPlayers(), 8);
    EXPECT_FALSE(room.getIsOpen());
    EXPECT_EQ(room.getCustomProperties().getSize(), 1u);
    EXPECT_EQ(intValue(room.getCustomProperties(), "map"), 3);

    // The flag comes again as a real bool, which opens the room for the texts below. The maximum
    // of 8 and the count of 2 have survived both partial updates.
    Internal::RoomPropertiesCacher::cache(room,
                                          []
                                          {
                                              Hashtable t;
                                              t.put(static_cast<uint8_t>(Properties::Room::IS_OPEN), true);
                                              return t;
                                          }());
    EXPECT_EQ(text(room.toString(false, false)), "abc={abc pl: 2 max: 8 open: true direct: 0}");
    JString appended(L"> ");
    // This overload appends to the string it is given, so the leading "> " has to stay.
    room.toString(appended);
    EXPECT_EQ(text(appended), "> abc={abc pl: 2 max: 8 open: true direct: 0}");
    // Rooms compare by name: the right-hand one has no properties at all and is still equal.
    EXPECT_TRUE(room == Room(L"abc", Hashtable()));
}

TEST(Player, NameTypeMasterRuleEqualityAndCopies)
{
    Hashtable properties = table({{"score", 1}});
    // The name is given as an int, so it reads as the empty string; the texts below show it as
    // nothing between "name:" and "userID:".
    properties.put(kName, 7);
    properties.put(static_cast<uint8_t>(Properties::Player::IS_INACTIVE), true);
    properties.put(static_cast<uint8_t>(Properties::Player::USER_ID), JString(L"u7"));
    // Without a room there is no master client number to compare with, so this player is not the
    // master.
    const Player player(4, properties, nullptr);
    EXPECT_EQ(text(player.getName()), "");
    EXPECT_EQ(text(player.getUserID()), "u7");
    EXPECT_FALSE(player.getIsMasterClient());
    // Equality goes by the number 4 alone; name, user ID and custom properties all differ here.
    EXPECT_TRUE(player == Player(4, Hashtable(), nullptr));

    // Construction and assignment are checked separately for the inactive flag, as neither text
    // form below shows it.
    const Player copy(player);
    EXPECT_TRUE(copy.getIsInactive());
    Player assigned;
    assigned = player;
    EXPECT_TRUE(assigned.getIsInactive());
    EXPECT_EQ(text(copy.toString(false, true)), "4={num: 4 name:  userID: u7 props: {\"score\"=1}}");
    EXPECT_EQ(text(copy.toString()), "4={num: 4 name:  userID: u7}");

    RecordingClient client;
    MutableRoom room(L"r", Hashtable(), client);
    // The same number 4 becomes master once it belongs to a room whose master client ID is 4: the
    // answer is worked out from the room and is not a property of the player.
    room.addPlayer(4, Hashtable());
    room.setMasterClientID(4);
    EXPECT_TRUE(room.getPlayerForNumber(4)->getIsMasterClient());
}

TEST(LobbyStats, RequestNameBareResponseNameQuoted)
{
    EXPECT_EQ(text(LobbyStatsRequest(L"main", 2).toString()), "{name=main, type=2}");
    EXPECT_EQ(text(LobbyStatsResponse(L"main", 2, 10, 3).toString()),
              "{name=\"main\", type=2, peerCount=10, roomCount=3}");
}

// A player applies its changes locally whether or not the request succeeds, unlike the room in the
// tests below. The client is set to not joined for the whole test, so each local change seen here
// was made without a successful send.
TEST(MutablePlayer, SendsOnlyCustomChangesAndKeepsThemLocally)
{
    RecordingClient client;
    client.joined = false;
    MutablePlayer player(-1, table({{"a", 1}}), nullptr, client);

    player.setName(L"Mio");
    // The second call finds the name already held and sends nothing, hence one request and not
    // two.
    player.setName(L"Mio");
    ASSERT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(client.requests[0].player, -1);
    EXPECT_EQ(text(player.getName()), "Mio");

    // Neither merge leaves anything to send: the first has only a byte key, which is not a custom
    // property, and the second repeats the value 1 that "a" already has.
    Hashtable byteOnly;
    byteOnly.put(kName, JString(L"x"));
    player.mergeCustomProperties(byteOnly);
    player.mergeCustomProperties(table({{"a", 1}}));
    EXPECT_EQ(client.requests.size(), 1u);

    // A null removes the key locally, though the request fails, and travels as a null.
    Hashtable removal;
    removal.put(JString("a"), Object());
    player.mergeCustomProperties(removal);
    ASSERT_EQ(client.requests.size(), 2u);
    EXPECT_EQ(player.getCustomProperties().getSize(), 0u);
    EXPECT_NE(client.requests[1].properties.find("\"a\"="), std::string::npos);

    // The player holds no "c", and its null stays out of the request, which carries "b" alone. The
    // web flags are passed along with it.
    Hashtable mixed = table({{"b", 2}});
    mixed.put(JString("c"), Object());
    player.addCustomProperties(mixed, WebFlags(1));
    ASSERT_EQ(client.requests.size(), 3u);
    EXPECT_EQ(client.requests[2].properties, "{\"b\"=2}");
    EXPECT_EQ(client.requests[2].webFlags, 1);
    // The request names the new key only; "b", added before, is not sent again.
    player.addCustomProperty("on", true);
    EXPECT_EQ(client.requests.back().properties, "{\"on\"=true}");
}

TEST(MutableRoom, WellKnownSettersSendOnlyChangesAndCacheOnlyWhatWasSent)
{
    RecordingClient client;
    Hashtable properties;
    properties.put(static_cast<uint8_t>(Properties::Room::MAX_PLAYERS), static_cast<uint8_t>(4));
    MutableRoom room(L"r", properties, client);

    // The room already holds 4, so the setter returns false without a request. False therefore
    // means either nothing to change or a refused send.
    EXPECT_FALSE(room.setMaxPlayers(4));
    EXPECT_TRUE(client.requests.empty());
    // A client that is not joined refuses the request but still records it. The room stores a new
    // value only after an accepted send, so the maximum stays at 4.
    client.joined = false;
    EXPECT_FALSE(room.setMaxPlayers(6));
    EXPECT_EQ(room.getMaxPlayers(), 4);
    client.joined = true;
    EXPECT_TRUE(room.setMaxPlayers(6));
    EXPECT_EQ(room.getMaxPlayers(), 6);
    EXPECT_TRUE(room.setIsVisible(false));
    EXPECT_FALSE(room.getIsVisible());
    // The three are the refused 6, the accepted 6 and the visibility change; the last has index 2.
    ASSERT_EQ(client.requests.size(), 3u);
    EXPECT_EQ(client.requests[2].properties, "{254=false}");

    JVector<JString> users;
    // An empty list equals the one the room holds, so there is no change to send.
    EXPECT_FALSE(room.setExpectedUsers(users));
    users.addElement(L"u2");
    EXPECT_TRUE(room.setExpectedUsers(users));
    EXPECT_EQ(client.requests.back().properties, "{247=[\"u2\"]}");
    // The request also names the value it expects to replace, here null since no users were set.
    // The local list stays empty after the send and changes only through a property update.
    EXPECT_EQ(client.requests.back().expected, "{247=NULL}");
    EXPECT_EQ(room.getExpectedUsers().getSize(), 0u);
    Hashtable update;
    update.put(static_cast<uint8_t>(Properties::Room::EXPECTED_USERS), JString(L"not a list"));
    Internal::RoomPropertiesCacher::cache(room, update);
    EXPECT_EQ(room.getExpectedUsers().getSize(), 0u);

    JVector<JString> listed;
    listed.addElement(L"map");
    JVector<JString> expected;
    expected.addElement(L"old");
    // With an expected list the request goes out but the room keeps its old list. That is why the
    // same list counts as a change again two lines on, where the call without an expectation
    // stores it.
    EXPECT_TRUE(room.setPropsListedInLobby(listed, expected));
    EXPECT_EQ(room.getPropsListedInLobby().getSize(), 0u);
    EXPECT_TRUE(room.setPropsListedInLobby(listed));
    EXPECT_EQ(room.getPropsListedInLobby().getSize(), 1u);
}

// Walks "a" through the four outcomes: an equal value sends nothing, a send with expectations
// leaves 1 in place, a refused send leaves 1 too, and an accepted plain send stores 3.
TEST(MutableRoom, CustomMergeChangesLocallyOnlyAfterASendWithoutExpectations)
{
    RecordingClient client;
    MutableRoom room(L"r", table({{"a", 1}}), client);
    EXPECT_FALSE(room.mergeCustomProperties(table({{"a", 1}})));
    EXPECT_TRUE(client.requests.empty());

    EXPECT_TRUE(room.mergeCustomProperties(table({{"a", 2}}), table({{"a", 1}})));
    EXPECT_EQ(intValue(room.getCustomProperties(), "a"), 1);
    client.joined = false;
    EXPECT_FALSE(room.mergeCustomProperties(table({{"a", 3}})));
    EXPECT_EQ(intValue(room.getCustomProperties(), "a"), 1);
    client.joined = true;
    EXPECT_TRUE(room.addCustomProperties(table({{"a", 3}})));
    EXPECT_EQ(intValue(room.getCustomProperties(), "a"), 3);
}

TEST(MutableRoom, MasterClientIsStoredBeforeTheClientHears)
{
    RecordingClient client;
    Hashtable properties;
    properties.put(static_cast<uint8_t>(Properties::Room::MASTER_CLIENT_ID), 2);
    MutableRoom room(L"r", properties, client);
    // Lets the client read the room's stored master at the moment it is told of a change. It is
    // set after construction, which has already reported the first master, 2.
    client.room = &room;
    ASSERT_EQ(client.masterChanges.size(), 1u);
    // The same master again is no change and is not reported.
    Internal::RoomPropertiesCacher::cache(room, properties);
    EXPECT_EQ(client.masterChanges.size(), 1u);
    properties.put(static_cast<uint8_t>(Properties::Room::MASTER_CLIENT_ID), 3);
    Internal::RoomPropertiesCacher::cache(room, properties);
    ASSERT_EQ(client.masterChanges.size(), 2u);
    EXPECT_EQ(client.masterChanges[1].id, 3);
    EXPECT_EQ(client.masterChanges[1].oldID, 2);
    // The room must store 3 before it tells the client; the other order would leave 2 here.
    EXPECT_EQ(client.masterChanges[1].storedWhenTold, 3);

    Player other(5, Hashtable(), &room);
    EXPECT_FALSE(room.setMasterClient(Player(3, Hashtable(), &room)));
    // The request asks for 5 on condition that 3 is still master. The room goes on naming 3 until
    // an update brings the new number, and asking for the present master sends nothing.
    EXPECT_TRUE(room.setMasterClient(other));
    EXPECT_EQ(client.requests.back().properties, "{248=5}");
    EXPECT_EQ(client.requests.back().expected, "{248=3}");
    EXPECT_EQ(room.getMasterClientID(), 3);
}

TEST(MutableRoom, PlayerListOwnsRemotePlayersOnlyAndAssignmentFreesTheOldOnes)
{
    RecordingClient client;
    MutablePlayer local(1, Hashtable(), nullptr, client);
    MutableRoom room(L"r", Hashtable(), client);
    Internal::PlayerMovementInformant::onEnterLocal(room, local);
    Internal::PlayerMovementInformant::onEnterRemote(room, 2, table({{"x", 1}}));
    EXPECT_TRUE(Internal::PlayerPropertiesUpdateInformant::setIsInactive(room, 2, true));
    Hashtable renamed;
    renamed.put(kName, JString(L"Ren"));
    // Entering again under a number already listed updates that player: the count stays at 2, the
    // inactive flag is cleared and the new name is taken.
    Internal::PlayerMovementInformant::onEnterRemote(room, 2, renamed);
    ASSERT_EQ(room.getPlayerCount(), 2);
    EXPECT_FALSE(room.getPlayerForNumber(2)->getIsInactive());
    EXPECT_EQ(text(room.getPlayerForNumber(2)->getName()), "Ren");
    EXPECT_FALSE(Internal::PlayerMovementInformant::onLeaveRemote(room, 9));
    EXPECT_FALSE(Internal::PlayerPropertiesUpdateInformant::setIsInactive(room, 9, true));

    // The target's own remote player is freed, the source's remote players are copied and the
    // shared local player is listed as itself.
    struct CountingRoom : MutableRoom
    {
        using MutableRoom::MutableRoom;
        using MutableRoom::operator=;
        void destroyPlayer(const Player* player) const override
        {
            // The number is read before the base class gets the player, which may not exist after
            // that call.
            destroyed.push_back(player->getNumber());
            MutableRoom::destroyPlayer(player);
        }
        mutable std::vector<int> destroyed;
    } target(L"t", Hashtable(), client);
    target.addPlayer(7, Hashtable());
    target = room;
    EXPECT_EQ(target.destroyed, std::vector<int>{7});
    ASSERT_EQ(target.getPlayerCount(), 2);
    // The same pointer for the local player, but a different one for remote player 2: each room
    // must free its own copy and neither may free the shared one.
    EXPECT_EQ(target.getPlayers()[0], &local);
    EXPECT_NE(target.getPlayers()[1], room.getPlayers()[1]);
    EXPECT_EQ(text(target.getPlayers()[1]->getName()), "Ren");
    EXPECT_EQ(
        text(target.toString(false, false, true)),
        "r={masterClient: 0 r pl: 2 max: 0 open: true direct: 0 visible: true expectedUsers: [] players: "
        "1={num: 1 name:  userID: }, 2={num: 2 name: Ren userID: }}");

    // A plain room changes only the base fields.
    target = Room(L"plain", Hashtable());
    EXPECT_EQ(text(target.getName()), "plain");
    EXPECT_EQ(target.getPlayerCount(), 2);

    // Frees only this room's player 2. The target still has its own copy, which it frees when the
    // local player leaves, so its list reads 7, 2 and never 1.
    EXPECT_TRUE(Internal::PlayerMovementInformant::onLeaveRemote(room, 2));
    Internal::PlayerMovementInformant::onLeaveLocal(room);
    Internal::PlayerMovementInformant::onLeaveLocal(target);
    EXPECT_EQ(target.destroyed, (std::vector<int>{7, 2}));
    EXPECT_EQ(room.getPlayerCount(), 0);
    // The local player outlives its leaving both rooms, since they only borrowed it.
    EXPECT_EQ(local.getNumber(), 1);
}
