#include "collaboration/beam/frame_coding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace Tavrin::Selvo::Vevo::Collaboration
{
namespace
{

std::vector<int> setBits(const QBitArray& mask)
{
    std::vector<int> bits;
    for (qsizetype i = 0; i < mask.size(); ++i)
    {
        if (mask.testBit(i))
        {
            bits.push_back(int(i));
        }
    }
    return bits;
}

std::vector<int> range(int from, int to)
{
    std::vector<int> r(size_t(to - from));
    std::iota(r.begin(), r.end(), from);
    return r;
}

CommonData ints(int n, int16_t value = 0)
{
    CommonData data;
    data.type = Beam::FrameData::Model;
    data.intValues.assign(size_t(n), value);
    return data;
}

TEST(QuantisationTest, ValuesMapOntoTheInt16RangeAndBack)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float value, min, max;
        int16_t expected;
    } cases[] = {
        {0.5f, 0, 1, -1},       {0, 0, 1, -32768},    {1, 0, 1, 32767}, {2, 0, 1, 32767},
        {-1, 0, 1, -32768},     {3, 3, 3, -32768},    {4, 3, 3, 32767}, {nan, 0, 1, -32768},
        {-30, -30, 30, -32768}, {30, -30, 30, 32767},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(toInt16(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
    }
    EXPECT_FLOAT_EQ(toFloat(-32768, -30, 30), -30);
    EXPECT_FLOAT_EQ(toFloat(32767, -30, 30), 30);
    EXPECT_FLOAT_EQ(toFloat(1234, 3, 3), 3);
    EXPECT_NEAR(toFloat(toInt16(0.25f, 0, 1), 0, 1), 0.25f, 1.0f / 65535);
}

TEST(FrameDataCreatorTest, FewSlotsAreAllSentEveryFrame)
{
    FrameDataCreator creator;
    for (int frame = 0; frame < 3; ++frame)
    {
        const Beam::FrameData out = creator.create(ints(40, 7));
        EXPECT_EQ(setBits(out.intChanges), range(0, 40));
        EXPECT_EQ(out.intValues, std::vector<int16_t>(40, 7));
    }
}

TEST(FrameDataCreatorTest, TheRefreshWindowWrapsPastTheEnd)
{
    FrameDataCreator creator;
    const CommonData data = ints(100);
    EXPECT_EQ(setBits(creator.create(data).intChanges), range(0, 64));
    std::vector<int> second = range(0, 28);
    const std::vector<int> tail = range(64, 100);
    second.insert(second.end(), tail.begin(), tail.end());
    EXPECT_EQ(setBits(creator.create(data).intChanges), second);
    EXPECT_EQ(setBits(creator.create(data).intChanges), range(28, 92));
}

TEST(FrameDataCreatorTest, TheIntBudgetTakesTheWindowAndTheLargestChanges)
{
    CommonData data = ints(1000);
    // Slots 500..999 change, by more the later the slot; slot 600 jumps across the whole range.
    for (int i = 500; i < 1000; ++i)
    {
        data.intValues[size_t(i)] = int16_t(i);
    }
    data.intValues[600] = 32767;
    CommonData start = ints(1000);
    start.intValues[600] = -32768;
    FrameDataCreator jumping;
    jumping.create(start);
    const Beam::FrameData out = jumping.create(data);
    EXPECT_EQ(out.intValues.size(), 320u);
    const std::vector<int> bits = setBits(out.intChanges);
    // The window [64, 128) and the 256 largest changes: 600 first, then the top of the range.
    EXPECT_EQ(std::count_if(bits.begin(), bits.end(), [](int b) { return b >= 64 && b < 128; }), 64);
    EXPECT_NE(std::find(bits.begin(), bits.end(), 600), bits.end());
    EXPECT_NE(std::find(bits.begin(), bits.end(), 999), bits.end());
    EXPECT_EQ(std::find(bits.begin(), bits.end(), 500), bits.end());
}

TEST(FrameDataCreatorTest, FloatChangesAboveTheEpsilonAreSentBesideTheWindow)
{
    FrameDataCreator creator;
    CommonData data;
    data.type = Beam::FrameData::Tracking;
    data.floatValues.assign(78, 1.0f);
    creator.create(data);
    data.floatValues[20] += 0.001f;
    data.floatValues[30] = 1.0f + 1.1920929e-7f;
    data.floatValues[40] = -5.0f;
    data.floatValues[4] = 9.0f;
    const Beam::FrameData out = creator.create(data);
    std::vector<int> expected = range(8, 16);
    expected.insert(expected.begin(), 4);
    expected.push_back(20);
    expected.push_back(40);
    EXPECT_EQ(setBits(out.floatChanges), expected);
    EXPECT_EQ(out.floatValues.size(), expected.size());
    EXPECT_EQ(out.floatValues.front(), 9.0f);
}

TEST(FrameDataLoaderTest, ARecordIsCompleteOnceEverySlotArrivedSinceTheLastReset)
{
    FrameDataCreator creator;
    FrameDataLoader loader;
    CommonData data = ints(100);
    data.intValues[99] = 42;
    EXPECT_FALSE(loader.apply(creator.create(data)));
    EXPECT_TRUE(loader.apply(creator.create(data)));
    EXPECT_EQ(loader.data().intValues, data.intValues);

    // A new revision, and then a longer record, each wait for a full pass again.
    data.revision = 1;
    EXPECT_FALSE(loader.apply(creator.create(data)));
    EXPECT_TRUE(loader.apply(creator.create(data)));
    data.intValues.push_back(5);
    Beam::FrameData longer = creator.create(data);
    if (longer.intChanges.testBit(100))
    {
        longer = creator.create(data); // the window covered the new slot: wait for one that does not
    }
    ASSERT_FALSE(longer.intChanges.testBit(100));
    EXPECT_FALSE(loader.apply(longer));
    EXPECT_EQ(loader.data().intValues.size(), 101u);
    EXPECT_EQ(loader.data().intValues[100], 0);

    // Another frame type starts afresh too.
    CommonData tracking;
    tracking.type = Beam::FrameData::Tracking;
    tracking.floatValues.assign(78, 0.0f);
    FrameDataCreator trackingCreator;
    EXPECT_FALSE(loader.apply(trackingCreator.create(tracking)));
}

TEST(FrameDataLoaderTest, LoadersConvergeWithinTheBoundFromEveryStartingPoint)
{
    // ceil(n / 64) int frames and ceil(n / 8) float frames, from a creator already in its run.
    for (const auto& [intSlots, floatSlots] :
         std::vector<std::pair<int, int>>{{100, 16}, {1000, 78}, {0, 78}})
    {
        CommonData data = ints(intSlots);
        data.floatValues.assign(size_t(floatSlots), 0.0f);
        FrameDataCreator creator;
        for (int skip = 0; skip < 5; ++skip)
        {
            creator.create(data);
        }
        FrameDataLoader loader;
        const int bound = std::max((intSlots + 63) / 64, (floatSlots + 7) / 8);
        int frames = 0;
        while (!loader.apply(creator.create(data)))
        {
            ASSERT_LT(++frames, bound) << intSlots << "/" << floatSlots;
        }
    }
}

TEST(FrameDataLoaderTest, AFrameWhoseValuesDoNotMatchItsMasksIsDropped)
{
    FrameDataLoader loader;
    Beam::FrameData frame;
    frame.type = Beam::FrameData::Tracking;
    frame.floatChanges = QBitArray(4, true);
    frame.floatValues = {1, 2};
    EXPECT_FALSE(loader.apply(frame));
    EXPECT_TRUE(loader.data().floatValues.empty());
    EXPECT_EQ(loader.data().type, Beam::FrameData::None);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Collaboration
