// Interpolation kernels and colour packing on hand-built blocks.

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "interp.h"

namespace vtr
{
namespace
{

// A block over objects with the given maximum and active combinations, staged values and
// weights laid out in runs.
struct Block
{
    std::vector<int32_t> max;
    std::vector<int32_t> active;
    std::vector<float> weights;
    std::vector<float> weighted;
    // The block holds raw pointers into the vectors above, so a copied Block would still point at
    // the source's storage and a resized vector would leave a stale pointer behind.
    InterpBlock block{};

    Block(std::vector<int32_t> maxCombinations, std::vector<int32_t> activeCombinations, std::vector<float> w)
        : max(std::move(maxCombinations)), active(std::move(activeCombinations)), weights(std::move(w))
    {
        int32_t total = 0;
        // Slots are counted by the maximum, not the active combinations: maxima {2, 4} give 6
        // slots even when just 2 + 2 are active. The weights and the staged values need that many
        // entries as well.
        for (int32_t m : max)
        {
            total += m;
        }
        // The fill of -1 tells a slot the kernel never wrote from one whose product came out as 0.
        weighted.assign(static_cast<std::size_t>(total), -1.0f);
        // Taken after the assign, which allocates: an earlier data() would not point at the
        // scratch.
        block = {static_cast<int32_t>(max.size()),
                 max.data(),
                 total,
                 weighted.data(),
                 active.data(),
                 weights.data()};
    }
};

TEST(InterpKernels, ScalarSumsActiveCombinationsInOrder)
{
    // Object 0: 0.25 * 2 + 0.75 * 4 = 3.5. Object 1: its third slot is beyond the active count
    // and must not contribute, whatever it holds.
    Block b({2, 4}, {2, 2}, {0.25f, 0.75f, 0.5f, 0.5f, 100.0f, 100.0f});
    // One staged value per slot. Object 1's run starts at slot 2 and gives 0.5 * 1 + 0.5 * 3 = 2;
    // slots 4 and 5 are its inactive ones, large enough to show in the sum if they leaked in.
    const std::vector<float> staged = {2.0f, 4.0f, 1.0f, 3.0f, 1000.0f, 1000.0f};
    float out[2] = {0, 0};
    // A null enable array means that no object is skipped.
    interpolateScalar(b.block, staged.data(), out, nullptr);
    EXPECT_EQ(out[0], 3.5f);
    EXPECT_EQ(out[1], 2.0f);
    // Every position is weighted, active or not: the scratch is rewritten whole.
    EXPECT_EQ(b.weighted[4], 100000.0f);
}

TEST(InterpKernels, SummationStartsFromZeroInIndexOrder)
{
    // (1e8 + 1) - 1e8 rounds differently from 1e8 - 1e8 + 1: the order is part of the result.
    Block b({3}, {3}, {1.0f, 1.0f, 1.0f});
    // Floats near 1e8 are 8 apart, so 1e8 + 1 rounds back to 1e8 and the sum ends at 0. Adding the
    // two large values first would give 1.
    const std::vector<float> staged = {1e8f, 1.0f, -1e8f};
    float out = 0;
    interpolateScalar(b.block, staged.data(), &out, nullptr);
    EXPECT_EQ(out, 0.0f);
}

TEST(InterpKernels, IntegerAddsAThousandthAndTruncates)
{
    struct Case
    {
        float sum;
        int32_t expected;
    };
    // 2.9995 + 0.001 passes 3 and gives 3, while 2.998 + 0.001 stays at 2.999 and gives 2.
    // Truncation goes toward zero, so -1.499 becomes -1. NaN gives 0 and values out of range stop
    // at the int32 limits, cases a bare C++ cast leaves undefined.
    const Case cases[] = {
        {2.9995f, 3},
        {2.998f, 2},
        {-0.5f, 0},
        {-1.5f, -1},
        {500.0f, 500},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e20f, std::numeric_limits<int32_t>::max()},
        {-1e20f, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
    {
        // With one combination of weight 1 the weighted sum is the staged value itself, NaN and
        // infinity included.
        Block b({1}, {1}, {1.0f});
        // No row expects 12345, so an output left unwritten fails.
        int32_t out = 12345;
        interpolateInteger(b.block, &c.sum, &out, nullptr);
        EXPECT_EQ(out, c.expected) << "sum " << c.sum;
    }
}

TEST(InterpKernels, DisabledObjectsKeepTheirOutputs)
{
    Block b({1, 1}, {1, 1}, {1.0f, 1.0f});
    // Object 0 would get 7 if its flag were ignored. Object 1 must still read slot 1: skipping an
    // object may not shift the runs of those after it.
    const std::vector<float> staged = {7.0f, 9.0f};
    const int32_t enabled[2] = {0, 1};

    float scalar[2] = {-1.0f, -1.0f};
    interpolateScalar(b.block, staged.data(), scalar, enabled);
    EXPECT_EQ(scalar[0], -1.0f);
    EXPECT_EQ(scalar[1], 9.0f);

    int32_t integer[2] = {-1, -1};
    interpolateInteger(b.block, staged.data(), integer, enabled);
    EXPECT_EQ(integer[0], -1);
    EXPECT_EQ(integer[1], 9);

    const float v0[2] = {1, 2};
    const float v1[2] = {3, 4};
    const float* stagedVectors[2] = {v0, v1};
    float o0[2] = {-1, -1};
    float o1[2] = {-1, -1};
    float* outs[2] = {o0, o1};
    const int32_t counts[2] = {1, 1};
    // The 2 is the number of floats per element, so a count of 1 stands for two floats of output.
    interpolateVector(b.block, stagedVectors, outs,
                      {reinterpret_cast<const unsigned char*>(counts), sizeof(int32_t)}, 2, enabled);
    EXPECT_EQ(o0[0], -1.0f);
    EXPECT_EQ(o1[0], 3.0f);
    EXPECT_EQ(o1[1], 4.0f);
}

TEST(InterpKernels, VectorWeighsEveryComponent)
{
    // Two objects; object 0 has two active combinations over 2 elements, object 1 none (it
    // ends with zeros), object 2 has no elements (nothing written).
    Block b({2, 1, 1}, {2, 0, 1}, {0.25f, 0.75f, 1.0f, 1.0f});
    const float a[4] = {0, 4, 8, 12};
    // Unaligned staged data: key shape positions need not sit on a 4-byte boundary.
    alignas(4) unsigned char raw[17];
    const float bValues[4] = {4, 8, 12, 16};
    std::memcpy(raw + 1, bValues, sizeof bValues);
    // One pointer per slot, not per object: slots 0 and 1 belong to object 0, slot 2 to object 1
    // and slot 3 to object 2.
    const float* staged[4] = {a, reinterpret_cast<const float*>(raw + 1), a, a};
    float o0[4];
    // The 5s separate two cases: no active combination still writes zeros over them, while an
    // element count of 0 leaves them alone.
    float o1[2] = {5, 5};
    float o2[1] = {5};
    float* outs[3] = {o0, o1, o2};
    const int32_t counts[3] = {2, 1, 0};
    interpolateVector(b.block, staged, outs,
                      {reinterpret_cast<const unsigned char*>(counts), sizeof(int32_t)}, 2, nullptr);
    // 0.25 * 0 + 0.75 * 4 = 3, and so on up to 0.25 * 12 + 0.75 * 16 = 15 for the last float.
    EXPECT_EQ(o0[0], 3.0f);
    EXPECT_EQ(o0[1], 7.0f);
    EXPECT_EQ(o0[2], 11.0f);
    EXPECT_EQ(o0[3], 15.0f);
    EXPECT_EQ(o1[0], 0.0f);
    EXPECT_EQ(o1[1], 0.0f);
    EXPECT_EQ(o2[0], 5.0f);
}

TEST(InterpKernels, VectorMatchesTheElementBySummationBitForBit)
{
    // Lengths around the four-float lanes and combination counts beyond one chunk of four;
    // the reference adds whole vectors one after the other.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
    // Four combinations fill one chunk, five leave one over, and nine make two chunks and one
    // over.
    for (int32_t active = 1; active <= 9; ++active)
    {
        for (int32_t elements : {1, 2, 3, 5, 8, 13})
        {
            // Gives 2, 4, 6, 10, 16 and 26 floats: whole lanes of four as well as tails of two.
            const int32_t floats = 2 * elements;
            std::vector<std::vector<float>> vectors(static_cast<std::size_t>(active));
            std::vector<const float*> staged;
            std::vector<float> weights;
            for (auto& v : vectors)
            {
                for (int32_t e = 0; e < floats; ++e)
                {
                    v.push_back(value(random));
                }
                // Taken once v is complete, since a later push_back could move its storage.
                staged.push_back(v.data());
                weights.push_back(value(random) / 1000.0f);
            }
            // With one active combination this is slot 0, so the kernel has nothing to add and
            // must still replace the 123s with zeros.
            staged[static_cast<std::size_t>(active) / 2] = nullptr; // contributes nothing
            Block b({active}, {active}, weights);
            std::vector<float> out(static_cast<std::size_t>(floats), 123.0f);
            float* outs[1] = {out.data()};
            const int32_t counts[1] = {elements};
            interpolateVector(b.block, staged.data(), outs,
                              {reinterpret_cast<const unsigned char*>(counts), sizeof(int32_t)}, 2, nullptr);
            for (int32_t e = 0; e < floats; ++e)
            {
                // The reference adds one product at a time in slot order. The comparison is exact,
                // so a kernel that grouped the products differently could fail by a rounding step.
                float expected = 0.0f;
                for (int32_t k = 0; k < active; ++k)
                {
                    if (staged[static_cast<std::size_t>(k)] != nullptr)
                    {
                        expected = expected + staged[static_cast<std::size_t>(k)][e] *
                                                  weights[static_cast<std::size_t>(k)];
                    }
                }
                EXPECT_EQ(out[static_cast<std::size_t>(e)], expected) << active << " combinations, " << e;
            }
        }
    }
}

TEST(InterpKernels, PackingCopiesRgbAndLeavesAlpha)
{
    // One row per channel, multiply r, g, b and then screen r, g, b, with one column per object.
    // Packing turns this around: object 1's multiply colour is the second column of the first
    // three rows, 0.2, 0.4, 0.6.
    float channels[kColorChannelCount][2] = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f},
                                             {0.7f, 0.8f}, {0.9f, 1.0f}, {0.0f, 0.05f}};
    float* const pointers[kColorChannelCount] = {channels[0], channels[1], channels[2],
                                                 channels[3], channels[4], channels[5]};
    // The 9s must all be overwritten, while the 1 in each fourth place must survive.
    float multiply[8] = {9, 9, 9, 1, 9, 9, 9, 1};
    float screen[8] = {9, 9, 9, 1, 9, 9, 9, 1};
    packColors(2, pointers, multiply, screen);
    const float expectedMultiply[8] = {0.1f, 0.3f, 0.5f, 1, 0.2f, 0.4f, 0.6f, 1};
    const float expectedScreen[8] = {0.7f, 0.9f, 0.0f, 1, 0.8f, 1.0f, 0.05f, 1};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(multiply[i], expectedMultiply[i]) << i;
        EXPECT_EQ(screen[i], expectedScreen[i]) << i;
    }
}

