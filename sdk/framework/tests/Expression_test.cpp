// Expressions: reading exp3.json, the three blends, how expressions combine through the
// queue, and the blended-target records.

#include <string>

#include "Motion/VantorExpressionMotionManager.hpp"
#include "Motion/VantorMotionManager.hpp"
#include "Motion/VantorMotionQueueEntry.hpp"
#include "MotionFixture.h"

using namespace Vantor::Framework;

namespace
{

using Blend = VantorExpressionMotion::ExpressionBlendType;
using Record = VantorExpressionMotionManager::ExpressionParameterValue;

class ExpressionTest : public MotionFixture
{
protected:
    // Argument order is additive, multiply, overwrite. The tests fill records with values such as
    // 9 that the calculation would not produce, so a field that was not written shows up.
    Record MakeRecord(const char* id, float additive, float multiply, float overwrite)
    {
        Record r;
        r.parameterId = Id(id);
        r.additiveValue = additive;
        r.multiplyValue = multiply;
        r.overwriteValue = overwrite;
        return r;
    }
};

// An absent Blend means Add, and absent fade times mean one second each. These defaults apply to a
// file that parses; broken JSON gives other fade times, as a later test shows.
TEST_F(ExpressionTest, FileWithOnlyParametersReadsAsAddWithOneSecondFades)
{
    VantorExpressionMotion* expression = Expression(R"({"Parameters": [{"Id": "Mouth", "Value": 0.5}]})");
    ASSERT_NE(expression, nullptr);
    const vtrVector<VantorExpressionMotion::ExpressionParameter> parameters =
        expression->GetExpressionParameters();
    ASSERT_EQ(parameters.GetSize(), 1);
    EXPECT_EQ(parameters[0].parameterId, Id("Mouth"));
    EXPECT_EQ(parameters[0].blendType, VantorExpressionMotion::ExpressionBlendType::Add);
    EXPECT_EQ(parameters[0].value, 0.5f);
    EXPECT_EQ(expression->GetFadeInTime(), 1.0f);
    EXPECT_EQ(expression->GetFadeOutTime(), 1.0f);
}

// Matching is case-sensitive, and whatever does not match falls back to Add: "multiply",
// "OVERWRITE", null and the number 2 all do. P7 has no Value and reads as 0 while keeping its
// Overwrite blend.
TEST_F(ExpressionTest, BlendTextsMatchOnlyTheExactNames)
{
    VantorExpressionMotion* expression =
        Expression(R"({"Type": "Tavrin Expression", "FadeInTime": -2, "FadeOutTime": 0,
        "Parameters": [
            {"Id": "P0", "Value": 1, "Blend": "Add"},
            {"Id": "P1", "Value": 1, "Blend": "Multiply"},
            {"Id": "P2", "Value": 1, "Blend": "Overwrite"},
            {"Id": "P3", "Value": 1, "Blend": "multiply"},
            {"Id": "P4", "Value": 1, "Blend": "OVERWRITE"},
            {"Id": "P5", "Value": 1, "Blend": null},
            {"Id": "P6", "Value": 1, "Blend": 2},
            {"Id": "P7", "Blend": "Overwrite"}]})");
    ASSERT_NE(expression, nullptr);
    const Blend expected[] = {VantorExpressionMotion::ExpressionBlendType::Add,
                              VantorExpressionMotion::ExpressionBlendType::Multiply,
                              VantorExpressionMotion::ExpressionBlendType::Overwrite,
                              VantorExpressionMotion::ExpressionBlendType::Add,
                              VantorExpressionMotion::ExpressionBlendType::Add,
                              VantorExpressionMotion::ExpressionBlendType::Add,
                              VantorExpressionMotion::ExpressionBlendType::Add,
                              VantorExpressionMotion::ExpressionBlendType::Overwrite};
    const vtrVector<VantorExpressionMotion::ExpressionParameter> parameters =
        expression->GetExpressionParameters();
    ASSERT_EQ(parameters.GetSize(), 8);
    // The ids are numbered by position, so this also checks that parameters keep their file order.
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(parameters[i].blendType, expected[i]) << i;
        EXPECT_EQ(parameters[i].parameterId, Id(("P" + std::to_string(i)).c_str()));
    }
    EXPECT_EQ(parameters[7].value, 0.0f);
    EXPECT_EQ(expression->GetFadeInTime(), -2.0f); // used unchanged, negative or not
    EXPECT_EQ(expression->GetFadeOutTime(), 0.0f);
}

