// Corrupted images from modelkit output: whatever the check lets through must revive, initialise
// and update inside its memory (the sanitizer build proves it), and whatever it refuses is
// refused with exactly one message. Seeded, so every run sees the same images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "moc3_layout.h"
#include "moc3_test_support.h"
#include "vtrCore.h"

namespace
{

using namespace vtr::moc3;
using vtr::testing::LogCapture;
using Image = std::vector<uint8_t>;

// splitmix64: small, and the same sequence on every platform.
class Rng
{
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Next() % n); }

private:
    uint64_t state_;
};

constexpr uint64_t kSeed = 0x5E1F0C0DEull;
constexpr int kMutantsPerBase = 8000; // 36 bases: 288000 images, about 30 s under the sanitizers
constexpr uint32_t kLargestInstance = 64u << 20;

struct Base
{
    Image bytes;
    int version;
};

std::vector<Base> Bases()
{
    std::vector<Base> bases;
    const char* presets[] = {"simple", "grid", "features"};
    const int alignments[] = {1, 4, 64};
    for (int version = 1; version <= 6; ++version)
    {
        for (const bool big : {false, true})
        {
            for (int p = 0; p < 3; ++p)
            {
                modelkit::WriteOptions options;
                options.version = version;
                options.bigEndian = big;
                options.sectionAlignment = alignments[(version + p + (big ? 1 : 0)) % 3];
                // The grid's drawables share their UV, index and key shape runs in one byte order.
                options.shareRuns = p == 1 && big;
                bases.push_back(
                    {modelkit::writeMoc3(modelkit::preset(presets[p], version), options), version});
            }
        }
    }
    return bases;
}

int32_t Extreme(Rng& rng, int32_t near)
{
    switch (rng.Below(10))
    {
    case 0:
        return 0;
    case 1:
        return -1;
    case 2:
        return 1;
    case 3:
        return near;
    case 4:
        return static_cast<int32_t>(static_cast<uint32_t>(near) + 1u);
    case 5:
        return static_cast<int32_t>(static_cast<uint32_t>(near) - 1u);
    case 6:
        return std::numeric_limits<int32_t>::max();
    case 7:
        return std::numeric_limits<int32_t>::min();
    case 8:
        return static_cast<int32_t>(rng.Below(100));
    default:
        return static_cast<int32_t>(rng.Next());
    }
}

// A random element of a non-empty section of 4- or 2-byte elements, or -1.
int32_t PickSection(const Image& image, int version, Rng& rng, bool floatsOnly)
{
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        const auto s = static_cast<int32_t>(2 + rng.Below(static_cast<uint32_t>(LastSection(version)) - 1));
        const Element e = kSectionInfo[s].element;
        const bool wanted = floatsOnly ? e == Element::kF32 : (e == Element::kI32 || e == Element::kU16);
        if (wanted && modelkit::count(image, kSectionInfo[s].count) > 0)
            return s;
    }
    return -1;
}

void Mutate(Image& image, int version, Rng& rng)
{
    try
    {
        switch (rng.Below(6))
        {
        case 0:
        { // flip bits anywhere
            for (uint32_t k = 1 + rng.Below(4); k > 0; --k)
            {
                image[rng.Below(static_cast<uint32_t>(image.size()))] ^=
                    static_cast<uint8_t>(1u << rng.Below(8));
            }
            break;
        }
        case 1:
        { // an index, begin, count or flag
            const int32_t s = PickSection(image, version, rng, false);
            if (s < 0)
                break;
            const int32_t n = modelkit::count(image, kSectionInfo[s].count);
            const auto i = rng.Below(static_cast<uint32_t>(n));
            const int32_t old = static_cast<int32_t>(modelkit::element(image, s, i));
            modelkit::setElement(image, s, i, static_cast<uint32_t>(Extreme(rng, old)));
            break;
        }
        case 2:
        { // a count
            const auto entry = static_cast<int>(rng.Below(kCountEntryTotal));
            if (!HasCount(static_cast<uint32_t>(version), entry))
                break;
            modelkit::setCount(image, entry, Extreme(rng, modelkit::count(image, entry)));
            break;
        }
        case 3:
        { // a section offset
            const auto s = static_cast<int>(rng.Below(static_cast<uint32_t>(LastSection(version)) + 1));
            const auto old = static_cast<int32_t>(modelkit::sectionOffset(image, s));
            const int32_t value = rng.Below(2)
                                      ? static_cast<int32_t>(static_cast<uint32_t>(old) + rng.Below(9) - 4u)
                                      : Extreme(rng, old);
            modelkit::setSectionOffset(image, s, static_cast<uint32_t>(value));
            break;
        }
        case 4:
        { // truncation, keeping a multiple of 64
            const std::size_t cut = 64 * (1 + rng.Below(static_cast<uint32_t>(image.size() / 64)));
            image.resize(image.size() > cut ? image.size() - cut : 64);
            break;
        }
        default:
        { // a float the update computes with
            const int32_t s = PickSection(image, version, rng, true);
            if (s < 0)
                break;
            const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    1e30f,
                                    -1e30f,
                                    0.0f,
                                    1e-40f,
                                    -0.0f};
            const auto i = rng.Below(static_cast<uint32_t>(modelkit::count(image, kSectionInfo[s].count)));
            modelkit::setFloat(image, s, i, values[rng.Below(8)]);
            break;
        }
        }
    }
    catch (const std::exception&)
    {
        // The patch helpers refuse places the image lacks: the image stays as it was.
    }
}

