// The sensor datagram format: the box reader's bounds, value widths and defaults, the transform's
// T × R order, every format error in the order the checks meet them, the skipped boxes with their
// debug lines, and the frame's number and UTC time.
#include "datagram_fixtures.hpp"
#include "input/mocap_wire/sensor_boxes.hpp"
#include "input/mocap_wire/sensor_datagram.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

using namespace MocapFixtures;

// Writes down what the parser hands on, in order.
class Recorder final : public DatagramHandler
{
public:
    bool beginSkeleton() override
    {
        events << QStringLiteral("skeleton");
        return true;
    }
    void boneDefinition(int id, int parent, const QMatrix4x4& m) override
    {
        // Only the x translation (row 0, column 3) goes into the text, so a wrong rotation, y or z
        // does not show in these events.
        events << QStringLiteral("bone %1 parent %2 x %3").arg(id).arg(parent).arg(m(0, 3));
    }
    void endSkeleton() override { events << QStringLiteral("skeleton end"); }
    bool beginFrame() override
    {
        events << QStringLiteral("frame");
        return true;
    }
    void boneTransform(int id, const QMatrix4x4& m) override
    {
        events << QStringLiteral("transform %1 x %2").arg(id).arg(m(0, 3));
    }
    void endFrame(int frameNumber, float timestamp, const QDateTime& utc) override
    {
        events << QStringLiteral("frame end %1 %2 %3")
                      .arg(frameNumber)
                      .arg(timestamp)
                      .arg(utc.toString(Qt::ISODateWithMs));
    }

    QStringList events;
};

struct Outcome
{
    QString error; // empty when the parse completed
    QStringList events;
    QStringList debug;
};

// The log capture exists before the call so that debug lines written during it are caught, and the
// recorder lives outside the try block so that events handed on before an exception survive it.
// Only std::runtime_error is turned into text; another exception type reaches the test framework.
Outcome parse(const QByteArray& bytes)
{
    vevo::testsupport::LogCapture log;
    Recorder recorder;
    Outcome outcome;
    try
    {
        parseDatagram(bytes, recorder);
    }
    catch (const std::runtime_error& error)
    {
        outcome.error = QString::fromUtf8(error.what());
    }
    outcome.events = recorder.events;
    outcome.debug = log.lines(QtDebugMsg);
    return outcome;
}

// Overwrites the first four bytes, where a box keeps its little-endian length, so the array must
// hold at least four. It comes by value, which leaves the caller's bytes as they were.
QByteArray withLength(QByteArray bytes, std::uint32_t length)
{
    qToLittleEndian<std::uint32_t>(length, bytes.data());
    return bytes;
}

QByteArray unknown(const char* tag)
{
    return box(tag, QByteArray(3, 'x'));
}

// The events of a skeleton holding just bndt(1, 0). Error cases take mid(0, 2), which drops
// "skeleton end", because the parse stops before the skeleton is closed.
const QStringList oneBone{"skeleton", "bone 1 parent 0 x 1", "skeleton end"};

struct ErrorCase
{
    const char* name;
    QByteArray bytes;
    const char* error;
    QStringList events; // handed on before the error
};

