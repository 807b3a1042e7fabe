// The lip-sync manager against a real sound server: a private PulseAudio with a virtual microphone
// fed from WAV files made while the tests run (a spoken sentence, a sine, silence).

#include "input/lip_sync.hpp"
#include "input/lip_sync_audio_input.hpp"
#include "input/lip_sync_manager.hpp"
#include "input/ovr_lipsync.hpp"

#include "develop/media_file_handler.hpp"
#include "framework/pipeline/source_attributes.hpp"

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/microphone/spoken_microphone_environment.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::microphone::VirtualMicrophone;
using vevo::testsupport::LogCapture;

// The microphone "mic" (the default source) with its sentence, a second one, "headset", and a
// tone the first can play.
class SoundEnvironment : public vevo::microphone::SpokenMicrophoneEnvironment
{
public:
    SoundEnvironment()
        : SpokenMicrophoneEnvironment(QStringLiteral("mic"),
                                      QStringLiteral("Hello there, this is how my mouth moves."), 2.0)
    {
    }

    // The base goes first because it provides the server and the sounds folder used below.
    // GoogleTest runs this once before the tests and not per test, so they all share these
    // microphones and must leave them idle and resumed.
    void SetUp() override
    {
        SpokenMicrophoneEnvironment::SetUp();
        // A fatal assertion in the base leaves just the base's function, so execution would
        // continue here with a server that may not have been created.
        if (::testing::Test::HasFatalFailure())
            return;
        second = std::make_unique<VirtualMicrophone>(*server, QStringLiteral("headset"), false);
        ASSERT_TRUE(second->isReady());
        QString error;
        ASSERT_TRUE(vevo::microphone::sineToWav(440.0, 0.5, 4.0, sine(), &error)) << error.toStdString();
    }
    // The headset goes first because it was created on the base's server, which must still exist
    // while the device is removed.
    void TearDown() override
    {
        second.reset();
        SpokenMicrophoneEnvironment::TearDown();
    }

    static QString sine() { return sounds->filePath(QStringLiteral("sine.wav")); }

    // Static, so tests reach it without an environment object. It also means that nothing but
    // TearDown releases it before the process exits.
    static inline std::unique_ptr<VirtualMicrophone> second;
};
// The initialiser registers the environment before main runs. GoogleTest takes ownership of the
// object, so it must not be deleted here.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SoundEnvironment);

// The "LipSyncVolume" of every published record.
struct Volumes
{
    // The connection captures this object's address, so it must not be copied or moved and has to
    // stay alive as long as the manager emits.
    explicit Volumes(LipSyncManager& manager)
    {
        QObject::connect(&manager, &LipSyncManager::sourceParametersChanged, &manager,
                         [this](const Framework::SourceParameters& p)
                         { values.push_back(p.value(QStringLiteral("LipSyncVolume"))); });
    }
    std::vector<float> values;
};

// Waiting runs the Qt event loop, so timers, sound callbacks and queued signals are handled
// meanwhile. A plain sleep would stop the very events the conditions depend on. The result is
// false after the timeout, so callers have to check it.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// The manager's connection has the server's list: it comes after the construction.
bool listed(const LipSyncManager& manager)
{
    return waitFor([&] { return manager.soundServer().isConnected(); });
}

