/*
 * Runs the hands plug-in on a scripted library: a test sets the left and right landmarks, calls
 * process for a camera index and reads states, parameters and overlays of that index. Two notions
 * of a found hand run side by side. The return value of process and the states follow a presence
 * that is smoothed over frames, while the found parameters follow the detection in the latest
 * frame. Tests that process a single frame therefore check parameters and overlays, not states.
 */
#include "palmtrace/media_pipe_hands.hpp"
#include "scripted_library.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tavrin::Selvo;
using Plugin::MediaPipe::MediaPipeHands;
using Testing::ScriptedLibrary;
using P = Framework::HandsParameters;

namespace
{

const QImage image(QSize(64, 48), QImage::Format_RGB32);

// 21 landmarks around (x, y), spread enough for a finite depth scale.
std::vector<mediapipe::Landmark> hand(float x, float y)
{
    std::vector<mediapipe::Landmark> points(21);
    // Point 0 lies exactly on (x, y), which the position and overlay expectations rely on; the
    // others form rows of five, up to (x + 0.04, y - 0.03), with point 20 starting a fifth row.
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        points[i] = {x + 0.01f * float(i % 5), y - 0.01f * float(i / 5), 0.0f};
    }
    return points;
}

} // namespace

TEST(MediaPipeHandsPlugin, ANewIndexHasNeutralAnswers)
{
    ScriptedLibrary library;
    MediaPipeHands plugin;
    EXPECT_EQ(plugin.pluginName(), "MediaPipe Hands");
    EXPECT_EQ(plugin.version().toString(), "1.6.0");
    EXPECT_EQ(plugin.getState(0), 0);
    EXPECT_EQ(plugin.getLeftState(0), 0);
    EXPECT_EQ(plugin.getRightState(0), 0);
    EXPECT_EQ(plugin.getParameters(0).values, P().values);
    EXPECT_FALSE(plugin.getLeftDisplayInfo(0).imageSize.isValid());
    EXPECT_FALSE(plugin.calibrate(image, 0));
    EXPECT_EQ(library.script.created, 0); // nothing but process makes a tracker
}

TEST(MediaPipeHandsPlugin, AFrameWithoutHands)
{
    ScriptedLibrary library;
    MediaPipeHands plugin;
    EXPECT_FALSE(plugin.process(image, 0));
    EXPECT_EQ(plugin.getState(0), 2);
    EXPECT_EQ(plugin.getLeftState(0), 0);
    EXPECT_EQ(plugin.getRightState(0), 0);
    const P parameters = plugin.getParameters(0);
    EXPECT_EQ(parameters.values[P::HandDistance], 1.0f);
    EXPECT_EQ(parameters.values[P::HandBothFound], 0.0f);
    EXPECT_EQ(parameters.values[P::HandLeftOpen], 1.0f);
    const Vevo::AnalyzerDisplayInfo info = plugin.getLeftDisplayInfo(0);
    // The image size is valid once a frame was processed, even with no hand to draw; the face
    // plug-in gives an invalid size when it has no face.
    EXPECT_EQ(info.imageSize, QSizeF(64, 48));
    EXPECT_TRUE(info.points.isEmpty() && info.lines.isEmpty());
    EXPECT_TRUE(plugin.calibrate(image, 0));
}

TEST(MediaPipeHandsPlugin, PresenceRisesAFifthOfTheWayAndFallsTheSame)
{
    ScriptedLibrary library;
    MediaPipeHands plugin;
    library.script.left = hand(0.3f, 0.6f);
    // Found from the fifth frame: presences 0.15, 0.2775, 0.3859, 0.4780, 0.5563.
    for (int frame = 1; frame <= 6; ++frame)
    {
        // Each detection covers 0.15 of the way left to 1: 0.15 + 0.15 × 0.85 = 0.2775. The hand
        // counts as found once the presence passes one half, between 0.4780 and 0.5563. State 2 of
        // a hand means present and detected.
        EXPECT_EQ(plugin.process(image, 0), frame >= 5) << frame;
        EXPECT_EQ(plugin.getLeftState(0), frame >= 5 ? 2 : 0) << frame;
        EXPECT_EQ(plugin.getState(0), frame >= 5 ? 3 : 2) << frame;
        EXPECT_EQ(plugin.getRightState(0), 0);
    }
    // Forty more frames lift the presence to about 0.999, so the fall below starts from a known
    // height.
    for (int frame = 0; frame < 40; ++frame)
    {
        plugin.process(image, 0);
    }
    // From nearly 1: present without detection for four frames, lost with the fifth.
    library.script.left.clear();
    for (int frame = 1; frame <= 5; ++frame)
    {
        // Each miss keeps 0.85 of the presence: about 0.85, 0.72, 0.61, 0.52, then 0.44, which is
        // below one half. State 1 is a hand still present but not detected.
        EXPECT_EQ(plugin.process(image, 0), frame < 5) << frame;
        EXPECT_EQ(plugin.getLeftState(0), frame < 5 ? 1 : 0) << frame;
    }
}