// The number of exclamation marks tells where a cut box was met: one in head, two in sndf, three
// in skdf, four in bndt, five in fram, six in btdt. No case expects an end event, so a handler may
// have been given bones without ever getting the closing call.
TEST(SensorDatagramTest, EveryFormatErrorEndsTheParseWithItsMessage)
{
    const QByteArray goodFrame = fram(btdt(0, {}));
    // One byte under the 28 of a transform, which are four quaternion floats and three position
    // floats. readTransform answers such a payload with the identity, yet the parser has to refuse
    // it.
    const QByteArray shortTran = box(Tag::Transform, QByteArray(27, '\0'));
    // A box that does not fit its bytes reads as an empty one, whose type matches nothing. At the
    // outer level and in the list of bones this gives a type error, while among the other children
    // it gives an "Invalid box" error. The length 0xfffffff8 plus the 8 header bytes is 2^32,
    // which is 0 in 32 bits, so a sum of that width would take the box for complete.
    const QList<ErrorCase> cases{
        {"empty datagram", {}, "Box type is not Head", {}},
        {"head longer than the datagram", withLength(datagram(goodFrame), 4096), "Box type is not Head", {}},
        {"length 2^32 - 8 is cut short, never short",
         withLength(datagram(goodFrame), 0xfffffff8u),
         "Box type is not Head",
         {}},
        {"length 2^32 - 1", withLength(datagram(goodFrame), 0xffffffffu), "Box type is not Head", {}},
        {"first box not head", sender() + head() + goodFrame, "Box type is not Head", {}},
        {"box cut inside head", head(FormatName, 1, cutBox) + sender() + goodFrame, "Invalid box!", {}},
        {"format with a zero byte",
         head(QByteArray(FormatName).append('\0')) + sender() + goodFrame,
         "Unsupported format",
         {}},
        {"format missing",
         box(Tag::Head, valueBox<std::uint8_t>(Tag::Version, 1)) + sender() + goodFrame,
         "Unsupported format",
         {}},
        {"version missing", head(FormatName, std::nullopt) + sender() + goodFrame, "Unsupported version", {}},
        {"version 2", head(FormatName, 2) + sender() + goodFrame, "Unsupported version", {}},
        {"version box too short",
         box(Tag::Head, box(Tag::FormatType, FormatName) + box(Tag::Version, {})) + sender() + goodFrame,
         "Unsupported version",
         {}},
        {"second box not sndf", head() + goodFrame, "Box type is not SenderDefinition", {}},
        {"box cut inside sndf", head() + sender(cutBox) + goodFrame, "Invalid box!!", {}},
        {"no third box", datagram({}), "Box type is not SkeletonDefinition or FrameData", {}},
        {"third box unknown",
         datagram(unknown("abcd")),
         "Box type is not SkeletonDefinition or FrameData",
         {}},
        {"box cut inside skdf", datagram(skdf(bndt(1, 0), cutBox)), "Invalid box!!!", oneBone.mid(0, 2)},
        {"bons holds another box", datagram(skdf(bndt(1, 0) + unknown("bnde"))), "Box type is not BoneData",
         oneBone.mid(0, 2)},
        {"bons ends in a cut box", datagram(skdf(bndt(1, 0) + cutBox)), "Box type is not BoneData",
         oneBone.mid(0, 2)},
        {"box cut inside bndt", datagram(skdf(bndt(1, 0, cutBox))), "Invalid box!!!!", {"skeleton"}},
        {"bndt tran of 27 bytes",
         datagram(skdf(box(Tag::BoneData, boneId(1) + shortTran))),
         "Invalid transform data",
         {"skeleton"}},
        {"bndt without bnid", datagram(skdf(box(Tag::BoneData, tran({})))), "Invalid bone ID", {"skeleton"}},
        {"bnid too short keeps -1",
         datagram(skdf(box(Tag::BoneData, box(Tag::BoneId, "x")))),
         "Invalid bone ID",
         {"skeleton"}},
        {"box cut inside fram", datagram(fram(btdt(0, {}), cutBox)), "Invalid box!!!!!", {"frame"}},
        {"btrs holds another box",
         datagram(fram(btdt(0, {1, 0, 0}) + bndt(1, 0))),
         "Box type is not BoneTransformData",
         {"frame", "transform 0 x 1"}},
        {"box cut inside btdt",
         datagram(fram(box(Tag::BoneTransformData, boneId(0) + cutBox))),
         "Invalid box!!!!!!",
         {"frame"}},
        {"third btdt with a tran of 20 bytes",
         datagram(fram(btdt(0, {1, 0, 0}) + btdt(1, {2, 0, 0}) +
                       box(Tag::BoneTransformData, boneId(2) + box(Tag::Transform, QByteArray(20, '\0'))))),
         "Invalid transform data",
         {"frame", "transform 0 x 1", "transform 1 x 2"}},
        {"btdt without bnid",
         datagram(fram(box(Tag::BoneTransformData, tran({})))),
         "Invalid bone ID",
         {"frame"}},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Outcome outcome = parse(c.bytes);
        EXPECT_EQ(outcome.error, QString::fromLatin1(c.error));
        // The case with three btdt boxes shows why the events matter: bones 0 and 1 have already
        // been handed on when bone 2 fails, so nothing is held back until the frame is complete.
        EXPECT_EQ(outcome.events, c.events);
    }
}

struct SkipCase
{
    const char* name;
    QByteArray bytes;
    QString debug;
    QStringList events;
};

