/*
 * Loads model setting texts and checks the outcome through three ways in. ModelSetting::load fills
 * a plain value and returns a status, readModelSetting turns that status into a file error with
 * the path, and VantorModelSettingJsonEx lists the files a setting names. One full sample text
 * serves the success cases of all three, and short texts written in place serve the refusals.
 */
#include "vantor_model_setting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ex_json_text.hpp"
#include "ex_model_fixture.hpp"

using namespace Vantor::Framework::Ex;

namespace
{

using ModelSettingTest = extest::ModelTest;

ModelSetting::LoadStatus loadInto(ModelSetting& setting, const std::string& text)
{
    return setting.load(text.data(), text.size());
}

// The tests depend on the order and number of entries here: three motions in two groups, and two
// hit areas that share the name "Body". A change shifts the indices and lists expected below.
const std::string FullModel = extest::sdkJson(R"({
  "Version": 3,
  "FileReferences": {
    "Moc": "aster.moc3",
    "Textures": ["tex/00.png", "tex/01.png"],
    "Physics": "aster.physics3.json",
    "Pose": "aster.pose3.json",
    "DisplayInfo": "aster.vdi3.json",
    "UserData": "aster.userdata3.json",
    "MotionSync": "aster.motionsync3.json",
    "Expressions": [
      {"Name": "Smile", "File": "exp/smile.exp3.json"},
      {"Name": "Angry", "File": "exp/angry.exp3.json"}
    ],
    "Motions": {
      "Idle": [
        {"File": "mtn/idle0.motion3.json", "Sound": "snd/idle0.wav", "FadeInTime": 0.5},
        {"File": "mtn/idle1.motion3.json", "FadeOutTime": 2}
      ],
      "Tap": [{"File": "mtn/tap.motion3.json"}]
    }
  },
  "HitAreas": [
    {"Id": "HitHead", "Name": "Head"},
    {"Id": "HitBody", "Name": "Body"},
    {"Id": "HitBody2", "Name": "Body"}
  ]
})");

