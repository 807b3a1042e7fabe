#pragma once
// The hands half of the MediaPipe wrapper: runs the library's hands tracker on a frame and turns
// the 21 landmarks of each hand into angles, a position, an openness and one curl per finger.
// Which hand is the left one is the library's call; the wrapper never swaps them.
// Not safe for concurrent use of one instance; copies share one tracker.

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>

#include <cstdint>
#include <memory>

namespace Tavrin::Selvo::MediaPipe
{

class HandsImpl;

struct HandRect
{
    QPointF position;
    QSizeF size{-1, -1};
    double angle = 0;
};

class Hands
{
public:
    Hands();

    void update(QImage image);
    // Packed RGB888 rows; a frame of width or height 0 changes nothing.
    void update(unsigned char* rgb, int width, int height);

    bool leftDetected() const;
    // Raw x and y, scaled z; the zero vector at or beyond leftLandmarkSize().
    QVector3D leftLandmark(int index) const;
    std::uint64_t leftLandmarkSize() const;
    HandRect leftRect() const;
    // Radians; 0 without the hand.
    float leftAngleX() const;
    float leftAngleY() const;
    float leftAngleZ() const;
    // The wrist in normalised image coordinates (0.5 without the hand) and the inverse hand
    // size (3.0).
    float leftPositionX() const;
    float leftPositionY() const;
    float leftPositionZ() const;
    // Finger curls, 4/3 straight to −1/3 folded back, unbounded; 1.0 without the hand.
    float leftOpen() const;
    float leftThumb() const;
    float leftIndexFinger() const;
    float leftMiddleFinger() const;
    float leftRingFinger() const;
    float leftPinkyFinger() const;

    bool rightDetected() const;
    QVector3D rightLandmark(int index) const;
    std::uint64_t rightLandmarkSize() const;
    HandRect rightRect() const;
    float rightAngleX() const;
    float rightAngleY() const;
    float rightAngleZ() const;
    float rightPositionX() const;
    float rightPositionY() const;
    float rightPositionZ() const;
    float rightOpen() const;
    float rightThumb() const;
    float rightIndexFinger() const;
    float rightMiddleFinger() const;
    float rightRingFinger() const;
    float rightPinkyFinger() const;

private:
    std::shared_ptr<HandsImpl> impl;
};

} // namespace Tavrin::Selvo::MediaPipe
