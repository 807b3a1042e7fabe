/*
 * Checks how single values and whole parameter sets are shifted, unshifted and scaled around the
 * resting value of a source. Table rows pair an operation with an id, an item and an expected
 * number, and one shared check runs each row through the matching static function. The last test
 * uses an adjuster instance that holds items by id instead. The expected numbers depend on the
 * range, resting value and wrap flag registered for each id, and one test registers an attribute
 * of its own while it runs.
 */
#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/source_parameters_adjuster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;

namespace
{

using Item = SourceParametersAdjuster::AdjustItem;
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

enum class Op
{
    Shift,
    Unshift,
    Adjust
};

float run(Op op, float value, const QString& id, const Item& item)
{
    switch (op)
    {
    case Op::Shift:
        return SourceParametersAdjuster::shift(value, id, item);
    case Op::Unshift:
        return SourceParametersAdjuster::unshift(value, id, item);
    case Op::Adjust:
        return SourceParametersAdjuster::adjust(value, id, item);
    }
    // Reached only by a value outside the enumerators; the NaN then fails the row in check().
    return notANumber;
}

struct Case
{
    Op op;
    float value;
    const char* id;
    // The offset comes first, then the gain below the resting value, then the gain above it.
    Item item;
    float expected;
};

void check(const Case& c)
{
    const float result = run(c.op, c.value, QString::fromLatin1(c.id), c.item);
    // Infinity is a legal result, since one row expects it, so NaN alone is ruled out here.
    EXPECT_FALSE(std::isnan(result)) << c.id << " " << c.value;
    EXPECT_FLOAT_EQ(result, c.expected) << c.id << " " << c.value << " op " << int(c.op);
}

} // namespace

TEST(SourceParametersAdjusterTest, ShiftableIds)
{
    // For these ids the offset of an item is ignored: shifting "EyeOpenLeft" at 10 by 4 leaves 10
    // in the table below.
    for (const char* id : {"EyeOpenLeft", "EyeOpenRight", "MouthOpen", "MouthSpread"})
    {
        EXPECT_FALSE(SourceParametersAdjuster::shiftable(QString::fromLatin1(id))) << id;
    }
    // The id must match exactly. Another case, a trailing space or a prefix makes it a different
    // id, and empty or unregistered ids count as shiftable.
    for (const char* id : {"Yaw", "eyeOpenLeft", "MouthOpen ", "LipSyncMouthOpen", "", "Unregistered"})
    {
        EXPECT_TRUE(SourceParametersAdjuster::shiftable(QString::fromLatin1(id))) << id;
    }
}

TEST(SourceParametersAdjusterTest, ShiftWrapAndGains)
{
    const Item neutral4{4, 1, 1};
    const Item circular{-20, 1, 1};
    // "Yaw" at 10 lies above its rest and is halved to 5, while -10 lies below and is doubled to
    // -20. Around the rest of 1, 1.5 becomes 1 + 0.5 x 0.5 = 1.25.
    const Item gains{0, 2, 0.5f};
    // "Yaw" rests at 0 in -30..30, "EyeOpenLeft" at 1 in 0..2; hand angles wrap in -180..180.
    for (const Case& c : {
             // Shift subtracts the offset and unshift adds it, then circular ids wrap: 170 + 20 =
             // 190 becomes -170. The wrapped range includes -180 but not 180. Positions are held
             // within -1..1 after scaling, so 0.3 x 100 ends at 1.
             Case{Op::Shift, 10, "Yaw", neutral4, 6},
             Case{Op::Shift, 10, "EyeOpenLeft", neutral4, 10},
             Case{Op::Unshift, 6, "Yaw", neutral4, 10},
             Case{Op::Shift, 170, "HandLeftAngleX", circular, -170},
             Case{Op::Unshift, -170, "HandLeftAngleX", circular, 170},
             Case{Op::Shift, -180, "HandRightAngleZ", {0, 1, 1}, -180},
             Case{Op::Shift, 180, "HandRightAngleZ", {0, 1, 1}, -180},
             Case{Op::Shift, 1000, "HandRightAngleZ", {0, 1, 1}, -80},
             Case{Op::Adjust, 10, "Yaw", gains, 5},
             Case{Op::Adjust, -10, "Yaw", gains, -20},
             Case{Op::Adjust, 0, "Yaw", gains, 0},
             Case{Op::Adjust, 1.5f, "EyeOpenLeft", gains, 1.25f},
             Case{Op::Adjust, 0.5f, "EyeOpenLeft", {5, 2, 0.5f}, 0},
             // Circular sources are shifted and wrapped, never scaled.
             Case{Op::Adjust, 170, "HandLeftAngleX", {-20, 3, 3}, -170},
             Case{Op::Adjust, 0.3f, "PositionX", {0, 100, 100}, 1},
             Case{Op::Adjust, -0.3f, "PositionY", {0, 100, 100}, -1},
             Case{Op::Adjust, 0.3f, "PositionZ", {0.2f, 2, 2}, 0.2f},
             // An unregistered id rests at 0 and does not wrap.
             Case{Op::Adjust, 500, "Unregistered", {100, 1, 0.5f}, 200},
         })
    {
        check(c);
    }
}

