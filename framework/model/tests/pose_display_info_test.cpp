/*
 * Checks how Pose and DisplayInfo fill the optional pose and displayInfo of the fixture's user
 * model. They treat unreadable data differently: Pose leaves an engaged optional whose data() is
 * null, while DisplayInfo throws std::runtime_error and leaves its optional empty. The JSON
 * builders supply the good input, and cutting their text short gives some of the bad input.
 */
#include "framework/model/pose.hpp"

#include "model_fixture.hpp"

#include <QJsonArray>

#include <stdexcept>

using namespace Tavrin::Selvo::Framework;

namespace
{

QByteArray poseFile()
{
    const QJsonArray group{QJsonObject{{"Id", "PartRoot"}, {"Link", QJsonArray()}},
                           QJsonObject{{"Id", "PartArm"}, {"Link", QJsonArray()}}};
    return fwtest::jsonText(
        QJsonObject{{"Type", "Pose"}, {"FadeInTime", 0.5}, {"Groups", QJsonArray{group}}});
}

QJsonObject record(const char* id, const char* name, const char* group = nullptr)
{
    QJsonObject r{{"Id", id}, {"Name", name}};
    // A null group leaves the key out altogether, as for the parts; a non-null one is written even
    // when empty.
    if (group != nullptr)
        r.insert("GroupId", group);
    return r;
}

// ParamA is listed twice on purpose, to show that loading keeps both records and that the lookup
// picks the first.
QByteArray displayInfoFile(bool combined = true)
{
    QJsonObject file{{"Version", 1},
                     {"Parameters", QJsonArray{record("ParamA", "角度 A", "G1"), record("ParamB", "B", "G1"),
                                               record("ParamA", "second A", "")}},
                     {"ParameterGroups", QJsonArray{record("G1", "Face", "")}},
                     {"Parts", QJsonArray{record("PartRoot", "Root"), record("PartArm", "Arm")}}};
    if (combined)
        file.insert("CombinedParameters", QJsonArray{QJsonArray{"ParamA", "ParamB"}});
    return fwtest::jsonText(file);
}

using PoseTest = fwtest::UserModelTest;

TEST_F(PoseTest, LoadReplacesThePoseAndResetRemovesIt)
{
    Pose pose(userModel.get(), parent.get());
    pose.load(poseFile());
    ASSERT_TRUE(userModel->pose.has_value());
    ASSERT_NE(userModel->pose->data(), nullptr);

    pose.reset();
    EXPECT_FALSE(userModel->pose.has_value());
    // Resetting with no pose present must be harmless, and the same object must still be able to
    // load afterwards.
    pose.reset();
    pose.load(poseFile());
    EXPECT_TRUE(userModel->pose.has_value());
}

TEST_F(PoseTest, DataTheSdkCannotReadLeavesAStateWithoutAPose)
{
    Pose pose(userModel.get(), parent.get());
    for (const QByteArray& data : {QByteArray(), QByteArray("not json"), poseFile().left(30)})
    {
        pose.load(data);
        // The optional is engaged even after a failed read, so has_value() alone does not tell
        // that a pose was parsed; data() does.
        ASSERT_TRUE(userModel->pose.has_value());
        EXPECT_EQ(userModel->pose->data(), nullptr);
        // Both calls must cope with the null data.
        userModel->pose->update(userModel->model, 16);
        userModel->pose->reset(userModel->model);
    }
}

TEST_F(PoseTest, PathsAreEmptyWithoutAReference)
{
    Pose pose(userModel.get(), parent.get());
    EXPECT_EQ(pose.path(), "");
    EXPECT_EQ(pose.relativePath(), "");
    // Set after construction without a load; the subfolder is kept in both paths.
    userModel->modelSetting.pose = "pose/test.pose3.json";
    EXPECT_EQ(pose.relativePath(), "pose/test.pose3.json");
    EXPECT_EQ(pose.path(), "/models/test/pose/test.pose3.json");
}

using DisplayInfoTest = fwtest::UserModelTest;

TEST_F(DisplayInfoTest, FillsTheFourListsInFileOrder)
{
    DisplayInfo info(userModel.get(), parent.get());
    info.load(displayInfoFile());
    ASSERT_TRUE(userModel->displayInfo.has_value());
    const auto& loaded = *userModel->displayInfo;
    ASSERT_EQ(loaded.parameters.size(), 3u);
    EXPECT_EQ(loaded.parameters[0].name, "角度 A");
    EXPECT_EQ(loaded.parameters[0].groupId, "G1");
    ASSERT_EQ(loaded.parameterGroups.size(), 1u);
    EXPECT_EQ(loaded.parameterGroups[0].name, "Face");
    ASSERT_EQ(loaded.parts.size(), 2u);
    EXPECT_EQ(loaded.parts[1].id, "PartArm");
    ASSERT_EQ(loaded.combinedParameters.size(), 1u);
    EXPECT_EQ(loaded.combinedParameters[0].parameterId2, "ParamB");
    // Two records of one id: the first is found.
    EXPECT_EQ(loaded.findParameterInfo("ParamA")->name, "角度 A");

    // A second load replaces the lists instead of adding to them: the combined parameters vanish
    // and the parts stay at 2, not 4.
    info.load(displayInfoFile(false));
    EXPECT_TRUE(userModel->displayInfo->combinedParameters.empty());
    EXPECT_EQ(userModel->displayInfo->parts.size(), 2u);
}

TEST_F(DisplayInfoTest, DataThatIsNoJsonThrowsAndLeavesNoDisplayInfo)
{
    DisplayInfo info(userModel.get(), parent.get());
    for (const QByteArray& data : {QByteArray("not json"), QByteArray(), displayInfoFile().left(25)})
    {
        // Loading good data first in each pass proves that the failed load discards the earlier
        // display info instead of keeping it.
        info.load(displayInfoFile());
        ASSERT_TRUE(userModel->displayInfo.has_value());
        try
        {
            info.load(data);
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // inputs still run.
            ADD_FAILURE() << "loaded " << data.toStdString();
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "Failed to parse json! (VantorVdiJson)");
        }
        EXPECT_FALSE(userModel->displayInfo.has_value());
    }
}

} // namespace
