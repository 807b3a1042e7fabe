// The pose: reading the pose file, the reset, the cross-fade of each group and linked parts.

#include <limits>
#include <string>
#include <vector>

#include "Effect/VantorPose.hpp"
#include "ModelFixture.h"

namespace
{

using Vantor::Framework::VantorPose;

// Parts and their selecting parameters (same ids): group one is Arm0, Arm1, Arm2; Hand0
// and Hand1 follow Arm0 and Arm1; Solo is a group of its own.
modelkit::ModelDesc PoseModel()
{
    // Parts and parameters are pushed in the same loop, so a part and the parameter of the same id
    // share an index: Arm0 is 0, Arm2 is 2, Solo is 5. CopiedPartDataRestartsItsIndices relies on
    // Arm2 being at index 2 in both lists.
    modelkit::ModelDesc m;
    for (const char* id : {"Arm0", "Arm1", "Arm2", "Hand0", "Hand1", "Solo"})
    {
        m.parameters.push_back(modeltest::Param(id, 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}));
        m.parts.push_back(modeltest::Part(id));
    }
    m.drawables = {modeltest::Quad("Mesh", 0)};
    modeltest::FlatDrawOrder(m);
    return m;
}

// Covers three shapes of a link: a list with an id, an empty list and null, where the last two
// both read as no links. The groups differ in size, so a misplaced group boundary would show.
const char* const ArmsPose = R"({
  "Type": "Live",
  "FadeInTime": 0.5,
  "Groups": [
    [
      { "Id": "Arm0", "Link": ["Hand0"] },
      { "Id": "Arm1", "Link": ["Hand1"] },
      { "Id": "Arm2", "Link": [] }
    ],
    [
      { "Id": "Solo", "Link": null }
    ]
  ]
})";

// Has no FadeInTime, and its text must begin with a brace and a newline, because TwoParts inserts
// the fade time at offset 2.
const char* const TwoPartPose = R"({
  "Groups": [
    [
      { "Id": "Arm0" },
      { "Id": "Arm1" }
    ]
  ]
})";

class PoseTest : public ModelFixture
{
protected:
    // The poses go first, before the base class takes down its own state.
    void TearDown() override
    {
        for (VantorPose* pose : _poses)
        {
            VantorPose::Delete(pose);
        }
        ModelFixture::TearDown();
    }

    // Keeps ownership of each pose that was made, so tests don't delete one themselves; a null
    // result is handed back but not stored. The length comes from the string and not from a
    // terminator, so text with a NUL byte inside is passed on whole.
    VantorPose* Pose(const std::string& text)
    {
        VantorPose* pose = VantorPose::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                              static_cast<vtrUint32>(text.size()));
        if (pose != nullptr)
        {
            _poses.push_back(pose);
        }
        return pose;
    }

    // Replaces the fade time in TwoPartPose.
    VantorPose* TwoParts(const std::string& fadeIn)
    {
        std::string text = TwoPartPose;
        if (!fadeIn.empty())
        {
            // Offset 2 is just past the opening brace and newline, so with "0.25" the fade time
            // becomes the first member, ahead of the groups. The value is pasted as it is, which
            // lets a case try null or a quoted string.
            text.insert(2, "\"FadeInTime\": " + fadeIn + ",\n");
        }
        return Pose(text);
    }

    float Opacity(VantorModel* model, const char* id) { return model->GetPartOpacity(Id(id)); }
    void Select(VantorModel* model, const char* id, float value) { model->SetParameterValue(Id(id), value); }

    std::vector<VantorPose*> _poses;
};

