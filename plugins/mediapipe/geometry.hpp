#pragma once
// Geometry that the face-mesh and the hands wrappers share.

#include <QImage>
#include <QVector2D>

#include <vector>

namespace Tavrin::Selvo::MediaPipe
{

// The signed angle of a plane vector in radians: the arc cosine of its normalised x, negative
// unless y > 0. (1, 0) gives 0, (0, 1) π/2, (−1, 0) −π and the zero vector −π/2.
float angle(const QVector2D& v);

// The pixels of an image as packed RGB888 rows for the library, which takes no row stride: the
// image's own storage when it is packed RGB888 already, else a copy in `packed`, which keeps its
// storage from one frame to the next (a camera's frames, one size, allocate nothing after the
// first). 32-bit RGB frames, the cameras' own, are converted straight into it; other formats go
// through Qt's conversion first.
const unsigned char* packedRgb(const QImage& image, std::vector<unsigned char>& packed);

// Runs the raw update of a tracker wrapper on an image converted to packed RGB888 in `packed`.
template <class Tracker>
void updateFromImage(Tracker& tracker, const QImage& image, std::vector<unsigned char>& packed)
{
    const unsigned char* rgb = packedRgb(image, packed);
    tracker.update(const_cast<unsigned char*>(rgb), image.width(), image.height());
}

} // namespace Tavrin::Selvo::MediaPipe
