/*
 * Parses small display-info JSON texts with VantorVdiJson and checks what its index-based getters
 * return for complete, partial, odd and broken input. Tests pass the bytes and length of a string,
 * then compare counts before reading elements by index. The log text in s_log serves as a second
 * result: it stays empty for a good file and holds InvalidJsonLine when parsing fails. The last
 * test walks a table of inputs and clears the log before each one.
 */
#include "DisplayInfo/VantorVdiJson.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ModelFileReaderFixture.hpp"

using ModelFileReaderTesting::InvalidJsonLine;
using Vantor::Framework::VantorVdiJson;

namespace
{

// The entries differ in id, group and name, so a getter that mixed up an index or a field would
// return a different text. The first name is not plain ASCII, which covers multi-byte text.
const std::string FullDisplayInfo = R"({
	"Version": 3,
	"Parameters": [
		{"Id": "ParamAngleX", "GroupId": "GroupFace", "Name": "角度 X"},
		{"Id": "ParamEyeLOpen", "GroupId": "GroupEye", "Name": "Eye L Open"}
	],
	"ParameterGroups": [
		{"Id": "GroupEye", "GroupId": "GroupFace", "Name": "Eyes"}
	],
	"Parts": [
		{"Id": "PartHead", "Name": "Head"},
		{"Id": "PartArm", "Name": "Arm"}
	],
	"CombinedParameters": [
		["ParamAngleX", "ParamAngleY"]
	]
})";

using DisplayInfoVdiJson = ModelFileReaderTesting::ModelFileReaderTest;

TEST_F(DisplayInfoVdiJson, ListsAreReadByIndexInFileOrder)
{
    VantorVdiJson vdi(Bytes(FullDisplayInfo), Size(FullDisplayInfo));
    ASSERT_TRUE(vdi.IsValid());

    ASSERT_EQ(vdi.GetParametersCount(), 2);
    EXPECT_STREQ(vdi.GetParametersId(0), "ParamAngleX");
    EXPECT_STREQ(vdi.GetParametersGroupId(0), "GroupFace");
    EXPECT_STREQ(vdi.GetParametersName(0), "角度 X"); // UTF-8 bytes unchanged
    EXPECT_STREQ(vdi.GetParametersId(1), "ParamEyeLOpen");
    EXPECT_STREQ(vdi.GetParametersName(1), "Eye L Open");

    ASSERT_EQ(vdi.GetParameterGroupsCount(), 1);
    EXPECT_STREQ(vdi.GetParameterGroupsId(0), "GroupEye");
    EXPECT_STREQ(vdi.GetParameterGroupsGroupId(0), "GroupFace");
    EXPECT_STREQ(vdi.GetParameterGroupsName(0), "Eyes");

    ASSERT_EQ(vdi.GetPartsCount(), 2);
    EXPECT_STREQ(vdi.GetPartsId(1), "PartArm");
    EXPECT_STREQ(vdi.GetPartsName(1), "Arm");

    ASSERT_EQ(vdi.GetCombinedParametersCount(), 1);
    Vantor::Framework::vtrVector<Vantor::Framework::Utils::Value*>* pair = vdi.GetCombinedParameters(0);
    // These two checks must stop the test on failure, because the lines after them dereference
    // pair and index it.
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->GetSize(), 2);
    EXPECT_STREQ((*pair)[0]->GetRawString(), "ParamAngleX");
    EXPECT_STREQ((*pair)[1]->GetRawString(), "ParamAngleY");
    EXPECT_EQ(s_log, "");
}

// A list that is present but empty and a list that is missing both count 0, so only the IsExist
// getters tell them apart.
TEST_F(DisplayInfoVdiJson, MissingListsCountZeroAndEmptyListsExist)
{
    const std::string onlyParts = R"({"Parts": [{"Id": "PartHead", "Name": "Head"}], "Parameters": []})";
    VantorVdiJson vdi(Bytes(onlyParts), Size(onlyParts));
    EXPECT_TRUE(vdi.IsExistParameters());
    EXPECT_EQ(vdi.GetParametersCount(), 0);
    EXPECT_FALSE(vdi.IsExistParameterGroups());
    EXPECT_EQ(vdi.GetParameterGroupsCount(), 0);
    EXPECT_FALSE(vdi.IsExistCombinedParameters());
    EXPECT_EQ(vdi.GetCombinedParametersCount(), 0);
    EXPECT_TRUE(vdi.IsExistParts());
    EXPECT_EQ(vdi.GetPartsCount(), 1);
}

