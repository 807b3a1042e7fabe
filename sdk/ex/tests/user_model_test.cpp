/*
 * Drives the user model from memory: modelkit writes the moc, strings supply the JSON, and Folder
 * hands both to load() through a reader. The moc has to go in first, since it brings the model and
 * the core, and physics and motion sync throw without it. Optional files then fill a slot each.
 * The tests keep three outcomes apart: a settings or moc problem fails the load, a problem in an
 * optional file is a warning that leaves its slot empty, and a call out of order throws or stops
 * the program.
 */
#include "vantor_user_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <vevo/testsupport/physics_text.hpp>

#include "Id/VantorIdManager.hpp"
#include "ex_json_text.hpp"
#include "ex_model_fixture.hpp"
#include "user_model_fixture.hpp"

using namespace Vantor::Framework::Ex;
using Vantor::Framework::VantorFramework;

namespace
{

using extest::mocOf;
using extest::offscreenModel;

std::string text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A model folder in memory: reference -> contents. Absent references read as NotExists.
struct Folder
{
    std::map<std::string, std::vector<std::uint8_t>> files;

    // The lambda captures this, so the Folder must outlive the reader. It looks files up at the
    // time of the call and returns a copy of the bytes, which leaves the folder unchanged.
    ModelFileReader reader() const
    {
        return [this](const std::string& reference) -> stdex::expected<std::vector<std::uint8_t>, FileError>
        {
            const auto found = files.find(reference);
            if (found == files.end())
                return FileError::NotExists;
            return found->second;
        };
    }
};

// Two entries are set up for later checks: both expressions are named Smile, so their keys would
// collide, and only the first Idle motion has a FadeInTime here, so the second must fall back to
// the one in its own file.
const char* const ModelJson = R"({
  "Version": 3,
  "FileReferences": {
    "Moc": "m.moc3",
    "Textures": ["m.4096/texture_00.png"],
    "Physics": "m.physics3.json",
    "Pose": "m.pose3.json",
    "DisplayInfo": "m.vdi3.json",
    "UserData": "m.userdata3.json",
    "Expressions": [{"Name": "Smile", "File": "smile.exp3.json"}, {"Name": "Smile", "File": "smile2.exp3.json"}],
    "Motions": {"Idle": [{"File": "idle.motion3.json", "FadeInTime": 0.25}, {"File": "idle2.motion3.json"}]}
  }
})";

// One chain swung by ParamA, driving ParamHair.
std::string physicsJson()
{
    return vevo::testsupport::OneChainPhysics("ParamA", {"ParamHair"}, 30.0f);
}

// The curve drives ParamA alone, so a change in ParamB or ParamHair must come from somewhere else.
// The 1 second FadeInTime differs from the 0.25 in ModelJson, which shows which of the two was
// used.
const char* const MotionJson = R"({"Version": 3,
  "Meta": {"Duration": 1, "Fps": 30, "FadeInTime": 1, "FadeOutTime": 1, "CurveCount": 1, "UserDataCount": 1},
  "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 0, 0, 1, 1]}],
  "UserData": [{"Time": 0.5, "Value": "half"}]})";

// Holds the files ModelJson names except the texture, and a load from it is still expected to give
// no warnings. Tests that need a damaged folder take this one and remove or overwrite single
// entries.
Folder completeFolder()
{
    Folder folder;
    folder.files["m.model3.json"] = bytesOf(extest::sdkJson(ModelJson));
    folder.files["m.moc3"] = mocOf(offscreenModel(), 6);
    folder.files["m.physics3.json"] = bytesOf(physicsJson());
    folder.files["m.pose3.json"] = bytesOf(R"({"Groups": [[{"Id": "PartRoot"}, {"Id": "PartBody"}]]})");
    folder.files["m.vdi3.json"] = bytesOf(
        R"({"Parameters": [{"Id": "ParamA", "GroupId": "", "Name": "A"}], "Parts": [{"Id": "PartBody", "Name": "Body"}]})");
    folder.files["m.userdata3.json"] = bytesOf(extest::sdkJson(
        R"({"Version": 3, "Meta": {"UserDataCount": 1, "TotalUserDataSize": 4}, "UserData": [{"Target": "ArtMesh", "Id": "D0", "Value": "note"}]})"));
    folder.files["smile.exp3.json"] = bytesOf(extest::sdkJson(
        R"({"Type": "Expression", "Parameters": [{"Id": "ParamB", "Value": 0.5, "Blend": "Add"}]})"));
    // The same bytes under a second reference, so the two expressions differ in nothing but their
    // file.
    folder.files["smile2.exp3.json"] = folder.files["smile.exp3.json"];
    folder.files["idle.motion3.json"] = bytesOf(extest::sdkJson(MotionJson));
    folder.files["idle2.motion3.json"] = bytesOf(extest::sdkJson(MotionJson));
    return folder;
}

