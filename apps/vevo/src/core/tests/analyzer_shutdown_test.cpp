/*
 * Checks that destroying the hub waits for an analyser thread that is still busy with a frame,
 * even though the source that started it has already gone. The fake tracker is held inside its
 * work, so the order of events does not depend on luck.
 */
#include "core/vevo_core.hpp"

#include "hub_fixture.hpp"

#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/tests/fake_trackers.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;

TEST_F(HubTest, TheHubWaitsForAnAnalyserStillAtWorkBeforeItGoes)
{
    auto tracker = std::make_shared<FakeFaceTracker>();
    auto source = std::make_unique<FaceAnalyzerSource>(hub->settings());
    source->setAnalyzer(tracker);
    const QString id = QStringLiteral("hub shutdown camera");
    ASSERT_TRUE(source->setCameraDeviceId(id));
    tracker->holding = true;
    Q_EMIT CameraHandler::openCamera(id)->update(numberedFrame(1));
    ASSERT_TRUE(tracker->entered.tryAcquire(1, 10000));
    // Released, its thread is only told to quit while the tracker still works on the frame.
    source.reset();
    ASSERT_FALSE(AnalyzerThreads::running().isEmpty());

    std::thread later(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            tracker->release();
        });
    // This call blocks the test's thread, so the release has to come from the other one, 200 ms
    // later. An empty list right afterwards shows that the hub did wait.
    hub.reset();
    EXPECT_TRUE(AnalyzerThreads::running().isEmpty());
    later.join();
    EXPECT_EQ(tracker->frames(), QList<int>({1}));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
