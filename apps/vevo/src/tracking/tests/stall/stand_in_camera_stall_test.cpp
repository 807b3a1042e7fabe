// The stand-in camera under the GStreamer hold-ups of tools/gststall, in an executable of its own
// that exports the hold-ups' symbols.
#include "develop/media_teardown.hpp"
#include "tracking/camera.hpp"
#include "video_folder.hpp"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace Tavrin::Selvo;
using namespace std::chrono_literals;

namespace
{

// Ends the process with a failure where the main thread has not reached its end in time: a
// deadlocked main thread would never come back to fail the test itself.
class Watchdog
{
public:
    Watchdog(std::chrono::seconds bound, const char* what)
        : m_thread(
              [this, bound, what]
              {
                  std::unique_lock lock(m_mutex);
                  if (!m_done.wait_for(lock, bound, [this] { return m_finished; }))
                  {
                      std::fprintf(stderr, "FAILED: %s (not done within %lld s)\n", what,
                                   static_cast<long long>(bound.count()));
                      std::fflush(stderr);
                      std::_Exit(EXIT_FAILURE);
                  }
              })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace

// The decoder of the camera's file links its pads on its streaming thread. Held there until the
// main thread changes a state, the link meets the camera's restart (a new rate: stop and start)
// or its end: the restarted camera delivers frames, and a camera that goes meanwhile neither
// hangs nor leaves its pipeline behind once the event loop is back.
TEST(StandInCamera, DeliversFramesOrGoesWhenItsDecoderLinksWhileTheCameraChangesState)
{
    Testing::VideoFolder folder;
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/desk.avi", 1.0));
    const QString id = Vevo::standInCameraId(folder.cameras() + "/desk.avi");
    for (const bool restart : {true, false})
    {
        SCOPED_TRACE(restart ? "restarted" : "gone");
        vevo::gststall::holdStreamingLinkUntilMainStateChange(5000ms);
        const Watchdog watchdog(60s, "the stand-in camera hung while its decoder linked");
        auto handler = std::make_unique<Vevo::CameraHandler>(id);
        QSignalSpy frames(handler.get(), &Vevo::CameraHandler::updated);
        ASSERT_TRUE(QTest::qWaitFor([] { return vevo::gststall::linkHolds() > 0; }, 20000));
        if (restart)
        {
            handler->setFps(15);
            EXPECT_TRUE(frames.wait(20000));
        }
        handler.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(QtEx::MediaTeardown::pending(), 0);
        vevo::gststall::release();
    }
}