// The parts of all groups lie in one flat list, and the counts say where a group ends: with counts
// 3 and 1, the second group starts at index 3, which is Solo.
TEST_F(PoseTest, ReadsGroupsLinksAndFadeTime)
{
    VantorPose* pose = Pose(ArmsPose);
    ASSERT_NE(pose, nullptr);
    EXPECT_FLOAT_EQ(pose->GetFadeTime(), 0.5f);

    const auto& counts = pose->GetPartGroupCounts();
    ASSERT_EQ(counts.GetSize(), 2);
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 1);

    const auto& parts = pose->GetPartGroups();
    ASSERT_EQ(parts.GetSize(), 4);
    EXPECT_EQ(parts[0].partId, Id("Arm0"));
    EXPECT_EQ(parts[3].partId, Id("Solo"));
    ASSERT_EQ(parts[0].link.GetSize(), 1);
    EXPECT_EQ(parts[0].link[0].partId, Id("Hand0"));
    EXPECT_EQ(parts[2].link.GetSize(), 0);
    EXPECT_EQ(parts[3].link.GetSize(), 0);
}

TEST_F(PoseTest, FadeTimeFromFile)
{
    const struct
    {
        const char* text;
        float expected;
    } cases[] = {
        {"", 0.5f}, // absent
        {"0.25", 0.25f},
        {"0", 0.0f},
        {"-1", 0.5f}, // negative
        {"null", 0.5f},
        {"\"x\"", 0.5f},                                              // not a number: the reader's default
        {"1234567890123456789012345678901234567890123456789", -1.0f}, // infinite: accepted, never NaN
    };
    for (const auto& c : cases)
    {
        VantorPose* pose = TwoParts(c.text);
        ASSERT_NE(pose, nullptr) << c.text;
        // A negative time in the file falls back to 0.5, so -1 is free to mark the overlong
        // number. That has 49 digits, about 1.2e48, past the float maximum of about 3.4e38. The
        // comparison is false for NaN, so it rules that out as well.
        if (c.expected < 0.0f)
        {
            EXPECT_GT(pose->GetFadeTime(), 1e30f) << c.text;
        }
        else
        {
            EXPECT_FLOAT_EQ(pose->GetFadeTime(), c.expected) << c.text;
        }
    }
}

TEST_F(PoseTest, InvalidJsonGivesNoPose)
{
    EXPECT_EQ(Pose("{ \"Groups\": [ [ "), nullptr);
    EXPECT_EQ(Pose(""), nullptr);
    EXPECT_TRUE(Logged("[VTR][E]"));
    EXPECT_EQ(VantorPose::Create(nullptr, 0), nullptr);
}

TEST_F(PoseTest, OddlyShapedFilesReadWithoutFailing)
{
    // Groups that are no list, entries without ids, links that are no list or hold numbers.
    const char* texts[] = {
        "{ \"Groups\": 5\n}",
        R"({ "Groups": [ 1, "a", {} ] })",
        R"({ "Groups": [ [ {}, { "Id": 3, "Link": "Arm1" }, { "Id": "Arm2", "Link": [ 1, null ] } ] ] })",
        "[ 1, 2\n]",
    };
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    for (const char* text : texts)
    {
        VantorPose* pose = Pose(text);
        ASSERT_NE(pose, nullptr) << text;
        // Two updates, because the first one on a model starts with the reset; the second goes on
        // from the state that left.
        pose->UpdateParameters(model, 0.1f);
        pose->UpdateParameters(model, 0.1f);
    }
}

TEST_F(PoseTest, ResetShowsTheFirstPartOfEachGroup)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = Pose(ArmsPose);
    ASSERT_NE(pose, nullptr);

    // Half opacity is neither of the two values the reset writes, so the 1 and 0 values below must
    // come from Reset and not from what the model held before.
    for (const char* id : {"Arm0", "Arm1", "Arm2", "Solo"})
    {
        model->SetPartOpacity(Id(id), 0.5f);
    }
    pose->Reset(model);

    EXPECT_EQ(Opacity(model, "Arm0"), 1.0f);
    EXPECT_EQ(Opacity(model, "Arm1"), 0.0f);
    EXPECT_EQ(Opacity(model, "Arm2"), 0.0f);
    EXPECT_EQ(Opacity(model, "Solo"), 1.0f);
    EXPECT_EQ(model->GetParameterValue(Id("Arm0")), 1.0f);
    EXPECT_EQ(model->GetParameterValue(Id("Arm1")), 0.0f);
    EXPECT_EQ(model->GetParameterValue(Id("Arm2")), 0.0f);
    // Linked parts are initialised, which selects them.
    EXPECT_EQ(model->GetParameterValue(Id("Hand0")), 1.0f);
    EXPECT_EQ(model->GetParameterValue(Id("Hand1")), 1.0f);
}