using UserModelTest = extest::ModelTest;

// An offscreen is listed under the id of the part that owns it. Here the one offscreen belongs to
// part 1, PartBody, so the same handle leads to 0 in the offscreen map and to 1 in the part map.
TEST_F(UserModelTest, IdTablesMapEveryKindAndOffscreensByTheirOwnerPart)
{
    VantorUserModelEx user;
    const auto installed = user.installMoc(mocOf(offscreenModel(), 6), "m.moc3");
    ASSERT_TRUE(installed.has_value()) << installed.error().errorString() << joinedLog();
    // On success the result carries the moc's version, here the 6 that mocOf was asked to write.
    EXPECT_EQ(installed.value(), 6u);
    ASSERT_NE(user.core, nullptr);

    EXPECT_EQ(user.parameterIdHandles.size(), 3u);
    EXPECT_EQ(user.partIdHandles.size(), 2u);
    EXPECT_EQ(user.drawableIdHandles.size(), 4u);
    ASSERT_EQ(user.offscreenIdHandles.size(), 1u);
    // The id manager gives back the same pointer for the same text, so comparing handles compares
    // ids.
    const auto* body = VantorFramework::GetIdManager()->GetId("PartBody");
    EXPECT_EQ(user.offscreenIdHandles[0], body);
    EXPECT_EQ(user.partIdHandles[1], body);
    EXPECT_EQ(user.offscreenIndexByHandle.at(body), 0);
    EXPECT_EQ(user.partIndexByHandle.at(body), 1);
    EXPECT_EQ(user.parameterIndexByHandle.at(VantorFramework::GetIdManager()->GetId("ParamHair")), 2);
    EXPECT_EQ(user.drawableIndexByHandle.at(VantorFramework::GetIdManager()->GetId("D3")), 3);
    // The interned ids are the model wrapper's own.
    EXPECT_EQ(user.parameterIdHandles[1], user.model->GetParameterId(1));

    // The core's repeat flags decide, not the wrapper's blanket override.
    EXPECT_FALSE(user.model->GetOverrideFlagForModelParameterRepeat());

    // A second moc for the same user model is a programming error.
    EXPECT_THROW(user.installMoc(mocOf(offscreenModel(), 6), "m.moc3"), std::logic_error);
}

// The tables only read the core's id and owner arrays, so a hand-made snapshot
// can hold what a checked moc cannot: two parameters of one id.
TEST_F(UserModelTest, IdTablesAppendAndTheLaterOfTwoEqualIdsWins)
{
    // The core snapshot refers to these local arrays, so they are declared before user and outlive
    // it.
    const char* parameterIds[] = {"ParamA", "ParamB", "ParamA"};
    const char* partIds[] = {"PartX", "PartY"};
    const std::int32_t owners[] = {1};
    VantorUserModelEx user;
    // Setting the core directly skips installMoc, so there is no moc and no model behind it. The
    // id tables must get by with the core alone.
    user.core = std::make_unique<VantorCoreEx>();
    user.core->parameters.ids = parameterIds;
    user.core->parameters.count = 3;
    user.core->parts.ids = partIds;
    user.core->parts.count = 2;
    user.core->offscreen.ownerIndices = owners;
    user.core->offscreen.count = 1;

    user.setupVantorIdMap();
    const auto* a = VantorFramework::GetIdManager()->GetId("ParamA");
    ASSERT_EQ(user.parameterIdHandles.size(), 3u);
    EXPECT_EQ(user.parameterIdHandles[0], a);
    EXPECT_EQ(user.parameterIdHandles[2], a);
    // Three handles but two distinct keys: ParamA is entered with index 0 and then overwritten
    // with index 2.
    EXPECT_EQ(user.parameterIndexByHandle.size(), 2u);
    EXPECT_EQ(user.parameterIndexByHandle.at(a), 2);
    // The owner index 1 selects the second part id, PartY.
    EXPECT_EQ(user.offscreenIdHandles.at(0), VantorFramework::GetIdManager()->GetId("PartY"));

    // A second run appends again and leaves the maps as they were.
    user.setupVantorIdMap();
    // Each list doubles, 3 to 6, 2 to 4 and 1 to 2, while the maps write the same keys with the
    // same indices. A caller that needs one handle per element must therefore run the set-up once.
    EXPECT_EQ(user.parameterIdHandles.size(), 6u);
    EXPECT_EQ(user.partIdHandles.size(), 4u);
    EXPECT_EQ(user.offscreenIdHandles.size(), 2u);
    EXPECT_EQ(user.parameterIndexByHandle.at(a), 2);
    // The drawable count was left at its default, so neither run had a drawable to add.
    EXPECT_TRUE(user.drawableIdHandles.empty());
}

