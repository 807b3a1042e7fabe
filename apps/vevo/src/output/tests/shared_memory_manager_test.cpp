/*
 * Checks the shared-memory output from the outside: managers in this process publish window slots,
 * names and frames, and a separate peer program reads the segments back and prints them as text.
 * The helpers parse that text into Directory and Picture values, which the cases compare with what
 * was sent. Each fixture case works under its own key base, and TearDown removes leftovers and
 * restores the product base. ForeignSegment occupies a key before a manager is made, to show how
 * the manager treats segments that are full or of the wrong size.
 */
#include "output/shared_memory_manager.hpp"
#include "output/window_data.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QProcess>
#include <QSharedMemory>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Tavrin::Selvo::Vevo;
using vevo::testsupport::LogCapture;

namespace
{

// One directory entry as the peer printed it. A windowId of -1 marks a free slot.
struct Slot
{
    int windowId = 0;
    int level = 0;
    QByteArray name;
};

struct Directory
{
    qint64 size = 0;
    int hold = 0;
    std::vector<Slot> entries;
};

// What the peer reported for one picture segment. When the header gives a negative size or more
// pixels than the segment holds, the peer prints no md5 or first line and those two members stay
// empty.
struct Picture
{
    qint64 size = 0;
    int width = 0;
    int height = 0;
    QByteArray md5;
    // At most the first eight pixels, since the peer stops there.
    std::vector<quint32> first;
};

// Runs the peer program and gives its standard output, or nothing when it could not attach.
std::optional<QList<QByteArray>> peerLines(const QStringList& arguments)
{
    QProcess peer;
    peer.start(QStringLiteral(VEVO_SEGMENT_PEER), arguments);
    // False also when the program could not be started. The failure is recorded here because the
    // caller sees the same nullopt as for a missing segment, and a case that expects absence would
    // otherwise pass.
    if (!peer.waitForFinished(10000) || peer.exitStatus() != QProcess::NormalExit)
    {
        ADD_FAILURE() << "segment peer did not finish";
        return std::nullopt;
    }
    // The peer exits with 2 when it cannot attach, which is how the cases test that a segment does
    // not exist.
    if (peer.exitCode() != 0)
        return std::nullopt;
    return peer.readAllStandardOutput().split('\n');
}

// Asks the peer for the directory under the current key base. The peer takes the segment's lock,
// so a caller that still holds that lock would block it until the ten-second wait runs out.
std::optional<Directory> readDirectory()
{
    const auto lines = peerLines({QStringLiteral("directory"), SharedMemoryKeys::directoryKey()});
    if (!lines)
        return std::nullopt;
    Directory directory;
    for (const QByteArray& line : *lines)
    {
        // The text after the last newline is an empty line; splitting it still gives one empty
        // field, so f[0] is valid and matches no label. Names travel as hex because they contain
        // spaces: "5 Main" would otherwise split in two. An empty name leaves a trailing space and
        // so still yields five fields.
        const QList<QByteArray> f = line.split(' ');
        if (f[0] == "size")
            directory.size = f[1].toLongLong();
        else if (f[0] == "hold")
            directory.hold = f[1].toInt();
        else if (f[0] == "slot" && f.size() == 5)
            directory.entries.push_back({f[2].toInt(), f[3].toInt(), QByteArray::fromHex(f[4])});
    }
    return directory;
}

std::optional<Picture> readPicture(int windowId, int level)
{
    const auto lines = peerLines({QStringLiteral("picture"), SharedMemoryKeys::pictureKey(windowId, level)});
    if (!lines)
        return std::nullopt;
    Picture picture;
    for (const QByteArray& line : *lines)
    {
        const QList<QByteArray> f = line.split(' ');
        if (f[0] == "size")
            picture.size = f[1].toLongLong();
        else if (f[0] == "width")
            picture.width = f[1].toInt();
        else if (f[0] == "height")
            picture.height = f[1].toInt();
        else if (f[0] == "md5")
            picture.md5 = f[1];
        else if (f[0] == "first")
        {
            // Field 0 is the label, so the pixel words begin at 1.
            for (qsizetype i = 1; i < f.size(); ++i)
                picture.first.push_back(f[i].toUInt(nullptr, 16));
        }
    }
    return picture;
}

// The MD5 of an image's rows laid end to end, as the segment should hold them.
QByteArray rowsMd5(const QImage& image)
{
    // Hashes width * 4 bytes per row and skips any scan line padding, so the image must have 32
    // bits per pixel. The result is hex to match the peer's output.
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    4 * qsizetype(image.width())));
    return hash.result().toHex();
}

