// The request handlers as an enabled plug-in meets them: each request goes through the adapter as
// a message of a bound connection and is answered once; on an offscreen hub with the sample
// character.

#include "hub_fixture.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/tracking_clock.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Framework::SourceAttributes;

class Bound : public PluginApi::Connection
{
public:
    explicit Bound(PluginApi::Adapter* adapter) : Connection(adapter) {}
    void send(const QJsonDocument& document) override { sent.append(document.object()); }
    QList<QJsonObject> sent;
};

class RequestsTest : public HubTest
{
protected:
    RequestsTest() : manager(hub->apiPluginManager())
    {
        ApiPluginData plugin;
        plugin.token = QString(64, u'p');
        plugin.name = QStringLiteral("Stage tools");
        plugin.approved = plugin.enabled = true;
        manager->append(plugin);
        connection.token = plugin.token;
    }

    // The one answer to the request, or an empty object when none (or more than one) came.
    QJsonObject ask(const QString& method, const QJsonObject& data = {})
    {
        const qsizetype before = connection.sent.size();
        manager->adapter()->parse(&connection, QJsonDocument(QJsonObject{{"sLPlugin", "1.1.0"},
                                                                         {"Timestamp", 0},
                                                                         {"Id", method},
                                                                         {"Type", "Request"},
                                                                         {"Method", method},
                                                                         {"Data", data}}));
        return connection.sent.size() == before + 1 ? connection.sent.last() : QJsonObject();
    }

    static QString errorOf(const QJsonObject& answer)
    {
        return answer.value("Type").toString() == u"Error"
                   ? answer.value("Data").toObject().value("ErrorType").toString()
                   : answer.value("Type").toString();
    }

    static QJsonObject parameter(const QString& id, double min, double max, double base)
    {
        return {{"Id", id}, {"Group", "Tests"}, {"Min", min}, {"Max", max}, {"Base", base}};
    }

    ApiPluginManager* manager;
    Bound connection{manager->adapter()};
};

TEST_F(RequestsTest, InsertedParametersNeedAnOrderedRangeAndTakeThePluginsName)
{
    struct Case
    {
        const char* what;
        QJsonArray parameters;
        const char* answer;
    };
    const Case cases[] = {
        {"an empty range", {parameter("PluginEmpty", 0, 0, 0)}, "InvalidData"},
        {"a base below the range", {parameter("PluginBelow", 0, 1, -0.5)}, "InvalidData"},
        {"a base above the range", {parameter("PluginAbove", 0, 1, 2)}, "InvalidData"},
        {"one bad record spoils the list",
         {parameter("PluginFine", 0, 1, 0), parameter("PluginBad", 1, 0, 0)},
         "InvalidData"},
        {"a base at the bottom", {parameter("PluginLow", 0, 1, 0)}, "Response"},
        {"a base at the top", {parameter("PluginHigh", 0, 1, 1)}, "Response"},
        {"a built-in id", {parameter("Yaw", 0, 1, 0)}, "Response"},
        {"nothing", {}, "Response"},
    };
    const SourceAttributes::Attribute yaw = SourceAttributes::attribute(QStringLiteral("Yaw"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(ask("InsertVevoParameters", {{"VevoParameters", c.parameters}})),
                  QLatin1String(c.answer));
    }
    EXPECT_FALSE(SourceAttributes::contains(QStringLiteral("PluginFine")));
    EXPECT_FALSE(SourceAttributes::contains(QStringLiteral("PluginEmpty")));
    EXPECT_EQ(SourceAttributes::attribute(QStringLiteral("PluginLow")).createdBy,
              QStringLiteral("Stage tools"));
    EXPECT_EQ(SourceAttributes::attribute(QStringLiteral("Yaw")).createdBy, yaw.createdBy);
}

