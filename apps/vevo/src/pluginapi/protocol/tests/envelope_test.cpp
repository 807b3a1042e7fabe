/*
 * Checks the JSON envelope of plug-in messages, first on its own and then as it passes through an
 * Adapter. The first tests write and read Message objects and map the type and method names to
 * their numbers. The later ones share a fixture: a request goes in through parse, the adapter's
 * signal hands out a request id, and the respond call made with that id leaves its reply in the
 * connection's sent list. The pending count shows when an entry is answered, pushed out or gone
 * with its connection.
 */
#include "recording.hpp"

#include "pluginapi/protocol/message.hpp"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

using Testing::RecordingConnection;
using Testing::request;

TEST(MessageTest, ADefaultMessageWritesTheSixKeysWithTheCurrentVersion)
{
    // The two clock readings bracket the call, so the time stamp can be checked without knowing
    // its exact millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QJsonObject o = Message().toJson();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // The count also backs the checks of "Id" and "Data" below: reading a missing key gives an
    // empty string or object as well, so on their own they would pass without the key.
    EXPECT_EQ(o.size(), 6);
    EXPECT_EQ(o.value("sLPlugin").toString(), "1.1.0");
    EXPECT_EQ(o.value("Id").toString(), "");
    EXPECT_EQ(o.value("Type").toString(), "Invalid");
    EXPECT_EQ(o.value("Method").toString(), "Invalid");
    EXPECT_EQ(o.value("Data").toObject(), QJsonObject());
    EXPECT_TRUE(o.value("Timestamp").isDouble());
    EXPECT_GE(o.value("Timestamp").toInteger(), before);
    EXPECT_LE(o.value("Timestamp").toInteger(), after);
}

