/*
 * Checks how DisplayInfo turns a JSON text into lists of records and finds records by id. The
 * tests on well-formed data share the text Vdi, and their index numbers follow its order; the
 * others pass short texts of their own. Lookups give a pointer to a record or null, while text
 * that does not parse makes the constructor throw.
 */
#include "vantor_display_info.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ex_model_fixture.hpp"

using namespace Vantor::Framework::Ex;

namespace
{

// The JSON reader allocates through the framework: a started framework without a model.
using DisplayInfoTest = extest::ModelTest;

// ParamAngleX occurs twice under different groups, ParamNoName has nothing but an id, and the last
// two combined entries are not pairs. The lookup and fallback tests depend on these irregular
// entries.
const char* const Vdi = R"({
  "Version": 3,
  "Parameters": [
    {"Id": "ParamAngleX", "GroupId": "GroupFace", "Name": "角度 X"},
    {"Id": "ParamAngleY", "GroupId": "GroupFace", "Name": "Angle Y"},
    {"Id": "ParamAngleX", "GroupId": "GroupOther", "Name": "second"},
    {"Id": "ParamNoName"}
  ],
  "ParameterGroups": [{"Id": "GroupFace", "GroupId": "", "Name": "Face"}],
  "Parts": [{"Id": "PartHead", "Name": "Head"}, {"Id": "PartArm", "Name": "Arm"}],
  "CombinedParameters": [["ParamAngleX", "ParamAngleY"], ["ParamEyeL"], "ParamLone"]
})";

TEST_F(DisplayInfoTest, CopiesEveryListInFileOrder)
{
    const DisplayInfo info(Vdi);
    ASSERT_EQ(info.parameters.size(), 4u);
    EXPECT_EQ(info.parameters[0].name, "角度 X"); // UTF-8 bytes as written
    EXPECT_EQ(info.parameters[1].groupId, "GroupFace");
    ASSERT_EQ(info.parameterGroups.size(), 1u);
    EXPECT_EQ(info.parameterGroups[0].name, "Face");
    EXPECT_EQ(info.parameterGroups[0].groupId, "");
    ASSERT_EQ(info.parts.size(), 2u);
    EXPECT_EQ(info.parts[1].id, "PartArm");
    // The malformed entries are kept as records, so positions in the list match those in the file.
    ASSERT_EQ(info.combinedParameters.size(), 3u);
    EXPECT_EQ(info.combinedParameters[0].parameterId1, "ParamAngleX");
    EXPECT_EQ(info.combinedParameters[0].parameterId2, "ParamAngleY");
}

TEST_F(DisplayInfoTest, LooksUpExactlyAndTakesTheFirstMatch)
{
    const DisplayInfo info(Vdi);

    const DisplayInfo::ParameterInfo* angle = info.findParameterInfo("ParamAngleX");
    ASSERT_NE(angle, nullptr);
    // The result points into the list itself, so it must not outlive info. The second ParamAngleX,
    // at index 2, is reachable only through the list.
    EXPECT_EQ(angle, &info.parameters[0]);
    EXPECT_EQ(angle->groupId, "GroupFace");
    // Case counts, and so does the full length: the prefix ParamAngle finds nothing either.
    EXPECT_EQ(info.findParameterInfo("paramanglex"), nullptr);
    EXPECT_EQ(info.findParameterInfo("ParamAngle"), nullptr);

    const DisplayInfo::PartInfo* head = info.findPartInfo("PartHead");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name, "Head");
    // Parts and parameters are searched separately, so a parameter's id finds no part.
    EXPECT_EQ(info.findPartInfo("ParamAngleX"), nullptr);

    // Either side of a pair finds the pair; the partner is the other side.
    const DisplayInfo::CombinedParameterInfo* byFirst = info.findCombinedParameterInfo("ParamAngleX");
    const DisplayInfo::CombinedParameterInfo* bySecond = info.findCombinedParameterInfo("ParamAngleY");
    ASSERT_NE(byFirst, nullptr);
    EXPECT_EQ(byFirst, bySecond);
    EXPECT_EQ(info.findCombinedParameterInfo("ParamNoName"), nullptr);
}

TEST_F(DisplayInfoTest, MissingMembersAndMalformedPairsReadAsTheParsersTexts)
{
    const DisplayInfo info(Vdi);
    // A member the element lacks reads as the null value's text, not as a failure.
    const DisplayInfo::ParameterInfo* bare = info.findParameterInfo("ParamNoName");
    ASSERT_NE(bare, nullptr);
    // Both members are missing, so both hold the same fallback text. The check does not fix what
    // that text is.
    EXPECT_EQ(bare->name, bare->groupId);

    // A pair with one element, and a pair that is no array: the missing ids are
    // whatever the parser's error values say, never the first id again.
    EXPECT_EQ(info.combinedParameters[1].parameterId1, "ParamEyeL");
    EXPECT_NE(info.combinedParameters[1].parameterId2, "ParamEyeL");
    // The entry is a bare string with no elements, and its own text must not be taken for an id.
    EXPECT_NE(info.combinedParameters[2].parameterId1, "ParamLone");
}

TEST_F(DisplayInfoTest, AnEmptyObjectHasNoRecords)
{
    // A list missing from the object reads as empty, and lookups in it return null.
    const DisplayInfo info("{}");
    EXPECT_TRUE(info.parameters.empty());
    EXPECT_TRUE(info.parameterGroups.empty());
    EXPECT_TRUE(info.parts.empty());
    EXPECT_TRUE(info.combinedParameters.empty());
    EXPECT_EQ(info.findParameterInfo("ParamAngleX"), nullptr);
    EXPECT_EQ(info.findPartInfo("PartHead"), nullptr);
    EXPECT_EQ(info.findCombinedParameterInfo("ParamAngleX"), nullptr);
}

TEST_F(DisplayInfoTest, BytesThatDoNotParseThrow)
{
    for (const char* text : {"", "{", "{\"Parameters\": [", "]"})
    {
        try
        {
            const DisplayInfo info(text);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no exception for: " << text;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "Failed to parse json! (VantorVdiJson)") << text;
        }
    }
}

} // namespace
