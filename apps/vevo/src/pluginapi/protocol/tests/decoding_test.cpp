#include "recording.hpp"

#include "pluginapi/protocol/request_decoding.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/png_bytes.hpp>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

using Testing::RecordingConnection;
using Testing::request;

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

class DecodingTest : public ::testing::Test
{
protected:
    QString onlyErrorType()
    {
        EXPECT_EQ(connection->sent.size(), 1);
        return connection->sent.isEmpty()
                   ? QString()
                   : connection->sent.last().value("Data").toObject().value("ErrorType").toString();
    }

    Adapter adapter;
    RecordingConnection* connection = new RecordingConnection(&adapter);
};

TEST_F(DecodingTest, TheEnvelopeChecksAnswerTheFirstFault)
{
    struct Case
    {
        QJsonDocument document;
        const char* errorType;
        const char* method;
    };
    QJsonObject numericVersion = request("GetScenes").object();
    numericVersion.insert("sLPlugin", 1);
    const Case cases[] = {
        {QJsonDocument::fromJson("not json"), "InvalidApi", "Invalid"},
        {QJsonDocument::fromJson("[1,2]"), "InvalidApi", "Invalid"},
        {QJsonDocument(numericVersion), "InvalidApi", "GetScenes"},
        {request("GetScenes", {}, "", "Response"), "InvalidApi", "GetScenes"},
        {request("GetScenes", {}, "2.0.0"), "UnsupportedVersion", "GetScenes"},
        {request("GetScenes", {}, "0.9"), "UnsupportedVersion", "GetScenes"},
        {request("GetScenes", {}, "v1"), "UnsupportedVersion", "GetScenes"},
        {request("GetScenes", {}, "1.1.0", "Response"), "InvalidType", "GetScenes"},
        {request("GetScenes", {}, "1.1.0", "UnknownType"), "InvalidType", "GetScenes"},
        {request("Invalid"), "InvalidMethod", "Invalid"},
        {request("NotifyLaunchButtonClicked"), "InvalidMethod", "NotifyLaunchButtonClicked"},
        {request("NotifyEnabledChanged"), "InvalidMethod", "NotifyEnabledChanged"},
        {request("UnknownMethod"), "InvalidMethod", "UnknownMethod"},
        {request("NoSuchMethod"), "InvalidMethod", "Invalid"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.document.toJson(QJsonDocument::Compact).toStdString());
        connection->sent.clear();
        EXPECT_FALSE(adapter.parse(connection, c.document));
        EXPECT_EQ(onlyErrorType(), c.errorType);
        EXPECT_EQ(connection->sent.value(0).value("Method").toString(), c.method);
        EXPECT_EQ(connection->sent.value(0).value("Type").toString(), "Error");
    }
    connection->sent.clear();
    adapter.parse(connection, request("GetScenes", {}, "2.0.0"));
    EXPECT_EQ(connection->sent.value(0).value("Data").toObject(),
              (QJsonObject{{"ErrorType", "UnsupportedVersion"}, {"Version", "2.0.0"}}));
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

TEST_F(DecodingTest, VersionsOfMajorOnePass)
{
    int emitted = 0;
    QObject::connect(&adapter, &Adapter::getScenesRequested, [&emitted] { ++emitted; });
    for (const char* version : {"1", "1.0.0", "1.9.3", "1.1.0"})
    {
        EXPECT_TRUE(adapter.parse(connection, request("GetScenes", {}, version)));
    }
    EXPECT_EQ(emitted, 4);
    EXPECT_TRUE(connection->sent.isEmpty());
}

TEST(ConversionRulesTest, IdsComeOnlyFromDecimalStrings)
{
    const std::pair<const char*, quint64> cases[] = {
        {R"({"ModelId":"10000"})", 10000},
        {R"({"ModelId":"0"})", 0},
        {R"({"ModelId":"18446744073709551614"})", 18446744073709551614ull},
        {R"({"ModelId":"18446744073709551616"})", invalidId},
        {R"({"ModelId":10000})", invalidId},
        {R"({"ModelId":"10000abc"})", invalidId},
        {R"({"ModelId":" 10000"})", invalidId},
        {R"({"ModelId":"-1"})", invalidId},
        {R"({"ModelId":""})", invalidId},
        {R"({})", invalidId},
    };
    for (const auto& [json, id] : cases)
    {
        EXPECT_EQ(readId(object(json), QLatin1String("ModelId")), id) << json;
    }
}

TEST(ConversionRulesTest, ListsMapsAndParameterDefinitionsTakeDefaultsPerElement)
{
    EXPECT_EQ(readTextList(object(R"({"L":["a",2,null,"b"]})"), QLatin1String("L")),
              (QList<QString>{"a", "", "", "b"}));
    EXPECT_TRUE(readTextList(object(R"({"L":"a"})"), QLatin1String("L")).isEmpty());

    const ValueTable map = readValueMap(
        object(R"({"V":[{"Id":"A","Value":1},{"Id":"A","Value":2.5},7,{"Id":"B","Value":"3"}]})"),
        QLatin1String("V"));
    EXPECT_EQ(map, (ValueTable{{"A", 2.5f}, {"", 0.f}, {"B", 0.f}}));

    const QList<VevoParameterInfo> parameters = readVevoParameters(
        object(R"({"P":[{"Id":"X","Group":"G","Max":1,"Min":-1,"Base":0.5,"Repeat":true},"bad"]})"),
        QLatin1String("P"));
    ASSERT_EQ(parameters.size(), 2);
    EXPECT_EQ(parameters[0].id, "X");
    EXPECT_EQ(parameters[0].group, "G");
    EXPECT_EQ(parameters[0].max, 1.f);
    EXPECT_EQ(parameters[0].min, -1.f);
    EXPECT_EQ(parameters[0].base, 0.5f);
    EXPECT_TRUE(parameters[0].repeat);
    EXPECT_TRUE(parameters[0].createdBy.isEmpty());
    EXPECT_EQ(parameters[1].id, "");
    EXPECT_FALSE(parameters[1].repeat);
}

TEST_F(DecodingTest, SubscriptionsDefaultToOnAndOnlyFalseUnsubscribes)
{
    QList<bool> flags;
    QObject::connect(&adapter, &Adapter::notifyFrameUpdatedRequested,
                     [&flags](int, const QString&, bool enabled) { flags.append(enabled); });
    for (const char* data :
         {R"({})", R"({"Enabled":"false"})", R"({"Enabled":false})", R"({"Enabled":true})"})
    {
        adapter.parse(connection, request("NotifyFrameUpdated", object(data)));
    }
    EXPECT_EQ(flags, (QList<bool>{true, true, false, true}));
}

TEST_F(DecodingTest, OverwriteAndTimeAreReadFromVersion101)
{
    struct Seen
    {
        quint64 modelId;
        ValueTable values;
        bool overwrite;
        qint64 time;
    };
    QList<Seen> seen;
    QObject::connect(
        &adapter, &Adapter::setVevoParameterValuesRequested,
        [&seen](int, const QString&, quint64 modelId, const ValueTable& values, bool overwrite, qint64 time) {
            seen.append({modelId, values, overwrite, time});
        });
    const QJsonObject data = object(
        R"({"ModelId":"5","VevoParameterValues":[{"Id":"A","Value":0.25}],"Overwrite":false,"Time":1234})");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    adapter.parse(connection, request("SetVevoParameterValues", data, "1.0.0"));
    adapter.parse(connection, request("SetVevoParameterValues", data, "1.0.1"));
    QJsonObject fractional = data;
    fractional.insert("Time", 1.5);
    fractional.remove("ModelId");
    adapter.parse(connection, request("SetVevoParameterValues", fractional, "1.1.0"));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[0].overwrite);
    EXPECT_GE(seen[0].time, before);
    EXPECT_FALSE(seen[1].overwrite);
    EXPECT_EQ(seen[1].time, 1234);
    EXPECT_EQ(seen[1].modelId, 5u);
    EXPECT_EQ(seen[1].values, (ValueTable{{"A", 0.25f}}));
    EXPECT_GE(seen[2].time, before);
    EXPECT_EQ(seen[2].modelId, invalidId);
}

