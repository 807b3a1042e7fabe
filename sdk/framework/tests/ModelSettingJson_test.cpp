/*
 * Checks how model setting JSON is read as file names, motions, parameter groups, hit areas and
 * layout values, and what comes back when an entry is missing, has the wrong type or lies outside
 * its list. Each test builds a setting from text in memory and questions it through its accessors,
 * and many of them share one complete sample. Absence has several forms, depending on the
 * accessor: an empty string, a count of 0, a null pointer, a fade of -1 or an error text, and the
 * tests pin down which one applies where. Some tests also read the captured log, which tells a
 * rejected text from an accepted one.
 */
#include "VantorModelSettingJson.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Id/VantorIdManager.hpp"
#include "ModelFileReaderFixture.hpp"

using ModelFileReaderTesting::InvalidJsonLine;
using Vantor::Framework::VantorFramework;
using Vantor::Framework::VantorModelSettingJson;
using Vantor::Framework::vtrMap;
using Vantor::Framework::vtrString;

namespace
{

// One value per line, as editors write model files.
const std::string FullModel = R"({
	"Version": 3,
	"FileReferences": {
		"Moc": "a.moc3",
		"Textures": [
			"tex/t0.png",
			"tex/t1.png"
		],
		"Physics": "a.physics3.json",
		"DisplayInfo": "a.vdi3.json",
		"UserData": "a.userdata3.json",
		"Expressions": [
			{"Name": "Smile", "File": "exp/smile.exp3.json"},
			{"Name": "Angry", "File": "exp/angry.exp3.json"}
		],
		"Motions": {
			"Idle": [
				{
					"File": "m/idle0.motion3.json",
					"Sound": "s/idle0.wav",
					"FadeInTime": 0.5,
					"FadeOutTime": 1.25
				},
				{
					"File": "m/idle1.motion3.json",
					"FadeInTime": "slow"
				}
			],
			"Tap": [
				{"File": "m/tap.motion3.json"}
			]
		}
	},
	"Groups": [
		{"Target": "Parameter", "Name": "LipSync", "Ids": ["ParamMouthOpenY"]},
		{"Target": "Parameter", "Name": "EyeBlink", "Ids": ["ParamEyeLOpen", "ParamEyeROpen"]}
	],
	"HitAreas": [
		{"Id": "HitAreaHead", "Name": "Head"}
	],
	"Layout": {
		"CenterX": 0,
		"Width": 2
	}
}
)";

class ModelSettingJson : public ModelFileReaderTesting::ModelFileReaderTest
{
protected:
    // Ids are compared by pointer in these tests, so the expected id must come from the
    // framework's id manager, which has to give the same pointer for the same text.
    static const Vantor::Framework::VantorId* Id(const char* text)
    {
        return VantorFramework::GetIdManager()->GetId(text);
    }
};

TEST_F(ModelSettingJson, FileReferencesAreReturnedAsWritten)
{
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));
    ASSERT_NE(setting.GetJsonPointer(), nullptr);

    EXPECT_TRUE(setting.IsExistModelFile());
    EXPECT_STREQ(setting.GetModelFileName(), "a.moc3");
    EXPECT_TRUE(setting.IsExistTextureFiles());
    ASSERT_EQ(setting.GetTextureCount(), 2);
    EXPECT_STREQ(setting.GetTextureFileName(0), "tex/t0.png");
    EXPECT_STREQ(setting.GetTextureFileName(1), "tex/t1.png");
    EXPECT_STREQ(setting.GetTextureDirectory(), "tex");
    EXPECT_STREQ(setting.GetPhysicsFileName(), "a.physics3.json");
    EXPECT_STREQ(setting.GetDisplayInfoFileName(), "a.vdi3.json");
    EXPECT_TRUE(setting.IsExistUserDataFile());
    EXPECT_STREQ(setting.GetUserDataFile(), "a.userdata3.json");

    // Pose is the reference that the sample leaves out. Its name reads as an empty string, not
    // null, so callers can use it as text.
    EXPECT_FALSE(setting.IsExistPoseFile());
    EXPECT_STREQ(setting.GetPoseFileName(), "");

    ASSERT_EQ(setting.GetExpressionCount(), 2);
    EXPECT_STREQ(setting.GetExpressionName(1), "Angry");
    EXPECT_STREQ(setting.GetExpressionFileName(1), "exp/angry.exp3.json");

    ASSERT_EQ(setting.GetHitAreasCount(), 1);
    EXPECT_EQ(setting.GetHitAreaId(0), Id("HitAreaHead"));
    EXPECT_STREQ(setting.GetHitAreaName(0), "Head");
    // Reading a complete file logs nothing, and neither does asking for the missing pose.
    EXPECT_EQ(s_log, "");
}