// Scale and threshold each exist as a linear value and in decibels. A write in either form must
// update both and signal both, and a write that changes nothing must stay silent.
TEST(LipSyncManagerTest, TuningStartsAtItsDefaultsAndSignalsOnlyChangesInBothForms)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    EXPECT_EQ(manager.scale(), 1.0f);
    EXPECT_EQ(manager.scaleDB(), 0.0f);
    EXPECT_EQ(manager.threshold(), 0.01f);
    // 20 * log10(0.01) is -40, so the two forms describe the same default.
    EXPECT_NEAR(manager.thresholdDB(), -40.0f, 1e-4f);
    EXPECT_EQ(manager.offDelayMSecs(), 300);
    EXPECT_EQ(manager.vowelScales(), (QList<float>{1, 1, 1, 1, 1, 0.5f}));

    QSignalSpy scale(&manager, &LipSyncManager::scaleChanged);
    QSignalSpy scaleDB(&manager, &LipSyncManager::scaleDBChanged);
    manager.setScaleDB(6.0f);
    // 10^(6/20) is 1.9953: the decibels are amplitude decibels, with 20 and not 10 as the factor.
    EXPECT_NEAR(manager.scale(), 1.9953f, 1e-4f);
    ASSERT_EQ(scale.count(), 1);
    ASSERT_EQ(scaleDB.count(), 1);
    EXPECT_NEAR(scaleDB.at(0).at(0).toFloat(), 6.0f, 1e-4f);
    // Writing back the value just read must not count as a change, or a control bound in both
    // directions would keep triggering itself.
    manager.setScale(manager.scale());
    EXPECT_EQ(scale.count(), 1);
    manager.setScale(0.5f);
    EXPECT_EQ(manager.scaleDB(), 0.0f); // gains below 1 read as 0 dB

    QSignalSpy threshold(&manager, &LipSyncManager::thresholdChanged);
    QSignalSpy thresholdDB(&manager, &LipSyncManager::thresholdDBChanged);
    manager.setThresholdDB(-60.0f);
    // 10^(-60/20) is 0.001.
    EXPECT_NEAR(manager.threshold(), 0.001f, 1e-7f);
    manager.setThreshold(0.0f);
    // The logarithm of zero is minus infinity. The decibel form gives the lowest finite float
    // instead, so receivers get an ordinary number.
    EXPECT_EQ(manager.thresholdDB(), std::numeric_limits<float>::lowest());
    manager.setThreshold(0.0f);
    // Three writes but two changes: 0.01 to 0.001, then to 0. The repeated zero adds nothing in
    // either form.
    EXPECT_EQ(threshold.count(), 2);
    EXPECT_EQ(thresholdDB.count(), 2);

    QSignalSpy offDelay(&manager, &LipSyncManager::offDelayMSecsChanged);
    QSignalSpy blend(&manager, &LipSyncManager::blendWithCameraChanged);
    // The first write of each pair repeats the current value, 300 and false, so the counts below
    // come from the second writes alone.
    manager.setOffDelayMSecs(300);
    manager.setBlendWithCamera(false);
    manager.setOffDelayMSecs(120);
    manager.setBlendWithCamera(true);
    EXPECT_EQ(offDelay.count(), 1);
    EXPECT_EQ(blend.count(), 1);
    // The delay is applied in the analyser, so the manager has to pass each change on and not just
    // store it.
    EXPECT_EQ(manager.analyser()->settings().offDelayMSecs, 120);
    // A negative delay is none.
    manager.setOffDelayMSecs(-40);
    EXPECT_EQ(manager.offDelayMSecs(), 0);
    EXPECT_EQ(manager.analyser()->settings().offDelayMSecs, 0);
    ASSERT_EQ(offDelay.count(), 2);
    EXPECT_EQ(offDelay.last().at(0).toInt(), 0);
    // The comparison is made after limiting: -1 becomes 0, which is already set, so no signal
    // follows.
    manager.setOffDelayMSecs(-1);
    EXPECT_EQ(offDelay.count(), 2);

    // One signal per changed viseme and one for the whole write.
    QSignalSpy vowels(&manager, &LipSyncManager::vowelScalesChanged);
    // Only the first value differs, which gives one signal for that viseme and one for the list.
    // The sixth value is not taken from the caller: 7 is ignored and 0.5 stays.
    manager.setVowelScales({2, 1, 1, 1, 1, 7});
    EXPECT_EQ(vowels.count(), 2);
    EXPECT_EQ(manager.vowelScales(), (QList<float>{2, 1, 1, 1, 1, 0.5f}));
    // A list of four is refused as a whole. Had part of it been applied, the next write, which
    // repeats the current five values, would have found differences and signalled.
    manager.setVowelScales({3, 3, 3, 3});
    manager.setVowelScales({2, 1, 1, 1, 1});
    EXPECT_EQ(vowels.count(), 2);
}

