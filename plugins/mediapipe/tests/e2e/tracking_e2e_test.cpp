// The plug-ins as the application runs them: loaded by the host from the tree's plug-in folder,
// tracking through the real tracker process and MediaPipe's solutions on the test pictures
// (scripts/install-deps.sh fetches them). A few frames each; the first one waits while the
// browser starts and a solution compiles its graph.
#include "face_mesh.hpp"
#include "hands.hpp"
#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"
#include "tracking/native_plugin_manager.hpp"

#include <QFileInfo>
#include <QProcess>
#include <QTransform>

#include <vevo/testsupport/turned_picture.hpp>

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrin::Selvo;
using P = Framework::FaceParameters;

namespace
{

QImage picture(const QString& name)
{
    const QString path = QStringLiteral(VEVO_FIXTURES "/") + name;
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString() << ": run scripts/install-deps.sh";
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

class TrackingEndToEnd : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        host = std::make_unique<Vevo::NativePluginManager>(QStringLiteral(VEVO_TREE_BIN "/plugins"), nullptr);
        host->init();
    }
    static void TearDownTestSuite() { host.reset(); }

    static std::shared_ptr<Plugin::FaceTrackingInterface> face()
    {
        for (int i = 0; i < host->faceAnalyzerCount(); ++i)
        {
            if (host->faceAnalyzer(i)->pluginName() == QLatin1String("MediaPipe FaceMesh"))
                return host->faceAnalyzer(i);
        }
        return nullptr;
    }

    static std::unique_ptr<Vevo::NativePluginManager> host;
};

std::unique_ptr<Vevo::NativePluginManager> TrackingEndToEnd::host;

} // namespace

TEST_F(TrackingEndToEnd, TheFaceOfTheAstronautIsFoundAndItsRollFollowsTheTurn)
{
    const auto plugin = face();
    ASSERT_TRUE(plugin);
    const QImage astronaut = picture("astronaut.png");
    ASSERT_FALSE(astronaut.isNull());

    ASSERT_TRUE(plugin->process(astronaut, 0));
    EXPECT_EQ(plugin->getState(0), 3);
    const P upright = plugin->getParameters(0);
    EXPECT_EQ(upright.values[P::FaceFound], 1.0f);
    const Vevo::AnalyzerDisplayInfo info = plugin->getDisplayInfo(0);
    ASSERT_EQ(info.points.size(), 478);
    // The face sits in the upper middle of the picture.
    QRectF bounds(info.points.first(), QSizeF());
    for (const QPointF& p : info.points)
        bounds = bounds.united(QRectF(p, QSizeF(0.01, 0.01)));
    EXPECT_TRUE(QRectF(100, 0, 300, 300).contains(bounds.center()))
        << bounds.center().x() << "," << bounds.center().y();
    EXPECT_GT(bounds.width(), 40);

    int index = 1;
    for (const double degrees : {-20.0, 20.0})
    {
        // A camera of its own each; the solution may take a frame or two to find a turned face.
        const QImage image = vevo::testsupport::turnedPicture(astronaut, degrees);
        bool found = false;
        for (int frame = 0; frame < 3 && !found; ++frame)
            found = plugin->process(image, index);
        ASSERT_TRUE(found) << degrees;
        const float roll = plugin->getParameters(index++).values[P::Roll];
        EXPECT_NEAR(std::abs(roll - upright.values[P::Roll]), 20.0f, 3.0f) << degrees;
        // Opposite turns roll opposite ways.
        EXPECT_EQ(roll > upright.values[P::Roll], degrees < 0) << degrees << " " << roll;
    }

    QImage blank(astronaut.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(plugin->process(blank, 2));
    EXPECT_EQ(plugin->getState(2), 2);
    EXPECT_EQ(plugin->getParameters(2).values, P().values);
}

TEST_F(TrackingEndToEnd, AHandIsFoundByTheFifthFrame)
{
    ASSERT_GE(host->handsAnalyzerCount(), 1);
    const auto plugin = host->handsAnalyzer(0);
    EXPECT_EQ(plugin->pluginName(), "MediaPipe Hands");
    const QImage hand = picture("handSrc.jpg");
    ASSERT_FALSE(hand.isNull());
    bool found = false;
    for (int frame = 1; frame <= 5 && !found; ++frame)
    {
        plugin->process(hand, 0);
        found = plugin->getLeftState(0) == 2 || plugin->getRightState(0) == 2;
    }
    ASSERT_TRUE(found);
    const bool left = plugin->getLeftState(0) == 2;
    const Vevo::AnalyzerDisplayInfo info =
        left ? plugin->getLeftDisplayInfo(0) : plugin->getRightDisplayInfo(0);
    EXPECT_EQ(info.points.size(), 21);
    EXPECT_EQ(info.lines.size(), 21);
    EXPECT_EQ(info.imageSize, QSizeF(hand.size()));
}

TEST_F(TrackingEndToEnd, TheProcessOutlivesTheTrackersItServed)
{
    MediaPipe::setDataPath(VEVO_TREE_BIN);
    const QImage astronaut = picture("astronaut.png");
    {
        MediaPipe::FaceMesh first;
        first.update(astronaut);
        EXPECT_TRUE(first.detected());
    } // its page closes
    MediaPipe::FaceMesh second;
    second.update(astronaut);
    EXPECT_TRUE(second.detected());
}

// The pages of the tracker process render without a window a person could see: while a face and
// a hand tracker both deliver, no window of the process is mapped on the display.
TEST_F(TrackingEndToEnd, TheTrackersDeliverWithoutAWindowOnTheDisplay)
{
    MediaPipe::setDataPath(VEVO_TREE_BIN);
    MediaPipe::FaceMesh face;
    MediaPipe::Hands hands;
    const QImage astronaut = picture("astronaut.png");
    const QImage hand = picture("handSrc.jpg");
    bool handFound = false;
    for (int frame = 0; frame < 5 && !handFound; ++frame)
    {
        hands.update(hand);
        handFound = hands.leftDetected() || hands.rightDetected();
    }
    face.update(astronaut);
    EXPECT_TRUE(face.detected());
    EXPECT_TRUE(handFound);

    // By the window class, which names the program (the windows' WM_NAME is empty).
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                  QStringLiteral("selvo-vevo-mediapipe")});
    ASSERT_TRUE(search.waitForFinished(30000)) << "xdotool (scripts/install-deps.sh) did not run";
    EXPECT_EQ(search.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(search.readAllStandardOutput().trimmed(), QByteArray()) << "mapped windows of the tracker";

    // And they go on delivering.
    face.update(vevo::testsupport::turnedPicture(astronaut, 10));
    EXPECT_TRUE(face.detected());
}
