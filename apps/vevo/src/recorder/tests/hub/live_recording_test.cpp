// End to end: the hub's real frame timer drives the sample character by its own idle motion for
// two seconds while the recorder samples it; held parameters end as two points, moving ones as
// many, and only the parameters that moved stay checked for export.
#include "recorder_fixture.hpp"

#include "core/frame_timer.hpp"
#include "settings/settings.hpp"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::RecorderTest;

constexpr int Patience = 60000;

TEST_F(RecorderTest, TheFrameTimerRecordsTheModelsOwnMotion)
{
    context->setClock([] { return std::chrono::steady_clock::now(); });
    QTimer frameTimer;
    FrameClock frameClock(std::chrono::steady_clock::now());
    Settings* settings = hub->settings();
    startFrameTimer(
        frameTimer, frameClock, hub.get(), [settings] { return frameTimeOf(settings->animationFps()); },
        [this](FrameClock::TimePoint time) { hub->update(time); });

    context->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return context->recordingElapsedTimeMs() >= 2000; }, Patience));
    context->stop();
    frameTimer.stop();

    const Qml::Data* data = context->data();
    ASSERT_EQ(data->curves.size(), data->parameters.size());
    Qml::ParameterList* list = context->parameterList();
    QStringList checked;
    for (int row = 0; row < list->rowCount(); ++row)
    {
        if (list->data(list->index(row), Qml::ParameterList::CheckedRole).toBool())
            checked << list->id(row);
    }

    int held = 0;
    QStringList moved;
    for (qsizetype i = 0; i < data->curves.size(); ++i)
    {
        const Qml::Curve& curve = data->curves[i];
        ASSERT_FALSE(curve.points.isEmpty());
        const bool moves = std::any_of(curve.points.begin(), curve.points.end(),
                                       [&](const Qml::Point& p)
                                       { return std::fabs(p.value - curve.points.front().value) > 1e-6f; });
        if (!moves)
        {
            ++held;
            EXPECT_EQ(curve.points.size(), 2) << qPrintable(curve.id);
            EXPECT_GE(curve.points.back().time - curve.points.front().time, std::chrono::milliseconds(1500))
                << qPrintable(curve.id);
        }
        else
        {
            EXPECT_GT(curve.points.size(), 10) << qPrintable(curve.id);
            if (!data->parameters[i].isPhysicsOutput)
                moved << curve.id;
        }
    }
    EXPECT_GT(held, 0);
    EXPECT_FALSE(moved.isEmpty());
    EXPECT_EQ(checked, moved);
    EXPECT_FALSE(data->bezierCurves.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
