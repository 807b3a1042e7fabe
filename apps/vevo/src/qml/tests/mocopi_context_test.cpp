// The motion-capture contexts over a real hub: the application-wide one with the sender stand-in
// (port, listening, devices, weight, and the receiving state with one signal per edge), and the
// one of a scene window (the current model's sender, the hand-position scale over the six stored
// adjuster parameters, and the live values of the followed sender).
#include "hub_fixture.hpp"
#include "input/mocopi_attributes.hpp"
#include "input/mocopi_manager.hpp"
#include "loopback.hpp"
#include "phone_standin.hpp"
#include "qml/camera/mocopi_context.hpp"
#include "qml/camera/mocopi_scene_context.hpp"
#include "scene/model.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/source_attributes.hpp>

#include <QMatrix4x4>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Qml::MocopiContext;
using Qml::MocopiSceneContext;

constexpr int Patience = 30000;

class MocopiContextTest : public Testing::HubTest
{
protected:
    void deliver(const QString& address, const Framework::SourceParameters& values)
    {
        Q_EMIT hub->mocopiManager()->received(address, values);
    }
};

TEST(MocopiContextWithoutTargets, ReadsAreNeutralAndWritesDoNothing)
{
    MocopiContext context(nullptr);
    context.setPort(12400);
    context.setListening(true);
    context.setWeight(3.0f);
    EXPECT_EQ(context.port(), 0);
    EXPECT_FALSE(context.listening());
    EXPECT_TRUE(context.deviceList().isEmpty());
    EXPECT_FLOAT_EQ(context.weight(), 1.0f);
    EXPECT_FALSE(context.receiving());
    EXPECT_TRUE(context.ipAddressList().isEmpty());

    MocopiSceneContext scene(nullptr);
    scene.setDevice(QStringLiteral("127.0.0.1"));
    scene.setHandPositionScale(2.0f);
    EXPECT_TRUE(scene.device().isEmpty());
    EXPECT_FLOAT_EQ(scene.handPositionScale(), 1.0f);
    EXPECT_EQ(scene.ids().size(), 76);
}

TEST_F(MocopiContextTest, ReceivingHasOneSignalPerEdgeOnASteppedStream)
{
    MocopiContext context(hub.get());
    QSignalSpy edges(&context, &MocopiContext::receivingChanged);
    for (int i = 0; i < 5; ++i)
    {
        deliver(QStringLiteral("127.0.0.1"), {{"HipSway", 1.0f}});
        EXPECT_TRUE(context.receiving());
        QTest::qWait(50); // well under the second that ends it
    }
    deliver(QStringLiteral("127.0.0.2"), {{"HipSway", 1.0f}});
    EXPECT_EQ(edges.count(), 1);
    ASSERT_TRUE(edges.wait(Patience));
    EXPECT_FALSE(context.receiving());
    EXPECT_EQ(edges.count(), 2);
    deliver(QStringLiteral("127.0.0.1"), {});
    EXPECT_TRUE(context.receiving());
    EXPECT_EQ(edges.count(), 3);
}

