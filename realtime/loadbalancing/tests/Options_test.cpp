// The option records: plug-in lists that can be absent, deep copies, target lists, the
// authentication values that never show their secret, and the web-flag bits.

#include "RecordingClient.h"

#include "relay/loadbalancing/ConnectOptions.h"
#include "relay/loadbalancing/Options.h"

#include <gtest/gtest.h>

using namespace LbTesting;

TEST(RoomOptions, PluginListIsAbsentEmptyOrOwnedCopy)
{
    RoomOptions options;
    EXPECT_EQ(options.getPlugins(), nullptr);
    JVector<JString> none;
    options.setPlugins(&none);
    ASSERT_NE(options.getPlugins(), nullptr);
    EXPECT_EQ(options.getPlugins()->getSize(), 0u);

    JVector<JString> plugins;
    plugins.addElement(L"chat");
    options.setPlugins(&plugins);
    plugins.addElement(L"later");
    RoomOptions copy(options);
    JVector<JString> other;
    copy.setPlugins(&other);
    EXPECT_EQ(options.getPlugins()->getSize(), 1u);
    RoomOptions assigned;
    assigned = options;
    ASSERT_NE(assigned.getPlugins(), nullptr);
    EXPECT_NE(assigned.getPlugins(), options.getPlugins());
    EXPECT_EQ(text((*assigned.getPlugins())[0]), "chat");
    options.setPlugins(nullptr);
    EXPECT_EQ(options.getPlugins(), nullptr);
}

TEST(RoomOptions, TextListsFieldsInOrderAndLeavesAbsentPluginsEmpty)
{
    EXPECT_EQ(text(RoomOptions().setMaxPlayers(8).toString()),
              "{isVisible=true, isOpen=true, maxPlayers=8, customRoomProperties={}, propsListedInLobby=[], "
              "lobbyName=\"\", lobbyType=0, playerTtl=0, emptyRoomTtl=0, suppressRoomEvents=false, plugins=, "
              "publishUserID=false, directMode=0}");
}

TEST(RaiseEventOptions, TargetsCopiesAndText)
{
    RaiseEventOptions options;
    EXPECT_EQ(options.getTargetPlayers(), nullptr);
    EXPECT_EQ(options.getNumTargetPlayers(), 0);

    int targets[] = {1, 2};
    options.setTargetPlayers(targets, 2).setEncrypt(true);
    targets[0] = 9;
    const RaiseEventOptions copy(options);
    EXPECT_TRUE(copy.getEncrypt());
    ASSERT_EQ(copy.getNumTargetPlayers(), 2);
    EXPECT_EQ(copy.getTargetPlayers()[0], 1);
    EXPECT_EQ(text(copy.toString()),
              "{channelID=0, eventCaching=0, targetPlayers=[1, 2], receiverGroup=0, interestGroup=0, "
              "webFlags=0 {httpForward: false, SendAuthCookie: false, sendSync: false, sendState: false}, "
              "cacheSliceIndex=0, encrypt=true}");
}

TEST(SendDirectOptions, TakesTargetsAndGroupFromEventOptionsKeepingItsFallback)
{
    int targets[] = {3};
    const RaiseEventOptions event(0, 0, targets, 1, 2);
    SendDirectOptions direct(JVector<int>(), true, 0);
    direct = event;
    EXPECT_TRUE(direct.getFallbackRelay());
    EXPECT_EQ(direct.getReceiverGroup(), 2);
    EXPECT_EQ(text(direct.toString()), "{targetPlayers=[3], fallbackRelay=true, receiverGroup=2}");
}

TEST(AuthenticationValues, DataFormsParametersAndASecretFreeText)
{
    AuthenticationValues values;
    EXPECT_EQ(values.getType(), AuthenticationType::NONE);
    values.setData(JString());
    EXPECT_EQ(values.getData().getType(), Relay::Common::TypeCode::NULL_VALUE);
    values.setData(JString(L"x"));
    EXPECT_EQ(values.getData().getType(), Relay::Common::TypeCode::STRING);
    values.setData(JVector<unsigned char>());
    EXPECT_EQ(values.getData().getType(), Relay::Common::TypeCode::NULL_VALUE);
    Relay::Common::Dictionary<JString, Object> table;
    table.getHashtable().put(JString(L"k"), 1);
    values.setData(table);
    EXPECT_EQ(values.getData().getType(), Relay::Common::TypeCode::DICTIONARY);

    values.setParametersWithUsernameAndToken(L"a&b=c", L"t=&1").setUserID(L"u1").setType(0);
    EXPECT_EQ(text(values.getParameters()), "username=a&b=c&token=t=&1");
    Internal::AuthenticationValuesSecretSetter::setSecret(values, L"hush");
    EXPECT_EQ(text(values.getSecret()), "hush");
    EXPECT_EQ(text(values.toString()), "{type: 0 userID: \"u1\"}");
    const ConnectOptions connect(values, L"Mio", L"ns.local:5058", ServerType::NAME_SERVER, true);
    const std::string connectText = text(connect.toString());
    EXPECT_EQ(connectText, "{authenticationValues={type: 0 userID: \"u1\"}, username=\"Mio\", "
                           "serverAddress=\"ns.local:5058\", serverType=0, tryUseDatagramEncryption=true}");
    EXPECT_EQ(connectText.find("hush"), std::string::npos);
    EXPECT_EQ(connectText.find("token"), std::string::npos);
}

TEST(WebFlags, EachSetterChangesOnlyItsBit)
{
    WebFlags flags(0);
    EXPECT_EQ(flags.setHttpForward(true).setSendState(true).getFlags(), 9);
    EXPECT_EQ(flags.setHttpForward(false).getFlags(), 8);
    EXPECT_EQ(WebFlags(0xF2).setSendAuthCookie(false).getFlags(), 0xF0);
    EXPECT_EQ(text(WebFlags(3).toString()),
              "3 {httpForward: true, SendAuthCookie: true, sendSync: false, sendState: false}");
}

TEST(ClientConstructOptions, DefaultsAndText)
{
    EXPECT_EQ(
        text(ClientConstructOptions().toString()),
        "{connectionProtocol=0, autoLobbyStats=false, regionSelectionMode=1, useAlternativePorts=false, "
        "serializationProtocol=1}");
}

TEST(FriendInfo, OnlineOfflineAndInRoomTexts)
{
    const struct
    {
        FriendInfo info;
        bool inRoom;
        const char* text;
    } cases[] = {
        {FriendInfo(L"ann", true, L"stage"), true, "{ann on, in room stage}"},
        {FriendInfo(L"ann", true, L""), false, "{ann on, not in a room}"},
        {FriendInfo(L"ann", false, L"stage"), true, "{ann off}"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.info.getIsInRoom(), c.inRoom);
        EXPECT_EQ(text(c.info.toString()), c.text);
    }
}
