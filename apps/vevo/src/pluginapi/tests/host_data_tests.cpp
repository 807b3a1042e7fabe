// The plug-in host's lookups, records, moves and reactions on an offscreen hub with real scenes,
// models and items.

#include "hub_fixture.hpp"
#include "online/download_manager.hpp"
#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "test_support.hpp"

#include <framework/geometry/interpolated_transform.hpp>
#include <gifkit/gif_writer.h>
#include <modelkit/modelkit.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Framework::Angle;
using Framework::InterpolatedTransform2D;
using Framework::Transform2D;

class Recording : public PluginApi::Connection
{
public:
    explicit Recording(PluginApi::Adapter* adapter) : Connection(adapter) {}
    void send(const QJsonDocument& document) override { sent.append(document.object()); }
    QList<QJsonObject> sent;
};

// Parts A (top level) with child part B, drawables d1 and d2 in A and d3 at the top level.
QString writeTreeModel(const QString& folder)
{
    modelkit::ModelDesc m = modelkit::simpleModel();
    const modelkit::Drawable quad = m.drawables.front();
    modelkit::Part a;
    a.id = "A";
    modelkit::Part b;
    b.id = "B";
    b.parent = 0;
    m.parts = {a, b};
    m.drawables.clear();
    for (const auto& [id, parent] : {std::pair{"d1", 0}, {"d2", 0}, {"d3", -1}})
    {
        modelkit::Drawable d = quad;
        d.id = id;
        d.parentPart = parent;
        m.drawables.push_back(d);
    }
    m.drawOrderGroups = {{{modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::drawable(1),
                           modelkit::DrawOrderMember::drawable(2)},
                          {},
                          {}}};
    const std::vector<uint8_t> moc = modelkit::writeMoc3(m, {.version = 4});
    writeFile(folder + QStringLiteral("/tree.moc3"),
              QByteArray(reinterpret_cast<const char*>(moc.data()), qsizetype(moc.size())));
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(Qt::white);
    EXPECT_TRUE(texture.save(folder + QStringLiteral("/t.png")));
    const QJsonObject json{
        {"Version", 3},
        {"FileReferences", QJsonObject{{"Moc", "tree.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
    writeFile(folder + QStringLiteral("/tree.model3.json"), QJsonDocument(json).toJson());
    return folder + QStringLiteral("/tree.model3.json");
}

class HostDataTest : public HubTest
{
protected:
    HostDataTest() : manager(hub->apiPluginManager()), host(manager->host())
    {
        // The lookups answer the request here, not the manager's own handler.
        QObject::disconnect(manager->adapter(), &PluginApi::Adapter::removeModelRequested, manager, nullptr);
    }

    // A pending request of the adapter, for a lookup to answer.
    int pendingRequest()
    {
        QSignalSpy spy(manager->adapter(), &PluginApi::Adapter::removeModelRequested);
        manager->adapter()->parse(&connection, QJsonDocument(QJsonObject{{"sLPlugin", "1.1.0"},
                                                                         {"Timestamp", 0},
                                                                         {"Id", "r"},
                                                                         {"Type", "Request"},
                                                                         {"Method", "RemoveModel"},
                                                                         {"Data", QJsonObject{}}}));
        EXPECT_EQ(spy.count(), 1);
        return spy.isEmpty() ? -1 : spy.first().first().toInt();
    }

    // The error code of the last reply, empty when nothing more was sent.
    QString lastError(qsizetype sentBefore) const
    {
        if (connection.sent.size() == sentBefore)
        {
            return {};
        }
        return connection.sent.last()
            .value(QStringLiteral("Data"))
            .toObject()
            .value(QStringLiteral("ErrorType"))
            .toString();
    }

    QString picture(const QString& name)
    {
        const QString path = environment.home.filePath(name);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    ApiPluginManager* manager;
    ApiPluginManager::Private& host;
    Recording connection{manager->adapter()};
};

TEST_F(HostDataTest, EachLookupFindsItsObjectOrAnswersItsOneError)
{
    Scene* scene = hub->addScene();
    ASSERT_TRUE(scene);
    Model* model = scene->addModel(sampleUrl()).value();
    Item* image = scene->addItem(QUrl::fromLocalFile(picture(QStringLiteral("pin.png")))).value();
    ASSERT_TRUE(model && image);
    Qml::EffectLayer* layer = scene->modelEffect()->colorCorrection()->brightness();
    Qml::EffectGroup* group = scene->overallEffect()->shaderEffect();

    struct Case
    {
        const char* label;
        std::function<QObject*(int)> lookup;
        QObject* expected;
        const char* error;
    };
    const unsigned long long none = PluginApi::invalidId;
    const Case cases[] = {
        {"scene 0, the first of the run", [&](int id) { return host.scene(id, 0); },
         scene->id().toInt() == 0 ? scene : nullptr, scene->id().toInt() == 0 ? "" : "InvalidSceneId"},
        {"the scene by its id", [&](int id) { return host.scene(id, scene->id().toInt()); }, scene, ""},
        {"scene 9999", [&](int id) { return host.scene(id, 9999); }, nullptr, "InvalidSceneId"},
        {"no scene id", [&](int id) { return host.scene(id, none); }, nullptr, "InvalidSceneId"},
        {"the model", [&](int id) { return host.model(id, model->id().toInt(), true); }, model, ""},
        {"model 9999", [&](int id) { return host.model(id, 9999, false); }, nullptr, "InvalidModelId"},
        {"model 20000", [&](int id) { return host.model(id, 20000, false); }, nullptr, "InvalidModelId"},
        {"no model id", [&](int id) { return host.model(id, none, false); }, nullptr, "InvalidModelId"},
        {"an image item by its image id", [&](int id) { return host.item(id, image->id().toInt()); }, image,
         ""},
        {"item 30000", [&](int id) { return host.item(id, 30000); }, nullptr, "InvalidItemId"},
        {"a model that is no item", [&](int id) { return host.item(id, model->id().toInt()); }, nullptr,
         "InvalidItemId"},
        {"an effect layer by its serial number",
         [&](int id) { return host.effectLayer(id, quint64(layer->layerId())); }, layer, ""},
        {"no such layer", [&](int id) { return host.effectLayer(id, none); }, nullptr, "InvalidEffectId"},
        {"an effect group by its serial number",
         [&](int id) { return host.effectGroup(id, quint64(group->groupId())); }, group, ""},
        {"no such group", [&](int id) { return host.effectGroup(id, none); }, nullptr,
         "InvalidEffectGroupId"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const int id = pendingRequest();
        const qsizetype before = connection.sent.size();
        EXPECT_EQ(c.lookup(id), c.expected);
        EXPECT_EQ(lastError(before), QLatin1String(c.error));
        EXPECT_LE(connection.sent.size(), before + 1);
    }
    EXPECT_EQ(ApiPluginManager::Private::sceneOfItem(hub.get(), image->id()), scene);
    EXPECT_EQ(ApiPluginManager::Private::sceneOfItem(hub.get(), Framework::SceneObjectId(30000)), nullptr);
}

TEST_F(HostDataTest, ACollaborationPeersObjectsAreTheirsToChange)
{
    Scene* scene = hub->addScene();
    Model* own = scene->addModel(sampleUrl()).value();
    Model* peer = scene->addModel(sampleUrl()).value();
    Item* hung = scene->addItem(QUrl::fromLocalFile(picture(QStringLiteral("pin.png")))).value();
    ASSERT_TRUE(own && peer && hung);
    peer->setCollaborationModel(1, QMatrix4x4());
    hung->setCollaborationParentModel(own);

    qsizetype before = connection.sent.size();
    EXPECT_EQ(host.model(pendingRequest(), peer->id().toInt(), true), nullptr);
    EXPECT_EQ(lastError(before), QStringLiteral("InvalidModelId"));
    before = connection.sent.size();
    EXPECT_EQ(host.model(pendingRequest(), peer->id().toInt(), false), peer);
    EXPECT_EQ(lastError(before), QString());
    before = connection.sent.size();
    EXPECT_EQ(host.item(pendingRequest(), hung->id().toInt()), nullptr);
    EXPECT_EQ(lastError(before), QStringLiteral("InvalidItemId"));

    const PluginApi::ModelInfo info = host.modelInfo(peer);
    EXPECT_FALSE(info.local);
    EXPECT_TRUE(info.modelPath.isEmpty());
    EXPECT_TRUE(info.iconPath.isEmpty());
    EXPECT_EQ(info.modelId, peer->id().toInt());
}

TEST_F(HostDataTest, RecordsDescribeModelsItemsAndEffectsAsTheyAre)
{
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    Item* still = scene->addItem(QUrl::fromLocalFile(picture(QStringLiteral("still.png")))).value();
    ASSERT_TRUE(model && still);

    const PluginApi::ModelInfo m = host.modelInfo(model);
    EXPECT_TRUE(m.local);
    EXPECT_EQ(m.modelId, model->id().toInt());
    EXPECT_EQ(m.sceneId, scene->id().toInt());
    EXPECT_EQ(m.name, model->name());
    EXPECT_EQ(m.modelPath, sampleUrl().toLocalFile());
    EXPECT_GE(m.rotation, -180.0f);
    EXPECT_LT(m.rotation, 180.0f);

    const PluginApi::ItemInfo i = host.itemInfo(still, scene);
    EXPECT_EQ(i.itemId, still->id().toInt());
    EXPECT_EQ(i.sceneId, scene->id().toInt());
    EXPECT_EQ(i.itemType, QStringLiteral("Still"));
    EXPECT_EQ(i.itemPath, environment.home.filePath(QStringLiteral("still.png")));
    // A file name with the characters an address escapes keeps them in the record.
    const QString odd = picture(QStringLiteral("50% #2 ?.png"));
    Item* oddItem = scene->addItem(QUrl::fromLocalFile(odd)).value();
    ASSERT_TRUE(oddItem);
    EXPECT_EQ(host.itemInfo(oddItem, scene).itemPath, odd);

    const QString gif = environment.home.filePath(QStringLiteral("moving.gif"));
    const std::vector<std::uint8_t> frames = gifkit::writeGif(gifkit::solidFrames(8, 8, 3, 100));
    writeFile(gif, QByteArray(reinterpret_cast<const char*>(frames.data()), qsizetype(frames.size())));
    Item* animated = scene->addItem(QUrl::fromLocalFile(gif)).value();
    Item* character = scene->addItem(sampleUrl()).value();
    ASSERT_TRUE(animated && character);
    EXPECT_EQ(host.itemInfo(animated, scene).itemType, QStringLiteral("Animated"));
    const PluginApi::ItemInfo tavrin = host.itemInfo(character, scene);
    EXPECT_EQ(tavrin.itemType, QStringLiteral("Tavrin"));
    EXPECT_EQ(tavrin.itemPath, sampleUrl().toLocalFile());
    EXPECT_EQ(tavrin.iconPath, character->model()->iconUrl().toLocalFile());
    // A model item is found by its model id, and its model is fed plug-in values.
    EXPECT_EQ(host.item(pendingRequest(), character->id().toInt()), character);
    EXPECT_TRUE(ApiPluginManager::Private::fedModels(hub.get()).contains(character->model()));

    // Every layer of the scene's three sets: four corrections each, named by their own ids.
    const QList<PluginApi::EffectInfo> effects = host.effectInfoList();
    ASSERT_GE(effects.size(), 12);
    const QStringList targets = {QStringLiteral("background"), QStringLiteral("model"),
                                 QStringLiteral("overall")};
    for (int set = 0; set < 3; ++set)
    {
        const Qml::ColorCorrection* correction = (set == 0   ? scene->backgroundEffect()
                                                  : set == 1 ? scene->modelEffect()
                                                             : scene->overallEffect())
                                                     ->colorCorrection();
        const Qml::EffectLayer* expected[] = {correction->colorize(), correction->blendColor(),
                                              correction->brightness(), correction->saturation()};
        for (int i = 0; i < 4; ++i)
        {
            const PluginApi::EffectInfo& e = effects.at(set * 4 + i);
            EXPECT_EQ(e.effectId, quint64(expected[i]->layerId()));
            EXPECT_EQ(e.name, expected[i]->id());
            EXPECT_EQ(e.target, targets[set]);
            EXPECT_EQ(e.sceneId, scene->id().toInt());
        }
    }
    QList<PluginApi::EffectGroupInfo> groups;
    ApiPluginManager::Private::appendEffectGroupInfos(groups, scene->modelEffect(), 3,
                                                      QStringLiteral("model"));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0).name, QStringLiteral("colorCorrection"));
    EXPECT_EQ(groups.at(0).groupId, quint64(scene->modelEffect()->colorCorrection()->groupId()));
    EXPECT_EQ(groups.at(1).name, QStringLiteral("shaderEffect"));
    EXPECT_EQ(groups.at(1).sceneId, 3u);
}

TEST_F(HostDataTest, ThePartsTreeListsDrawablesThenPartsEachReversedUnderTheirParent)
{
    Scene* scene = hub->addScene();
    const QString folder = environment.home.filePath(QStringLiteral("tree"));
    QDir().mkpath(folder);
    auto loaded = scene->addModel(QUrl::fromLocalFile(writeTreeModel(folder)));
    ASSERT_TRUE(loaded.has_value());
    Model* model = loaded.value();

    const PluginApi::PartsTreeNode root = ApiPluginManager::Private::partsTree(model);
    EXPECT_EQ(root.id, QString::number(model->id().toInt()));
    EXPECT_EQ(root.name, model->name());
    EXPECT_EQ(root.type, QStringLiteral("Model"));
    const auto names = [](const PluginApi::PartsTreeNode& node)
    {
        QStringList list;
        for (const PluginApi::PartsTreeNode& child : node.children)
        {
            list.append(child.type + u':' + child.id);
        }
        return list;
    };
    ASSERT_EQ(names(root), (QStringList{QStringLiteral("Drawable:d3"), QStringLiteral("Part:A")}));
    const PluginApi::PartsTreeNode& a = root.children.at(1);
    EXPECT_EQ(names(a), (QStringList{QStringLiteral("Drawable:d2"), QStringLiteral("Drawable:d1"),
                                     QStringLiteral("Part:B")}));
    EXPECT_EQ(root.children.at(0).name, QStringLiteral("d3"));
    EXPECT_TRUE(root.children.at(0).children.isEmpty());
    EXPECT_TRUE(a.children.at(2).children.isEmpty());
}

TEST_F(HostDataTest, VevoParameterValuesReachOwnModelsUnderTheDigestSourceName)
{
    Scene* scene = hub->addScene();
    Model* first = scene->addModel(sampleUrl()).value();
    Model* second = scene->addModel(sampleUrl()).value();
    scene->addItem(QUrl::fromLocalFile(picture(QStringLiteral("pin.png")))).value();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ApiPluginManager::Private::fedModels(hub.get()), (QList<Model*>{first, second}));

    const QString token(64, u'x');
    const QString source = ApiPluginManager::Private::pluginSourceName(token);
    EXPECT_TRUE(source.startsWith(QStringLiteral("Plugin")));
    EXPECT_EQ(source.size(), 6 + 16);
    EXPECT_FALSE(source.contains(token.left(16)));
    EXPECT_NE(source, ApiPluginManager::Private::pluginSourceName(QString(64, u'y')));

    // Overwriting sets the plug-in sample; neither form crashes on a model-less item.
    const ApiPluginManager::Private::VevoParameterStep overwrite{
        true, {{QStringLiteral("P"), 0.5f}}, token, 0};
    overwrite(first);
    overwrite(nullptr);
    const ApiPluginManager::Private::VevoParameterStep push{
        false, {{QStringLiteral("P"), 0.25f}}, token, QDateTime::currentMSecsSinceEpoch()};
    push(second);
    push(nullptr);
}

// A view of the given aspect ratio (width over height) in front of the object's parent frame.
QMatrix4x4 viewOf(float aspect)
{
    QMatrix4x4 view;
    view.scale(1.0f / aspect, 1.0f);
    view.translate(0.2f, -0.1f);
    view.scale(0.8f);
    return view;
}

ApiPluginManager::Private::Placement readBack(const QMatrix4x4& parent, const InterpolatedTransform2D& t)
{
    // With an identity local matrix the parent stands for mvp × inverse(local).
    return ApiPluginManager::Private::placement(parent, QMatrix4x4(), t);
}

TEST_F(HostDataTest, MovesPlaceTheUserControlOriginInViewCoordinatesAndTurnWholeTurns)
{
    for (const float aspect : {16.0f / 9.0f, 4.0f / 3.0f})
    {
        SCOPED_TRACE(aspect);
        InterpolatedTransform2D t;
        PluginApi::Transition corner;
        corner.absolute = true;
        corner.positionX = 1.0f;
        corner.positionY = 1.0f;
        corner.scale = 0.5f;
        ASSERT_TRUE(ApiPluginManager::Private::applyTransition(&t, viewOf(aspect), corner));
        const auto p = readBack(viewOf(aspect), t);
        EXPECT_NEAR(p.x, 1.0f, 1e-4f);
        EXPECT_NEAR(p.y, 1.0f, 1e-4f);
        EXPECT_NEAR(p.scale, 0.5f, 1e-4f);
        // The origin lands on the view's corner.
        const QVector3D origin = (viewOf(aspect) * t.matrix()).map(QVector3D(0, 0, 0));
        EXPECT_NEAR(origin.x(), 1.0f, 1e-4f);
        EXPECT_NEAR(origin.y(), 1.0f, 1e-4f);
    }

    const QMatrix4x4 parent = viewOf(16.0f / 9.0f);
    {
        // 720 degrees relative over 2 s: halfway it has turned once around.
        InterpolatedTransform2D t;
        PluginApi::Transition spin;
        spin.rotation = 720.0f;
        spin.delay = 2.0f;
        ASSERT_TRUE(ApiPluginManager::Private::applyTransition(&t, parent, spin));
        t.update(1000.0f);
        EXPECT_NEAR(t.get().rotation.degrees(), 360.0f, 0.5f);
        t.update(1000.0f);
        EXPECT_NEAR(t.get().rotation.degrees(), 720.0f, 0.5f);
    }
    {
        // From 10 degrees to 350 absolute: +340, not the short way.
        InterpolatedTransform2D t;
        PluginApi::Transition first;
        first.absolute = true;
        first.rotation = 10.0f;
        ASSERT_TRUE(ApiPluginManager::Private::applyTransition(&t, parent, first));
        const float start = t.get().rotation.degrees();
        PluginApi::Transition turn;
        turn.absolute = true;
        turn.rotation = 350.0f;
        turn.delay = -1.0f; // at once
        ASSERT_TRUE(ApiPluginManager::Private::applyTransition(&t, parent, turn));
        EXPECT_NEAR(t.get().rotation.degrees() - start, 340.0f, 0.01f);
        EXPECT_NEAR(readBack(parent, t).rotation, -10.0f, 0.01f);
    }
    {
        // A negative scale is refused and the move under way goes on to its end.
        InterpolatedTransform2D t;
        PluginApi::Transition move;
        move.positionX = 0.5f;
        move.delay = 1.0f;
        ASSERT_TRUE(ApiPluginManager::Private::applyTransition(&t, parent, move));
        t.update(500.0f);
        const QMatrix4x4 halfway = t.matrix();
        PluginApi::Transition mirror;
        mirror.scale = -1.0f;
        mirror.positionY = 0.5f;
        EXPECT_FALSE(ApiPluginManager::Private::applyTransition(&t, parent, mirror));
        EXPECT_TRUE(t.isInProgress());
        t.update(500.0f);
        EXPECT_NE(t.matrix(), halfway);
        EXPECT_FALSE(t.isInProgress());
        // Relative scale 0.5 halves it.
        const float before = readBack(parent, t).scale;
        PluginApi::Transition half;
        half.scale = 0.5f;
        ASSERT_TRUE(ApiPluginManager::Private::applyTransition(&t, parent, half));
        EXPECT_NEAR(readBack(parent, t).scale, before * 0.5f, 1e-4f);
    }
}

TEST_F(HostDataTest, ModelPlacementReadsBackWhatAMoveSet)
{
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_TRUE(model);
    PluginApi::Transition corner;
    corner.absolute = true;
    corner.positionX = 1.0f;
    corner.positionY = 1.0f;
    corner.rotation = 90.0f;
    ASSERT_TRUE(ApiPluginManager::Private::applyTransition(
        &model->userControlTransform(), model->mvpMatrix() * model->localMatrix().inverted(), corner));
    const PluginApi::ModelInfo info = host.modelInfo(model);
    EXPECT_NEAR(info.positionX, 1.0f, 1e-3f);
    EXPECT_NEAR(info.positionY, 1.0f, 1e-3f);
    EXPECT_NEAR(info.rotation, 90.0f, 1e-2f);
}

TEST_F(HostDataTest, ReactionsKeepThePluginListsCurrent)
{
    ApiPluginData plugin;
    plugin.token = QString(64, u'a');
    plugin.connected = true;
    manager->append(plugin);
    QSignalSpy changed(manager->pluginList(), &ApiPluginList::dataChanged);
    Q_EMIT manager->adapter()->disconnected(QString(64, u'b')); // a token nobody holds
    EXPECT_EQ(changed.count(), 0);
    Q_EMIT manager->adapter()->disconnected(plugin.token);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(manager->list().get(0).connected);
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(),
              QList<int>{int(ApiPluginList::Role::pluginConnected)});
    // Without a bound connection an enabled change tells nobody, and nothing breaks.
    ApiPluginList* list = manager->pluginList();
    EXPECT_TRUE(list->setData(list->index(0), true, int(ApiPluginList::Role::pluginEnabled)));
    EXPECT_TRUE(manager->list().get(0).enabled);

    // The language changes the descriptions of every row, and an empty list reports none.
    ApiPluginDownloadList* downloads = manager->downloadList();
    QSignalSpy rows(downloads, &ApiPluginDownloadList::dataChanged);
    Q_EMIT hub->settings()->languageChanged(QStringLiteral("ja"));
    EXPECT_EQ(rows.count(), 0);

    const QJsonObject entry{{"name", "Tool"},
                            {"file", "Tool.zip"},
                            {"program", "run"},
                            {"newVersion", true},
                            {"descriptions", QJsonObject{{"en", "A tool"}}}};
    ASSERT_TRUE(hub->downloadManager()->setUpdateInfoJson(
        QJsonDocument(
            QJsonObject{{"plugins", QJsonArray{QJsonObject{{"name", "Other"}, {"file", "o.zip"}}, entry}}})
            .toJson()));
    ASSERT_EQ(downloads->rowCount(), 2);
    EXPECT_TRUE(downloads->index(1).data(int(ApiPluginDownloadList::Role::hasUpdate)).toBool());
    EXPECT_EQ(downloads->index(1).data(int(ApiPluginDownloadList::Role::description)).toString(),
              QStringLiteral("A tool"));
    Q_EMIT hub->settings()->languageChanged(QStringLiteral("en"));
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.first().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(rows.first().at(1).toModelIndex().row(), 1);
    EXPECT_EQ(rows.first().at(2).value<QList<int>>(),
              QList<int>{int(ApiPluginDownloadList::Role::description)});

    // A downloaded plug-in's row: downloaded, no update pending; an unknown file changes nothing.
    rows.clear();
    Q_EMIT hub->downloadManager()->pluginDownloaded(
        QUrl(QStringLiteral("https://cdn.invalid/plugins/nothing.zip")), {});
    EXPECT_EQ(rows.count(), 0);
    Q_EMIT hub->downloadManager()->pluginDownloaded(
        QUrl(QStringLiteral("https://cdn.invalid/plugins/Tool.zip")), {});
    EXPECT_TRUE(downloads->index(1).data(int(ApiPluginDownloadList::Role::isDownloaded)).toBool());
    EXPECT_FALSE(downloads->index(1).data(int(ApiPluginDownloadList::Role::hasUpdate)).toBool());
    EXPECT_FALSE(downloads->index(0).data(int(ApiPluginDownloadList::Role::isDownloaded)).toBool());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