TEST(SourceParametersAdjusterTest, NonFiniteValuesNeverBecomeNaN)
{
    SourceAttributes::Attribute flat;
    flat.id = "AdjusterFlatCircle";
    // With max equal to min the wrap period is 0, so a remainder by it would be NaN.
    flat.max = flat.min = 5;
    flat.base = 5;
    flat.repeat = true;
    ASSERT_TRUE(SourceAttributes::append(flat));
    const Item item{1, 0, 0};
    for (const Case& c : {
             // On a circle an infinite value has no position: the resting value.
             Case{Op::Shift, inf, "HandLeftAngleX", item, 0},
             Case{Op::Unshift, -inf, "HandLeftAngleX", item, 0},
             Case{Op::Adjust, inf, "HandLeftAngleZ", item, 0},
             // A circle of zero width does not wrap.
             Case{Op::Shift, 7, "AdjusterFlatCircle", item, 6},
             Case{Op::Adjust, 7, "AdjusterFlatCircle", item, 6},
             // Gain 0 times an infinite difference is no NaN: the value stays unscaled.
             Case{Op::Adjust, inf, "Yaw", item, inf},
             Case{Op::Adjust, -inf, "PositionX", item, -1},
             Case{Op::Adjust, notANumber, "Yaw", item, 0},
             Case{Op::Shift, notANumber, "EyeOpenLeft", item, 1},
             // Non-finite parts of an item are not applied.
             Case{Op::Shift, 10, "Yaw", {notANumber, 1, 1}, 10},
             Case{Op::Shift, 10, "HandLeftAngleX", {inf, 1, 1}, 10},
             Case{Op::Adjust, 10, "Yaw", {0, 1, inf}, 10},
             Case{Op::Adjust, -10, "Yaw", {0, notANumber, 1}, -10},
         })
    {
        check(c);
    }
    // The registry outlives the test, so the entry must go before other tests use it.
    SourceAttributes::remove(flat.id);
}

TEST(SourceParametersAdjusterTest, SetFormsTouchOnlyItemsThatMatch)
{
    SourceParametersAdjuster adjuster;
    adjuster.insert("Yaw", {4, 2, 0.5f});
    adjuster.insert("Pitch", {1, 1, 1}); // absent from the values
    adjuster.insert("HandLeftAngleX", {-20, 1, 1});
    // "Roll" has a value but no item and must pass through unchanged; "Pitch" has an item but no
    // value and must not appear in any result.
    const SourceParameters values{{"Yaw", 10}, {"Roll", 3}, {"HandLeftAngleX", 170}};

    EXPECT_EQ(adjuster.shift(values).values(),
              SourceParameters({{"Yaw", 6}, {"Roll", 3}, {"HandLeftAngleX", -170}}).values());
    EXPECT_EQ(adjuster.unshift(values).values(),
              SourceParameters({{"Yaw", 14}, {"Roll", 3}, {"HandLeftAngleX", 150}}).values());
    // "Yaw" is shifted before it is scaled: (10 - 4) x 0.5 = 3.
    EXPECT_EQ(adjuster.adjust(values).values(),
              SourceParameters({{"Yaw", 3}, {"Roll", 3}, {"HandLeftAngleX", -170}}).values());
    EXPECT_TRUE(adjuster.adjust(SourceParameters()).isEmpty());
}
