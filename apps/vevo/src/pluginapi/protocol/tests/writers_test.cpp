/*
 * Checks the JSON that an Adapter puts on a connection when it answers a request, reports an error
 * or raises an event. Most tests feed a GetScenes request through the adapter, take the integer id
 * its signal hands out, call one answer method with that id and compare what the recording
 * connection stored in its sent list. Events need no request and go straight to a connection. The
 * fixture holds the adapter, the connection and the last id seen; the table tests add a list of
 * cases run by one shared checker. One test stands apart and compares the hand-built frame text
 * with the same message written through QJsonDocument.
 */
#include "recording.hpp"

#include "pluginapi/protocol/json_writers.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QJsonArray>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

using Testing::RecordingConnection;
using Testing::request;

// Parses the expected JSON so that comparisons work on objects, where key order and spacing do not
// count. Text that is not an object would come back as an empty object and could match an empty
// Data, so the expectation here makes a mistyped literal fail by itself and prints it.
QJsonObject object(const char* json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

// Gives each test a fresh adapter and one recording connection. Tests may open several requests in
// a row; each pending() call overwrites lastId, so keep the returned value if an earlier request
// is still to be answered.
class WritersTest : public ::testing::Test
{
protected:
    WritersTest()
    {
        // The lambda runs inside parse(), as a direct connection, so lastId is already updated
        // when parse() returns. pending() depends on that.
        QObject::connect(&adapter, &Adapter::getScenesRequested,
                         [this](int id, const QString&) { lastId = id; });
    }

    // Opens a request and returns the adapter's own integer id for it, which is what the answer
    // methods take. That id differs from the text "req" the client sent, which must come back in
    // the reply. If parse() raised no signal, the value from the previous call, or -1, would be
    // returned.
    int pending()
    {
        adapter.parse(connection, request("GetScenes", {}, "1.1.0", "Request", "req"));
        return lastId;
    }

    // One row of a table test. The strings are plain pointers, so they must outlive the check()
    // call; literals do.
    struct Case
    {
        const char* name;
        // Called twice with the same id, so it should do nothing but answer. Captured values are
        // used again on the second call.
        std::function<void(Adapter&, int)> write;
        const char* type;
        // JSON text of the whole expected Data object. An extra or absent key in the reply fails
        // the comparison, so leaving a key out here asserts that it is not written.
        const char* data;
    };

    // Runs each case against its own new request. A reply always names GetScenes, whatever answer
    // method is under test, because the method is taken from the request and not from the writer.
    // The size assertion is fatal only for this function: it skips the remaining cases, while the
    // calling test carries on after check().
    void check(const QList<Case>& cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // Cleared before the request is opened, so the count of one below also proves that
            // parsing the request sends nothing by itself.
            connection->sent.clear();
            const int id = pending();
            c.write(adapter, id);
            c.write(adapter, id); // a second answer sends nothing
            ASSERT_EQ(connection->sent.size(), 1);
            // The reference points into the sent list, so nothing may be sent or cleared while it
            // is in use.
            const QJsonObject& sent = connection->sent[0];
            EXPECT_EQ(sent.value("Type").toString(), c.type);
            EXPECT_EQ(sent.value("Id").toString(), "req");
            EXPECT_EQ(sent.value("Method").toString(), "GetScenes");
            EXPECT_EQ(sent.value("Data").toObject(), object(c.data))
                << QJsonDocument(sent.value("Data").toObject()).toJson(QJsonDocument::Compact).toStdString();
        }
    }

    // Declared before connection because members are initialised in this order and the
    // connection's initialiser takes the adapter's address.
    Adapter adapter;
    RecordingConnection* connection = new RecordingConnection(&adapter);
    int lastId = -1;
};

