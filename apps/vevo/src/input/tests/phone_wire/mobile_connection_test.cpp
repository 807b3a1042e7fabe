// processOSC: every message of the phone becomes its signal with its values; a message whose
// arguments do not fit its address throws its text and emits nothing, but keeps what was stored.
#include "connection_recorder.hpp"
#include "input/phone_wire/osc_message.hpp"
#include "input/udp_mobile_connection.hpp"
#include "tracker_messages.hpp"

#include <gtest/gtest.h>
#include <vevo/testsupport/thrown_text.hpp>

namespace Mobile = Tavrin::Selvo::Mobile;
namespace PhoneLink = Tavrin::Selvo::PhoneLink;
namespace Address = Mobile::OSC::Address;
using Mobile::OSC::Message;
using Tavrin::Selvo::Vevo::UdpMobileConnection;
using vevo::testsupport::thrownText;

namespace
{

// Builds the matrix the test expects for the fixture's matrix of that index: 0 is compared with
// the projection and 1 with the view. The pose, index 2, is checked by single elements instead.
QMatrix4x4 fixtureMatrix(int which)
{
    QMatrix4x4 m;
    for (int k = 0; k < 16; ++k)
    {
        // data() is column-major, so k = 1 lands at row 1, column 0 and k = 4 at row 0, column 1.
        // The QMatrix4x4 constructor that takes values reads them row by row and would give the
        // transpose.
        m.data()[k] = PhoneLink::matrixValue(which, k);
    }
    return m;
}

// Puts the two version ints in front of a message's own arguments, so these start at index 2. The
// list is taken by value, which leaves the caller's untouched.
QVariantList withVersion(QVariantList rest, int major = 1, int minor = 2)
{
    // Each prepend goes to the very front, so the minor has to go in first: {2}, then {1, 2}.
    rest.prepend(minor);
    rest.prepend(major);
    return rest;
}

QVariantList floats(int count, float value = 0.5f)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
    {
        // The variant holds a float, not a double or an int; the mismatch cases rely on the type
        // of each argument as well as on the count.
        list.append(value);
    }
    return list;
}

} // namespace

// One connection takes the whole fixture, so the order of the recorded names is the order of the
// messages, and the stored version, name and face id are what remains after the last one.
TEST(MobileConnection, EveryTrackerMessageBecomesItsSignal)
{
    UdpMobileConnection connection;
    ConnectionRecorder recorder(&connection);
    PhoneLink::TrackerFixture fixture;
    // Two different non-zero numbers: a fresh connection reports 0, and a swap of major and minor
    // would show.
    fixture.major = 2;
    fixture.minor = 5;
    for (const Message& message : PhoneLink::trackerMessages(fixture))
    {
        connection.processOSC(message.toBytes());
    }
    EXPECT_EQ(recorder.names(),
              (QStringList{"nameChanged", "userNameReceived", "projection", "view", "pose", "blendShapes",
                           "parameters", "pushed", "released", "clicked", "checked", "valueChanged"}));
    EXPECT_EQ(connection.majorVersion(), 2);
    EXPECT_EQ(connection.minorVersion(), 5);
    EXPECT_EQ(connection.name(), fixture.userName);
    EXPECT_EQ(connection.uuid(), fixture.faceId);
    EXPECT_EQ(recorder.last("nameChanged"), QVariant(fixture.userName));
    EXPECT_EQ(recorder.last("projection").value<QMatrix4x4>(), fixtureMatrix(0));
    EXPECT_EQ(recorder.last("view").value<QMatrix4x4>(), fixtureMatrix(1));
    // Column-major: the second float is row 1 of column 0.
    EXPECT_EQ(recorder.last("pose").value<QMatrix4x4>()(1, 0), PhoneLink::matrixValue(2, 1));
    // The fifth float opens column 1. Together with the check above, this catches a matrix read
    // row by row.
    EXPECT_EQ(recorder.last("pose").value<QMatrix4x4>()(0, 1), PhoneLink::matrixValue(2, 4));
    const auto blendShapes = recorder.last("blendShapes").value<QList<float>>();
    // Stops the test on a wrong size, because the loop below indexes up to 51.
    ASSERT_EQ(blendShapes.size(), 52);
    for (int i = 0; i < 52; ++i)
    {
        EXPECT_EQ(blendShapes[i], PhoneLink::blendShapeValue(i));
    }
    const auto parameters = recorder.last("parameters").value<QList<float>>();
    ASSERT_EQ(parameters.size(), 18);
    EXPECT_EQ(parameters[17], PhoneLink::parameterValue(17));
    EXPECT_EQ(recorder.last("pushed").toStringList(), PhoneLink::pushedKeys());
    EXPECT_EQ(recorder.last("released").toStringList(), PhoneLink::releasedKeys());
    EXPECT_EQ(recorder.last("clicked").toStringList(), PhoneLink::clickedKeys());
    EXPECT_EQ(recorder.last("checked").toHash(), (QVariantHash{{"mute", true}, {"mirror", false}}));
    EXPECT_EQ(recorder.last("valueChanged").toHash(), (QVariantHash{{"volume", 0.5f}, {"gain", 2.0f}}));
}

