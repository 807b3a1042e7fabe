#include "face_mesh.hpp"
#include "geometry.hpp"
#include "scripted_library.hpp"

#include <QJsonArray>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace Tavrin::Selvo;
using Testing::ScriptedLibrary;
using Testing::uprightFace;

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

// Runs one frame through the raw update.
void frame(MediaPipe::FaceMesh& mesh)
{
    unsigned char pixels[3] = {};
    mesh.update(pixels, 1, 1);
}

// Every measure once, in the order the face plug-in reads them.
std::vector<float> measures(const MediaPipe::FaceMesh& mesh)
{
    return {mesh.pitch(),    mesh.yaw(),       mesh.roll(),       mesh.x(),          mesh.y(),
            mesh.z(),        mesh.browYLeft(), mesh.browYRight(), mesh.blinkLeft(),  mesh.blinkRight(),
            mesh.eyeLookX(), mesh.eyeLookY(),  mesh.mouthOpen(),  mesh.mouthSpread()};
}

const std::vector<float> noFace{0, 0, 0, 0.5f, 0.5f, 3.0f, 2.5f, 2.5f, 0, 0, 0, 0, 0, 0};

// Moves the left lids so that their gap over the eye width is `ratio`.
void setLeftEyeRatio(std::vector<mediapipe::Landmark>& face, float ratio)
{
    face[159].y = 0.45f - ratio * 0.08f / 2.0f;
    face[145].y = 0.45f + ratio * 0.08f / 2.0f;
}

void rotateInImage(std::vector<mediapipe::Landmark>& face, float degrees)
{
    const float a = degrees * Pi / 180.0f;
    for (mediapipe::Landmark& l : face)
    {
        const float x = l.x - 0.5f;
        const float y = l.y - 0.5f;
        l.x = 0.5f + std::cos(a) * x - std::sin(a) * y;
        l.y = 0.5f + std::sin(a) * x + std::cos(a) * y;
    }
}

QJsonArray bins(int peak, int size = 256)
{
    QJsonArray array;
    for (int i = 0; i < size; ++i)
    {
        array.append(i == peak ? 100 : 0);
    }
    return array;
}

} // namespace

TEST(MediaPipeGeometry, AngleOfAPlaneVector)
{
    const struct
    {
        QVector2D v;
        float expected;
    } cases[] = {{{1, 0}, 0},        {{0, 1}, Pi / 2},  {{-1, 0}, -Pi},
                 {{0, -1}, -Pi / 2}, {{0, 0}, -Pi / 2}, {{1, 1}, Pi / 4}};
    for (const auto& c : cases)
    {
        EXPECT_NEAR(MediaPipe::angle(c.v), c.expected, 1e-6f) << c.v.x() << "," << c.v.y();
    }
}

TEST(MediaPipeFaceMesh, WithoutAFaceEveryMeasureHasItsFixedValueAndNoSamplerLearns)
{
    ScriptedLibrary library;
    MediaPipe::FaceMesh mesh;
    EXPECT_EQ(measures(mesh), noFace); // before the first frame

    for (const bool processes : {true, false})
    {
        library.script.processes = processes;
        library.script.faceFound = false;
        library.script.face = uprightFace();
        for (int i = 0; i < 60; ++i)
        {
            frame(mesh);
            EXPECT_EQ(measures(mesh), noFace);
        }
        EXPECT_FALSE(mesh.detected());
        EXPECT_EQ(mesh.landmarkSize(), 0u);
        EXPECT_TRUE(mesh.exportJson().isEmpty());
    }
}

