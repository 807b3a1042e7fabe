/*
 * Checks the measures that the hand tracker derives from 21 landmarks per hand. The tests draw a
 * hand in image coordinates, hand it over through library.script, run one frame and compare
 * angles, finger curls, positions and depth with values worked out from the drawing. Landmark 0 is
 * the wrist and gives the position, and the vector from there to landmark 9 gives the forward
 * direction. Most tests use a frame of 1 by 1, whose aspect ratio of 1 leaves the drawn
 * proportions as they are.
 */
#include "hands.hpp"
#include "scripted_library.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Tavrin::Selvo;
using Testing::ScriptedLibrary;

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

void frame(MediaPipe::Hands& hands, int width = 1, int height = 1)
{
    // Three bytes per pixel without row padding. A width or height of 0 gives an empty buffer,
    // which the test of frames without a size uses.
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 3);
    hands.update(pixels.data(), width, height);
}

// Angle between the index finger's first segment and the rest of it: 0, 90 or 180 degrees.
enum class Finger
{
    Straight,
    Bent,
    Folded
};

// A left hand in the image plane, wrist low, fingers up; the index finger's last segment runs
// along its palm ray, across it or back.
std::vector<mediapipe::Landmark> leftHand(Finger index = Finger::Straight)
{
    std::vector<mediapipe::Landmark> hand(21);
    hand[0] = {0.5f, 0.8f, 0.0f};
    hand[1] = {0.58f, 0.76f, 0.0f};
    hand[2] = {0.63f, 0.7f, -0.01f};
    hand[3] = {0.66f, 0.64f, -0.02f};
    hand[4] = {0.68f, 0.6f, -0.02f};
    // Knuckles of the index, middle, ring and little finger, stored at landmarks 5, 9, 13 and 17.
    const float knuckles[4][2] = {{0.56f, 0.6f}, {0.5f, 0.58f}, {0.45f, 0.6f}, {0.4f, 0.63f}};
    for (int f = 0; f < 4; ++f)
    {
        const float kx = knuckles[f][0];
        const float ky = knuckles[f][1];
        // A segment is a quarter of the way from wrist to knuckle and continues that ray. For the
        // index finger it is (0.06, -0.2) / 4 = (0.015, -0.05).
        const float dx = (kx - 0.5f) * 0.25f;
        const float dy = (ky - 0.8f) * 0.25f;
        float sx = dx;
        float sy = dy;
        if (f == 0 && index == Finger::Bent)
        {
            // A quarter turn of the same length: (0.015, -0.05) becomes (0.05, 0.015), and their
            // dot product is 0.
            sx = -dy;
            sy = dx;
        }
        else if (f == 0 && index == Finger::Folded)
        {
            sx = -dx;
            sy = -dy;
        }
        const std::size_t k = std::size_t(5 + 4 * f);
        hand[k] = {kx, ky, 0.0f};
        hand[k + 1] = {kx + dx, ky + dy, 0.0f};
        hand[k + 2] = {kx + dx + sx, ky + dy + sy, 0.0f};
        // The tip is two steps past the middle joint, so a folded finger ends one segment behind
        // its knuckle, towards the wrist.
        hand[k + 3] = {kx + dx + 2 * sx, ky + dy + 2 * sy, 0.0f};
    }
    return hand;
}

// Works on its own copy, so the caller's hand stays as drawn and can be compared with the mirror
// image.
std::vector<mediapipe::Landmark> mirrored(std::vector<mediapipe::Landmark> hand)
{
    for (mediapipe::Landmark& l : hand)
    {
        l.x = 1.0f - l.x;
    }
    return hand;
}

} // namespace

TEST(MediaPipeHands, WithoutAHandEveryMeasureHasItsFixedValue)
{
    ScriptedLibrary library;
    MediaPipe::Hands hands;
    // One tracker goes through both passes, and the fixed values are the same whether or not the
    // library processes the frame: centre of the image, depth 3 and open fingers.
    for (const bool processes : {true, false})
    {
        library.script.processes = processes;
        frame(hands);
        EXPECT_FALSE(hands.leftDetected());
        EXPECT_FALSE(hands.rightDetected());
        const std::vector<float> values{
            hands.leftAngleX(),     hands.leftAngleY(),      hands.leftAngleZ(),
            hands.rightAngleX(),    hands.leftPositionX(),   hands.leftPositionY(),
            hands.leftPositionZ(),  hands.rightPositionZ(),  hands.leftOpen(),
            hands.leftThumb(),      hands.leftIndexFinger(), hands.leftMiddleFinger(),
            hands.leftRingFinger(), hands.leftPinkyFinger(), hands.rightThumb()};
        EXPECT_EQ(values, (std::vector<float>{0, 0, 0, 0, 0.5f, 0.5f, 3, 3, 1, 1, 1, 1, 1, 1, 1}));
    }
}

TEST(MediaPipeHands, FingerCurlsRunFromFourThirdsStraightToMinusOneThirdFolded)
{
    ScriptedLibrary library;
    // The value drops by 5/6 for each quarter turn: 4/3 at 0 degrees, 1/2 at 90 and -1/3 at 180.
    // It is not clamped to the range from 0 to 1.
    const struct
    {
        Finger finger;
        float value;
    } cases[] = {{Finger::Straight, 4.0f / 3}, {Finger::Bent, 0.5f}, {Finger::Folded, -1.0f / 3}};
    for (const auto& c : cases)
    {
        library.script.left = leftHand(c.finger);
        MediaPipe::Hands hands;
        frame(hands);
        ASSERT_TRUE(hands.leftDetected());
        // The arc cosine near ±1 magnifies single-precision rounding.
        EXPECT_NEAR(hands.leftIndexFinger(), c.value, 1e-3f) << int(c.finger);
        // Openness is the mean of the four fingers without the thumb. With a bent index finger
        // that is (0.5 + 3 × 4/3) / 4 = 1.125.
        const float others = hands.leftMiddleFinger() + hands.leftRingFinger() + hands.leftPinkyFinger();
        EXPECT_NEAR(hands.leftOpen(), (hands.leftIndexFinger() + others) / 4, 1e-6f);
    }
}

