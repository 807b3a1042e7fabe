/*
 * Feeds still pictures, GIFs, folders of frames and zip archives to an ImageLoadManager and checks
 * the frames, interval, settings and errors that come back. Inputs are written to a temporary
 * folder or built as bytes in memory, then loaded within the same test. Failed loads go through
 * one helper that compares the whole error record. The byte limit is tested in a child process,
 * because a failure there could use up the machine's memory.
 */
#include "archive_fixtures.hpp"
#include "memory_limit.hpp"
#include "test_files.hpp"

#include "framework/loading/image_load_manager.hpp"
#include "framework/loading/load_limits.hpp"

#include <gifkit/gif_writer.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;
namespace Ex = Vantor::Framework::Ex;
using fixtures::file;
using vevo::testsupport::LogCapture;

namespace
{

// GIF stores delays in hundredths of a second, so delays here are multiples of 10 ms: 370 ms is
// stored as 37 and comes back exact.
QByteArray gif(int frames, int delayMs, int size = 6)
{
    const auto bytes = gifkit::writeGif(gifkit::solidFrames(size, size, frames, delayMs));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void expectError(const ImageLoadResult& result, Ex::FileError error, Ex::FileType type, const QString& path)
{
    // A failed ASSERT leaves this helper but not the calling test. Both asserts come first because
    // error() needs a failed result and front() a list that is not empty.
    ASSERT_FALSE(result.has_value());
    ASSERT_EQ(result.error().infos().size(), 1u);
    const Ex::FileInfo& info = result.error().infos().front();
    EXPECT_EQ(info.error, error);
    EXPECT_EQ(info.type, type);
    EXPECT_EQ(info.path, path.toStdString());
    EXPECT_EQ(info.detail, "");
}

// A PNG signature and header with no image data: readers accept it and then decode nothing.
QByteArray pngWithoutData()
{
    // The signature takes 8 bytes and the IHDR chunk 25 (4 length, 4 type, 13 data, 4 checksum),
    // so 33 cuts right after the header.
    return testfiles::png().left(33);
}

} // namespace

TEST(ImageLoad, AGifGivesEveryFrameAndItsFirstFramesDelay)
{
    QTemporaryDir dir;
    testfiles::write(dir.filePath("spin.gif"), gif(3, 370));
    ImageLoadManager manager;
    const auto result = manager.load(dir.filePath("spin.gif"), nullptr);
    ASSERT_TRUE(result.has_value());
    const ImageFiles& files = result.value();
    ASSERT_EQ(files.images.size(), 3);
    EXPECT_EQ(files.images[1].pixelColor(0, 0), QColor(Qt::green));
    ASSERT_TRUE(files.interval);
    EXPECT_EQ(*files.interval, 370);
    EXPECT_EQ(files.path, dir.filePath("spin.gif"));
    // With no settings document the name is the file name without its suffix, and with no icon
    // file the icon is the GIF's own full path.
    EXPECT_EQ(files.vevoSettings.item.name, "spin");
    EXPECT_EQ(files.vevoSettings.item.icon, dir.filePath("spin.gif"));
}

TEST(ImageLoad, AStillPictureWithItsDocumentAndIcon)
{
    QTemporaryDir dir;
    testfiles::write(dir.filePath("p/star.png"), testfiles::png());
    testfiles::write(dir.filePath("p/ico_star.png"), testfiles::png());
    testfiles::write(dir.filePath("p/star.vevo.json"),
                     R"({"major": 3, "minor": 0, "item": {"name": "Shiny", "description": "d"}})");
    ImageLoadManager manager;
    const auto result = manager.load(QUrl::fromLocalFile(dir.filePath("p/star.png")), nullptr);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result.value().images.size(), 1);
    EXPECT_FALSE(result.value().interval);
    EXPECT_EQ(result.value().vevoSettings.item.name, "Shiny");
    // The document names no icon, so the ico_ file beside the picture is taken, given relative to
    // the folder and not as a full path.
    EXPECT_EQ(result.value().vevoSettings.item.icon, "ico_star.png");
    EXPECT_EQ(result.value().vevoJsonUrl, QUrl::fromLocalFile(dir.filePath("p/star.vevo.json")));

    testfiles::write(dir.filePath("p/star.vevo.json"), "{ broken");
    LogCapture log;
    const auto broken = manager.load(dir.filePath("p/star.png"), nullptr);
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken.value().vevoSettings.item.name, "star");
    EXPECT_TRUE(log.hasWarning("Invalid JSON"));
}

