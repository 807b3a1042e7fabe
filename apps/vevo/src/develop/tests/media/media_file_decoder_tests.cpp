/*
 * Runs the media file decoder over clips that ffmpeg generates during the test, whose grey level
 * codes the frame index, so that a delivered picture can be checked against the position reported
 * with it. Whole frame passes go through runPass, which runs an event loop until the decoder
 * finishes or reports an error and hands back what it collected. The other tests drive a decoder
 * directly and judge it by its signals, its getters and the captured log.
 */
#include "develop/media_file_decoder.hpp"
#include "media_clips.hpp"
#include <vevo/testsupport/pulse_environment.hpp>

#include <vevo/testsupport/log_capture.hpp>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Tavrin::Selvo::QtEx::MediaFileDecoder;

namespace
{

struct Frame
{
    qint64 position;
    int index;
};

// One frame pass over the clip at the frame rate, as its user runs it: in a local event loop
// until finished or an error.
struct Pass
{
    QList<Frame> frames;
    qint64 duration = 0;
    bool finished = false;
    QStringList errors;
};

Pass runPass(const QString& path, std::uint16_t frameRate)
{
    // Declared before the decoder, so it outlives it: the lambda below writes into it by reference
    // for as long as the decoder can emit.
    Pass pass;
    MediaFileDecoder decoder;
    decoder.setFrameRate(frameRate);
    decoder.setSource(path);
    QObject::connect(&decoder, &MediaFileDecoder::videoFrameReady,
                     [&](const QImage& image, const QByteArray& audio)
                     {
                         EXPECT_TRUE(audio.isEmpty());
                         pass.frames.append({decoder.videoPosition(), media_clips::frameIndex(image)});
                     });
    QSignalSpy loaded(&decoder, &MediaFileDecoder::videoLoaded);
    QSignalSpy finished(&decoder, &MediaFileDecoder::finished);
    QSignalSpy errors(&decoder, &MediaFileDecoder::errorOccurred);
    if (!decoder.start())
        return pass;
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void. A
    // timeout therefore still returns the pass, with finished false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !errors.isEmpty(); }, 60000));
    pass.duration = decoder.duration();
    pass.finished = !finished.isEmpty();
    for (const auto& error : errors)
        pass.errors << error[0].toString();
    // A finished pass must have loaded once; for a failed one the count is compared with itself,
    // so it may be anything.
    EXPECT_EQ(loaded.size(), pass.finished ? 1 : loaded.size());
    return pass;
}

} // namespace

TEST(MediaFileDecoder, StepsThroughAClipAtItsFrameRateUpToTheDuration)
{
    QTemporaryDir folder;
    for (const char* name : {"clip.avi", "clip.webm"})
    {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(media_clips::makeClip(path)) << name;
        const struct
        {
            std::uint16_t frameRate;
            // Whole milliseconds per step, rounded down: 1000 / 7 gives 142.
            qint64 step;
        } rates[] = {{10, 100}, {7, 142}};
        for (const auto& rate : rates)
        {
            const Pass pass = runPass(path, rate.frameRate);
            ASSERT_TRUE(pass.finished) << name << " " << pass.errors.join(", ").toStdString();
            ASSERT_GE(pass.duration, 1900) << name;
            // For 2000 ms at 7 frames a second, 2000 / 142 asks for at least 14 pictures; the
            // clamped last step may add one.
            ASSERT_GE(pass.frames.size(), pass.duration / rate.step) << name;
            for (qsizetype i = 0; i < pass.frames.size(); ++i)
            {
                const Frame& frame = pass.frames[i];
                // The first picture is expected one step in, not at 0, so picture i belongs at
                // step * (i + 1). The last one is left out here because it is clamped to the
                // clip's end.
                if (i + 1 < pass.frames.size())
                {
                    EXPECT_NEAR(frame.position, rate.step * (i + 1), rate.step / 2 + 20)
                        << name << " frame " << i;
                }
                // The picture shown at that time: 30 frames a second in the clip. GStreamer's WebM
                // demuxer lands an exact seek up to two frames early.
                EXPECT_NEAR(frame.index, frame.position * media_clips::framesPerSecond / 1000,
                            QString::fromLatin1(name).endsWith(".webm") ? 2 : 1)
                    << name << " frame " << i << " at " << frame.position;
            }
            // The last step is clamped to the end of the clip, 1 ms before its duration.
            EXPECT_EQ(pass.frames.last().position, pass.duration - 1) << name;
        }
    }
}

