/*
 * Checks the physics extension mostly against the SDK's own VantorPhysics, run over the same file
 * on an identical model. The files describe one chain swung by ParamIn whose angle goes to the
 * listed outputs. An extension object is built from the text, setupParameterIndex ties its outputs
 * to a model, and update() steps and weights them. A rate in the file hands the time to the SDK as
 * it is; without one the extension takes fixed steps at the caller's fallback rate and
 * interpolates.
 */
#include "vantor_physics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <vevo/testsupport/physics_text.hpp>

#include "Id/VantorIdManager.hpp"
#include "ex_model_fixture.hpp"
#include "vantor_physics_json.hpp"

using namespace Vantor::Framework::Ex;
using Vantor::Framework::VantorFramework;
using Vantor::Framework::VantorModel;
using Vantor::Framework::VantorPhysics;

namespace
{

// Tests use the indices 0, 1 and 2 for ParamIn, ParamHair and ParamSway. ParamSway has the default
// 4 so that a pull towards the default can be told from a pull towards zero.
modelkit::ModelDesc hairModel()
{
    modelkit::ModelDesc m;
    m.parameters = {extest::parameter("ParamIn", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}),
                    extest::parameter("ParamHair", -30.0f, 30.0f, 0.0f, {-30.0f, 30.0f}),
                    extest::parameter("ParamSway", -30.0f, 30.0f, 4.0f, {-30.0f, 30.0f})};
    modelkit::Part root;
    root.id = "PartRoot";
    m.parts = {root};
    m.drawables = {extest::triangle("Mesh")};
    extest::flatDrawOrder(m);
    return m;
}

// One chain swung by ParamIn; each output id writes the chain's angle. fps < 0 leaves
// "Fps" out; settingClaim replaces the true setting count of Meta.
std::string physicsFile(const std::vector<std::string>& outputs, float fps = -1.0f,
                        std::optional<long long> settingClaim = std::nullopt)
{
    return vevo::testsupport::OneChainPhysics("ParamIn", outputs, fps, settingClaim);
}

// Fixture that holds one SDK physics as a reference beside the extension under test.
class PhysicsExTest : public extest::ModelTest
{
protected:
    void TearDown() override
    {
        // Tests that made no twin arrive here with null. The pointer is released before the base
        // fixture tears down.
        VantorPhysics::Delete(m_twin);
        m_twin = nullptr;
        extest::ModelTest::TearDown();
    }

    static const Vantor::Framework::VantorId* id(const char* text)
    {
        return VantorFramework::GetIdManager()->GetId(text);
    }

    // The SDK's own physics over the same file, to replay what the extension should have done.
    VantorPhysics* twin(const std::string& file)
    {
        // Only the latest pointer is kept, so a test that calls this again has to delete the
        // earlier twin first.
        m_twin = VantorPhysics::Create(reinterpret_cast<const vtrByte*>(file.data()),
                                       static_cast<vtrUint32>(file.size()));
        return m_twin;
    }

    VantorPhysics* m_twin = nullptr;
};

