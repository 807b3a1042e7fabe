/*
 * Sends sound through the motion-sync extension and watches the mouth parameter of a one-parameter
 * model. The settings text is built here, and the engine is looked for in the folder of the test
 * program. Samples go in as raw bytes, update() advances in milliseconds, and the tests read back
 * the buffer's fill, the engine's rate and the mouth. Engines outlive the object that uses them,
 * so the fixture deletes them after each test.
 */
#include "vantor_motionsync.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <vevo/testsupport/voice_signals.hpp>

#include "MotionSync/IVantorMotionSyncProcessor.hpp"
#include "MotionSync/VantorMotionSync.hpp"
#include "MotionSync/VantorMotionSyncEngineController.hpp"
#include "MotionSync/VantorMotionSyncProcessorCri.hpp"
#include "ex_model_fixture.hpp"

using namespace Vantor::Framework;
using Vantor::Framework::Ex::MotionSyncEx;
using Vantor::Framework::MotionSync::VantorMotionSyncEngineController;
using Vantor::Framework::MotionSync::VantorMotionSyncProcessorCri;
using vevo::testsupport::VoicedSamples;

namespace
{

// Makes the tests independent of the working directory. readlink writes no terminator, so the
// string is built from the returned length. The slash is kept, since callers append to the result:
// "/a/b/test" gives "/a/b/", and a failed readlink gives "./".
std::string executableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string exe = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "./x";
    return exe.substr(0, exe.rfind('/') + 1);
}

// A mouth setting over the engine's six audio parameters, analysed sixty times a second.
std::string settings()
{
    // Both arrays run in parallel: entry a of the second is how far sound a opens the mouth, from
    // 1.0 for "A" to 0.0 for "Silence".
    const char* ids[] = {"A", "I", "U", "E", "O", "Silence"};
    const float open[] = {1.0f, 0.3f, 0.3f, 0.6f, 0.7f, 0.0f};
    std::ostringstream j;
    j << "{\n\"Version\": 1,\n\"Meta\": {\n\"SettingCount\": 1,\n\"Dictionary\": [\n{\n\"Id\": "
         "\"m\",\n\"Name\": \"m\"\n}\n]\n},\n"
         "\"Settings\": [\n{\n\"Id\": \"m\",\n\"AnalysisType\": \"CRI\",\n\"UseCase\": \"Mouth\",\n"
         "\"VantorParameters\": [\n{\n\"Id\": \"ParamMouthOpenY\",\n\"Damper\": 0.0,\n\"Smooth\": 10\n}\n],\n"
         "\"AudioParameters\": [\n";
    // The comma goes before each entry except the first, so the list never ends in one.
    for (int a = 0; a < 6; ++a)
        j << (a ? ",\n" : "") << "{\n\"Id\": \"" << ids[a] << "\",\n\"Scale\": 1.0,\n\"Enabled\": true\n}";
    j << "\n],\n\"Mappings\": [\n";
    for (int a = 0; a < 6; ++a)
        j << (a ? ",\n" : "") << "{\n\"Type\": \"Shape\",\n\"Id\": \"" << ids[a]
          << "\",\n\"Targets\": [\n{\n\"Id\": \"ParamMouthOpenY\",\n\"Value\": " << open[a] << "\n}\n]\n}";
    j << "\n],\n\"PostProcessing\": {\n\"BlendRatio\": 0.0,\n\"Smoothing\": 2,\n\"SampleRate\": "
         "60\n}\n}\n]\n}\n";
    return j.str();
}

// Copies the floats as they lie in memory, four bytes each in the machine's own byte order; three
// samples become 12 bytes.
std::vector<std::byte> bytesOf(const std::vector<float>& samples)
{
    std::vector<std::byte> bytes(samples.size() * sizeof(float));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

// Fixture with the mouth as the model's only parameter. Tests create the object under test through
// make(), so each can choose its own settings and engine folder.
class MotionSyncExTest : public extest::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        modelkit::ModelDesc desc;
        desc.parameters = {extest::parameter("ParamMouthOpenY", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f})};
        modelkit::Part root;
        root.id = "PartRoot";
        desc.parts = {root};
        desc.drawables = {extest::triangle("Mouth")};
        extest::flatDrawOrder(desc);
        m_model = load(desc);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use m_model
        // without a check.
        ASSERT_NE(m_model, nullptr);
    }

    void TearDown() override
    {
        // The order matters: the motion sync uses processors of the engine, so it goes before the
        // engines are deleted, and both go before the base fixture ends.
        m_sync.reset();
        VantorMotionSyncEngineController::DeleteAllEngine();
        ModelTest::TearDown();
    }

    // A second call destroys the object of the first, and a reference returned earlier must not be
    // used after it.
    MotionSyncEx& make(const std::string& json = settings(), const std::string& base = executableFolder())
    {
        m_sync = std::make_unique<MotionSyncEx>(m_model, json, base);
        return *m_sync;
    }

    float mouth() { return m_model->GetParameterValue(0); }

    // Needs a motion sync with at least one processor; the cast relies on the "CRI" analysis type
    // that settings() names.
    std::int32_t engineRate() const
    {
        const auto* info = m_sync->motionSync()->GetProcessorInfo(0);
        return static_cast<VantorMotionSyncProcessorCri*>(info->Processor)->GetSampleRate();
    }

    VantorModel* m_model = nullptr;
    std::unique_ptr<MotionSyncEx> m_sync;
};