TEST(ImageLoad, PicturesThatCannotBeReadOrDecodeToNothingFail)
{
    QTemporaryDir dir;
    testfiles::write(dir.filePath("text.png"), "just text");
    testfiles::write(dir.filePath("hollow.png"), pngWithoutData());
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
    // opened this one would hang the test.
    testfiles::fifo(dir.filePath("pipe.png"));
    testfiles::sparse(dir.filePath("huge.png"), qint64(200) << 20);
    ImageLoadManager manager;
    for (const char* name : {"text.png", "missing.png", "pipe.png", "huge.png"})
        expectError(manager.load(dir.filePath(name), nullptr), Ex::FileError::InvalidImage,
                    Ex::FileType::GeneralImage, dir.filePath(name));
    // Empty, unlike the InvalidImage cases above, means that the load got as far as decoding but
    // ended without a single frame.
    expectError(manager.load(dir.filePath("hollow.png"), nullptr), Ex::FileError::Empty,
                Ex::FileType::GeneralImage, dir.filePath("hollow.png"));
    expectError(manager.load(ImageLoadRequest(), nullptr), Ex::FileError::LoadFailed,
                Ex::FileType::GeneralImage, "");
}

// The folder is named like an archive, so the loader must go by what the path is, not by its
// suffix. b.png is written before a.png, so red before blue shows sorting by name.
TEST(ImageLoad, FrameFoldersInNameOrderWithTheIconApart)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("frames.zip");
    testfiles::write(folder + "/b.png", testfiles::png(4, 3, Qt::blue));
    testfiles::write(folder + "/a.png", testfiles::png(4, 3, Qt::red));
    testfiles::write(folder + "/c.gif", gif(2, 120));
    testfiles::write(folder + "/ico_x.png", testfiles::png(4, 3, Qt::white));
    testfiles::write(folder + "/notes.txt", "text");
    ImageLoadManager manager;
    const auto result = manager.load(folder, nullptr);
    ASSERT_TRUE(result.has_value());
    const ImageFiles& files = result.value();
    // a.png and b.png give one frame each and c.gif two, 1 + 1 + 2 = 4; the icon and the text file
    // add none.
    ASSERT_EQ(files.images.size(), 4);
    EXPECT_EQ(files.images[0].pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(files.images[1].pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(*files.interval, 120);
    EXPECT_EQ(files.path, folder + "/");
    EXPECT_EQ(files.vevoSettings.item.name, "frames.zip");
    EXPECT_EQ(files.vevoSettings.item.icon, "ico_x.png");

    // A folder whose pictures all fail to decode is Empty, not InvalidImage, and the error keeps
    // the path without the added slash.
    const QString unreadable = dir.filePath("unreadable");
    testfiles::write(unreadable + "/a.png", "no picture");
    expectError(manager.load(unreadable, nullptr), Ex::FileError::Empty, Ex::FileType::GeneralAnimationDir,
                unreadable);
}

TEST(ImageLoad, ArchivesTakeTheirRootPicturesOnly)
{
    const QByteArray zip = fixtures::writeArchive(
        fixtures::Format::Zip, fixtures::Filter::None,
        {file("sub/deep.png", testfiles::png()), file("a.png", testfiles::png()),
         file("ico_a.png", testfiles::png()), file("b.gif", gif(2, 50)), file("first.vevo.json", "{ broken"),
         file("second.vevo.json", R"({"major": 3, "minor": 0, "item": {"name": "Zipped"}})")});
    ImageLoadManager manager;
    LogCapture log;
    // One frame from a.png and two from b.gif make 3. The broken first document costs one warning,
    // and the settings then come from the second.
    const auto result = manager.load(zip, nullptr);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result.value().images.size(), 3);
    EXPECT_EQ(*result.value().interval, 50);
    EXPECT_EQ(result.value().vevoSettings.item.name, "Zipped");
    EXPECT_EQ(log.countWarnings("Invalid JSON"), 1);
    EXPECT_TRUE(result.value().path.isEmpty());

    const QByteArray nested = fixtures::writeArchive(fixtures::Format::Zip, fixtures::Filter::None,
                                                     {file("sub/deep.png", testfiles::png())});
    expectError(manager.load(nested, nullptr), Ex::FileError::Empty, Ex::FileType::GeneralImage, "");
    expectError(manager.load(QByteArray("not an archive"), nullptr), Ex::FileError::LoadFailed,
                Ex::FileType::GeneralImage, "");
    QTemporaryDir dir;
    testfiles::write(dir.filePath("n.ZIP"), nested);
    expectError(manager.load(dir.filePath("n.ZIP"), nullptr), Ex::FileError::Empty,
                Ex::FileType::GeneralImage, dir.filePath("n.ZIP"));
    expectError(manager.load(dir.filePath("none.zip"), nullptr), Ex::FileError::LoadFailed,
                Ex::FileType::GeneralImage, dir.filePath("none.zip"));
}

