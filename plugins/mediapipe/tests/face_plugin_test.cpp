/*
 * Runs the face plug-in on a scripted library: a test puts landmarks, a missing face or an error
 * into library.script, passes a frame to process and reads the results back by camera index. An
 * index has its own tracker, created by the first process or importJson call and not by a query.
 * The library is declared before the plug-in in each test, so the plug-in is destroyed first.
 * Expected values come from the scripted points; of the frame, just the size enters them, as the
 * overlay's scale.
 */
#include "facetrace/media_pipe_face_mesh.hpp"
#include "scripted_library.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Tavrin::Selvo;
using Plugin::MediaPipe::MediaPipeFaceMesh;
using Testing::ScriptedLibrary;
using Testing::uprightFace;
using P = Framework::FaceParameters;

namespace
{

const QImage image(QSize(64, 48), QImage::Format_RGB32);

// The face turned about the vertical axis by `degrees` of yaw, its left eye open and its right
// eye closed (lid gaps of 0.4 and 0.2 of the eye width).
std::vector<mediapipe::Landmark> turnedFace(float degrees)
{
    std::vector<mediapipe::Landmark> face = uprightFace();
    // The gap is 2 × 0.008 = 0.016, a fifth of the 0.08 eye width. The turn below leaves y alone
    // and keeps lengths in space, so the ratio holds at every angle.
    face[386].y = 0.45f - 0.008f;
    face[374].y = 0.45f + 0.008f;
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    for (mediapipe::Landmark& l : face)
    {
        // The old offset is kept because l.z still needs it after l.x has been overwritten.
        const float x = l.x - 0.5f;
        l.x = 0.5f + x * std::cos(a) - l.z * std::sin(a);
        l.z = -x * std::sin(a) + l.z * std::cos(a);
    }
    return face;
}

} // namespace

TEST(MediaPipeFaceMeshPlugin, NamesAndVersion)
{
    ScriptedLibrary library;
    MediaPipeFaceMesh plugin;
    EXPECT_EQ(plugin.pluginName(), "MediaPipe FaceMesh");
    EXPECT_EQ(plugin.version().toString(), "1.6.0");
    EXPECT_EQ(plugin.object(), &plugin);
    EXPECT_EQ(plugin.checkError(), 0);
}

TEST(MediaPipeFaceMeshPlugin, StatesFollowTheTrackerOfEachIndex)
{
    ScriptedLibrary library;
    MediaPipeFaceMesh plugin;
    EXPECT_EQ(plugin.getState(0), 0);
    EXPECT_EQ(plugin.getParameters(0).values, P().values);
    EXPECT_FALSE(plugin.getDisplayInfo(0).imageSize.isValid());
    EXPECT_TRUE(plugin.exportJson(0).isEmpty());
    EXPECT_FALSE(plugin.isJsonChanged(0));
    EXPECT_FALSE(plugin.calibrate(image, 0));
    EXPECT_EQ(plugin.getState(0), 0); // queries create nothing

    // Even an empty object creates the tracker: state 2 is a tracker without a face, 3 one with a
    // face.
    plugin.importJson({}, 0);
    EXPECT_EQ(plugin.getState(0), 2);

    library.script.face = uprightFace();
    EXPECT_TRUE(plugin.process(image, 0));
    EXPECT_EQ(plugin.getState(0), 3);
    EXPECT_EQ(plugin.getState(1), 0); // other cameras keep their own state
    EXPECT_TRUE(plugin.calibrate(image, 0));

    const P parameters = plugin.getParameters(0);
    EXPECT_EQ(parameters.values[P::FaceFound], 1.0f);
    // The plug-in moves the image centre from 0.5 to 0, turns the sign of the tracker's depth of 1
    // / 0.3 and reports a blink of 0 as an eye open by 1.
    EXPECT_NEAR(parameters.values[P::PositionX], 0.0f, 1e-6f);
    EXPECT_NEAR(parameters.values[P::PositionZ], -1.0f / 0.3f, 1e-4f);
    EXPECT_NEAR(parameters.values[P::BrowYLeft], 2.0f, 1e-4f);
    EXPECT_NEAR(parameters.values[P::EyeOpenLeft], 1.0f, 1e-5f);

    const Vevo::AnalyzerDisplayInfo info = plugin.getDisplayInfo(0);
    EXPECT_EQ(info.imageSize, QSizeF(64, 48));
    ASSERT_EQ(info.points.size(), 478);
    EXPECT_EQ(info.points.at(10), QPointF(0.5 * 64, double(0.3f) * 48));
    EXPECT_TRUE(info.lines.isEmpty() && info.polygons.isEmpty() && info.polygon.isEmpty());

    // Losing the face keeps the tracker, so the state falls to 2 and not to 0, while parameters
    // and overlay return to those of an unused index.
    library.script.faceFound = false;
    EXPECT_FALSE(plugin.process(image, 0));
    EXPECT_EQ(plugin.getState(0), 2);
    EXPECT_EQ(plugin.getParameters(0).values, P().values);
    EXPECT_FALSE(plugin.getDisplayInfo(0).imageSize.isValid());
}

