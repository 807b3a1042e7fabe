// The phone tracking source inside a real hub: waiting sources bind to the first phone with data,
// bound ones ignore other phones, frames merge, key actions reach only the bound phone's sources,
// and the stored "mobile" adjuster of the phone's user name applies and follows its changes.
#include "hub_fixture.hpp"
#include "input/mobile_receive_source.hpp"
#include "settings/settings.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::SourceParameters;
using PhoneSourceHubTest = Testing::HubTest;

TEST_F(PhoneSourceHubTest, WaitingSourcesBindToTheFirstPhoneAndMergeItsFrames)
{
    MobileReceiveSource first(hub.get());
    MobileReceiveSource second(hub.get());
    MobileReceiveSource other(hub.get());
    first.setWaiting(true);
    second.setWaiting(true);
    other.setAddress("10.0.0.2");
    QSignalSpy connected(&second, &MobileReceiveSource::connected);
    QSignalSpy values(&second, &MobileReceiveSource::parametersChanged);
    QSignalSpy otherValues(&other, &MobileReceiveSource::parametersChanged);

    MobileReceiveSource::setTrackingData("10.0.0.1", "Alice", {{"ARKitJawOpen", 0.5f}});
    EXPECT_EQ(first.address(), "10.0.0.1");
    EXPECT_EQ(second.address(), "10.0.0.1");
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(otherValues.isEmpty());

    // A later source with its own history gets its own merge.
    MobileReceiveSource late(hub.get());
    late.setAddress("10.0.0.1");
    MobileReceiveSource::setTrackingData("10.0.0.1", "Alice", {{"Yaw", 12.5f}});
    ASSERT_EQ(values.count(), 2);
    const SourceParameters both = values.last().at(0).value<SourceParameters>();
    EXPECT_FLOAT_EQ(both.value("ARKitJawOpen"), 0.5f);
    EXPECT_FLOAT_EQ(both.value("Yaw"), 12.5f);
    EXPECT_EQ(first.adjustedParameters().values(), both.values());
    EXPECT_EQ(late.rawParameters().values(), SourceParameters({{"Yaw", 12.5f}}).values());
    EXPECT_TRUE(otherValues.isEmpty());

    QSignalSpy pressed(&first, &MobileReceiveSource::keyPressed);
    QSignalSpy otherPressed(&other, &MobileReceiveSource::keyPressed);
    MobileReceiveSource::pressKey("10.0.0.1", QKeyCombination(Qt::ControlModifier, Qt::Key_A));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.first().at(0).value<QKeyCombination>(),
              QKeyCombination(Qt::ControlModifier, Qt::Key_A));
    EXPECT_TRUE(otherPressed.isEmpty());

    // Waiting again clears the address; the next phone with data is taken.
    first.setWaiting(true);
    EXPECT_TRUE(first.address().isEmpty());
    MobileReceiveSource::setTrackingData("10.0.0.2", "Bob", {{"Yaw", 1.0f}});
    EXPECT_EQ(first.address(), "10.0.0.2");
    EXPECT_EQ(otherValues.count(), 1);
}

TEST_F(PhoneSourceHubTest, TheUsersStoredAdjusterAppliesAndFollowsItsChanges)
{
    Settings* settings = hub->settings();
    settings->setAdjusterParameter("mobile", "Carol", {"Pitch", 2.0f, 1.0f, 3.0f});
    MobileReceiveSource source(hub.get());
    source.setAddress("10.0.0.3");
    MobileReceiveSource::setTrackingData("10.0.0.3", "Carol", {{"Pitch", 4.0f}});
    EXPECT_FLOAT_EQ(source.rawParameters().value("Pitch"), 4.0f);
    EXPECT_FLOAT_EQ(source.shiftedParameters().value("Pitch"), 2.0f);
    EXPECT_FLOAT_EQ(source.adjustedParameters().value("Pitch"), 6.0f);

    settings->setAdjusterParameter("face", "Carol", {"Pitch", 0.0f, 1.0f, 1.0f}); // another adjuster
    settings->setAdjusterParameter("mobile", "Carol", {"Pitch", 1.0f, 1.0f, 1.0f});
    MobileReceiveSource::setTrackingData("10.0.0.3", "Carol", {{"Pitch", 4.0f}});
    EXPECT_FLOAT_EQ(source.adjustedParameters().value("Pitch"), 3.0f);
    // A user without a stored adjuster passes the values unchanged.
    MobileReceiveSource::setTrackingData("10.0.0.3", "", {{"Pitch", 4.0f}});
    EXPECT_FLOAT_EQ(source.adjustedParameters().value("Pitch"), 4.0f);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