// Ids are expected as strings since a JSON number read as a double cannot hold them exactly. For
// example, 9007199254740993 is 2^53 + 1 and would turn into 9007199254740992. An id of 0 and an
// empty path are still written as "0" and "", not dropped.
TEST_F(WritersTest, ErrorRepliesNameTheErrorAndTheOffendingValue)
{
    // Holds one backslash, a space and a non-ASCII letter. The C++ escape here and the JSON escape
    // in the raw literal below both stand for that single backslash, so the two match only if the
    // path passes through unchanged.
    const QString path = QStringLiteral("C:\\odd path/ü.model3.json");
    check({
        {"api", [](Adapter& a, int id) { a.sendInvalidApiError(id); }, "Error",
         R"({"ErrorType":"InvalidApi"})"},
        {"type", [](Adapter& a, int id) { a.sendInvalidTypeError(id); }, "Error",
         R"({"ErrorType":"InvalidType"})"},
        {"method", [](Adapter& a, int id) { a.sendInvalidMethodError(id); }, "Error",
         R"({"ErrorType":"InvalidMethod"})"},
        {"name", [](Adapter& a, int id) { a.sendInvalidPluginNameError(id); }, "Error",
         R"({"ErrorType":"InvalidPluginName"})"},
        {"token", [](Adapter& a, int id) { a.sendInvalidTokenError(id); }, "Error",
         R"({"ErrorType":"InvalidToken"})"},
        {"data", [](Adapter& a, int id) { a.sendInvalidDataError(id); }, "Error",
         R"({"ErrorType":"InvalidData"})"},
        {"plugin path", [](Adapter& a, int id) { a.sendInvalidPluginPathError(id); }, "Error",
         R"({"ErrorType":"InvalidPluginPathError"})"},
        {"disabled", [](Adapter& a, int id) { a.sendPluginDisabledError(id); }, "Error",
         R"({"ErrorType":"PluginDisabled"})"},
        {"scene", [](Adapter& a, int id) { a.sendCurrentSceneUnavailable(id); }, "Error",
         R"({"ErrorType":"CurrentSceneUnavailable"})"},
        {"model", [](Adapter& a, int id) { a.sendCurrentModelUnavailable(id); }, "Error",
         R"({"ErrorType":"CurrentModelUnavailable"})"},
        {"scene id", [](Adapter& a, int id) { a.sendInvalidSceneIdError(id, 0); }, "Error",
         R"({"ErrorType":"InvalidSceneId","SceneId":"0"})"},
        {"model id", [](Adapter& a, int id) { a.sendInvalidModelIdError(id, invalidId); }, "Error",
         R"({"ErrorType":"InvalidModelId","ModelId":"18446744073709551615"})"},
        {"item id", [](Adapter& a, int id) { a.sendInvalidItemIdError(id, 10005); }, "Error",
         R"({"ErrorType":"InvalidItemId","ItemId":"10005"})"},
        {"model path", [path](Adapter& a, int id) { a.sendInvalidModelPathError(id, path); }, "Error",
         R"({"ErrorType":"InvalidModelPath","ModelPath":"C:\\odd path/ü.model3.json"})"},
        {"item path", [](Adapter& a, int id) { a.sendInvalidItemPathError(id, ""); }, "Error",
         R"({"ErrorType":"InvalidItemPath","ItemPath":""})"},
        {"motion", [](Adapter& a, int id) { a.sendInvalidMotionPath(id, "m.motion3.json"); }, "Error",
         R"({"ErrorType":"InvalidMotionPath","MotionPath":"m.motion3.json"})"},
        {"expression", [](Adapter& a, int id) { a.sendInvalidExpressionPath(id, "e.exp3.json"); }, "Error",
         R"({"ErrorType":"InvalidExpressionPath","ExpressionPath":"e.exp3.json"})"},
        {"effect", [](Adapter& a, int id) { a.sendInvalidEffectIdError(id, 9007199254740993ull); }, "Error",
         R"({"ErrorType":"InvalidEffectId","EffectId":"9007199254740993"})"},
        {"group", [](Adapter& a, int id) { a.sendInvalidEffectGroupIdError(id, 3); }, "Error",
         R"({"ErrorType":"InvalidEffectGroupId","GroupId":"3"})"},
    });
}

