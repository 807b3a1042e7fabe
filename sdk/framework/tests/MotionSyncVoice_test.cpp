// What the motion-sync engine hears: which vowel a voice sings, and that sounds which are not
// a voice (noise, clicks, mains hum) keep the mouth shut however loud they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "MotionSync/VantorMotionSyncEngineLib.hpp"
#include "MotionSyncFixture.h"

using namespace Vantor::Framework;
using namespace Vantor::Framework::MotionSync;
namespace voice = vevo::testsupport;

namespace
{

constexpr int Rate = 48000;
constexpr int Block = Rate / 100;
const char* const Shapes[6] = {"A", "I", "U", "E", "O", "Silence"};

class MotionSyncVoice : public MotionSyncFixture
{
protected:
    void SetUp() override
    {
        MotionSyncFixture::SetUp();
        _library = VTR_NEW VantorMotionSyncEngineLib();
        const std::string path =
            VantorMotionSync::GetEngineLibraryPath(vtrString(motionsynctest::ExecutableFolder().c_str()))
                .GetRawString();
        ASSERT_TRUE(_library->LoadLibrary(path.c_str())) << LogCapture::Joined();
        ASSERT_TRUE(_library->InitializeEngine(nullptr));
    }

    void TearDown() override
    {
        _library->DisposeEngine();
        VtrDelete(_library);
        MotionSyncFixture::TearDown();
    }

    /** The weight of every shape after each block of samples, unsmoothed, in a new context. */
    std::vector<std::array<float, 6>> Weights(const std::vector<float>& samples)
    {
        // Each shape drives a parameter of its own with 1, so the values are the weights.
        static const char* ids[6] = {"P0", "P1", "P2", "P3", "P4", "P5"};
        float oneHot[6][6] = {};
        vtrMotionSync_MappingInfo records[6] = {};
        for (int k = 0; k < 6; ++k)
        {
            oneHot[k][k] = 1.0f;
            records[k].AudioParameterId = Shapes[k];
            records[k].ModelParameterIds = ids;
            records[k].ModelParameterValues = oneHot[k];
            records[k].ModelParameterCount = 6;
            records[k].Scale = 1.0f;
            records[k].Enabled = 1;
        }
        const vtrMotionSync_ContextConfiguration configuration = {Rate, 32};
        vtrMotionSync_Context context = _library->CreateContext(&configuration, records, 6);
        EXPECT_NE(context, nullptr);
        std::vector<std::array<float, 6>> weights;
        const vtrMotionSync_AnalysisConfiguration options = {0.0f, 1, 0.0f};
        for (size_t at = 0; context != nullptr && at + Block <= samples.size(); at += Block)
        {
            std::array<float, 6> w{};
            vtrMotionSync_AnalysisResult result = {w.data(), 6, 0};
            EXPECT_TRUE(_library->Analyze(context, samples.data() + at, Block, &result, &options));
            weights.push_back(w);
        }
        _library->DeleteContext(context);
        return weights;
    }

