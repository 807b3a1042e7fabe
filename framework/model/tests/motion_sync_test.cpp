/*
 * Drives MotionSync from outside and checks what arrives in the extension it places in the user
 * model, down to the engine's own processor. Samples go in as bytes through setAudioBuffer() and
 * are read back from the extension's sound buffer. The extension exists only after load() with
 * data that is not empty, and a readable setting is needed for an engine behind it. The tests
 * cover those three states: nothing loaded, loaded without an engine, and fully loaded.
 */
#include "framework/model/motion_sync.hpp"

#include "motion_sync_settings.hpp"

#include <MotionSync/VantorMotionSync.hpp>
#include <MotionSync/VantorMotionSyncProcessorCri.hpp>
#include <vantor_motionsync.hpp>

#include <vector>

using namespace Tavrin::Selvo::Framework;
using Vantor::Framework::MotionSync::VantorMotionSyncProcessorCri;

namespace
{

class MotionSyncTest : public fwtest::UserModelTest
{
protected:
    MotionSync* make()
    {
        auto* sync = new MotionSync(userModel.get(), parent.get());
        sync->load(fwtest::motionSyncFile());
        return sync;
    }

    // Dereferences the optional unchecked, so a test must first have loaded data that is not
    // empty.
    const Vantor::Framework::Ex::MotionSyncEx& extension() const { return *userModel->motionSync; }

    std::vector<float> buffered() const
    {
        // The extension hands out a const buffer, but refreshing its output changes it, hence the
        // cast.
        auto& buffer = const_cast<Vantor::Framework::MotionSync::VantorMotionSyncAudioBuffer<float>&>(
            extension().soundBuffer());
        // The output buffer has to be refreshed before it is read. The samples are then copied, so
        // the result outlives later changes to the buffer.
        buffer.UpdateOutputBuffer();
        return {buffer.GetOutputBuffer(), buffer.GetOutputBuffer() + buffer.GetOutputBufferSize()};
    }

