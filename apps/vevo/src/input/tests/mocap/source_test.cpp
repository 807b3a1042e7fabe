// The tracking source inside a real hub: it passes on only the followed sender's sets, adopts the
// first sender while waiting, applies the stored "mocopi" adjustment (shift, then shift and
// scale) and follows its changes; and end to end, a waiting model of the sample character follows
// the sender stand-in through the real receiver and manager, its head turns, and comes back to rest
// once the sender stops.
#include "../head_at_rest.hpp"
#include "hub_fixture.hpp"
#include "input/mocopi_manager.hpp"
#include "input/mocopi_source.hpp"
#include "loopback.hpp"
#include "phone_standin.hpp"
#include "scene/model.hpp"
#include "settings/settings.hpp"

#include "framework/model/parameter.hpp"
#include "framework/pipeline/source_attributes.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::SourceParameters;

constexpr int Patience = 30000;

class MocopiSourceHubTest : public Testing::HubTest
{
protected:
    void deliver(const QString& address, const SourceParameters& values)
    {
        Q_EMIT hub->mocopiManager()->received(address, values);
    }
};

TEST_F(MocopiSourceHubTest, PassesOnTheFollowedSenderAndAdoptsTheFirstWhileWaiting)
{
    MocopiSource source(hub.get());
    QStringList events;
    QObject::connect(&source, &MocopiSource::addressChanged,
                     [&] { events << "address " + source.address(); });
    QObject::connect(&source, &MocopiSource::shiftedParametersChanged,
                     [&](const SourceParameters& v)
                     { events << QStringLiteral("shifted %1").arg(v.value("HipSway")); });
    QObject::connect(&source, &AbstractTrackingSource::parametersChanged,
                     [&](const SourceParameters& v)
                     { events << QStringLiteral("adjusted %1").arg(v.value("HipSway")); });

    deliver("127.0.0.1", {{"HipSway", 4.0f}});
    EXPECT_TRUE(events.isEmpty()); // following nobody

    source.setAddress("127.0.0.1");
    source.setAddress("127.0.0.1");
    deliver("127.0.0.2", {{"HipSway", 5.0f}});
    deliver("127.0.0.1", {{"HipSway", 4.0f}});
    EXPECT_EQ(events, (QStringList{"address 127.0.0.1", "shifted 4", "adjusted 4"}));

    events.clear();
    source.setWaiting(true);
    EXPECT_EQ(source.address(), "127.0.0.1");
    deliver("127.0.0.2", {{"HipSway", 5.0f}});
    deliver("127.0.0.1", {{"HipSway", 4.0f}});
    EXPECT_FALSE(source.waiting());
    EXPECT_EQ(events, (QStringList{"address 127.0.0.2", "shifted 5", "adjusted 5"}));

    // Waiting again, the followed sender itself is adopted without a change of address.
    events.clear();
    source.setWaiting(true);
    deliver("127.0.0.2", {{"HipSway", 6.0f}});
    EXPECT_EQ(events, (QStringList{"shifted 6", "adjusted 6"}));
}

TEST_F(MocopiSourceHubTest, TheStoredAdjustmentShiftsAndScales)
{
    Settings* settings = hub->settings();
    settings->setAdjusterParameter("mocopi", "", {"HipSway", 2.0f, 1.0f, 3.0f});
    MocopiSource source(hub.get());
    source.setAddress("127.0.0.1");
    QSignalSpy shifted(&source, &MocopiSource::shiftedParametersChanged);
    QSignalSpy adjusted(&source, &AbstractTrackingSource::parametersChanged);
    const auto send = [&]
    {
        deliver("127.0.0.1", {{"HipSway", 4.0f}, {"TorsoAngleX", 7.0f}});
        return std::pair{shifted.last().at(0).value<SourceParameters>(),
                         adjusted.last().at(0).value<SourceParameters>()};
    };
    auto [s, a] = send();
    EXPECT_FLOAT_EQ(s.value("HipSway"), 2.0f);
    EXPECT_FLOAT_EQ(a.value("HipSway"), 6.0f); // 2 above the resting 0, three times
    EXPECT_FLOAT_EQ(s.value("TorsoAngleX"), 7.0f);
    EXPECT_FLOAT_EQ(a.value("TorsoAngleX"), 7.0f);

    // Another adjuster's change leaves the items; one under "mocopi" with any camera id does not.
    settings->setAdjusterParameter("face", "", {"HipSway", 0.0f, 1.0f, 1.0f});
    std::tie(s, a) = send();
    EXPECT_FLOAT_EQ(a.value("HipSway"), 6.0f);
    settings->setAdjusterParameter("mocopi", "cam0", {"TorsoAngleX", 1.0f, 1.0f, 1.0f});
    std::tie(s, a) = send();
    EXPECT_FLOAT_EQ(a.value("TorsoAngleX"), 6.0f);
    EXPECT_FLOAT_EQ(a.value("HipSway"), 6.0f);
}

