// Every load-balancing operation against the protocol's tables: operation and options in, the
// request's code, parameters in order and send flags out; refused arguments send nothing.

#include "RecordingClient.h"
#include "RecordingPeer.h"

#include "relay/loadbalancing/Codes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace LbTesting;

namespace
{
struct Case
{
    const char* name;
    std::function<bool(Peer&)> call;
    const char* request; // null: refused, nothing sent
    bool reliable = true;
    int channel = 0;
    bool encrypt = false;
};

JVector<JString> strings(std::initializer_list<const wchar_t*> items)
{
    JVector<JString> list;
    for (const wchar_t* item : items)
        list.addElement(item);
    return list;
}

JVector<LobbyStatsRequest> lobbies(std::initializer_list<std::pair<const wchar_t*, uint8_t>> items)
{
    JVector<LobbyStatsRequest> list;
    for (const auto& [name, type] : items)
        list.addElement(LobbyStatsRequest(name, type));
    return list;
}

RoomOptions everyOption()
{
    Hashtable custom;
    custom.put(JString(L"map"), 3);
    custom.put(static_cast<uint8_t>(1), 9);
    const JVector<JString> plugins = strings({L"p"});
    return RoomOptions(false, false, 8, custom, strings({L"map"}), L"lob", 2, -1, 5, true, &plugins, true, 1);
}

Hashtable playerProperties()
{
    Hashtable properties;
    properties.put(JString(L"hat"), 1);
    properties.put(static_cast<uint8_t>(255), JString(L"not custom"));
    return properties;
}

AuthenticationValues customAuthentication()
{
    AuthenticationValues values;
    values.setType(0).setParameters(L"token=t").setUserID(L"u1").setData(JString(L"blob"));
    return values;
}

const Case cases[] = {
    {"join lobby, default", [](Peer& p) { return p.opJoinLobby(); }, "229:"},
    {"join lobby, named", [](Peer& p) { return p.opJoinLobby(L"lob", 2); }, "229: 213=\"lob\" 212=2"},
    {"join lobby, unnamed typed", [](Peer& p) { return p.opJoinLobby(L"", 2); }, nullptr},
    {"leave lobby", [](Peer& p) { return p.opLeaveLobby(); }, "228:"},
    {"create, defaults", [](Peer& p) { return p.opCreateRoom(L"r"); },
     "227: 250=true 248={250=[]} 241=true 232=true 255=\"r\""},
    {"create, server-named", [](Peer& p) { return p.opCreateRoom(L""); },
     "227: 250=true 248={250=[]} 241=true 232=true"},
    {"create, every option",
     [](Peer& p) { return p.opCreateRoom(L"r", everyOption(), playerProperties(), strings({L"u2"})); },
     "227: 249={\"hat\"=1} 250=true 248={\"map\"=3, 253=false, 254=false, 255=8, 244=1, 250=[\"map\"]} "
     "241=true "
     "213=\"lob\" 212=2 235=-1 236=5 232=true 237=true 204=[\"p\"] 239=true 238=[\"u2\"] 255=\"r\""},
    {"create, empty plug-in list",
     [](Peer& p)
     {
         const JVector<JString> none;
         return p.opCreateRoom(L"r", RoomOptions().setPlugins(&none).setPlayerTtl(-2).setEmptyRoomTtl(-1));
     },
     "227: 250=true 248={250=[]} 241=true 232=true 204=[] 255=\"r\""},
    {"create, unnamed typed lobby",
     [](Peer& p) { return p.opCreateRoom(L"r", RoomOptions().setLobbyType(1)); }, nullptr},
    {"join", [](Peer& p) { return p.opJoinRoom(L"r", everyOption()); }, "226: 250=true 255=\"r\""},
    {"join, rejoin with slice",
     [](Peer& p) { return p.opJoinRoom(L"r", RoomOptions(), Hashtable(), false, true, 4); },
     "226: 250=true 255=\"r\" 215=3 205=4"},
    {"join or create ignores rejoin and slice",
     [](Peer& p) { return p.opJoinRoom(L"r", RoomOptions(), Hashtable(), true, true, 4); },
     "226: 250=true 248={250=[]} 241=true 232=true 255=\"r\" 215=1"},
    {"join, no name", [](Peer& p) { return p.opJoinRoom(L""); }, nullptr},
    {"join random, plain", [](Peer& p) { return p.opJoinRandomRoom(); }, "225: 250=true"},
    {"join random, creating with filters",
     [](Peer& p)
     {
         Hashtable expected;
         expected.put(JString(L"map"), 3);
         expected.put(static_cast<uint8_t>(253), true);
         return p.opJoinRandomRoom(L"r", RoomOptions(), true, expected, 4, 1, L"lob", 2, L"C0 = 1",
                                   strings({L"u2"}));
     },
     "225: 250=true 251={250=[]} 241=true 232=true 238=[\"u2\"] 255=\"r\" 215=1 248={\"map\"=3, 255=4} 223=1 "
     "213=\"lob\" 212=2 245=\"C0 = 1\""},
    {"join random, unnamed typed lobby argument",
     [](Peer& p) { return p.opJoinRandomRoom(L"", RoomOptions(), false, Hashtable(), 0, 0, L"", 3); },
     nullptr},
    {"leave", [](Peer& p) { return p.opLeaveRoom(); }, "254:"},
    {"leave, coming back with cookie", [](Peer& p) { return p.opLeaveRoom(true, true); },
     "254: 233=true 234=2"},
    {"authenticate",
     [](Peer& p) { return p.opAuthenticate(L"app", L"1.0", true, customAuthentication(), true, L"eu"); },
     "230: 211=true 224=\"app\" 220=\"1.0\" 210=\"eu\" 225=\"u1\" 217=0 216=\"token=t\" 214=\"blob\"", true,
     0, true},
    {"authenticate, type none hides parameters and data",
     [](Peer& p)
     {
         AuthenticationValues values = customAuthentication();
         values.setType(AuthenticationType::NONE);
         return p.opAuthenticate(L"app", L"1.0", false, values);
     },
     "230: 224=\"app\" 220=\"1.0\" 225=\"u1\""},
    {"authenticate with a secret, no encryption set up",
     [](Peer& p)
     {
         AuthenticationValues values = customAuthentication();
         Internal::AuthenticationValuesSecretSetter::setSecret(values, L"s3");
         return p.opAuthenticate(L"app", L"1.0", true, values, true);
     },
     "230: 211=true 221=\"s3\""},
    {"authenticate once",
     [](Peer& p) { return p.opAuthenticateOnce(L"app", L"1.0", 1, 13, customAuthentication(), true, L"eu"); },
     "231: 224=\"app\" 220=\"1.0\" 210=\"eu\" 225=\"u1\" 217=0 216=\"token=t\" 214=\"blob\" 194={211=true} "
     "193=13 "
     "195=1",
     true, 0, true},
    {"authenticate once, no settings",
     [](Peer& p) { return p.opAuthenticateOnce(L"app", L"1.0", 0, 0, AuthenticationValues()); },
     "231: 224=\"app\" 220=\"1.0\" 193=0 195=0", true, 0, true},
    {"find friends",
     [](Peer& p)
     {
         const JString ids[] = {L"a", L"b", L"c"};
         return p.opFindFriends(ids, 2);
     },
     "222: 1=[\"a\", \"b\"]"},
    {"find friends, none", [](Peer& p) { return p.opFindFriends(nullptr, 3); }, nullptr},
    {"lobby stats, none", [](Peer& p) { return p.opLobbyStats(); }, "221:"},
    {"lobby stats",
     [](Peer& p) {
         return p.opLobbyStats(lobbies({{L"a", 0}, {L"b", 2}}));
     },
     "221: 213=[\"a\", \"b\"] 212=[0, 2]"},
    {"lobby stats, one unnamed typed",
     [](Peer& p) {
         return p.opLobbyStats(lobbies({{L"a", 0}, {L"", 1}}));
     },
     nullptr},
    {"change groups",
     [](Peer& p)
     {
         JVector<uint8_t> remove;
         JVector<uint8_t> add;
         add.addElement(3);
         return p.opChangeGroups(&remove, &add);
     },
     "248: 239=[] 238=[3]"},
    {"change groups, nulls", [](Peer& p) { return p.opChangeGroups(nullptr, nullptr); }, "248:"},
    {"web call, path only", [](Peer& p) { return p.opWebRpc(L"go"); }, "219: 209=\"go\" 208=NULL"},
    {"web call with cookie",
     [](Peer& p) { return p.opWebRpc(L"go", Relay::Common::ValueObject<int>(1), true); },
     "219: 209=\"go\" 208=1 234=2"},
    {"room list", [](Peer& p) { return p.opGetRoomList(L"lob", L"C0 > 1"); },
     "217: 213=\"lob\" 212=2 245=\"C0 > 1\""},
    {"room list, no lobby", [](Peer& p) { return p.opGetRoomList(L"", L"C0 > 1"); }, nullptr},
    {"room list, no filter", [](Peer& p) { return p.opGetRoomList(L"lob", L""); }, nullptr},
    {"regions", [](Peer& p) { return p.opGetRegions(true, L"app"); }, "220: 224=\"app\"", true, 0, true},
    {"player properties, forwarded",
     [](Peer& p)
     {
         Hashtable expected;
         expected.put(JString(L"hat"), 0);
         return p.opSetPropertiesOfPlayer(2, playerProperties(), expected, WebFlags(0x03));
     },
     "252: 251={\"hat\"=1, 255=\"not custom\"} 254=2 250=true 231={\"hat\"=0} 234=3"},
    {"room properties, cookie without forward",
     [](Peer& p) { return p.opSetPropertiesOfRoom(playerProperties(), Hashtable(), WebFlags(0x02)); },
     "252: 251={\"hat\"=1, 255=\"not custom\"} 250=true"},
    {"event, targets win over groups",
     [](Peer& p)
     {
         const int targets[] = {2, 3};
         return p.opRaiseEvent(false, Relay::Common::ValueObject<int>(5), 7,
                               RaiseEventOptions(1, 4, targets, 2, 1, 0, WebFlags(1), 0, true));
     },
     "253: 245=5 244=7 247=4 252=[2, 3] 234=1", false, 1, true},
    {"event, interest group before receiver group",
     [](Peer& p)
     { return p.opRaiseEvent(true, Object(), 0, RaiseEventOptions(0, 0, nullptr, 0, 1, 6, WebFlags(2))); },
     "253: 245=NULL 244=0 240=6"},
    {"event, receiver group",
     [](Peer& p) { return p.opRaiseEvent(true, Object(), 0, RaiseEventOptions(0, 0, nullptr, 0, 1)); },
     "253: 245=NULL 244=0 246=1"},
    {"event, slice increment",
     [](Peer& p)
     {
         return p.opRaiseEvent(false, Relay::Common::ValueObject<int>(5), 7,
                               RaiseEventOptions(2, 10, nullptr, 0, 0, 0, WebFlags(), 4, true));
     },
     "253: 247=10", true, 2, false},
    {"event, slice set",
     [](Peer& p) {
         return p.opRaiseEvent(false, Object(), 7, RaiseEventOptions(0, 11, nullptr, 0, 0, 0, WebFlags(), 4));
     },
     "253: 247=11 205=4"},
};
} // namespace