TEST(LipSyncManagerTest, EachFramePublishesTheEightValuesWithTheVolumeWithinItsRange)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    for (const char* id : {"LipSyncVolume", "LipSyncMouthOpen", "LipSyncMouthSpread", "LipSyncMouthA",
                           "LipSyncMouthI", "LipSyncMouthU", "LipSyncMouthE", "LipSyncMouthO"})
    {
        const auto attribute = Framework::SourceAttributes::attribute(QString::fromLatin1(id));
        EXPECT_EQ(attribute.createdBy, "LipSync") << id;
        EXPECT_EQ(attribute.group, "Mouth") << id;
        EXPECT_EQ(attribute.max, 1.0f) << id;
        // The spread is the one value with two directions, so its range goes below zero.
        EXPECT_EQ(attribute.min, QLatin1String(id) == QLatin1String("LipSyncMouthSpread") ? -1.0f : 0.0f)
            << id;
    }

    // Every frame at one time: the smoothed volume is the frame's own.
    manager.analyser()->setDateTimeCallback([] { return QDateTime::fromMSecsSinceEpoch(0); });
    QList<Framework::SourceParameters> published;
    QObject::connect(&manager, &LipSyncManager::sourceParametersChanged,
                     [&published](const Framework::SourceParameters& p) { published.append(p); });
    QSignalSpy previews(&manager, &LipSyncManager::previewValuesChanged);
    // The published volume is (60 + dB) / 60, held between 0 and 1. 10^-1.5 is -30 dB and gives
    // 0.5; 0.001 is -60 dB and gives 0. 1e-9 is -180 dB and would give -2 without the lower limit,
    // and zero has no finite decibel value at all.
    const struct
    {
        float volume;
        float published;
    } cases[] = {{1.0f, 1.0f}, {std::pow(10.0f, -1.5f), 0.5f}, {0.001f, 0.0f}, {0.0f, 0.0f}, {1e-9f, 0.0f}};
    for (const auto& c : cases)
    {
        OVRLipSyncParameters frame;
        frame.volume = c.volume;
        // The frame is handed straight to the analyser, so no sound is needed, and the result is
        // published before the call returns.
        manager.analyser()->processFrame(frame);
        ASSERT_FALSE(published.isEmpty());
        EXPECT_NEAR(published.last().value(QStringLiteral("LipSyncVolume")), c.published, 1e-5f) << c.volume;
    }
    // Each frame signals the preview, even though all five leave it at zero.
    EXPECT_EQ(previews.count(), 5);
    // The seven entries are the mouth values; the volume is not among them, so loud frames without
    // a viseme leave them at rest.
    EXPECT_EQ(manager.previewValues(), QList<float>(7, 0.0f));

    // A vowel frame reaches the mouth values and the preview, in the preview's order.
    OVRLipSyncParameters vowel;
    vowel.volume = 0.5f;
    vowel.visemes[13] = 1.0f; // "oh"
    manager.analyser()->processFrame(vowel);
    EXPECT_EQ(published.last().value(QStringLiteral("LipSyncMouthO")), 1.0f);
    EXPECT_EQ(published.last().value(QStringLiteral("LipSyncMouthSpread")), -1.0f);
    // The last entry is the spread, here at its lower end, since "oh" narrows the mouth.
    EXPECT_EQ(manager.previewValues(), (QList<float>{0, 0, 0, 0, 1, 1, -1}));
}

