/*
 * Keeps one stamp folder for the whole process, shared by all painters, and gives read access to a
 * painter's image.
 */
#include "framework/base/image_painter.hpp"

namespace Tavrin::Selvo::Framework
{

namespace
{
// Made at first use; callers read and write it through the reference without a lock.
QString& stampFolder()
{
    static QString dir;
    return dir;
}
} // namespace

ImagePainter::ImagePainter(QObject* parent) : QObject(parent) {}

void ImagePainter::setStampDir(const QString& dir)
{
    stampFolder() = dir;
}

QString ImagePainter::stampDir()
{
    return stampFolder();
}

const QImage& ImagePainter::image() const
{
    return image_;
}

} // namespace Tavrin::Selvo::Framework