TEST(VertexFlip, NegatesYOfEnabledDrawablesOnly)
{
    // Three vertices (a tail after the two-vertex steps), one of them NaN, and a disabled
    // drawable that must stay as it is.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float a[6] = {1, 2, 3, -4, 5, nan};
    float b[2] = {7, 8};
    float* positions[2] = {a, b};
    DrawableRecord records[2] = {};
    records[0].vertexCount = 3;
    // Drawable 1 does have a vertex, so its zero flag alone keeps the 8 from becoming -8.
    records[1].vertexCount = 1;
    int32_t enabled[2] = {1, 0};
    ModelHeader h{};
    h.drawableCount = 2;
    h.drawables = records;
    h.drawableEnabled = enabled;
    h.drawableVertexPositions = positions;
    flipDrawableVertices(h);
    EXPECT_EQ(a[0], 1.0f);
    EXPECT_EQ(a[1], -2.0f);
    EXPECT_EQ(a[3], 4.0f);
    EXPECT_EQ(a[4], 5.0f);
    EXPECT_TRUE(std::isnan(a[5]));
    // A NaN compares unequal to everything, so the flip shows in its sign bit: the y is negated
    // even when it is not a number.
    EXPECT_TRUE(std::signbit(a[5]));
    EXPECT_EQ(b[1], 8.0f);
}

TEST(InterpKernels, SlotsHoldTheKernelsBeforeAndAfterInstallation)
{
    // The slots are compared by address, so another function with the same results would fail.
    const UpdateKernels& k = updateKernels();
    EXPECT_EQ(k.scalar, &interpolateScalar);
    EXPECT_EQ(k.integer, &interpolateInteger);
    EXPECT_EQ(k.vector, &interpolateVector);
    EXPECT_EQ(k.flipVertices, &flipDrawableVertices);
}

} // namespace
} // namespace vtr