// The choice is made from a plain description of a device, so unusual hardware can be covered
// without having it.
TEST(LipSyncAudioInputTest, TheFormatIsChosenFromWhatTheDeviceOffers)
{
    // Builds a device that prefers 44100 Hz stereo, which differs from the 48000 Hz mono asked for
    // first. A result therefore shows whether the wanted or the preferred format was taken.
    auto device = [](int minRate, int maxRate, int minChannels, QList<QAudioFormat::SampleFormat> formats,
                     bool acceptsAny = true, QAudioFormat::SampleFormat preferred = QAudioFormat::Int16)
    {
        AudioDeviceCapabilities capabilities;
        capabilities.preferredFormat.setSampleRate(44100);
        capabilities.preferredFormat.setChannelCount(2);
        capabilities.preferredFormat.setSampleFormat(preferred);
        capabilities.minimumSampleRate = minRate;
        capabilities.maximumSampleRate = maxRate;
        capabilities.minimumChannelCount = minChannels;
        capabilities.maximumChannelCount = std::max(minChannels, 2);
        capabilities.supportedSampleFormats = formats;
        // The same answer for whatever format is asked about. With false, the preferred format
        // would be refused too, yet it is chosen below: the fallback does not depend on this
        // check.
        capabilities.isFormatSupported = [acceptsAny](const QAudioFormat&) { return acceptsAny; };
        return capabilities;
    };
    using F = QAudioFormat;
    // The wanted format is 48000 Hz, mono and float, fitted to the device: the rate drops to a
    // maximum of 16000, one channel rises to a minimum of two, and int16 serves where float is
    // missing. A null warning means that nothing may be logged. A fallback can succeed and still
    // warn, so the outcome and the warning are separate columns.
    const struct
    {
        const char* label;
        AudioDeviceCapabilities device;
        bool chosen;
        int rate;
        int channels;
        F::SampleFormat format;
        const char* warning;
    } cases[] = {
        {"float and int16", device(44100, 96000, 1, {F::Int16, F::Float}), true, 48000, 1, F::Float, nullptr},
        {"int16 only", device(8000, 48000, 1, {F::Int16}), true, 48000, 1, F::Int16, nullptr},
        {"int32 only", device(8000, 48000, 1, {F::Int32}), false, 0, 0, F::Unknown,
         "Input device does not support required sample format. LipSync cannot start."},
        {"16 kHz at most", device(8000, 16000, 1, {F::Float}), true, 16000, 1, F::Float, nullptr},
        {"two channels at least", device(8000, 48000, 2, {F::Float}), true, 48000, 2, F::Float, nullptr},
        {"refused: the preferred format", device(8000, 48000, 1, {F::Float}, false), true, 44100, 2, F::Int16,
         "Input device format is not supported. Using preferred format."},
        {"refused, preferred int32", device(8000, 48000, 1, {F::Float}, false, F::Int32), false, 0, 0,
         F::Unknown, "Unsupported audio sample format for LipSync. LipSync cannot start."},
        {"four channels at least", device(8000, 48000, 4, {F::Float}), false, 0, 0, F::Unknown,
         "Unsupported audio channel count for LipSync. LipSync cannot start."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A new capture per case, so a warning from an earlier row cannot satisfy or spoil this
        // one.
        LogCapture log;
        const std::optional<QAudioFormat> format = selectAudioFormat(c.device);
        ASSERT_EQ(format.has_value(), c.chosen);
        if (format)
        {
            EXPECT_EQ(format->sampleRate(), c.rate);
            EXPECT_EQ(format->channelCount(), c.channels);
            EXPECT_EQ(format->sampleFormat(), c.format);
        }
        if (c.warning)
        {
            EXPECT_TRUE(log.warnings().join('\n').contains(QLatin1String(c.warning)))
                << log.all().join('\n').toStdString();
        }
        else
        {
            EXPECT_TRUE(log.warnings().isEmpty());
        }
    }
    // A default-constructed source describes no device, so there is no format to choose.
    EXPECT_FALSE(selectAudioFormat(SoundSource()));
}

// Nothing is started here: the test plays the part of the sound source by writing into the buffer
// itself.
TEST(LipSyncAudioInputTest, AMicrophoneReadHandsOutWhatCameUpToTheSourcesBufferAndAnEmptyOneArmsTheWatchdog)
{
    // A chunk is 480 samples of 4 bytes, which is 10 ms at 48 kHz; the source's buffer holds four
    // chunks, 40 ms.
    AudioInput input; // 48 kHz mono float: 1920 bytes a chunk, 7680 the source's buffer
    ASSERT_TRUE(input.microphone.buffer.open(QIODevice::ReadWrite));
    QByteArray written(10000, 0);
    for (int i = 0; i < written.size(); ++i)
    {
        // The pattern repeats every 256 bytes. The expected offset, 2320, is 16 past a multiple of
        // 256, so handing out the oldest bytes instead of the newest would not compare equal.
        written[i] = char(i * 7);
    }
    input.microphone.buffer.write(written);
    // 10000 - 7680 = 2320 bytes are dropped from the front, so a delay does not leave lip sync
    // lagging behind the voice.
    EXPECT_EQ(input.readMicrophone(), written.mid(2320, 7680)); // a late read: the newest part
    // The next write must start at the beginning again, or the buffer would grow with each read.
    EXPECT_EQ(input.microphone.buffer.pos(), 0);
    input.microphone.buffer.write(written.first(5000));
    EXPECT_EQ(input.readMicrophone(), written.first(5000)); // several chunks at once, all of them
    input.microphone.buffer.write(written.first(1000));
    // Less than one chunk is handed out too: microphone sound does not wait for a full chunk,
    // unlike file sound.
    EXPECT_EQ(input.readMicrophone(), written.first(1000));

    // Set by hand, because an empty read arms the watchdog for an input that counts as running.
    input.running = true;
    EXPECT_TRUE(input.readMicrophone().isEmpty());
    ASSERT_TRUE(input.microphone.bufferWatchdog.isActive());
    EXPECT_EQ(input.microphone.bufferWatchdog.interval(), 2000);
    QTest::qWait(50);
    const int left = input.microphone.bufferWatchdog.remainingTime();
    input.readMicrophone(); // a second empty read keeps the running watchdog
    // If each empty read restarted the timer, a silent device polled often would never reach the
    // two seconds.
    EXPECT_LE(input.microphone.bufferWatchdog.remainingTime(), left);
    // Two samples are enough to show that the device delivers again.
    input.microphone.buffer.write(written.first(8));
    input.readMicrophone();
    EXPECT_FALSE(input.microphone.bufferWatchdog.isActive());
    input.running = false;
}

// File sound is queued in pending and taken out a chunk at a time, without a device or a decoder.
TEST(LipSyncAudioInputTest, FileSoundIsHandedOutInChunksCatchesUpAtOnceAndIsQueuedOnlyWhileItIsTheSource)
{
    AudioInput input;
    input.appendFileAudio(QByteArray(1000, 1)); // not the source: dropped
    input.running = input.fileMode = true;
    EXPECT_TRUE(input.file.pending.isEmpty());
    input.appendFileAudio(QByteArray(1000, 2));
    // 1000 bytes are less than a chunk of 1920. They stay queued until more arrives.
    EXPECT_TRUE(input.readFile().isEmpty());
    input.appendFileAudio(QByteArray(1000, 3));
    EXPECT_EQ(input.readFile().size(), 1920);
    // 1000 + 1000 - 1920 = 80 bytes remain for the next read, so no sound is lost between chunks.
    EXPECT_EQ(input.file.pending.size(), 80);
    input.file.pending.clear();
    // 20 chunks are 38400 bytes. Above that the whole queue is handed out at once, including the
    // incomplete last chunk, so a backlog does not turn into a lasting delay.
    input.appendFileAudio(QByteArray(40000, 4)); // more than 20 chunks
    EXPECT_EQ(input.readFile().size(), 40000);
    EXPECT_TRUE(input.file.pending.isEmpty());
    // The input still counts as running, so this shows that file mode alone decides whether the
    // sound is queued.
    input.fileMode = false;
    input.appendFileAudio(QByteArray(4000, 5));
    EXPECT_TRUE(input.readFile().isEmpty());
    input.running = false;
}

TEST(LipSyncManagerTest, ASineFromTheMicrophoneGivesItsLoudnessOnTheSixtyDecibelScale)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    EXPECT_EQ(manager.inputDeviceId(), "mic");
    QSignalSpy enabled(&manager, &LipSyncManager::lipSyncEnabledChanged);
    Volumes volumes(manager);
    qsizetype largestChunk = 0;
    // A value outside the volume's range, so a receiver that was never called cannot match the
    // preview by chance.
    float volumeSeenByLaterReceivers = -1.0f;
    QObject::connect(&manager, &LipSyncManager::audioBufferChanged,
                     [&](const QByteArray& chunk)
                     {
                         largestChunk = std::max(largestChunk, chunk.size());
                         volumeSeenByLaterReceivers = manager.volumePreview();
                     });
    manager.setLipSyncEnabled(true);
    ASSERT_TRUE(manager.lipSyncEnabled());
    // One start gives two signals. Enabling again while it runs adds none.
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_EQ(manager.audioFormat().sampleFormat(), QAudioFormat::Float);
    EXPECT_EQ(manager.audioFormat().sampleRate(), 48000);
    EXPECT_EQ(manager.audioFormat().channelCount(), 1);
    manager.setLipSyncEnabled(true);
    EXPECT_EQ(enabled.count(), 2);

    ASSERT_TRUE(SoundEnvironment::microphone->play(SoundEnvironment::sine()));
    // RMS 0.354 is -9 dB: (60 - 9) / 60.
    ASSERT_TRUE(waitFor(
        [&]
        {
            // More than ten values are needed before end() - 10 is valid. Ten matching values in a
            // row mean that the smoothing has settled and the tone is not just passing through the
            // expected level.
            return volumes.values.size() > 10 &&
                   std::all_of(volumes.values.end() - 10, volumes.values.end(),
                               [](float v) { return std::abs(v - 0.849f) < 0.01f; });
        }))
        << ::testing::PrintToString(std::vector<float>(
               volumes.values.end() - std::min<size_t>(volumes.values.size(), 30), volumes.values.end()));
    // No chunk exceeds the source's buffer of 7680 bytes, 40 ms of sound.
    EXPECT_LE(largestChunk, 4 * 1920);
    // The receiver was connected after the manager's construction and already saw the volume of
    // the chunk it was given, so the analysis is done before later receivers run.
    EXPECT_EQ(volumeSeenByLaterReceivers, manager.volumePreview());
    // The microphone is shared, so a tone still playing would leak into the next test.
    EXPECT_TRUE(SoundEnvironment::microphone->waitForPlayback());
    QSignalSpy previews(&manager, &LipSyncManager::previewValuesChanged);
    manager.setLipSyncEnabled(false);
    EXPECT_FALSE(manager.lipSyncEnabled());
    EXPECT_EQ(manager.previewValues(), QList<float>(7, 0.0f));
    EXPECT_GE(previews.count(), 1); // the bars bound to the values fall back to rest
}