TEST(MediaPipeFaceMesh, AnUprightFaceMeasuresAsDrawn)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipe::FaceMesh mesh;
    frame(mesh);
    ASSERT_TRUE(mesh.detected());
    EXPECT_EQ(mesh.landmarkSize(), 478u);
    // The arc cosine near 1 magnifies single-precision rounding.
    EXPECT_NEAR(mesh.pitch(), 0, 1e-3f);
    EXPECT_NEAR(mesh.yaw(), 0, 1e-3f);
    EXPECT_NEAR(mesh.roll(), 0, 1e-3f);
    EXPECT_NEAR(mesh.x(), 0.5f, 1e-6f);
    EXPECT_NEAR(mesh.y(), 0.5f, 1e-6f);
    EXPECT_NEAR(mesh.z(), 1.0f / 0.3f, 1e-4f);
    EXPECT_NEAR(mesh.browYLeft(), 2.0f, 1e-4f);
    EXPECT_NEAR(mesh.browYRight(), 2.0f, 1e-4f);
    EXPECT_NEAR(mesh.blinkLeft(), 0.0f, 1e-6f);
    EXPECT_NEAR(mesh.eyeLookX(), 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.eyeLookY(), 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.mouthOpen(), 0.4f - 0.5f, 1e-5f); // the resting value starts at 0.5
    EXPECT_EQ(mesh.mouthSpread(), 0.0f);               // both terms inside the dead band

    EXPECT_EQ(mesh.landmark(478), QVector3D());
    EXPECT_EQ(mesh.landmark(-1), QVector3D());
    EXPECT_EQ(mesh.landmark(1), QVector3D(0.5f, 0.5f, -0.05f));

    // Copies share the tracker and its last result.
    const MediaPipe::FaceMesh copy = mesh;
    library.script.faceFound = false;
    frame(mesh);
    EXPECT_FALSE(copy.detected());
}

TEST(MediaPipeFaceMesh, RotatingTheFaceInTheImageTurnsTheRoll)
{
    ScriptedLibrary library;
    for (const float degrees : {-20.0f, -10.0f, 10.0f, 20.0f})
    {
        library.script.face = uprightFace();
        rotateInImage(library.script.face, degrees);
        MediaPipe::FaceMesh mesh;
        frame(mesh);
        // Image y runs downwards, so a turn that is positive in image coordinates rolls back.
        EXPECT_NEAR(mesh.roll() * 180.0f / Pi, -degrees, 0.05f) << degrees;
        EXPECT_NEAR(mesh.pitch(), 0.0f, 1e-3f);
        EXPECT_NEAR(mesh.yaw(), 0.0f, 1e-3f);
    }
}

TEST(MediaPipeFaceMesh, BlinkOfAFreshTrackerFollowsTheDefaultOpenAndClosedRatios)
{
    ScriptedLibrary library;
    const struct
    {
        float ratio;
        float blink;
    } cases[] = {{0.4f, 0}, {0.44f, 0}, {0.3f, 1.0f / 3}, {0.2f, 1}, {0.1f, 5.0f / 3}, {0.5f, -0.75f}};
    for (const auto& c : cases)
    {
        library.script.face = uprightFace();
        setLeftEyeRatio(library.script.face, c.ratio);
        MediaPipe::FaceMesh mesh;
        frame(mesh);
        EXPECT_NEAR(mesh.blinkLeft(), c.blink, 1e-4f) << c.ratio;
    }
}

TEST(MediaPipeFaceMesh, TheBlinkSamplerLearnsEveryTenthSample)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    setLeftEyeRatio(library.script.face, 0.3f);
    MediaPipe::FaceMesh mesh;
    for (int i = 1; i <= 9; ++i)
    {
        frame(mesh);
        EXPECT_NEAR(mesh.blinkLeft(), 1.0f / 3, 1e-4f) << i;
    }
    // The tenth sample makes 0.3 the open eye.
    frame(mesh);
    EXPECT_NEAR(mesh.blinkLeft(), 0.0f, 1e-6f);
}

