/*
 * Plays generated clips through media file handlers, often two on one path, to show what such
 * handlers have in common: playback, mute state and source, with one audio format in effect at a
 * time. Signal spies gather the pictures and audio buffers a handler emits while the waits run the
 * event loop. Pictures are then compared by the frame index coded in them, and audio by its length
 * and tone.
 */
#include "develop/media_file_handler.hpp"
#include "media_clips.hpp"
#include <vevo/testsupport/pulse_environment.hpp>

#include <vevo/testsupport/log_capture.hpp>

#include <QAudioFormat>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Tavrin::Selvo::QtEx::MediaFileHandler;

namespace
{

QAudioFormat monoInt16(int rate)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray joined(const QSignalSpy& buffers)
{
    QByteArray all;
    for (const auto& buffer : buffers)
        all += buffer[0].toByteArray();
    return all;
}

// The tone's frequency in mono s16 PCM, from its rising zero crossings.
double frequency(const QByteArray& pcm, int rate)
{
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    // A crossing is a negative sample followed by one that is zero or above, so a sample of
    // exactly 0 counts once. 880 crossings in 32000 samples at 16000 Hz give 880 * 16000 / 32000 =
    // 440.
    int rising = 0;
    for (qsizetype i = 1; i < count; ++i)
        rising += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return count > 0 ? rising * double(rate) / double(count) : 0.0;
}

} // namespace

TEST(MediaFileHandler, HandlersOfOnePathShareFramesControlsAndMute)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.webm");
    ASSERT_TRUE(media_clips::makeClip(path));
    MediaFileHandler first(path);
    MediaFileHandler second(path);
    ASSERT_TRUE(first.isValid());
    // Loaded later, from the event loop: the handler waits for nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isLoaded(); }, 30000));
    EXPECT_TRUE(first.hasVideo());
    EXPECT_TRUE(first.hasAudio());
    EXPECT_NEAR(double(second.duration()), 2000.0, 50.0);
    EXPECT_EQ(second.source(), path);

    first.setMuted(true);
    EXPECT_TRUE(second.isMuted());
    // Both spies are attached before playback starts, so entry i in each should be the same
    // picture.
    QSignalSpy firstFrames(&first, &MediaFileHandler::updated);
    QSignalSpy secondFrames(&second, &MediaFileHandler::updated);
    second.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondFrames.size() >= 5; }, 20000));
    first.stop();
    // Counted right after the stop; the wait then lets anything still queued arrive, and one such
    // picture is accepted.
    const qsizetype seen = secondFrames.size();
    QTest::qWait(500);
    EXPECT_LE(secondFrames.size(), seen + 1) << "stopped for both";
    ASSERT_FALSE(firstFrames.isEmpty());
    // The stop may fall between the two handlers' deliveries of one picture, so the second may be
    // one short.
    ASSERT_GE(secondFrames.size(), firstFrames.size() - 1);
    for (qsizetype i = 0; i < std::min(firstFrames.size(), secondFrames.size()); ++i)
    {
        EXPECT_EQ(media_clips::frameIndex(firstFrames[i][0].value<QImage>()),
                  media_clips::frameIndex(secondFrames[i][0].value<QImage>()));
    }

    // The same file written otherwise is another player: it plays on its own.
    const QString otherSpelling = folder.path() + "/./clip.webm";
    // Sharing goes by the path's text, so this handler's player has its own mute state, although
    // first was muted.
    MediaFileHandler third(otherSpelling);
    EXPECT_FALSE(third.isMuted());
    QSignalSpy thirdFinished(&third, &MediaFileHandler::finished);
    QSignalSpy stillFirst(&first, &MediaFileHandler::updated);
    third.play();
    ASSERT_TRUE(thirdFinished.wait(20000));
    EXPECT_TRUE(stillFirst.isEmpty());
}

TEST(MediaFileHandler, DeliversTheClipsAudioInTheLastFormatAsked)
{
    QTemporaryDir folder;
    for (const char* name : {"clip.webm", "clip.avi"})
    {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(media_clips::makeClip(path)) << name;
        MediaFileHandler first(path);
        MediaFileHandler second(path);
        // Mute is shared by both handlers, yet the second must still get its buffers: muting does
        // not hold back audioBufferReceived.
        first.setMuted(true);
        first.setAudioFormat(monoInt16(48000));
        // The second format replaces the first: only the second handler hears it.
        second.setAudioFormat(monoInt16(16000));
        EXPECT_EQ(second.audioFormat(), monoInt16(16000));
        // The replaced handler still reports the format it asked for, although it gets no buffers.
        EXPECT_EQ(first.audioFormat(), monoInt16(48000));
        QSignalSpy firstAudio(&first, &MediaFileHandler::audioBufferReceived);
        QSignalSpy secondAudio(&second, &MediaFileHandler::audioBufferReceived);
        QSignalSpy finished(&second, &MediaFileHandler::finished);
        QSignalSpy frames(&second, &MediaFileHandler::updated);
        second.play();
        ASSERT_TRUE(finished.wait(30000)) << name;
        EXPECT_TRUE(firstAudio.isEmpty()) << name;
        EXPECT_FALSE(frames.isEmpty()) << name;
        const QByteArray pcm = joined(secondAudio);
        // Two seconds of 16000 mono samples at 2 bytes each are 64000 bytes, within 3200.
        EXPECT_NEAR(double(pcm.size()), 2.0 * 16000 * 2, 2.0 * 16000 * 2 * 0.05) << name;
        // The tone shows that the samples were really converted: 48000 Hz data read as 16000 Hz
        // would come out near 147 Hz.
        EXPECT_NEAR(frequency(pcm, 16000), 440.0, 10.0) << name;

        // Played again from the start, the audio comes again.
        secondAudio.clear();
        finished.clear();
        second.restart();
        ASSERT_TRUE(finished.wait(30000)) << name;
        EXPECT_NEAR(double(joined(secondAudio).size()), 2.0 * 16000 * 2, 2.0 * 16000 * 2 * 0.05) << name;
    }
}

TEST(MediaFileHandler, AMissingFileIsNotValidAndSourcesChangeOnlyToFiles)
{
    QTemporaryDir folder;
    vevo::testsupport::LogCapture log;
    MediaFileHandler missing(folder.filePath("missing.webm"));
    // The constructor takes a missing path and the failure comes later, through the event loop,
    // whereas setSource() warns at once and keeps the old source.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !missing.isValid(); }, 30000));
    EXPECT_TRUE(log.hasWarning("MediaFileHandler: the player failed:"));

    const QString path = folder.filePath("clip.avi");
    const QString other = folder.filePath("other.avi");
    ASSERT_TRUE(media_clips::makeClip(path, 0.5));
    ASSERT_TRUE(media_clips::makeClip(other, 0.5));
    MediaFileHandler handler(path);
    handler.setSource(folder.filePath("none.avi"));
    EXPECT_TRUE(log.hasWarning("MediaFileHandler::setSource: File does not exist:"));
    EXPECT_EQ(handler.source(), path);
    handler.setSource(other);
    EXPECT_EQ(handler.source(), other);
    // The player stays shared under the path it was made for.
    MediaFileHandler again(path);
    // Asked for by the first path, it finds the shared player already switched to the other file.
    EXPECT_EQ(again.source(), other);
    handler.setSource(QString());
    EXPECT_TRUE(again.source().isEmpty());
}