TEST(Peer, EachOperationBuildsItsTabledRequest)
{
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogListener listener;
        RecordingPeer peer(listener);
        const bool queued = c.call(peer);
        if (!c.request)
        {
            EXPECT_FALSE(queued);
            EXPECT_TRUE(peer.sent.empty());
            continue;
        }
        EXPECT_TRUE(queued);
        ASSERT_EQ(peer.sent.size(), 1u);
        EXPECT_EQ(peer.sent[0].request, c.request);
        EXPECT_EQ(peer.sent[0].reliable, c.reliable);
        EXPECT_EQ(peer.sent[0].channel, c.channel);
        EXPECT_EQ(peer.sent[0].encrypt, c.encrypt);
    }
}

TEST(Peer, RefusalsSayWhy)
{
    LogListener listener;
    RecordingPeer peer(listener);
    EXPECT_FALSE(peer.opCreateRoom(L"r", RoomOptions().setLobbyType(2)));
    EXPECT_FALSE(peer.opGetRoomList(L"", L""));
    EXPECT_FALSE(peer.opJoinRoom(L""));
    const std::string log = listener.all();
    EXPECT_NE(log.find("The name of a lobby with a non-default type cannot be an empty string."),
              std::string::npos);
    EXPECT_NE(log.find("'lobby' cannot be an empty string"), std::string::npos);
    EXPECT_EQ(log.find("sqlLobbyFilter"), std::string::npos);
    EXPECT_EQ(listener.log.size(), 2u);
}