TEST_F(MocopiSourceHubTest, AWaitingModelFollowsTheSenderStandInItsHeadTurnsAndRestsWhenTheSenderStops)
{
    MocopiManager* manager = hub->mocopiManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(hub->settings()->mocopiPort(), 12351);
    EXPECT_FALSE(manager->listening());
    hub->settings()->setMocopiPort(MocapLoopback::freePort());
    QSignalSpy listening(manager, &MocopiManager::listeningChanged);
    hub->settings()->setMocopiEnabled(true);
    EXPECT_EQ(listening.count(), 1);
    ASSERT_TRUE(manager->listening());

    const auto [scene, model] = hub->addScene(Testing::sampleUrl());
    ASSERT_TRUE(model);
    Framework::Parameter* angleX = model->parameter(QStringLiteral("ParamAngleX"));
    ASSERT_TRUE(angleX);
    const float resting = angleX->value();
    model->setMocopiWaiting();

    QSignalSpy received(manager, &MocopiManager::received);
    QSignalSpy followed(model, &Model::mocopiAddressChanged);
    // The sender plays until its standard input ends.
    auto sender = std::make_unique<StandIn>(
        QStringLiteral(VEVO_MOCAP_SENDER_STANDIN),
        QStringList{"--port", QString::number(manager->port()), "--pose", "head-yaw:100", "--loop"});
    ASSERT_TRUE(sender->started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, Patience));
    EXPECT_EQ(received.first().at(0).toString(), "127.0.0.1");
    EXPECT_EQ(followed.count(), 1);
    EXPECT_EQ(model->mocopiAddress(), "127.0.0.1");
    EXPECT_FALSE(model->isMocopiWaiting());

    // The head's yaw of 20 degrees against the hips reaches the model's source values and the
    // head's angle parameter over a few frames.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            hub->update(std::chrono::steady_clock::now());
            return std::abs(model->sourceValues().value("Yaw") + 20.0f) < 0.5f &&
                   angleX->value() < resting - 5.0f;
        },
        Patience))
        << model->sourceValues().value("Yaw") << " " << angleX->value();

    // The sender stops while the receiver listens on: the head comes back to rest.
    sender.reset();
    EXPECT_TRUE(manager->listening());
    EXPECT_TRUE(Testing::headComesToRest(*hub, *model, *angleX, resting, Patience));
    EXPECT_EQ(model->mocopiAddress(), "127.0.0.1") << "the sender is followed when it comes back";

    hub->settings()->setMocopiEnabled(false);
    EXPECT_FALSE(manager->listening());
    EXPECT_TRUE(manager->devices().isEmpty());
}

// Choosing no sender (or another one) takes the followed sender's pose with it at once.
TEST_F(MocopiSourceHubTest, LeavingTheFollowedSenderRestsItsValues)
{
    MocopiSource source(hub.get());
    source.setAddress("127.0.0.1");
    QSignalSpy values(&source, &AbstractTrackingSource::parametersChanged);
    deliver("127.0.0.1", {{"Yaw", -20.0f}, {"HipSway", 4.0f}});
    ASSERT_EQ(values.count(), 1);
    source.setAddress(QString());
    ASSERT_EQ(values.count(), 2);
    const SourceParameters rest = values.last().at(0).value<SourceParameters>();
    EXPECT_FLOAT_EQ(rest.value("Yaw"), 0.0f);
    EXPECT_FLOAT_EQ(rest.value("HipSway"), Framework::SourceAttributes::attribute("HipSway").base);
    EXPECT_FLOAT_EQ(rest.value("FaceFound"), 0.0f);
    EXPECT_TRUE(source.isResting());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