TEST_F(MotionSyncExTest, StartsWithFourSecondsOfBufferAtFortyEightKilohertz)
{
    MotionSyncEx& sync = make();
    ASSERT_NE(sync.motionSync(), nullptr) << joinedLog();
    EXPECT_EQ(sync.motionSync()->GetProcessorCount(), 1);
    EXPECT_FALSE(sync.enabled());
    EXPECT_FLOAT_EQ(sync.scale(), 1.0f);
    EXPECT_EQ(sync.sampleRate(), 48000);

    sync.setSoundBuffer(bytesOf(std::vector<float>(200000, 0.125f)));
    EXPECT_EQ(sync.soundBuffer().GetSize(), 192000u); // the oldest 8000 dropped
    sync.clearSoundBuffer();
    EXPECT_EQ(sync.soundBuffer().GetSize(), 0u);
    // Clearing a buffer that is already empty has to be harmless.
    sync.clearSoundBuffer();
    EXPECT_EQ(sync.soundBuffer().GetSize(), 0u);
}

TEST_F(MotionSyncExTest, SamplesAreWholeFloatsTimesTheScale)
{
    MotionSyncEx& sync = make();
    std::vector<std::byte> ten = bytesOf({0.25f, -0.5f, 1.0f});
    ten.resize(10); // two samples and two stray bytes
    // The scale is applied as samples are stored, not when they are read: 0.25 and -0.5 become 0.5
    // and -1.0 at scale 2, and the later 0.25 becomes 1.0 at scale 4.
    sync.setScale(2.0f);
    sync.setSoundBuffer(ten);
    sync.setScale(4.0f); // later samples only
    sync.setSoundBuffer(bytesOf({0.25f}));
    sync.setSoundBuffer(std::vector<std::byte>(3)); // less than a sample
    // Stray bytes are dropped and not kept for the next call. Joined together, the 10, 4 and 3
    // bytes would have made four samples.
    ASSERT_EQ(sync.soundBuffer().GetSize(), 3u);

    // soundBuffer() gives a const reference, but refreshing the output copy changes the buffer.
    // The cast is allowed because the buffer belongs to a non-const object.
    auto& buffer = const_cast<MotionSync::VantorMotionSyncAudioBuffer<float>&>(sync.soundBuffer());
    buffer.UpdateOutputBuffer();
    EXPECT_FLOAT_EQ(buffer.GetOutputBuffer()[0], 0.5f);
    EXPECT_FLOAT_EQ(buffer.GetOutputBuffer()[1], -1.0f);
    EXPECT_FLOAT_EQ(buffer.GetOutputBuffer()[2], 1.0f);
}

TEST_F(MotionSyncExTest, UpdateTakesWholeMilliseconds)
{
    // Sixty analyses a second: 16 ms is just short of an interval, 32 ms is past it.
    MotionSyncEx& sync = make();
    sync.setSoundBuffer(bytesOf(VoicedSamples(4800, 48000)));
    sync.update(m_model, std::chrono::milliseconds(16));
    // One interval is 1000 / 60, about 16.7 ms, so the first 16 ms consume nothing. The time is
    // carried over: at 32 ms the analysis runs and takes 4320 of the 4800 samples.
    EXPECT_EQ(sync.soundBuffer().GetSize(), 4800u);
    sync.update(m_model, std::chrono::milliseconds(16));
    EXPECT_EQ(sync.soundBuffer().GetSize(), 480u);
}

