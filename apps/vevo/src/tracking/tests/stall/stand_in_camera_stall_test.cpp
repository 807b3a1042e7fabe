// The stand-in camera under the GStreamer hold-ups of tools/gststall, in an executable of its own
// that exports the hold-ups' symbols.
#include "tracking/camera.hpp"
#include "video_folder.hpp"

#include <QSignalSpy>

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

// The interleaving of a hang once seen under load: the main thread is held up inside the
// player's change to PAUSED once the file's reader runs, until the decoder, on its streaming
// thread, has linked the video output; that thread then starts the output only once the main
// thread has begun its seek to the start. Read by its URL, the file's decoder and the seek wait
// for each other for ever; read through the device, the decoder has no data before the seek.
TEST(StandInCamera, OpensAndDeliversFramesWhenTheDecoderConnectsItsVideoDuringTheSeek)
{
    Testing::VideoFolder folder;
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(folder.cameras() + "/desk.avi", 1.0));
    const QString id = Vevo::standInCameraId(folder.cameras() + "/desk.avi");
    vevo::gststall::holdMainAfterStateChangeUntilStreamingHeld("source", 5000ms);
    vevo::gststall::holdStreamingStateChangeUntilSeek("videoOutput", 2000ms, 100ms);
    {
        const Watchdog watchdog(60s, "the stand-in camera hung while it opened");
        Vevo::CameraHandler handler(id);
        QSignalSpy frames(&handler, &Vevo::CameraHandler::updated);
        EXPECT_TRUE(frames.wait(20000));
    }
    // The video output was connected on a streaming thread and held up there: the race was met.
    EXPECT_GT(vevo::gststall::streamingHolds(), 0);
    vevo::gststall::release();
}
