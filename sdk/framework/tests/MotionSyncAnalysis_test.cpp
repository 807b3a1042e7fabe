#include "MotionSync/VantorMotionSync.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MotionSync/IVantorMotionSyncEngine.hpp"
#include "MotionSync/IVantorMotionSyncProcessor.hpp"
#include "MotionSync/VantorMotionSyncEngineAnalysisResult.hpp"
#include "MotionSync/VantorMotionSyncProcessorCri.hpp"
#include "MotionSyncFixture.h"

using namespace Vantor::Framework;
using namespace Vantor::Framework::MotionSync;
using motionsynctest::Settings;
using motionsynctest::SettingsOptions;
using motionsynctest::VoicedSamples;

namespace
{

std::vector<float> Contents(VantorMotionSyncAudioBuffer<float>& buffer)
{
    buffer.UpdateOutputBuffer();
    const float* out = buffer.GetOutputBuffer();
    return out != nullptr ? std::vector<float>(out, out + buffer.GetOutputBufferSize())
                          : std::vector<float>();
}

class MotionSyncAnalysis : public MotionSyncFixture
{
protected:
    void TearDown() override
    {
        for (VantorMotionSync* sync : _syncs)
        {
            VantorMotionSync::Delete(sync);
        }
        _syncs.clear();
        _buffer.Release();
        MotionSyncFixture::TearDown();
    }

    /** A mouth model with a motion sync of the settings, fed from _buffer (four seconds). */
    VantorMotionSync* Start(const SettingsOptions& options = {}, int rate = 48000,
                            const std::string& base = motionsynctest::ExecutableFolder())
    {
        _model = Load(motionsynctest::MouthModel());
        VantorMotionSync* sync = CreateSync(_model, Settings(options), rate, base);
        EXPECT_NE(sync, nullptr) << LogCapture::Joined();
        if (sync == nullptr)
        {
            return nullptr;
        }
        EXPECT_EQ(sync->GetProcessorCount(), 1) << LogCapture::Joined();
        _buffer.Resize(static_cast<vtrUint32>(rate) * 4, true);
        sync->SetSoundBuffer(0, &_buffer);
        return sync;
    }

    float Mouth() { return _model->GetParameterValue(0); }

    VantorModel* _model = nullptr;
    AudioBuffer _buffer;
};

TEST_F(MotionSyncAnalysis, RingBufferDropsTheOldestAndCopiesInOrder)
{
    AudioBuffer buffer;
    buffer.Resize(4, true);
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
    {
        buffer.AddValue(v);
    }
    EXPECT_EQ(buffer.GetSize(), 4u);
    EXPECT_EQ(Contents(buffer), (std::vector<float>{3.0f, 4.0f, 5.0f, 6.0f}));
    buffer.Remove(1);
    EXPECT_EQ(Contents(buffer), (std::vector<float>{4.0f, 5.0f, 6.0f}));
    buffer.Remove(3); // the whole size: empty and back at the start
    EXPECT_EQ(buffer.GetSize(), 0u);
    buffer.AddValue(7.0f);
    EXPECT_EQ(Contents(buffer), (std::vector<float>{7.0f}));
    buffer.Remove(1000);
    EXPECT_EQ(buffer.GetSize(), 0u);

    buffer.Resize(3, false); // no linear copy
    buffer.AddValue(1.0f);
    buffer.UpdateOutputBuffer();
    EXPECT_EQ(buffer.GetOutputBuffer(), nullptr);
    EXPECT_EQ(buffer.GetOutputBufferSize(), 0u);
    EXPECT_EQ(buffer.GetSize(), 1u);

    buffer.Resize(0, true); // empty, and harmless
    buffer.AddValue(1.0f);
    buffer.Remove(1);
    EXPECT_EQ(buffer.GetSize(), 0u);
    EXPECT_EQ(Contents(buffer), std::vector<float>());
}

TEST_F(MotionSyncAnalysis, AnalysisResultHoldsClearedValues)
{
    VantorMotionSyncEngineAnalysisResult result(3);
    ASSERT_EQ(result.GetValuesCount(), 3);
    result.GetValues()[1] = 0.5f;
    result.SetProcessedSampleCount(480);
    const VantorMotionSyncEngineAnalysisResult copy(result);
    EXPECT_EQ(copy.GetValue(0), 0.0f);
    EXPECT_EQ(copy.GetValue(1), 0.5f);
    EXPECT_NE(copy.GetValues(), result.GetValues());
    EXPECT_TRUE(std::isnan(copy.GetValue(3)));
    EXPECT_TRUE(std::isnan(copy.GetValue(-1)));
    EXPECT_EQ(VantorMotionSyncEngineAnalysisResult(-5).GetValuesCount(), 0);
}

TEST_F(MotionSyncAnalysis, CreateMakesOneProcessorPerCriSetting)
{
    LogCapture::Lines().clear();
    VantorModel* model = Load(motionsynctest::MouthModel());
    EXPECT_EQ(VantorMotionSync::Create(model, nullptr, 10, 48000, vtrString("./")), nullptr);
    EXPECT_EQ(LogCapture::Joined(), "[VTR][E]Buffer is null in VantorMotionSync::Create().\n");

    SettingsOptions unknown;
    unknown.analysisType = "Other";
    VantorMotionSync* none = CreateSync(model, Settings(unknown));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetProcessorCount(), 0);