TEST_F(RequestsTest, NonFiniteNumbersAreBadDataAndInsertsAreBoundedPerRun)
{
    // JSON has no NaN, but a decoder upstream may still hand one over; the handlers check for
    // themselves.
    QObject::disconnect(manager->adapter(), &PluginApi::Adapter::insertVevoParametersRequested, manager,
                        nullptr);
    QObject::disconnect(manager->adapter(), &PluginApi::Adapter::setVevoParameterValuesRequested, manager,
                        nullptr);
    QSignalSpy inserts(manager->adapter(), &PluginApi::Adapter::insertVevoParametersRequested);
    QSignalSpy sets(manager->adapter(), &PluginApi::Adapter::setVevoParameterValuesRequested);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto pending = [&](QSignalSpy& spy, const QString& method)
    {
        ask(method);
        return spy.takeLast().first().toInt();
    };
    const QString token = connection.token;
    manager->insertVevoParameters(pending(inserts, "InsertVevoParameters"), token,
                                  {{QStringLiteral("PluginNaN"), {}, {}, 1, 0, nan, false}});
    EXPECT_EQ(errorOf(connection.sent.last()), "InvalidData");
    manager->insertVevoParameters(pending(inserts, "InsertVevoParameters"), token,
                                  {{QStringLiteral("PluginInf"), {}, {}, inf, 0, 0, false}});
    EXPECT_EQ(errorOf(connection.sent.last()), "InvalidData");
    EXPECT_FALSE(SourceAttributes::contains(QStringLiteral("PluginNaN")));
    manager->setVevoParameterValues(pending(sets, "SetVevoParameterValues"), token, PluginApi::invalidId,
                                    {{QStringLiteral("Yaw"), nan}}, true, 0);
    EXPECT_EQ(errorOf(connection.sent.last()), "InvalidData");

    QList<PluginApi::VevoParameterInfo> many;
    for (int i = 0; i < ApiPluginManager::maxInsertedParameters; ++i)
    {
        many.append({QStringLiteral("PluginBulk%1").arg(i), {}, {}, 1, 0, 0, false});
    }
    manager->insertVevoParameters(pending(inserts, "InsertVevoParameters"), token, many);
    EXPECT_EQ(errorOf(connection.sent.last()), "Response");
    // Ids already there cost nothing; a new one is over the bound.
    manager->insertVevoParameters(pending(inserts, "InsertVevoParameters"), token, many.mid(0, 3));
    EXPECT_EQ(errorOf(connection.sent.last()), "Response");
    manager->insertVevoParameters(pending(inserts, "InsertVevoParameters"), token,
                                  {{QStringLiteral("PluginOneTooMany"), {}, {}, 1, 0, 0, false}});
    EXPECT_EQ(errorOf(connection.sent.last()), "InvalidData");
    EXPECT_FALSE(SourceAttributes::contains(QStringLiteral("PluginOneTooMany")));
}

TEST_F(RequestsTest, ModelParametersReadTheTransformAndPluginValuesReachTheModel)
{
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_TRUE(model);
    const QString modelId = QString::number(model->id().toInt());

    const QJsonObject all = ask("GetVantorParameterValues", {{"ModelId", modelId}});
    ASSERT_EQ(errorOf(all), "Response");
    const QJsonObject some =
        ask("GetVantorParameterValues",
            {{"ModelId", modelId}, {"VantorParameterIds", QJsonArray{"<X>", "NoSuchId"}}});
    const QJsonArray values = some.value("Data").toObject().value("VantorParameterValues").toArray();
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.first().toObject().value("Id").toString(), QStringLiteral("<X>"));

    EXPECT_EQ(errorOf(ask("GetVevoParameterValues", {{"ModelId", "19999"}})), "InvalidModelId");
    EXPECT_EQ(
        errorOf(ask("SetVantorParameterValues",
                    {{"ModelId", modelId},
                     {"VantorParameterValues", QJsonArray{QJsonObject{{"Id", "<X>"}, {"Value", 0.25}}}}})),
        "Response");
    EXPECT_EQ(errorOf(ask("ResetVantorParameterValues", {{"ModelId", modelId}})), "Response");
    EXPECT_EQ(errorOf(ask("GetVantorParameters", {{"ModelId", modelId}})), "Response");
}