TEST_F(MocopiContextTest, ListensToTheSenderStandInAndTheCurrentModelFollowsIt)
{
    MocopiContext context(hub.get());
    EXPECT_EQ(context.port(), 12351);
    EXPECT_TRUE(context.ipAddressList().contains(QStringLiteral("127.0.0.1")));
    QSignalSpy ports(&context, &MocopiContext::portChanged);
    context.setPort(MocapLoopback::freePort());
    EXPECT_EQ(ports.count(), 1);
    EXPECT_EQ(context.port(), hub->settings()->mocopiPort());
    context.setPort(70000); // refused by the manager
    EXPECT_EQ(context.port(), hub->settings()->mocopiPort());

    QSignalSpy weights(&context, &MocopiContext::weightChanged);
    context.setWeight(2.5f);
    EXPECT_EQ(weights.count(), 1);
    EXPECT_FLOAT_EQ(hub->settings()->mocopiWeight(), 2.5f);
    EXPECT_FLOAT_EQ(context.weight(), 2.5f);

    // With no model in the current scene, listening only starts the manager.
    Scene* empty = hub->addScene();
    ASSERT_EQ(hub->currentScene(), empty);
    QSignalSpy listening(&context, &MocopiContext::listeningChanged);
    context.setListening(true);
    EXPECT_TRUE(context.listening());
    EXPECT_EQ(listening.count(), 1);
    EXPECT_TRUE(hub->settings()->mocopiEnabled());
    context.setListening(false);
    EXPECT_EQ(listening.count(), 2);

    // Turning it on again makes the current model wait for the first sender.
    const auto [scene, model] = hub->addScene(Testing::sampleUrl());
    ASSERT_TRUE(model);
    ASSERT_EQ(hub->currentModel(), model);
    context.setListening(true);
    EXPECT_TRUE(model->isMocopiWaiting());

    // The scene window's context follows the model once it adopts the sender.
    MocopiSceneContext sceneContext(scene);
    QSignalSpy liveValues(&sceneContext, &MocopiSceneContext::valuesChanged);
    QSignalSpy devices(&context, &MocopiContext::deviceListChanged);
    QSignalSpy edges(&context, &MocopiContext::receivingChanged);
    StandIn sender(QStringLiteral(VEVO_MOCAP_SENDER_STANDIN),
                   {"--port", QString::number(context.port()), "--pose", "hips-roll:50"});
    ASSERT_TRUE(sender.started());
    ASSERT_TRUE(edges.wait(Patience));
    EXPECT_TRUE(context.receiving());
    EXPECT_EQ(devices.count(), 1);
    EXPECT_EQ(context.deviceList(), QStringList{QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return model->mocopiAddress() == QStringLiteral("127.0.0.1"); }, Patience));
    EXPECT_FALSE(model->isMocopiWaiting());
    EXPECT_EQ(sceneContext.device(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(liveValues.wait(Patience));
    EXPECT_EQ(sceneContext.valuesMap().size(), 76);
    // The hips rolled 30 degrees sway them fully to one side: the bottom of the range.
    EXPECT_NEAR(sceneContext.valuesMap().value("HipSway").toFloat(), -10.0f, 1e-3f);
    EXPECT_NEAR(sceneContext.normalizedValuesMap().value("HipSway").toFloat(), 0.0f, 1e-4f);
    EXPECT_FALSE(sender.waitFor(QStringLiteral("done"), Patience).isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.receiving(); }, Patience));
    EXPECT_EQ(edges.count() % 2, 0) << "every rise has its fall";

    // Turning it off clears the devices and leaves a waiting flag alone.
    model->setMocopiWaiting();
    context.setListening(false);
    EXPECT_FALSE(context.listening());
    EXPECT_TRUE(context.deviceList().isEmpty());
    EXPECT_EQ(devices.count(), 2);
    EXPECT_TRUE(model->isMocopiWaiting());
    EXPECT_FALSE(hub->settings()->mocopiEnabled());
}

TEST_F(MocopiContextTest, HandPositionScaleIsStoredInTheSixHandAdjusterParameters)
{
    const auto [scene, model] = hub->addScene(Testing::sampleUrl());
    Settings* settings = hub->settings();
    settings->setAdjusterParameter("mocopi", "", {"HandRightPositionY", 0.5f, 1.0f, 1.0f});
    MocopiSceneContext context(scene);
    EXPECT_FLOAT_EQ(context.handPositionScale(), 1.0f);
    QSignalSpy changes(&context, &MocopiSceneContext::handPositionScaleChanged);
    context.setHandPositionScale(2.0f);
    EXPECT_EQ(changes.count(), 6);
    EXPECT_FLOAT_EQ(context.handPositionScale(), 2.0f);
    const Ini::Adjuster::Parameter kept = settings->adjusterParameter("mocopi", "", "HandRightPositionY");
    EXPECT_FLOAT_EQ(kept.defaultValue, 0.5f);
    EXPECT_FLOAT_EQ(kept.lowerScale, 2.0f);
    EXPECT_FLOAT_EQ(kept.upperScale, 2.0f);
    EXPECT_FLOAT_EQ(settings->adjusterParameter("mocopi", "", "HandLeftPositionX").upperScale, 2.0f);

    // Other ids, or the same id under another adjuster, are not the hands' scale.
    settings->setAdjusterParameter("mocopi", "", {"HipSway", 0.0f, 3.0f, 3.0f});
    settings->setAdjusterParameter("face", "", {"HandLeftPositionX", 0.0f, 3.0f, 3.0f});
    EXPECT_EQ(changes.count(), 6);
    // One hand id alone moves the mean.
    settings->setAdjusterParameter("mocopi", "", {"HandLeftPositionX", 0.0f, 8.0f, 2.0f});
    EXPECT_EQ(changes.count(), 7);
    EXPECT_FLOAT_EQ(context.handPositionScale(), 2.5f);
}