// Gives pixels that depend on their position, so swapped, shifted or cut rows change the MD5. For
// example x = 3, y = 5 gives red 3, green 5, blue 6 and alpha 252. Alpha stays between 128 and
// 255.
QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba(x & 0xff, y & 0xff, (x ^ y) & 0xff, 0xff - (x & 0x7f));
    }
    return image;
}

// A segment someone else made under one of our keys, held attached for the case.
class ForeignSegment
{
public:
    ForeignSegment(const QString& key, qsizetype size, char fill) : m_memory(key)
    {
        // Creation fails when the key is already in use, so cases assert created() before they
        // touch the memory.
        m_created = m_memory.create(size);
        if (m_created)
            std::memset(m_memory.data(), fill, size_t(size));
    }
    bool created() const { return m_created; }
    // Copies the whole segment under its lock. Comparing a copy from before with one from after
    // shows a change to any byte, not just to the fields a case knows about.
    QByteArray bytes()
    {
        m_memory.lock();
        QByteArray copy(static_cast<const char*>(m_memory.constData()), m_memory.size());
        m_memory.unlock();
        return copy;
    }
    WindowData* directory() { return static_cast<WindowData*>(m_memory.data()); }
    QSharedMemory& memory() { return m_memory; }

private:
    QSharedMemory m_memory;
    bool m_created = false;
};

class SharedMemoryOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart and the counter keeps cases within one run
        // apart, so a case does not meet segments of another.
        static int count = 0;
        m_base = QStringLiteral("selvo VEVO output test %1 %2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(++count);
        SharedMemoryKeys::setBase(m_base);
    }

    void TearDown() override
    {
        // Segments vanish when their last user detaches; a peer that was killed, or a case that
        // failed half-way, can leave some behind, which attaching and detaching removes.
        SharedMemoryKeys::setBase(m_base);
        // Keys are built from the current base, so they have to be collected before the product
        // base is restored.
        std::vector<QString> keys{SharedMemoryKeys::directoryKey()};
        for (int id : m_windowIds)
        {
            for (int level = 0; level <= WindowData::maxLevel; ++level)
                keys.push_back(SharedMemoryKeys::pictureKey(id, level));
        }
        // The layout test has no fixture and expects keys with the product base, so it must be
        // back in place whatever order the tests run in.
        SharedMemoryKeys::setBase(QString::fromLatin1(SharedMemoryKeys::productBase));
        for (const QString& key : keys)
        {
            QSharedMemory segment(key);
            if (segment.attach())
                segment.detach();
        }
    }

    // Records the id so that TearDown also visits this window's picture keys, then constructs the
    // manager, which takes its slot at once if one is free.
    std::unique_ptr<SharedMemoryManager> manager(int windowId)
    {
        m_windowIds.push_back(windowId);
        return std::make_unique<SharedMemoryManager>(windowId, nullptr);
    }

    QString m_base;
    std::vector<int> m_windowIds;
};

} // namespace