TEST(MessageTest, ReadingTakesDefaultsForMissingOrMistypedKeys)
{
    struct Case
    {
        const char* json;
        QString version;
        qint64 timestamp;
        QString id;
        Type::Enum type;
        Method::Enum method;
        QJsonObject data;
    };
    // Each key falls back by itself. A number is not taken as a string, nor the string "12" as a
    // number; 12.5 is no whole number and gives 0, and an array is no object. Names match by case,
    // so "request" is Invalid, while an empty "Type" leaves a good "Method" standing.
    const Case cases[] = {
        {R"({"sLPlugin":"1.0.0","Timestamp":1700000000123,"Id":"a","Type":"Request","Method":"GetScenes","Data":{"k":1}})",
         "1.0.0", 1700000000123, "a", Type::Request, Method::GetScenes, QJsonObject{{"k", 1}}},
        {R"({"sLPlugin":2,"Id":7,"Timestamp":12.5,"Data":[1,2]})",
         "",
         0,
         "",
         Type::Invalid,
         Method::Invalid,
         {}},
        {R"({"Timestamp":"12","Type":"request","Method":"getScenes"})",
         "",
         0,
         "",
         Type::Invalid,
         Method::Invalid,
         {}},
        {R"({"Type":"UnknownType","Method":"UnknownMethod","Extra":true})",
         "",
         0,
         "",
         Type::UnknownType,
         Method::UnknownMethod,
         {}},
        {R"({"Type":"","Method":"DisableEffectGroup"})",
         "",
         0,
         "",
         Type::Invalid,
         Method::DisableEffectGroup,
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        const Message m = Message::fromJson(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(m.version, c.version);
        EXPECT_EQ(m.timestamp.toMSecsSinceEpoch(), c.timestamp);
        EXPECT_EQ(m.id, c.id);
        EXPECT_EQ(m.type, c.type);
        EXPECT_EQ(m.method, c.method);
        EXPECT_EQ(m.data, c.data);
    }
}

TEST(MessageTest, TheVocabulariesNumberTheirKeysAsOnTheWire)
{
    EXPECT_EQ(Type::toString(Type::Error), "Error");
    EXPECT_EQ(Type::fromString("UnknownType"), Type::UnknownType);
    // A number without a name gives an empty string.
    EXPECT_EQ(Type::toString(Type::Enum(42)), "");
    // A sample of the numbers from 1 to 59, checked in both directions, so that a value that moves
    // is noticed.
    const std::pair<int, const char*> methods[] = {
        {1, "RegisterPlugin"},       {6, "NotifyLaunchButtonClicked"},
        {7, "NotifyEnabledChanged"}, {13, "NotifyItemsChanged"},
        {18, "GetVantorParameters"}, {22, "GetScenes"},
        {58, "DisableEffectGroup"},  {59, "UnknownMethod"}};
    for (const auto& [value, name] : methods)
    {
        EXPECT_EQ(Method::toString(Method::Enum(value)), name);
        EXPECT_EQ(Method::fromString(name), value);
    }
    EXPECT_EQ(Method::fromString("registerplugin"), Method::Invalid);
    EXPECT_EQ(Method::fromString(""), Method::Invalid);
}

class PendingTest : public ::testing::Test
{
protected:
    // The request id the adapter gives the next message, read from the request signal.
    int parseStatusRequest(Connection* connection, const QString& plugInId = QStringLiteral("r1"))
    {
        // Stays -1 if the message raises no such signal.
        int id = -1;
        // The signal comes while parse is still running, so the id is set by the time parse
        // returns.
        const auto c = QObject::connect(&adapter, &Adapter::getConnectionStatusRequested,
                                        [&id](int requestId, const QString&) { id = requestId; });
        adapter.parse(connection, request("GetConnectionStatus", {}, "1.1.0", "Request", plugInId));
        // The lambda holds a reference to the local id. Left connected, it would write to a dead
        // variable at the next request.
        QObject::disconnect(c);
        return id;
    }

    Adapter adapter;
    RecordingConnection* connection = new RecordingConnection(&adapter);
};

TEST_F(PendingTest, RequestIdsFollowEachOtherForValidAndInvalidMessages)
{
    const int first = parseStatusRequest(connection);
    // Text that does not parse gives a null document, which still uses up an id: with n for the
    // first request, this takes n + 1 and the next one n + 2.
    adapter.parse(connection, QJsonDocument::fromJson("not json"));
    const int third = parseStatusRequest(connection);
    EXPECT_EQ(third, first + 2);
}

TEST_F(PendingTest, ARequestIsAnsweredAtMostOnceAndEchoesItsIdAndMethod)
{
    const int id = parseStatusRequest(connection, "plugin-7");
    // The first answer, here an error, uses up the entry; the two that follow find none and send
    // nothing.
    adapter.sendInvalidTokenError(id);
    adapter.respondGetConnectionStatus(id, true, true);
    adapter.sendInvalidTokenError(id);
    ASSERT_EQ(connection->sent.size(), 1);
    const QJsonObject& reply = connection->sent[0];
    EXPECT_EQ(reply.value("Id").toString(), "plugin-7");
    EXPECT_EQ(reply.value("Method").toString(), "GetConnectionStatus");
    EXPECT_EQ(reply.value("Type").toString(), "Error");
    EXPECT_EQ(reply.value("sLPlugin").toString(), "1.1.0");
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

TEST_F(PendingTest, ANumericIdIsEchoedEmpty)
{
    QJsonObject o = request("GetConnectionStatus").object();
    // The helper writes only string ids, so the number replaces its "r1" here.
    o.insert("Id", 7);
    int id = -1;
    QObject::connect(&adapter, &Adapter::getConnectionStatusRequested,
                     [&id](int requestId, const QString&) { id = requestId; });
    adapter.parse(connection, QJsonDocument(o));
    adapter.respondGetConnectionStatus(id, false, false);
    ASSERT_EQ(connection->sent.size(), 1);
    // The fallback "missing" tells an empty string from an absent key or one that is still a
    // number.
    EXPECT_EQ(connection->sent[0].value("Id").toString("missing"), "");
}

TEST_F(PendingTest, EntriesGoWithTheirConnectionAndAnswersAfterwardsSendNothing)
{
    auto* other = new RecordingConnection(&adapter);
    const int gone = parseStatusRequest(connection);
    const int kept = parseStatusRequest(other);
    EXPECT_EQ(adapter.pendingRequestCount(), 2);
    // Its entry must go at once, or the answer below would reach for a deleted connection.
    delete connection;
    EXPECT_EQ(adapter.pendingRequestCount(), 1);
    adapter.respondGetConnectionStatus(gone, true, true);
    adapter.respondGetConnectionStatus(kept, true, true);
    EXPECT_EQ(other->sent.size(), 1);
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

TEST_F(PendingTest, AConnectionKeepsAtMostTheNewestUnansweredRequests)
{
    auto* quiet = new RecordingConnection(&adapter);
    // Asked before all the others, so a limit counted over all connections would push this one out
    // first.
    const int quietId = parseStatusRequest(quiet);
    QList<int> ids;
    for (int i = 0; i < Adapter::maxPendingPerConnection + 10; ++i)
    {
        ids.append(parseStatusRequest(connection));
    }
    // Ten of this connection's requests were dropped; the one added is the quiet connection's.
    EXPECT_EQ(adapter.pendingRequestCount(), Adapter::maxPendingPerConnection + 1);
    for (int i = 0; i < 10; ++i)
    {
        adapter.respondGetConnectionStatus(ids[i], true, true);
    }
    EXPECT_TRUE(connection->sent.isEmpty());
    // The oldest dropped are ids[0] to ids[9], so ids[10] is the oldest still kept and the last is
    // the newest.
    adapter.respondGetConnectionStatus(ids[10], true, true);
    adapter.respondGetConnectionStatus(ids.last(), true, true);
    EXPECT_EQ(connection->sent.size(), 2);
    // Another connection's entries are not pushed out by this one's.
    adapter.respondGetConnectionStatus(quietId, true, true);
    EXPECT_EQ(quiet->sent.size(), 1);
}

TEST_F(PendingTest, EventsCarryAnEmptyIdAndANullConnectionSendsNothing)
{
    adapter.notifyEnabledChanged(nullptr, true);
    adapter.notifyLaunchButtonClicked(connection);
    // One message after two calls: the event for the null connection went nowhere, not to this
    // one.
    ASSERT_EQ(connection->sent.size(), 1);
    EXPECT_EQ(connection->sent[0].value("Id").toString("missing"), "");
    EXPECT_EQ(connection->sent[0].value("Type").toString(), "Event");
    EXPECT_EQ(connection->sent[0].value("Method").toString(), "NotifyLaunchButtonClicked");
    EXPECT_EQ(connection->sent[0].value("Data").toObject(), QJsonObject());
}

} // namespace
} // namespace Tavrin::Selvo::PluginApi