// A missing member comes back as the literal text "NullValue", not as a null pointer or an empty
// string. A number is formatted with six decimals, so 3 reads as "3.000000".
TEST_F(DisplayInfoVdiJson, MembersThatAreMissingOrNoTextReadAsTheirValuesText)
{
    const std::string text = R"({"Parameters": [
		{"Id": "ParamA"},
		{"Id": "ParamB", "Name": 3
		},
		{"Id": "ParamC", "Name": true}
	]})";
    VantorVdiJson vdi(Bytes(text), Size(text));
    ASSERT_EQ(vdi.GetParametersCount(), 3);
    EXPECT_STREQ(vdi.GetParametersName(0), "NullValue");
    EXPECT_STREQ(vdi.GetParametersGroupId(0), "NullValue");
    EXPECT_STREQ(vdi.GetParametersName(1), "3.000000");
    EXPECT_STREQ(vdi.GetParametersName(2), "true");
}

TEST_F(DisplayInfoVdiJson, BrokenAndHostileFilesNeverCrash)
{
    const struct
    {
        const char* name;
        std::string text;
        bool parses;
        // Elements count whatever their type: ["x", null, []] gives 3, and a map in place of the
        // list gives 1 for its single entry. A text that fails to parse gives 0.
        int parameters; // GetParametersCount
    } cases[] = {
        {"empty", "", false, 0},
        {"unterminated", R"({"Parameters": [{"Id": "ParamA")", false, 0},
        {"number before a bracket", R"({"Parameters": [1]})", true, 1},
        {"number with a stray letter", R"({"Parameters": [1x]})", false, 0},
        {"nested past the limit", ModelFileReaderTesting::DeeplyNested(100000), false, 0},
        {"root array", R"(["Parameters"])", true, 0},
        {"lists of the wrong type", R"({"Parameters": {"Id": "x"}, "Parts": "x", "ParameterGroups": 4
})",
         true, 1},
        {"elements of the wrong type",
         R"({"Parameters": ["x", null, []], "CombinedParameters": ["a", {}, ["b"]]})", true, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this, the line logged by a failing case would still be found in a later case
        // that parses.
        s_log.clear();
        VantorVdiJson vdi(Bytes(c.text), Size(c.text));
        EXPECT_EQ(vdi.IsValid(), c.parses);
        // Compares two bools, so the line must be there when parsing fails and absent when it
        // succeeds.
        EXPECT_EQ(s_log.find(InvalidJsonLine) != std::string::npos, !c.parses) << s_log;
        EXPECT_EQ(vdi.GetParametersCount(), c.parameters);
        // The bound is inclusive, so the getters are also asked for one index past the end. With a
        // count of 0, as after a failed parse, index 0 is still read.
        for (int i = 0; i <= vdi.GetParametersCount(); ++i)
        {
            (void)vdi.GetParametersId(i);
            (void)vdi.GetParametersGroupId(i);
            (void)vdi.GetParametersName(i);
        }
        for (int i = 0; i <= vdi.GetParameterGroupsCount(); ++i)
        {
            (void)vdi.GetParameterGroupsId(i);
            (void)vdi.GetParameterGroupsName(i);
        }
        for (int i = 0; i <= vdi.GetPartsCount(); ++i)
        {
            (void)vdi.GetPartsId(i);
            (void)vdi.GetPartsName(i);
        }
        for (int i = 0; i <= vdi.GetCombinedParametersCount(); ++i)
        {
            // An element that is no pair gives an empty list, never a null one.
            Vantor::Framework::vtrVector<Vantor::Framework::Utils::Value*>* pair =
                vdi.GetCombinedParameters(i);
            ASSERT_NE(pair, nullptr);
            // The size can be 0 or 1 here, as with "a" and ["b"], so the elements are walked by
            // size and not assumed to be two.
            for (int k = 0; k < pair->GetSize(); ++k)
            {
                (void)(*pair)[k]->GetRawString();
            }
        }
    }
}

} // namespace
