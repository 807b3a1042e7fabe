// End to end: the hub's real frame timer drives the sample character by its own idle motion for
// two seconds while the recorder samples it; held parameters end as two points, moving ones as
// many, and only the parameters that moved stay checked for export. And with the phone tracker
// stand-in turning the head through the phone link, the recording ends on the model's own value.
#include "recorder_fixture.hpp"

#include "core/frame_timer.hpp"
#include "input/mobile_manager.hpp"
#include "phone_standin.hpp"
#include "settings/settings.hpp"

#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::RecorderTest;

constexpr int Patience = 60000;

class LiveRecordingTest : public RecorderTest
{
protected:
    LiveRecordingTest()
    {
        context->setClock([] { return std::chrono::steady_clock::now(); });
        Settings* settings = hub->settings();
        startFrameTimer(
            frameTimer, frameClock, hub.get(), [settings] { return frameTimeOf(settings->animationFps()); },
            [this](FrameClock::TimePoint time) { hub->update(time); });
    }

    QTimer frameTimer;
    FrameClock frameClock{std::chrono::steady_clock::now()};
};

TEST_F(LiveRecordingTest, TheFrameTimerRecordsTheModelsOwnMotion)
{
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

    std::chrono::milliseconds lastFrame{0};
    for (const Qml::Curve& curve : data->curves)
        lastFrame = std::max(lastFrame, curve.points.isEmpty() ? lastFrame : curve.points.back().time);
    EXPECT_GE(lastFrame, std::chrono::milliseconds(1000));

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
            // The run reaches the last frame, which every curve sampled.
            EXPECT_EQ(curve.points.back().time, lastFrame) << qPrintable(curve.id);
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

TEST_F(LiveRecordingTest, APhoneTurningTheHeadIsRecordedAsTheModelMoved)
{
    MobileManager* manager = hub->mobileNetworkManager();
    ASSERT_TRUE(manager);
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    hub->settings()->setPort(probe.localPort());
    probe.close();
    hub->settings()->setWifiMobileEnabled(true);
    Framework::Parameter* angleX = parameter("ParamAngleX");
    const float resting = angleX->value();
    model->setMobileWaiting();

    // A few frames of the idle motion first, then the phone takes the model.
    context->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return context->recordingElapsedTimeMs() >= 300; }, Patience));
    ASSERT_LT(std::fabs(angleX->value() - resting), 1.0f);
    StandIn phone(QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
                  {"--udp", QString::number(manager->udpPort()), "--interval", "30"});
    ASSERT_TRUE(phone.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::fabs(angleX->value() - resting) > 1.0f; }, Patience));
    const int turned = context->recordingElapsedTimeMs();
    ASSERT_TRUE(QTest::qWaitFor([&] { return context->recordingElapsedTimeMs() >= turned + 500; }, Patience));
    frameTimer.stop();
    const float last = angleX->value();
    context->stop();

    const Qml::Curve* head = curve("ParamAngleX");
    ASSERT_TRUE(head);
    ASSERT_GE(head->points.size(), 2);
    EXPECT_EQ(head->points.back().value, last);
    EXPECT_GT(std::fabs(head->points.back().value - head->points.front().value), 1.0f);
    EXPECT_TRUE(context->parameterList()->hasAnyChecked());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