TEST(MediaPipeFaceMesh, MouthSamplersFillAfterSixtyFramesAndBlinksAfterNineHundred)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipe::FaceMesh mesh;
    for (int i = 1; i <= 900; ++i)
    {
        frame(mesh);
        measures(mesh);
        if (i == 59)
        {
            EXPECT_FALSE(mesh.isJsonChanged());
            EXPECT_TRUE(mesh.exportJson().isEmpty());
        }
        if (i == 60)
        {
            EXPECT_TRUE(mesh.isJsonChanged());
            EXPECT_EQ(mesh.exportJson().keys(), (QStringList{"mouthOpenHistogram", "mouthSpreadNegHistogram",
                                                             "mouthSpreadPosHistogram"}));
            // The resting mouth opening: 0.4 in bin 102.
            EXPECT_NEAR(mesh.mouthOpen(), 0.4f - 102.0f / 256, 1e-5f);
        }
        if (i == 61 || i == 899)
        {
            EXPECT_FALSE(mesh.isJsonChanged()) << i;
        }
    }
    EXPECT_TRUE(mesh.isJsonChanged());
    const QJsonObject json = mesh.exportJson();
    EXPECT_EQ(json.size(), 5);
    EXPECT_EQ(json.value("blinkLeftHistogram").toArray().size(), 256);

    // Frozen: more frames change no bin.
    for (int i = 0; i < 20; ++i)
    {
        frame(mesh);
        measures(mesh);
    }
    EXPECT_EQ(mesh.exportJson(), json);

    // Calibration empties them, while the learnt values stay until ten new samples arrived.
    mesh.calibrate();
    EXPECT_TRUE(mesh.exportJson().isEmpty());
    frame(mesh);
    EXPECT_NEAR(mesh.mouthOpen(), 0.4f - 102.0f / 256, 1e-5f);
}

TEST(MediaPipeFaceMesh, TheKernelDropsWeightsBeyondTheLastBin)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    // The wider corner as far from its inner corner as the nose sides are apart: exactly 1.0.
    library.script.face[48] = {0.5625f, 0.5f, 0.0f};
    library.script.face[278] = {0.4375f, 0.5f, 0.0f};
    library.script.face[78] = {0.53125f, 0.625f, 0.0f};
    library.script.face[57] = {0.65625f, 0.625f, 0.0f};
    MediaPipe::FaceMesh mesh;
    frame(mesh);
    mesh.mouthSpread();
    int* histogram = nullptr;
    int count = 0;
    mesh.getHistogram(&histogram, &count);
    ASSERT_EQ(count, 256);
    const std::vector<int> tail(histogram + 248, histogram + 256);
    EXPECT_EQ(tail, (std::vector<int>{0, 0, 0, 1, 10, 45, 120, 210}));
}

TEST(MediaPipeFaceMesh, CalibrationJsonImportsInOrderAndStopsAtAWrongSize)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipe::FaceMesh mesh;
    QJsonObject json{{"blinkLeftHistogram", bins(0)},
                     {"blinkRightHistogram", bins(102)},
                     {"mouthOpenHistogram", bins(5, 255)},
                     {"mouthSpreadPosHistogram", bins(7)},
                     {"mouthSpreadNegHistogram", bins(9)}};
    vevo::testsupport::LogCapture log;
    mesh.importJson(json);
    EXPECT_EQ(log.warnings(), QStringList{"Invalid mouthOpenHistogram size 255"});

    const QJsonObject exported = mesh.exportJson();
    EXPECT_EQ(exported.keys(), (QStringList{"blinkLeftHistogram", "blinkRightHistogram"}));
    EXPECT_EQ(exported.value("blinkRightHistogram"), json.value("blinkRightHistogram"));
    EXPECT_FALSE(mesh.isJsonChanged()); // imported, not filled by a sample

    frame(mesh);
    // A largest bin 0 puts open and closed at 0: the eye always counts as closed.
    EXPECT_EQ(mesh.blinkLeft(), 1.0f);
    // Open at 102 / 256 and closed at 0: the drawn ratio 0.4 is open.
    EXPECT_NEAR(mesh.blinkRight(), 0.0f, 1e-6f);
    // The mouth samplers kept their start.
    EXPECT_NEAR(mesh.mouthOpen(), 0.4f - 0.5f, 1e-5f);

    // Missing keys, other types and non-integers are taken silently; an empty object does nothing.
    log.clear();
    QJsonArray mixed = bins(3);
    mixed[3] = "three";
    mesh.importJson(QJsonObject{{"blinkLeftHistogram", 7}, {"mouthOpenHistogram", mixed}});
    mesh.importJson(QJsonObject{});
    EXPECT_TRUE(log.warnings().isEmpty());
    EXPECT_EQ(mesh.exportJson().value("mouthOpenHistogram").toArray().at(3).toInt(), 0);
}

