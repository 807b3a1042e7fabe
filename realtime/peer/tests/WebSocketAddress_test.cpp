#include "relay/peer/PeerData.h"
#include "relay/peer/WebSocketConnect.h"

#include "relay/common/BaseCharString.h"

#include <gtest/gtest.h>

#include <string>

using namespace Relay::Beam::Internal;
using Relay::Common::JString;

TEST(WebSocketAddress, UrlsFromAddresses)
{
    struct Case
    {
        const wchar_t* address;
        const wchar_t* extra;
        const char* url;
    };
    const VersionInfo version(7, 1);
    const Case cases[] = {
        {L"wss://relay.example.org:19091", L"",
         "wss://relay.example.org:19091/?libversion=5.0.11.0&sid=7&app=vevo"},
        {L"relay.example.org", L"", "ws://relay.example.org:9093/?libversion=5.0.11.0&sid=7&app=vevo"},
        {L"wss://relay.example.org", L"",
         "wss://relay.example.org:19093/?libversion=5.0.11.0&sid=7&app=vevo"},
        {L"ws://relay.example.org/game/room", L"",
         "ws://relay.example.org:9093/game/room/?libversion=5.0.11.0&sid=7&app=vevo"},
        {L"ws://relay.example.org:9090/game", L"",
         "ws://relay.example.org:9090/game/?libversion=5.0.11.0&sid=7&app=vevo"},
        {L"ws://relay.example.org:9090", L"/?token=abc", "ws://relay.example.org:9090/?token=abc"},
    };
    for (const Case& c : cases)
    {
        const WebSocketAddress address(JString(c.address), JString(L"vevo"), JString(c.extra), version);
        EXPECT_EQ(std::string(Relay::Common::UTF8String(address.getUrl()).cstr()), c.url);
    }
}