TEST(LipSyncManagerTest, ASpokenSentenceOpensTheMouthAndTheSilenceAfterItClosesIt)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    QList<Framework::SourceParameters> published;
    QObject::connect(&manager, &LipSyncManager::sourceParametersChanged,
                     [&published](const Framework::SourceParameters& p) { published.append(p); });
    manager.setLipSyncEnabled(true);
    ASSERT_TRUE(manager.lipSyncEnabled());
    // Capture has to be running before the sentence starts, or its beginning could be missed.
    ASSERT_TRUE(waitFor([&] { return !published.isEmpty(); }));
    ASSERT_TRUE(SoundEnvironment::microphone->play(SoundEnvironment::speech()));
    ASSERT_TRUE(SoundEnvironment::microphone->waitForPlayback());
    const qsizetype spokenAndSilent = published.size();
    // A few more frames of silence after the playback.
    ASSERT_TRUE(waitFor([&] { return published.size() > spokenAndSilent + 20; }));

    float loudest = 0.0f;
    for (const auto& p : published)
    {
        loudest = std::max(loudest, p.value(QStringLiteral("LipSyncVolume")));
    }
    // 0.5 on the published scale is -30 dB.
    EXPECT_GT(loudest, 0.5f);
    // More than 20 frames arrived after the count taken at the end of playback, so the last 20 all
    // belong to the silence. They must be exactly zero: the off delay has passed and the mouth is
    // fully closed.
    for (qsizetype i = published.size() - 20; i < published.size(); ++i)
    {
        EXPECT_EQ(published[i].value(QStringLiteral("LipSyncVolume")), 0.0f);
        EXPECT_EQ(published[i].value(QStringLiteral("LipSyncMouthOpen")), 0.0f);
    }
}

