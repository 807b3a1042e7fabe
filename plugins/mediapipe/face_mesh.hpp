#pragma once
// The face half of the MediaPipe wrapper: runs the library's face-mesh tracker on a frame and
// measures head pose and position, brows, eyes, gaze and mouth from fixed landmarks of its
// 478-point topology. The eye and mouth measures adapt to the user through histogram samplers,
// the calibration data that the face plug-in exports and imports as JSON.
// Not safe for concurrent use of one instance; copies share one tracker and one set of samplers.

#include <QImage>
#include <QJsonObject>
#include <QVector3D>

#include <cstdint>
#include <memory>

namespace Tavrin::Selvo::MediaPipe
{

class FaceMeshImpl;

// Hands the library the folder of its data; called once before the first tracker exists.
void setDataPath(const std::string& path);

class FaceMesh
{
public:
    FaceMesh();

    void update(QImage image);
    // Packed RGB888 rows.
    void update(unsigned char* rgb, int width, int height);

    bool detected() const;
    // The zero vector at or beyond landmarkSize().
    QVector3D landmark(int index) const;
    std::uint64_t landmarkSize() const;

    // Radians; 0 without a face.
    float pitch() const;
    float yaw() const;
    float roll() const;
    // Head centre in normalised image coordinates; 0.5 without a face.
    float x() const;
    float y() const;
    // Inverse face size; 3.0 without a face.
    float z() const;
    // Brow height over the eye width; 2.5 without a face.
    float browYLeft() const;
    float browYRight() const;
    // 0 at the user's open eye, 1 at the closed one; each call adds a calibration sample.
    float blinkLeft() const;
    float blinkRight() const;
    float eyeLookX() const;
    float eyeLookY() const;
    // Above the user's resting value; each call adds a sample (mouthSpread two).
    float mouthOpen() const;
    float mouthSpread() const;

    // Empties the samplers so that they learn the user again.
    void calibrate() const;
    void importJson(const QJsonObject& json);
    // The histograms of the full samplers.
    QJsonObject exportJson() const;
    // A sampler became full with the last sample it received.
    bool isJsonChanged() const;
    void getHistogram(int** data, int* bins) const;

private:
    std::shared_ptr<FaceMeshImpl> impl;
};

} // namespace Tavrin::Selvo::MediaPipe
