// The scene recorder against the real encoder and a real sound server: a private PulseAudio with
// the stand-in microphone speaking while coloured frames are recorded; the files are read back
// with ffprobe and ffmpeg.

#include "input/lip_sync_manager.hpp"
#include "qml/main/recorder.hpp"
#include "qml/option/option_context.hpp"

#include "hub_fixture.hpp"
#include "recorded_sound.hpp"
#include "settings/settings.hpp"

#include <vevo/microphone/spoken_microphone_environment.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::soundRms;
using vevo::microphone::runTool;
using vevo::testsupport::LogCapture;

// The sentence the microphone "recmic" speaks.
using SoundEnvironment = vevo::microphone::SpokenMicrophoneEnvironment;
// Registered while static objects are set up, so the environment is in place before the first test
// runs. GoogleTest owns the object and deletes it, and the pointer is kept only to give the call a
// place to run.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SoundEnvironment(
    QStringLiteral("recmic"), QStringLiteral("Recording a few seconds of speech for the video file."), 0.0));

// The stand-in microphone as the hub's sound-server connection lists it, once it does.
SoundSource microphone(const VevoCore& hub)
{
    // The list is read afresh on every try below, because the server's answer arrives through
    // events that the wait serves in between.
    const SoundServerConnection& sound = hub.lipSyncManager()->soundServer();
    SoundSource found;
    // Not listed in time, it is the null source, which the callers check.
    (void)QTest::qWaitFor(
        [&]
        {
            for (const SoundSource& source : sound.sources())
            {
                // The loop does not stop at a match, so with several sources whose ids contain the
                // name the last one listed wins.
                if (source.id.contains("recmic"))
                    found = source;
            }
            return !found.isNull();
        },
        10000);
    return found;
}

QImage filled(QSize size, QColor colour)
{
    // A new QImage has undefined contents, so the fill is what makes every pixel the given colour.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The streams and length of a media file, as ffprobe reads them.
QJsonObject probe(const QString& path)
{
    // A failing ffprobe marks the test as failed but does not end it. Output that is not JSON then
    // gives an empty object, and the callers' checks on streams and duration fail in turn.
    QByteArray output;
    QString error;
    if (!runTool(
            QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_type,codec_name,width,height,sample_rate,channels:format=duration"),
             QStringLiteral("-of"), QStringLiteral("json"), path},
            &error, &output))
        ADD_FAILURE() << error.toStdString();
    return QJsonDocument::fromJson(output).object();
}

QJsonObject stream(const QJsonObject& probed, const QString& type)
{
    // The first stream of the type is taken. An empty object means that the file has none, which
    // the test without a microphone relies on.
    for (const auto value : probed.value(QStringLiteral("streams")).toArray())
    {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return value.toObject();
    }
    return {};
}

// The centre pixel of the picture shown at `seconds`.
QColor pictureAt(const QString& path, double seconds, QSize size)
{
    // With -ss behind -i, ffmpeg decodes from the beginning and drops pictures up to the time, so
    // the picture does not depend on where key frames lie.
    QByteArray rgb;
    runTool(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-ss"),
             QString::number(seconds), QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
             QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
             QStringLiteral("-")},
            nullptr, &rgb);
    // rgb24 has three bytes per pixel and no padding between rows. For 320x240 the centre is pixel
    // 120 * 320 + 160 = 38560, so its red byte is at 115680.
    const qsizetype at = (qsizetype(size.height() / 2) * size.width() + size.width() / 2) * 3;
    // A time past the end yields no picture. The invalid colour returned then reads as black, 255
    // away from red, green or blue in one channel, so near() rejects it.
    if (rgb.size() < at + 3)
        return {};
    // Plain char may be signed, in which case 255 would come out as -1 without the cast.
    return QColor(uchar(rgb[at]), uchar(rgb[at + 1]), uchar(rgb[at + 2]));
}

// The loudness of the file's sound as 48 kHz mono.
bool near(QColor actual, QColor expected)
{
    // Lossy coding and the trip through YUV shift colours a little, so each channel may be off by
    // up to 39: a red of 216 still passes for 255, while 215 does not.
    return std::abs(actual.red() - expected.red()) < 40 && std::abs(actual.green() - expected.green()) < 40 &&
           std::abs(actual.blue() - expected.blue()) < 40;
}

