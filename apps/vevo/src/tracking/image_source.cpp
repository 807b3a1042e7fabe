#include "tracking/image_source.hpp"

#include "develop/media_file_handler.hpp"
#include "tracking/camera.hpp"

#include <QDebug>
#include <QFileInfo>

namespace Tavrin::Selvo::Vevo
{

ImageSource::ImageSource(Type type, const QString& name, QObject* parent) : QObject(parent)
{
    switch (type)
    {
    case Camera:
        cameraHandler = new CameraHandler(name, this);
        connect(cameraHandler, &CameraHandler::updated, this, &ImageSource::updated);
        connect(cameraHandler, &CameraHandler::errorOccurred, this, &ImageSource::errorOccurred);
        break;
    case Video:
        mediaFileHandler = new QtEx::MediaFileHandler(name, this);
        connect(mediaFileHandler, &QtEx::MediaFileHandler::updated, this, &ImageSource::updated);
        connect(mediaFileHandler, &QtEx::MediaFileHandler::errorOccurred, this, &ImageSource::errorOccurred);
        connect(mediaFileHandler, &QtEx::MediaFileHandler::finished, this, &ImageSource::finished);
        break;
    }
}

ImageSource::~ImageSource() = default;

bool ImageSource::isValid() const
{
    if (cameraHandler)
    {
        return cameraHandler->isValid();
    }
    if (mediaFileHandler)
    {
        // Whether a file plays is found out later, from the event loop; one that is not there
        // is refused at once.
        return QFileInfo(mediaFileHandler->source()).isFile() && mediaFileHandler->isValid();
    }
    return false;
}

void ImageSource::restart()
{
    if (mediaFileHandler)
    {
        mediaFileHandler->restart();
        return;
    }
    qWarning() << "ImageSource::restart called on non-video source";
}

} // namespace Tavrin::Selvo::Vevo