struct AlignedFree
{
    void operator()(void* p) const { std::free(p); }
};

void ExpectRenderOrdersInRange(const vtrModel* model)
{
    const int32_t total = vtrGetDrawableCount(model) + vtrGetOffscreenCount(model);
    const int32_t* orders = vtrGetRenderOrders(model);
    for (int32_t i = 0; i < total; ++i)
    {
        ASSERT_GE(orders[i], 0);
        ASSERT_LT(orders[i], total);
    }
}

// A value of a run in the moc, whose sections may be packed.
template <class T> T At(const T* run, int32_t i)
{
    T value;
    std::memcpy(&value, run + i, sizeof value);
    return value;
}

// What the renderer indexes with after revive: every triangle names its own drawable's vertices and
// every mask a drawable, however the runs overlap.
void ExpectRunsInsideTheirDrawables(const vtrModel* model)
{
    const int32_t drawables = vtrGetDrawableCount(model);
    const int32_t* vertexCounts = vtrGetDrawableVertexCounts(model);
    const int32_t* indexCounts = vtrGetDrawableIndexCounts(model);
    const uint16_t** indices = vtrGetDrawableIndices(model);
    const int32_t* maskCounts = vtrGetDrawableMaskCounts(model);
    const int32_t** masks = vtrGetDrawableMasks(model);
    for (int32_t d = 0; d < drawables; ++d)
    {
        const uint16_t* run = At(indices, d);
        for (int32_t j = 0; j < At(indexCounts, d); ++j)
            ASSERT_LT(At(run, j), At(vertexCounts, d)) << "drawable " << d;
        const int32_t* maskRun = At(masks, d);
        for (int32_t k = 0; k < At(maskCounts, d); ++k)
        {
            ASSERT_GE(At(maskRun, k), 0) << "drawable " << d;
            ASSERT_LT(At(maskRun, k), drawables) << "drawable " << d;
        }
    }
}

// Revives a checked image, lays out an instance and updates it with awkward inputs.
void Exercise(modelkit::AlignedBuffer& block, Rng& rng, int& evaluated)
{
    vtrMoc* moc = vtrReviveMocInPlace(block.data(), static_cast<uint32_t>(block.size()));
    ASSERT_NE(moc, nullptr);
    const uint32_t size = vtrGetSizeofModel(moc);
    if (size == 0 || size > kLargestInstance)
        return;
    const std::size_t rounded = (static_cast<std::size_t>(size) + 15) / 16 * 16;
    std::unique_ptr<void, AlignedFree> memory(std::aligned_alloc(16, rounded));
    vtrModel* model = vtrInitializeModelInPlace(moc, memory.get(), size);
    ASSERT_NE(model, nullptr);
    ++evaluated;
    ExpectRenderOrdersInRange(model);
    ExpectRunsInsideTheirDrawables(model);

    const float inputs[] = {0.0f,  0.5f,   -1.0f, 1.0f,
                            45.0f, -1e20f, 1e20f, std::numeric_limits<float>::quiet_NaN()};
    for (int round = 0; round < 2; ++round)
    {
        float* values = vtrGetParameterValues(model);
        for (int32_t p = 0; p < vtrGetParameterCount(model); ++p)
            values[p] = inputs[rng.Below(8)];
        float* opacities = vtrGetPartOpacities(model);
        for (int32_t p = 0; p < vtrGetPartCount(model); ++p)
            opacities[p] = inputs[rng.Below(8)];
        vtrUpdateModel(model);
        vtrResetDrawableDynamicFlags(model);
    }
    ExpectRenderOrdersInRange(model);
}

TEST(MocMutation, CheckedImagesStayInsideTheirMemory)
{
    LogCapture log;
    testing::internal::CaptureStdout(); // one banner per revive
    Rng rng(kSeed);
    int refused = 0;
    int passed = 0;
    int evaluated = 0;
    for (const Base& base : Bases())
    {
        for (int n = 0; n < kMutantsPerBase; ++n)
        {
            Image image = base.bytes;
            for (uint32_t k = 1 + rng.Below(3); k > 0; --k)
                Mutate(image, base.version, rng);
            modelkit::AlignedBuffer block(image);
            LogCapture::messages().clear();
            if (vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size())) == 0)
            {
                ++refused;
                ASSERT_EQ(LogCapture::messages().size(), 1u) << "refusals report exactly one message";
                continue;
            }
            ASSERT_TRUE(LogCapture::messages().empty());
            ++passed;
            Exercise(block, rng, evaluated);
            if (HasFatalFailure())
                break;
        }
        if (HasFatalFailure())
            break;
    }
    testing::internal::GetCapturedStdout();
    // Both outcomes are common, or the corruption is too weak or too strong to prove anything.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(evaluated, 1000);
    std::printf("mutants: %d refused, %d passed, %d evaluated\n", refused, passed, evaluated);
}

} // namespace