// Proves the order by counting warnings from inside send(): if the reply left first, the count
// taken there would be 0 instead of 1.
TEST_F(WritersTest, NotImplementedLogsBeforeItsReplyLeaves)
{
    vevo::testsupport::LogCapture log;
    // This request stays unanswered on the fixture's connection. Its id serves only as a base for
    // one that was never handed out.
    const int id = pending();
    int linesAtSend = -1;
    // Runs a callback before recording, which lets the test look at the log at the moment of
    // sending. onSend must be set before the first send, since calling an empty std::function
    // throws.
    struct Watch : RecordingConnection
    {
        using RecordingConnection::RecordingConnection;
        std::function<void()> onSend;
        void send(const QJsonDocument& d) override
        {
            onSend();
            RecordingConnection::send(d);
        }
    };
    auto* watched = new Watch(&adapter);
    watched->onSend = [&] { linesAtSend = int(log.warnings().size()); };
    // This request arrives on the watched connection and replaces lastId, so the answer goes to
    // watched and not to the fixture's connection.
    adapter.parse(watched, request("GetScenes"));
    adapter.sendNotImplementedError(lastId);
    adapter.sendNotImplementedError(id + 1000); // not pending: nothing, not even the line
    EXPECT_EQ(log.warnings(), QStringList{"Not implemented method called from Plugin API!"});
    EXPECT_EQ(linesAtSend, 1);
    ASSERT_EQ(watched->sent.size(), 1);
    EXPECT_EQ(watched->sent[0].value("Data").toObject(), object(R"({"ErrorType":"NotImplemented"})"));
}

// The error uses up the request. The later success answer has the same id but finds nothing to
// answer, so a handler that reports an error and then falls through to its normal reply still
// sends one message.
TEST_F(WritersTest, AnErrorThenAReplyPutsOnlyTheErrorOnTheWire)
{
    const int id = pending();
    adapter.sendInvalidModelIdError(id, 1);
    adapter.respondGetScenes(id, {});
    ASSERT_EQ(connection->sent.size(), 1);
    EXPECT_EQ(connection->sent[0].value("Type").toString(), "Error");
}