TEST_F(PoseTest, SwitchFadesInTheChosenPartAndHoldsTheBackground)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = TwoParts("0.5");
    ASSERT_NE(pose, nullptr);

    pose->UpdateParameters(model, 0.1f); // first update: reset
    ASSERT_EQ(Opacity(model, "Arm0"), 1.0f);
    ASSERT_EQ(Opacity(model, "Arm1"), 0.0f);

    Select(model, "Arm0", 0.0f);
    Select(model, "Arm1", 1.0f);
    // Each step adds 0.1 / 0.5 = 0.2 to the chosen part.
    const float chosen[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // The values follow other = 1 - 0.15 / (1 - chosen), which holds the background at its limit:
    // for 0.2 that is 1 - 0.15 / 0.8 = 0.8125, for 0.8 it is 1 - 0.15 / 0.2 = 0.25. At a chosen
    // opacity of 1 the formula would divide by zero; the other part is then 0.
    const float other[] = {0.8125f, 0.75f, 0.625f, 0.25f, 0.0f};
    for (int step = 0; step < 5; ++step)
    {
        pose->UpdateParameters(model, 0.1f);
        EXPECT_NEAR(Opacity(model, "Arm1"), chosen[step], 1e-5f) << "step " << step;
        EXPECT_NEAR(Opacity(model, "Arm0"), other[step], 1e-5f) << "step " << step;
        // The background never shows through the pair by more than 0.15.
        EXPECT_LE((1.0f - Opacity(model, "Arm0")) * (1.0f - Opacity(model, "Arm1")), 0.15f + 1e-6f);
    }
    // A further step after the fade is done must change nothing: the opacity stops at exactly 1
    // instead of growing to 1.2.
    pose->UpdateParameters(model, 0.1f);
    EXPECT_EQ(Opacity(model, "Arm1"), 1.0f);
    EXPECT_EQ(Opacity(model, "Arm0"), 0.0f);
}

TEST_F(PoseTest, ZeroFadeTimeSwitchesAtOnce)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = TwoParts("0");
    ASSERT_NE(pose, nullptr);

    pose->UpdateParameters(model, 0.0f);
    Select(model, "Arm0", 0.0f);
    Select(model, "Arm1", 1.0f);
    // A fade time of zero can't serve as a divisor, so even this short step has to land on the end
    // values.
    pose->UpdateParameters(model, 0.016f);
    EXPECT_EQ(Opacity(model, "Arm1"), 1.0f);
    EXPECT_EQ(Opacity(model, "Arm0"), 0.0f);
}

TEST_F(PoseTest, ChoiceWithinAGroup)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = Pose(ArmsPose);
    ASSERT_NE(pose, nullptr);
    pose->UpdateParameters(model, 0.0f);

    // Two chosen parts: the earlier one in the file wins.
    Select(model, "Arm0", 0.0f);
    // Arm1 at 0.5 beats Arm2 at 1: the order in the file decides, not the size of the value.
    Select(model, "Arm1", 0.5f);
    Select(model, "Arm2", 1.0f);
    pose->UpdateParameters(model, 10.0f);
    EXPECT_EQ(Opacity(model, "Arm1"), 1.0f);
    EXPECT_EQ(Opacity(model, "Arm2"), 0.0f);
    EXPECT_EQ(Opacity(model, "Arm0"), 0.0f);

    // A value of 0.001 does not choose; none chosen shows the group's first part.
    Select(model, "Arm1", 0.001f);
    Select(model, "Arm2", 0.0f);
    // Gives Arm2 an opacity that only a write in the next update can turn back to 0.
    model->SetPartOpacity(Id("Arm2"), 0.7f);
    // This step is only 0.01 / 0.5 = 2% of the fade, yet Arm0 must be at 1 afterwards: falling
    // back to the first part does not fade.
    pose->UpdateParameters(model, 0.01f);
    EXPECT_EQ(Opacity(model, "Arm0"), 1.0f);
    EXPECT_EQ(Opacity(model, "Arm1"), 0.0f);
    EXPECT_EQ(Opacity(model, "Arm2"), 0.0f);
}

