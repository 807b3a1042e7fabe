// The update's fast vertex loops against their plain one-element-at-a-time form: every bit of
// the instance must come out the same, on every modelkit preset and on the mappings alone
// with points inside, around and far outside a warp's grid.

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core_math.h"
#include "deformers.h"
#include "interp.h"
#include "model_fixture.h"

namespace vtr
{
namespace
{

using testing::LogCapture;

// Sets the plain form for the life of the object.
class PlainLoops
{
public:
    explicit PlainLoops(bool plain) : previous_(plainVertexLoops()) { plainVertexLoops() = plain; }
    ~PlainLoops() { plainVertexLoops() = previous_; }
    PlainLoops(const PlainLoops&) = delete;
    PlainLoops& operator=(const PlainLoops&) = delete;

private:
    bool previous_;
};

// Sets the widest lane step for the life of the object.
class WidestLanes
{
public:
    explicit WidestLanes(int widest) : previous_(widestLanes()) { widestLanes() = widest; }
    ~WidestLanes() { widestLanes() = previous_; }
    WidestLanes(const WidestLanes&) = delete;
    WidestLanes& operator=(const WidestLanes&) = delete;

private:
    int previous_;
};

// Every lane width the fast loops have; a processor without the wider ones runs the narrower.
constexpr int kLaneWidths[] = {4, 8, 16};

// Index of the first float whose bits differ, or -1.
int firstDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Coordinates that reach every region of a warp: inside, on the cell and grid edges, the
// border cells, beyond distance 2, and not a number.
float awkwardCoordinate(std::mt19937& random)
{
    static const float special[] = {0.0f,
                                    -0.0f,
                                    1.0f,
                                    std::nextafter(1.0f, 0.0f),
                                    0.5f,
                                    1.0f / 3.0f,
                                    2.0f / 3.0f,
                                    -2.0f,
                                    3.0f,
                                    -1.0f,
                                    2.0f,
                                    std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
    std::uniform_int_distribution<int> pick(0, 9);
    const int kind = pick(random);
    if (kind == 0)
    {
        std::uniform_int_distribution<std::size_t> which(0, sizeof special / sizeof special[0] - 1);
        return special[which(random)];
    }
    if (kind <= 6)
    {
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    }
    return std::uniform_real_distribution<float>(-3.5f, 4.5f)(random);
}

struct Mapped
{
    std::vector<float> points;
    std::vector<std::string> messages;
};

template <class Map> Mapped mapWith(bool plain, const std::vector<float>& in, bool inPlace, Map map)
{
    PlainLoops mode(plain);
    LogCapture log;
    Mapped result;
    const int32_t count = static_cast<int32_t>(in.size() / 2);
    if (inPlace)
    {
        result.points = in;
        map(result.points.data(), result.points.data(), count);
    }
    else
    {
        result.points.assign(in.size(), -7.0f);
        map(in.data(), result.points.data(), count);
    }
    result.messages = LogCapture::messages();
    return result;
}

TEST(FastVertexLoops, WarpAndRotationMappingsMatchThePlainLoop)
{
    std::mt19937 random(12);
    for (int round = 0; round < 60; ++round)
    {
        // Grids from one cell to several of each shape, triangles and quads.
        const int32_t rows = 1 + round % 4;
        const int32_t columns = 1 + (round / 4) % 5;
        const int32_t quad = round % 2;
        std::vector<float> points(2 * static_cast<std::size_t>((rows + 1) * (columns + 1)));
        for (float& p : points)
        {
            p = std::uniform_real_distribution<float>(-50.0f, 50.0f)(random);
        }
        const WarpGrid grid{rows, columns, quad, (rows + 1) * (columns + 1), points.data()};
        const RotationPose pose{30.0f,
                                std::uniform_real_distribution<float>(-400.0f, 400.0f)(random),
                                1.5f,
                                -2.25f,
                                0.8f + 0.01f * static_cast<float>(round),
                                round % 3 == 0,
                                round % 5 == 0};
        // Ragged lengths leave tails after the eight- and four-point steps; runs wholly inside
        // the grid (every third round) take only those steps.
        const std::size_t count =
            static_cast<std::size_t>(round % 13) + 8 * static_cast<std::size_t>(round % 4);
        std::vector<float> in(2 * count);
        for (float& c : in)
        {
            c = round % 3 == 0 ? std::uniform_real_distribution<float>(0.0f, 1.0f)(random)
                               : awkwardCoordinate(random);
        }
        for (bool inPlace : {false, true})
        {
            SCOPED_TRACE("round " + std::to_string(round) + (inPlace ? ", in place" : ""));
            auto warp = [&](const float* a, float* b, int32_t n) { warpTransformPoints(grid, a, b, n); };
            auto rotate = [&](const float* a, float* b, int32_t n)
            { rotationTransformPoints(pose, a, b, n); };
            const Mapped plainWarp = mapWith(true, in, inPlace, warp);
            const Mapped plainRotation = mapWith(true, in, inPlace, rotate);
            for (int widest : kLaneWidths)
            {
                WidestLanes lanes(widest);
                SCOPED_TRACE("lanes " + std::to_string(widest));
                const Mapped fastWarp = mapWith(false, in, inPlace, warp);
                EXPECT_EQ(firstDifference(fastWarp.points, plainWarp.points), -1);
                EXPECT_EQ(fastWarp.messages, plainWarp.messages);
                const Mapped fastRotation = mapWith(false, in, inPlace, rotate);
                EXPECT_EQ(firstDifference(fastRotation.points, plainRotation.points), -1);
            }
        }
    }
}

TEST(FastVertexLoops, ScalarSumsMatchThePlainLoop)
{
    // Runs of objects with 4, 2 and other combination counts, active counts from below 0 to
    // above the maximum, some objects disabled, and values that sum to -0, NaN and infinity.
    std::mt19937 random(5);
    const float specials[] = {0.0f,
                              -0.0f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              1e30f,
                              -1e30f,
                              1e-40f};
    for (int round = 0; round < 40; ++round)
    {
        const int32_t count = 1 + round % 19;
        std::vector<int32_t> max(static_cast<std::size_t>(count));
        std::vector<int32_t> active(max.size());
        std::vector<int32_t> enabled(max.size());
        int32_t total = 0;
        for (std::size_t i = 0; i < max.size(); ++i)
        {
            const int kinds[] = {4, 4, 4, 2, 2, 1, 8};
            max[i] = round % 3 == 0 ? 4 : kinds[std::uniform_int_distribution<int>(0, 6)(random)];
            active[i] = std::uniform_int_distribution<int32_t>(-1, max[i] + 1)(random);
            if (round % 4 == 0)
            {
                active[i] = max[i];
            }
            enabled[i] = std::uniform_int_distribution<int32_t>(0, 3)(random) == 0 ? 0 : 7;
            total += max[i];
        }
        // Three channels on one block, as the colour channels are.
        constexpr int kChannels = 3;
        std::vector<float> staged[kChannels];
        std::vector<float> weights(static_cast<std::size_t>(total));
        for (std::vector<float>& channel : staged)
        {
            channel.resize(weights.size());
            for (float& value : channel)
            {
                const bool special = std::uniform_int_distribution<int>(0, 5)(random) == 0;
                value = special ? specials[std::uniform_int_distribution<std::size_t>(0, 7)(random)]
                                : std::uniform_real_distribution<float>(-10.0f, 10.0f)(random);
            }
        }
        for (float& w : weights)
        {
            w = std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
        }
        for (bool withFlags : {true, false})
        {
            // [0] plain, one channel at a time; [1] fast, one at a time; [2] fast, all together.
            std::vector<float> out[3][kChannels];
            std::vector<float> weighted[3];
            for (int form = 0; form < 3; ++form)
            {
                PlainLoops mode(form == 0);
                weighted[form].assign(weights.size(), 0.0f);
                const InterpBlock block{count,         max.data(),    total, weighted[form].data(),
                                        active.data(), weights.data()};
                const float* in[kChannels];
                float* outs[kChannels];
                for (int c = 0; c < kChannels; ++c)
                {
                    out[form][c].assign(max.size(), -3.0f - static_cast<float>(c));
                    in[c] = staged[c].data();
                    outs[c] = out[form][c].data();
                }
                const int32_t* flags = withFlags ? enabled.data() : nullptr;
                if (form < 2)
                {
                    for (int c = 0; c < kChannels; ++c)
                    {
                        interpolateScalar(block, in[c], outs[c], flags);
                    }
                }
                else
                {
                    interpolateScalarChannels(block, in, outs, kChannels, flags);
                }
            }
            SCOPED_TRACE("round " + std::to_string(round));
            for (int form = 1; form < 3; ++form)
            {
                for (int c = 0; c < kChannels; ++c)
                {
                    EXPECT_EQ(firstDifference(out[0][c], out[form][c]), -1) << form << " " << c;
                }
                EXPECT_EQ(firstDifference(weighted[0], weighted[form]), -1) << form;
            }
        }
    }
}

// Runs one update of `m` from the state `before` in the given form and returns the whole
// instance block. The block stays at one address, so its pointers compare equal too.
std::vector<unsigned char> updateFrom(testing::LoadedModel& m, const std::vector<unsigned char>& before,
                                      bool plain)
{
    PlainLoops mode(plain);
    std::memcpy(m.block.get(), before.data(), before.size());
    m.update();
    const unsigned char* bytes = static_cast<const unsigned char*>(m.block.get());
    return std::vector<unsigned char>(bytes, bytes + m.size);
}

// Parameter values for frame `frame`: between keys, on keys, outside the range and unchanged.
void setFrame(testing::LoadedModel& m, std::mt19937& random, int frame)
{
    const int32_t count = vtrGetParameterCount(m.model);
    // Packed sections leave the ranges and key values unaligned: read them bytewise.
    auto at = [](const auto* p)
    {
        std::remove_const_t<std::remove_reference_t<decltype(*p)>> value;
        std::memcpy(&value, p, sizeof value);
        return value;
    };
    const float* minimum = vtrGetParameterMinimumValues(m.model);
    const float* maximum = vtrGetParameterMaximumValues(m.model);
    const float** keys = vtrGetParameterKeyValues(m.model);
    const int32_t* keyCounts = vtrGetParameterKeyCounts(m.model);
    float* values = m.parameters();
    for (int32_t p = 0; p < count; ++p)
    {
        const float low = at(minimum + p);
        const float high = at(maximum + p);
        const float range = high - low;
        switch ((frame + p) % 4)
        {
        case 0:
            break; // unchanged
        case 1:
            if (at(keyCounts + p) > 0)
            {
                std::uniform_int_distribution<int32_t> key(0, at(keyCounts + p) - 1);
                values[p] = at(at(keys + p) + key(random));
            }
            break;
        default:
            values[p] =
                std::uniform_real_distribution<float>(low - 0.3f * range, high + 0.3f * range)(random);
            break;
        }
    }
    float* opacities = m.partOpacities();
    for (int32_t i = 0; i < vtrGetPartCount(m.model); ++i)
    {
        opacities[i] = std::uniform_real_distribution<float>(-0.2f, 1.2f)(random);
    }
}

void expectSameFrames(testing::LoadedModel& m, const std::string& name)
{
    ASSERT_NE(m.model, nullptr) << name;
    std::mt19937 random(7);
    const unsigned char* bytes = static_cast<const unsigned char*>(m.block.get());
    for (int frame = 0; frame < 12; ++frame)
    {
        setFrame(m, random, frame);
        if (frame % 5 == 4)
        {
            vtrResetDrawableDynamicFlags(m.model);
        }
        const std::vector<unsigned char> before(bytes, bytes + m.size);
        const std::vector<unsigned char> plain = updateFrom(m, before, true);
        for (int widest : kLaneWidths)
        {
            WidestLanes lanes(widest);
            const std::vector<unsigned char> fast = updateFrom(m, before, false);
            ASSERT_EQ(plain.size(), fast.size());
            std::size_t first = 0;
            while (first < fast.size() && fast[first] == plain[first])
            {
                ++first;
            }
            ASSERT_EQ(first, fast.size())
                << name << ", frame " << frame << ", lanes " << widest << ": first differing byte";
        }
    }
}

TEST(FastVertexLoops, EveryPresetUpdatesToTheSameBitsAsThePlainLoops)
{
    for (int version = 1; version <= 6; ++version)
    {
        for (const std::string& preset : modelkit::presetNames())
        {
            // Packed sections leave the key shape positions unaligned.
            for (int alignment : {64, 1})
            {
                auto m = testing::loadModel(modelkit::preset(preset, version), version, version % 2 == 0,
                                            alignment);
                expectSameFrames(*m, preset + " v" + std::to_string(version) + " alignment " +
                                         std::to_string(alignment));
            }
        }
    }
}

TEST(FastVertexLoops, DeepChainsUpdateToTheSameBitsAsThePlainLoops)
{
    // The benchmark's shapes: warps and rotations alternating up to four deep, with odd vertex
    // counts so that every run has a tail.
    for (int depth = 0; depth <= 4; ++depth)
    {
        for (bool quadWarps : {false, true})
        {
            modelkit::GridOptions options;
            options.drawables = 5;
            options.verticesPerDrawable = 23;
            options.deformerDepth = depth;
            options.quadWarps = quadWarps;
            auto m = testing::loadModel(modelkit::gridModel(options), 4);
            expectSameFrames(*m, "depth " + std::to_string(depth) + (quadWarps ? " quads" : " triangles"));
        }
    }
}

} // namespace
} // namespace vtr
