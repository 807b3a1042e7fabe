// Parameter normalisation, parameter binding placement and key binding combination.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "update.h"

namespace vtr
{
namespace
{

using testing::loadModel;

TEST(ParameterBinding, PlacesValuesAmongKeysWithTolerance)
{
    // One decimal place: tolerance 0.1, 1.5 x tolerance 0.15; keys -1, 0, 1.
    const float keys[3] = {-1.0f, 0.0f, 1.0f};
    struct Case
    {
        float value;
        int32_t index;
        float weight;
        int32_t outOfRange;
    };
    const Case cases[] = {
        {0.95f, 2, 0.0f, 0},  // within tolerance of key 2
        {-1.05f, 0, 0.0f, 0}, // below the first key but within tolerance
        {-1.2f, 0, 0.0f, 1},  // below the first key beyond tolerance
        {1.2f, 2, 0.0f, 1},   // above the last key beyond tolerance
        {0.5f, 1, 0.5f, 0},
        {-0.25f, 0, 0.75f, 0},
        {0.05f, 1, 0.0f, 0}, // within tolerance of key 1 from above
        {std::numeric_limits<float>::quiet_NaN(), 2, 0.0f, 1},
    };
    for (const Case& c : cases)
    {
        ParameterBindingRecord b{3, keys, 0, 0.0f, 0, 1, 1};
        evaluateParameterBinding(b, c.value, 0.1f, 0.15f);
        EXPECT_EQ(b.index, c.index) << c.value;
        EXPECT_FLOAT_EQ(b.weight, c.weight) << c.value;
        EXPECT_EQ(b.outOfRange, c.outOfRange) << c.value;
    }
}

TEST(ParameterBinding, ZeroAndOneKey)
{
    const float key = 2.0f;
    ParameterBindingRecord none{0, nullptr, 0, 0.0f, 0, 1, 1};
    evaluateParameterBinding(none, 123.0f, 0.1f, 0.15f);
    EXPECT_EQ(none.outOfRange, 0);

    ParameterBindingRecord one{1, &key, 0, 0.0f, 0, 1, 1};
    evaluateParameterBinding(one, 2.05f, 0.1f, 0.15f);
    EXPECT_EQ(one.outOfRange, 0);
    evaluateParameterBinding(one, 2.2f, 0.1f, 0.15f);
    EXPECT_EQ(one.outOfRange, 1);
}

TEST(ParameterBinding, KeysCloserThanOneAndAHalfTolerancesGiveNoWeight)
{
    // With the tolerances of one parameter such keys always snap; the rule shows with a
    // 1.5 x tolerance larger than the span.
    const float keys[2] = {0.0f, 0.3f};
    ParameterBindingRecord b{2, keys, 0, 0.0f, 0, 1, 1};
    evaluateParameterBinding(b, 0.15f, 0.01f, 0.5f);
    EXPECT_EQ(b.index, 0);
    EXPECT_EQ(b.weight, 0.0f);
    evaluateParameterBinding(b, 0.15f, 0.01f, 0.015f);
    EXPECT_FLOAT_EQ(b.weight, 0.5f);
}

TEST(ParameterBinding, WeightLeavingZeroIsAnIndexChange)
{
    const float keys[3] = {0.0f, 1.0f, 2.0f};
    struct Step
    {
        float value;
        int32_t indexChanged;
        int32_t weightChanged;
    };
    // From index 0 weight 0.
    const Step steps[] = {
        {0.5f, 1, 1},  // weight 0 -> 0.5
        {0.75f, 0, 1}, // weight 0.5 -> 0.75
        {0.75f, 0, 0}, // nothing
        {1.0f, 1, 1},  // index 0 -> 1, weight -> 0
        {5.0f, 1, 0},  // out of range: index 2, weight 0
        {1.5f, 1, 1},  // back in range after out of range: both set
    };
    ParameterBindingRecord b{3, keys, 0, 0.0f, 0, 1, 1};
    for (const Step& s : steps)
    {
        evaluateParameterBinding(b, s.value, 0.01f, 0.015f);
        EXPECT_EQ(b.indexChanged, s.indexChanged) << s.value;
        EXPECT_EQ(b.weightChanged, s.weightChanged) << s.value;
    }
}

TEST(KeyBinding, CombinesBindingsAsAGridWithTheFirstFastest)
{
    // Bindings with 3 and 2 keys at (index 1, weight 0.25) and (index 0, weight 0.5).
    ParameterBindingRecord a{3, nullptr, 1, 0.25f, 0, 1, 1};
    ParameterBindingRecord b{2, nullptr, 0, 0.5f, 0, 1, 1};
    ParameterBindingRecord* list[2] = {&a, &b};
    int32_t offsets[4] = {};
    float weights[4] = {};
    KeyBindingRecord kb{list, 2, 4, 0, offsets, weights, 1, 1, 0};
    combineKeyBinding(kb, true);
    ASSERT_EQ(kb.activeCombinations, 4);
    const int32_t expectedOffsets[4] = {1, 2, 4, 5};
    const float expectedWeights[4] = {0.375f, 0.125f, 0.375f, 0.125f};
    for (int c = 0; c < 4; ++c)
    {
        EXPECT_EQ(offsets[c], expectedOffsets[c]) << c;
        EXPECT_EQ(weights[c], expectedWeights[c]) << c;
    }

    // One weight drops to 0: two combinations remain and the index changed flag is set.
    b.weight = 0.0f;
    b.index = 1;
    b.indexChanged = 1;
    combineKeyBinding(kb, false);
    EXPECT_EQ(kb.activeCombinations, 2);
    EXPECT_EQ(kb.indexChanged, 1);
    EXPECT_EQ(offsets[0], 1 + 3);
    EXPECT_EQ(offsets[1], 2 + 3);
    EXPECT_EQ(weights[0], 0.75f);
    EXPECT_EQ(weights[1], 0.25f);
}

TEST(KeyBinding, OutOfRangeExcludesAndKeepsLists)
{
    ParameterBindingRecord a{2, nullptr, 0, 0.5f, 0, 1, 1};
    ParameterBindingRecord* list[1] = {&a};
    int32_t offsets[2] = {};
    float weights[2] = {};
    KeyBindingRecord kb{list, 1, 2, 0, offsets, weights, 1, 1, 0};
    combineKeyBinding(kb, true);
    EXPECT_EQ(kb.activeCombinations, 2);
    a.outOfRange = 1;
    combineKeyBinding(kb, false);
    EXPECT_EQ(kb.excluded, 1);
    EXPECT_EQ(kb.indexChanged, 0);
    EXPECT_EQ(kb.weightChanged, 0);
    EXPECT_EQ(kb.activeCombinations, 2);
    EXPECT_EQ(weights[1], 0.5f);

    // Unchanged bindings: nothing recombined, flags clear.
    a.outOfRange = 0;
    a.indexChanged = 0;
    a.weightChanged = 0;
    combineKeyBinding(kb, false);
    EXPECT_EQ(kb.excluded, 0);
    EXPECT_EQ(kb.indexChanged, 0);
}

TEST(KeyBinding, NoBindingsIsOneCombinationOfWeightOne)
{
    int32_t offset = 7;
    float weight = 0;
    KeyBindingRecord kb{nullptr, 0, 1, 0, &offset, &weight, 1, 1, 0};
    combineKeyBinding(kb, true);
    EXPECT_EQ(kb.activeCombinations, 1);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(weight, 1.0f);
}

TEST(KeyBinding, MoreWeightedBindingsThanTheListsHoldLeaveThemAlone)
{
    // A list count of 32 wraps the maximum to one combination; two weighted bindings would
    // need four, which must not be written past the lists.
    std::vector<ParameterBindingRecord> bindings(32, ParameterBindingRecord{2, nullptr, 0, 0.0f, 0, 1, 1});
    bindings[0].weight = 0.5f;
    bindings[1].weight = 0.5f;
    std::vector<ParameterBindingRecord*> list;
    for (auto& b : bindings)
    {
        list.push_back(&b);
    }
    int32_t offsets[2] = {-7, -7};
    float weights[2] = {-7, -7};
    KeyBindingRecord kb{list.data(), 32, 1, 1, offsets, weights, 1, 1, 0};
    combineKeyBinding(kb, true);
    EXPECT_EQ(kb.activeCombinations, 1);
    EXPECT_EQ(offsets[1], -7);
    EXPECT_EQ(weights[1], -7.0f);
}

// Whole-model parameter normalisation.
modelkit::ModelDesc parameterModel()
{
    modelkit::ModelDesc desc = modelkit::simpleModel();
    modelkit::Parameter clamped;
    clamped.id = "Clamped";
    clamped.minimum = -30;
    clamped.maximum = 30;
    clamped.keys = {-30, 30};
    modelkit::Parameter wrapping;
    wrapping.id = "Wrapping";
    wrapping.minimum = 0;
    wrapping.maximum = 360;
    wrapping.repeat = true;
    wrapping.keys = {0, 360};
    desc.parameters.push_back(clamped);
    desc.parameters.push_back(wrapping);
    return desc;
}

TEST(ParameterNormalisation, ClampsNormalAndWrapsRepeatingParameters)
{
    auto m = loadModel(parameterModel(), 4);
    ModelHeader& h = m->header();
    const int32_t clamped = 1;
    const int32_t wrapping = 2;
    ASSERT_EQ(vtrGetParameterCount(m->model), 3);

    struct Case
    {
        int32_t parameter;
        float value;
        float stored; // in the caller's array after the update
        float last;   // the normalised value
    };
    const Case cases[] = {
        {clamped, 45.0f, 30.0f, 30.0f},     {clamped, -31.0f, -30.0f, -30.0f},
        {clamped, 12.5f, 12.5f, 12.5f},     {wrapping, 370.0f, 370.0f, 10.0f},
        {wrapping, -10.0f, -10.0f, 350.0f}, {wrapping, 360.0f, 360.0f, 0.0f},
        {wrapping, 1e30f, 1e30f, 0.0f}, // saturating floor: defined, not UB (value not checked)
    };
    for (const Case& c : cases)
    {
        m->parameters()[c.parameter] = c.value;
        m->update();
        EXPECT_EQ(m->parameters()[c.parameter], c.stored) << c.value;
        if (std::isfinite(c.value) && std::fabs(c.value) < 1e6f)
        {
            // (x - floor(x)) x range in single precision: 370 wraps to 10.000005.
            EXPECT_NEAR(h.parameters[c.parameter].lastValue, c.last, 1e-4f) << c.value;
        }
    }
}

TEST(ParameterNormalisation, ChangedFlagFollowsTheValue)
{
    auto m = loadModel(parameterModel(), 4);
    ModelHeader& h = m->header();
    m->update();
    EXPECT_EQ(h.parameters[0].changed, 0);
    m->parameters()[0] = 0.5f;
    m->update();
    EXPECT_EQ(h.parameters[0].changed, 1);
    m->update();
    EXPECT_EQ(h.parameters[0].changed, 0);
    m->parameters()[0] = std::numeric_limits<float>::quiet_NaN();
    m->update();
    EXPECT_EQ(h.parameters[0].changed, 1);
    m->update();
    EXPECT_EQ(h.parameters[0].changed, 1); // NaN never equals the last value
}

TEST(ParameterNormalisation, OutOfRangeBindingDisablesItsObjects)
{
    // Tolerance 0.1 (one decimal place), keys -1, 0, 1: the quad is keyed on ParamA; a
    // value below -1.1 cannot come from the caller (it is clamped to -1), so drive the
    // binding through a parameter whose range is wider than its keys.
    modelkit::ModelDesc desc = modelkit::simpleModel();
    desc.parameters[0].minimum = -2;
    desc.parameters[0].maximum = 2;
    auto m = loadModel(desc, 4);
    EXPECT_EQ(vtrGetDrawableDynamicFlags(m->model)[0] & vtrIsVisible, vtrIsVisible);
    m->parameters()[0] = -1.05f;
    m->update();
    EXPECT_EQ(m->header().drawableEnabled[0], 1);
    m->parameters()[0] = -1.2f;
    m->update();
    EXPECT_EQ(m->header().drawableEnabled[0], 0);
    EXPECT_EQ(vtrGetDrawableDynamicFlags(m->model)[0] & vtrIsVisible, 0);
}

} // namespace
} // namespace vtr
