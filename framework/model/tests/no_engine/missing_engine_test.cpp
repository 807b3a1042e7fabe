// Built without the motion-sync engine beside it: the motion sync loads, without processors.

#include "framework/model/motion_sync.hpp"

#include "motion_sync_settings.hpp"

#include <MotionSync/VantorMotionSync.hpp>

using namespace Tavrin::Selvo::Framework;

namespace
{

using MissingEngineTest = fwtest::UserModelTest;

TEST_F(MissingEngineTest, TheMotionSyncLoadsWithoutProcessorsAndMovesNothing)
{
    fwtest::LogCapture log;
    MotionSync sync(userModel.get(), parent.get());
    sync.load(fwtest::motionSyncFile());
    ASSERT_TRUE(userModel->motionSync.has_value());
    ASSERT_NE(userModel->motionSync->motionSync(), nullptr);
    EXPECT_EQ(userModel->motionSync->motionSync()->GetProcessorCount(), 0);
    bool reported = false;
    for (const QString& line : log.lines(QtDebugMsg))
        reported = reported || line.startsWith("[VTR][E]Failed Install Engine : ");
    EXPECT_TRUE(reported);

    sync.setEnabled(true);
    QByteArray loud(48000 * 4, '\0');
    auto* values = reinterpret_cast<float*>(loud.data());
    for (int i = 0; i < 48000; ++i)
        values[i] = (i % 100 < 50) ? 0.8f : -0.8f;
    sync.setAudioBuffer(loud, 48000);
    userModel->motionSync->update(userModel->model, std::chrono::milliseconds(500));
    EXPECT_FLOAT_EQ(parameterValue("ParamMouthOpenY"), 0.0f);
}

} // namespace