TEST_F(MotionSyncExTest, ANewAudioRateReachesTheEngineAndTheBuffer)
{
    MotionSyncEx& sync = make();
    sync.setSoundBuffer(bytesOf(VoicedSamples(1000, 48000)));
    sync.setSampleRate(48000); // unchanged: nothing happens
    EXPECT_EQ(sync.soundBuffer().GetSize(), 1000u);
    EXPECT_EQ(engineRate(), 48000);

    sync.setSampleRate(44100);
    EXPECT_EQ(sync.sampleRate(), 44100);
    EXPECT_EQ(engineRate(), 44100);
    // The analysis rate is still the settings' sixty per second, not 44100.
    EXPECT_FLOAT_EQ(sync.motionSync()->GetProcessorInfo(0)->SampleRate, 60.0f);
    // The old rate's samples are gone; the buffer holds four seconds of the new one.
    EXPECT_EQ(sync.soundBuffer().GetSize(), 0u);
    sync.setSoundBuffer(bytesOf(std::vector<float>(200000, 0.0f)));
    // Four seconds at 44100 Hz are 176400 samples, so 23600 of the 200000 were dropped.
    EXPECT_EQ(sync.soundBuffer().GetSize(), 176400u);
    sync.clearSoundBuffer();

    // Rates the engine cannot take are ignored, with a warning.
    extest::logLines().clear();
    // One rate lies below the accepted range and one far above it; each leaves the rate alone and
    // logs one line.
    sync.setSampleRate(8000);
    sync.setSampleRate(1 << 30);
    EXPECT_EQ(sync.sampleRate(), 44100);
    EXPECT_EQ(engineRate(), 44100);
    ASSERT_EQ(extest::logLines().size(), 2u);
    EXPECT_EQ(extest::logLines()[0],
              "[VTR][W]Ignored the motion-sync audio rate 8000 Hz: it must be 16000 to 128000 Hz.\n");

    // A frame's worth of voice at a time at the new rate: one analysis per 60th of a
    // second, not one per update, and the mouth opens.
    const std::vector<float> speech = VoicedSamples(44100, 44100);
    int opened = 0;
    // A block of 1470 samples is 1/30 s at 44100 Hz. Thirty blocks use up the 44100 samples
    // exactly, so the loop never reads past the speech.
    for (int frame = 0; frame < 30 && opened == 0; ++frame)
    {
        const std::vector<float> block(speech.begin() + frame * 1470, speech.begin() + (frame + 1) * 1470);
        sync.setSoundBuffer(bytesOf(block));
        sync.update(m_model, std::chrono::milliseconds(33));
        // Frames are counted from 1 here, which leaves 0 to mean that the mouth never opened.
        if (mouth() > 0.5f)
            opened = frame + 1;
    }
    EXPECT_GT(opened, 0);
    EXPECT_LE(opened, 10);
    // About a second of silence has to close the mouth again.
    for (int frame = 0; frame < 30; ++frame)
    {
        sync.setSoundBuffer(bytesOf(std::vector<float>(1470, 0.0f)));
        sync.update(m_model, std::chrono::milliseconds(33));
    }
    EXPECT_LT(mouth(), 0.05f);
}

TEST_F(MotionSyncExTest, UnusableSettingsLeaveEveryCallSafe)
{
    MotionSyncEx& broken = make("{ not json");
    EXPECT_EQ(broken.motionSync(), nullptr);
    broken.setSoundBuffer(bytesOf({0.5f, 0.5f}));
    EXPECT_EQ(broken.soundBuffer().GetSize(), 0u); // no buffer without a motion sync
    broken.setSampleRate(44100);
    // The rate is remembered even though no engine is there to receive it.
    EXPECT_EQ(broken.sampleRate(), 44100);
    broken.clearSoundBuffer();
    broken.update(m_model, std::chrono::milliseconds(16));

    // No engine where the model framework said: a motion sync that does nothing.
    MotionSyncEx& lonely = make(settings(), executableFolder() + "nowhere/");
    ASSERT_NE(lonely.motionSync(), nullptr);
    EXPECT_EQ(lonely.motionSync()->GetProcessorCount(), 0);
    // There is no processor 0 here, so engineRate() cannot be used; the calls only have to leave
    // the mouth at rest.
    lonely.setSampleRate(16000);
    lonely.setSoundBuffer(bytesOf(VoicedSamples(4800, 16000)));
    lonely.update(m_model, std::chrono::milliseconds(1000));
    EXPECT_FLOAT_EQ(mouth(), 0.0f);
}

TEST_F(MotionSyncExTest, AnEmptySettingsBufferIsAProgrammingError)
{
    // Malformed text gives an object that does nothing, but an empty one stops the program. The
    // constructor runs in a child process, so the fixture's state is not affected.
    EXPECT_DEATH(MotionSyncEx(m_model, std::string_view(), executableFolder()), "vantor_motionsync");
}

} // namespace