TEST_F(DecodingTest, RegistrationCarriesTheConnectionTokenAndTheEnvelopeVersion)
{
    QList<PluginInfo> infos;
    QObject::connect(&adapter, &Adapter::registerPluginRequested,
                     [&infos](int, const PluginInfo& info) { infos.append(info); });
    QObject::connect(&adapter, &Adapter::establishConnectionRequested,
                     [&infos](int, const PluginInfo& info) { infos.append(info); });
    connection->token = "bound";
    const QByteArray png = vevo::testsupport::pngBytes(4, 3, QImage::Format_ARGB32, Qt::red);
    adapter.parse(connection, request("RegisterPlugin",
                                      {{"Name", "P"},
                                       {"Developer", "D"},
                                       {"Version", "2"},
                                       {"Icon", QString::fromLatin1(png.toBase64())}},
                                      "1.0.0"));
    adapter.parse(connection,
                  request("RegisterPlugin", {{"Name", "P"}, {"Icon", "!!not base64, not an image"}}));
    // A text past the limit is not decoded at all, whatever it holds.
    QByteArray big = png.toBase64();
    big.append(QByteArray(Adapter::maxIconTextSize, '='));
    adapter.parse(connection, request("RegisterPlugin", {{"Name", "P"}, {"Icon", QString::fromLatin1(big)}}));
    adapter.parse(connection,
                  request("EstablishConnection",
                          {{"Token", "t"}, {"Name", "N"}, {"Version", "3"}, {"Developer", "ignored"}}));
    ASSERT_EQ(infos.size(), 4);
    EXPECT_EQ(infos[0].token, "bound");
    EXPECT_EQ(infos[0].name, "P");
    EXPECT_EQ(infos[0].developer, "D");
    EXPECT_EQ(infos[0].version, "2");
    EXPECT_EQ(infos[0].apiVersion, "1.0.0");
    EXPECT_EQ(infos[0].icon.size(), QSize(4, 3));
    EXPECT_TRUE(infos[1].icon.isNull());
    EXPECT_TRUE(infos[2].icon.isNull());
    EXPECT_EQ(infos[3].token, "t");
    EXPECT_EQ(infos[3].name, "N");
    EXPECT_EQ(infos[3].version, "3");
    EXPECT_EQ(infos[3].developer, "");
    EXPECT_EQ(infos[3].apiVersion, "1.1.0");
    EXPECT_TRUE(connection->sent.isEmpty());
}