// Each case runs on a connection of its own, so whatever is stored afterwards comes from that
// message alone. The expected version and face id are worked out from the arguments, which pins
// how far the parser got before it threw.
TEST(MobileConnection, MismatchedArgumentsThrowTheirTextAndEmitNothing)
{
    struct Case
    {
        const char* address;
        QVariantList arguments;
        const char* text;
    };
    // Indexes 0 and 1 are the version and 2 the face id, so index 10 is blend shape 7. The count
    // stays at 55 and only the type is wrong.
    QVariantList blendShapeWithInt = withVersion(QVariantList{"face-new"} + floats(52));
    blendShapeWithInt[10] = 7;
    QVariantList cameraWithString = withVersion(floats(32));
    // Index 20 is float 18 after the version, inside the second group of sixteen. The first matrix
    // is whole, and still no signal may go out.
    cameraWithString[20] = QStringLiteral("x");
    // A broken version gives the bare text; once both version ints are read, the text names the
    // message or the unknown address. Checked wants pairs of string and int, ValueChanged pairs of
    // string and float.
    const QList<Case> cases{
        {Address::UserName, {}, "invalid arguments"},
        {Address::UserName, {1}, "invalid arguments"},
        {Address::UserName, {1.0f, 2}, "invalid arguments"},
        {Address::UserName, {1, 2.0f, QStringLiteral("n")}, "invalid arguments"},
        {Address::ARKit::Camera, withVersion(floats(31)), "invalid arguments: Camera"},
        {Address::ARKit::Camera, withVersion(floats(33)), "invalid arguments: Camera"},
        {Address::ARKit::Camera, cameraWithString, "invalid arguments: Camera"},
        {Address::ARKit::FaceTracking::Pose, withVersion(QVariantList{"face-new"} + floats(15)),
         "invalid arguments: Pose"},
        {Address::ARKit::FaceTracking::Pose, withVersion(QVariantList{3} + floats(16)),
         "invalid arguments: Pose"},
        {Address::ARKit::FaceTracking::BlendShapeLocations, blendShapeWithInt,
         "invalid arguments: BlendShape"},
        {Address::ARKit::FaceTracking::BlendShapeLocations,
         withVersion(QVariantList{"face-new"} + floats(51)), "invalid arguments: BlendShape"},
        {Address::ARKit::FaceTracking::CalculatedParameters,
         withVersion(QVariantList{"face-new"} + floats(17)), "invalid arguments: Parameters"},
        {Address::ARKit::FaceTracking::CalculatedParameters,
         withVersion(QVariantList{"face-new"} + floats(19)), "invalid arguments: Parameters"},
        {Address::ARKit::FaceTracking::CalculatedParameters,
         withVersion(QVariantList{"face-new"} + floats(17) + QVariantList{QByteArray("x")}),
         "invalid arguments: Parameters"},
        {Address::Actions::Pushed, withVersion({QStringLiteral("A"), 1}), "invalid arguments: Pushed"},
        {Address::Actions::Released, withVersion({0.5f}), "invalid arguments: Released"},
        {Address::Actions::Clicked, withVersion({QByteArray()}), "invalid arguments: Clicked"},
        {Address::Actions::Checked, withVersion({QStringLiteral("mute")}), "invalid arguments: Checked"},
        {Address::Actions::Checked, withVersion({QStringLiteral("mute"), 1.0f}),
         "invalid arguments: Checked"},
        {Address::Actions::Checked, withVersion({1, 1}), "invalid arguments: Checked"},
        {Address::Actions::ValueChanged, withVersion({QStringLiteral("a"), 1}),
         "invalid arguments: ValueChanged"},
        {Address::Actions::ValueChanged, withVersion({QStringLiteral("a"), 1.0f, QStringLiteral("b")}),
         "invalid arguments: ValueChanged"},
        {Address::UserName, withVersion({}), "invalid arguments: UserName"},
        {Address::UserName, withVersion({5}), "invalid arguments: UserName"},
        {"/Tavrin/Selvo/VEVO/Tracker/Other", withVersion({}),
         "unknown address pattern: /Tavrin/Selvo/VEVO/Tracker/Other"},
        {Address::Request, withVersion({QStringLiteral("x")}),
         "unknown address pattern: /Tavrin/Selvo/VEVO/Tracker/Request"},
    };
    for (const Case& c : cases)
    {
        UdpMobileConnection connection;
        ConnectionRecorder recorder(&connection);
        const QByteArray bytes = Message{c.address, c.arguments}.toBytes();
        EXPECT_EQ(thrownText([&] { connection.processOSC(bytes); }), c.text) << c.address;
        EXPECT_TRUE(recorder.emitted.isEmpty()) << c.address;
        // The version counts as stored when two arguments exist and the first is an int: {1, 2.0f,
        // "n"} leaves major 1 although it throws, while {1} and {1.0f, 2} leave 0.
        const bool versioned = c.arguments.size() >= 2 && c.arguments[0].typeId() == QMetaType::Int;
        EXPECT_EQ(connection.majorVersion(), versioned ? 1 : 0) << c.address;
        const bool faceRead =
            c.arguments.size() > 2 && c.arguments[2] == QVariant(QStringLiteral("face-new"));
        const bool hasFace = QByteArrayView(c.address).contains("FaceTracking/");
        // Version, face id and floats: 2 + 1 + 16 = 19 for Pose, 2 + 1 + 52 = 55 for the blend
        // shapes, 2 + 1 + 18 = 21 for the parameters. Other addresses also fall to 21, but hasFace
        // rules them out.
        const bool countFits = c.arguments.size() == (QByteArrayView(c.address).endsWith("Pose")        ? 19
                                                      : QByteArrayView(c.address).endsWith("Locations") ? 55
                                                                                                        : 21);
        // The face id is stored after the count is checked and before the floats are: 55 arguments
        // with an int among them keep "face-new", 54 leave the id empty.
        EXPECT_EQ(connection.uuid(),
                  hasFace && faceRead && countFits ? QStringLiteral("face-new") : QString())
            << c.address;
    }
}