    VantorMotionSyncEngineLib* _library = nullptr;
};

TEST_F(MotionSyncVoice, FiveVowelsAreToldApartAtPitchesFrom100To300Hz)
{
    const voice::VowelFormants* vowels[5] = {&voice::VowelA, &voice::VowelI, &voice::VowelU, &voice::VowelE,
                                             &voice::VowelO};
    // The formants of E are nearly those of U, and those of A nearly those of O, in a shorter
    // vocal tract: a voice whose formants all lie 15 to 25 % higher or lower than these can tip
    // one into the other. Those two are the confusions accepted; with these formants every
    // vowel is found at every pitch.
    auto accepted = [](int sung, int heard)
    {
        const auto pair = [&](int a, int b)
        { return (sung == a && heard == b) || (sung == b && heard == a); };
        return pair(0, 4) || pair(2, 3);
    };
    for (const double pitch : {100.0, 150.0, 200.0, 250.0, 300.0})
    {
        int right = 0;
        for (int sung = 0; sung < 5; ++sung)
        {
            const std::vector<std::array<float, 6>> weights =
                Weights(voice::VowelSamples(*vowels[sung], pitch, Rate / 4, Rate));
            // Past the onset (the analysis looks at 40 ms), every block is voiced.
            std::array<float, 5> sum{};
            float mostSilence = 0.0f;
            for (size_t b = 5; b < weights.size(); ++b)
            {
                mostSilence = std::max(mostSilence, weights[b][5]);
                for (int k = 0; k < 5; ++k)
                {
                    sum[k] += weights[b][k];
                }
            }
            EXPECT_LT(mostSilence, 0.1f) << Shapes[sung] << " at " << pitch << " Hz";
            int heard = 0;
            for (int k = 1; k < 5; ++k)
            {
                heard = sum[k] > sum[heard] ? k : heard;
            }
            right += heard == sung ? 1 : 0;
            EXPECT_TRUE(heard == sung || accepted(sung, heard))
                << Shapes[sung] << " at " << pitch << " Hz is heard as " << Shapes[heard];
        }
        EXPECT_GE(right, 4) << "at " << pitch << " Hz";
    }
}

// Paul Kellet's filter: white noise with its power falling 3 dB per octave.
std::vector<float> PinkNoise(std::mt19937& random, size_t count, float deviation)
{
    std::normal_distribution<float> white(0.0f, deviation);
    std::vector<float> out(count);
    double b[7] = {};
    for (float& s : out)
    {
        const double w = white(random);
        b[0] = 0.99886 * b[0] + w * 0.0555179;
        b[1] = 0.99332 * b[1] + w * 0.0750759;
        b[2] = 0.96900 * b[2] + w * 0.1538520;
        b[3] = 0.86650 * b[3] + w * 0.3104856;
        b[4] = 0.55000 * b[4] + w * 0.5329522;
        b[5] = -0.7616 * b[5] - w * 0.0168980;
        s = static_cast<float>(0.3 * (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362));
        b[6] = w * 0.115926;
    }
    return out;
}

// Key clicks at random gaps of 50 to 200 ms: a sharp ring near 3 kHz in a short burst of noise.
std::vector<float> Clicks(std::mt19937& random, size_t count)
{
    const double pi = 3.14159265358979;
    std::vector<float> out(count, 0.0f);
    std::uniform_int_distribution<int> gap(Rate / 20, Rate / 5);
    std::normal_distribution<double> noise(0.0, 0.5);
    for (size_t at = Rate / 10; at < count; at += static_cast<size_t>(gap(random)))
    {
        for (int k = 0; k < Rate / 200 && at + k < count; ++k)
        {
            const double t = static_cast<double>(k) / Rate;
            out[at + k] += static_cast<float>(0.8 * std::exp(-t / 0.001) * std::sin(2.0 * pi * 3000.0 * t) +
                                              0.3 * std::exp(-t / 0.0015) * noise(random));
        }
    }
    return out;
}

// Mains hum: the line frequency and its first harmonics, falling off as 1 / h^2.
std::vector<float> Hum(double lineHz, size_t count)
{
    const double pi = 3.14159265358979;
    std::vector<float> out(count);
    for (size_t n = 0; n < count; ++n)
    {
        const double t = static_cast<double>(n) / Rate;
        double v = 0.0;
        for (int h = 1; h <= 8; ++h)
        {
            v += std::sin(2.0 * pi * lineHz * h * t + h) / (h * h);
        }
        out[n] = static_cast<float>(0.3 * v);
    }
    return out;
}

TEST_F(MotionSyncVoice, NoiseClicksAndHumAtSpeechLevelOpenNoVowel)
{
    std::mt19937 random(20261219);
    std::normal_distribution<float> white(0.0f, 0.1f); // -20 dB, as loud as the voices above
    std::vector<float> whiteNoise(Rate);
    for (float& s : whiteNoise)
    {
        s = white(random);
    }
    const struct
    {
        const char* name;
        std::vector<float> samples;
    } sounds[] = {{"white noise", whiteNoise},
                  {"pink noise", PinkNoise(random, Rate, 0.1f)},
                  {"key clicks", Clicks(random, Rate)},
                  {"50 Hz hum", Hum(50.0, Rate)},
                  {"60 Hz hum", Hum(60.0, Rate)}};
    for (const auto& sound : sounds)
    {
        const std::vector<std::array<float, 6>> weights = Weights(sound.samples);
        ASSERT_EQ(weights.size(), 100u);
        float most = 0.0f;
        std::string where;
        for (size_t b = 0; b < weights.size(); ++b)
        {
            for (int k = 0; k < 5; ++k)
            {
                if (weights[b][k] > most)
                {
                    most = weights[b][k];
                    where = std::string(Shapes[k]) + " in block " + std::to_string(b);
                }
            }
        }
        EXPECT_LT(most, 0.1f) << sound.name << ": " << where;
    }
}

} // namespace