TEST_F(ModelSettingJson, TextureDirectoryIsThePathUpToTheLastSlash)
{
    // The last slash itself is dropped, but one before it stays, so "a//c.png" gives "a/". A slash
    // in first position gives an empty directory, the same as no slash at all.
    const struct
    {
        const char* firstTexture;
        const char* directory;
    } cases[] = {
        {"a/b/c.png", "a/b"}, {"c.png", ""}, {"/c.png", ""}, {"a//c.png", "a/"}, {"a/b/", "a/b"},
    };
    for (const auto& c : cases)
    {
        // The second texture sits in another directory to show that only the first one decides the
        // result.
        const std::string text =
            std::string(R"({"FileReferences": {"Textures": [")") + c.firstTexture + R"(", "other/t.png"]}})";
        VantorModelSettingJson setting(Bytes(text), Size(text));
        EXPECT_STREQ(setting.GetTextureDirectory(), c.directory) << c.firstTexture;
    }

    // An empty texture list gives an empty directory, not the error text that an index past the
    // list would read.
    const std::string noTextures = R"({"FileReferences": {"Textures": []}})";
    VantorModelSettingJson empty(Bytes(noTextures), Size(noTextures));
    EXPECT_STREQ(empty.GetTextureDirectory(), "");
}

TEST_F(ModelSettingJson, MotionGroupsKeepFileOrderAndFadesDefaultToMinusOne)
{
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));

    EXPECT_TRUE(setting.IsExistMotionGroups());
    ASSERT_EQ(setting.GetMotionGroupCount(), 2);
    EXPECT_STREQ(setting.GetMotionGroupName(0), "Idle");
    EXPECT_STREQ(setting.GetMotionGroupName(1), "Tap");
    EXPECT_EQ(setting.GetMotionCount("Idle"), 2);
    EXPECT_EQ(setting.GetMotionCount("Tap"), 1);
    // An unknown group counts as empty, so a loop over its motions simply does not run.
    EXPECT_EQ(setting.GetMotionCount("Walk"), 0);
    EXPECT_TRUE(setting.IsExistMotionGroupName("Idle"));
    EXPECT_FALSE(setting.IsExistMotionGroupName("idle")); // names compare exactly

    EXPECT_STREQ(setting.GetMotionFileName("Idle", 1), "m/idle1.motion3.json");
    EXPECT_STREQ(setting.GetMotionFileName("Walk", 0), "");

    EXPECT_TRUE(setting.IsExistMotionSoundFile("Idle", 0));
    EXPECT_STREQ(setting.GetMotionSoundFileName("Idle", 0), "s/idle0.wav");
    // The second Idle motion has no Sound entry. That reads as "no file" and an empty name,
    // although the motion itself exists.
    EXPECT_FALSE(setting.IsExistMotionSoundFile("Idle", 1));
    EXPECT_STREQ(setting.GetMotionSoundFileName("Idle", 1), "");

    // Exact comparison works because 0.5 and 1.25 have exact binary forms.
    EXPECT_EQ(setting.GetMotionFadeInTimeValue("Idle", 0), 0.5f);
    EXPECT_EQ(setting.GetMotionFadeOutTimeValue("Idle", 0), 1.25f);
    EXPECT_EQ(setting.GetMotionFadeInTimeValue("Idle", 1), 0.0f); // a string reads as 0
    // A missing fade reads as -1, which keeps it apart from a real fade of 0. An entry that is
    // present but not a number gives 0 instead, as the line above shows.
    EXPECT_EQ(setting.GetMotionFadeOutTimeValue("Idle", 1), -1.0f);
    EXPECT_EQ(setting.GetMotionFadeInTimeValue("Tap", 0), -1.0f);
    // An unknown group gives the same -1 as a motion without the entry, so this value alone does
    // not tell whether the motion exists.
    EXPECT_EQ(setting.GetMotionFadeInTimeValue("Walk", 0), -1.0f);
}