TEST(SharedMemoryLayout, KeysAndLevelsAreTheOnesTheReaderExpects)
{
    EXPECT_EQ(SharedMemoryKeys::directoryKey(), QStringLiteral("selvo VEVO OBS Plugin"));
    EXPECT_EQ(SharedMemoryKeys::pictureKey(3, 2), QStringLiteral("selvo VEVO OBS Plugin 3x2"));

    // Level n holds 1 MiB << n, so level 10 is 1 GiB.
    EXPECT_EQ(WindowData::levelToSize(0), 1048576);
    EXPECT_EQ(WindowData::levelToSize(1), 2097152);
    EXPECT_EQ(WindowData::levelToSize(10), 1 << 30);

    struct Case
    {
        int width, height, from, level;
    };
    // The 8 added bytes are the picture header. 512 x 512 needs 1048576 + 8 bytes, just over level
    // 0, and so gets level 1; 1920 x 1080 needs 8294408, which fits the 8388608 of level 3. The
    // from argument is a lower bound: 16 x 16 starting at 3 stays at 3. 16384 x 16384 exceeds
    // level 10 by the header alone and gives -1.
    for (const Case& c :
         {Case{256, 256, 0, 0}, Case{512, 512, 0, 1}, Case{1920, 1080, 0, 3}, Case{16, 16, 3, 3},
          Case{0, 0, 0, 0}, Case{16383, 16384, 0, 10}, Case{16384, 16384, 0, -1}})
    {
        EXPECT_EQ(WindowData::levelFor(4 * qint64(c.width) * c.height + 8, c.from), c.level)
            << c.width << "x" << c.height << " from " << c.from;
    }
}

TEST_F(SharedMemoryOutput, ManagersTakeSlotsInOrderAcrossProcesses)
{
    LogCapture log;
    auto first = manager(5);
    EXPECT_TRUE(log.all().contains(QStringLiteral("Create shared memory successfully. WindowData")));
    EXPECT_TRUE(log.all().contains(QStringLiteral("Create shared memory successfully. ImageData")));
    const qsizetype before = log.all().size();
    // A second manager in the same process logs no message for the directory, just one for its own
    // picture segment.
    auto second = manager(6);
    EXPECT_EQ(log.all().mid(before),
              QStringList{QStringLiteral("Create shared memory successfully. ImageData")});
    first->setName(QStringLiteral("Main"));

    // The peer creates this window's segments, so its id is added by hand for TearDown to clean
    // up.
    m_windowIds.push_back(7);
    QProcess peer;
    peer.start(QStringLiteral(VEVO_SEGMENT_PEER),
               {QStringLiteral("manager"), m_base, QStringLiteral("7"), QStringLiteral("Peer")});
    // The peer prints "ready" after its manager is constructed and named, so slot 2 is filled once
    // this line arrives.
    ASSERT_TRUE(peer.waitForReadyRead(10000));
    EXPECT_EQ(peer.readLine().trimmed(), "ready");

    auto directory = readDirectory();
    ASSERT_TRUE(directory);
    // 33028 is 4 bytes for hold plus 32 slots of 4 (window id) + 4 (level) + 1024 (name) bytes.
    EXPECT_EQ(directory->size, 33028);
    EXPECT_EQ(directory->hold, 0);
    ASSERT_EQ(directory->entries.size(), 32u);
    EXPECT_EQ(directory->entries[0].windowId, 5);
    EXPECT_EQ(directory->entries[0].name, "5 Main");
    EXPECT_EQ(directory->entries[1].windowId, 6);
    EXPECT_EQ(directory->entries[2].windowId, 7);
    EXPECT_EQ(directory->entries[2].name, "7 Peer");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(directory->entries[i].level, 0);
    // Slots that were never taken have -1 for both id and level.
    for (int i = 3; i < 32; ++i)
    {
        EXPECT_EQ(directory->entries[i].windowId, -1);
        EXPECT_EQ(directory->entries[i].level, -1);
    }

    // Until its first frame a new picture segment reads as 0 x -1.
    auto picture = readPicture(5, 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, 1048576);
    EXPECT_EQ(picture->width, 0);
    EXPECT_EQ(picture->height, -1);

    // Closing its standard input ends the peer's read loop, and its manager is destroyed on the
    // way out.
    peer.closeWriteChannel();
    ASSERT_TRUE(peer.waitForFinished(10000));
    EXPECT_TRUE(peer.readAllStandardError().contains("Attach to Shared memory. WindowData"));
    directory = readDirectory();
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->entries[2].windowId, -1);
    EXPECT_EQ(directory->entries[2].name, "");
    // Releasing a slot resets the id and name but leaves the level, so this one reads 0, unlike
    // the -1 of an unused slot.
    EXPECT_EQ(directory->entries[2].level, 0);
}

