/*
 * Runs the motion, expression and pose extensions on a small model built in memory. Motions and
 * expressions are started on a manager and advanced with UpdateMotion in seconds, and the result
 * is read from the model's parameters or from collected events. The pose extension is compared
 * with the SDK's own VantorPose on a second, identical model. Misuse is checked in two forms:
 * appending a duplicate or removing an absent parameter throws, while a bad index or enum value
 * stops the process.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Effect/VantorPose.hpp"
#include "Id/VantorIdManager.hpp"
#include "Motion/VantorMotion.hpp"
#include "ex_json_text.hpp"
#include "ex_model_fixture.hpp"
#include "vantor_expression.hpp"
#include "vantor_motion.hpp"
#include "vantor_pose.hpp"

using namespace Vantor::Framework::Ex;
using Vantor::Framework::AVantorMotion;
using Vantor::Framework::VantorExpressionMotion;
using Vantor::Framework::VantorFramework;
using Vantor::Framework::VantorModel;
using Vantor::Framework::VantorMotion;
using Vantor::Framework::VantorMotionCurveTarget;
using Vantor::Framework::VantorPose;
using BlendType = VantorExpressionMotion::ExpressionBlendType;

namespace
{

// The tests address this model by position, so the order counts: ParamA, ParamB, Arm0 and Arm1 are
// parameters 0 to 3, and PartRoot, Arm0 and Arm1 are parts 0 to 2. Arm0 and Arm1 exist as both,
// because the pose test sets the parameters and reads the opacities of the parts.
modelkit::ModelDesc abModel()
{
    modelkit::ModelDesc m;
    for (const char* id : {"ParamA", "ParamB", "Arm0", "Arm1"})
        m.parameters.push_back(extest::parameter(id, -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}));
    for (const char* id : {"PartRoot", "Arm0", "Arm1"})
    {
        modelkit::Part part;
        part.id = id;
        m.parts.push_back(part);
    }
    m.drawables = {extest::triangle("Mesh")};
    extest::flatDrawOrder(m);
    return m;
}

// The pointer borrows the string's storage and is good only while the string lives unchanged. A
// temporary, as in bytes("{"), lasts until the end of the full expression, which is long enough
// for a Create call.
const vtrByte* bytes(const std::string& text)
{
    return reinterpret_cast<const vtrByte*>(text.data());
}

vtrUint32 size(const std::string& text)
{
    return static_cast<vtrUint32>(text.size());
}

using MotionExtensionTest = extest::ModelTest;

TEST_F(MotionExtensionTest, MotionEventsReachTheCallableInOrder)
{
    VantorModel* model = load(abModel());
    ASSERT_NE(model, nullptr);
    const std::string file = extest::sdkJson(R"({"Version": 3,
      "Meta": {"Duration": 2, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0, "CurveCount": 1, "UserDataCount": 3},
      "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 0, 0, 2, 1]}],
      "UserData": [{"Time": 0.5, "Value": "wave"}, {"Time": 1.0, "Value": "blink \"twice\""}, {"Time": 1.5, "Value": ""}]})");
    VantorPointer<VantorMotion, AVantorMotion> motion(VantorMotion::Create(bytes(file), size(file)));
    ASSERT_NE(motion.data(), nullptr);

    MotionManagerEx manager;
    std::vector<std::string> events;
    manager.data()->StartMotionPriority(motion.data(), false, 2);
    manager.data()->UpdateMotion(model, 0.4f); // no callable yet: the event is dropped
    EXPECT_TRUE(events.empty());

    // The same motion object is started a second time, so the first run must not have deleted it.
    manager.data()->StartMotionPriority(motion.data(), false, 2);
    // The lambda refers to events, which therefore has to outlive every later UpdateMotion.
    manager.setCallback([&events](std::string value) { events.push_back(std::move(value)); });
    // Ten frames of 0.2 s make 2 s, past the last event at 1.5 s. Comparing the whole list also
    // catches an event that arrives twice, and the empty value shows that an event without text is
    // still delivered.
    for (int frame = 0; frame < 10; ++frame)
        manager.data()->UpdateMotion(model, 0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"wave", "blink \"twice\"", ""}));
}

// ParamA at index 0 adds 3 and ParamB at index 1 multiplies by 2. The tests below rely on this
// order, these values and the fades of 0.5 s.
const std::string SmileFile =
    extest::sdkJson(R"({"Type": "Expression", "FadeInTime": 0.5, "FadeOutTime": 0.5, "Parameters": [
  {"Id": "ParamA", "Value": 3, "Blend": "Add"},
  {"Id": "ParamB", "Value": 2, "Blend": "Multiply"}]})");

TEST_F(MotionExtensionTest, ExpressionIsEditedByIndexAndById)
{
    VantorPointer<VantorExpressionMotionEx, AVantorMotion> smile(
        VantorExpressionMotionEx::Create(bytes(SmileFile), size(SmileFile)));
    VantorExpressionMotionEx& e = *smile.data();
    ASSERT_EQ(e.GetParameterCount(), 2);
    EXPECT_EQ(e.GetIdString(1), "ParamB");
    EXPECT_EQ(e.GetValue(0), 3.0f);
    EXPECT_EQ(e.GetBlendType("ParamB"), BlendType::Multiply);
    EXPECT_EQ(e.GetIndex(VantorFramework::GetIdManager()->GetId("ParamB")), 1);

    // One entry is written by index and the other by id, then each is read the other way round, so
    // both forms must reach the same entry.
    e.SetValue(0, -1.5f);
    e.SetValue("ParamB", 4.0f);
    e.SetBlendType(1, BlendType::Overwrite);
    e.SetBlendType("ParamA", BlendType::Multiply);
    EXPECT_EQ(e.GetValue("ParamA"), -1.5f);
    EXPECT_EQ(e.GetValue(1), 4.0f);
    EXPECT_EQ(e.GetBlendType(0), BlendType::Multiply);
    EXPECT_EQ(e.GetBlendType(1), BlendType::Overwrite);

    // An unknown id gives -1 instead of failing, and ids are compared with regard to case.
    EXPECT_EQ(e.GetIndex("ParamNotThere"), -1);
    EXPECT_FALSE(e.Contains("ParamNotThere"));
    EXPECT_TRUE(e.Contains("ParamA"));
    EXPECT_FALSE(e.Contains("parama"));

    // Bytes that are not JSON give an expression without parameters, never null.
    VantorPointer<VantorExpressionMotionEx, AVantorMotion> broken(
        VantorExpressionMotionEx::Create(bytes("{"), 1));
    ASSERT_NE(broken.data(), nullptr);
    EXPECT_EQ(broken->GetParameterCount(), 0);
}

TEST_F(MotionExtensionTest, AppendAndRemoveKeepTheOrderAndRefuseMisuse)
{
    VantorPointer<VantorExpressionMotionEx, AVantorMotion> smile(
        VantorExpressionMotionEx::Create(bytes(SmileFile), size(SmileFile)));
    VantorExpressionMotionEx& e = *smile.data();

    e.AppendParameter("ParamC", 0.25f, BlendType::Overwrite);
    ASSERT_EQ(e.GetParameterCount(), 3);
    EXPECT_EQ(e.GetIdString(2), "ParamC");
    EXPECT_EQ(e.GetValue(2), 0.25f);
    EXPECT_EQ(e.GetBlendType(2), BlendType::Overwrite);

    // EXPECT_THROW sees only the type, so the inner handler checks the text first and throws the
    // exception on for the outer check.
    EXPECT_THROW(
        {
            try
            {
                e.AppendParameter("ParamA", 1.0f, BlendType::Add);
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_STREQ(error.what(), "Failed to add expression parameter!!");
                throw;
            }
        },
        std::runtime_error);
    // The refused duplicate must not have written its 1.0 over the value already there.
    EXPECT_EQ(e.GetValue("ParamA"), 3.0f);

    // Removal closes the gap: ParamB moves from index 1 to 0 and ParamC from 2 to 1. An index
    // remembered from before a removal may therefore mean another parameter.
    e.RemoveParameter("ParamA");
    ASSERT_EQ(e.GetParameterCount(), 2);
    EXPECT_EQ(e.GetIdString(0), "ParamB");
    EXPECT_EQ(e.GetIdString(1), "ParamC");
    e.RemoveParameter("ParamC");
    EXPECT_EQ(e.GetParameterCount(), 1);
    EXPECT_THROW(
        {
            try
            {
                e.RemoveParameter("ParamC");
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_STREQ(error.what(), "Failed to remove expression parameter!!");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(e.GetParameterCount(), 1);
}

TEST_F(MotionExtensionTest, DefaultExpressionFadesAnExpressionOut)
{
    VantorModel* model = load(abModel());
    ASSERT_NE(model, nullptr);
    // An expression without parameters changes nothing itself; started on the same queue, it makes
    // the running one fade out.
    auto fallback = createDefaultExpression();
    ASSERT_NE(fallback.data(), nullptr);
    EXPECT_EQ(fallback->GetParameterCount(), 0);
    EXPECT_EQ(fallback->GetFadeInTime(), 1.0f);
    EXPECT_EQ(fallback->GetFadeOutTime(), 1.0f);

    VantorPointer<VantorExpressionMotionEx, AVantorMotion> smile(
        VantorExpressionMotionEx::Create(bytes(SmileFile), size(SmileFile)));
    MotionManagerEx& queue = smile->motionManager();

    // Each frame starts from the same values, as the model's update does.
    const auto frame = [&](float seconds)
    {
        // Add works on the value it finds. Without this reset the 3 would pile up frame after
        // frame, 4 and then 7, instead of giving 1 + 3 each time.
        model->SetParameterValue(0, 1.0f);
        queue.data()->UpdateMotion(model, seconds);
        return model->GetParameterValue(0);
    };
    queue.data()->StartMotionPriority(smile.data(), false, 3);
    frame(0.0f);
    EXPECT_FLOAT_EQ(frame(1.0f), 4.0f); // fully faded in: 1 + 3

    queue.data()->StartMotionPriority(fallback.data(), false, 3);
    frame(0.0f);
    // 0.25 s is half of the smile's fade-out of 0.5 s, so part of the added 3 is left. Only the
    // bounds are checked, which leaves the shape of the fade open.
    const float halfway = frame(0.25f);
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 4.0f);
    // With this frame 0.75 s have passed since the fallback took over, more than the fade-out, so
    // the next frame shows the bare 1.
    frame(0.5f);
    EXPECT_FLOAT_EQ(frame(0.1f), 1.0f);
    // Only the default expression is left, and the expression itself is intact.
    EXPECT_EQ(queue.data()->GetVantorMotionQueueEntries()->GetSize(), 1);
    EXPECT_EQ(smile->GetParameterCount(), 2);
}

TEST_F(MotionExtensionTest, PoseStepsInMilliseconds)
{
    const std::string file =
        extest::sdkJson(R"({"FadeInTime": 0.5, "Groups": [[{"Id": "Arm0"}, {"Id": "Arm1"}]]})");
    // The extension takes milliseconds and the SDK seconds: 250 has to act as 0.25. A negative
    // step counts as no time at all, so -40 is compared with 0.
    const struct
    {
        std::int64_t milliseconds;
        float seconds;
    } cases[] = {{16, 0.016f}, {250, 0.25f}, {-40, 0.0f}, {0, 0.0f}};
    for (const auto& c : cases)
    {
        // New models for each case, because part opacities carry over from one update to the next.
        VantorModel* model = load(abModel());
        VantorModel* reference = load(abModel());
        ASSERT_TRUE(model && reference);
        PoseEx pose(file);
        ASSERT_NE(pose.data(), nullptr);
        // This object is released by hand at the end of the pass. The ASSERT checks stand before
        // it, as they return from the test and would skip the Delete.
        VantorPose* sdk = VantorPose::Create(bytes(file), size(file));

        pose.reset(model);
        sdk->Reset(reference);
        for (VantorModel* m : {model, reference})
        {
            // Both models get the same values, Arm0 off and Arm1 on, so a difference in opacity
            // can only come from the step.
            m->SetParameterValue(2, 0.0f);
            m->SetParameterValue(3, 1.0f);
        }
        pose.update(model, c.milliseconds);
        sdk->UpdateParameters(reference, c.seconds);
        // Parts 1 and 2 are the two arms. The comparison is exact, so the conversion to seconds
        // must give the very float the table holds.
        for (int part = 1; part < 3; ++part)
            EXPECT_EQ(model->GetPartOpacity(part), reference->GetPartOpacity(part)) << c.milliseconds;
        VantorPose::Delete(sdk);
    }
}

TEST_F(MotionExtensionTest, PoseWithoutAPoseDoesNothing)
{
    VantorModel* model = load(abModel());
    ASSERT_NE(model, nullptr);
    for (const char* text : {"", "{\"Groups\": [", "]"})
    {
        PoseEx pose(text);
        EXPECT_EQ(pose.data(), nullptr) << text;
        // 0.3 is set just before the calls, so an update or reset that touched the part would
        // show.
        model->SetPartOpacity(1, 0.3f);
        pose.update(model, 100);
        pose.reset(model);
        EXPECT_EQ(model->GetPartOpacity(1), 0.3f);
    }
    // A new file replaces the held pose, a broken one drops it.
    PoseEx pose(R"({"Groups": [[{"Id": "Arm0"}, {"Id": "Arm1"}]]})");
    ASSERT_NE(pose.data(), nullptr);
    pose.load("[");
    EXPECT_EQ(pose.data(), nullptr);
}

TEST_F(MotionExtensionTest, FileTextsOfBlendTypesAndCurveTargets)
{
    // These spellings are the ones the files use, as in the "Blend" entries of SmileFile and the
    // "Target" of the motion above.
    EXPECT_EQ(toJsonFormatString(BlendType::Add), "Add");
    EXPECT_EQ(toJsonFormatString(BlendType::Multiply), "Multiply");
    EXPECT_EQ(toJsonFormatString(BlendType::Overwrite), "Overwrite");
    EXPECT_EQ(toJsonFormatString(VantorMotionCurveTarget::Model), "Model");
    EXPECT_EQ(toJsonFormatString(VantorMotionCurveTarget::Parameter), "Parameter");
    EXPECT_EQ(toJsonFormatString(VantorMotionCurveTarget::PartOpacity), "PartOpacity");
}

using MotionExtensionDeathTest = MotionExtensionTest;

// GoogleTest runs suites whose name ends in DeathTest before the others; the alias gives that name
// without a second fixture.
TEST_F(MotionExtensionDeathTest, MisuseStopsTheProgram)
{
    VantorPointer<VantorExpressionMotionEx, AVantorMotion> smile(
        VantorExpressionMotionEx::Create(bytes(SmileFile), size(SmileFile)));
    // A regular expression searched in the dying process's error output, hence the escaped
    // parentheses. It repeats the text of the SDK's own assertion, so the test needs assertions
    // switched on and follows any change of their wording.
    const char* const indexCondition = "index >= 0 && \\(vtrUint32\\) index < _parameters.GetSize\\(\\)";
    // With two parameters 2 is the first index past the end. The unknown id fails on the same
    // condition, since its lookup gives -1.
    EXPECT_DEATH(smile->GetValue(2), indexCondition);
    EXPECT_DEATH(smile->SetValue(-1, 0.0f), indexCondition);
    EXPECT_DEATH(smile->GetValue("ParamNotThere"), indexCondition);
    EXPECT_DEATH(toJsonFormatString(static_cast<BlendType>(7)), "vantor_motion");
    EXPECT_DEATH(toJsonFormatString(static_cast<VantorMotionCurveTarget>(-1)), "vantor_motion");
}

} // namespace