// Each refusal must give exactly one FileInfo and leave moc, model and core null, so that no
// caller meets a half-installed model.
TEST_F(UserModelTest, InstallMocReportsEachRefusalInTheVocabulary)
{
    std::vector<std::uint8_t> newer = mocOf(offscreenModel(), 6);
    newer[4] = 7; // the version byte
    std::vector<std::uint8_t> broken = mocOf(offscreenModel(), 6);
    // The first 200 bytes stay, the version byte at 4 among them, so this case fails the
    // consistency check and not the version check.
    for (std::size_t i = 200; i < broken.size(); ++i)
        broken[i] = 0xA5;

    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        FileError error;
        const char* detail;
    } cases[] = {
        {"empty", {}, FileError::Empty, "Failed to load moc! Empty file."},
        {"not a moc", std::vector<std::uint8_t>(128, 'x'), FileError::InvalidMoc, "inconsistent moc"},
        {"corrupt", broken, FileError::InvalidMoc, "inconsistent moc"},
        {"newer than the core", newer, FileError::InvalidMocVersion, "current 6:moc3 file version 5.3.00"},
    };
    for (const auto& c : cases)
    {
        // A new user model for each case, so the null checks below can't be affected by the case
        // before.
        VantorUserModelEx user;
        const auto result = user.installMoc(c.bytes, "/m/a.moc3");
        ASSERT_FALSE(result.has_value()) << c.name;
        ASSERT_EQ(result.error().infos().size(), 1u) << c.name;
        const FileInfo& info = result.error().infos()[0];
        EXPECT_EQ(info.error, c.error) << c.name;
        EXPECT_EQ(info.type, FileType::Moc) << c.name;
        EXPECT_EQ(info.detail, c.detail) << c.name;
        EXPECT_EQ(info.path, "/m/a.moc3") << c.name;
        EXPECT_EQ(user.moc, nullptr) << c.name;
        EXPECT_EQ(user.model, nullptr) << c.name;
        EXPECT_EQ(user.core, nullptr) << c.name;
    }
}