TEST_F(DecodingTest, DelayTestAnswersByItselfAfterTheClampedDelay)
{
    struct Case
    {
        QJsonValue delay;
        int minMs;
        int maxMs;
    };
    // Short delays keep the case fast; the interval is what is compared.
    const Case cases[] = {
        {QJsonValue(120), 120, 5000}, {QJsonValue(-5000), 0, 5000}, {QJsonValue(2.5), 1000, 10000}};
    for (const Case& c : cases)
    {
        connection->sent.clear();
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(adapter.parse(connection, request("DelayTest", {{"Delay", c.delay}})));
        EXPECT_TRUE(connection->sent.isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !connection->sent.isEmpty(); }, 20000));
        EXPECT_GE(timer.elapsed(), c.minMs);
        EXPECT_LE(timer.elapsed(), c.maxMs);
        ASSERT_EQ(connection->sent.size(), 1);
        EXPECT_EQ(connection->sent[0].value("Type").toString(), "Response");
        EXPECT_EQ(connection->sent[0].value("Method").toString(), "DelayTest");
        EXPECT_EQ(connection->sent[0].value("Data").toObject(), QJsonObject());
    }
}

TEST_F(DecodingTest, DelayTestsAreBoundedPerConnectionAndGoWithIt)
{
    for (int i = 0; i < Adapter::maxDelayTestsPerConnection; ++i)
    {
        EXPECT_TRUE(adapter.parse(connection, request("DelayTest", {{"Delay", 10 * 60 * 1000}})));
    }
    EXPECT_FALSE(adapter.parse(connection, request("DelayTest", {{"Delay", 0}})));
    EXPECT_EQ(onlyErrorType(), "InvalidData");
    auto* other = new RecordingConnection(&adapter);
    EXPECT_TRUE(adapter.parse(other, request("DelayTest", {{"Delay", 0}})));
    EXPECT_TRUE(QTest::qWaitFor([other] { return !other->sent.isEmpty(); }, 20000));

    QPointer<QObject> timer = connection->findChild<QTimer*>();
    ASSERT_TRUE(timer);
    delete connection;
    EXPECT_FALSE(timer);
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

TEST_F(DecodingTest, TheLongestDelayIsAMinute)
{
    EXPECT_TRUE(adapter.parse(connection, request("DelayTest", {{"Delay", 3600 * 1000}})));
    const QTimer* timer = connection->findChild<QTimer*>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), Adapter::maxDelayMs);
}