TEST_F(PhysicsExTest, LoadsOutputsRateAndEnables)
{
    PhysicsEx physics(physicsFile({"ParamHair", "ParamHair", "ParamSway"}, 60.0f));
    ASSERT_NE(physics.data(), nullptr);
    EXPECT_TRUE(physics.isEnabled());
    EXPECT_EQ(physics.fps(), 60.0f);
    // An id written by two outputs is listed, and weighted, twice.
    EXPECT_EQ(physics.outputIds(), (std::vector<std::string>{"ParamHair", "ParamHair", "ParamSway"}));
    EXPECT_EQ(physics.outputCount(), 3u);
    EXPECT_EQ(physics.exportWeightValues(), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // -1 marks an adjuster that setupParameterIndex has not yet tied to a model.
    for (const PhysicsEx::ParameterAdjuster& adjuster : physics.adjusters())
        EXPECT_EQ(adjuster.index, -1);

    EXPECT_FALSE(PhysicsEx(physicsFile({"ParamHair"})).fps().has_value());
    // A rate of 0 in the file counts as no rate, just like a missing one.
    EXPECT_FALSE(PhysicsEx(physicsFile({"ParamHair"}, 0.0f)).fps().has_value());
}

TEST_F(PhysicsExTest, AFileThatDoesNotParseLeavesItDisabledAndEmpty)
{
    VantorModel* model = load(hairModel());
    ASSERT_NE(model, nullptr);
    PhysicsEx physics("{\"Meta\": ");
    EXPECT_EQ(physics.data(), nullptr);
    EXPECT_FALSE(physics.isEnabled());
    EXPECT_EQ(physics.outputCount(), 0u);
    EXPECT_FALSE(physics.fps().has_value());
    // Switching it on must not make update() act when there is no physics behind it; the 12 set
    // below has to survive.
    physics.setEnabled(true);
    model->SetParameterValue(1, 12.0f);
    physics.setupParameterIndex(model);
    physics.update(model, 0.1f, 30.0f);
    EXPECT_EQ(model->GetParameterValue(1), 12.0f);
}

TEST_F(PhysicsExTest, FileRateHandsTheWholeStepToTheSdk)
{
    VantorModel* model = load(hairModel());
    VantorModel* reference = load(hairModel());
    ASSERT_TRUE(model && reference);
    const std::string file = physicsFile({"ParamHair"}, 60.0f);
    PhysicsEx physics(file);
    physics.setupParameterIndex(model);
    VantorPhysics* sdk = twin(file);

    // The file's rate of 60 makes the fallback of 30 irrelevant. 0.05 and 0.2 are longer than a
    // fallback step of 1/30 s and 0.016 is shorter, so an extension that cut the time into its own
    // steps would part from the SDK here.
    for (const float dt : {0.05f, 0.016f, 0.2f})
    {
        model->SetParameterValue(0, 7.0f);
        reference->SetParameterValue(0, 7.0f);
        physics.update(model, dt, 30.0f);
        sdk->Evaluate(reference, dt);
        EXPECT_EQ(model->GetParameterValue(1), reference->GetParameterValue(1)) << dt;
    }
    EXPECT_NE(model->GetParameterValue(1), 0.0f); // the chain did swing
    // The fallback stepping's own records stay untouched.
    EXPECT_EQ(physics.adjusters()[0].previous, 0.0f);
    EXPECT_EQ(physics.adjusters()[0].current, 0.0f);
}

// The extension without a file rate against the SDK stepped by hand in steps of 1/30 s.
TEST_F(PhysicsExTest, FallbackRateStepsAndInterpolatesBetweenTheLastTwoSteps)
{
    // 0.11 s holds three steps of 1/30 s and leaves about 0.01 s, roughly 0.3 of a step.
    const struct
    {
        float dt;
        int steps;
    } cases[] = {{0.11f, 3}, {0.1f, 2}}; // 0.1 leaves a remainder just below one step in floats
    for (const auto& c : cases)
    {
        VantorModel* model = load(hairModel());
        VantorModel* reference = load(hairModel());
        ASSERT_TRUE(model && reference);
        const std::string file = physicsFile({"ParamHair"});
        PhysicsEx physics(file);
        physics.setupParameterIndex(model);
        // Releases the twin of the previous case before twin() replaces the pointer; in the first
        // case it is null.
        VantorPhysics::Delete(m_twin);
        VantorPhysics* sdk = twin(file);

        model->SetParameterValue(0, 9.0f);
        reference->SetParameterValue(0, 9.0f);
        physics.update(model, c.dt, 30.0f);

        const float step = 1.0f / 30.0f;
        float remaining = c.dt;
        // The two zeros stand for the state before any step, so there is a previous value even
        // after a single one. Three steps give 0, 0, v1, v2, v3, of which v2 and v3 are compared.
        std::vector<float> values = {0.0f, 0.0f};
        int steps = 0;
        // Time is taken off step by step in float, because the rounding decides the count: 0.1 *
        // 30 would come to 3 steps, while the subtraction leaves just too little for the third.
        while (remaining >= step)
        {
            sdk->Evaluate(reference, step);
            remaining -= step;
            values.push_back(reference->GetParameterValue(1));
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.dt;
        const float previous = values[values.size() - 2];
        const float current = values.back();
        EXPECT_EQ(physics.adjusters()[0].previous, previous) << c.dt;
        EXPECT_EQ(physics.adjusters()[0].current, current) << c.dt;
        // The model shows a value between the last two steps, not the last one: with 0.3 of a step
        // left over, 30 percent of the way from previous to current.
        EXPECT_FLOAT_EQ(model->GetParameterValue(1), std::lerp(previous, current, remaining / step)) << c.dt;
        EXPECT_NE(current, 0.0f);
    }
}

TEST_F(PhysicsExTest, WeightsPullTowardsTheDefault)
{
    VantorModel* model = load(hairModel());
    ASSERT_NE(model, nullptr);
    // Without a file rate and with a fallback rate of 0 the chain does not run: only
    // the weighting acts, on values set here.
    PhysicsEx physics(physicsFile({"ParamHair", "ParamSway"}));
    // Ties the adjusters to the model's indices; without it the weights would have nothing to
    // write to.
    physics.setupParameterIndex(model);
    ASSERT_EQ(physics.adjusters()[1].index, 2);

    // The two weights are multiplied, and the result is default + (value - default) * weight. For
    // 0.5 and 0.5 that is 0.25: the hair goes to 0 + 10 * 0.25 = 2.5 and the sway to 4 + 6 * 0.25
    // = 5.5.
    const struct
    {
        float overall;
        float own;
        float expectedHair; // default 0, value 10
        float expectedSway; // default 4, value 10
    } cases[] = {{1.0f, 1.0f, 10.0f, 10.0f},
                 {0.5f, 1.0f, 5.0f, 7.0f},
                 {1.0f, 0.0f, 0.0f, 4.0f},
                 {0.5f, 0.5f, 2.5f, 5.5f}};
    for (const auto& c : cases)
    {
        physics.setWeight(c.overall);
        physics.setWeightToAll(c.own);
        // The weighted result stays in the model, so the values are set again for each case;
        // otherwise the next one would weight an already weighted value.
        model->SetParameterValue(1, 10.0f);
        model->SetParameterValue(2, 10.0f);
        physics.update(model, 0.1f, 0.0f);
        EXPECT_FLOAT_EQ(model->GetParameterValue(1), c.expectedHair) << c.overall << " " << c.own;
        EXPECT_FLOAT_EQ(model->GetParameterValue(2), c.expectedSway) << c.overall << " " << c.own;
    }

    // Disabled: no stepping and no weighting.
    physics.setEnabled(false);
    // The weights of the last case are still set, so it is the switch alone that keeps the 10.
    model->SetParameterValue(1, 10.0f);
    physics.update(model, 0.1f, 30.0f);
    EXPECT_EQ(model->GetParameterValue(1), 10.0f);
}

TEST_F(PhysicsExTest, WeightsByIndexAndIdAndTheirExport)
{
    VantorModel* model = load(hairModel());
    ASSERT_NE(model, nullptr);
    PhysicsEx physics(physicsFile({"ParamHair", "ParamSway", "ParamHair"}));
    physics.setupParameterIndex(model);

    // The first argument is the model's parameter index, not a position in the output list. Index
    // 1 is ParamHair, which fills positions 0 and 2.
    physics.setWeight(1, 0.25f); // both ParamHair adjusters
    EXPECT_EQ(physics.exportWeightValues(), (std::vector<float>{0.25f, 1.0f, 0.25f}));
    EXPECT_EQ(physics.weight(1), 0.25f);
    EXPECT_EQ(physics.weight("ParamSway"), 1.0f);
    // An unknown id reads as 0, the same as an output really weighted 0.
    EXPECT_EQ(physics.weight("ParamNone"), 0.0f);

    physics.setWeight(17, 0.5f); // no adjuster has it
    EXPECT_EQ(physics.exportWeightValues(), (std::vector<float>{0.25f, 1.0f, 0.25f}));
    EXPECT_EQ(physics.weight(17), 0.0f);

    const std::vector<float> saved = physics.exportWeightValues();
    EXPECT_TRUE(physics.importWeightValues(saved));
    EXPECT_EQ(physics.exportWeightValues(), saved);
    // There must be one value for each output. Two for three are refused as a whole, and no weight
    // changes.
    EXPECT_FALSE(physics.importWeightValues({0.0f, 0.0f}));
    EXPECT_EQ(physics.exportWeightValues(), saved);
    // Import goes by position, so the two ParamHair outputs may now differ. Parameter 2 is
    // ParamSway, at position 1, and gets 0.2.
    EXPECT_TRUE(physics.importWeightValues({0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(physics.weight(2), 0.2f);

    physics.setFixedTime(0.75f);
    EXPECT_EQ(physics.fixedTime(), 0.75f);
}

TEST_F(PhysicsExTest, OutputsTheModelLacksAreDrivenWithoutReadingPastItsParameters)
{
    VantorModel* model = load(hairModel());
    ASSERT_NE(model, nullptr);
    PhysicsEx physics(physicsFile({"ParamNotInModel", "ParamHair"}));
    physics.setupParameterIndex(model);
    // An id the model lacks gets an index at or above the parameter count, not -1, so it counts as
    // resolved and is stepped and weighted like the others.
    EXPECT_GE(physics.adjusters()[0].index, model->GetParameterCount());
    model->SetParameterValue(0, 8.0f);
    physics.setWeight(0.5f);
    for (int frame = 0; frame < 10; ++frame)
        physics.update(model, 1.0f / 30.0f, 30.0f);
    EXPECT_TRUE(std::isfinite(model->GetParameterValue(physics.adjusters()[0].index)));
    EXPECT_TRUE(std::isfinite(model->GetParameterValue(1)));
}

TEST_F(PhysicsExTest, UnresolvedAdjustersAreLeftAlone)
{
    // Without setupParameterIndex the extension has nothing of its own to write: the hair is
    // what the SDK's steps make of it, neither interpolated between them nor pulled to its
    // default by the weight of 0 (which a written adjuster would do).
    VantorModel* model = load(hairModel());
    VantorModel* reference = load(hairModel());
    ASSERT_TRUE(model && reference);
    const std::string file = physicsFile({"ParamHair"});
    PhysicsEx physics(file);
    VantorPhysics* sdk = twin(file);
    // Both models start alike, with the hair away from its default of 0, so a pull towards that
    // default would be visible.
    for (VantorModel* m : {model, reference})
    {
        m->SetParameterValue(0, 5.0f);
        m->SetParameterValue(1, 10.0f);
    }
    physics.setWeight(0.0f);
    physics.update(model, 0.1f, 30.0f);
    const float step = 1.0f / 30.0f;
    for (float remaining = 0.1f; remaining >= step; remaining -= step)
        sdk->Evaluate(reference, step);

    EXPECT_EQ(physics.adjusters()[0].index, -1);
    // If the chain had not moved, the comparison below would prove nothing, so the test ends here
    // in that case.
    ASSERT_NE(reference->GetParameterValue(1), model->GetParameterDefaultValue(1)); // the chain swung
    EXPECT_EQ(model->GetParameterValue(1), reference->GetParameterValue(1));
    EXPECT_EQ(model->GetParameterValue(2), 4.0f); // and nothing else moved
}

TEST_F(PhysicsExTest, HostileRatesAndStepsNeitherHangNorPoison)
{
    VantorModel* model = load(hairModel());
    ASSERT_NE(model, nullptr);
    PhysicsEx physics(physicsFile({"ParamHair"}));
    physics.setupParameterIndex(model);
    model->SetParameterValue(0, 5.0f);

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // At 1e9 a step is 1e-9 s, too small to change 1.0 in float, so a loop that only subtracts
    // steps would never end. An infinite rate makes the step 0 and an infinite time never runs
    // out, while a NaN makes every ordered comparison false.
    const struct
    {
        float dt;
        float fps;
    } cases[] = {{1.0f, 1e9f}, {4.9f, 1e6f},   {1.0f, inf}, {nan, 30.0f},
                 {inf, 30.0f}, {-1.0f, 30.0f}, {0.1f, nan}};
    for (const auto& c : cases)
    {
        // All cases go through the same object, so a NaN kept in its state by one of them would
        // show in a later one.
        physics.update(model, c.dt, c.fps);
        EXPECT_TRUE(std::isfinite(model->GetParameterValue(1))) << c.dt << " at " << c.fps;
    }
    // It still runs normally afterwards.
    physics.update(model, 0.1f, 30.0f);
    EXPECT_TRUE(std::isfinite(model->GetParameterValue(1)));
}

TEST_F(PhysicsExTest, JsonParserListsOnlySettingsThatAreThere)
{
    // A claim of two billion settings over a list of one must not be walked.
    const PhysicsJsonParser claimed(physicsFile({"ParamHair", "ParamSway"}, -1.0f, 2000000000LL));
    EXPECT_EQ(claimed.outputIds(), (std::vector<std::string>{"ParamHair", "ParamSway"}));
    // The claim limits the list as well as the other way round: two billion over one setting gives
    // one, and 0 over one setting gives none.
    const PhysicsJsonParser none(physicsFile({"ParamHair"}, -1.0f, 0));
    EXPECT_TRUE(none.outputIds().empty());
    const PhysicsJsonParser broken("[");
    EXPECT_TRUE(broken.outputIds().empty());
    EXPECT_FALSE(broken.fps().has_value());
}

using PhysicsExDeathTest = PhysicsExTest;

TEST_F(PhysicsExDeathTest, BrokenPreconditionsStopTheProgram)
{
    // An empty text is a broken precondition and stops the program, unlike the "[" above, which
    // the parser takes as a file without content.
    EXPECT_DEATH(PhysicsEx(""), "vantor_physics.*!json.empty\\(\\)");
    // The object is built inside the statement, so it exists only in the child process that dies.
    // The text itself is valid, which leaves the null model as the sole cause.
    EXPECT_DEATH(
        {
            PhysicsEx physics(physicsFile({"ParamHair"}));
            physics.setupParameterIndex(nullptr);
        },
        "vantor_physics.*model");
}

} // namespace