    // Two settings: the second is CRI, the first not; the processor is paired with the second.
    SettingsOptions two;
    two.settingCount = 2;
    std::string json = Settings(two);
    json.replace(json.find("\"AnalysisType\": \"CRI\""), 21, "\"AnalysisType\": \"XYZ\"");
    VantorMotionSync* sync = CreateSync(model, json);
    ASSERT_NE(sync, nullptr);
    ASSERT_EQ(sync->GetProcessorCount(), 1);
    EXPECT_STREQ(sync->GetProcessorInfo(0)->Setting.Id.GetRawString(), "Setting1");
    EXPECT_FLOAT_EQ(sync->GetProcessorInfo(0)->SampleRate, 30.0f);
    EXPECT_EQ(sync->GetProcessorInfo(1), nullptr);
    EXPECT_EQ(VantorMotionSync::ToEngineType(vtrString("CRI")), EngineType::Cri);
    EXPECT_EQ(VantorMotionSync::ToEngineType(vtrString("Cri")), EngineType::Unknown);
}

TEST_F(MotionSyncAnalysis, AnalysesRunAtTheSettingsRate)
{
    SettingsOptions o;
    o.sampleRate = 2.0f; // one analysis per 0.5 s
    VantorMotionSync* sync = Start(o);
    ASSERT_NE(sync, nullptr);
    // An analysis eats every whole block but the last, so the buffer drops to a block or less.
    auto analysed = [&](float seconds)
    {
        AddSilence(_buffer, 2000);
        const vtrUint32 before = _buffer.GetSize();
        sync->UpdateParameters(_model, seconds);
        return _buffer.GetSize() < before;
    };
    std::vector<bool> quarter;
    for (int i = 0; i < 4; ++i)
    {
        quarter.push_back(analysed(0.25f));
    }
    EXPECT_EQ(quarter, (std::vector<bool>{false, true, false, true}));
    std::vector<bool> threeEighths;
    for (int i = 0; i < 5; ++i)
    {
        threeEighths.push_back(analysed(0.375f));
    }
    EXPECT_EQ(threeEighths, (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(MotionSyncAnalysis, APassAnalysesEveryBlockBelowWhatWasBuffered)
{
    SettingsOptions o;
    o.sampleRate = 120.0f;
    VantorMotionSync* sync = Start(o);
    ASSERT_NE(sync, nullptr);
    // 480 samples a block at 48 kHz; blocks are taken while the count so far stays below
    // the samples buffered when the pass began.
    const std::pair<vtrUint32, vtrUint32> cases[] = {
        {4800, 480}, {4801, 1}, {480, 480}, {481, 1}, {100, 100}};
    for (const auto& [buffered, left] : cases)
    {
        _buffer.Remove(_buffer.GetSize());
        Add(_buffer, VoicedSamples(buffered, 48000));
        sync->UpdateParameters(_model, 1.0f);
        EXPECT_EQ(_buffer.GetSize(), left) << buffered;
    }
}

TEST_F(MotionSyncAnalysis, SmoothAndDamperShapeTheAppliedValue)
{
    // The same one block through fresh motion syncs; the engine answers alike. The block is
    // silence, which a setting can map to an open mouth as well as to a closed one.
    auto once = [&](int smooth, float damper, float start)
    {
        SettingsOptions o;
        o.smooth = smooth;
        o.damper = damper;
        o.targets[5] = {0.8f, 0.0f};
        _model = Load(motionsynctest::MouthModel());
        _model->SetParameterValue(0, start);
        VantorMotionSync* sync = CreateSync(_model, Settings(o));
        AudioBuffer buffer;
        buffer.Resize(4800, true);
        AddSilence(buffer, 700);
        sync->SetSoundBuffer(0, &buffer);
        sync->UpdateParameters(_model, 1.0f);
        DeleteSync(sync);
        return Mouth();
    };
    const float v = once(0, 0.0f, 0.2f);
    ASSERT_FLOAT_EQ(v, 0.8f);
    EXPECT_NEAR(once(50, 0.0f, 0.2f), (50.0f * v + 0.2f * 50.0f) / 100.0f, 1e-6f);
    EXPECT_FLOAT_EQ(once(100, 0.0f, 0.2f), 0.2f);         // keeps the current value for ever
    EXPECT_FLOAT_EQ(once(300, 0.0f, 0.2f), 0.2f);         // beyond 100 it cannot run away
    EXPECT_NEAR(once(-50, 0.0f, 0.2f), v, 1e-6f);         // below 0: no smoothing
    EXPECT_FLOAT_EQ(once(0, 0.1f, v - 0.05f), v - 0.05f); // a change below the damper is ignored
    EXPECT_NEAR(once(0, 0.1f, v - 0.2f), v, 1e-6f);
}

TEST_F(MotionSyncAnalysis, EveryUpdateRewritesTheLastValues)
{
    VantorMotionSync* sync = Start();
    ASSERT_NE(sync, nullptr);
    Add(_buffer, VoicedSamples(1600, 48000));
    sync->UpdateParameters(_model, 1.0f / 30.0f);
    const float v = Mouth();
    ASSERT_GT(v, 0.0f);

    // A motion moved the mouth; the next update, analysed or not, puts it back.
    Add(_buffer, VoicedSamples(1600, 48000, 0.5f, 1600));
    const vtrUint32 buffered = _buffer.GetSize();
    _model->SetParameterValue(0, 0.05f);
    sync->UpdateParameters(_model, -1.0f); // counts as 0: no analysis
    EXPECT_FLOAT_EQ(Mouth(), v);
    EXPECT_EQ(_buffer.GetSize(), buffered);
}

TEST_F(MotionSyncAnalysis, ParametersWithoutAValueAreLeftAlone)
{
    // The first audio parameter has no mapping: the result holds no values at all.
    SettingsOptions o;
    o.unmapped = {"A"};
    VantorMotionSync* sync = Start(o);
    ASSERT_NE(sync, nullptr);
    _model->SetParameterValue(0, 0.3f);
    Add(_buffer, VoicedSamples(4800, 48000));
    sync->UpdateParameters(_model, 1.0f);
    EXPECT_FLOAT_EQ(Mouth(), 0.3f);
    EXPECT_EQ(_buffer.GetSize(), 480u); // the analysis did run

    // A parameter the model lacks keeps its place and is skipped.
    SettingsOptions missing;
    missing.parameterIds = {"ParamNoSuchThing", "ParamMouthOpenY"};
    missing.targets = {{0.5f, 1.0f}, {0.5f, 0.3f}, {0.5f, 0.3f}, {0.5f, 0.6f}, {0.5f, 0.7f}, {0.5f, 0.0f}};
    sync = Start(missing);
    ASSERT_NE(sync, nullptr);
    Add(_buffer, VoicedSamples(4800, 48000));
    sync->UpdateParameters(_model, 1.0f);
    EXPECT_GT(Mouth(), 0.5f);
}

TEST_F(MotionSyncAnalysis, ProcessorSettingsAreCheckedWhenTheyAreUsed)
{
    VantorMotionSync* sync = Start();
    ASSERT_NE(sync, nullptr);
    sync->SetBlendRatio(0, 1.5f);
    sync->SetBlendRatio(9, 0.0f); // no such processor: ignored
    Add(_buffer, VoicedSamples(1000, 48000));
    LogCapture::Lines().clear();
    sync->UpdateParameters(_model, 1.0f);
    EXPECT_EQ(_buffer.GetSize(), 40u);         // analysed all the same
    EXPECT_EQ(LogCapture::Lines().size(), 2u); // once per block
    EXPECT_EQ(
        LogCapture::Lines()[0],
        "[VTR][E]The value of blend ratio is incorrect. The value is limited to between 0.0 and 1.0.\n");

    sync->SetBlendRatio(0, 0.5f);
    sync->SetSmoothing(0, 0);
    Add(_buffer, VoicedSamples(1000, 48000));
    LogCapture::Lines().clear();
    sync->UpdateParameters(_model, 1.0f);
    EXPECT_EQ(_buffer.GetSize(), 1040u); // refused: nothing consumed
    EXPECT_EQ(LogCapture::Joined(),
              "[VTR][E]The value of smoothing is incorrect. The value is limited to between 1 and 100.\n");

    sync->SetSmoothing(0, 1);
    sync->SetSampleRate(0, 0.0f); // an infinite interval: no analysis any more
    LogCapture::Lines().clear();
    for (int i = 0; i < 5; ++i)
    {
        sync->UpdateParameters(_model, 100.0f);
    }
    EXPECT_EQ(_buffer.GetSize(), 1040u);
    EXPECT_EQ(LogCapture::Joined(), "");
}

TEST_F(MotionSyncAnalysis, AClaimOfMoreSamplesThanGivenOnlyEmptiesTheBuffer)
{
    SettingsOptions o;
    o.targets[5] = {0.8f, 0.0f}; // silence opens the mouth, so that one analysis shows
    VantorMotionSync* sync = Start(o, 48000, motionsynctest::VariantFolder("extra_samples"));
    ASSERT_NE(sync, nullptr);
    AddSilence(_buffer, 4800);
    LogCapture::Lines().clear();
    sync->UpdateParameters(_model, 1.0f);
    EXPECT_EQ(_buffer.GetSize(), 0u);
    // The next block finds the buffer empty; the pass ends there.
    EXPECT_EQ(LogCapture::Joined(),
              "[VTR][E]The argument is invalid. Please check that the samples is the correct value.\n");
    EXPECT_FLOAT_EQ(Mouth(), 0.8f); // the one analysis still counted
}

TEST_F(MotionSyncAnalysis, VoiceOpensTheMouthAndSilenceClosesIt)
{
    SettingsOptions o;
    o.smooth = 20;
    o.damper = 0.02f;
    o.smoothing = 3;
    o.sampleRate = 30.0f;
    VantorMotionSync* sync = Start(o);
    ASSERT_NE(sync, nullptr);

    // One second of voice at 48 kHz, arriving a frame's worth at a time.
    const std::vector<float> voice = VoicedSamples(48000, 48000);
    int opened = -1;
    float widest = 0.0f;
    for (int update = 0; update < 30; ++update)
    {
        Add(_buffer, std::vector<float>(voice.begin() + update * 1600, voice.begin() + (update + 1) * 1600));
        sync->UpdateParameters(_model, 1.0f / 30.0f);
        _model->Update();
        widest = std::max(widest, Mouth());
        if (opened < 0 && Mouth() > 0.5f)
        {
            opened = update + 1;
        }
    }
    ASSERT_GT(opened, 0) << "widest " << widest;
    EXPECT_LE(opened, 10);
    EXPECT_GT(Mouth(), 0.5f); // and stays open while the voice goes on

    int closed = -1;
    for (int update = 0; update < 30; ++update)
    {
        AddSilence(_buffer, 1600);
        sync->UpdateParameters(_model, 1.0f / 30.0f);
        if (closed < 0 && Mouth() < 0.05f)
        {
            closed = update + 1;
        }
    }
    ASSERT_GT(closed, 0) << Mouth();
    EXPECT_LE(closed, 10);
    EXPECT_LT(Mouth(), 0.05f);
}

TEST_F(MotionSyncAnalysis, ANewAudioRateGetsANewEngineContext)
{
    VantorMotionSync* sync = Start();
    ASSERT_NE(sync, nullptr);
    IVantorMotionSyncEngine* engine = sync->GetProcessorInfo(0)->Processor->GetEngine();
    auto rate = [&] {
        return static_cast<VantorMotionSyncProcessorCri*>(sync->GetProcessorInfo(0)->Processor)
            ->GetSampleRate();
    };
    EXPECT_EQ(rate(), 48000);

    ASSERT_TRUE(sync->SetAudioSampleRate(44100));
    EXPECT_EQ(rate(), 44100);
    EXPECT_EQ(sync->GetProcessorInfo(0)->Processor->GetRequireSampleCount(), 441u);
    EXPECT_FLOAT_EQ(sync->GetProcessorInfo(0)->SampleRate, 30.0f); // the analysis rate stays
    EXPECT_EQ(engine->GetProcessors().GetSize(), 1);               // the old one is closed

    EXPECT_FALSE(sync->SetAudioSampleRate(8000));
    EXPECT_EQ(rate(), 44100);
    EXPECT_EQ(engine->GetProcessors().GetSize(), 1);

    // And it analyses at the new rate.
    Add(_buffer, VoicedSamples(4410, 44100));
    sync->UpdateParameters(_model, 1.0f);
    EXPECT_EQ(_buffer.GetSize(), 441u);
    EXPECT_GT(Mouth(), 0.5f);
}

} // namespace