struct LevelCase
{
    int width, height, level;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing parameter as 512x512
// instead of raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height;
}

class SharedMemoryLevels : public SharedMemoryOutput, public ::testing::WithParamInterface<LevelCase>
{
};

TEST_P(SharedMemoryLevels, FramesGrowTheLevelAndNeverShrinkIt)
{
    const LevelCase c = GetParam();
    auto output = manager(0);
    const QImage frame = patterned(c.width, c.height);
    output->sendImage(frame);

    auto directory = readDirectory();
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->entries[0].level, c.level);
    auto picture = readPicture(0, c.level);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, WindowData::levelToSize(c.level));
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    EXPECT_EQ(picture->md5, rowsMd5(frame));
    // At level 0 the first segment is still the live one, so its absence can be checked just for
    // larger frames.
    if (c.level > 0)
    {
        EXPECT_FALSE(readPicture(0, 0)) << "the outgrown segment is left behind";
    }

    // 16 x 8 would fit level 0, yet it has to arrive in the segment of the level already reached.
    const QImage small = patterned(16, 8);
    output->sendImage(small);
    picture = readPicture(0, c.level);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 16);
    EXPECT_EQ(picture->height, 8);
    EXPECT_EQ(picture->md5, rowsMd5(small));
    EXPECT_EQ(readDirectory()->entries[0].level, c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SharedMemoryLevels,
    ::testing::Values(LevelCase{256, 256, 0}, LevelCase{512, 512, 1}, LevelCase{1920, 1080, 3}),
    [](const auto& info)
    { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(SharedMemoryOutput, FramesOfEveryFormatArriveAsStraightArgb)
{
    struct Case
    {
        QImage::Format format;
        QRgb fill;
        quint32 expected;
    };
    const Case cases[] = {
        {QImage::Format_ARGB32, 0x80804000, 0x80804000},
        {QImage::Format_RGB32, 0xff0a141e, 0xff0a141e},
        {QImage::Format_RGB888, 0xff0a141e, 0xff0a141e},
        {QImage::Format_RGBA8888, 0x40102030, 0x40102030},
        {QImage::Format_Grayscale8, 0xff808080, 0xff808080},
    };
    auto output = manager(1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        QImage frame(3, 2, c.format);
        frame.fill(QColor::fromRgba(c.fill));
        output->sendImage(frame);
        auto picture = readPicture(1, 0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 3);
        // 3 x 2 pixels stay below the peer's limit of eight words, so the whole frame is compared.
        ASSERT_EQ(picture->first.size(), 6u);
        for (quint32 word : picture->first)
            EXPECT_EQ(word, c.expected);
    }

    // Premultiplied (0.25, 0.125, 0, 0.5) is (0.5, 0.25, 0, 0.5) straight; alpha 0 stays 0.
    QImage premultiplied(2, 1, QImage::Format_ARGB32_Premultiplied);
    // Undoing the premultiplication gives 64 * 255 / 128 = 127.5 for red and 32 * 255 / 128 =
    // 63.75 for green; the tolerance of 1 below allows for rounding.
    premultiplied.setPixel(0, 0, qRgba(64, 32, 0, 128));
    premultiplied.setPixel(1, 0, 0);
    output->sendImage(premultiplied);
    auto picture = readPicture(1, 0);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->first.size(), 2u);
    EXPECT_EQ(qAlpha(picture->first[0]), 128);
    EXPECT_NEAR(qRed(picture->first[0]), 128, 1);
    EXPECT_NEAR(qGreen(picture->first[0]), 64, 1);
    EXPECT_EQ(qBlue(picture->first[0]), 0);
    EXPECT_EQ(qAlpha(picture->first[1]), 0);

    // Rows of an image over a padded buffer arrive without the padding.
    quint32 buffer[2][4] = {{1, 2, 3, 0xeeeeeeee}, {4, 5, 6, 0xeeeeeeee}};
    // Each row takes 16 bytes but has just 3 pixels, or 12 bytes; the fourth word is a marker that
    // would show up in the result if whole rows were copied.
    const QImage padded(reinterpret_cast<const uchar*>(buffer), 3, 2, 16, QImage::Format_ARGB32);
    output->sendImage(padded);
    picture = readPicture(1, 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->first, (std::vector<quint32>{1, 2, 3, 4, 5, 6}));

    // A null image is published as 0 x 0 and replaces the previous frame, which differs from the 0
    // x -1 of a segment that has had no frame.
    output->sendImage(QImage());
    picture = readPicture(1, 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 0);
    EXPECT_EQ(picture->height, 0);
}

TEST_F(SharedMemoryOutput, NamesAreCutAt1023BytesAndClearedWithTheSlot)
{
    auto output = manager(12);
    // "12 " and then three-byte characters: the cut falls inside the 341st of them.
    const QString name(400, QChar(0x20ac));
    output->setName(name);
    auto directory = readDirectory();
    ASSERT_TRUE(directory);
    // The full text is 3 + 400 * 3 = 1203 bytes in UTF-8. The 1023 kept bytes leave room for a
    // terminating zero in the 1024-byte field.
    const QByteArray full = (QStringLiteral("12 ") + name).toUtf8();
    EXPECT_EQ(directory->entries[0].name, full.left(1023));

    output->setName(QStringLiteral("Short"));
    EXPECT_EQ(readDirectory()->entries[0].name, "12 Short");

    output->sendImage(patterned(512, 512));
    // The directory has to remain readable after its only manager is gone. The freed slot keeps
    // level 1 from the 512 x 512 frame.
    output.reset();
    directory = readDirectory();
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->entries[0].windowId, -1);
    EXPECT_EQ(directory->entries[0].name, "");
    EXPECT_EQ(directory->entries[0].level, 1);
}