// All cases share one user model. Its moc is installed up front because physics and motion sync
// can't be installed without one.
TEST_F(UserModelTest, EmptyOrBrokenOptionalFilesAreWarningsAndLeaveTheSlotEmpty)
{
    VantorUserModelEx user;
    ASSERT_TRUE(user.installMoc(mocOf(offscreenModel(), 6), "m.moc3").has_value());
    const Folder good = completeFolder();

    using Install = std::function<std::optional<FileInfo>(std::string_view, const std::string&)>;
    // One row for each kind of optional file. install returns the problem, or nothing on success;
    // filled tells whether the slot, or the entry under that key, is present. An empty goodText
    // means the row has no good file to start from, as for motion sync.
    const struct
    {
        const char* name;
        FileType type;
        Install install;
        std::function<bool()> filled;
        std::string goodText;
    } cases[] = {
        {"physics", FileType::Physics, [&](auto json, auto& path) { return user.installPhysics(json, path); },
         [&] { return user.physics.has_value(); }, text(good.files.at("m.physics3.json"))},
        {"pose", FileType::Pose, [&](auto json, auto& path) { return user.installPose(json, path); },
         [&] { return user.pose.has_value(); }, text(good.files.at("m.pose3.json"))},
        {"display info", FileType::DisplayInfo,
         [&](auto json, auto& path) { return user.installDisplayInfo(json, path); },
         [&] { return user.displayInfo.has_value(); }, text(good.files.at("m.vdi3.json"))},
        {"user data", FileType::UserData,
         [&](auto json, auto& path) { return user.installUserData(json, path); },
         [&] { return user.userData.has_value(); }, text(good.files.at("m.userdata3.json"))},
        {"expression", FileType::Expression,
         [&](auto json, auto& path) { return user.installExpression("Smile", json, path); },
         [&] { return user.expressions.count("Smile") != 0; }, text(good.files.at("smile.exp3.json"))},
        {"motion", FileType::Motion,
         [&](auto json, auto& path) { return user.installMotion("Idle_0", json, path); },
         [&] { return user.motions.count("Idle_0") != 0; }, text(good.files.at("idle.motion3.json"))},
        {"motion sync", FileType::MotionSync,
         [&](auto json, auto& path) { return user.installMotionSync(json, path, ""); },
         [&] { return user.motionSync.has_value(); }, ""},
    };
    for (const auto& c : cases)
    {
        // No bytes at all must be told apart from text that breaks off in the middle of the JSON:
        // the first is Empty, the second InvalidJson.
        for (const auto& [bad, error] :
             {std::pair<std::string, FileError>{"", FileError::Empty},
              std::pair<std::string, FileError>{"{\"Groups\": [", FileError::InvalidJson}})
        {
            // Filling the slot first proves that a failed install clears the earlier content.
            // Without this step the last check would also pass if the slot had never been touched.
            // It is repeated for each bad text because the one before has emptied the slot.
            if (!c.goodText.empty())
            {
                ASSERT_FALSE(c.install(c.goodText, "good")) << c.name;
                ASSERT_TRUE(c.filled()) << c.name;
            }
            const std::optional<FileInfo> problem = c.install(bad, "/m/file");
            ASSERT_TRUE(problem.has_value()) << c.name << " with '" << bad << "'";
            EXPECT_EQ(problem->error, error) << c.name;
            EXPECT_EQ(problem->type, c.type) << c.name;
            EXPECT_EQ(problem->path, "/m/file") << c.name;
            // The wording of the detail is left open here; it just has to say something.
            EXPECT_FALSE(problem->detail.empty()) << c.name;
            EXPECT_FALSE(c.filled()) << c.name << " with '" << bad << "'";
        }
    }
}