// Each test gets its own hub, scene and record folder. The recorders are locals of the tests, so
// they are gone before the scene and the folder are.
class RecorderTest : public Testing::HubTest
{
protected:
    RecorderTest()
    {
        scene = hub->addScene();
        settings().setAnimationFps(30);
        // Neither "videos" nor "new" exists yet, so a recording that succeeds has also shown that
        // the missing folders are made.
        settings().setRecordDir(folder.filePath(QStringLiteral("videos/new")));
    }

    Settings& settings() { return *hub->settings(); }
    QString recordDir() { return settings().recordDir(); }
    QStringList recordedFiles() { return QDir(recordDir()).entryList(QDir::Files); }

    // The recorder's messages, in order.
    QStringList messages(const QSignalSpy& spy)
    {
        QStringList texts;
        for (const auto& arguments : spy)
            texts << arguments.at(0).toString();
        return texts;
    }

    // The spy has to be attached before the recording starts. The result is true only if the
    // recorder has stopped within about a minute and the last state it announced was "not
    // running".
    bool waitForIdle(Qml::Recorder& recorder, QSignalSpy& states)
    {
        QElapsedTimer clock;
        clock.start();
        // Each wait ends at a signal or after a second, and running() is asked again either way,
        // so a signal that came before the wait costs a second at most.
        while (recorder.running() && clock.elapsed() < 60000)
            states.wait(1000);
        return !recorder.running() && !states.isEmpty() && states.constLast().at(0).toBool() == false;
    }

    QTemporaryDir folder;
    Scene* scene = nullptr;
};

// The full path of a recording: start, frames and speech, stop, then the finished file is checked
// for name, streams, length, colours and loudness.
TEST_F(RecorderTest, RecordsTheGivenFramesAndTheMicrophoneIntoAnH264AndMp3File)
{
    const QByteArray id = microphone(*hub).id;
    ASSERT_FALSE(id.isEmpty());
    settings().setRecordAudioInputDeviceId(id);
    Qml::Recorder recorder(hub.get(), scene->id());
    // Both spies and the log capture are in place before start(), so that nothing sent during the
    // call is missed.
    QSignalSpy messagesSpy(&recorder, &Qml::Recorder::userMessageRequested);
    QSignalSpy states(&recorder, &Qml::Recorder::stateChanged);

    LogCapture log;
    recorder.start();
    // It begins once the sound server has started the microphone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.running(); }, 10000))
        << qPrintable(log.all().join(u'\n'));
    ASSERT_EQ(messages(messagesSpy), QStringList{QStringLiteral("録画開始しました")});
    EXPECT_TRUE(log.all().contains(QStringLiteral("\tSample rate: 48000")));
    EXPECT_TRUE(log.all().contains(QStringLiteral("\tChannel count: 2")));
    // The speech starts only once the recorder runs. Played earlier, part of it would be over
    // before the file begins.
    ASSERT_TRUE(SoundEnvironment::microphone->play(SoundEnvironment::speech()));

    // A second each of red, green and blue, at about the animation's pace.
    const QSize size(320, 240);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000)
    {
        // The clock is read again after the loop's own check and may have reached 3000 by now. The
        // limit of 2 then keeps the index inside the three colours; 1500 ms gives 1, green.
        recorder.appendVideoFrame(filled(size, colours[std::min<qint64>(clock.elapsed() / 1000, 2)]));
        // The wait also serves events, which the recorder and the sound connection need while
        // frames come in.
        QTest::qWait(33);
    }
    // Stopping only begins the end of the recording. The file may be read only after the recorder
    // is idle, since the encoder still has to finish it.
    recorder.stop();
    ASSERT_TRUE(waitForIdle(recorder, states));

    const QStringList files = recordedFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^selvo VEVO \d{4}-\d\d-\d\d \d{9}\.mp4$)"))
                    .match(files.first())
                    .hasMatch())
        << files.first().toStdString();
    ASSERT_EQ(messagesSpy.size(), 2);
    EXPECT_EQ(messagesSpy.at(1).at(0).toString(), QStringLiteral("録画が保存されました"));
    // The second argument is the link to the folder, not to the file. Comparing as QUrl keeps
    // differences in how the text is escaped out of it.
    EXPECT_EQ(QUrl(messagesSpy.at(1).at(1).toString()),
              QUrl::fromLocalFile(QDir(recordDir()).absolutePath()));

    const QString path = QDir(recordDir()).filePath(files.first());
    const QJsonObject probed = probe(path);
    const QJsonObject video = stream(probed, QStringLiteral("video"));
    const QJsonObject audio = stream(probed, QStringLiteral("audio"));
    EXPECT_EQ(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
    EXPECT_EQ(video.value(QStringLiteral("width")).toInt(), size.width());
    EXPECT_EQ(video.value(QStringLiteral("height")).toInt(), size.height());
    EXPECT_EQ(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    EXPECT_EQ(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));
    EXPECT_EQ(audio.value(QStringLiteral("channels")).toInt(), 2);
    const double duration = probed.value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    // The frames span three seconds; the margins allow for a late first frame and for the time
    // that stopping takes.
    EXPECT_GT(duration, 2.7);
    EXPECT_LT(duration, 4.5);

    // The samples are taken at 0.5, 1.5 and 2.5 seconds, half a second from each colour change, so
    // a small shift between clock and file does no harm.
    for (int second = 0; second < 3; ++second)
    {
        const QColor seen = pictureAt(path, second + 0.5, size);
        EXPECT_TRUE(near(seen, colours[second])) << second << ": " << seen.name().toStdString();
    }
    // The spoken sentence, not silence.
    EXPECT_GT(soundRms(path), 0.01);
}