TEST(LipSyncManagerTest, ASuspendedMicrophoneIsRestartedAfterTwoSecondsAndCapturesAgainOnResume)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    Volumes volumes(manager);
    manager.setLipSyncEnabled(true);
    // The microphone must have delivered sound first, so that the suspension interrupts a working
    // capture. The log and the spy come after this and record just the restart.
    ASSERT_TRUE(waitFor([&] { return !volumes.values.empty(); }));
    LogCapture log;
    QSignalSpy enabled(&manager, &LipSyncManager::lipSyncEnabledChanged);
    ASSERT_TRUE(SoundEnvironment::microphone->suspend(true));
    // Opening a suspended source waits in the sound library until the source resumes: the resume
    // comes from another thread, well after the watchdog's two seconds.
    std::thread resume(
        []
        {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            SoundEnvironment::microphone->suspend(false);
        });
    const bool restarted =
        waitFor([&] { return log.warnings().contains("LipSync is running, but timeout. Restarting..."); });
    // Joined before the assertion, because a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the process.
    resume.join();
    ASSERT_TRUE(restarted) << log.all().join('\n').toStdString();
    ASSERT_GE(enabled.count(), 2);
    EXPECT_FALSE(enabled.at(0).at(0).toBool()); // the stop, which closes a calibration window
    EXPECT_TRUE(enabled.at(1).at(0).toBool());
    // A restart alone does not prove capture, so new values have to arrive after it.
    const size_t before = volumes.values.size();
    EXPECT_TRUE(waitFor([&] { return volumes.values.size() > before + 10; }));
    EXPECT_TRUE(manager.lipSyncEnabled());
}