// The digit in the debug line tells the enclosing box: 1 head, 2 sndf, 3 bndt, 4 skdf, 5 btdt, 6
// fram. It does not match the count of exclamation marks in the errors, where skdf has three and
// bndt four.
TEST(SensorDatagramTest, UnexpectedBoxesAreSkippedWithTheirDebugLine)
{
    const QStringList frame{"frame", "transform 0 x 1", "frame end 0 0 1970-01-01T00:00:00.000Z"};
    // A bone ID out of range, such as 27 or 30, drops just that bone, whereas a missing ID ends
    // the parse with an exception.
    const QList<SkipCase> cases{
        {"in head", head(FormatName, 1, unknown("hxtr")) + sender() + fram(btdt(0, {1, 0, 0})),
         "Unexpected box type 1: \"hxtr\"", frame},
        {"in sndf", head() + sender(unknown("sxtr")) + fram(btdt(0, {1, 0, 0})),
         "Unexpected box type 2: \"sxtr\"", frame},
        {"in bndt", datagram(skdf(bndt(1, 0, unknown("bxtr")))), "Unexpected box type 3: \"bxtr\"", oneBone},
        {"in skdf", datagram(skdf(bndt(1, 0), unknown("kxtr"))), "Unexpected box type 4: \"kxtr\"", oneBone},
        {"pbid in btdt",
         datagram(fram(box(Tag::BoneTransformData,
                           boneId(0) + valueBox<std::int16_t>(Tag::ParentBoneId, 3) + tran({1, 0, 0})))),
         "Unexpected box type 5: \"pbid\"", frame},
        {"in fram", datagram(fram(btdt(0, {1, 0, 0}), unknown("fxtr"))), "Unexpected box type 6: \"fxtr\"",
         frame},
        {"bone id 27 is skipped, the next still read", datagram(skdf(bndt(27, 0) + bndt(1, 0))),
         "Bone ID is out of range: 27", oneBone},
        {"transform of bone 30 skipped", datagram(fram(btdt(30, {}) + btdt(0, {1, 0, 0}))),
         "Bone ID is out of range: 30", frame},
    };
    for (const SkipCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Outcome outcome = parse(c.bytes);
        EXPECT_EQ(outcome.error, QString());
        // Comparing with a list of one also fails when a second debug line appears, so each case
        // has to log exactly once.
        EXPECT_EQ(outcome.debug, QStringList{c.debug});
        EXPECT_EQ(outcome.events, c.events);
    }
    // The time code is skipped without a word.
    const Outcome timeCode = parse(datagram(fram(btdt(0, {1, 0, 0}), box(Tag::TimeCode, "abcd"))));
    EXPECT_TRUE(timeCode.debug.isEmpty());
    EXPECT_EQ(timeCode.events, frame);
}

TEST(SensorDatagramTest, FrameValuesTakeTheirDefaultsAndTheirLastBox)
{
    // The frame number is sent twice; the later 0xffffffff replaces 7 and becomes -1 as an int.
    // The UTC time of 1.0005 s is 1000.5 ms, rounded to 1001, hence the 01.001 in the text.
    const QByteArray values = valueBox<std::uint32_t>(Tag::FrameNumber, 7) +
                              valueBox<std::uint32_t>(Tag::FrameNumber, 0xffffffffu) +
                              valueBox<float>(Tag::Time, 2.5f) + valueBox<double>(Tag::UtcTime, 1.0005);
    EXPECT_EQ(parse(datagram(fram({}, values))).events,
              (QStringList{"frame", "frame end -1 2.5 1970-01-01T00:00:01.001Z"}));
    EXPECT_EQ(parse(datagram(fram({}))).events,
              (QStringList{"frame", "frame end 0 0 1970-01-01T00:00:00.000Z"}));
    // Too short for their widths: the defaults.
    const QByteArray tooShort =
        box(Tag::FrameNumber, "abc") + box(Tag::Time, "ab") + box(Tag::UtcTime, "abcdefg");
    // A short value is no error here, unlike a short version or bone ID box, which ends the parse.
    EXPECT_EQ(parse(datagram(fram({}, tooShort))).events,
              (QStringList{"frame", "frame end 0 0 1970-01-01T00:00:00.000Z"}));
}

TEST(SensorDatagramTest, BytesAfterTheThirdBoxAreNotRead)
{
    const Outcome outcome = parse(datagram(fram(btdt(0, {1, 0, 0}))) + QByteArray("trailing junk") + cutBox);
    EXPECT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.events.size(), 3);
}

TEST(SensorDatagramTest, TheUtcTimeRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(utcTimeFromSeconds(1.0005).toMSecsSinceEpoch(), 1001);
    // Rounding halves upwards would give -1000 here; -1000.5 ms has to become -1001.
    EXPECT_EQ(utcTimeFromSeconds(-1.0005).toMSecsSinceEpoch(), -1001);
    EXPECT_EQ(utcTimeFromSeconds(1.7e9 + 0.25).toMSecsSinceEpoch(), 1700000000250);
    EXPECT_EQ(utcTimeFromSeconds(1.0005).timeSpec(), Qt::UTC);
    // Out of any date's range: the epoch rather than an undefined conversion.
    EXPECT_EQ(utcTimeFromSeconds(1e300).toMSecsSinceEpoch(), 0);
    // NaN fails every ordered comparison, so a check for "below the minimum or above the maximum"
    // alone would let it through.
    EXPECT_EQ(utcTimeFromSeconds(std::nan("")).toMSecsSinceEpoch(), 0);
}

