// The bundled sample character, loaded from its generated folder the way the
// application loads a model: every file it names must load without a warning.

#include "vantor_user_model.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Id/VantorIdManager.hpp"
#include "MotionSync/VantorMotionSyncEngineController.hpp"
#include "ex_model_fixture.hpp"

using namespace Vantor::Framework::Ex;

namespace
{

std::string executableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string exe = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "./x";
    return exe.substr(0, exe.rfind('/') + 1);
}

ModelFileReader folderReader(const std::string& folder)
{
    return [folder](const std::string& reference) -> stdex::expected<std::vector<std::uint8_t>, FileError>
    {
        std::ifstream file(folder + "/" + reference, std::ios::binary);
        if (!file)
            return FileError::NotExists;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>());
    };
}

class SampleModelTest : public extest::ModelTest
{
protected:
    // The application deletes the motion-sync engines after its models, before the
    // framework goes (its clean-up does); the engine the sample installed is one of them.
    void TearDown() override
    {
        Vantor::Framework::MotionSync::VantorMotionSyncEngineController::DeleteAllEngine();
        extest::ModelTest::TearDown();
    }
};

TEST_F(SampleModelTest, LoadsWithoutWarningsAndRunsFrames)
{
#ifndef VEVO_SAMPLE_MODEL_DIR
    GTEST_SKIP() << "the sample character is not generated in this build";
#else
    const std::string folder = VEVO_SAMPLE_MODEL_DIR;
    VantorUserModelEx user;
    const auto loaded =
        user.load(folder, "vevo_sample.model3.json", folderReader(folder), executableFolder());
    ASSERT_TRUE(loaded.has_value()) << loaded.error().errorString();
    for (const FileInfo& warning : loaded.value())
        ADD_FAILURE() << warning.errorString();
    // Nor may the SDK have complained on the way.
    for (const std::string& line : extest::logLines())
    {
        EXPECT_EQ(line.find("[W]"), std::string::npos) << line;
        EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
    }

    const ModelSetting& setting = user.modelSetting;
    EXPECT_EQ(user.physics.has_value(), setting.physics.has_value());
    EXPECT_EQ(user.pose.has_value(), setting.pose.has_value());
    EXPECT_EQ(user.displayInfo.has_value(), setting.displayInfo.has_value());
    EXPECT_EQ(user.userData.has_value(), setting.userData.has_value());
    EXPECT_EQ(user.motionSync.has_value(), setting.motionSync.has_value());
    EXPECT_EQ(user.motions.size(), setting.motions.size());
    EXPECT_EQ(user.expressions.size(), setting.expressions.size());
    ASSERT_NE(user.core, nullptr);
    EXPECT_EQ(user.parameterIdHandles.size(), user.core->parameters.count);

    // Every parameter the display information describes is one of the model's.
    if (user.displayInfo)
    {
        for (const DisplayInfo::ParameterInfo& info : user.displayInfo->parameters)
            EXPECT_GE(user.model->GetParameterIndex(
                          Vantor::Framework::VantorFramework::GetIdManager()->GetId(info.id.c_str())),
                      0);
    }

    // A few seconds of every motion and expression at once, with physics and pose.
    Vantor::Framework::VantorModel* model = user.model;
    std::int32_t priority = 1;
    for (auto& [key, worker] : user.motions)
        worker.manager.data()->StartMotionPriority(worker.motion.data(), false, priority++);
    for (auto& [key, expression] : user.expressions)
        expression->motionManager().data()->StartMotionPriority(expression.data(), false, 3);
    for (int frame = 0; frame < 180; ++frame)
    {
        model->LoadParameters();
        for (auto& [key, worker] : user.motions)
            worker.manager.data()->UpdateMotion(model, 1.0f / 60.0f);
        model->SaveParameters();
        for (auto& [key, expression] : user.expressions)
            expression->motionManager().data()->UpdateMotion(model, 1.0f / 60.0f);
        if (user.physics)
            user.physics->update(model, 1.0f / 60.0f, 60.0f);
        if (user.pose)
            user.pose->update(model, 16);
        model->Update();
    }
    for (std::int32_t i = 0; i < model->GetParameterCount(); ++i)
        EXPECT_TRUE(std::isfinite(model->GetParameterValue(i))) << i;
    for (std::int32_t i = 0; i < model->GetPartCount(); ++i)
        EXPECT_TRUE(std::isfinite(model->GetPartOpacity(i))) << i;
#endif
}

} // namespace