TEST(MediaPipeFaceMeshPlugin, ATurnedHeadShowsTheEyeOfTheSideFacingTheCamera)
{
    ScriptedLibrary library;
    // The eyes differ, so the values show which one was used: at -45 both repeat the left eye's 1,
    // at 45 both the right eye's 0, and at 0 and 10 each eye reports itself.
    const struct
    {
        float yaw;
        float left;
        float right;
    } cases[] = {{-45, 1, 1}, {10, 1, 0}, {45, 0, 0}, {0, 1, 0}};
    for (const auto& c : cases)
    {
        library.script.face = turnedFace(c.yaw);
        MediaPipeFaceMesh plugin;
        ASSERT_TRUE(plugin.process(image, 3));
        const P parameters = plugin.getParameters(3);
        EXPECT_NEAR(parameters.values[P::Yaw], c.yaw, 0.05f);
        EXPECT_NEAR(parameters.values[P::EyeOpenLeft], c.left, 1e-4f) << c.yaw;
        EXPECT_NEAR(parameters.values[P::EyeOpenRight], c.right, 1e-4f) << c.yaw;
    }
}

TEST(MediaPipeFaceMeshPlugin, InitHandsTheFolderAboveThePluginsToTheLibrary)
{
    ScriptedLibrary library;
    MediaPipeFaceMesh plugin;
    vevo::testsupport::LogCapture log;
    EXPECT_TRUE(plugin.init());
    EXPECT_EQ(log.warnings(), QStringList{"MediaPipe path is empty!!"});
    EXPECT_TRUE(library.dataPath.empty());

    plugin.setPath("/a/b/plugins");
    EXPECT_TRUE(plugin.init());
    EXPECT_EQ(library.dataPath, "/a/b");
}

TEST(MediaPipeFaceMeshPlugin, LibraryFailuresAreALoggedFalseAndTheNextFrameWorks)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipeFaceMesh plugin;
    library.script.throws = "graph broke";
    vevo::testsupport::LogCapture log;
    // The exception ends inside process; the caller sees the same false as for a frame without a
    // face.
    EXPECT_FALSE(plugin.process(image, 0));
    EXPECT_TRUE(log.contains(QtDebugMsg, "MediaPipe Update Error: graph broke"));
    library.script.throws.clear();
    EXPECT_TRUE(plugin.process(image, 0));
}

TEST(MediaPipeFaceMeshPlugin, CalibrationDataPassesThroughPerIndex)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipeFaceMesh plugin;
    for (int i = 1; i <= 60; ++i)
    {
        plugin.process(image, 0);
        plugin.getParameters(0);
        // Sixty rounds of one frame and one reading fill the three mouth histograms, which raises
        // the flag; the two blink histograms need 900 and are still left out of the export.
        EXPECT_EQ(plugin.isJsonChanged(0), i == 60) << i;
    }
    const QJsonObject json = plugin.exportJson(0);
    EXPECT_EQ(json.size(), 3);

    plugin.importJson(json, 5);
    EXPECT_EQ(plugin.exportJson(5), json);
}
