/*
 * Checks one adjuster row: how its id picks a base and a registered range, how edits become
 * scales, and how recorded samples become a range. A row keeps a neutral value and two scales, and
 * each shown end follows from them as base + (registered end - base) / scale. So a larger scale
 * means a narrower range, and 1 means the registered one. The tests write through the setters,
 * read the ends back and count signals, since a signal for an unchanged value would cause needless
 * writes in whoever stores the rows.
 */
#include "qml/camera/adjuster_item.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Tavrin::Selvo::Vevo::Qml::AdjusterItem;

namespace
{

// Every signal that tells of a change of the triple or the range.
struct RangeSpies
{
    // Counting starts here, so changes made before the spies are built do not show in the totals.
    explicit RangeSpies(AdjusterItem& item)
        : lower(&item, &AdjusterItem::lowerScaleChanged), upper(&item, &AdjusterItem::upperScaleChanged),
          min(&item, &AdjusterItem::minChanged), max(&item, &AdjusterItem::maxChanged),
          defaultValue(&item, &AdjusterItem::defaultValueChanged)
    {
    }
    // One sum for all five signals, for the tests that expect complete silence.
    int total() const
    {
        return lower.count() + upper.count() + min.count() + max.count() + defaultValue.count();
    }

    QSignalSpy lower, upper, min, max, defaultValue;
};

} // namespace

TEST(AdjusterItem, StartsOnTheRegisteredRangeAndResetEmitsNothingThere)
{
    AdjusterItem yaw(3, QStringLiteral("Yaw"), nullptr);
    EXPECT_EQ(yaw.index(), 3);
    EXPECT_EQ(yaw.base(), 0.0f);
    EXPECT_EQ(yaw.min(), -30.0f);
    EXPECT_EQ(yaw.max(), 30.0f);
    EXPECT_EQ(yaw.defaultMin(), -30.0f);
    EXPECT_EQ(yaw.defaultMax(), 30.0f);
    RangeSpies spies(yaw);
    yaw.reset();
    EXPECT_EQ(spies.total(), 0);

    // These give the scales 2 (30 / 15) and 3 (30 / 10), so the reset has something to undo on
    // both sides.
    yaw.setMin(-15);
    yaw.setMax(10);
    yaw.setDefaultValue(4);
    yaw.reset();
    EXPECT_EQ(yaw.lowerScale(), 1.0f);
    EXPECT_EQ(yaw.upperScale(), 1.0f);
    EXPECT_EQ(yaw.min(), -30.0f);
    EXPECT_EQ(yaw.max(), 30.0f);
    EXPECT_EQ(yaw.defaultValue(), 4.0f) << "reset keeps the neutral value";
}