TEST(LipSyncManagerTest, DevicesAreListedAndSelectedByIndexOrIdAndAnUnknownOneSelectsNothing)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    // The microphones, and none of the monitors of the outputs the server has too.
    const QList<SoundSource> devices = manager.soundServer().sources();
    QByteArrayList ids;
    for (const SoundSource& device : devices)
        ids.append(device.id);
    ASSERT_EQ(ids, (QByteArrayList{"mic", "headset"}));
    EXPECT_EQ(manager.inputDevices().size(), devices.size());
    const int mic = manager.inputDeviceIndex();
    ASSERT_EQ(mic, 0);
    EXPECT_EQ(manager.inputDevices()[mic], devices[mic].description);

    QSignalSpy index(&manager, &LipSyncManager::inputDeviceIndexChanged);
    QSignalSpy id(&manager, &LipSyncManager::inputDeviceIdChanged);
    // The sound server may still announce its devices, and each announcement signals index and id.
    QSignalSpy listed(&manager, &LipSyncManager::inputDevicesChanged);
    // The size is one past the last valid index. Neither this, a negative index nor an unknown id
    // may change the selection, and choosing the current id again must not signal.
    manager.setInputDeviceIndex(int(devices.size()));
    manager.setInputDeviceIndex(-5);
    manager.setInputDeviceId("no-such-microphone");
    manager.setInputDeviceId(manager.inputDeviceId());
    EXPECT_EQ(index.count(), listed.count());
    EXPECT_EQ(id.count(), listed.count());
    EXPECT_EQ(manager.inputDeviceIndex(), mic);

    // Selecting while stopped starts nothing; selecting while running restarts on the new device.
    manager.setInputDeviceId("headset");
    EXPECT_EQ(manager.inputDeviceId(), "headset");
    ASSERT_EQ(id.count(), listed.count() + 1);
    EXPECT_EQ(id.last().at(0).toByteArray(), "headset");
    EXPECT_FALSE(manager.lipSyncEnabled());
    manager.setLipSyncEnabled(true);
    ASSERT_TRUE(manager.lipSyncEnabled());
    // Begun after the first start, so the start line found below belongs to the restart.
    LogCapture log;
    manager.setInputDeviceIndex(mic);
    EXPECT_EQ(manager.inputDeviceId(), "mic");
    // Two selections since the spy was made, to the headset and back, on top of the announcements.
    EXPECT_EQ(index.count(), listed.count() + 2);
    EXPECT_TRUE(manager.lipSyncEnabled());
    // Read without running the event loop in between: stop and start both happen inside the
    // selecting call.
    const QStringList lines = log.all();
    const qsizetype stopped = lines.indexOf("LipSync stop");
    // A missing line gives -1, and the comparison below would then pass without any stop having
    // happened.
    ASSERT_GE(stopped, 0) << lines.join('\n').toStdString();
    EXPECT_GT(lines.indexOf("LipSync start(Mic Mode)"), stopped);
}

TEST(LipSyncManagerTest, AMediaFilesSoundDrivesLipSyncUntilItEndsThenTheMicrophoneTakesOver)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    Volumes volumes(manager);
    manager.setLipSyncEnabled(true);
    ASSERT_TRUE(manager.lipSyncEnabled());
    LogCapture log;
    // This makes the file the source but does not play it. The sound arrives once the handler
    // below plays the same file.
    manager.startWithFile(SoundEnvironment::sine());
    EXPECT_TRUE(manager.lipSyncEnabled());
    const QStringList lines = log.all();
    EXPECT_GT(lines.indexOf("LipSync start(File Mode)"), lines.indexOf("LipSync stop"));
    EXPECT_GE(lines.indexOf("LipSync stop"), 0);
    EXPECT_EQ(manager.audioFormat(), monoFloatFormat());

    // The recording plays the file through a handler of its own; the player is shared.
    QtEx::MediaFileHandler playback(SoundEnvironment::sine());
    ASSERT_TRUE(waitFor([&] { return playback.isLoaded(); }));
    // Drops the microphone's values, so the tone can only be matched by values from the file's
    // phase.
    volumes.values.clear();
    playback.play();
    ASSERT_TRUE(waitFor(
        [&]
        {
            return volumes.values.size() > 20 &&
                   std::all_of(volumes.values.end() - 10, volumes.values.end(),
                               [](float v) { return std::abs(v - 0.849f) < 0.01f; });
        }))
        << ::testing::PrintToString(std::vector<float>(
               volumes.values.end() - std::min<size_t>(volumes.values.size(), 30), volumes.values.end()));
    // Two seconds after the file's last sound the microphone is back.
    ASSERT_TRUE(
        waitFor([&] { return log.warnings().contains("LipSync is running, but timeout. Restarting..."); }));
    EXPECT_TRUE(manager.lipSyncEnabled());
    EXPECT_TRUE(log.all().contains("LipSync start(Mic Mode)"));
    // The start line alone would not show that the microphone delivers, so fresh values are
    // awaited as well.
    const size_t before = volumes.values.size();
    EXPECT_TRUE(waitFor([&] { return volumes.values.size() > before + 10; }));
}

