/*
 * Checks how the room client's event data is written into keyed tables and read back, without a
 * relay or a connection. Whole data must come back equal, while damaged or empty tables must leave
 * defaults in place and name the trouble in a logged warning. The tests read those warnings
 * through a LogCapture, so the fixture switches their category on first. The numeric keys used
 * here are the ones the tables travel with, so a changed key fails these tests.
 */
#include "collaboration/beam/room_events.hpp"

#include "relay/common/ObjectConversion.h"

#include <vevo/testsupport/log_capture.hpp>

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Beam
{
namespace
{

using Relay::Common::Hashtable;
using Relay::Common::Object;
using Relay::Common::ValueObject;
using vevo::testsupport::LogCapture;

class RoomEventsTest : public ::testing::Test
{
protected:
    // Without this rule the warning checks would depend on whether the category is on by default.
    void SetUp() override
    {
        QLoggingCategory::setFilterRules(QStringLiteral("selvo.beam.verbose.warning=true"));
    }
    // Filter rules hold for the whole process, so they are reset for the tests that run after.
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }
};

// Gives the bytes stored under a key, or an empty vector if the key is missing or holds no
// one-dimensional array. The element type is not checked, so it is only for keys known to hold
// bytes.
std::vector<uint8_t> bytesOf(const Hashtable& table, uint8_t key)
{
    const Object* value = table.getValue(key);
    if (!value || value->getDimensions() != 1)
    {
        return {};
    }
    const auto* data = static_cast<const uint8_t*>(value->getData());
    return std::vector<uint8_t>(data, data + value->getSizes()[0]);
}

// A frame that keeps the rule the reader enforces: one value for each set bit. Three of 12 int
// slots changed and carry three values; both float slots changed and carry two.
FrameData sampleFrame()
{
    FrameData frame;
    frame.time = 1700000000123;
    frame.type = FrameData::Model;
    frame.revision = 7;
    frame.intChanges = QBitArray(12);
    for (int bit : {0, 3, 9})
    {
        frame.intChanges.setBit(bit);
    }
    // Takes in a negative value and the largest signed 16-bit one.
    frame.intValues = {-5, 300, 32767};
    frame.floatChanges = QBitArray(2, true);
    frame.floatValues = {0.25f, -1.5f};
    return frame;
}

TEST_F(RoomEventsTest, AFrameTravelsWithItsMasksPackedEightSlotsToAByte)
{
    const FrameData frame = sampleFrame();
    const Hashtable table = frameDataTable(frame);
    // The lowest bit is the lowest slot: slots 0 and 3 give 1 + 8 = 0x09, and slot 9 is bit 1 of
    // the second byte, 0x02.
    EXPECT_EQ(bytesOf(table, 4), (std::vector<uint8_t>{0x09, 0x02}));
    const FrameData back = readFrameData(table);
    EXPECT_EQ(back.time, frame.time);
    EXPECT_EQ(back.type, frame.type);
    EXPECT_EQ(back.revision, 7);
    EXPECT_EQ(back.intChanges, frame.intChanges);
    EXPECT_EQ(back.intValues, frame.intValues);
    EXPECT_EQ(back.floatChanges, frame.floatChanges);
    EXPECT_EQ(back.floatValues, frame.floatValues);

    // A frame without slots still writes its int count and mask, but no values. The reader must
    // take that as a valid frame and stay silent.
    FrameData empty;
    empty.type = FrameData::Tracking;
    const Hashtable emptyTable = frameDataTable(empty);
    EXPECT_TRUE(emptyTable.contains(ValueObject<uint8_t>(uint8_t(3))));
    EXPECT_TRUE(emptyTable.contains(ValueObject<uint8_t>(uint8_t(4))));
    EXPECT_FALSE(emptyTable.contains(ValueObject<uint8_t>(uint8_t(5))));
    LogCapture log;
    const FrameData emptyBack = readFrameData(emptyTable);
    EXPECT_TRUE(emptyBack.intChanges.isEmpty());
    EXPECT_TRUE(emptyBack.intValues.empty());
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}

// Spoils one key at a time in an otherwise good table. A value of the wrong type or length counts
// as missing.
TEST_F(RoomEventsTest, BrokenFramesReadAsMissingKeysAndNeverPastAnArray)
{
    const Hashtable good = frameDataTable(sampleFrame());
    // Two values for a mask with three set bits.
    const short values[] = {1, 2};
    // Eight bits for a frame of 12 int slots.
    const uint8_t oneByte[] = {0x09};
    const struct
    {
        const char* name;
        std::function<void(Hashtable&)> damage;
        const char* warning;
    } cases[] = {
        {"no type", [](Hashtable& t) { t.put(uint8_t(1), 1.5f); }, "No Type!!"},
        {"time of another type", [](Hashtable& t) { t.put(uint8_t(0), 5); }, "No Time!!"},
        {"negative count", [](Hashtable& t) { t.put(uint8_t(3), short(-4)); }, "No IntSize!!"},
        {"short mask", [&](Hashtable& t) { t.put(uint8_t(4), oneByte, 1); }, "No IntChanges!!"},
        {"short values", [&](Hashtable& t) { t.put(uint8_t(5), values, 2); }, "No IntValues!!"},
        {"values of another type", [](Hashtable& t) { t.put(uint8_t(8), short(3)); }, "No FloatValues!!"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so that damage does not add up.
        Hashtable table;
        table.put(good);
        c.damage(table);
        LogCapture log;
        const FrameData frame = readFrameData(table);
        // Comparing the whole list demands exactly one warning: a bad count, for instance, must
        // not go on to complain about the mask and values that depend on it.
        EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("Received invalid FrameData!! ") + c.warning})
            << c.name;
        // Holds for damaged frames too, so code that walks the mask and takes a value per set bit
        // stays inside the array.
        EXPECT_EQ(qsizetype(frame.intValues.size()), frame.intChanges.count(true)) << c.name;
        EXPECT_EQ(qsizetype(frame.floatValues.size()), frame.floatChanges.count(true)) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(readFrameData(Hashtable()).type, FrameData::None);
    // Reading goes on after the first missing key, hence several warnings from one empty table.
    EXPECT_EQ(log.warnings().size(), 5);
}

TEST_F(RoomEventsTest, DownloadLinksTravelJoinedWithTheirMatrixAndLinkId)
{
    DownloadUrlsData data;
    data.urls = {QUrl(QStringLiteral("http://127.0.0.1:1/a?x=1")),
                 QUrl(QStringLiteral("http://127.0.0.1:1/b"))};
    data.kind = ShareKind::Items;
    data.matrix[3] = 4.5f;
    data.linkId = 20003;
    // The links are joined into one string with <> between them; the query part of the first link
    // must pass unchanged.
    const Hashtable table = downloadUrlsTable(data);
    EXPECT_EQ(QString::fromWCharArray(
                  ValueObject<Relay::Common::JString>(table.getValue(uint8_t(0))).getDataCopy().cstr()),
              QStringLiteral("http://127.0.0.1:1/a?x=1<>http://127.0.0.1:1/b"));
    DownloadUrlsData back;
    readDownloadUrls(back, table);
    EXPECT_EQ(back.urls, data.urls);
    EXPECT_EQ(back.kind, ShareKind::Items);
    EXPECT_EQ(back.matrix, data.matrix);
    EXPECT_EQ(back.linkId, 20003);

    // Data left at its defaults has no links. It reads back as an empty list with warnings, and
    // the link id stays -1.
    DownloadUrlsData model;
    DownloadUrlsData modelBack;
    LogCapture log;
    readDownloadUrls(modelBack, downloadUrlsTable(model));
    EXPECT_EQ(modelBack.linkId, -1);
    EXPECT_TRUE(modelBack.urls.isEmpty());
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Invalid Size!")));
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Invalid URL")));
}

TEST_F(RoomEventsTest, ADownloadEventWithoutItsKeysKeepsTheDefaults)
{
    Hashtable table;
    const float shortMatrix[] = {1, 2, 3};
    // Three floats are too few for a matrix, so the array is refused as a whole and the identity
    // stays.
    table.put(uint8_t(4), shortMatrix, 3);
    DownloadUrlsData data;
    LogCapture log;
    readDownloadUrls(data, table);
    EXPECT_EQ(data.matrix, identityMatrix);
    EXPECT_EQ(data.kind, ShareKind::Model);
    EXPECT_EQ(data.linkId, -1);
    for (const char* warning : {"No size!!", "No data!!", "No matrix!!", "No order!!", "No link ID!!"})
    {
        EXPECT_TRUE(log.hasWarning(QString::fromLatin1(warning))) << warning;
    }
    Hashtable request;
    // A missing key reads as 0, the same as a request that carries 0.
    EXPECT_EQ(readShareRequest(request), 0);
    request.put(uint8_t(0), uint8_t(2));
    EXPECT_EQ(readShareRequest(request), 2);
    EXPECT_EQ(readModelChanged(Hashtable()), 0);
}

} // namespace
} // namespace Tavrin::Selvo::Beam