TEST(AdjusterItem, SetMinAndMaxTurnTheWrittenEndIntoABoundedScale)
{
    // The expected scale is (registered end - base) / (written - base), held within 0.01 ... 100.
    // Writing -0.5 gives -1 / -0.5 = 2. Writing -1000 gives 0.001, raised to 0.01, and the minimum
    // becomes -1 / 0.01 = -100.
    struct Case
    {
        float written;
        float scale; // 1 when nothing changes
        float end;
    };
    // "PositionX": base 0, registered range -1 ... 1.
    const Case minimums[] = {
        {-0.5f, 2.0f, -0.5f},
        {-0.001f, 100.0f, -0.01f}, // bounded, so the minimum is not the one written
        {-1000.0f, 0.01f, -100.0f},
        {0.0f, 1.0f, -1.0f}, // at the base: nothing
        {0.5f, 1.0f, -1.0f}, // above it: nothing
        {std::nanf(""), 1.0f, -1.0f},
    };
    for (const Case& c : minimums)
    {
        SCOPED_TRACE(c.written);
        AdjusterItem item(0, QStringLiteral("PositionX"), nullptr);
        RangeSpies spies(item);
        item.setMin(c.written);
        EXPECT_FLOAT_EQ(item.lowerScale(), c.scale);
        EXPECT_FLOAT_EQ(item.min(), c.end);
        EXPECT_EQ(item.upperScale(), 1.0f);
        // A scale of 1 in the table marks the refused writes, which must also stay silent.
        const bool changed = c.scale != 1.0f;
        EXPECT_EQ(spies.lower.count(), changed ? 1 : 0);
        ASSERT_EQ(spies.min.count(), changed ? 1 : 0);
        if (changed)
        {
            // The signal carries the end that results, not the one written: for -0.001 it says
            // -0.01.
            EXPECT_FLOAT_EQ(spies.min.at(0).at(0).toFloat(), c.end);
        }
        EXPECT_EQ(spies.upper.count() + spies.max.count(), 0);
    }
    const Case maximums[] = {
        {0.25f, 4.0f, 0.25f},
        {1000.0f, 0.01f, 100.0f},
        {-0.5f, 1.0f, 1.0f},
    };
    for (const Case& c : maximums)
    {
        SCOPED_TRACE(c.written);
        AdjusterItem item(0, QStringLiteral("PositionX"), nullptr);
        item.setMax(c.written);
        EXPECT_FLOAT_EQ(item.upperScale(), c.scale);
        EXPECT_FLOAT_EQ(item.max(), c.end);
        EXPECT_EQ(item.lowerScale(), 1.0f);
    }
    // A base other than 0: "HandLeftOpen" rests at 1 over 0 ... 1.
    AdjusterItem open(0, QStringLiteral("HandLeftOpen"), nullptr);
    // Distances are taken from the base: (0 - 1) / (0.5 - 1) = 2, and back again 1 - 1 / 2 = 0.5.
    open.setMin(0.5f);
    EXPECT_FLOAT_EQ(open.lowerScale(), 2.0f);
    EXPECT_FLOAT_EQ(open.min(), 0.5f);
}

TEST(AdjusterItem, DefaultValueSkipsUnchangedValuesAndTheNeverShiftedIds)
{
    AdjusterItem mouth(0, QStringLiteral("MouthOpen"), nullptr);
    QSignalSpy mouthSpy(&mouth, &AdjusterItem::defaultValueChanged);
    // The write is dropped without a signal, because this id keeps its neutral value at 0.
    mouth.setDefaultValue(0.3f);
    EXPECT_EQ(mouth.defaultValue(), 0.0f);
    EXPECT_EQ(mouthSpy.count(), 0);

    AdjusterItem roll(0, QStringLiteral("Roll"), nullptr);
    QSignalSpy rollSpy(&roll, &AdjusterItem::defaultValueChanged);
    roll.setDefaultValue(5.0f);
    roll.setDefaultValue(5.0f);
    EXPECT_EQ(roll.defaultValue(), 5.0f);
    ASSERT_EQ(rollSpy.count(), 1);
    EXPECT_EQ(rollSpy.at(0).at(0).toFloat(), 5.0f);
    // Stored scales pushed back unchanged write nothing either.
    QSignalSpy scaleSpy(&roll, &AdjusterItem::lowerScaleChanged);
    // A fresh row already has the scale 1, so this is the case of a stored value coming back
    // unchanged.
    roll.setLowerScale(1.0f);
    EXPECT_EQ(scaleSpy.count(), 0);
}

TEST(AdjusterItem, SamplesEveryValueWhileSamplingAndKeepsTheLast900)
{
    AdjusterItem item(0, QStringLiteral("Pitch"), nullptr);
    QSignalSpy values(&item, &AdjusterItem::valueChanged);
    QSignalSpy sampling(&item, &AdjusterItem::samplingChanged);
    // Outside sampling a value is shown and announced but not recorded.
    item.setValue(2.0f);
    EXPECT_TRUE(item.samples().isEmpty());

    item.setSampling(true);
    item.setSampling(true);
    EXPECT_EQ(sampling.count(), 1);
    item.setValue(2.0f);
    item.setValue(2.0f);
    // One signal comes from before sampling and two from during it, all for the same 2.0; a
    // recording needs repeated values as well.
    EXPECT_EQ(values.count(), 3) << "an unchanged value is emitted too";
    EXPECT_EQ(item.samples(), QList<float>({2.0f, 2.0f}));

    item.clearSamples();
    // 1000 values go into a buffer of 900, so the oldest 100 (0 ... 99) fall out and 100 becomes
    // the first.
    for (int i = 0; i < 1000; ++i)
    {
        item.setValue(float(i));
    }
    ASSERT_EQ(item.samples().size(), AdjusterItem::maxSamples);
    EXPECT_EQ(item.samples().first(), 100.0f);
    EXPECT_EQ(item.samples().last(), 999.0f);

    // Stopping keeps what was recorded; the -1 that follows is not added.
    item.setSampling(false);
    item.setValue(-1.0f);
    EXPECT_EQ(item.samples().last(), 999.0f);
}

