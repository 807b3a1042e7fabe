// The stream analyser against the pure functions it stands in for: block after block, the same
// weights to the bit, whether the voice holds its pitch (the search ends early), jumps, glides,
// stops, or is no voice at all.

#include "voice_analysis.h"

#include <vevo/testsupport/voice_signals.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace voice = vevo::testsupport;
using motionsync_engine::ShapeSilence;

// Synthetic voices at three sample rates are cut into blocks and given both to one VoiceAnalyser
// and to measureBlock followed by shapeWeights, and the two sets of weights are compared bit by
// bit. One analyser serves a whole stream, so anything it carries from block to block is put to
// the test, while the free functions get the full window afresh each time. A second test covers
// unusual window sizes and null input.
struct Stream
{
    std::string name;
    int rate;
    std::vector<float> samples;
};

// The pieces are butted together without a fade, so the signal may jump at each seam.
std::vector<float> joined(std::initializer_list<std::vector<float>> pieces)
{
    std::vector<float> all;
    for (const std::vector<float>& piece : pieces)
    {
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return all;
}

std::vector<Stream> streams()
{
    std::vector<Stream> out;
    for (int rate : {16000, 44100, 48000})
    {
        // A tenth of a second is exactly ten 10 ms blocks at each of these rates (1600, 4410 and
        // 4800 samples), so pieces built from it meet on block boundaries.
        const auto tenth = static_cast<size_t>(rate / 10);
        // Seeding with the rate makes the noise the same on each run, so a failure can be
        // repeated.
        std::mt19937 generator(static_cast<unsigned>(rate));
        std::uniform_real_distribution<float> noise(-0.3f, 0.3f);
        std::vector<float> hiss(tenth * 3);
        for (float& s : hiss)
        {
            s = noise(generator);
        }
        // The pitch steps from 100 to 300 Hz and back, an octave at once at the end.
        std::vector<float> steps;
        for (double pitch : {100.0, 120.0, 150.0, 190.0, 240.0, 300.0, 250.0, 125.0})
        {
            const std::vector<float> piece = voice::VowelSamples(voice::VowelE, pitch, tenth, rate, 0.3f);
            steps.insert(steps.end(), piece.begin(), piece.end());
        }
        out.push_back({"held vowel", rate, voice::VoicedSamples(tenth * 5, rate)});
        out.push_back({"pitch steps", rate, steps});
        out.push_back({"vowels with silence and noise between", rate,
                       joined({voice::VowelSamples(voice::VowelI, 220.0, tenth * 2, rate, 0.2f),
                               std::vector<float>(tenth, 0.0f), hiss,
                               voice::VowelSamples(voice::VowelO, 110.0, tenth * 2, rate, 0.4f)})});
        std::vector<float> broken = voice::VowelSamples(voice::VowelU, 140.0, tenth * 3, rate, 0.3f);
        // The step is odd, so n alternates between even and odd and both kinds of broken sample
        // occur: infinity at 0, NaN at 997, infinity at 1994.
        for (size_t n = 0; n < broken.size(); n += 997)
        {
            broken[n] = n % 2 == 0 ? INFINITY : NAN;
        }
        out.push_back({"vowel with clicks and broken samples", rate, broken});
    }
    return out;
}

TEST(VoiceAnalyser, GivesTheWeightsOfTheBlockFunctionsToTheBitOnEveryKindOfStream)
{
    for (const Stream& stream : streams())
    {
        SCOPED_TRACE(stream.name + " at " + std::to_string(stream.rate) + " Hz");
        // As lip sync and the engine feed it: 10 ms blocks, each with the samples before it.
        const auto block = static_cast<uint32_t>(stream.rate / 100);
        // The history starts as zeros, so the first block is analysed as if silence came before
        // it.
        std::vector<float> window(motionsync_engine::analysisWindowSamples(stream.rate), 0.0f);
        motionsync_engine::VoiceAnalyser analyser;
        // The options alternate from block to block, so weights kept from the previous block's
        // options would show up as a difference.
        const motionsync_engine::ShapeOptions options[] = {{}, {0.3f, 0.5f}};
        int voiced = 0;
        int blocks = 0;
        // A tail shorter than one block is left out.
        for (size_t at = 0; at + block <= stream.samples.size(); at += block, ++blocks)
        {
            // The shift must come before the append: it drops the oldest block, 160 samples at
            // 16000 Hz, and frees the end for the new one. Copying forwards is correct for this
            // overlap because the destination lies before the source.
            std::copy(window.begin() + block, window.end(), window.begin());
            std::copy_n(stream.samples.begin() + static_cast<std::ptrdiff_t>(at), block,
                        window.end() - block);
            const auto& option = options[blocks % 2];
            const auto expected = motionsync_engine::shapeWeights(
                motionsync_engine::measureBlock(window.data(), static_cast<uint32_t>(window.size()), block,
                                                stream.rate),
                option);
            const auto heard = analyser.shapeWeights(window.data(), static_cast<uint32_t>(window.size()),
                                                     block, stream.rate, option);
            for (size_t shape = 0; shape < heard.size(); ++shape)
            {
                // Comparing bytes tells 0.0 from -0.0 and accepts identical NaNs, which a float
                // comparison would not. The first mismatch ends the test.
                ASSERT_EQ(std::memcmp(&heard[shape], &expected[shape], sizeof(float)), 0)
                    << "block " << blocks << ", shape " << shape << ": " << heard[shape] << " against "
                    << expected[shape];
            }
            // Counting by the expected weights guards against a stream that compares little but
            // silence. The held vowel has 50 blocks, so at least 13 must be voiced.
            voiced += expected[ShapeSilence] < 0.5f ? 1 : 0;
        }
        // Voiced blocks, where the search can end early, and others.
        EXPECT_GT(voiced, blocks / 4);
    }
}

TEST(VoiceAnalyser, AWholeWindowInOneBlockAndAnEmptyOneAnswerAsTheBlockFunctionsDo)
{
    const int rate = 48000;
    const std::vector<float> samples = voice::VoicedSamples(4800, rate);
    motionsync_engine::VoiceAnalyser analyser;
    // Here the block is the whole window, down to a single sample and none. The same analyser
    // takes all the sizes in turn, so a longer earlier window must not affect a shorter one.
    for (uint32_t count : {4800u, 2000u, 1u, 0u})
    {
        SCOPED_TRACE(count);
        const auto expected = motionsync_engine::shapeWeights(
            motionsync_engine::measureBlock(samples.data(), count, count, rate), {});
        const auto heard = analyser.shapeWeights(samples.data(), count, count, rate, {});
        EXPECT_EQ(std::memcmp(heard.data(), expected.data(), sizeof(float) * heard.size()), 0);
    }
    // Null samples with a nonzero count must give full silence. Only the analyser is asked, so the
    // expected weight is written out.
    const auto none = analyser.shapeWeights(nullptr, 100, 100, rate, {});
    EXPECT_EQ(none[ShapeSilence], 1.0f);
}

} // namespace
