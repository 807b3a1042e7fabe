#pragma once

// A picture turned about its centre on a black canvas of its own size, for the tracking tests'
// rolled faces. Header-only: the users link Qt.

#include <QImage>
#include <QPainter>

namespace vevo::testsupport
{

inline QImage turnedPicture(const QImage& image, double degrees)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-image.width() / 2.0, -image.height() / 2.0);
    painter.drawImage(0, 0, image);
    return out;
}

} // namespace vevo::testsupport