TEST_F(UserModelTest, LoadsAWholeFolderAndRunsAFrame)
{
    const Folder folder = completeFolder();
    VantorUserModelEx user;
    const auto loaded = user.load("/models/m", "m.model3.json", folder.reader());
    ASSERT_TRUE(loaded.has_value()) << loaded.error().errorString() << joinedLog();
    for (const FileInfo& warning : loaded.value())
        ADD_FAILURE() << warning.errorString();

    EXPECT_EQ(user.homeDirectory, "/models/m");
    EXPECT_EQ(user.modelSetting.moc, "m.moc3");
    ASSERT_TRUE(user.physics.has_value());
    EXPECT_EQ(user.physics->adjusters()[0].index, 2); // resolved against the model
    ASSERT_TRUE(user.pose.has_value());
    ASSERT_TRUE(user.displayInfo.has_value());
    EXPECT_EQ(user.displayInfo->findPartInfo("PartBody")->name, "Body");
    ASSERT_TRUE(user.userData.has_value());
    EXPECT_EQ(user.userData->data()->GetUserDatas().GetSize(), 1);
    // ModelJson names no motion-sync file, so an empty slot is right and brings no warning.
    EXPECT_FALSE(user.motionSync.has_value());
    ASSERT_EQ(user.motions.size(), 2u);
    // Motions are keyed by group and position, so the two Idle entries become Idle_0 and Idle_1.
    // The fade 0.25 has an exact float value, which allows a plain comparison.
    EXPECT_EQ(user.motions.at("Idle_0").motion->GetFadeInTime(), 0.25f); // the setting's fade wins
    EXPECT_EQ(user.motions.at("Idle_1").motion->GetFadeInTime(), 1.0f);  // the file's
    // The second expression named Smile is kept under its file.
    ASSERT_EQ(user.expressions.size(), 2u);
    EXPECT_EQ(user.expressions.count("Smile"), 1u);
    EXPECT_EQ(user.expressions.count("smile2.exp3.json"), 1u);
    ASSERT_NE(user.defaultExpression.data(), nullptr);

    // One frame in the model framework's order.
    VantorModel* model = user.model;
    std::vector<std::string> events;
    MotionManagerEx& idle = user.motions.at("Idle_0").manager;
    idle.setCallback([&events](std::string value) { events.push_back(std::move(value)); });
    // Only the raw pointer is passed on, so the entry in user.motions must stay in place for as
    // long as the manager plays the motion.
    idle.data()->StartMotionPriority(user.motions.at("Idle_0").motion.data(), false, 2);
    auto& smile = user.expressions.at("Smile");
    smile->motionManager().data()->StartMotionPriority(smile.data(), false, 3);
    // Thirty steps of 1/30 second cover the 1 second motion and pass its user data at 0.5 once.
    for (int frame = 0; frame < 30; ++frame)
    {
        // Each frame starts again from the saved parameters. The save comes after the motion and
        // before the expressions, so what expressions and physics add lasts for one frame. Saved
        // later, the expression's 0.5 on ParamB would be added anew to its own result every frame.
        model->LoadParameters();
        idle.data()->UpdateMotion(model, 1.0f / 30.0f);
        model->SaveParameters();
        for (auto& [name, expression] : user.expressions)
            expression->motionManager().data()->UpdateMotion(model, 1.0f / 30.0f);
        user.physics->update(model, 1.0f / 30.0f, 60.0f);
        // The pose takes whole milliseconds, so 33 is the same 1/30 second step, cut to an
        // integer.
        user.pose->update(model, 33);
        // Update comes last because it computes the drawables from the parameters and part
        // opacities set above.
        model->Update();
        user.modelTime += 33;
    }
    // Comparing the whole list also catches an event that fires twice.
    EXPECT_EQ(events, std::vector<std::string>{"half"});
    EXPECT_GT(model->GetParameterValue(1), 0.0f); // the expression adds to ParamB
    EXPECT_NE(model->GetParameterValue(2), 0.0f); // the physics swung ParamHair
    for (std::int32_t i = 0; i < model->GetParameterCount(); ++i)
        EXPECT_TRUE(std::isfinite(model->GetParameterValue(i)));

    user.analyzeDrawable();
    // One entry for each of the 4 drawables, and in the reverse table one for each of the 3
    // parameters.
    EXPECT_EQ(user.drawableParameterInfos.size(), 4u);
    EXPECT_EQ(user.parameterDrawableInfos.size(), 3u);
}

// Damages four optional files in three ways: one missing, one empty and two cut off. Each must
// give one warning, and everything else must load as usual.
TEST_F(UserModelTest, MissingAndBrokenOptionalFilesDoNotFailTheModel)
{
    Folder folder = completeFolder();
    folder.files.erase("m.physics3.json");
    folder.files["m.pose3.json"] = bytesOf("");
    folder.files["m.vdi3.json"] = bytesOf("{\"Parameters\": [");
    folder.files["idle2.motion3.json"] = bytesOf("{");

    VantorUserModelEx user;
    // The folder ends in a slash here and not in the other tests. The paths below show that it
    // isn't doubled when the file name is joined on.
    const auto loaded = user.load("/models/m/", "m.model3.json", folder.reader());
    ASSERT_TRUE(loaded.has_value()) << loaded.error().errorString();
    const ModelLoadWarnings& warnings = loaded.value();
    ASSERT_EQ(warnings.size(), 4u);
    // The warnings are read by position, so the order physics, pose, display info, motion is part
    // of what load() has to keep.
    EXPECT_EQ(warnings[0].path, "/models/m/m.physics3.json");
    EXPECT_EQ(warnings[0].error, FileError::NotExists);
    EXPECT_EQ(warnings[0].type, FileType::Physics);
    EXPECT_EQ(warnings[1].error, FileError::Empty);
    EXPECT_EQ(warnings[1].type, FileType::Pose);
    EXPECT_EQ(warnings[2].error, FileError::InvalidJson);
    EXPECT_EQ(warnings[2].type, FileType::DisplayInfo);
    EXPECT_EQ(warnings[3].type, FileType::Motion);
    EXPECT_EQ(warnings[3].path, "/models/m/idle2.motion3.json");

    EXPECT_NE(user.model, nullptr);
    EXPECT_FALSE(user.physics || user.pose || user.displayInfo);
    // Idle_0 survives; a broken motion costs only its own entry.
    EXPECT_EQ(user.motions.size(), 1u);
    EXPECT_TRUE(user.userData.has_value());
}