TEST(MediaFileDecoder, AFrameRateOfZeroStopsThePassWithAWarning)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.avi");
    ASSERT_TRUE(media_clips::makeClip(path, 1.0));
    vevo::testsupport::LogCapture log;
    MediaFileDecoder decoder;
    decoder.setFrameRate(0);
    decoder.setSource(path);
    QSignalSpy loaded(&decoder, &MediaFileDecoder::videoLoaded);
    QSignalSpy frames(&decoder, &MediaFileDecoder::videoFrameReady);
    QSignalSpy finished(&decoder, &MediaFileDecoder::finished);
    // A rate of zero does not make start() fail: the clip still loads, and the rate is rejected
    // when the decoder steps to a frame.
    ASSERT_TRUE(decoder.start());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return log.hasWarning("MediaFileDecoder::nextFrame: Invalid frame rate:"); }, 30000));
    // Keeps the event loop running, so that a finished signal arriving late would still be caught.
    QTest::qWait(500);
    EXPECT_TRUE(finished.isEmpty());
}

TEST(MediaFileDecoder, SourcesThatAreMissingEmptyOrNotLocal)
{
    QTemporaryDir folder;
    vevo::testsupport::LogCapture log;
    MediaFileDecoder decoder;
    EXPECT_FALSE(decoder.start());
    EXPECT_TRUE(log.hasWarning("MediaFileDecoder::start: Source video is not set."));
    // A refused path leaves the source as it was: empty here, the earlier clip further down. An
    // empty string is different, as it clears the source.
    decoder.setSource(folder.filePath("missing.avi"));
    EXPECT_TRUE(log.hasWarning("MediaFileDecoder::setSource: File does not exist:"));
    EXPECT_FALSE(decoder.start());
    EXPECT_TRUE(decoder.source().isEmpty());
    EXPECT_EQ(decoder.audioPosition(), -1);

    const QString path = folder.filePath("clip.avi");
    ASSERT_TRUE(media_clips::makeClip(path, 0.5));
    decoder.setSource(path);
    EXPECT_EQ(decoder.source(), path);
    decoder.setSource(folder.filePath("missing.avi"));
    EXPECT_EQ(decoder.source(), path);
    decoder.setSource(QString());
    EXPECT_TRUE(decoder.source().isEmpty());
}

TEST(MediaFileDecoder, ATruncatedClipReportsAnErrorAndTheAudioPassDecodesOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.webm");
    ASSERT_TRUE(media_clips::makeClip(path));
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = folder.filePath("cut.webm");
    QFile truncated(cut);
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    // Half the bytes keep the start of the file, so start() succeeds and the damage shows later as
    // an error signal.
    truncated.write(bytes.left(bytes.size() / 2));
    truncated.close();
    {
        MediaFileDecoder decoder;
        decoder.setSource(cut);
        QSignalSpy errors(&decoder, &MediaFileDecoder::errorOccurred);
        ASSERT_TRUE(decoder.start());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 60000));
    }

    // Two audio passes: each reads the file's audio once, so the second pass ends with twice
    // one pass's bytes, not three times.
    vevo::testsupport::LogCapture log;
    MediaFileDecoder decoder;
    decoder.setSource(path);
    QSignalSpy audio(&decoder, &MediaFileDecoder::audioPositionChanged);
    // The decoder logs a total as each audio pass ends. The number is the line's last word, and
    // the length of the list tells how many passes are done.
    const auto totals = [&]
    {
        QList<qint64> sizes;
        for (const auto& line : log.all())
            if (line.contains("Audio decoding finished. Total audio data size:"))
                sizes << line.section(' ', -1).toLongLong();
        return sizes;
    };
    decoder.startDecodeAudio();
    ASSERT_TRUE(QTest::qWaitFor([&] { return totals().size() == 1; }, 30000));
    EXPECT_GE(decoder.audioPosition(), 1900);
    const int firstPass = audio.size();
    decoder.startDecodeAudio();
    ASSERT_TRUE(QTest::qWaitFor([&] { return totals().size() == 2; }, 30000));
    EXPECT_EQ(audio.size(), 2 * firstPass);
    const QList<qint64> sizes = totals();
    // Two seconds of 48000 mono samples at 2 bytes each make 192000 bytes, give or take 5 percent
    // (9600).
    EXPECT_NEAR(sizes[0], 2 * 48000 * 2, 2 * 48000 * 2 / 20);
    EXPECT_EQ(sizes[1], 2 * sizes[0]);
}