TEST_F(SharedMemoryOutput, AFullDirectoryGivesNoSlotAndIsLeftAlone)
{
    ForeignSegment foreign(SharedMemoryKeys::directoryKey(), sizeof(WindowData), 'n');
    ASSERT_TRUE(foreign.created());
    WindowData* data = foreign.directory();
    data->hold = 0;
    // Every slot gets an id other than -1, so none counts as free. This happens before a manager
    // exists, so nobody else is using the segment yet.
    for (int i = 0; i < WindowData::slotCount; ++i)
    {
        data->windowIds[i] = 100 + i;
        data->levels[i] = i % 3;
    }
    const QByteArray before = foreign.bytes();

    LogCapture log;
    auto output = manager(42);
    // The exact match also shows that no picture segment was created or attached for a manager
    // without a slot.
    EXPECT_EQ(log.all(), QStringList{QStringLiteral("Attach to Shared memory. WindowData")});
    output->setName(QStringLiteral("Nobody"));
    output->sendImage(patterned(512, 512));
    EXPECT_FALSE(readPicture(42, 0));
    EXPECT_FALSE(readPicture(42, 1));
    output.reset();
    EXPECT_EQ(foreign.bytes(), before);
}

TEST_F(SharedMemoryOutput, HoldKeepsSlotsAndNamesButRecordsLevels)
{
    auto output = manager(1);
    output->setName(QStringLiteral("Before"));
    // A second attachment lets the case set hold directly, and it keeps the directory alive after
    // both managers are gone.
    QSharedMemory own(SharedMemoryKeys::directoryKey());
    ASSERT_TRUE(own.attach());
    own.lock();
    static_cast<WindowData*>(own.data())->hold = 1;
    // Has to come before the next read, as the peer waits for the same lock.
    own.unlock();

    output->setName(QStringLiteral("After"));
    // Slot 1 is free, but with hold set the new manager gets none, so its frame below creates no
    // picture segment.
    auto other = manager(2);
    output->sendImage(patterned(512, 512));
    other->sendImage(patterned(512, 512));
    EXPECT_FALSE(readPicture(2, 0));
    other.reset();
    // With hold set, destroying the manager leaves its id and name in place; the earlier name
    // survives as well, while the level moved to 1 with the frame.
    output.reset();

    auto directory = readDirectory();
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->hold, 1);
    EXPECT_EQ(directory->entries[0].windowId, 1);
    EXPECT_EQ(directory->entries[0].name, "1 Before");
    EXPECT_EQ(directory->entries[0].level, 1);
    EXPECT_EQ(directory->entries[1].windowId, -1);
}