TEST(SensorBoxesTest, ReadBoxAdvancesOnlyPastAWholeBox)
{
    const QByteArray two = box("abcd", "12345") + box("efgh", {});
    QByteArrayView view(two);
    const Box first = readBox(view);
    EXPECT_EQ(first.type, "abcd");
    EXPECT_EQ(first.data, QByteArrayView("12345"));
    // Of the 21 bytes 13 are consumed, 8 of header and the 5 of "12345". The 8 left are the header
    // of the second box.
    EXPECT_EQ(view.size(), 8);
    const Box second = readBox(view);
    EXPECT_EQ(second.type, "efgh");
    EXPECT_TRUE(second.data.isEmpty());
    // isEmpty tells that no box could be read, not that the payload is empty; a loop that mixed
    // these up would stop at a valid box without data.
    EXPECT_FALSE(second.isEmpty());
    EXPECT_TRUE(view.isEmpty());

    for (const QByteArray& cut :
         {QByteArray("1234567"), box("abcd", "12345").chopped(1), withLength(box("abcd", "1"), 0xfffffff8u)})
    {
        QByteArrayView rest(cut);
        EXPECT_TRUE(readBox(rest).isEmpty());
        // The view stays put on failure, so a caller has to stop at an empty box; looping until
        // the view is empty would never end.
        EXPECT_EQ(rest.size(), cut.size());
    }
}

TEST(SensorBoxesTest, ValuesAreLittleEndianOfTheirWidth)
{
    // The ninth byte, ff, shows that bytes beyond a type's width are ignored: the 64-bit value
    // ends with 08 as its highest byte.
    const QByteArray bytes = QByteArray::fromHex("0102030405060708ff");
    EXPECT_EQ(readValue<std::uint8_t>(bytes), 0x01);
    EXPECT_EQ(readValue<std::uint16_t>(bytes), 0x0201);
    EXPECT_EQ(readValue<std::int16_t>(QByteArray::fromHex("ffff")), -1);
    EXPECT_EQ(readValue<std::uint32_t>(bytes), 0x04030201u);
    EXPECT_EQ(readValue<std::uint64_t>(bytes), 0x0807060504030201ull);
    EXPECT_FALSE(readValue<std::uint64_t>(bytes.left(7)).has_value());
    EXPECT_FALSE(readValue<std::uint8_t>(QByteArrayView()).has_value());
    EXPECT_EQ(readValue<float>(valueBox<float>("time", 1.5f).mid(8)), 1.5f);
    EXPECT_EQ(readValue<double>(valueBox<double>("uttm", -2.25).mid(8)), -2.25);
    EXPECT_EQ(readString(QByteArray("a\0b", 3)).size(), 3);
}

TEST(SensorBoxesTest, TheTransformTranslatesAfterRotating)
{
    const QMatrix4x4 shifted = readTransform(transformPayload({}, {1, 2, 3}));
    EXPECT_EQ(shifted.column(3), QVector4D(1, 2, 3, 1));
    EXPECT_EQ(shifted.normalMatrix(), QMatrix3x3());

    // 90° about z, then (1, 0, 0): the point (1, 0, 0) goes to (1, 1, 0).
    QByteArray quarter = transformPayload(QQuaternion(0.7071068f, 0, 0, 0.7071068f), {1, 0, 0});
    // The opposite order would move the point to (2, 0, 0) first and then turn it to (0, 2, 0), so
    // the result tells the two orders apart.
    const QVector3D p = readTransform(quarter).map(QVector3D(1, 0, 0));
    EXPECT_NEAR(p.x(), 1.0f, 1e-6f);
    EXPECT_NEAR(p.y(), 1.0f, 1e-6f);
    EXPECT_NEAR(p.z(), 0.0f, 1e-6f);

    // Four bytes more are ignored; one fewer gives the identity.
    EXPECT_EQ(readTransform(quarter + "abcd"), readTransform(quarter));
    EXPECT_TRUE(readTransform(quarter.left(27)).isIdentity());

    // The quaternion is used as sent: twice its length scales by four.
    const QMatrix4x4 unnormalised = readTransform(transformPayload(QQuaternion(2, 0, 0, 0), {}));
    EXPECT_TRUE(unnormalised.isIdentity());
    const QMatrix4x4 scaled = readTransform(transformPayload(QQuaternion(0, 0, 0, 2), {}));
    // The first diagonal element is 1 - 2(y² + z²), so z = 2 gives 1 - 8 = -7 where a unit
    // quaternion would give -1. The w of 2 above leaves the identity because w does not occur in
    // the diagonal.
    EXPECT_FLOAT_EQ(scaled(0, 0), -7.0f);
}

} // namespace
} // namespace Tavrin::Selvo::Mocopi