// Both answers store the token on the connection that asked. Only the register reply also sends it
// back: the establish reply carries just Enabled, so its token has to be checked on the connection
// itself.
TEST_F(WritersTest, RegistrationRepliesBindTheConnectionFirst)
{
    int id = pending();
    adapter.respondRegisterPlugin(id, "new-token");
    EXPECT_EQ(connection->token, "new-token");
    id = pending();
    adapter.respondEstablishConnection(id, "other-token", false);
    EXPECT_EQ(connection->token, "other-token");
    ASSERT_EQ(connection->sent.size(), 2);
    EXPECT_EQ(connection->sent[0].value("Data").toObject(), object(R"({"Token":"new-token"})"));
    EXPECT_EQ(connection->sent[1].value("Data").toObject(), object(R"({"Enabled":false})"));

    // A connection gone before its answer is bound to nothing and sent nothing.
    auto* gone = new RecordingConnection(&adapter);
    adapter.parse(gone, request("GetScenes"));
    // Copied from lastId because pending() would open the request on the fixture's connection, not
    // on the one about to be deleted.
    id = lastId;
    delete gone;
    adapter.respondRegisterPlugin(id, "late");
    // Zero shows that the request of the deleted connection does not linger, and that the two
    // answered earlier are gone as well.
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

TEST_F(WritersTest, RegistrationParameterAndSceneRepliesWriteTheirData)
{
    // 0.1f has no exact binary form, so widening it to double gives 0.10000000149011612, the
    // number the expected JSON spells out. Values such as 0.5 and -0.25 are exact and keep their
    // short form.
    VevoParameterInfo live{"FaceAngleX", "selvo VEVO", "Face", 30, -30, 0.1f, true};
    VantorParameterInfo param{"ParamAngleX", "Angle X", 30, -30, 0};
    // The first field is false, and that is what turns both paths into null in the expected JSON.
    // Compare the item below, whose empty icon path stays "".
    ModelInfo peer{false, 10000, 0, "Peer", "", "", 0.5f, -0.25f, 1, 90};
    ModelInfo own{true, 18446744073709551615ull, 7, "Own", "/m/own.model3.json", "/m/ico_own.png", 0, 0, 2,
                  0};
    ItemInfo item{12, 7, "Still", "Pic", "/i/pic.png", "", 1, 2, 3, 4};
    // The peer model carries scene id 0 though it sits inside scene 7. The expected SceneId "0"
    // shows that each model writes its own field and does not take over the id of the scene around
    // it.
    SceneInfo scene{7, {own, peer}, {item}};
    check({
        {"status", [](Adapter& a, int id) { a.respondGetConnectionStatus(id, false, false); }, "Response",
         R"({"Established":false,"Enabled":false})"},
        {"path", [](Adapter& a, int id) { a.respondRegisterPluginPath(id); }, "Response", "{}"},
        {"delay", [](Adapter& a, int id) { a.respondDelayTest(id); }, "Response", "{}"},
        {"subscribe", [](Adapter& a, int id) { a.respondNotifyItemsChanged(id); }, "Response", "{}"},
        {"live", [live](Adapter& a, int id) { a.respondGetVevoParameters(id, {live}); }, "Response",
         R"({"VevoParameters":[{"Id":"FaceAngleX","CreatedBy":"selvo VEVO","Group":"Face","Max":30,"Min":-30,)"
         R"("Base":0.10000000149011612,"Repeat":true}]})"},
        {"live values",
         [](Adapter& a, int id) {
             a.respondGetVevoParameterValues(id, {{"A", 0.1f}});
         },
         "Response", R"({"VevoParameterValues":[{"Id":"A","Value":0.10000000149011612}]})"},
        {"no live values", [](Adapter& a, int id) { a.respondGetVevoParameterValues(id, {}); }, "Response",
         R"({"VevoParameterValues":[]})"},
        {"set", [](Adapter& a, int id) { a.respondSetVevoParameterValues(id); }, "Response", "{}"},
        {"insert", [](Adapter& a, int id) { a.respondInsertVevoParameters(id); }, "Response", "{}"},
        {"params", [param](Adapter& a, int id) { a.respondGetVantorParameters(id, {param}); }, "Response",
         R"({"VantorParameters":[{"Id":"ParamAngleX","Name":"Angle X","Max":30,"Min":-30,"DefaultValue":0}]})"},
        {"no param values", [](Adapter& a, int id) { a.respondGetVantorParameterValues(id, {}); }, "Response",
         R"({"VantorParameterValues":[]})"},
        {"reset", [](Adapter& a, int id) { a.respondResetVantorParameterValues(id); }, "Response", "{}"},
        {"no scenes", [](Adapter& a, int id) { a.respondGetScenes(id, {}); }, "Response", R"({"Scenes":[]})"},
        {"scenes", [scene](Adapter& a, int id) { a.respondGetScenes(id, {scene}); }, "Response",
         R"({"Scenes":[{"SceneId":"7","Models":[)"
         R"({"Local":true,"ModelId":"18446744073709551615","SceneId":"7","Name":"Own","ModelPath":"/m/own.model3.json",)"
         R"("IconPath":"/m/ico_own.png","PositionX":0,"PositionY":0,"Scale":2,"Rotation":0},)"
         R"({"Local":false,"ModelId":"10000","SceneId":"0","Name":"Peer","ModelPath":null,"IconPath":null,)"
         R"("PositionX":0.5,"PositionY":-0.25,"Scale":1,"Rotation":90}],)"
         R"("Items":[{"ItemId":"12","SceneId":"7","ItemType":"Still","Name":"Pic","ItemPath":"/i/pic.png",)"
         R"("IconPath":"","PositionX":1,"PositionY":2,"Scale":3,"Rotation":4}]}]})"},
        {"scene id", [](Adapter& a, int id) { a.respondGetCurrentSceneId(id, 0); }, "Response",
         R"({"SceneId":"0"})"},
        {"registered",
         [](Adapter& a, int id) {
             a.respondGetRegisteredModels(id, {{"N", "", "/i.png"}});
         },
         "Response", R"({"RegisteredModels":[{"Name":"N","ModelPath":"","IconPath":"/i.png"}]})"},
        {"null icon",
         [](Adapter& a, int id) {
             // A null image gives an empty Icon string. The entry itself stays in the list, so the
             // client still sees the path.
             a.respondGetRegisteredModelIcons(id, {{"/m.model3.json", QImage()}});
         },
         "Response", R"({"RegisteredModelIcons":[{"ModelPath":"/m.model3.json","Icon":""}]})"},
    });
}

// Decodes the icon again and compares pixels, because the exact PNG bytes depend on the encoder.
// The fill is partly transparent, so a lost alpha channel would show.
TEST_F(WritersTest, IconsTravelAsBase64Png)
{
    QImage icon(3, 2, QImage::Format_ARGB32);
    icon.fill(QColor(10, 20, 30, 40));
    const int id = pending();
    adapter.respondGetRegisteredModelIcons(id, {{"/m", icon}});
    ASSERT_EQ(connection->sent.size(), 1);
    const QString text = connection->sent[0]
                             .value("Data")
                             .toObject()
                             .value("RegisteredModelIcons")
                             .toArray()
                             .at(0)
                             .toObject()
                             .value("Icon")
                             .toString();
    // The base64 text must be one unbroken run, without the line wrapping some encoders add.
    EXPECT_FALSE(text.contains('\n'));
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    // The hex escape ends before the P, which is not a hex digit, so the literal is the first four
    // bytes of the PNG signature.
    EXPECT_TRUE(bytes.startsWith("\x89PNG"));
    // The decoder picks its own pixel format, and images of different formats can compare unequal,
    // so both sides are brought to ARGB32 first.
    const QImage back = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back, icon);
}