TEST_F(RequestsTest, OverwritingLiveValuesActFor500MsAfterTheLastRequestThatCarriedThem)
{
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_TRUE(model);
    const QString modelId = QString::number(model->id().toInt());
    Framework::ManualTrackingClock wall{qint64(1'700'000'000'000)};
    auto steady = std::chrono::steady_clock::time_point(std::chrono::seconds(100));
    const auto frames = [&](int count)
    {
        for (int i = 0; i < count; ++i)
        {
            steady += std::chrono::milliseconds(33);
            wall.advance(std::chrono::milliseconds(33));
            hub->update(steady);
        }
    };
    const auto values = [&]
    {
        QHash<QString, double> read;
        const QJsonArray list = ask("GetVevoParameterValues", {{"ModelId", modelId}})
                                    .value("Data")
                                    .toObject()
                                    .value("VevoParameterValues")
                                    .toArray();
        for (const QJsonValue& v : list)
            read.insert(v.toObject().value("Id").toString(), v.toObject().value("Value").toDouble());
        return read;
    };
    frames(1);
    const QHash<QString, double> before = values();
    ASSERT_TRUE(before.contains("Yaw"));

    // Ids no model knows, and one it does; what the frame events carry is what this reads.
    QJsonArray sent{QJsonObject{{"Id", "Yaw"}, {"Value", 12.5}}};
    for (int i = 0; i < 1000; ++i)
        sent.append(QJsonObject{{"Id", QStringLiteral("Unknown%1").arg(i)}, {"Value", i}});
    const QJsonObject request{{"ModelId", modelId}, {"Overwrite", true}, {"VevoParameterValues", sent}};
    ASSERT_EQ(errorOf(ask("SetVevoParameterValues", request)), "Response");
    frames(1);
    QHash<QString, double> now = values();
    EXPECT_DOUBLE_EQ(now.value("Yaw"), 12.5);
    EXPECT_EQ(now.size(), before.size() + 1000);
    // Sent again before 500 ms are up, they stay; a second after the last request they are gone.
    frames(12);
    ASSERT_EQ(errorOf(ask("SetVevoParameterValues", request)), "Response");
    frames(12);
    EXPECT_DOUBLE_EQ(values().value("Yaw"), 12.5);
    frames(30);
    now = values();
    EXPECT_DOUBLE_EQ(now.value("Yaw"), before.value("Yaw"));
    EXPECT_EQ(now.size(), before.size());
    EXPECT_FALSE(now.contains("Unknown0"));
}

TEST_F(RequestsTest, AnEmptyHotkeyIsBadDataAndGroupsComeSixAScene)
{
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_TRUE(model);
    const QString modelId = QString::number(model->id().toInt());
    EXPECT_EQ(errorOf(ask("TriggerModelHotkey", {{"ModelId", modelId}, {"Key", ""}})), "InvalidData");
    EXPECT_EQ(errorOf(ask("TriggerModelHotkey", {{"ModelId", modelId}, {"Key", "Ctrl+1, Ctrl+2"}})),
              "Response");
    EXPECT_EQ(errorOf(ask("MoveModel", {{"ModelId", modelId}, {"Scale", -1}})), "InvalidData");
    EXPECT_EQ(errorOf(ask("MoveModel", {{"ModelId", modelId}, {"Scale", 0}})), "Response");
    // Numbers past a float's range are infinities once read: no place to move to.
    const Framework::Transform2D placed = model->userControlTransform().get();
    for (const char* key : {"PositionX", "PositionY", "Scale", "Rotation", "Delay"})
    {
        EXPECT_EQ(errorOf(ask("MoveModel", {{"ModelId", modelId}, {"Absolute", true}, {key, 1e39}})),
                  "InvalidData")
            << key;
    }
    EXPECT_EQ(errorOf(ask("MoveModel", {{"ModelId", modelId}, {"PositionX", 3e38}, {"Scale", 3e38}})),
              "InvalidData");
    const Framework::Transform2D after = model->userControlTransform().get();
    EXPECT_FLOAT_EQ(after.scale, placed.scale);
    EXPECT_FLOAT_EQ(after.translation.x(), placed.translation.x());
    EXPECT_FLOAT_EQ(after.translation.y(), placed.translation.y());

    const QJsonArray groups = ask("GetEffectGroups").value("Data").toObject().value("EffectGroups").toArray();
    QStringList order;
    for (const QJsonValue& g : groups)
    {
        if (g.toObject().value("SceneId").toString() == QString::number(scene->id().toInt()))
        {
            order.append(g.toObject().value("Target").toString() + u'/' +
                         g.toObject().value("Name").toString());
        }
    }
    EXPECT_EQ(order,
              (QStringList{"background/colorCorrection", "background/shaderEffect", "model/colorCorrection",
                           "model/shaderEffect", "overall/colorCorrection", "overall/shaderEffect"}));
    const QString groupId = groups.first().toObject().value("GroupId").toString();
    EXPECT_EQ(errorOf(ask("DisableEffectGroup", {{"GroupId", groupId}})), "Response");
    EXPECT_EQ(errorOf(ask("DisableEffectGroup", {{"GroupId", groupId}})), "Response");
    EXPECT_EQ(errorOf(ask("EnableEffectGroup", {{"GroupId", "999999"}})), "InvalidEffectGroupId");
}