TEST(MediaPipeFaceMesh, AZeroDivisorGivesTheNoFaceValueAndNoSample)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    // Eye corners and nose sides collapse onto their partners.
    for (const auto& [point, partner] : {std::pair{33, 133}, std::pair{263, 362}, std::pair{48, 278}})
    {
        library.script.face[std::size_t(point)] = library.script.face[std::size_t(partner)];
    }
    MediaPipe::FaceMesh mesh;
    for (int i = 0; i < 60; ++i)
    {
        frame(mesh);
        EXPECT_EQ(mesh.browYLeft(), 2.5f);
        EXPECT_EQ(mesh.blinkLeft(), 0.0f);
        EXPECT_EQ(mesh.blinkRight(), 0.0f);
        EXPECT_EQ(mesh.eyeLookX(), 0.0f);
        EXPECT_EQ(mesh.mouthOpen(), 0.0f);
        EXPECT_EQ(mesh.mouthSpread(), 0.0f);
    }
    EXPECT_TRUE(mesh.exportJson().isEmpty());
}

TEST(MediaPipeFaceMesh, ALibraryWithoutIrisPointsReadsZeroVectors)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    library.script.face.resize(468);
    MediaPipe::FaceMesh mesh;
    frame(mesh);
    EXPECT_EQ(mesh.landmark(468), QVector3D());
    // Both irises at the origin, left of and above both eye centres.
    EXPECT_LT(mesh.eyeLookX(), 0.0f);
    EXPECT_LT(mesh.eyeLookY(), 0.0f);
}

TEST(MediaPipeFaceMesh, FramesWhoseRowsArePaddedReachTheLibraryPacked)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipe::FaceMesh mesh;
    QImage image(513, 3, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixelColor(512, 1, QColor(10, 20, 30));
    image.setPixelColor(0, 2, QColor(40, 50, 60));
    mesh.update(image);
    ASSERT_EQ(library.script.lastWidth, 513);
    ASSERT_EQ(library.script.lastHeight, 3);
    const auto pixel = [&](int x, int y)
    {
        const std::size_t at = (std::size_t(y) * 513 + std::size_t(x)) * 3;
        return std::vector<int>(library.script.lastFrame.begin() + long(at),
                                library.script.lastFrame.begin() + long(at) + 3);
    };
    EXPECT_EQ(pixel(512, 1), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(pixel(0, 2), (std::vector<int>{40, 50, 60}));
}

// A camera's frames, one size, reach the library from one buffer of the wrapper's, whatever their
// format and whatever the process allocates meanwhile: nothing is allocated per frame once the
// first has been converted.
TEST(MediaPipeFaceMesh, FramesOfOneSizeReachTheLibraryFromOneBufferInEveryFormat)
{
    ScriptedLibrary library;
    library.script.face = uprightFace();
    MediaPipe::FaceMesh mesh;
    const unsigned char* first = nullptr;
    // Blocks of a frame's packed size, taken between the frames: a conversion of its own per frame
    // would find its last one taken.
    std::vector<std::unique_ptr<unsigned char[]>> meanwhile;
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB16})
    {
        SCOPED_TRACE(int(format));
        QImage image(64, 3, format);
        image.fill(Qt::black);
        image.setPixelColor(63, 2, QColor(8, 16, 24));
        mesh.update(image);
        ASSERT_EQ(library.script.lastFrame.size(), std::size_t(64 * 3 * 3));
        EXPECT_EQ(std::vector<int>(library.script.lastFrame.end() - 3, library.script.lastFrame.end()),
                  (std::vector<int>{8, 16, 24}));
        if (first == nullptr)
            first = library.script.lastPixels;
        EXPECT_EQ(library.script.lastPixels, first);
        meanwhile.push_back(std::make_unique<unsigned char[]>(64 * 3 * 3));
    }
}