TEST(Peer, AuthenticationLogsHideSecretParametersAndData)
{
    LogListener listener;
    RecordingPeer peer(listener);
    peer.setDebugOutputLevel(Relay::Common::DebugLevel::ALL);
    AuthenticationValues values = customAuthentication();
    values.setParameters(L"token=topsecret").setData(JString(L"databytes"));
    peer.opAuthenticateOnce(L"app", L"1.0", 0, 0, values);
    Internal::AuthenticationValuesSecretSetter::setSecret(values, L"secretvalue");
    peer.opAuthenticate(L"app", L"1.0", false, values);
    const std::string log = listener.all();
    EXPECT_NE(log.find("operationCode: 231"), std::string::npos);
    EXPECT_NE(log.find("operationCode: 230"), std::string::npos);
    EXPECT_NE(log.find("\"app\""), std::string::npos);
    for (const char* hidden : {"topsecret", "databytes", "secretvalue"})
        EXPECT_EQ(log.find(hidden), std::string::npos) << hidden;
    // What was sent still carries the values.
    EXPECT_NE(peer.sent[0].request.find("topsecret"), std::string::npos);
    EXPECT_NE(peer.sent[1].request.find("secretvalue"), std::string::npos);
}

// Through the real send queue: a peer that never connected queues nothing and says so.
TEST(Peer, RealQueueRefusesBeforeConnecting)
{
    LogListener listener;
    Peer peer(listener, 0, 1);
    EXPECT_FALSE(peer.opJoinLobby());
    EXPECT_NE(listener.all().find("call Connect() first"), std::string::npos);
}