TEST_F(PoseTest, NegativeOrNaNTimeStepDoesNotAdvance)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = TwoParts("0.5");
    ASSERT_NE(pose, nullptr);
    pose->UpdateParameters(model, 0.0f);
    Select(model, "Arm0", 0.0f);
    Select(model, "Arm1", 1.0f);

    // A negative step counts as zero; taken as it is, it would move the opacity by -1 / 0.5 = -2.
    pose->UpdateParameters(model, -1.0f);
    EXPECT_EQ(Opacity(model, "Arm1"), 0.0f);
    // NaN compares unequal to everything, so an opacity that had become NaN would fail the two
    // checks that follow.
    pose->UpdateParameters(model, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Opacity(model, "Arm1"), 0.0f);
    EXPECT_EQ(Opacity(model, "Arm0"), 1.0f);

    // A huge step completes the fade and nothing else.
    pose->UpdateParameters(model, 1e30f);
    EXPECT_EQ(Opacity(model, "Arm1"), 1.0f);
    EXPECT_EQ(Opacity(model, "Arm0"), 0.0f);
}

TEST_F(PoseTest, LinkedPartsCopyTheirPartsOpacity)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = Pose(ArmsPose);
    ASSERT_NE(pose, nullptr);
    pose->UpdateParameters(model, 0.0f);
    Select(model, "Arm0", 0.0f);
    Select(model, "Arm1", 1.0f);

    // Three steps stop in the middle of the fade, at 0.6 for Arm1 and 0.625 for Arm0, so the
    // equalities are tested on values other than 0 and 1. They are exact because a linked part
    // takes over the opacity and does not fade by itself.
    for (int step = 0; step < 3; ++step)
    {
        pose->UpdateParameters(model, 0.1f);
        EXPECT_EQ(Opacity(model, "Hand0"), Opacity(model, "Arm0"));
        EXPECT_EQ(Opacity(model, "Hand1"), Opacity(model, "Arm1"));
    }
    EXPECT_GT(Opacity(model, "Hand1"), 0.0f);
    EXPECT_LT(Opacity(model, "Hand0"), 1.0f);
}

// With a fade time of zero an update ends in one of two states: Arm0 shown means that it reset,
// Arm1 shown means that it carried out the selection.
TEST_F(PoseTest, AnotherModelResetsThePose)
{
    VantorModel* first = Load(PoseModel());
    VantorModel* second = Load(PoseModel());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    VantorPose* pose = TwoParts("0");
    ASSERT_NE(pose, nullptr);

    pose->UpdateParameters(first, 0.1f);
    Select(first, "Arm0", 0.0f);
    Select(first, "Arm1", 1.0f);
    pose->UpdateParameters(first, 0.1f);
    ASSERT_EQ(Opacity(first, "Arm1"), 1.0f);

    // The second model starts from the reset: its first part, whatever it had selected.
    Select(second, "Arm0", 0.0f);
    Select(second, "Arm1", 1.0f);
    pose->UpdateParameters(second, 0.1f);
    EXPECT_EQ(Opacity(second, "Arm0"), 1.0f);
    EXPECT_EQ(Opacity(second, "Arm1"), 0.0f);

    // Back on the first model: reset again.
    pose->UpdateParameters(first, 0.1f);
    EXPECT_EQ(Opacity(first, "Arm0"), 1.0f);
    EXPECT_EQ(Opacity(first, "Arm1"), 0.0f);

    // No model does nothing and is no change of model: the next update switches, no reset.
    pose->Reset(nullptr);
    pose->UpdateParameters(nullptr, 0.1f);
    // The reset put the parameters back to Arm0, so the selection has to be made again.
    Select(first, "Arm0", 0.0f);
    Select(first, "Arm1", 1.0f);
    pose->UpdateParameters(first, 0.1f);
    EXPECT_EQ(Opacity(first, "Arm0"), 0.0f);
    EXPECT_EQ(Opacity(first, "Arm1"), 1.0f);
}