TEST_F(ModelSettingJson, TheFileWrittenOnOneLineWithExponentsReadsTheSame)
{
    std::string oneLine;
    // In the sample, line feeds and tabs stand only between tokens, so dropping them leaves the
    // strings intact.
    for (char c : FullModel)
    {
        if (c != '\n' && c != '\t')
        {
            oneLine += c;
        }
    }
    // The searched text must be present: a failed find gives npos, and std::string::replace then
    // throws out_of_range. Changing the spacing of these entries in the sample therefore breaks
    // this test.
    const auto replace = [&](const std::string& from, const std::string& to)
    { oneLine.replace(oneLine.find(from), from.size(), to); };
    // The same numbers in exponent form, 5e-1 for 0.5 and 2E+0 for 2, so the values expected below
    // do not change.
    replace("\"FadeInTime\": 0.5", "\"FadeInTime\": 5e-1");
    replace("\"Width\": 2", "\"Width\": 2E+0");
    // Guards the premise of the test: a remaining line feed would mean the text is not on one
    // line.
    ASSERT_EQ(oneLine.find('\n'), std::string::npos);

    VantorModelSettingJson setting(Bytes(oneLine), Size(oneLine));
    ASSERT_NE(setting.GetJsonPointer(), nullptr) << s_log;
    EXPECT_STREQ(setting.GetModelFileName(), "a.moc3");
    EXPECT_EQ(setting.GetTextureCount(), 2);
    EXPECT_EQ(setting.GetMotionCount("Idle"), 2);
    EXPECT_EQ(setting.GetMotionFadeInTimeValue("Idle", 0), 0.5f);
    EXPECT_EQ(setting.GetMotionFadeOutTimeValue("Idle", 0), 1.25f);
    EXPECT_EQ(setting.GetEyeBlinkParameterCount(), 2);
    vtrMap<vtrString, vtrFloat32> layout;
    ASSERT_TRUE(setting.GetLayoutMap(layout));
    EXPECT_EQ(layout[vtrString("Width")], 2.0f);
    EXPECT_EQ(layout[vtrString("CenterX")], 0.0f);
}

TEST_F(ModelSettingJson, MotionGroupNameOutsideTheGroupsIsNull)
{
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));
    // The sample has groups 0 and 1, so 2 is the first index past the end. Here the result is null
    // and not an empty string, and callers must check it before using it as text.
    EXPECT_EQ(setting.GetMotionGroupName(2), nullptr);
    EXPECT_EQ(setting.GetMotionGroupName(-1), nullptr);

    // Motions that are a list have no group names at all.
    const std::string listMotions = R"({"FileReferences": {"Motions": ["Idle"]}})";
    VantorModelSettingJson list(Bytes(listMotions), Size(listMotions));
    // The existence check asks only whether there is a Motions entry, so a list passes it although
    // it yields no groups. A caller must still look at the count.
    EXPECT_TRUE(list.IsExistMotionGroups());
    EXPECT_EQ(list.GetMotionGroupCount(), 0);
    EXPECT_EQ(list.GetMotionGroupName(0), nullptr);

    // A null group name is treated like an unknown group: not present, no motions and an empty
    // file name.
    EXPECT_FALSE(setting.IsExistMotionGroupName(nullptr));
    EXPECT_EQ(setting.GetMotionCount(nullptr), 0);
    EXPECT_STREQ(setting.GetMotionFileName(nullptr, 0), "");
}

TEST_F(ModelSettingJson, ParameterGroupsAreFoundByExactName)
{
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));
    EXPECT_TRUE(setting.IsExistEyeBlinkParameters());
    EXPECT_TRUE(setting.IsExistLipSyncParameters());
    // EyeBlink is the second group in the sample, so it has to be found by its name and not by its
    // position.
    ASSERT_EQ(setting.GetEyeBlinkParameterCount(), 2);
    EXPECT_EQ(setting.GetEyeBlinkParameterId(0), Id("ParamEyeLOpen"));
    EXPECT_EQ(setting.GetEyeBlinkParameterId(1), Id("ParamEyeROpen"));
    ASSERT_EQ(setting.GetLipSyncParameterCount(), 1);
    EXPECT_EQ(setting.GetLipSyncParameterId(0), Id("ParamMouthOpenY"));
    // One past the end of an existing group still gives an id, whose text is the error message.
    // Only when the group or its Ids cannot be found is the result null, as at the end of this
    // test.
    EXPECT_EQ(TextOf(setting.GetLipSyncParameterId(1)), "Error:index out of bounds");

    // Null elements are skipped, a group without Ids counts 0, the first of two groups of
    // one name wins, and a name in another case is another name.
    const std::string text = R"({"Groups": [
		null,
		{"Name": "EyeBlink"},
		{"Name": "EyeBlink", "Ids": ["ParamLater"]},
		{"Name": "lipsync", "Ids": ["ParamMouth"]}
	]})";
    VantorModelSettingJson odd(Bytes(text), Size(text));
    EXPECT_TRUE(odd.IsExistEyeBlinkParameters());
    // The later EyeBlink group does have an id, but the first match ends the search, so the count
    // is 0 and not 1.
    EXPECT_EQ(odd.GetEyeBlinkParameterCount(), 0);
    EXPECT_FALSE(odd.IsExistLipSyncParameters());
    EXPECT_EQ(odd.GetLipSyncParameterCount(), 0);
    EXPECT_EQ(odd.GetLipSyncParameterId(0), nullptr);
}

