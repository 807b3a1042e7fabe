/*
 * Supplies the signed plane angle and the stride-free pixel rows that the tracker wrappers need.
 */
#include "geometry.hpp"

#include <cmath>
#include <cstring>

namespace Tavrin::Selvo::MediaPipe
{

float angle(const QVector2D& v)
{
    const float a = std::acos(QVector2D::dotProduct(QVector2D(1.0f, 0.0f), v.normalized()));
    // The arc cosine covers only 0 to π, so the side of the x axis has to come from y: (0, −2)
    // gives −π/2.
    return v.y() > 0.0f ? a : -a;
}

const unsigned char* packedRgb(const QImage& image, std::vector<unsigned char>& packed)
{
    const std::size_t row = std::size_t(image.width()) * 3;
    // QImage pads rows to four bytes, so RGB888 alone is not enough: a width of 4 has 12-byte rows
    // and passes, a width of 5 has 16 bytes for 15 and is copied. The returned pointer lives only
    // as long as the image.
    if (image.format() == QImage::Format_RGB888 && std::size_t(image.bytesPerLine()) == row)
    {
        return image.constBits();
    }
    packed.resize(row * std::size_t(image.height()));
    if (image.format() == QImage::Format_RGB32)
    {
        for (int y = 0; y < image.height(); ++y)
        {
            const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            unsigned char* out = packed.data() + row * std::size_t(y);
            for (int x = 0; x < image.width(); ++x, out += 3)
            {
                out[0] = static_cast<unsigned char>(qRed(in[x]));
                out[1] = static_cast<unsigned char>(qGreen(in[x]));
                out[2] = static_cast<unsigned char>(qBlue(in[x]));
            }
        }
        return packed.data();
    }
    const QImage converted = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < converted.height(); ++y)
    {
        // Copies only the pixel bytes of each row, which leaves the padding behind.
        std::memcpy(packed.data() + row * std::size_t(y), converted.constScanLine(y), row);
    }
    return packed.data();
}

} // namespace Tavrin::Selvo::MediaPipe