// On a busy machine a file plays slower than the clock runs, by fits and starts: lip sync follows
// the file's own pace and stays on it through a stall longer than its watchdog's, to its end.
TEST(LipSyncManagerTest, AFileThatStallsWhileItPlaysDrivesLipSyncToItsEnd)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("long_sine.wav"));
    QString error;
    // Much longer than the stall, so plenty of tone is left to be heard after it.
    ASSERT_TRUE(vevo::microphone::sineToWav(440.0, 0.5, 10.0, file, &error)) << error.toStdString();
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    Volumes volumes(manager);
    manager.setLipSyncEnabled(true);
    LogCapture log;
    // The file's sound stops in its first seconds for longer than lip sync waits for sound, as its
    // decoding falls behind.
    vevo::gststall::holdPushAfter("decodedSoundResample", 20, std::chrono::milliseconds(3000));
    manager.startWithFile(file);
    QtEx::MediaFileHandler playback(file);
    ASSERT_TRUE(waitFor([&] { return playback.isLoaded(); }));
    QStringList atTheEnd;
    // The log is copied at the moment the file finishes. The later takeover writes the same lines
    // that must be absent until then, so reading the log afterwards could not tell the two apart.
    QObject::connect(&playback, &QtEx::MediaFileHandler::finished, &manager, [&] { atTheEnd = log.all(); });
    playback.play();
    ASSERT_TRUE(waitFor([&] { return vevo::gststall::pushHoldsDone() == 1; }));
    // Marks where the values after the stall begin, so tone heard before it does not count.
    const size_t held = volumes.values.size();
    // The copy cannot be empty, since starting with the file has already logged a line. The longer
    // limit leaves room for the file's length plus the stall.
    ASSERT_TRUE(waitFor([&] { return !atTheEnd.isEmpty(); }, 30000));
    vevo::gststall::release();

    EXPECT_FALSE(atTheEnd.contains("LipSync is running, but timeout. Restarting..."))
        << atTheEnd.join('\n').toStdString();
    EXPECT_FALSE(atTheEnd.contains("LipSync start(Mic Mode)")) << atTheEnd.join('\n').toStdString();
    // The file's tone was heard after the stall, to its end.
    const auto tone = std::count_if(volumes.values.begin() + qsizetype(held), volumes.values.end(),
                                    [](float v) { return std::abs(v - 0.849f) < 0.01f; });
    EXPECT_GT(tone, 20) << ::testing::PrintToString(volumes.values);
    // Once it has ended, the microphone takes over.
    EXPECT_TRUE(waitFor([&] { return log.all().contains("LipSync start(Mic Mode)"); }));
}

TEST(LipSyncManagerTest, CalibratingStartsTheMicrophoneWhichKeepsRunningAfterwards)
{
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    ASSERT_FALSE(manager.lipSyncEnabled());
    // Sampling needs sound, so it starts lip sync when that is stopped.
    manager.startSampling(QStringLiteral("aa"));
    EXPECT_TRUE(manager.lipSyncEnabled());
    manager.stopSampling();
    // Applying an incomplete set must leave all scales alone, including that of the vowel whose
    // sampling was begun.
    manager.applySamples(); // nothing sampled for the other vowels: no change
    EXPECT_TRUE(manager.lipSyncEnabled());
    EXPECT_EQ(manager.vowelScales(), (QList<float>{1, 1, 1, 1, 1, 0.5f}));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