TEST_F(ModelSettingJson, LayoutIsCopiedIntoTheCallersMap)
{
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));
    vtrMap<vtrString, vtrFloat32> layout;
    // The map is filled beforehand to show that the layout is merged into it: "Keep" survives,
    // "Width" changes from 9 to 2, and "CenterX" is appended as the third entry.
    layout[vtrString("Keep")] = 7.0f;
    layout[vtrString("Width")] = 9.0f;
    ASSERT_TRUE(setting.GetLayoutMap(layout));
    // Checked before the lookups below, because operator[] on this map can create an entry and
    // would then change the size.
    ASSERT_EQ(layout.GetSize(), 3);
    EXPECT_EQ(layout[vtrString("Keep")], 7.0f);
    EXPECT_EQ(layout[vtrString("Width")], 2.0f);
    EXPECT_EQ(layout[vtrString("CenterX")], 0.0f);
    EXPECT_EQ(layout.At(2).First, vtrString("CenterX"));

    // A missing, empty or list-shaped layout reports false and leaves the map alone. Once there is
    // an entry to copy, the result is true, and a value that is not a number is stored as 0.
    const struct
    {
        const char* text;
        bool copied;
        float x; // the value of X in the map afterwards; -5 means left alone
    } cases[] = {
        {R"({"FileReferences": {}})", false, -5.0f},
        {R"({"Layout": {}})", false, -5.0f},
        {R"({"Layout": [1,
2
]})",
         false, -5.0f},
        {R"({"Layout": {"X": "left"}})", true, 0.0f},
        {R"({"Layout": {"X": true}})", true, 0.0f},
        // A bare closing bracket as a value is held as no value at all.
        {R"({"Layout": {"X": ]
}})",
         true, 0.0f},
    };
    for (const auto& c : cases)
    {
        VantorModelSettingJson other(Bytes(c.text), Size(c.text));
        ASSERT_NE(other.GetJsonPointer(), nullptr) << c.text;
        vtrMap<vtrString, vtrFloat32> map;
        // Starting from -5 separates "not written" from "written as 0", which would look alike in
        // an empty map.
        map[vtrString("X")] = -5.0f;
        EXPECT_EQ(other.GetLayoutMap(map), c.copied) << c.text;
        EXPECT_EQ(map[vtrString("X")], c.x) << c.text;
    }
}

TEST_F(ModelSettingJson, IndexAccessorsOutsideTheirListsReadSentinelTexts)
{
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));
    // The error text depends on the depth of the lookup. A texture name is the list element
    // itself, so a bad index is reported as out of bounds. Hit areas, expressions and motions need
    // a member of the element as well, and there the report is a type mismatch.
    EXPECT_STREQ(setting.GetTextureFileName(5), "Error:index out of bounds");
    EXPECT_STREQ(setting.GetHitAreaName(3), "Error:type mismatch");
    EXPECT_STREQ(setting.GetExpressionFileName(-1), "Error:type mismatch");
    EXPECT_STREQ(setting.GetMotionFileName("Idle", 9), "Error:type mismatch");
    EXPECT_EQ(TextOf(setting.GetHitAreaId(3)), "Error:type mismatch");

    const std::string noLists = R"({"FileReferences": {}})";
    VantorModelSettingJson bare(Bytes(noLists), Size(noLists));
    // With no texture list at all, even index 0 reads as a type mismatch and not as out of bounds.
    EXPECT_STREQ(bare.GetTextureFileName(0), "Error:type mismatch");
}

