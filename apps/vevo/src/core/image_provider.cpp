#include "core/image_provider.hpp"

namespace Tavrin::Selvo::Vevo
{

ImageProvider::ImageProvider(QObject* parent) : QQuickImageProvider(QQmlImageProviderBase::Image)
{
    setParent(parent);
}

void ImageProvider::addImage(const QString& id, const QImage& image, QObject* owner)
{
    images.insert(id, image);
    if (owner)
    {
        connect(owner, &QObject::destroyed, this, [this, id] { removeImage(id); });
    }
}

void ImageProvider::removeImage(const QString& id)
{
    images.remove(id);
}

QImage ImageProvider::requestImage(const QString& id, QSize*, const QSize& requestedSize)
{
    const auto found = images.constFind(id);
    if (found == images.constEnd())
    {
        return {};
    }
    const QImage& image = *found;
    if (requestedSize.width() == 0 && requestedSize.height() == 0)
    {
        return image;
    }
    const int width = requestedSize.width() > 0 ? requestedSize.width() : image.width();
    const int height = requestedSize.height() > 0 ? requestedSize.height() : image.height();
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace Tavrin::Selvo::Vevo