// The steps share one connection on purpose: each checks what the one before left stored.
TEST(MobileConnection, StoresTheVersionOfEveryMessageAndIgnoresEmptyBytes)
{
    UdpMobileConnection connection;
    connection.processOSC(QByteArrayView());
    EXPECT_EQ(connection.majorVersion(), 0);
    EXPECT_EQ(thrownText(
                  [&] {
                      connection.processOSC(Message{Address::UserName, {3, 1.0f}}.toBytes());
                  }),
              "invalid arguments");
    EXPECT_EQ(connection.majorVersion(), 3) << "the major version is stored before the minor is checked";
    EXPECT_EQ(connection.minorVersion(), 0);
    // These bytes fail while being decoded, before any argument is read, so the major version of
    // the previous message stays.
    EXPECT_EQ(thrownText([&] { connection.processOSC(QByteArray("garbage")); }), "invalid bytes: string");
    EXPECT_EQ(connection.majorVersion(), 3);
}

// nameChanged comes only when the name differs from the stored one, and before userNameReceived,
// which comes each time: two signals for the first Aki, one for the second, two for Ren.
TEST(MobileConnection, UserNameSignalsOrderAndRepeats)
{
    UdpMobileConnection connection;
    ConnectionRecorder recorder(&connection);
    // Arguments after the name are ignored, whatever their type.
    connection.processOSC(
        Message{Address::UserName, withVersion({QStringLiteral("Aki"), 7, QStringLiteral("x")})}.toBytes());
    connection.processOSC(Message{Address::UserName, withVersion({QStringLiteral("Aki")})}.toBytes());
    connection.processOSC(Message{Address::UserName, withVersion({QStringLiteral("Ren")})}.toBytes());
    EXPECT_EQ(recorder.names(), (QStringList{"nameChanged", "userNameReceived", "userNameReceived",
                                             "nameChanged", "userNameReceived"}));
    EXPECT_EQ(connection.name(), QStringLiteral("Ren"));
}

// For an action, the version alone is a valid message with an empty list or hash, whereas a user
// name message without a name throws.
TEST(MobileConnection, ActionsWithTheVersionAloneAndRepeatedNames)
{
    UdpMobileConnection connection;
    ConnectionRecorder recorder(&connection);
    connection.processOSC(Message{Address::Actions::Pushed, withVersion({})}.toBytes());
    connection.processOSC(Message{Address::Actions::Checked, withVersion({})}.toBytes());
    // The later value of a repeated name wins, so "a" ends at 2.0.
    connection.processOSC(Message{Address::Actions::ValueChanged,
                                  withVersion({QStringLiteral("a"), 1.0f, QStringLiteral("a"), 2.0f})}
                              .toBytes());
    // A negative int counts as checked too; 0 is unchecked.
    connection.processOSC(
        Message{Address::Actions::Checked, withVersion({QStringLiteral("on"), -3, QStringLiteral("off"), 0})}
            .toBytes());
    EXPECT_EQ(recorder.names(), (QStringList{"pushed", "checked", "valueChanged", "checked"}));
    // Read by position, since "checked" was emitted twice and both emissions matter.
    EXPECT_TRUE(recorder.emitted[0].second.toStringList().isEmpty());
    EXPECT_TRUE(recorder.emitted[1].second.toHash().isEmpty());
    EXPECT_EQ(recorder.emitted[2].second.toHash(), (QVariantHash{{"a", 2.0f}}));
    EXPECT_EQ(recorder.emitted[3].second.toHash(), (QVariantHash{{"on", true}, {"off", false}}));
}