TEST(AdjusterItem, ApplySamplesMovesOnlyTheEndsBeyondTheBase)
{
    AdjusterItem empty(0, QStringLiteral("Yaw"), nullptr);
    RangeSpies emptySpies(empty);
    // With no samples there is no lowest or highest value, so nothing may change.
    empty.applySamples();
    EXPECT_EQ(emptySpies.total(), 0);

    AdjusterItem above(0, QStringLiteral("Yaw"), nullptr);
    above.setSampling(true);
    // The lowest sample, 5, is not below the base 0, so the minimum stays at -30. The highest, 15,
    // sets the upper scale to 30 / 15 = 2.
    for (float v : {5.0f, 15.0f, 10.0f})
    {
        above.setValue(v);
    }
    above.applySamples();
    EXPECT_EQ(above.min(), -30.0f);
    EXPECT_FLOAT_EQ(above.max(), 15.0f);
    EXPECT_EQ(above.samples().size(), 3) << "the samples stay";

    AdjusterItem both(0, QStringLiteral("Yaw"), nullptr);
    both.setSampling(true);
    // Samples on both sides of the base move both ends: the scales become 30 / 10 = 3 and 30 / 20
    // = 1.5.
    for (float v : {-10.0f, 3.0f, 20.0f})
    {
        both.setValue(v);
    }
    both.applySamples();
    EXPECT_FLOAT_EQ(both.min(), -10.0f);
    EXPECT_FLOAT_EQ(both.max(), 20.0f);

    // The maximum of an openness is its base: only the minimum moves.
    AdjusterItem open(0, QStringLiteral("HandLeftOpen"), nullptr);
    open.setSampling(true);
    // The base is 1, so the lowest sample, 0.5, gives the lower scale 2, while 0.8 does not reach
    // beyond the base.
    open.setValue(0.5f);
    open.setValue(0.8f);
    open.applySamples();
    EXPECT_FLOAT_EQ(open.min(), 0.5f);
    EXPECT_EQ(open.upperScale(), 1.0f);

    // Found flags never take a range from samples.
    AdjusterItem found(0, QStringLiteral("FaceFound"), nullptr);
    found.setSampling(true);
    found.setValue(0.2f);
    found.applySamples();
    EXPECT_EQ(found.upperScale(), 1.0f);
}

TEST(AdjusterItem, OnlyRangeEndsAwayFromTheBaseOfPlainIdsAreSettable)
{
    struct Case
    {
        const char* id;
        bool min;
        bool max;
    };
    // An end that lies on the base cannot be scaled, as its distance is 0; this leaves openness
    // with one settable end. Wrapping angles, found flags and unknown ids have none.
    const Case cases[] = {
        {"Yaw", true, true},
        {"HandLeftOpen", true, false},
        {"MouthOpen", false, true},
        {"HandLeftAngleX", false, false}, // wraps
        {"HandRightAngleZ", false, false},
        {"FaceFound", false, false},
        {"HandLeftFound", false, false},
        {"HandRightFound", false, false},
        {"HandBothFound", false, false},
        {"NotRegistered", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        AdjusterItem item(0, QString::fromLatin1(c.id), nullptr);
        EXPECT_EQ(item.minSettable(), c.min);
        EXPECT_EQ(item.maxSettable(), c.max);
    }
    // An unknown id still makes a usable row, with the base and both ends at 0.
    AdjusterItem unknown(0, QStringLiteral("NotRegistered"), nullptr);
    EXPECT_EQ(unknown.base(), 0.0f);
    EXPECT_EQ(unknown.defaultMin(), 0.0f);
    EXPECT_EQ(unknown.defaultMax(), 0.0f);
    EXPECT_FALSE(unknown.wraps());
}
