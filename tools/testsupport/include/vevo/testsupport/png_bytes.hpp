#pragma once

// A picture of one colour as the bytes of a PNG file, as a download, an archive or a model folder
// holds it. Header-only: the users link Qt Gui (every framework and application library does).

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace vevo::testsupport
{

inline QByteArray pngBytes(int width, int height, QImage::Format format, const QColor& colour)
{
    QImage image(width, height, format);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace vevo::testsupport
