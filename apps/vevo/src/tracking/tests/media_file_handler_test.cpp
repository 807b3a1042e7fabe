// The media file player is tested beside its user, the image source: GStreamer, loaded into the
// develop tests' process, makes the leak checker of the sanitizer build fail at exit.
#include "develop/media_file_handler.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/served_events.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <gtest/gtest.h>

#include <memory>

using Tavrin::Selvo::QtEx::MediaFileHandler;

// Each container format goes through the same steps with a fresh handler: silence, a full play,
// then a second play.
TEST(MediaFileHandler, PlaysFromTheFirstRestartAndFinishesOnceAtTheEnd)
{
    QTemporaryDir folder;
    for (const char* name : {"clip.avi", "clip.webm"})
    {
        const QString path = folder.filePath(QLatin1String(name));
        ASSERT_TRUE(vevo::testsupport::makePatternVideo(path, 1.0)) << name;
        MediaFileHandler handler(path);
        EXPECT_TRUE(handler.isValid()) << name;
        QSignalSpy frames(&handler, &MediaFileHandler::updated);
        QSignalSpy finished(&handler, &MediaFileHandler::finished);
        EXPECT_FALSE(frames.wait(300)) << "nothing plays before restart: " << name;

        handler.restart();
        ASSERT_TRUE(finished.wait(15000)) << name;
        EXPECT_GT(frames.size(), 10) << name;
        const QImage first = frames.first().first().value<QImage>();
        EXPECT_EQ(first.size(), QSize(64, 64)) << name;
        // A repeated end signal would come shortly after the first, so the count is read only
        // after a pause.
        QTest::qWait(300);
        EXPECT_EQ(finished.size(), 1) << name;

        // Again from the first frame.
        frames.clear();
        // The finished spy is not cleared; its wait() needs a new signal, so the first play's end
        // cannot satisfy it.
        handler.restart();
        ASSERT_TRUE(finished.wait(15000)) << name;
        // The spy was emptied before this restart, so these frames all belong to the second play.
        EXPECT_GT(frames.size(), 10) << name;
    }
}

TEST(MediaFileHandler, HandlersOfOnePathShareOnePlayer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.avi"));
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(path, 1.0));
    MediaFileHandler first(path);
    MediaFileHandler second(path);
    QSignalSpy secondFrames(&second, &MediaFileHandler::updated);
    QSignalSpy finished(&second, &MediaFileHandler::finished);
    // Only the first handler is restarted while both spies watch the second, so frames and the end
    // signal can reach them only through a shared player.
    first.restart();
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_GT(secondFrames.size(), 10);
}

// The handler waits for nothing: the player's finding that the file does not play comes later,
// from the event loop.
TEST(MediaFileHandler, AFileThatDoesNotDecodeIsToldLaterAndIsNotValid)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.avi"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be read, but its 4096 equal bytes are no video. The missing path in
    // the loop covers the other kind of failure.
    file.write(QByteArray(4096, 'x'));
    file.close();
    vevo::testsupport::LogCapture log;
    for (const QString& name : {path, folder.filePath(QStringLiteral("missing.avi"))})
    {
        std::unique_ptr<MediaFileHandler> handler;
        // The constructor must return without running the event loop. The pointer lives outside
        // the lambda so that the handler survives the call.
        EXPECT_FALSE(
            vevo::testsupport::servesEvents([&] { handler = std::make_unique<MediaFileHandler>(name); }));
        // Connecting the spy after construction is early enough only because the failure is
        // delivered later from the event loop.
        QSignalSpy failed(handler.get(), &MediaFileHandler::errorOccurred);
        EXPECT_TRUE(failed.wait(15000)) << name.toStdString();
        EXPECT_FALSE(handler->isValid());
    }
    // One capture spans both files, so this holds once either failure is logged; the full log is
    // printed if neither is.
    EXPECT_TRUE(log.warnings().join('\n').contains(QStringLiteral("MediaFileHandler: the player failed:")))
        << log.all().join('\n').toStdString();
}