TEST_F(ModelSettingJson, UserDataOfANonObjectFileReferencesIsNoFile)
{
    // Every other reference of such a file reads as missing; the user-data file does too,
    // rather than the error value's text posing as a file name.
    const std::string text = R"({"FileReferences": ["a.moc3", "a.userdata3.json"]})";
    VantorModelSettingJson setting(Bytes(text), Size(text));
    EXPECT_FALSE(setting.IsExistModelFile());
    EXPECT_FALSE(setting.IsExistUserDataFile());
    EXPECT_STREQ(setting.GetUserDataFile(), "");
}

TEST_F(ModelSettingJson, TextThatDoesNotParseReadsAsAnEmptySetting)
{
    const std::string text = R"({"FileReferences": {"Moc": "a.moc3", "Textures": [1x]}})"; // no number
    VantorModelSettingJson setting(Bytes(text), Size(text));
    // One malformed number rejects the whole text. The valid Moc entry before it is not kept,
    // which is why the model file reads as missing below.
    EXPECT_EQ(setting.GetJsonPointer(), nullptr);
    EXPECT_NE(s_log.find(InvalidJsonLine), std::string::npos) << s_log;

    EXPECT_FALSE(setting.IsExistModelFile());
    EXPECT_FALSE(setting.IsExistTextureFiles());
    EXPECT_FALSE(setting.IsExistMotionGroups());
    EXPECT_FALSE(setting.IsExistUserDataFile());
    EXPECT_FALSE(setting.IsExistEyeBlinkParameters());
    EXPECT_STREQ(setting.GetModelFileName(), "");
    EXPECT_EQ(setting.GetTextureCount(), 0);
    EXPECT_STREQ(setting.GetTextureDirectory(), "");
    EXPECT_EQ(setting.GetHitAreasCount(), 0);
    EXPECT_EQ(setting.GetExpressionCount(), 0);
    EXPECT_EQ(setting.GetMotionGroupCount(), 0);
    EXPECT_EQ(setting.GetMotionGroupName(0), nullptr);
    EXPECT_EQ(setting.GetMotionCount("Idle"), 0);
    // Fades keep their -1 default without a document, so a failed parse looks the same here as a
    // motion without fades.
    EXPECT_EQ(setting.GetMotionFadeInTimeValue("Idle", 0), -1.0f);
    EXPECT_EQ(setting.GetMotionFadeOutTimeValue("Idle", 0), -1.0f);
    EXPECT_STREQ(setting.GetUserDataFile(), "");
    EXPECT_EQ(setting.GetEyeBlinkParameterCount(), 0);
    EXPECT_EQ(setting.GetEyeBlinkParameterId(0), nullptr);
    EXPECT_EQ(setting.GetLipSyncParameterId(0), nullptr);
    vtrMap<vtrString, vtrFloat32> layout;
    EXPECT_FALSE(setting.GetLayoutMap(layout));
    // Unlike the file names above, an indexed texture name reads as error text and not as an empty
    // string, even though nothing was parsed. Callers should go by the count first.
    EXPECT_STREQ(setting.GetTextureFileName(0), "Error:type mismatch");
}

// Calls every accessor over every index the counts allow and one past them, so that a
// broken file that reaches memory it should not shows up under the sanitizers.
void ReadEverything(const VantorModelSettingJson& setting)
{
    (void)setting.GetModelFileName();
    (void)setting.GetTextureDirectory();
    // The loops use <= on purpose, so the last pass asks for the index just past the end, and an
    // empty list is still read once at index 0.
    for (int i = 0; i <= setting.GetTextureCount(); ++i)
    {
        (void)setting.GetTextureFileName(i);
    }
    for (int i = 0; i <= setting.GetHitAreasCount(); ++i)
    {
        (void)setting.GetHitAreaId(i);
        (void)setting.GetHitAreaName(i);
    }
    (void)setting.GetPhysicsFileName();
    (void)setting.GetPoseFileName();
    (void)setting.GetDisplayInfoFileName();
    (void)setting.GetUserDataFile();
    for (int i = 0; i <= setting.GetExpressionCount(); ++i)
    {
        (void)setting.GetExpressionName(i);
        (void)setting.GetExpressionFileName(i);
    }
    // Seeded with a name so that the motion accessors run even when the file yields no group
    // names, for instance when Motions is a string or a list.
    std::vector<std::string> groups{"Idle"};
    for (int g = 0; g <= setting.GetMotionGroupCount(); ++g)
    {
        // The last pass gets null for the index past the end, and building a std::string from null
        // is undefined behaviour.
        if (const char* name = setting.GetMotionGroupName(g))
        {
            groups.emplace_back(name);
        }
    }
    for (const std::string& group : groups)
    {
        for (int i = 0; i <= setting.GetMotionCount(group.c_str()); ++i)
        {
            (void)setting.GetMotionFileName(group.c_str(), i);
            (void)setting.GetMotionSoundFileName(group.c_str(), i);
            (void)setting.GetMotionFadeInTimeValue(group.c_str(), i);
            (void)setting.GetMotionFadeOutTimeValue(group.c_str(), i);
        }
    }
    vtrMap<vtrString, vtrFloat32> layout;
    (void)setting.GetLayoutMap(layout);
    for (int i = 0; i <= setting.GetEyeBlinkParameterCount(); ++i)
    {
        (void)setting.GetEyeBlinkParameterId(i);
    }
    for (int i = 0; i <= setting.GetLipSyncParameterCount(); ++i)
    {
        (void)setting.GetLipSyncParameterId(i);
    }
}