// Without a microphone there is no sound server to wait for, so start() has the recorder running
// when it returns, and the queue can be watched without serving events.
TEST_F(RecorderTest, WithoutAChosenMicrophoneTheFileHasNoSoundAndStoppingHandsOverTheQueue)
{
    settings().setRecordAudioInputDeviceId({});
    Qml::Recorder recorder(hub.get(), scene->id());
    QSignalSpy messagesSpy(&recorder, &Qml::Recorder::userMessageRequested);
    QSignalSpy states(&recorder, &Qml::Recorder::stateChanged);

    // Frames before the start are not kept.
    recorder.appendVideoFrame(filled(QSize(64, 64), Qt::white));
    EXPECT_EQ(recorder.queuedFrames(), 0);

    LogCapture log;
    recorder.start();
    ASSERT_TRUE(recorder.running());
    EXPECT_TRUE(log.all().contains(QStringLiteral("\tDevice not selected")));
    // A second start while recording changes nothing.
    recorder.start();
    EXPECT_EQ(messages(messagesSpy), QStringList{QStringLiteral("録画開始しました")});
    EXPECT_EQ(states.size(), 1);

    // Frames offered faster than the encoder takes them wait in the queue.
    const QSize size(640, 480);
    // The limit of 300 ends the loop if the encoder keeps up, and the assertion after it then
    // fails. The remainder by 360 keeps the hue within 0 to 359.
    for (int i = 0; i < 300 && recorder.queuedFrames() < 3; ++i)
        recorder.appendVideoFrame(filled(size, QColor::fromHsv(i % 360, 255, 255)));
    ASSERT_GE(recorder.queuedFrames(), 3);

    recorder.stop();
    // No events have been served since stop(), so the state between running and idle can still be
    // seen here.
    EXPECT_EQ(recorder.state(), Qml::Recorder::Stopping);
    // Counted after stop(), so the white frame offered next would show as one more if it were
    // taken.
    const int queued = recorder.queuedFrames();
    recorder.appendVideoFrame(filled(size, Qt::white));
    EXPECT_EQ(recorder.queuedFrames(), queued);
    ASSERT_TRUE(waitForIdle(recorder, states));
    // The frames that were waiting have left the queue by the time the recorder is idle, and the
    // next frame offered is not taken either.
    EXPECT_EQ(recorder.queuedFrames(), 0);
    recorder.appendVideoFrame(filled(size, Qt::white));
    EXPECT_EQ(recorder.queuedFrames(), 0);
    ASSERT_EQ(messagesSpy.size(), 2);
    EXPECT_EQ(QUrl(messagesSpy.at(1).at(1).toString()),
              QUrl::fromLocalFile(QDir(recordDir()).absolutePath()));

    const QStringList files = recordedFiles();
    ASSERT_EQ(files.size(), 1);
    const QJsonObject probed = probe(QDir(recordDir()).filePath(files.first()));
    // The width is that of the frames offered while recording, not of the 64-pixel frame offered
    // before the start.
    EXPECT_EQ(stream(probed, QStringLiteral("video")).value(QStringLiteral("width")).toInt(), size.width());
    EXPECT_TRUE(stream(probed, QStringLiteral("audio")).isEmpty());
}