    std::int32_t engineRate() const
    {
        // Needs a loaded engine. The cast holds because the one setting in the test file names
        // "CRI" as its analysis type.
        const auto* info = extension().motionSync()->GetProcessorInfo(0);
        return static_cast<VantorMotionSyncProcessorCri*>(info->Processor)->GetSampleRate();
    }
};

TEST_F(MotionSyncTest, EveryCallBeforeLoadWarnsAndDoesNothing)
{
    MotionSync sync(userModel.get(), parent.get());
    fwtest::LogCapture log;
    sync.setAudioBuffer(fwtest::samples({0.5f}), 48000);
    sync.clearAudioBuffer();
    sync.setEnabled(true);
    sync.setScale(2.0f);
    EXPECT_FALSE(sync.enabled());
    // Four calls that change something and the one to enabled() each warn once, which makes five.
    EXPECT_EQ(log.warnings(), QStringList(5, "MotionSync not loaded!"));
    EXPECT_FALSE(userModel->motionSync.has_value());
}

TEST_F(MotionSyncTest, LoadsTheEngineBesideTheProgramAtFortyEightKilohertz)
{
    MotionSync* sync = make();
    ASSERT_TRUE(userModel->motionSync.has_value());
    ASSERT_NE(extension().motionSync(), nullptr);
    EXPECT_EQ(extension().motionSync()->GetProcessorCount(), 1);
    EXPECT_EQ(engineRate(), 48000);
    EXPECT_FALSE(sync->enabled());

    QByteArray ramp(200000 * static_cast<qsizetype>(sizeof(float)), '\0');
    auto* values = reinterpret_cast<float*>(ramp.data());
    // Each sample holds its own index, so the values left in the buffer tell which samples were
    // kept. Of 200,000 the last 192,000 remain, starting at index 8000.
    for (int i = 0; i < 200000; ++i)
        values[i] = static_cast<float>(i);
    sync->setAudioBuffer(ramp, 48000);
    const std::vector<float> kept = buffered();
    ASSERT_EQ(kept.size(), 192000u);
    EXPECT_EQ(kept.front(), 8000.0f); // the newest samples
    EXPECT_EQ(kept.back(), 199999.0f);
    sync->clearAudioBuffer();
    EXPECT_EQ(extension().soundBuffer().GetSize(), 0u);
}

TEST_F(MotionSyncTest, RatesOutsideTheWindowAreDroppedWithAWarning)
{
    MotionSync* sync = make();
    // Both ends of the window, 16000 and 128000, are accepted; the values one step outside are
    // not.
    const struct
    {
        int rate;
        bool accepted;
    } cases[] = {{15999, false}, {128001, false}, {-1, false}, {16000, true}, {128000, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rate);
        // Cleared for each case, so that a size of 1 can only come from this call.
        sync->clearAudioBuffer();
        const int before = extension().sampleRate();
        fwtest::LogCapture log;
        sync->setAudioBuffer(fwtest::samples({0.25f}), c.rate);
        if (c.accepted)
        {
            EXPECT_TRUE(log.warnings().isEmpty());
            EXPECT_EQ(extension().soundBuffer().GetSize(), 1u);
            EXPECT_EQ(extension().sampleRate(), c.rate);
            EXPECT_EQ(engineRate(), c.rate); // the new rate reaches the engine context
        }
        else
        {
            EXPECT_EQ(log.warnings(),
                      QStringList{QString("Invalid sample rate for MotionSync: %1").arg(c.rate)});
            EXPECT_EQ(extension().soundBuffer().GetSize(), 0u);
            // A rejected call leaves the earlier rate in place as well as the buffer.
            EXPECT_EQ(extension().sampleRate(), before);
        }
    }
}

TEST_F(MotionSyncTest, WholeSamplesAreBufferedTimesTheScale)
{
    MotionSync* sync = make();
    QByteArray ten = fwtest::samples({0.25f, -0.5f, 1.0f});
    // Ten bytes hold two floats and two stray bytes, so the third sample is lost. The scale of 2
    // turns 0.25 and -0.5 into 0.5 and -1.
    ten.resize(10);
    sync->setScale(2.0f);
    sync->setAudioBuffer(ten, 48000);
    // Three bytes make no whole sample. The two stray bytes from the call before are not kept
    // either, or together they would complete one.
    sync->setAudioBuffer(QByteArray(3, '\x7f'), 48000);
    EXPECT_EQ(buffered(), (std::vector<float>{0.5f, -1.0f}));
}

TEST_F(MotionSyncTest, EnabledIsSetOnlyWhenItChanges)
{
    MotionSync* sync = make();
    sync->setEnabled(false);
    EXPECT_FALSE(sync->enabled());
    sync->setEnabled(true);
    EXPECT_TRUE(sync->enabled());
    EXPECT_TRUE(extension().enabled());
}

TEST_F(MotionSyncTest, EmptyDataLeavesTheExtensionEmpty)
{
    MotionSync* sync = make();
    // Loading empty data removes the extension that make() had set up, and calls warn again as
    // before the first load.
    sync->load(QByteArray());
    EXPECT_FALSE(userModel->motionSync.has_value());
    fwtest::LogCapture log;
    EXPECT_FALSE(sync->enabled());
    EXPECT_EQ(log.warnings(), QStringList{"MotionSync not loaded!"});
}

TEST_F(MotionSyncTest, SettingsTheSdkCannotReadDropEverySample)
{
    MotionSync sync(userModel.get(), parent.get());
    // One text is no JSON at all, the other is a valid file cut off after 60 bytes.
    for (const QByteArray& data : {QByteArray("{ not json"), fwtest::motionSyncFile().left(60)})
    {
        sync.load(data);
        // Unlike with empty data the extension exists here, but without an engine, so each call
        // has to cope with a null motionSync().
        ASSERT_TRUE(userModel->motionSync.has_value());
        EXPECT_EQ(extension().motionSync(), nullptr);
        sync.setAudioBuffer(fwtest::samples({0.5f, 0.5f}), 44100);
        EXPECT_EQ(extension().soundBuffer().GetSize(), 0u);
        // A frame without an engine must simply pass.
        userModel->motionSync->update(userModel->model, std::chrono::milliseconds(16));
    }
}

TEST_F(MotionSyncTest, PathsFollowTheSetting)
{
    MotionSync* sync = make();
    // With no file named in the setting, path() is empty too and not the bare model directory.
    EXPECT_EQ(sync->path(), "");
    EXPECT_EQ(sync->relativePath(), "");
    // The setting is read at the time of the call, so the change shows without another load().
    userModel->modelSetting.motionSync = "test.motionsync3.json";
    EXPECT_EQ(sync->relativePath(), "test.motionsync3.json");
    EXPECT_EQ(sync->path(), "/models/test/test.motionsync3.json");
}

} // namespace