TEST_F(ModelSettingTest, CopiesEveryReference)
{
    ModelSetting setting;
    ASSERT_EQ(loadInto(setting, FullModel), ModelSetting::LoadStatus::Success);
    EXPECT_EQ(setting.moc, "aster.moc3");
    EXPECT_EQ(setting.textures, (std::vector<std::string>{"tex/00.png", "tex/01.png"}));
    EXPECT_EQ(setting.physics, "aster.physics3.json");
    EXPECT_EQ(setting.pose, "aster.pose3.json");
    EXPECT_EQ(setting.displayInfo, "aster.vdi3.json");
    EXPECT_EQ(setting.userData, "aster.userdata3.json");
    EXPECT_EQ(setting.motionSync, "aster.motionsync3.json");

    // Motions of all groups land in one flat list in file order: the two of Idle at 0 and 1, then
    // Tap at 2. Each keeps its group's name, so the grouping is not lost.
    ASSERT_EQ(setting.motions.size(), 3u);
    const ModelSetting::Motion& first = setting.motions[0];
    EXPECT_EQ(first.file, "mtn/idle0.motion3.json");
    EXPECT_EQ(first.group, "Idle");
    EXPECT_EQ(first.sound, "snd/idle0.wav");
    EXPECT_EQ(first.fadeInTime, 0.5f);
    // -1 stands for a fade time the file does not give; this motion names only FadeInTime.
    EXPECT_EQ(first.fadeOutTime, -1.0f);
    // A motion without sound still has the (empty) text, as every motion read from a file.
    EXPECT_EQ(setting.motions[1].sound, "");
    EXPECT_EQ(setting.motions[1].fadeOutTime, 2.0f);
    EXPECT_EQ(setting.motions[2].group, "Tap");

    ASSERT_EQ(setting.expressions.size(), 2u);
    EXPECT_EQ(setting.expressions[1].name, "Angry");
    EXPECT_EQ(setting.expressions[1].file, "exp/angry.exp3.json");

    // The index is the position in the file. Names may repeat, as HitBody and HitBody2 are both
    // "Body", so only index and id tell these two apart.
    ASSERT_EQ(setting.hitAreas.size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(setting.hitAreas[i].index, i);
    EXPECT_EQ(setting.hitAreas[2].name, "Body");
    EXPECT_EQ(setting.hitAreas[2].id, "HitBody2");

    // A plain value: the copy owns its texts.
    ModelSetting copy;
    copy = setting;
    setting.motions.clear();
    EXPECT_EQ(copy.motions.size(), 3u);
}

TEST_F(ModelSettingTest, OnlyMocAndTextureLeaveEveryOptionalAbsent)
{
    ModelSetting setting;
    ASSERT_EQ(loadInto(setting, R"({"FileReferences": {"Moc": "a.moc3", "Textures": ["a.png"]}})"),
              ModelSetting::LoadStatus::Success);
    // Each of these converts to bool by whether it is present, not by whether its text is empty,
    // so one expression covers all five.
    EXPECT_FALSE(setting.physics || setting.pose || setting.displayInfo || setting.userData ||
                 setting.motionSync);
    EXPECT_TRUE(setting.motions.empty());
    EXPECT_TRUE(setting.expressions.empty());
    EXPECT_TRUE(setting.hitAreas.empty());
    EXPECT_EQ(setting.textures.size(), 1u);
}

TEST_F(ModelSettingTest, StatusOfEachRefusal)
{
    // A missing Moc and an empty one give the same status. The last case has a valid Moc, since
    // the refusal for textures is only seen once the moc has been accepted.
    const struct
    {
        std::string text;
        ModelSetting::LoadStatus status;
        const char* name;
    } cases[] = {
        {"{\"FileReferences\": {", ModelSetting::LoadStatus::InvalidJson, "InvalidJson"},
        {"]", ModelSetting::LoadStatus::InvalidJson, "InvalidJson"},
        {R"({"FileReferences": {"Moc": "", "Textures": ["a.png"]}})", ModelSetting::LoadStatus::EmptyMocPath,
         "EmptyMocPath"},
        {R"({"FileReferences": {"Textures": ["a.png"]}})", ModelSetting::LoadStatus::EmptyMocPath,
         "EmptyMocPath"},
        {R"({"FileReferences": {"Moc": "a.moc3", "Textures": []}})",
         ModelSetting::LoadStatus::EmptyTexturePath, "EmptyTexturePath"},
    };
    for (const auto& c : cases)
    {
        // A fresh object for each case, so that nothing left by an earlier refusal can affect the
        // next.
        ModelSetting setting;
        EXPECT_EQ(loadInto(setting, c.text), c.status) << c.text;
        EXPECT_EQ(toString(c.status), c.name);
    }

    ModelSetting setting;
    // The null pointer comes with a size of 10 and the size of 0 with a real pointer, so each
    // refusal is reached by its own cause.
    EXPECT_EQ(setting.load(nullptr, 10), ModelSetting::LoadStatus::NullData);
    EXPECT_EQ(setting.load("{}", 0), ModelSetting::LoadStatus::ZeroSize);
    EXPECT_EQ(toString(ModelSetting::LoadStatus::Success), "Success");
    EXPECT_EQ(toString(ModelSetting::LoadStatus::NullData), "NullData");
    EXPECT_EQ(toString(ModelSetting::LoadStatus::ZeroSize), "ZeroSize");
    // 42 is none of the named statuses; toString has to answer such a value with a text too.
    EXPECT_EQ(toString(static_cast<ModelSetting::LoadStatus>(42)), "Unknown");

    // After EmptyTexturePath the moc is already there; the loader drops the object.
    ModelSetting partial;
    loadInto(partial, R"({"FileReferences": {"Moc": "a.moc3", "Textures": []}})");
    EXPECT_EQ(partial.moc, "a.moc3");
}

// The literal text "NullValue" is treated as if the file had no MotionSync entry. It is not a
// reason to refuse the file: the load still succeeds.
TEST_F(ModelSettingTest, AMotionSyncNamedNullValueIsNotNamed)
{
    ModelSetting setting;
    ASSERT_EQ(
        loadInto(
            setting,
            R"({"FileReferences": {"Moc": "a.moc3", "Textures": ["a.png"], "MotionSync": "NullValue"}})"),
        ModelSetting::LoadStatus::Success);
    EXPECT_FALSE(setting.motionSync.has_value());
}

TEST_F(ModelSettingTest, ReadModelSettingReportsTheStatusAsAModelJsonError)
{
    const auto bad = readModelSetting(R"({"FileReferences": {"Moc": "a.moc3"}})", "/m/a.model3.json");
    ASSERT_FALSE(bad.has_value());
    // The entry is read by position next, so a wrong count has to end the test here.
    ASSERT_EQ(bad.error().infos().size(), 1u);
    const FileInfo& info = bad.error().infos()[0];
    // The text is well-formed JSON, yet the error kind is InvalidJson. The cause is told by the
    // detail, which holds the status name: here EmptyTexturePath, because Textures is missing
    // altogether.
    EXPECT_EQ(info.error, FileError::InvalidJson);
    EXPECT_EQ(info.type, FileType::ModelJson);
    EXPECT_EQ(info.detail, "EmptyTexturePath");
    EXPECT_EQ(info.path, "/m/a.model3.json");

    EXPECT_EQ(readModelSetting("", "x").error().infos()[0].detail, "ZeroSize");

    const auto good = readModelSetting(FullModel, "/m/a.model3.json");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good.value().moc, "aster.moc3");
}

TEST_F(ModelSettingTest, AllFilesInTheirFixedOrder)
{
    const VantorModelSettingJsonEx json(FullModel);
    EXPECT_FALSE(json.isError());
    // The list goes from the moc through the textures and single files to the expressions, then
    // motion by motion with each sound right after its file. A motion without sound adds no empty
    // entry: the three motions give four texts, and the whole list has 14.
    EXPECT_EQ(json.allFiles(),
              (std::vector<std::string>{"aster.moc3", "tex/00.png", "tex/01.png", "aster.physics3.json",
                                        "aster.pose3.json", "aster.vdi3.json", "aster.userdata3.json",
                                        "aster.motionsync3.json", "exp/smile.exp3.json",
                                        "exp/angry.exp3.json", "mtn/idle0.motion3.json", "snd/idle0.wav",
                                        "mtn/idle1.motion3.json", "mtn/tap.motion3.json"}));
}

TEST_F(ModelSettingTest, BrokenFilesAreErrorsWithEmptyLists)
{
    for (const char* text : {"", "{\"FileReferences\": ", "]"})
    {
        const VantorModelSettingJsonEx json(text);
        EXPECT_TRUE(json.isError()) << text;
        // A broken file still yields one entry, an empty text, so a caller has to look at
        // isError() before taking the entries for paths.
        EXPECT_EQ(json.allFiles(), std::vector<std::string>{""}) << text;
    }
}

} // namespace
