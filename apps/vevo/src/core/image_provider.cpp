/*
 * Serves images from a table keyed by id, holding the lock just for the table access and never
 * while scaling.
 */
#include "core/image_provider.hpp"

namespace Tavrin::Selvo::Vevo
{

ImageProvider::ImageProvider(QObject* parent) : QQuickImageProvider(QQmlImageProviderBase::Image)
{
    setParent(parent);
}

void ImageProvider::addImage(const QString& id, const QImage& image, QObject* owner)
{
    {
        const QMutexLocker locked(&lock);
        images.insert(id, image);
    }
    // The lock is already released here. The provider is the connection's context, so an owner
    // that outlives it calls nothing.
    if (owner)
    {
        connect(owner, &QObject::destroyed, this, [this, id] { removeImage(id); });
    }
}

void ImageProvider::removeImage(const QString& id)
{
    const QMutexLocker locked(&lock);
    images.remove(id);
}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    {
        const QMutexLocker locked(&lock);
        const auto found = images.constFind(id);
        if (found == images.constEnd())
        {
            return {};
        }
        // QImage shares its pixels, so this copy is cheap and stays valid even if the entry is
        // removed meanwhile.
        image = *found;
    }
    if (size)
    {
        *size = image.size();
    }
    if (requestedSize.width() == 0 && requestedSize.height() == 0)
    {
        return image;
    }
    // Each side is settled alone and the aspect ratio is not kept: 64 by 0 asked of a 128 by 128
    // image gives 64 by 128.
    const int width = requestedSize.width() > 0 ? requestedSize.width() : image.width();
    const int height = requestedSize.height() > 0 ? requestedSize.height() : image.height();
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace Tavrin::Selvo::Vevo
