// The lip-sync analysis without an audio device: the effector chain, the loudness and vowels the
// effector hears, the analyser's mouth shape over a stepped clock, and the vowel calibration.

#include "input/lip_sync.hpp"
#include "input/ovr_lipsync.hpp"

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace Tavrin::Selvo::LipSync
{
namespace
{

using vevo::testsupport::LogCapture;

// Counts the calls an effector receives, into a shared log.
class CountingEffector : public AudioEffector<char>
{
public:
    // The log is held by reference and shared by the effectors of a test, so it must outlive them;
    // the order of the ids in it is the order in which they were ended.
    CountingEffector(int id, std::vector<int>& terminations) : id(id), terminations(terminations) {}
    void initialize(const AudioSettings& settings) override
    {
        ++initializations;
        lastRate = settings.sampleRate;
    }
    void terminate() override { terminations.push_back(id); }
    void process(const char*, size_t size) override { processed += size; }

    int id;
    std::vector<int>& terminations;
    int initializations = 0;
    int64_t lastRate = 0;
    size_t processed = 0;
};

TEST(AudioTrackTest, SlotsGrowShrinkAndEmptyAndEveryEffectorIsStartedAndEnded)
{
    std::vector<int> ended;
    auto a = std::make_shared<CountingEffector>(1, ended);
    auto b = std::make_shared<CountingEffector>(2, ended);
    auto outside = std::make_shared<CountingEffector>(3, ended);
    {
        AudioTrack track;
        track.initialize({AudioSettings::Float, 48000, 1, 1920});
        // The slots are now empty, empty, empty, a. Looking up nullptr therefore finds the first
        // empty slot, 0, while an effector that was never inserted gives no index at all.
        track.insertEffector(3, a); // past the end: empty slots before it
        EXPECT_EQ(track.effectorCount(), 4u);
        EXPECT_EQ(track.findEffectorIndex(a), 3u);
        EXPECT_EQ(track.findEffectorIndex(nullptr), 0u);
        EXPECT_FALSE(track.findEffectorIndex(outside));
        EXPECT_EQ(a->lastRate, 48000);
        // Inserting moves the later slots up by one: b stands at 0 and a has gone from 3 to 4,
        // which makes five slots. Reading past the end gives nullptr.
        track.insertEffector(0, b);
        EXPECT_EQ(track.getEffector(4), a);
        EXPECT_EQ(track.getEffector(9), nullptr);

        char data[8] = {};
        track.process(data, sizeof data);
        EXPECT_EQ(a->processed, 8u);
        EXPECT_EQ(b->processed, 8u);

        // The slots become a, three empty ones, b. The swap with 5 that follows is one past the
        // last index and must leave a where it is.
        track.swapEffectors(0, 4);
        EXPECT_EQ(track.getEffector(0), a);
        track.swapEffectors(0, 5); // out of range: nothing
        EXPECT_EQ(track.getEffector(0), a);

        ended.clear();
        // Taking out a slot in the middle keeps the indices of the later ones, so b can still be
        // found at 4. The effector that goes is ended at once, which the log shows as 1.
        EXPECT_EQ(track.removeEffector(0), a); // not the last: the slot stays, empty
        EXPECT_EQ(track.effectorCount(), 5u);
        EXPECT_EQ(track.getEffector(0), nullptr);
        EXPECT_EQ(track.removeEffector(7), nullptr);
        EXPECT_EQ(ended, std::vector<int>{1});
        // An insertion adds a slot even when the one at that index is empty: there are six now,
        // with b at 5. Removing b takes away its own slot alone and leaves the empty ones before
        // it, hence five.
        track.insertEffector(0, a);
        EXPECT_EQ(track.removeEffector(5), b); // the last: the list shrinks
        EXPECT_EQ(track.effectorCount(), 5u);

        track.insertEffector(5, b);
        ended.clear();
        // A second initialize() ends the running effectors before it starts them with the new
        // settings: a in slot 0 logs 1, b in slot 5 logs 2, and b has seen the new rate.
        track.initialize({AudioSettings::Int16, 16000, 2, 640}); // restarts each in slot order
        EXPECT_EQ(ended, (std::vector<int>{1, 2}));
        EXPECT_EQ(b->lastRate, 16000);
        ended.clear();
    }
    // The track has left its scope here, so its destructor has ended what was still in the slots,
    // from the back to the front.
    EXPECT_EQ(ended, (std::vector<int>{2, 1})); // the last first
}

// The connection is direct, so the frames are in the list by the time process() returns. It refers
// to this call's own list and is not cut afterwards: give each effector to this function once and
// let it process nothing more.
std::vector<OVRLipSyncParameters> framesOf(OVRLipSync& effector, const QByteArray& data)
{
    std::vector<OVRLipSyncParameters> frames;
    QObject::connect(&effector, &OVRLipSync::frameDetected,
                     [&frames](const OVRLipSyncParameters& p) { frames.push_back(p); });
    effector.process(data.constData(), static_cast<size_t>(data.size()));
    return frames;
}

// Writes the samples in the machine's byte order, the whole list repeat times over: {16384} with
// 480 gives 960 bytes.
QByteArray int16s(std::initializer_list<int16_t> values, int repeat = 1)
{
    QByteArray out;
    for (int r = 0; r < repeat; ++r)
    {
        for (int16_t v : values)
        {
            out.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
    }
    return out;
}

// QByteArray copies the bytes here, so a temporary vector may be passed.
QByteArray floats(const std::vector<float>& values)
{
    return QByteArray(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(float)));
}

// The expected volumes are worked out by hand. 16384 / 32767 is just over 0.5, so gain 2 would
// give 1.00003 and must be cut to 1. In the frame and a half of stereo all three samples count,
// the lone one too: the root of (3000² + 0 + 3000²) / 3, over 32767, is about 0.0747. Input
// shorter than one sample for every channel gives no frame.
TEST(OVRLipSyncTest, LoudnessIsTheRootMeanSquareOfAllScaledSamplesCappedAtOne)
{
    const struct
    {
        const char* label;
        AudioSettings settings;
        float gain;
        QByteArray data;
        int frames;
        float volume;
    } cases[] = {
        {"16384 at gain 1",
         {AudioSettings::Int16, 48000, 1, 960},
         1.0f,
         int16s({16384}, 480),
         1,
         16384.0f / 32767},
        {"16384 at gain 2", {AudioSettings::Int16, 48000, 1, 960}, 2.0f, int16s({16384}, 480), 1, 1.0f},
        {"-32768 is just above 1",
         {AudioSettings::Int16, 48000, 1, 960},
         1.0f,
         int16s({-32768}, 480),
         1,
         1.0f},
        {"silence", {AudioSettings::Int16, 48000, 1, 960}, 1.0f, int16s({0}, 480), 1, 0.0f},
        {"stereo, one sample", {AudioSettings::Int16, 48000, 2, 1920}, 1.0f, int16s({1000}), 0, 0.0f},
        {"stereo, a frame and a half",
         {AudioSettings::Int16, 48000, 2, 1920},
         1.0f,
         int16s({3000, 0, 3000}),
         1,
         std::sqrt(2.0f * 3000 * 3000 / 32767 / 32767 / 3)},
        {"odd byte ignored",
         {AudioSettings::Int16, 48000, 1, 960},
         1.0f,
         int16s({16384, 16384}) + char(0x7f),
         1,
         16384.0f / 32767},
        {"float stereo",
         {AudioSettings::Float, 48000, 2, 3840},
         1.0f,
         floats({0.5f, -0.5f, 0.5f, -0.5f}),
         1,
         0.5f},
        {"float, less than a frame", {AudioSettings::Float, 48000, 1, 1920}, 1.0f, QByteArray(3, 0), 0, 0.0f},
        {"three channels are refused",
         {AudioSettings::Float, 48000, 3, 5760},
         1.0f,
         floats({0.5f, 0.5f, 0.5f}),
         0,
         0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A new effector for each case, so that neither the gain nor the signal connection of one
        // case reaches the next.
        OVRLipSync effector(createInstance(c.settings, "."));
        effector.initialize(c.settings);
        effector.setScaling(c.gain);
        const auto frames = framesOf(effector, c.data);
        ASSERT_EQ(int(frames.size()), c.frames);
        if (c.frames > 0)
        {
            // The tolerance is smaller than the 0.00003 by which the loudest cases would pass 1,
            // so a missing cap fails here.
            EXPECT_NEAR(frames[0].volume, c.volume, 1e-6f);
            EXPECT_EQ(frames[0].scaling, c.gain);
        }
    }
    EXPECT_EQ(createInstance({}, "."), nullptr);
}

// What the effector hears in a sound, chunk by chunk: each vowel's summed viseme value, and the
// largest any vowel reached.
struct Heard
{
    // The five vowels stand at indices 10 to 14 of a frame's visemes, in this order.
    float sums[5] = {}; // aa, E, ih, oh, ou
    float largest = 0.0f;
    int frames = 0;
};

// Takes the samples as 48 kHz mono, whatever they were recorded as, and uses an effector built on
// a null instance.
Heard hear(const std::vector<float>& samples)
{
    OVRLipSync effector(nullptr);
    const AudioSettings settings{AudioSettings::Float, 48000, 1, 1920};
    effector.initialize(settings);
    Heard heard;
    QObject::connect(&effector, &OVRLipSync::frameDetected,
                     [&heard](const OVRLipSyncParameters& p)
                     {
                         ++heard.frames;
                         for (int k = 0; k < 5; ++k)
                         {
                             heard.sums[k] += p.visemes[10 + k];
                             heard.largest = std::max(heard.largest, p.visemes[10 + k]);
                         }
                     });
    // Chunks of 480 samples are 10 ms each, and a shorter rest at the end is left out: one second
    // of sound gives 100 chunks.
    for (size_t at = 0; at + 480 <= samples.size(); at += 480)
    {
        effector.process(reinterpret_cast<const char*>(samples.data() + at), 480 * sizeof(float));
    }
    return heard;
}

TEST(OVRLipSyncTest, HearsTheVowelsASpeechSynthesiserSpeaksAndNoneInNoise)
{
    QTemporaryDir dir;
    // Japanese vowels, as the five mouth shapes are named after them, in the order aa, E, ih, oh, ou.
    const QString vowels[5] = {QStringLiteral("あ"), QStringLiteral("え"), QStringLiteral("い"),
                               QStringLiteral("お"), QStringLiteral("う")};
    int recognised = 0;
    QStringList report;
    for (int v = 0; v < 5; ++v)
    {
        const QString wav = dir.filePath(QStringLiteral("vowel%1.wav").arg(v));
        QString error;
        ASSERT_TRUE(vevo::microphone::speechToWav(vowels[v], QStringLiteral("ja"), wav, 0.0, &error))
            << error.toStdString();
        const Heard heard = hear(vevo::microphone::readSamples(wav));
        ASSERT_GT(heard.frames, 20);
        // The vowel with the largest sum over the whole sound wins, so a few misheard chunks at
        // its start or end do not decide. On a tie the earlier vowel stays.
        int best = 0;
        for (int k = 1; k < 5; ++k)
        {
            best = heard.sums[k] > heard.sums[best] ? k : best;
        }
        recognised += best == v ? 1 : 0;
        report << QStringLiteral("%1 heard as %2").arg(v).arg(best);
    }
    // One of the five may be mistaken for another; the report names each pair, so a failure shows
    // which vowels were confused.
    EXPECT_GE(recognised, 4) << report.join(QStringLiteral(", ")).toStdString();

    // The seed fixes the generator's numbers, but normal_distribution may turn them into other
    // samples with another standard library, so the check below is a bound and not an exact value.
    std::mt19937 random(50);
    std::normal_distribution<float> white(0.0f, 0.1f);
    std::vector<float> noise(48000);
    for (float& s : noise)
    {
        s = white(random);
    }
    const Heard heard = hear(noise);
    EXPECT_EQ(heard.frames, 100);
    EXPECT_LT(heard.largest, 0.1f);
}

// The analyser fed frame records at chosen clock times.
class AnalyserTest : public ::testing::Test
{
protected:
    // The analyser takes its time from now, so a test decides how much passes between two frames
    // and nothing has to sleep.
    AnalyserTest()
    {
        analyser.setDateTimeCallback([this] { return now; });
    }

    // Sets the clock before the frame is processed, as the analyser works with the time since the
    // last one. The times count from start and may repeat or go back. Visemes that are not named
    // stay at 0.
    void frame(qint64 atMSecs, float volume, std::initializer_list<std::pair<int, float>> visemes = {})
    {
        now = start.addMSecs(atMSecs);
        OVRLipSyncParameters p;
        p.volume = volume;
        for (const auto& [index, value] : visemes)
        {
            p.visemes[index] = value;
        }
        analyser.processFrame(p);
    }

    // Changes the one value on a copy of the current settings, so that the others stay as they
    // are.
    void setOffDelay(qint64 msecs)
    {
        Settings settings = analyser.settings();
        settings.offDelayMSecs = msecs;
        analyser.setSettings(settings);
    }

    LipSync analyser;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    QDateTime now;
};

// The step depends on the time that passed and not on the number of frames. From 0.5 towards 1, 10
// ms give 0.5 + 0.2 * 0.5 = 0.6; the next 20 ms cover 0.36 of the remaining 0.4, which gives
// 0.744. Where no time has passed, or the clock went back, there is nothing to smooth over and the
// frame's volume is taken as it is.
TEST_F(AnalyserTest, VolumeTakesTheFirstFrameExactlyThenMovesAFifthEachTenMilliseconds)
{
    frame(0, 0.5f);
    EXPECT_EQ(analyser.volume(), 0.5f);
    frame(10, 1.0f);
    EXPECT_NEAR(analyser.volume(), 0.6f, 1e-6f);
    frame(30, 1.0f); // 20 ms: 1 - 0.8^2 of the way
    EXPECT_NEAR(analyser.volume(), 0.6f + 0.4f * 0.36f, 1e-6f);
    frame(30, 0.25f); // the same time: the frame's volume at once
    EXPECT_EQ(analyser.volume(), 0.25f);
    frame(20, 0.75f); // earlier
    EXPECT_EQ(analyser.volume(), 0.75f);
}

TEST_F(AnalyserTest, WithoutVisemesTheMouthRestsWhateverTheVolume)
{
    QSignalSpy processed(&analyser, &LipSync::processed);
    frame(0, 0.9f);
    EXPECT_EQ(processed.count(), 1);
    EXPECT_EQ(analyser.visemeValue("sil"), 1.0f);
    EXPECT_EQ(analyser.visemeValue("aa"), 0.0f);
    EXPECT_EQ(analyser.blendedValue("LipSyncMouthOpen"), 0.0f);
    EXPECT_EQ(analyser.visemeValue("AA"), 0.0f);
    EXPECT_EQ(analyser.blendedValue("Nothing"), 0.0f);
    // The raw values stay as the frame brought them, all 0, although the shape made from them has
    // "sil" at 1.
    EXPECT_EQ(analyser.rawVisemeValues(), QList<float>(15, 0.0f));
}

TEST_F(AnalyserTest, SpeechShapesFoldConsonantsDropSmallWeightsAndBlend)
{
    // aa 0.6, E 0.3, ih 0.05, DD 0.05 (into SS, split among sil, ih, ou): after the weights below
    // 0.1 go, aa and E remain at 2 : 1.
    frame(0, 0.5f, {{10, 0.6f}, {11, 0.3f}, {12, 0.05f}, {4, 0.05f}});
    EXPECT_NEAR(analyser.visemeValue("aa"), 2.0f / 3, 1e-5f);
    EXPECT_NEAR(analyser.visemeValue("E"), 1.0f / 3, 1e-5f);
    EXPECT_EQ(analyser.visemeValue("ih"), 0.0f);
    // Open counts "aa" in full and "E" at 0.7, so 2/3 + 0.7/3 makes 0.9.
    EXPECT_NEAR(analyser.blendedValue("LipSyncMouthOpen"), 2.0f / 3 + 0.7f / 3, 1e-5f);
    EXPECT_NEAR(analyser.blendedValue("LipSyncMouthSpread"), 1.0f, 1e-5f);

    frame(10, 0.5f, {{1, 0.4f}, {2, 0.4f}, {10, 0.3f}}); // PP with FF dominates: rest
    EXPECT_EQ(analyser.visemeValue("sil"), 1.0f);

    // "aa" is the only weight here and is scaled up from 0.6 to 1, the value that the next, silent
    // frame has to keep.
    frame(20, 0.5f, {{10, 0.6f}});
    frame(30, 0.5f, {{0, 1.0f}}); // silence dominates a loud frame: the shape is held
    EXPECT_EQ(analyser.visemeValue("aa"), 1.0f);
}

TEST_F(AnalyserTest, AfterSpeechTheShapeIsHeldThenFadesOverTheLastPartOfTheOffDelay)
{
    // Silent frames follow a speech frame at 0 ms every step ms; the "aa" value expected at times.
    const struct
    {
        qint64 offDelay;
        qint64 step;
        // A map keeps its keys in order, so the last one also tells the loop below when to stop.
        // Each key has to be a multiple of step: a time that the loop does not hit is passed over
        // without a failure.
        std::map<qint64, float> aa;
    } cases[] = {
        // Back to rest at the first silent frame at least 1 ms later; a negative delay is none.
        {0, 1, {{1, 0.0f}}},
        {-100, 1, {{1, 0.0f}, {2, 0.0f}}},
        // Held until 150 ms, then down over 150 ms.
        {300,
         10,
         {{100, 1.0f}, {150, 1.0f}, {160, 1.0f - 10.0f / 150}, {170, 1.0f - 20.0f / 150}, {300, 0.0f}}},
        // Held until 350 ms, then down over 250 ms.
        {600, 10, {{350, 1.0f}, {360, 1.0f - 10.0f / 250}, {600, 0.0f}}},
    };
    // Both long delays fit a fade of half the delay with 250 ms at most: 300 gives 150, while 600
    // gives 250 instead of 300. At 160 ms the first is 10 of 150 ms into its fade, about 0.933; at
    // 360 ms the second is 10 of 250 ms in, 0.96.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offDelay);
        LipSync fresh;
        fresh.setDateTimeCallback([this] { return now; });
        Settings settings = fresh.settings();
        settings.offDelayMSecs = c.offDelay;
        fresh.setSettings(settings);
        now = start;
        OVRLipSyncParameters speech;
        // With a fifth lost every 10 ms, 0.0101 falls to about 0.0099 after the 1 ms step and to
        // about 0.0081 after the 10 ms step. A louder frame would go on counting as speech for
        // some of the silent ones and move all the expected times.
        speech.volume = 0.0101f; // the first silent frame's smoothed volume is below the threshold
        speech.visemes[10] = 1.0f;
        fresh.processFrame(speech);
        ASSERT_EQ(fresh.visemeValue("aa"), 1.0f);
        for (qint64 t = c.step; t <= c.aa.rbegin()->first; t += c.step)
        {
            now = start.addMSecs(t);
            fresh.processFrame(OVRLipSyncParameters{});
            if (const auto expected = c.aa.find(t); expected != c.aa.end())
            {
                EXPECT_NEAR(fresh.visemeValue("aa"), expected->second, 1e-5f) << "at " << t;
                // What "aa" loses in the fade goes to "sil", so the two add up to 1 throughout.
                EXPECT_NEAR(fresh.visemeValue("sil"), 1.0f - expected->second, 1e-5f) << "at " << t;
            }
        }
    }
}

TEST_F(AnalyserTest, SilenceBeforeAnySpeechNeverFades)
{
    QList<float> rest(15, 0.0f);
    rest[0] = 1.0f;
    for (const qint64 offDelay : {0, -100})
    {
        SCOPED_TRACE(offDelay);
        setOffDelay(offDelay);
        // A negative delay is stored as 0.
        EXPECT_EQ(analyser.settings().offDelayMSecs, 0);
        frame(0, 0.0f);
        frame(1000, 0.0f);
        // Compared exactly over all 15 values: a fade of no length that divided by zero would
        // leave a NaN, which equals nothing and fails here.
        EXPECT_EQ(analyser.visemeValues(), rest);
        EXPECT_EQ(analyser.blendedValues(), QList<float>(2, 0.0f));
    }
}

TEST_F(AnalyserTest, ScalesAndSettingsChangeOnlyOnADifference)
{
    QSignalSpy scaled(&analyser, &LipSync::visemeScaleChanged);
    analyser.setVisemeScale(10, 1.0f);
    EXPECT_EQ(scaled.count(), 0);
    analyser.setVisemeScale(10, 2.0f);
    // NaN differs from every number, so this call counts as a change and gives the second signal.
    analyser.setVisemeScale(10, std::nanf(""));
    EXPECT_EQ(scaled.count(), 2);

    // The second argument picks the weight's key: 14 is "ou", the last viseme, and 15 the volume,
    // which follows the visemes.
    analyser.setWeight(0, 15, 5.0f); // the volume's key: no effect on the blended values
    analyser.setWeight(1, 14, 0.5f);
    EXPECT_EQ(analyser.blendedParameters()[0].weights.value(QStringLiteral("音圧")), 5.0f);
    EXPECT_EQ(analyser.blendedParameters()[1].weights.value(QStringLiteral("ou")), 0.5f);
}

TEST(LipSyncInitTest, RefusesFormatsTheEffectorDoesNotKnowAndWarnsOnASecondInit)
{
    const struct
    {
        QAudioFormat::SampleFormat sampleFormat;
        int channels;
        bool accepted;
    } cases[] = {{QAudioFormat::Float, 1, true},
                 {QAudioFormat::Int16, 2, true},
                 {QAudioFormat::Int32, 1, false},
                 {QAudioFormat::UInt8, 1, false},
                 {QAudioFormat::Float, 3, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.channels);
        LipSync analyser;
        QSignalSpy processed(&analyser, &LipSync::processed);
        QAudioFormat format;
        format.setSampleRate(48000);
        format.setChannelCount(c.channels);
        format.setSampleFormat(c.sampleFormat);
        LogCapture log;
        analyser.init(format);
        EXPECT_EQ(log.warnings().join('\n').contains("Unsupported audio format for LipSync."), !c.accepted);
        // The duration is in microseconds, so this is 10 ms of zeros, 1920 bytes for mono float.
        // An accepted format makes one frame of it; after a refused init() the same call has to do
        // nothing.
        analyser.process(QByteArray(format.bytesForDuration(10000), 0));
        EXPECT_EQ(processed.count(), c.accepted ? 1 : 0);
    }

    LipSync analyser;
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    analyser.init(format);
    // The capture begins after the first init(), so the warning it finds comes from the second.
    LogCapture log;
    analyser.init(format);
    EXPECT_TRUE(log.warnings().contains("LipSync already initialized. Call reset() before reinitializing."));
    // After reset() the analyser has no format any more, and the sound that follows is dropped
    // until the next init().
    analyser.reset();
    QSignalSpy processed(&analyser, &LipSync::processed);
    analyser.process(QByteArray(960, 0));
    EXPECT_EQ(processed.count(), 0);
}

class CalibrationTest : public AnalyserTest
{
protected:
    // Samples one vowel with a frame whose vowel visemes are these.
    void sample(const char* vowel, const float (&visemes)[5], float volume = 1.0f)
    {
        // Only what arrives between start and stop is collected for the vowel, here a single
        // frame. The vowel's name picks the row of the matrix, and the five viseme values fill it.
        analyser.startSampling(QString::fromLatin1(vowel));
        OVRLipSyncParameters p;
        p.volume = volume;
        std::copy(std::begin(visemes), std::end(visemes), p.visemes + 10);
        analyser.processFrame(p);
        analyser.stopSampling();
    }
    QList<float> vowelScales() const
    {
        QList<float> scales;
        for (int i = 10; i < 15; ++i)
        {
            scales.append(analyser.visemes()[i].scale);
        }
        return scales;
    }
};

TEST_F(CalibrationTest, ADiagonalMatrixKeepsEveryVowelAtOneAndConsonantsGoBackToHalf)
{
    // Moves one consonant, TH, away from 0.5 so that the analysis has something to put back. It is
    // done before the spy exists and so is not counted.
    analyser.setVisemeScale(3, 0.8f);
    const char* vowels[5] = {"aa", "E", "ih", "oh", "ou"};
    for (int v = 0; v < 5; ++v)
    {
        // Each vowel is heard as itself alone: 0.5 on the diagonal and 0 elsewhere. There is
        // nothing to even out between the vowels, so their scales stay exactly 1 and send no
        // signal.
        float row[5] = {};
        row[v] = 0.5f;
        sample(vowels[v], row);
    }
    QSignalSpy scaled(&analyser, &LipSync::visemeScaleChanged);
    analyser.analyzeSamples();
    EXPECT_EQ(vowelScales(), QList<float>(5, 1.0f));
    EXPECT_EQ(analyser.visemes()[3].scale, 0.5f);
    EXPECT_EQ(scaled.count(), 1); // only TH changed
}

TEST_F(CalibrationTest, UnevenMatricesGiveScalesWithinRangeAndASecondCallChangesNothing)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        // Without this the samples of the earlier rounds would mix into the new matrix. The scales
        // are not reset, so each round also starts from those the last one left.
        analyser.resetSamples();
        for (const char* vowel : {"aa", "E", "ih", "oh", "ou"})
        {
            float row[5];
            for (float& v : row)
            {
                // Odd rounds take even random values; even rounds raise them to the eighth power,
                // which pushes most towards 0 (0.5 becomes about 0.004) and makes very lopsided
                // rows that drive the scales towards their limits.
                v = round % 2 ? value(random) : std::pow(value(random), 8.0f);
            }
            sample(vowel, row, value(random));
        }
        analyser.analyzeSamples();
        const QList<float> first = vowelScales();
        for (float scale : first)
        {
            EXPECT_GE(scale, 0.1f);
            EXPECT_LE(scale, 10.0f);
        }
        // The same samples must give the same scales again: the result may not build on the scales
        // already set, or each call would move them further.
        QSignalSpy scaled(&analyser, &LipSync::visemeScaleChanged);
        analyser.analyzeSamples();
        EXPECT_EQ(scaled.count(), 0);
        EXPECT_EQ(vowelScales(), first);
    }
}

TEST_F(CalibrationTest, AVowelNeverSampledOrAnUnknownNameLeavesTheScales)
{
    const float loud[5] = {1.0f, 0.2f, 0.2f, 0.2f, 0.2f};
    for (const char* vowel : {"aa", "E", "ih", "oh", "xx"}) // "ou" missing, "xx" collects nothing
    {
        sample(vowel, loud);
    }
    // Four of the five rows are filled at this point, and that is not enough: the analysis changes
    // no scale at all, not even those of the four vowels that were sampled.
    QSignalSpy scaled(&analyser, &LipSync::visemeScaleChanged);
    analyser.analyzeSamples();
    EXPECT_EQ(scaled.count(), 0);
    // A reset during sampling empties the matrix; the next frames fill it again.
    sample("ou", loud);
    // The sample of "ou" had just filled the last row, so it is the reset alone that leaves the
    // analysis without a full matrix.
    analyser.resetSamples();
    analyser.analyzeSamples();
    EXPECT_EQ(scaled.count(), 0);
}

} // namespace
} // namespace Tavrin::Selvo::LipSync