TEST_F(UserModelTest, SettingsAndMocFailuresFailTheModel)
{
    // The folder is taken by value and lives until the lambda returns, so the reader's pointer to
    // it stays valid during load(). The model must be null exactly when the load failed.
    const auto loadWith = [](Folder folder)
    {
        VantorUserModelEx user;
        auto result = user.load("/m", "m.model3.json", folder.reader());
        EXPECT_EQ(user.model == nullptr, !result.has_value());
        return result;
    };

    Folder noSettings = completeFolder();
    noSettings.files.erase("m.model3.json");
    Folder brokenSettings = completeFolder();
    // This text is valid JSON, but its texture list is empty. The settings are refused for their
    // content, before the moc matters.
    brokenSettings.files["m.model3.json"] =
        bytesOf(R"({"FileReferences": {"Moc": "m.moc3", "Textures": []}})");
    Folder noMoc = completeFolder();
    noMoc.files.erase("m.moc3");
    Folder badMoc = completeFolder();
    // The file exists and has bytes, so the error must be InvalidMoc and not the NotExists of the
    // folder without a moc.
    badMoc.files["m.moc3"] = std::vector<std::uint8_t>(64, 0);

    // For a missing file the detail is empty, since error and path say it all; a refused file also
    // gives its reason.
    const struct
    {
        const char* name;
        Folder folder;
        FileError error;
        FileType type;
        const char* detail;
        const char* path;
    } cases[] = {
        {"no model3.json", noSettings, FileError::NotExists, FileType::ModelJson, "", "/m/m.model3.json"},
        {"no texture", brokenSettings, FileError::InvalidJson, FileType::ModelJson, "EmptyTexturePath",
         "/m/m.model3.json"},
        {"no moc", noMoc, FileError::NotExists, FileType::Moc, "", "/m/m.moc3"},
        {"bad moc", badMoc, FileError::InvalidMoc, FileType::Moc, "inconsistent moc", "/m/m.moc3"},
    };
    for (const auto& c : cases)
    {
        const auto result = loadWith(c.folder);
        ASSERT_FALSE(result.has_value()) << c.name;
        ASSERT_EQ(result.error().infos().size(), 1u);
        const FileInfo& info = result.error().infos()[0];
        EXPECT_EQ(info.error, c.error) << c.name;
        EXPECT_EQ(info.type, c.type) << c.name;
        EXPECT_EQ(info.detail, c.detail) << c.name;
        EXPECT_EQ(info.path, c.path) << c.name;
    }
}

// A wrong call order is the caller's mistake, so it throws instead of returning a FileInfo. The
// physics text is valid, which rules out its content as the cause.
TEST_F(UserModelTest, PhysicsAndMotionSyncNeedTheMocFirst)
{
    VantorUserModelEx user;
    EXPECT_THROW(user.installPhysics(physicsJson(), "p"), std::logic_error);
    EXPECT_THROW(user.installMotionSync("{}", "s", ""), std::logic_error);
}

// A plain TEST has no fixture to start the framework, so the constructor's own check must stop the
// program. GoogleTest runs suites whose names end in DeathTest before the others, and EXPECT_DEATH
// runs the block in a child process, so the test run itself goes on.
TEST(UserModelDeathTest, PreconditionsStopTheProgram)
{
    EXPECT_DEATH({ VantorUserModelEx user; }, "vantor_user_model.*Vtr::VantorFramework::IsStarted\\(\\)");
}

// A class of its own gives the suite a name ending in DeathTest while keeping the started
// framework of the model fixture.
class UserModelStartedDeathTest : public extest::ModelTest
{
};

// With the framework running, the constructor passes, and the stop comes from setupVantorIdMap, as
// no moc has set the core. The pattern asks for the word core, so the constructor's IsStarted
// message wouldn't match.
TEST_F(UserModelStartedDeathTest, IdTablesNeedTheCore)
{
    EXPECT_DEATH(
        {
            VantorUserModelEx user;
            user.setupVantorIdMap();
        },
        "vantor_user_model.*core");
}

} // namespace