TEST(MediaPipeHands, AMirroredRightHandMeasuresAsTheLeftOne)
{
    ScriptedLibrary library;
    library.script.left = leftHand(Finger::Bent);
    library.script.right = mirrored(library.script.left);
    MediaPipe::Hands hands;
    frame(hands);
    ASSERT_TRUE(hands.leftDetected() && hands.rightDetected());
    const struct
    {
        float left;
        float right;
    } pairs[] = {{hands.leftAngleX(), hands.rightAngleX()},
                 {hands.leftAngleY(), hands.rightAngleY()},
                 {hands.leftAngleZ(), hands.rightAngleZ()},
                 {hands.leftThumb(), hands.rightThumb()},
                 {hands.leftIndexFinger(), hands.rightIndexFinger()},
                 {hands.leftPinkyFinger(), hands.rightPinkyFinger()},
                 {hands.leftOpen(), hands.rightOpen()}};
    for (const auto& p : pairs)
    {
        EXPECT_NEAR(p.left, p.right, 1e-5f);
    }
    // Positions stay in image coordinates and are not mirrored as the angles are, so x and 1 - x
    // add up to 1.
    EXPECT_NEAR(hands.leftPositionX() + hands.rightPositionX(), 1.0f, 1e-6f);
    // A hand pointing up in the image has no in-image rotation on either side.
    EXPECT_NEAR(hands.leftAngleZ(), std::atan2(0.0f, 1.0f), 0.1f);
}

TEST(MediaPipeHands, TheTiltFollowsTheForwardDepth)
{
    ScriptedLibrary library;
    for (const float depth : {0.1f, -0.1f})
    {
        library.script.left = leftHand();
        // Landmark 9 shares the wrist's x and y, which leaves the forward vector nothing but
        // depth. The tilt is then a full quarter turn, and the depth's sign decides its direction.
        library.script.left[9] = {0.5f, 0.8f, depth};
        MediaPipe::Hands hands;
        frame(hands);
        EXPECT_NEAR(hands.leftAngleY(), depth > 0 ? -Pi / 2 : Pi / 2, 1e-5f);
    }
}

TEST(MediaPipeHands, WideFramesCorrectTheVectorsButNotThePositions)
{
    ScriptedLibrary library;
    library.script.left = leftHand();
    library.script.left[9] = {0.6f, 0.7f, 0.0f}; // up and to the right of the wrist
    MediaPipe::Hands hands;
    frame(hands, 1280, 720);
    EXPECT_EQ(hands.leftLandmark(0).x(), 0.5f);
    EXPECT_EQ(hands.leftPositionX(), 0.5f);
    // The forward vector sees 0.1 × 1280 / 720 across and 0.1 up.
    EXPECT_NEAR(hands.leftAngleZ(), std::atan2(0.1f * 1280 / 720, 0.1f), 1e-4f);

    // A frame of no size changes nothing.
    const int calls = library.script.processCalls;
    // With the hand gone from the script, a call that did reach the library would lose the
    // detection checked below.
    library.script.left.clear();
    frame(hands, 0, 720);
    frame(hands, 640, 0);
    EXPECT_EQ(library.script.processCalls, calls);
    EXPECT_TRUE(hands.leftDetected());
}

TEST(MediaPipeHands, DepthScaleAndRectangles)
{
    ScriptedLibrary library;
    library.script.left = leftHand();
    MediaPipe::Hands hands;
    frame(hands);
    // The largest weighted span: three times the knuckles' width.
    const QVector2D q5(0.56f, 0.6f);
    const QVector2D q17(0.4f, 0.63f);
    const QVector2D q0(0.5f, 0.8f);
    // The weighted spans are about 0.418, 0.394 and 0.488, so the scale is 1 / 0.488, about 2.05.
    // Landmark depths are multiplied by it too.
    const float expected =
        1.0f / std::max({2 * (q5 - q0).length(), 2 * (q17 - q0).length(), 3 * (q17 - q5).length()});
    EXPECT_NEAR(hands.leftPositionZ(), expected, 1e-5f);
    EXPECT_NEAR(hands.leftLandmark(2).z(), -0.01f * expected, 1e-6f);
    EXPECT_EQ(hands.leftLandmark(21), QVector3D());
    EXPECT_EQ(hands.leftLandmarkSize(), 21u);
    const MediaPipe::HandRect rect = hands.rightRect(); // taken though no right hand was found
    EXPECT_EQ(rect.position, QPointF(double(0.6f), double(0.7f)));
    EXPECT_EQ(rect.size, QSizeF(double(0.8f), double(0.9f)));
    EXPECT_EQ(rect.angle, double(1.0f));

    // A rectangle without width makes the depth fall back to 3, the value without a hand, although
    // the landmarks are still there.
    library.script.leftRect.width = 0;
    frame(hands);
    EXPECT_EQ(hands.leftPositionZ(), 3.0f);
    EXPECT_EQ(MediaPipe::HandRect().size, QSizeF(-1, -1));
}