TEST_F(WritersTest, EventsCarryTheirDataAndFramesStayJsonWithNonFiniteValues)
{
    // NaN and infinity have no JSON form. The expected Value is null for both, with the Id kept,
    // so a client can still tell which parameter had no usable number.
    FrameData frame;
    frame.models.append({5, {{"A", std::nanf("")}}, {{"P", INFINITY}}});
    frame.models.append({6, {}, {{"Q", 0.1f}}});
    adapter.notifyFrameUpdated(connection, frame);
    adapter.notifyFrameUpdated(connection, {});
    adapter.notifyCurrentSceneChanged(connection, 0);
    adapter.notifyCurrentModelChanged(connection, 42);
    adapter.notifyEnabledChanged(connection, false);
    adapter.notifyScenesChanged(connection, {});
    adapter.notifyModelsChanged(connection, {});
    adapter.notifyItemsChanged(connection, {{1, 2, "Animated", "A", "", "", 0, 0, 1, 0}});
    // A null connection is accepted and sends nothing. Nine notify calls are made but the table
    // has eight rows, so the size check below would catch a stray message.
    adapter.notifyFrameUpdated(nullptr, frame);
    // Each row is the method name and its Data, in the order of the calls above. Adding a notify
    // call means adding a row at the same position.
    const char* expected[][2] = {
        {"NotifyFrameUpdated", R"({"Models":[{"ModelId":"5","VevoParameterValues":[{"Id":"A","Value":null}],)"
                               R"("VantorParameterValues":[{"Id":"P","Value":null}]},)"
                               R"({"ModelId":"6","VevoParameterValues":[],)"
                               R"("VantorParameterValues":[{"Id":"Q","Value":0.10000000149011612}]}]})"},
        {"NotifyFrameUpdated", R"({"Models":[]})"},
        {"NotifyCurrentSceneChanged", R"({"SceneId":"0"})"},
        {"NotifyCurrentModelChanged", R"({"ModelId":"42"})"},
        {"NotifyEnabledChanged", R"({"Enabled":false})"},
        {"NotifyScenesChanged", R"({"Scenes":[]})"},
        {"NotifyModelsChanged", R"({"Models":[]})"},
        {"NotifyItemsChanged",
         R"({"Items":[{"ItemId":"1","SceneId":"2","ItemType":"Animated","Name":"A",)"
         R"("ItemPath":"","IconPath":"","PositionX":0,"PositionY":0,"Scale":1,"Rotation":0}]})"},
    };
    ASSERT_EQ(connection->sent.size(), int(std::size(expected)));
    for (int i = 0; i < connection->sent.size(); ++i)
    {
        const QJsonObject& sent = connection->sent[i];
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(sent.value("Type").toString(), "Event");
        // The default "missing" tells an absent Id from an empty one: events must carry the key
        // with an empty string.
        EXPECT_EQ(sent.value("Id").toString("missing"), "");
        EXPECT_EQ(sent.value("Method").toString(), expected[i][0]);
        EXPECT_EQ(sent.value("Data").toObject(), object(expected[i][1]));
        // What the real connection writes must read back as JSON.
        const QByteArray text = QJsonDocument(sent).toJson(QJsonDocument::Compact);
        QJsonParseError error;
        QJsonDocument::fromJson(text, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    }
}

// frameEventText() produces the text directly, so it has to do its own escaping and number
// formatting. Parsing both texts before comparing ignores harmless differences, such as 1e-07
// against 1e-7, and leaves only differences in meaning.
TEST(FrameTextTest, TheFrameTextReadsAsTheEnvelopeDocumentWouldBeWritten)
{
    FrameData frame;
    // Picks the inputs that are easy to get wrong in hand-written JSON: quotes, backslashes,
    // control characters and non-ASCII text in ids, very small and very large floats, negative
    // zero and non-finite values.
    frame.models.append({0,
                         {{"quote\"back\\slash", 1e-7f}, {"tab\tnew\nline\x01", -3.5e20f}, {"ünï ✓", 0.1f}},
                         {{"P", 1.f}, {"Q", -0.f}, {"N", std::nanf("")}, {"I", -INFINITY}}});
    // The largest id together with two empty lists, which must still appear as empty arrays.
    frame.models.append({invalidId, {}, {}});
    Message envelope;
    envelope.type = Type::Event;
    envelope.method = Method::NotifyFrameUpdated;
    // An event normally has an empty id; the quotes here check that the envelope fields are
    // escaped too.
    envelope.id = "odd \"id\"";
    QJsonObject data;
    QJsonArray models;
    for (const FrameData::Model& m : frame.models)
    {
        models.append(QJsonObject{{"ModelId", idText(m.modelId)},
                                  {"VevoParameterValues", toJsonArray(m.vevoParameterValues)},
                                  {"VantorParameterValues", toJsonArray(m.vantorParameterValues)}});
    }
    envelope.data.insert("Models", models);
    const QByteArray text = frameEventText(envelope, frame);
    const QByteArray written = QJsonDocument(envelope.toJson()).toJson(QJsonDocument::Compact);
    QJsonParseError error;
    const QJsonDocument back = QJsonDocument::fromJson(text, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    EXPECT_EQ(back, QJsonDocument::fromJson(written)) << text.toStdString() << "\n" << written.toStdString();
    // One parameter id contains a newline, so this also shows that it was escaped and not copied
    // raw.
    EXPECT_FALSE(text.contains('\n'));
}

// Frames are the only messages held to the limit here. The model event and the reply go out
// although the connection is over it.
TEST_F(WritersTest, FrameEventsWaitWhileTheConnectionHasMuchUnsentButRepliesStillGo)
{
    FrameData frame;
    frame.models.append({1, {}, {}});
    // One above the limit stops a frame; exactly the limit, set further down, lets it through. The
    // boundary is inclusive.
    connection->unsent = Adapter::maxUnsentForFrames + 1;
    adapter.notifyFrameUpdated(connection, frame);
    adapter.notifyCurrentModelChanged(connection, 1);
    adapter.respondGetScenes(pending(), {});
    connection->unsent = Adapter::maxUnsentForFrames;
    adapter.notifyFrameUpdated(connection, frame);
    QStringList methods;
    for (const QJsonObject& sent : connection->sent)
    {
        methods << sent.value("Type").toString() + " " + sent.value("Method").toString();
    }
    // Only one frame event appears, at the end. The first frame was dropped and not queued,
    // otherwise two would be listed.
    EXPECT_EQ(methods, (QStringList{"Event NotifyCurrentModelChanged", "Response GetScenes",
                                    "Event NotifyFrameUpdated"}));
}

// Covers the rules by which a key is left out, besides the plain field mapping. The second table
// handles the answers that carry no data.
TEST_F(WritersTest, ModelContentItemAndEffectRepliesWriteTheirData)
{
    // Given a child on purpose: a Drawable is written without a Children key even then, while the
    // Part below has no children and still writes an empty array.
    PartsTreeNode drawable{"D1", "D1", "Drawable", {{"X", "X", "Part", {}}}};
    PartsTreeNode part{"P1", "Part 1", "Part", {}};
    PartsTreeNode root{"10000", "Model", "Model", {drawable, part}};
    // Fps is written only for the Animated item, even when it is 0. The Still and Invalid items
    // hold 30 and their expected JSON has no Fps key.
    RegisteredItemInfo animated{"Gif", "/i/a.gif", "/i/a.png", "Animated", "moving", true, 0.1f, 0};
    RegisteredItemInfo still{"Png", "/i/s.png", "", "Still", "", false, 1, 30};
    RegisteredItemInfo other{"?", "", "", "Invalid", "", false, 0, 30};
    QJsonObject nested{{"k", 1}};
    check({
        {"register", [](Adapter& a, int id) { a.respondRegisterModel(id, "/copy/m.model3.json"); },
         "Response", R"({"ModelPath":"/copy/m.model3.json"})"},
        {"add", [](Adapter& a, int id) { a.respondAddModel(id, 10000); }, "Response",
         R"({"ModelId":"10000"})"},
        {"change", [](Adapter& a, int id) { a.respondChangeModel(id, 9007199254740993ull); }, "Response",
         R"({"ModelId":"9007199254740993"})"},
        {"remove", [](Adapter& a, int id) { a.respondRemoveModel(id); }, "Response", "{}"},
        {"models", [](Adapter& a, int id) { a.respondGetModels(id, {}); }, "Response", R"({"Models":[]})"},
        {"current", [](Adapter& a, int id) { a.respondGetCurrentModelId(id, 1, 2); }, "Response",
         R"({"SceneId":"1","ModelId":"2"})"},
        {"empty tree",
         [](Adapter& a, int id) {
             a.respondGetPartsTree(id, {"10000", "M", "Model", {}});
         },
         "Response", R"({"Id":"10000","Name":"M","Type":"Model","Children":[]})"},
        {"tree", [root](Adapter& a, int id) { a.respondGetPartsTree(id, root); }, "Response",
         R"({"Id":"10000","Name":"Model","Type":"Model","Children":[{"Id":"D1","Name":"D1","Type":"Drawable"},)"
         R"({"Id":"P1","Name":"Part 1","Type":"Part","Children":[]}]})"},
        {"parts",
         [](Adapter& a, int id) {
             a.respondGetParts(id, {{"P", "N"}});
         },
         "Response", R"({"Parts":[{"Id":"P","Name":"N"}]})"},
        {"no parts", [](Adapter& a, int id) { a.respondGetParts(id, {}); }, "Response", R"({"Parts":[]})"},
        {"drawables", [](Adapter& a, int id) { a.respondGetDrawables(id, {{"D"}}); }, "Response",
         R"({"Drawables":[{"Id":"D"}]})"},
        {"motions",
         [](Adapter& a, int id) {
             a.respondGetMotions(id, {{"Idle", "m/idle.motion3.json"}});
         },
         "Response", R"({"Motions":[{"Name":"Idle","MotionPath":"m/idle.motion3.json"}]})"},
        {"expressions",
         [](Adapter& a, int id) {
             a.respondGetExpressions(id, {{"Smile", "e/s.exp3.json", true}});
         },
         "Response", R"({"Expressions":[{"Name":"Smile","ExpressionPath":"e/s.exp3.json","Active":true}]})"},
        {"registered items",
         [=](Adapter& a, int id) {
             a.respondGetRegisteredItems(id, {animated, still, other});
         },
         "Response",
         R"({"RegisteredItems":[{"Name":"Gif","ItemType":"Animated","ItemPath":"/i/a.gif","IconPath":"/i/a.png",)"
         R"("Description":"moving","Favorite":true,"EffectorWeight":0.10000000149011612,"Fps":0},)"
         R"({"Name":"Png","ItemType":"Still","ItemPath":"/i/s.png","IconPath":"","Description":"","Favorite":false,)"
         R"("EffectorWeight":1},{"Name":"?","ItemType":"Invalid","ItemPath":"","IconPath":"","Description":"",)"
         R"("Favorite":false,"EffectorWeight":0}]})"},
        {"add item", [](Adapter& a, int id) { a.respondAddItem(id, "77"); }, "Response",
         R"({"ItemId":"77"})"},
        {"items", [](Adapter& a, int id) { a.respondGetItems(id, {}); }, "Response", R"({"Items":[]})"},
        {"effects",
         [](Adapter& a, int id) {
             a.respondGetEffects(id, {{3, 4, "blur", "overall", true}});
         },
         "Response",
         R"({"Effects":[{"EffectId":"3","SceneId":"4","Name":"blur","Target":"overall","Enabled":true}]})"},
        {"effect parameters",
         [nested](Adapter& a, int id) {
             // Each Base keeps its own JSON type: object, boolean, number or string. The entries
             // come out in the order given here.
             a.respondGetEffectParameters(id, {{"o", nested}, {"b", true}, {"n", 2}, {"c", "#ffffffff"}});
         },
         "Response",
         R"({"EffectParameters":[{"Id":"o","Base":{"k":1}},{"Id":"b","Base":true},{"Id":"n","Base":2},)"
         R"({"Id":"c","Base":"#ffffffff"}]})"},
        {"groups",
         [](Adapter& a, int id) {
             a.respondGetEffectGroups(id, {{1, 2, "colorCorrection", "model", false}});
         },
         "Response",
         R"({"EffectGroups":[{"GroupId":"1","SceneId":"2","Name":"colorCorrection","Target":"model","Enabled":false}]})"},
        {"no groups", [](Adapter& a, int id) { a.respondGetEffectGroups(id, {}); }, "Response",
         R"({"EffectGroups":[]})"},
    });
    // Member pointers convert to this function type because the adapter becomes the first
    // argument. That works only while these methods can be called with the id alone; default
    // arguments do not apply through a pointer, so a method that gains a parameter needs a lambda
    // instead.
    const std::function<void(Adapter&, int)> empties[] = {
        &Adapter::respondSetModelColor,      &Adapter::respondSetPartsColor,
        &Adapter::respondSetDrawablesColor,  &Adapter::respondTriggerModelHotkey,
        &Adapter::respondMoveModel,          &Adapter::respondResetPose,
        &Adapter::respondStartMotion,        &Adapter::respondStopMotion,
        &Adapter::respondStartExpression,    &Adapter::respondStopExpression,
        &Adapter::respondStopAllExpressions, &Adapter::respondRemoveItem,
        &Adapter::respondMoveItem,           &Adapter::respondSetEffectParameterValues,
        &Adapter::respondEnableEffectGroup,  &Adapter::respondDisableEffectGroup};
    QList<Case> cases;
    for (const auto& write : empties)
    {
        cases.append({"empty", write, "Response", "{}"});
    }
    check(cases);
}

} // namespace
} // namespace Tavrin::Selvo::PluginApi
