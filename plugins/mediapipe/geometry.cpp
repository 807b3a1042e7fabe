#include "geometry.hpp"

#include <cmath>
#include <cstring>

namespace Tavrin::Selvo::MediaPipe
{

float angle(const QVector2D& v)
{
    const float a = std::acos(QVector2D::dotProduct(QVector2D(1.0f, 0.0f), v.normalized()));
    return v.y() > 0.0f ? a : -a;
}

const unsigned char* packedRgb(QImage& image, std::vector<unsigned char>& packed)
{
    image.convertTo(QImage::Format_RGB888);
    const std::size_t row = std::size_t(image.width()) * 3;
    if (std::size_t(image.bytesPerLine()) == row)
    {
        return image.bits();
    }
    packed.resize(row * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
    {
        std::memcpy(packed.data() + row * std::size_t(y), image.constScanLine(y), row);
    }
    return packed.data();
}

} // namespace Tavrin::Selvo::MediaPipe