TEST_F(RecorderTest, BehindALaggingEncoderOnlyTheLastTwoSecondsOfFramesWaitWithOneWarning)
{
    Qml::Recorder recorder(hub.get(), scene->id());
    QSignalSpy states(&recorder, &Qml::Recorder::stateChanged);
    // Each frame half a second after the one before.
    qint64 now = 0;
    // Every reading moves the time by 500 ms, so the age of the queue follows from the number of
    // readings and not from the speed of the machine.
    recorder.setElapsedClock([&now] { return now += 500; });
    recorder.start();
    ASSERT_TRUE(recorder.running());

    LogCapture log;
    const auto behind = [&log] { return log.warnings().filter(QStringLiteral("Recorder is behind")).size(); };
    int appended = 0;
    // Ends at the first warning, or after 300 frames if none comes, in which case the assertion
    // below fails.
    for (; appended < 300 && behind() == 0; ++appended)
        recorder.appendVideoFrame(filled(QSize(640, 480), QColor::fromHsv(appended % 360, 255, 255)));
    ASSERT_EQ(behind(), 1);
    // Frames 0, 0.5 … 2 s after the oldest one kept.
    EXPECT_LE(recorder.queuedFrames(), 5);
    // Twenty more frames are a further ten seconds by this clock. The queue must stay at its limit
    // of five, and the warning must not be repeated.
    for (int i = 0; i < 20; ++i)
        recorder.appendVideoFrame(filled(QSize(640, 480), Qt::white));
    EXPECT_LE(recorder.queuedFrames(), 5);
    EXPECT_EQ(behind(), 1);

    recorder.stop();
    ASSERT_TRUE(waitForIdle(recorder, states));
    EXPECT_EQ(recordedFiles().size(), 1);
}

TEST_F(RecorderTest, AFolderThatCannotBeMadeGivesOneMessageAndNoRecording)
{
    // A regular file stands where a parent folder would have to be.
    QFile blocker(folder.filePath(QStringLiteral("taken")));
    // Opening for writing is what creates the empty file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings().setRecordDir(folder.filePath(QStringLiteral("taken/videos")));
    Qml::Recorder recorder(hub.get(), scene->id());
    QSignalSpy messagesSpy(&recorder, &Qml::Recorder::userMessageRequested);
    QSignalSpy states(&recorder, &Qml::Recorder::stateChanged);

    recorder.start();
    EXPECT_FALSE(recorder.running());
    // The failure comes before the recording begins, so no change of state is announced, unlike a
    // media error, which announces a start and an end.
    EXPECT_TRUE(states.isEmpty());
    ASSERT_EQ(messagesSpy.size(), 1);
    EXPECT_EQ(messagesSpy.at(0).at(0).toString(), QStringLiteral("保存場所の作成に失敗しました"));
    // There is no folder to open, so the message carries no link.
    EXPECT_EQ(messagesSpy.at(0).at(1).toString(), QString());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("taken/videos"))));
}

TEST_F(RecorderTest, AMediaErrorEndsTheRecordingWithItsText)
{
    // A folder where even root can make no file.
    settings().setRecordDir(QStringLiteral("/proc/self"));
    Qml::Recorder recorder(hub.get(), scene->id());
    QSignalSpy messagesSpy(&recorder, &Qml::Recorder::userMessageRequested);
    QSignalSpy states(&recorder, &Qml::Recorder::stateChanged);

    LogCapture log;
    // The folder exists, so the recorder gets past that step and fails at creating the file. Start
    // and end are both announced before start() returns.
    recorder.start();
    EXPECT_FALSE(recorder.running());
    ASSERT_EQ(states.size(), 2);
    EXPECT_TRUE(states.at(0).at(0).toBool());
    EXPECT_FALSE(states.at(1).at(0).toBool());
    ASSERT_EQ(messagesSpy.size(), 1);
    // The first line is the recorder's own text, the second the reason from the media library,
    // whose wording is not fixed and is therefore only checked for being there.
    const QStringList lines = messagesSpy.at(0).at(0).toString().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("録画中にエラーが発生しました"));
    EXPECT_FALSE(lines.at(1).isEmpty());
    EXPECT_FALSE(log.warnings().filter(QStringLiteral("Recorder error")).isEmpty());
}

