// The phone protocol's vocabularies and the bytes of every message both sides send.
#include "input/phone_wire/tracker_protocol.hpp"
#include "tracker_messages.hpp"

#include <gtest/gtest.h>

namespace Mobile = Tavrin::Selvo::Mobile;
namespace PhoneLink = Tavrin::Selvo::PhoneLink;
using Mobile::Index;
using Mobile::OSC::Message;

TEST(TrackerProtocol, KeyTextsComeFromTheMetaObject)
{
    // The two enumerations number their keys separately: TongueOut is 51 among the blend shapes
    // and 17 among the parameters, so an index of one must not be used with the other. None is the
    // last key of each, and an index beyond it or below zero gives an empty text instead of an
    // exception.
    EXPECT_EQ(Index::blendShapeName(0), QStringLiteral("EyeBlinkLeft"));
    EXPECT_EQ(Index::blendShapeName(13), QStringLiteral("EyeWideRight"));
    EXPECT_EQ(Index::blendShapeName(43), QStringLiteral("BrowInnerUp"));
    EXPECT_EQ(Index::blendShapeName(51), QStringLiteral("TongueOut"));
    EXPECT_EQ(Index::blendShapeName(52), QStringLiteral("None"));
    EXPECT_EQ(Index::blendShapeName(53), QString());
    EXPECT_EQ(Index::blendShapeName(-1), QString());
    EXPECT_EQ(Index::parameterName(0), QStringLiteral("NormalizedX"));
    EXPECT_EQ(Index::parameterName(10), QStringLiteral("EyeBallForm"));
    EXPECT_EQ(Index::parameterName(17), QStringLiteral("TongueOut"));
    EXPECT_EQ(Index::parameterName(18), QStringLiteral("None"));
    EXPECT_EQ(Index::parameterName(19), QString());
}

TEST(TrackerProtocol, AddressesShareThePrefix)
{
    EXPECT_STREQ(Mobile::OSC::Address::prefix, "/Tavrin/Selvo/VEVO/Tracker/");
    EXPECT_STREQ(Mobile::OSC::Address::ARKit::FaceTracking::BlendShapeLocations,
                 "/Tavrin/Selvo/VEVO/Tracker/ARKit/FaceTracking/BlendShapeLocations");
    // The order of this list matters: the message test below pairs it with the phone's messages by
    // index, and the USB connection polls in the same order.
    EXPECT_STREQ(Mobile::OSC::requestedAddresses.front(), "/Tavrin/Selvo/VEVO/Tracker/UserName");
    EXPECT_STREQ(Mobile::OSC::requestedAddresses.back(), "/Tavrin/Selvo/VEVO/Tracker/Actions/ValueChanged");
}

TEST(TrackerProtocol, EveryMessageSurvivesItsBytes)
{
    PhoneLink::TrackerFixture fixture;
    // Two different numbers, so that swapping major and minor would fail the checks below.
    fixture.major = 3;
    fixture.minor = 7;
    const QList<Message> fromPhone = PhoneLink::trackerMessages(fixture);
    // Fatal, because the loop indexes the totals and the addresses by the same position.
    ASSERT_EQ(fromPhone.size(), 10);
    // The totals count the two version numbers that lead every message, so 3 leaves one argument
    // of the message's own and 55 leaves 53.
    const QList<int> totals{3, 34, 19, 55, 21, 4, 3, 3, 6, 6};
    for (qsizetype i = 0; i < fromPhone.size(); ++i)
    {
        const Message& message = fromPhone[i];
        EXPECT_EQ(message.address, QLatin1String(Mobile::OSC::requestedAddresses[i]));
        EXPECT_EQ(message.arguments.size(), totals[i]) << message.address.toStdString();
        // value() gives an invalid QVariant when the argument is absent, so a short message fails
        // here and does not read past the list.
        EXPECT_EQ(message.arguments.value(0), QVariant(3));
        EXPECT_EQ(message.arguments.value(1), QVariant(7));
        EXPECT_EQ(Message::fromBytes(message.toBytes()), message) << message.address.toStdString();
    }
    for (const Message& message : PhoneLink::applicationMessages())
    {
        EXPECT_EQ(Message::fromBytes(message.toBytes()), message) << message.address.toStdString();
    }
}

TEST(TrackerProtocol, CommandsWithoutArgumentsCarryACommaAlone)
{
    for (const char* address : {Mobile::OSC::Address::CameraReset, Mobile::OSC::Address::BeaconMobile})
    {
        const QByteArray bytes = Message{address, {}}.toBytes();
        // The tag string is sent even when there is nothing to describe, as the decoder refuses
        // bytes that end after the address.
        EXPECT_TRUE(bytes.endsWith(QByteArray(",\0\0\0", 4))) << address;
        EXPECT_EQ(bytes.size() % 4, 0);
    }
    // A request names the wanted address in its single string argument; its own address is another
    // matter and is not compared here.
    const QByteArray request = Mobile::OSC::requestMessage(Mobile::OSC::Address::UserName).toBytes();
    EXPECT_EQ(Message::fromBytes(request).arguments,
              QVariantList{QStringLiteral("/Tavrin/Selvo/VEVO/Tracker/UserName")});
}