// The joined room's changes reach the wire through the peer's property operations.
TEST(Peer, RoomSettersProduceThePropertyRequests)
{
    LogListener listener;
    RecordingPeer peer(listener);
    struct Bridge : RecordingClient
    {
        explicit Bridge(Peer& peer) : peer(peer) {}
        bool opSetPropertiesOfRoom(const Hashtable& p, const Hashtable& e, WebFlags w) override
        {
            return peer.opSetPropertiesOfRoom(p, e, w);
        }
        Peer& peer;
    } client(peer);
    MutableRoom room(L"r", Hashtable(), client);
    EXPECT_TRUE(room.setIsOpen(false, WebFlags(1)));
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0].request, "252: 251={253=false} 250=true 234=1");
}

// Once payload encryption is set up, a held secret never travels in the clear, whatever the
// caller asked.
TEST(Peer, SecretGoesEncryptedOnceEncryptionIsSetUp)
{
    LogListener listener;
    RecordingPeer peer(listener);
    JVector<unsigned char> key;
    for (unsigned char i = 0; i < 32; ++i)
        key.addElement(i);
    ASSERT_TRUE(peer.initUserDataEncryption(key));
    ASSERT_TRUE(peer.getIsPayloadEncryptionAvailable());
    AuthenticationValues values;
    Internal::AuthenticationValuesSecretSetter::setSecret(values, L"s3");
    EXPECT_TRUE(peer.opAuthenticate(L"app", L"1.0", false, values));
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0].request, "230: 221=\"s3\"");
    EXPECT_TRUE(peer.sent[0].encrypt);
}