TEST_F(RecorderTest, WithoutItsSceneTheRecorderDoesNotStart)
{
    // A default-made id belongs to no scene of the hub.
    Qml::Recorder recorder(hub.get(), Framework::SceneId());
    QSignalSpy messagesSpy(&recorder, &Qml::Recorder::userMessageRequested);
    LogCapture log;
    recorder.start();
    EXPECT_FALSE(recorder.running());
    EXPECT_TRUE(messagesSpy.isEmpty());
    EXPECT_TRUE(log.warnings().contains(QStringLiteral("Recorder not initialized")));
}

// A microphone chosen in the settings that is not there is told with its name before anything is
// recorded; so is one the sound server refuses (a format it cannot take is refused at once).
TEST_F(RecorderTest, AChosenMicrophoneThatCannotBeOpenedIsToldByNameAndNothingIsRecorded)
{
    // Waiting for the real microphone first makes sure the server's list has arrived, so the other
    // id fails because it is absent and not because it was asked for too early.
    const SoundSource present = microphone(*hub);
    ASSERT_FALSE(present.isNull());
    settings().setRecordAudioInputDeviceId(QByteArrayLiteral("unplugged_mic"));
    Qml::Recorder recorder(hub.get(), scene->id());
    QSignalSpy messagesSpy(&recorder, &Qml::Recorder::userMessageRequested);
    QSignalSpy states(&recorder, &Qml::Recorder::stateChanged);
    recorder.start();
    ASSERT_EQ(messagesSpy.size(), 1);
    const QString text = messagesSpy.at(0).at(0).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("unplugged_mic"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("マイク「unplugged_mic」を開けなかった")))
        << text.toStdString();
    EXPECT_EQ(messagesSpy.at(0).at(2).value<Qml::MessageKind>(), Qml::MessageKind::Failure);
    EXPECT_FALSE(recorder.running());
    EXPECT_TRUE(states.isEmpty());
    EXPECT_TRUE(recordedFiles().isEmpty());
}

TEST_F(RecorderTest, TheOptionsListTheMicrophonesAfterNoSelectionAndStoreTheChosenOnesId)
{
    const SoundSource chosen = microphone(*hub);
    ASSERT_FALSE(chosen.isNull());
    Qml::OptionContext options(hub.get());
    const QStringList inputs = options.recordInputList();
    ASSERT_GE(inputs.size(), 2);
    EXPECT_EQ(inputs.first(), QStringLiteral("選択なし"));
    const QList<SoundSource> devices = hub->lipSyncManager()->soundServer().sources();
    const auto found = std::find_if(devices.cbegin(), devices.cend(),
                                    [&](const SoundSource& d) { return d.id == chosen.id; });
    ASSERT_NE(found, devices.cend());
    // Entry 0 is "no selection", so the device at position 0 of the server's list is entry 1.
    const int index = int(found - devices.cbegin()) + 1;
    EXPECT_EQ(inputs.at(index), found->description);

    QSignalSpy changed(&options, &Qml::OptionContext::recordInputIndexChanged);
    options.setRecordInputIndex(index);
    EXPECT_EQ(settings().recordAudioInputDeviceId(), chosen.id);
    EXPECT_EQ(options.recordInputIndex(), index);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), index);
    // Choosing entry 0 stores an empty id, the same setting that records without sound.
    options.setRecordInputIndex(0);
    EXPECT_TRUE(settings().recordAudioInputDeviceId().isEmpty());
    EXPECT_EQ(options.recordInputIndex(), 0);
}

TEST(RecorderAudioSettings, TheMicrophonesRangeIsCappedAt48kHzAndTwoChannels)
{
    struct Case
    {
        int rate, channels, expectedRate, expectedChannels;
    };
    // Values above the limits are cut, 96000 Hz and 8 channels to 48000 and 2, while smaller ones
    // are kept and not raised: 44100 Hz mono stays as it is.
    for (const Case c : {Case{96000, 8, 48000, 2}, Case{48000, 2, 48000, 2}, Case{44100, 1, 44100, 1}})
    {
        const auto settings = Qml::Recorder::audioSettingsFor(c.rate, c.channels);
        EXPECT_EQ(settings.sampleRate, c.expectedRate) << c.rate;
        EXPECT_EQ(settings.channelCount, c.expectedChannels) << c.channels;
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