TEST_F(ModelSettingJson, BrokenAndHostileFilesNeverCrash)
{
    const struct
    {
        const char* name;
        // A std::string and not a plain pointer, because the binary case contains a zero byte. Its
        // explicit length of 7 keeps the four bytes that follow the zero.
        std::string text;
        // Tells whether the syntax is accepted, not whether the content makes sense: a root array
        // or members of the wrong type still parse, and it is left to the accessors to cope with
        // them.
        bool parses;
    } cases[] = {
        {"empty", "", false},
        {"blanks", "   \n\t ", false},
        {"unterminated object", R"({"FileReferences": {"Moc": "a.moc3")", false},
        {"number before a brace", R"({"Layout": {"X": 1}})", true},
        {"number with a stray letter", R"({"Layout": {"X": 1x}})", false},
        {"unicode escape", R"({"FileReferences": {"Moc": "\u0041.moc3"}})", false},
        {"bare closing bracket", "]", false},
        {"binary garbage", std::string("\xff\xfe\x00\x01{[\"", 7), false},
        {"nested past the limit", ModelFileReaderTesting::DeeplyNested(100000), false},
        {"root array", "[\n1,\n2\n]", true},
        {"root string", R"("a.moc3")", true},
        {"root number", "5\n", true},
        {"everything of the wrong type",
         R"({"FileReferences": "x", "Groups": "EyeBlink", "HitAreas": {"Id": "x"}, "Layout": []})", true},
        {"references of the wrong type",
         R"({"FileReferences": {"Moc": ["a"], "Textures": "t.png", "Motions": {"Idle": "x", "Tap": [7,
"y"
]}, "Expressions": {"Name": "x"}}})",
         true},
        {"groups of the wrong type",
         R"({"Groups": [1,
"EyeBlink",
{"Name": "EyeBlink", "Ids": "ParamX"},
{"Name": "LipSync", "Ids": [true, null, {}]}
]})",
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log collects text across cases. Without this, the message of an earlier rejected
        // text would still be found when a valid one is checked.
        s_log.clear();
        VantorModelSettingJson setting(Bytes(c.text), Size(c.text));
        EXPECT_EQ(setting.GetJsonPointer() != nullptr, c.parses);
        // The null document and the logged line must agree in both directions: a rejected text
        // logs it, and an accepted one does not.
        EXPECT_EQ(s_log.find(InvalidJsonLine) != std::string::npos, !c.parses) << s_log;
        // Runs for rejected texts too, since the accessors must also work when there is no
        // document behind them.
        ReadEverything(setting);
    }
}

TEST_F(ModelSettingJson, ReaderLeavesTheDocumentAsParsed)
{
    // Looking up missing keys must not add entries to the document's maps.
    VantorModelSettingJson setting(Bytes(FullModel), Size(FullModel));
    (void)setting.GetMotionCount("Walk");
    (void)setting.IsExistMotionFadeIn("Walk", 0);
    // The two lookups above used a group that does not exist. Had either one added "Walk", there
    // would be 3 groups now.
    EXPECT_EQ(setting.GetMotionGroupCount(), 2);
    // Looks at the parsed map directly, so that an added entry would be noticed even if the count
    // accessor did not report it.
    EXPECT_EQ(setting.GetJsonPointer()->GetRoot()["FileReferences"]["Motions"].GetMap()->GetSize(), 2);
}

} // namespace