TEST_F(MocopiContextTest, DeviceFollowsTheCurrentModelThroughTheScene)
{
    const auto [scene, first] = hub->addScene(Testing::sampleUrl());
    ASSERT_TRUE(first);
    MocopiSceneContext context(scene);
    EXPECT_TRUE(context.device().isEmpty());
    QSignalSpy devices(&context, &MocopiSceneContext::deviceChanged);
    context.setDevice(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(first->mocopiAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(context.device(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(devices.count(), 1);

    // The context's own source follows the model's sender: its frames become the live values,
    // another sender's do not.
    QSignalSpy values(&context, &MocopiSceneContext::valuesChanged);
    deliver(QStringLiteral("127.0.0.2"), {{"HipSway", 5.0f}});
    EXPECT_EQ(values.count(), 0);
    // 20 is twice the top of HipSway's range -10..10: normalised past 1, as computed.
    deliver(QStringLiteral("127.0.0.1"), {{"HipSway", 20.0f}, {"Yaw", -20.0f}});
    ASSERT_EQ(values.count(), 1);
    const QVariantMap live = context.valuesMap();
    const QVariantMap normalized = context.normalizedValuesMap();
    EXPECT_EQ(live.size(), 76);
    EXPECT_EQ(normalized.size(), 76);
    EXPECT_FLOAT_EQ(live.value("HipSway").toFloat(), 20.0f);
    EXPECT_FLOAT_EQ(normalized.value("HipSway").toFloat(), 1.5f);
    EXPECT_FLOAT_EQ(live.value("TorsoAngleX").toFloat(), 0.0f);
    const auto yaw = Framework::SourceAttributes::attribute("Yaw");
    EXPECT_FLOAT_EQ(normalized.value("Yaw").toFloat(), (-20.0f - yaw.min) / (yaw.max - yaw.min));
    EXPECT_EQ(context.property("values").toMap(), live);

    // A second model made current: the context follows its (empty) sender, and the values of
    // the sender it followed come to rest.
    Model* second = scene->addModel(Testing::sampleUrl()).value();
    ASSERT_TRUE(second);
    scene->setSelection(second->id());
    ASSERT_EQ(scene->currentModel(), second);
    EXPECT_GE(devices.count(), 2);
    EXPECT_TRUE(context.device().isEmpty());
    EXPECT_FLOAT_EQ(context.valuesMap().value("HipSway").toFloat(),
                    Framework::SourceAttributes::attribute("HipSway").base);
    const qsizetype rested = values.count();
    deliver(QStringLiteral("127.0.0.1"), {{"HipSway", 1.0f}});
    EXPECT_EQ(values.count(), rested);

    // A model whose tracking is locked refuses the write, and nothing is announced.
    second->setCollaborationModel(3, QMatrix4x4());
    devices.clear();
    context.setDevice(QStringLiteral("127.0.0.2"));
    EXPECT_TRUE(second->mocopiAddress().isEmpty());
    EXPECT_EQ(devices.count(), 0);
}

TEST(MocopiWindowTexts, TheEnglishTranslationCoversTheWindow)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tr_en.qm")));
    const struct
    {
        const char* context;
        const char* source;
        const char* english;
    } texts[] = {
        {"MocopiWindow", "mocopi 設定 【%1】", "mocopi settings 【%1】"},
        {"MocopiWindowForm.ui", "● 接続待機中", "● Waiting to connect"},
        {"MocopiWindowForm.ui", "使用するデバイス", "Select Device"},
        {"MocopiWindowForm.ui", "手の位置", "HandPosition"},
    };
    for (const auto& text : texts)
        EXPECT_EQ(english.translate(text.context, text.source), QString::fromUtf8(text.english))
            << text.source;
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