// Broken JSON still yields an object, but with both fade times at -1, where a readable file that
// omits them gets 1. The second text does parse and merely lacks the parameter list, so its own
// fade-in of 0.5 is kept.
TEST_F(ExpressionTest, BytesThatAreNotJsonGiveAnExpressionWithoutEffect)
{
    VantorExpressionMotion* expression = Expression(R"({"Parameters": [{"Id": )");
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->GetExpressionParameters().GetSize(), 0);
    EXPECT_EQ(expression->GetFadeInTime(), -1.0f);
    EXPECT_EQ(expression->GetFadeOutTime(), -1.0f);

    VantorExpressionMotion* empty = Expression(R"({"FadeInTime": 0.5})");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetExpressionParameters().GetSize(), 0);
    EXPECT_EQ(empty->GetFadeInTime(), 0.5f);
}

// Half weight moves the value half way to the full effect. Add gives 0.2 + 0.5 × 0.5 = 0.45,
// Multiply gives 0.2 × (1 + (2 - 1) × 0.5) = 0.3, and Overwrite gives 0.2 × 0.5 + 1 × 0.5 = 0.6.
TEST_F(ExpressionTest, BlendsAtHalfWeight)
{
    const struct
    {
        const char* blend;
        const char* id;
        float value;
        float start;
        float expected;
    } cases[] = {
        {"Add", "ParamA", 0.5f, 0.2f, 0.45f},
        {"Multiply", "ParamA", 2.0f, 0.2f, 0.3f},
        {"Overwrite", "ParamA", 1.0f, 0.2f, 0.6f},
        {"Overwrite", "EyeL", 5.0f, 0.2f, 0.6f}, // the value is clamped to the range before the blend
        {"Add", "Mouth", 5.0f, 0.2f, 1.0f},      // and the result too
    };
    for (const auto& c : cases)
    {
        VantorExpressionMotion* expression =
            Expression(std::string(R"({"Parameters": [{"Id": ")") + c.id + R"(", "Value": )" +
                       std::to_string(c.value) + R"(, "Blend": ")" + c.blend + R"("}]})");
        SetValue(c.id, c.start);
        // Calling the update directly with weight 0.5 and no queue entry keeps fade timing out of
        // the result.
        expression->DoUpdateParameters(_model, 0.0f, 0.5f, nullptr);
        EXPECT_NEAR(Value(c.id), c.expected, 1e-6f) << c.blend << " " << c.id;
    }

    // An id the model lacks goes to the model wrapper like any other.
    VantorExpressionMotion* absent = Expression(R"({"Parameters": [{"Id": "NoSuchParam", "Value": 2}]})");
    // The absent parameter starts at 0, so adding 2 at half weight leaves 1.
    absent->DoUpdateParameters(_model, 0.0f, 0.5f, nullptr);
    EXPECT_EQ(Value("NoSuchParam"), 1.0f);
}

// A fade-in of 0 gives full weight from the first frame, while -1 leaves the expression without
// effect however long it plays.
TEST_F(ExpressionTest, FadeInTimeDecidesTheFirstFrames)
{
    VantorExpressionMotion* immediate = Expression(
        R"({"FadeInTime": 0, "Parameters": [{"Id": "ParamA", "Value": 3, "Blend": "Overwrite"}]})");
    VantorExpressionMotion* never = Expression(
        R"({"FadeInTime": -1, "Parameters": [{"Id": "ParamB", "Value": 3, "Blend": "Overwrite"}]})");
    // Each expression has its own manager, since starting both in one queue would make the second
    // fade out the first.
    VantorMotionManager first;
    VantorMotionManager second;
    first.StartMotionPriority(immediate, false, 3);
    second.StartMotionPriority(never, false, 3);
    for (int i = 0; i < 3; ++i)
    {
        first.UpdateMotion(_model, 0.5f);
        second.UpdateMotion(_model, 0.5f);
        EXPECT_EQ(Value("ParamA"), 3.0f);
        EXPECT_EQ(Value("ParamB"), 0.0f);
    }
    EXPECT_FALSE(first.IsFinished()); // no duration: it plays until replaced or stopped
}

// Separate queues apply to the same model one after the other, so the order of the UpdateMotion
// calls changes the result: (0 + 1) × 3 = 3, but 0 × 3 + 1 = 1.
TEST_F(ExpressionTest, ExpressionsStackInUpdateOrderAndCrossFadeWithinAQueue)
{
    VantorExpressionMotion* add =
        Expression(R"({"FadeInTime": 0, "Parameters": [{"Id": "ParamA", "Value": 1}]})");
    VantorExpressionMotion* times3 =
        Expression(R"({"FadeInTime": 0, "Parameters": [{"Id": "ParamA", "Value": 3, "Blend": "Multiply"}]})");
    VantorMotionManager addQueue;
    VantorMotionManager multiplyQueue;
    addQueue.StartMotion(add, false);
    multiplyQueue.StartMotion(times3, false);
    SetValue("ParamA", 0.0f);
    addQueue.UpdateMotion(_model, 0.1f);
    multiplyQueue.UpdateMotion(_model, 0.1f);
    EXPECT_FLOAT_EQ(Value("ParamA"), 3.0f);
    SetValue("ParamA", 0.0f);
    multiplyQueue.UpdateMotion(_model, 0.1f);
    addQueue.UpdateMotion(_model, 0.1f);
    EXPECT_FLOAT_EQ(Value("ParamA"), 1.0f);

    // Within one queue, a new expression fades the old one out over the old one's fade-out.
    VantorExpressionMotion* up = Expression(R"({"FadeInTime": 0, "FadeOutTime": 0.5,
        "Parameters": [{"Id": "ParamA", "Value": 4, "Blend": "Overwrite"}]})");
    VantorExpressionMotion* down = Expression(R"({"FadeInTime": 0.5, "FadeOutTime": 0.5,
        "Parameters": [{"Id": "ParamA", "Value": -4, "Blend": "Overwrite"}]})");
    VantorMotionManager queue;
    // Each frame must start from the same base value, because a partly faded Overwrite blends with
    // what the model already holds. Without the reset, the third frame would start from 4 and end
    // at 0 instead of -1.
    auto frame = [&](float dt)
    {
        SetValue("ParamA", 0.0f); // as the model's frame reloads the saved parameters
        queue.UpdateMotion(_model, dt);
        return Value("ParamA");
    };
    queue.StartMotionPriority(up, false, 3);
    EXPECT_FLOAT_EQ(frame(0.25f), 4.0f);
    queue.StartMotionPriority(down, false, 3);
    EXPECT_FLOAT_EQ(frame(0.25f), 4.0f);     // up still full, down starts from 0
    EXPECT_NEAR(frame(0.25f), -1.0f, 1e-5f); // half of up (2), then half way to -4
    EXPECT_NEAR(frame(0.25f), -4.0f, 1e-5f);
    EXPECT_NEAR(frame(0.25f), -4.0f, 1e-5f);
    // Once its fade-out is over, the old expression's entry leaves the queue and only the new one
    // remains.
    EXPECT_EQ(queue.GetVantorMotionQueueEntries()->GetSize(), 1);
}