TEST_F(RequestsTest, ModelsAddedToNoSceneOpenANewCurrentScene)
{
    const qsizetype scenes = hub->scenes().size();
    const QJsonObject added = ask("AddModel", {{"ModelPath", sampleUrl().toLocalFile()}});
    ASSERT_EQ(errorOf(added), "Response");
    EXPECT_EQ(hub->scenes().size(), scenes + 1);
    ASSERT_TRUE(hub->currentModel());
    EXPECT_EQ(added.value("Data").toObject().value("ModelId").toString(),
              QString::number(hub->currentModel()->id().toInt()));
    EXPECT_EQ(errorOf(ask("AddModel", {{"ModelPath", "/no/such.model3.json"}})), "InvalidModelPath");
}

TEST_F(RequestsTest, RegisteredModelsGetTheirIconBesideThemAndHugeFoldersAreRefused)
{
    const QString folder = environment.home.filePath(QStringLiteral("incoming/vevo_sample"));
    ASSERT_TRUE(copySampleModel(folder));
    const QString icon = environment.home.filePath(QStringLiteral("icon.png"));
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(icon));
    const QString json = folder + QStringLiteral("/vevo_sample.model3.json");
    const QJsonObject answer = ask("RegisterModel", {{"ModelPath", json}, {"IconPath", icon}});
    ASSERT_EQ(errorOf(answer), "Response");
    const QString registered = answer.value("Data").toObject().value("ModelPath").toString();
    const QString copied = QFileInfo(registered).absolutePath() + QStringLiteral("/ico_vevo_sample.png");
    // The icon beside the model: the plug-in's, or the one the registration drew of the model
    // first where a display lets it draw.
    ASSERT_TRUE(QFileInfo::exists(copied));
    const auto bytes = [](const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray first = bytes(copied);
    const QImage firstIcon(copied);
    EXPECT_TRUE(firstIcon.size() == QSize(4, 4) ? firstIcon.pixelColor(0, 0) == QColor(Qt::red)
                                                : !firstIcon.isNull());
    // An icon already there stays.
    QImage blue(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(icon));
    ASSERT_EQ(errorOf(ask("RegisterModel", {{"ModelPath", json}, {"IconPath", icon}})), "Response");
    EXPECT_EQ(bytes(copied), first);

    // A folder past the copy limit (a sparse file, taking no disk) is not copied at all.
    QFile huge(folder + QStringLiteral("/huge.bin"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(ApiPluginManager::maxRegisteredModelBytes + 1));
    huge.close();
    const int models = hub->settings()->modelInfoCount();
    EXPECT_EQ(errorOf(ask("RegisterModel", {{"ModelPath", json}})), "InvalidModelPath");
    EXPECT_EQ(hub->settings()->modelInfoCount(), models);
    EXPECT_EQ(errorOf(ask("RegisterModel", {{"ModelPath", environment.home.filePath("none.model3.json")}})),
              "InvalidModelPath");
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