TEST(MediaPipeHandsPlugin, PositionsOfTheTwoHandsHaveOppositeSigns)
{
    ScriptedLibrary library;
    MediaPipeHands plugin;
    library.script.left = hand(0.25f, 0.5f);
    library.script.right = hand(0.25f, 0.5f);
    plugin.process(image, 0);
    const P both = plugin.getParameters(0);
    // A hand at 0.25 is a quarter of the image from the centre, doubled to 0.5; the sign depends
    // on the hand. The distance ignores that sign difference, so two hands on the same spot are 0
    // apart.
    EXPECT_FLOAT_EQ(both.values[P::HandLeftPositionX], -0.5f);
    EXPECT_FLOAT_EQ(both.values[P::HandRightPositionX], 0.5f);
    EXPECT_EQ(both.values[P::HandDistance], 0.0f);
    // One frame is enough here, although the presence has only reached 0.15.
    EXPECT_EQ(both.values[P::HandBothFound], 1.0f);
    EXPECT_EQ(both.values[P::HandLeftFound], 1.0f);

    library.script.right = hand(0.75f, 0.5f);
    plugin.process(image, 0);
    // vL = (0.5, 0, z) and vR = (−0.5, 0, z): one apart.
    EXPECT_FLOAT_EQ(plugin.getParameters(0).values[P::HandDistance], 1.0f);
}

TEST(MediaPipeHandsPlugin, TheOverlayIsTheHandInPixelsWithItsSkeleton)
{
    ScriptedLibrary library;
    MediaPipeHands plugin;
    library.script.right = hand(0.5f, 0.5f);
    plugin.process(image, 2);
    const Vevo::AnalyzerDisplayInfo info = plugin.getRightDisplayInfo(2);
    ASSERT_EQ(info.points.size(), 21);
    EXPECT_EQ(info.points.at(0), QPointF(32, 24));
    ASSERT_EQ(info.lines.size(), 21);
    EXPECT_EQ(info.lines.first(), QLineF(info.points.at(4), info.points.at(3)));
    EXPECT_EQ(info.lines.last(), QLineF(info.points.at(5), info.points.at(2)));
    EXPECT_TRUE(plugin.getLeftDisplayInfo(2).points.isEmpty());

    // Fewer than 21 points: points without lines.
    library.script.right.resize(20);
    // The skeleton is drawn whole or not at all, but the points that did arrive are still shown.
    plugin.process(image, 2);
    EXPECT_EQ(plugin.getRightDisplayInfo(2).points.size(), 20);
    EXPECT_TRUE(plugin.getRightDisplayInfo(2).lines.isEmpty());
}

TEST(MediaPipeHandsPlugin, InitNeedsAPathAndLibraryFailuresReachTheCaller)
{
    ScriptedLibrary library;
    MediaPipeHands plugin;
    vevo::testsupport::LogCapture log;
    // An empty path makes init fail here, whereas the face plug-in warns and returns true.
    EXPECT_FALSE(plugin.init());
    EXPECT_EQ(log.warnings(), QStringList{"MediaPipe path is empty!!"});
    plugin.setPath("/a/b/plugins");
    EXPECT_TRUE(plugin.init());
    EXPECT_EQ(library.dataPath, "/a/b");

    library.script.throws = "MediaPipe is not available: test";
    EXPECT_THROW(plugin.process(image, 0), std::runtime_error);
    // The mutex was released on the way out.
    library.script.throws.clear();
    library.script.left = hand(0.3f, 0.6f);
    plugin.setProcessingQuality(7);
    // False in spite of the detection, because a first detected frame brings the presence just to
    // 0.15.
    EXPECT_FALSE(plugin.process(image, 0));
    EXPECT_EQ(plugin.getParameters(0).values[P::HandLeftFound], 1.0f);
}