TEST(ImageLoad, DecodingStopsAtTheFrameLimit)
{
    QTemporaryDir dir;
    const int limit = int(defaultLoadLimits().frameCount);
    // The frames are one pixel in size, so the count and not the byte size stops the decoding. The
    // load still succeeds, cut to the limit.
    testfiles::write(dir.filePath("many.gif"), gif(limit + 10, 10, 1));
    ImageLoadManager manager;
    LogCapture log;
    const auto result = manager.load(dir.filePath("many.gif"), nullptr);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result.value().images.size(), limit);
    EXPECT_TRUE(log.hasWarning("too many or too large frames"));
}

TEST(ImageLoad, AGifOfOnePixelFramesOnAHugeCanvasStopsWithinTheByteLimit)
{
    // A small file whose every frame decodes to the whole 4096 x 4096 canvas (64 MiB): the frames
    // are charged with that size, not with the one pixel the reader announces for each.
    QTemporaryDir dir;
    const auto bytes = gifkit::writeGif(gifkit::pixelFrames(4096, 4096, 1000, 10));
    ASSERT_FALSE(bytes.empty());
    const QString path = dir.filePath("huge.gif");
    testfiles::write(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    const std::int64_t limit = defaultLoadLimits().frameBytes;
    const std::int64_t canvas = std::int64_t(4096) * 4096 * 4;

    // Under an address-space limit a little above the byte limit, so that a loader that keeps
    // decoding fails here instead of taking the machine's memory.
    const std::string failure = memorylimit::inChildWithin(
        limit + (std::int64_t(1) << 30),
        [&]() -> std::string
        {
            // This body runs in the forked child, where a failed EXPECT would be recorded in the
            // child's memory and lost to the parent, so findings go back as text.
            ImageLoadManager manager;
            LogCapture log;
            const auto result = manager.load(path, nullptr);
            if (!result.has_value())
                return "the load failed";
            std::int64_t kept = 0;
            for (const QImage& frame : result.value().images)
                kept += frame.sizeInBytes();
            if (kept > limit)
                return "the frames hold " + std::to_string(kept) + " bytes";
            // Integer division counts the whole canvases that fit: a limit of 200,000,000 bytes
            // would keep 2. Stopping too early fails here as well.
            if (result.value().images.size() != limit / canvas)
                return "kept " + std::to_string(result.value().images.size()) + " frames";
            if (!log.hasWarning("too many or too large frames"))
                return "no warning";
            return {};
        });
    EXPECT_EQ(failure, "");
}

TEST(ImageLoad, FixtureGifsOfNoisyFramesDecodeToTheirPixels)
{
    // Enough distinct runs to fill the LZW table several times over.
    gifkit::Animation animation;
    animation.width = 97;
    animation.height = 61;
    std::uint32_t state = 12345;
    for (int f = 0; f < 2; ++f)
    {
        gifkit::Frame frame;
        for (int i = 0; i < animation.width * animation.height; ++i)
        {
            // Unsigned arithmetic wraps modulo 2^32. The first state is 3554416254; shifted by 16
            // it is 54236, modulo 200 that is 36, and the pixel becomes 0xFF24486C.
            state = state * 1103515245u + 12345u;
            // At most 200 colours occur, which fit a GIF palette of 256 without loss. The largest
            // product, 199 * 0x010203 = 13,144,149, is below 2^24 and leaves alpha at 0xFF.
            frame.pixels.push_back(0xFF000000u | (((state >> 16) % 200u) * 0x010203u));
        }
        frame.delayMs = 40;
        animation.frames.push_back(std::move(frame));
    }
    const auto bytes = gifkit::writeGif(animation);
    QTemporaryDir dir;
    testfiles::write(dir.filePath("noise.gif"),
                     QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    ImageLoadManager manager;
    const auto result = manager.load(dir.filePath("noise.gif"), nullptr);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result.value().images.size(), 2);
    for (int f = 0; f < 2; ++f)
    {
        const QImage image = result.value().images[f].convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        // i runs row by row: with width 97, i = 100 is x = 3, y = 1. Summing the mismatches gives
        // one failure per frame instead of thousands.
        for (int i = 0; i < animation.width * animation.height; ++i)
            wrong += (image.pixel(i % animation.width, i / animation.width) & 0xFFFFFF) !=
                     (animation.frames[std::size_t(f)].pixels[std::size_t(i)] & 0xFFFFFF);
        EXPECT_EQ(wrong, 0) << f;
    }
}