// Opacities and parameter values can be set and read for ids the model has no part or parameter
// for, and the pose switches by them as it does by real ones.
TEST_F(PoseTest, PartsTheModelLacksStillFade)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    VantorPose* pose = Pose(
        R"({ "FadeInTime": 0, "Groups": [ [ { "Id": "Ghost0" }, { "Id": "Ghost1", "Link": ["Arm2"] } ] ] })");
    ASSERT_NE(pose, nullptr);

    pose->UpdateParameters(model, 0.1f);
    EXPECT_EQ(Opacity(model, "Ghost0"), 1.0f);
    EXPECT_EQ(Opacity(model, "Ghost1"), 0.0f);

    Select(model, "Ghost0", 0.0f);
    Select(model, "Ghost1", 1.0f);
    pose->UpdateParameters(model, 0.1f);
    EXPECT_EQ(Opacity(model, "Ghost1"), 1.0f);
    EXPECT_EQ(Opacity(model, "Ghost0"), 0.0f);
    EXPECT_EQ(Opacity(model, "Arm2"), 1.0f); // a real part may follow an absent one
}

TEST_F(PoseTest, CopiedPartDataRestartsItsIndices)
{
    VantorModel* model = Load(PoseModel());
    ASSERT_NE(model, nullptr);
    // Built by hand, with the link in place before Initialize. Arm2 serves because its index 2
    // differs from the 0 that a copy starts with; with Arm0 the two could not be told apart.
    VantorPose::PartData part;
    part.partId = Id("Arm2");
    VantorPose::PartData linked;
    linked.partId = Id("Hand0");
    part.link.PushBack(linked);
    part.Initialize(model);
    ASSERT_EQ(part.partIndex, 2);
    ASSERT_EQ(part.parameterIndex, 2);
    EXPECT_EQ(model->GetParameterValue(Id("Arm2")), 1.0f);

    // A copy carries the ids and the links but not the looked-up indices, so it has to be
    // initialised before its indices mean anything.
    VantorPose::PartData copy(part);
    EXPECT_EQ(copy.partId, part.partId);
    EXPECT_EQ(copy.partIndex, 0);
    EXPECT_EQ(copy.parameterIndex, 0);
    ASSERT_EQ(copy.link.GetSize(), 1);
    EXPECT_EQ(copy.link[0].partId, Id("Hand0"));
    // Different addresses show that the copy has a link list of its own.
    EXPECT_NE(&copy.link[0], &part.link[0]);
}

} // namespace

namespace
{

// Ids come from the whole bytes of their texts: a raw NUL inside one does not cut it short, so
// two names that share their start before the NUL stay two parts (and match no model part).
TEST_F(PoseTest, IdsWithARawNulStayApart)
{
    using namespace std::string_literals;
    // The s suffix builds the string from the literal's full length; built from a plain pointer it
    // would end at the first NUL. The letter after each \0 is no octal digit, so the escape stays
    // a single zero byte.
    const std::string text = "{\"Groups\":[[{\"Id\":\"Arm0\0evil\"},{\"Id\":\"Arm0\0other\"}]]}"s;
    VantorPose* pose = Pose(text);
    ASSERT_NE(pose, nullptr);
    ASSERT_EQ(pose->GetPartGroups().GetSize(), 2);
    const auto& groups = pose->GetPartGroups();
    EXPECT_NE(groups[0].partId, groups[1].partId);
    // Four characters, the NUL and four more: 4 + 1 + 4 = 9.
    EXPECT_EQ(groups[0].partId->GetString().GetLength(), 9);
    EXPECT_NE(groups[0].partId, Vantor::Framework::VantorFramework::GetIdManager()->FindId("Arm0"));
}

} // namespace