// Index 0 sets the records outright, ignoring both their old content and the weight; a later index
// blends into them. The model's parameters are only read here, so ParamA is still 1 in the second
// pass.
TEST_F(ExpressionTest, CalculateExpressionParametersSetsThenBlendsTheRecords)
{
    VantorExpressionMotion* expression = Expression(R"({"FadeInTime": 0, "FadeOutTime": 0, "Parameters": [
        {"Id": "ParamA", "Value": 2, "Blend": "Add"},
        {"Id": "ParamB", "Value": 3, "Blend": "Multiply"},
        {"Id": "Mouth", "Value": 0.75, "Blend": "Overwrite"}]})");
    SetValue("ParamA", 1.0f);
    SetValue("ParamB", 2.0f);
    SetValue("Mouth", 0.5f);
    SetValue("EyeL", 0.25f);

    vtrVector<Record> records;
    records.PushBack(MakeRecord("ParamA", 9.0f, 9.0f, 9.0f));
    records.PushBack(MakeRecord("ParamB", 9.0f, 9.0f, 9.0f));
    records.PushBack(MakeRecord("Mouth", 9.0f, 9.0f, 9.0f));
    records.PushBack(MakeRecord("EyeL", 9.0f, 9.0f, 9.0f));
    // This record has no parameter id, so the calculation must skip it.
    Record unnamed;
    unnamed.additiveValue = 9.0f;
    records.PushBack(unnamed);

    VantorMotionQueueEntry entry;
    expression->CalculateExpressionParameters(_model, 0.0f, &entry, &records, 0, 0.5f);
    // Columns are additive, multiply, overwrite. A blend fills its own column and leaves the
    // others neutral: 0 to add, 1 to multiply, and the current model value to overwrite. EyeL is
    // not in the expression and gets neutral values in all three.
    const float first[][3] = {
        {2.0f, 1.0f, 1.0f}, {0.0f, 3.0f, 2.0f}, {0.0f, 1.0f, 0.75f}, {0.0f, 1.0f, 0.25f}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(records[i].additiveValue, first[i][0]) << i;
        EXPECT_EQ(records[i].multiplyValue, first[i][1]) << i;
        EXPECT_EQ(records[i].overwriteValue, first[i][2]) << i;
    }
    EXPECT_EQ(records[4].additiveValue, 9.0f); // no id: left alone

    // A later expression blends over the records by the fade weight; the overwrite value
    // blends from the current parameter value.
    records[0] = MakeRecord("ParamA", 0.5f, 2.0f, 9.0f);
    // EyeL is absent from the expression, so its record moves towards neutral: additive 0.5 × 0.5
    // + 0 × 0.5 = 0.25 and multiply 2 × 0.5 + 1 × 0.5 = 1.5.
    records[3] = MakeRecord("EyeL", 0.5f, 2.0f, 9.0f);
    expression->CalculateExpressionParameters(_model, 0.0f, &entry, &records, 1, 0.5f);
    // 0.5 × 0.5 + 2 × 0.5 = 1.25. The overwrite result below is 1 because the stored 9 is dropped
    // and the current value 1 is used on both sides of the blend.
    EXPECT_FLOAT_EQ(records[0].additiveValue, 1.25f);
    EXPECT_FLOAT_EQ(records[0].multiplyValue, 1.5f);
    EXPECT_FLOAT_EQ(records[0].overwriteValue, 1.0f);
    EXPECT_FLOAT_EQ(records[3].additiveValue, 0.25f);
    EXPECT_FLOAT_EQ(records[3].multiplyValue, 1.5f);
    EXPECT_FLOAT_EQ(records[3].overwriteValue, 0.25f);

    // The deprecated getter reports 1 although both calls above were given 0.5, so it does not
    // tell the weight used for the records.
    EXPECT_EQ(expression->GetFadeWeight(), 1.0f);
    EXPECT_TRUE(Logged("[VTR][W]GetFadeWeight() is a deprecated function. Please use "
                       "VantorExpressionMotionManager.GetFadeWeight(int index).\n"));

    // Without an entry, a list, or with an unavailable entry nothing changes.
    records[0] = MakeRecord("ParamA", 7.0f, 7.0f, 7.0f);
    expression->CalculateExpressionParameters(_model, 0.0f, nullptr, &records, 0, 0.5f);
    expression->CalculateExpressionParameters(_model, 0.0f, &entry, nullptr, 0, 0.5f);
    entry.IsAvailable(false);
    expression->CalculateExpressionParameters(_model, 0.0f, &entry, &records, 0, 0.5f);
    EXPECT_EQ(records[0].additiveValue, 7.0f);
}

} // namespace