TEST_F(DecodingTest, AnAdapterGoneBeforeItsDelayTestSendsNothing)
{
    auto* adapter = new Adapter;
    auto* own = new RecordingConnection(adapter);
    adapter->parse(own, request("DelayTest", {{"Delay", 0}}));
    delete adapter;
    QTest::qWait(20);
    SUCCEED();
}

TEST(SceneRequestsTest, ColoursClampTruncateAndNeedTheThreeComponents)
{
    struct Case
    {
        const char* json;
        QColor expected;
    };
    const Case cases[] = {
        {R"({"C":{"Red":300,"Green":127.9,"Blue":-5}})", QColor(255, 127, 0, 255)},
        {R"({"C":{"Red":10,"Green":20,"Blue":30,"Alpha":40.7}})", QColor(10, 20, 30, 40)},
        {R"({"C":{"Red":2.0,"Green":0.5,"Blue":-1,"Float":true}})", QColor::fromRgbF(1.f, 0.5f, 0.f, 1.f)},
        {R"({"C":{"Red":1,"Green":1,"Blue":1,"Alpha":0.25,"Float":true}})",
         QColor::fromRgbF(1.f, 1.f, 1.f, 0.25f)},
        {R"({"C":{"Red":1,"Green":1,"Blue":"1"}})", QColor()},
        {R"({"C":{"Alpha":255}})", QColor()},
        {R"({"C":[1,2,3]})", QColor()},
        {R"({})", QColor()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        const QColor color = readColor(object(c.json), QLatin1String("C"));
        EXPECT_EQ(color.isValid(), c.expected.isValid());
        if (c.expected.isValid())
        {
            EXPECT_EQ(color.rgba64(), c.expected.rgba64());
        }
    }
    const DrawableColor both = readDrawableColor(object(
        R"({"MultiplyColor":{"Red":1,"Green":2,"Blue":"3"},"ScreenColor":{"Red":1,"Green":2,"Blue":3}})"));
    EXPECT_FALSE(both.multiplyColor.isValid());
    EXPECT_EQ(both.screenColor, QColor(1, 2, 3));
}

TEST(SceneRequestsTest, TransitionsKeepPresentKeysAndNameTheEasingExactly)
{
    const Transition bare = readTransition(object(R"({"ModelId":"1"})"));
    EXPECT_FALSE(bare.absolute);
    EXPECT_EQ(bare.delay, 0.f);
    EXPECT_EQ(bare.interpolationType, 0);
    EXPECT_FALSE(bare.positionX || bare.positionY || bare.scale || bare.rotation);

    const Transition full = readTransition(object(
        R"({"Absolute":true,"Delay":"2","InterpolationType":"OutBounce","PositionX":null,"PositionY":0.5,"Scale":-2,"Rotation":90})"));
    EXPECT_TRUE(full.absolute);
    EXPECT_EQ(full.delay, 0.f);
    EXPECT_EQ(full.interpolationType, 38);
    ASSERT_TRUE(full.positionX && full.positionY && full.scale && full.rotation);
    EXPECT_EQ(*full.positionX, 0.f);
    EXPECT_EQ(*full.positionY, 0.5f);
    EXPECT_EQ(*full.scale, -2.f);
    EXPECT_EQ(*full.rotation, 90.f);

    const std::pair<const char*, int> names[] = {
        {"Linear", 0},     {"InQuad", 1},       {"OutInQuad", 4}, {"InElastic", 29}, {"OutInBack", 36},
        {"OutBounce", 38}, {"OutInBounce", 40}, {"outbounce", 0}, {"", 0},           {"SineCurve", 0}};
    for (const auto& [name, type] : names)
    {
        EXPECT_EQ(toInterpolationType(name), type) << name;
    }
}

TEST_F(DecodingTest, SceneModelItemAndEffectRequestsReachTheirSignals)
{
    QStringList seen;
    QObject::connect(&adapter, &Adapter::triggerModelHotkeyRequested,
                     [&seen](int, const QString& token, quint64 modelId, const QKeySequence& key)
                     {
                         seen << QString("hotkey %1 %2 %3 %4")
                                     .arg(token)
                                     .arg(modelId)
                                     .arg(key.count())
                                     .arg(key.toString(QKeySequence::PortableText));
                     });
    QObject::connect(
        &adapter, &Adapter::removeItemRequested,
        [&seen](int, const QString&, quint64 itemId)
        { seen << QString("remove %1").arg(itemId == invalidId ? "invalid" : QString::number(itemId)); });
    QObject::connect(
        &adapter, &Adapter::setEffectParameterValuesRequested,
        [&seen](int, const QString&, quint64 effectId, const QHash<QString, QJsonValue>& values)
        {
            seen << QString("effect %1 %2 %3 %4 %5")
                        .arg(effectId)
                        .arg(values.size())
                        .arg(QString::fromUtf8(
                            QJsonDocument(QJsonArray{values.value("s"), values.value("a"), values.value("o")})
                                .toJson(QJsonDocument::Compact)))
                        .arg(values.value("missing").isNull())
                        .arg(values.value("dup").toInt());
        });
    QObject::connect(
        &adapter, &Adapter::setPartsColorRequested,
        [&seen](int, const QString&, quint64 modelId, const QList<QString>& ids, const DrawableColor& c)
        {
            seen << QString("parts %1 %2 %3 %4")
                        .arg(modelId)
                        .arg(ids.join(','))
                        .arg(c.multiplyColor.name())
                        .arg(c.screenColor.isValid());
        });
    QObject::connect(&adapter, &Adapter::addItemRequested,
                     [&seen](int, const QString&, quint64 sceneId, const QString& path)
                     { seen << QString("item %1 %2").arg(sceneId).arg(path); });
    QObject::connect(&adapter, &Adapter::getRegisteredModelIconsRequested,
                     [&seen](int, const QString&, const QList<QString>& paths)
                     { seen << "icons " + paths.join(','); });
    QObject::connect(&adapter, &Adapter::disableEffectGroupRequested,
                     [&seen](int, const QString&, quint64 groupId)
                     { seen << QString("group %1").arg(groupId); });
    connection->token = "tk";
    adapter.parse(connection, request("TriggerModelHotkey", {{"ModelId", "3"}, {"Key", "Ctrl+Shift+A"}}));
    adapter.parse(connection, request("TriggerModelHotkey", {{"ModelId", "3"}}));
    adapter.parse(connection, request("RemoveItem", {{"ItemId", 12}}));
    adapter.parse(connection,
                  request("SetEffectParameterValues",
                          object(R"({"EffectId":"9","EffectParameterValues":[{"Id":"s","Value":"#ffffffff"},)"
                                 R"({"Id":"a","Value":[1,2]},{"Id":"o","Value":{"k":true}},{"Id":"missing"},)"
                                 R"({"Id":"dup","Value":1},{"Id":"dup","Value":2},5]})")));
    adapter.parse(connection,
                  request("SetPartsColor", object(R"({"ModelId":"4","PartIds":["P1","P2"],)"
                                                  R"("MultiplyColor":{"Red":255,"Green":0,"Blue":0}})")));
    adapter.parse(connection, request("AddItem", {{"SceneId", "8"}, {"ItemPath", "/x/y.png"}}));
    adapter.parse(connection, request("GetRegisteredModelIcons", object(R"({"ModelPaths":["a","b"]})")));
    adapter.parse(connection, request("DisableEffectGroup", {{"GroupId", "58"}}));
    EXPECT_EQ(seen, (QStringList{"hotkey tk 3 1 Ctrl+Shift+A", "hotkey tk 3 0 ", "remove invalid",
                                 R"(effect 9 6 ["#ffffffff",[1,2],{"k":true}] 1 2)",
                                 "parts 4 P1,P2 #ff0000 0", "item 8 /x/y.png", "icons a,b", "group 58"}));
    EXPECT_TRUE(connection->sent.isEmpty());
}

TEST_F(DecodingTest, EveryRequestMethodEmitsExactlyItsOwnSignal)
{
    Testing::SignalCounter counter;
    counter.listen(&adapter);
    for (int method = Method::RegisterPlugin; method <= Method::DisableEffectGroup; ++method)
    {
        if (method == Method::DelayTest || method == Method::NotifyLaunchButtonClicked ||
            method == Method::NotifyEnabledChanged)
        {
            continue;
        }
        QString name = Method::toString(Method::Enum(method));
        SCOPED_TRACE(name.toStdString());
        counter.names.clear();
        EXPECT_TRUE(adapter.parse(connection, request(name)));
        name[0] = name[0].toLower();
        EXPECT_EQ(counter.names, QStringList{name + "Requested"});
    }
    EXPECT_TRUE(connection->sent.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::PluginApi
