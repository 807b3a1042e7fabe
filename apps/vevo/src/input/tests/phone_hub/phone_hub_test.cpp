// End to end inside the real hub: with the Wi-Fi link on and the tracker stand-in sending to it,
// a waiting model of the sample character takes the phone and its head-turn parameter follows;
// the phone falling silent leaves the link Missing and the head at rest.
#include "../head_at_rest.hpp"
#include "hub_fixture.hpp"
#include "input/mobile_manager.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "phone_standin.hpp"
#include "scene/model.hpp"
#include "settings/settings.hpp"
#include "tracker_messages.hpp"

#include "framework/model/parameter.hpp"

#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>
#include <memory>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

constexpr int Patience = 30000;

using PhoneHubTest = Testing::HubTest;

TEST_F(PhoneHubTest, AWaitingModelFollowsThePhoneUntilItFallsSilentAndThenRests)
{
    MobileManager* manager = hub->mobileNetworkManager();
    ASSERT_TRUE(manager);
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    hub->settings()->setPort(probe.localPort());
    probe.close();
    hub->settings()->setWifiMobileEnabled(true);
    ASSERT_EQ(manager->udpStatus(), MobileManager::Waiting);
    EXPECT_EQ(hub->settings()->port(), manager->udpPort());

    const auto [scene, model] = hub->addScene(Testing::sampleUrl());
    ASSERT_TRUE(model);
    Framework::Parameter* angleX = model->parameter(QStringLiteral("ParamAngleX"));
    ASSERT_TRUE(angleX);
    const float resting = angleX->value();
    QSignalSpy taken(model, &Model::mobileUserIdChanged);
    model->setMobileWaiting();

    auto phone = std::make_unique<StandIn>(
        QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
        QStringList{"--udp", QString::number(manager->udpPort()), "--interval", "30"});
    ASSERT_TRUE(phone->started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->mobileUserId() == "127.0.0.1"; }, Patience));
    EXPECT_EQ(manager->udpStatus(), MobileManager::Connected);
    EXPECT_EQ(taken.last().at(0).toString(), "127.0.0.1");
    EXPECT_FALSE(model->isMobileWaiting());

    const float yaw = PhoneLink::parameterValue(static_cast<int>(Mobile::Index::Parameter::AngleX));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            hub->update(std::chrono::steady_clock::now());
            return std::abs(model->sourceValues().value("Yaw") - yaw) < 0.01f && angleX->value() != resting;
        },
        Patience));

    phone.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->udpStatus() == MobileManager::Missing; }, Patience));
    EXPECT_TRUE(manager->devices().isEmpty());
    // The phone's face goes with it, as a lost face does: the head comes back to rest.
    EXPECT_TRUE(Testing::headComesToRest(*hub, *model, *angleX, resting, Patience));
    EXPECT_EQ(model->sourceValues().value("FaceFound"), 0.0f);
    hub->settings()->setWifiMobileEnabled(false);
    EXPECT_EQ(manager->udpStatus(), MobileManager::Disconnected);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