// A segment someone else made under the directory key with fewer bytes than the layout needs is
// refused: attaching to it and writing entries would run past its end.
TEST_F(SharedMemoryOutput, AShortDirectoryIsRefused)
{
    ForeignSegment foreign(SharedMemoryKeys::directoryKey(), 64, 'Z');
    ASSERT_TRUE(foreign.created());
    const QByteArray before = foreign.bytes();

    LogCapture log;
    auto output = manager(3);
    EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("Failed to attach to shared memory! WindowData")});
    output->setName(QStringLiteral("Nobody"));
    // The refused directory means no slot, so the frame is dropped even though it would fit a
    // level 0 picture segment.
    output->sendImage(patterned(8, 8));
    EXPECT_FALSE(readPicture(3, 0));
    output.reset();
    EXPECT_EQ(foreign.bytes(), before);
}

// Likewise a picture segment shorter than its level: frames are dropped until they outgrow it. A
// longer one is fine.
struct ForeignPictureCase
{
    // Used as the test name suffix, so it has to be unique and made of characters GoogleTest
    // allows.
    const char* name;
    qsizetype size;
    bool accepted;
};

void PrintTo(const ForeignPictureCase& c, std::ostream* out)
{
    *out << c.size << " bytes";
}

class ForeignPictureSegment : public SharedMemoryOutput,
                              public ::testing::WithParamInterface<ForeignPictureCase>
{
};

TEST_P(ForeignPictureSegment, IsUsedOnlyWhenItHoldsTheLevel)
{
    const ForeignPictureCase c = GetParam();
    // Made before the manager, which therefore finds the level 0 key of window 0 taken and
    // attaches instead of creating.
    ForeignSegment foreign(SharedMemoryKeys::pictureKey(0, 0), c.size, 'Z');
    ASSERT_TRUE(foreign.created());
    const QByteArray before = foreign.bytes();

    LogCapture log;
    auto output = manager(0);
    const QString message = c.accepted ? QStringLiteral("Attach to Shared memory. ImageData")
                                       : QStringLiteral("Failed to attach to shared memory! ImageData");
    EXPECT_TRUE(log.all().contains(message)) << log.all().join('\n').toStdString();
    // Needs 64 * 64 * 4 + 8 = 16392 bytes. That would fit the segment that is one byte short, but
    // acceptance goes by the full level size, so the frame is still dropped.
    const QImage frame = patterned(64, 64);
    output->sendImage(frame);
    if (c.accepted)
    {
        auto picture = readPicture(0, 0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->md5, rowsMd5(frame));
        return;
    }
    EXPECT_EQ(foreign.bytes(), before);
    // Needs level 1, which has a different key, so the manager can create its own segment and
    // recover.
    const QImage large = patterned(512, 512);
    output->sendImage(large);
    auto picture = readPicture(0, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->md5, rowsMd5(large));
    EXPECT_EQ(readDirectory()->entries[0].level, 1);
    EXPECT_EQ(foreign.bytes(), before);
}

// The sizes sit around the 1048576 bytes of level 0: far below, one byte below and 4096 above.
INSTANTIATE_TEST_SUITE_P(Sizes, ForeignPictureSegment,
                         ::testing::Values(ForeignPictureCase{"Tiny", 16, false},
                                           ForeignPictureCase{"OneByteShort", 1048575, false},
                                           ForeignPictureCase{"Longer", 1048576 + 4096, true}),
                         [](const auto& info) { return std::string(info.param.name); });
