#pragma once
// The QML image provider for images that exist only in memory (model icons, plug-in icons,
// screenshots), registered under "ruvadovi". An Image with asynchronous set asks for its picture
// on the engine's loader thread while the GUI thread adds and removes images: the table is
// locked for both.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class ImageProvider : public QQuickImageProvider
{
    Q_OBJECT

public:
    static constexpr const char* providerName = "ruvadovi";

    explicit ImageProvider(QObject* parent = nullptr);

    // Replaces an earlier image of the id; with an owner the entry goes when the owner goes.
    void addImage(const QString& id, const QImage& image, QObject* owner);
    void removeImage(const QString& id);

    // A null image for an unknown id; the stored image for a 0 by 0 size, else scaled to the
    // requested size, a side of 0 or less keeping the image's own. size, when given, takes the
    // stored image's own size. Any thread.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QMutex lock;
    QHash<QString, QImage> images;
};

} // namespace Tavrin::Selvo::Vevo
