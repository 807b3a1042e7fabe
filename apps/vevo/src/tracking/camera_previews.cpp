/*
 * Paints the camera picture and the face and hand overlays as three separate items. The setters
 * only store what the next paint shows, so the caller asks for the repaint once all parts of a
 * frame are set; the clear methods request it themselves. Overlay coordinates arrive in pixels of
 * the analysed image and are stretched and mirrored onto the item at paint time, matching the
 * mirrored camera picture. An empty source size means that there is nothing to draw.
 */
#include "tracking/camera_previews.hpp"

#include "core/parent_filler.hpp"

#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QTransform>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Negative sides make isEmpty() true, which is how paint() knows that no analysis has been set.
const QSizeF noSource(-1, -1);

// The analysed image's pixel space stretched over the item and mirrored left to right: (x, y)
// lands at (w - x * w / sw, y * h / sh).
QTransform mirroredMapping(const QQuickItem& item, const QSizeF& source)
{
    // The step added last acts first on a point: scale, then shift. On a 320 x 240 item with a 640
    // x 480 source, (160, 240) scales to (-80, 120) and the shift by 320 puts it at (240, 120).
    // The source sides must not be zero, which the callers check.
    QTransform transform;
    transform.translate(item.width(), 0);
    transform.scale(-item.width() / source.width(), item.height() / source.height());
    return transform;
}

// Points and lines are mapped one by one and drawn in item coordinates, so that the pen widths
// stay in item pixels.
QPolygonF mapped(const QTransform& transform, const QList<QPointF>& points)
{
    QPolygonF result;
    result.reserve(points.size());
    for (const QPointF& point : points)
    {
        result.append(transform.map(point));
    }
    return result;
}

QList<QLineF> mapped(const QTransform& transform, const QList<QLineF>& lines)
{
    QList<QLineF> result;
    result.reserve(lines.size());
    for (const QLineF& line : lines)
    {
        result.append(transform.map(line));
    }
    return result;
}

QPen pointPen(Qt::GlobalColor color)
{
    // With a square cap each point becomes a small square 2 pixels wide.
    return QPen(QBrush(color), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// One hand: its points with the wide pen, then its outline and its skeleton lines.
void paintHand(QPainter* painter, const QTransform& transform, Qt::GlobalColor color,
               const QList<QPointF>& points, const QPolygonF& outline, const QList<QLineF>& lines)
{
    painter->setPen(pointPen(color));
    painter->drawPoints(mapped(transform, points));
    // A pen made from a colour alone is 1 pixel wide, so the lines come out thinner than the
    // points and are drawn over them.
    painter->setPen(QColor(color));
    // The polygon is closed by the painter, so the four corners are enough. An empty one draws
    // nothing.
    painter->drawPolygon(transform.map(outline), Qt::OddEvenFill);
    painter->drawLines(mapped(transform, lines));
}

} // namespace

struct CameraPreview::Private
{
    QPointer<ParentFiller> filler;
    QImage frame;
    QString statusMessage;
};

CameraPreview::CameraPreview(QQuickItem* parent) : QQuickPaintedItem(parent), d(std::make_unique<Private>())
{
    d->filler = new ParentFiller(this);
}

CameraPreview::~CameraPreview() = default;

void CameraPreview::setFrame(const QImage& frame)
{
    // No repaint is scheduled here, so a new frame stays unseen until update() is called on the
    // item.
    d->frame = frame;
}

void CameraPreview::setStatusMessage(const QString& message)
{
    d->statusMessage = message;
}

void CameraPreview::paint(QPainter* painter)
{
    painter->save();
    // Shift and negative scale together mirror the picture: on a 320 wide item, x = 0 lands at the
    // right edge, 320. Without the shift it would all fall left of the item.
    painter->translate(width(), 0);
    painter->scale(-1, 1);
    if (!d->frame.isNull())
    {
        painter->save();
        // Width and height are scaled separately, so the frame fills the item even if the
        // proportions differ.
        painter->scale(width() / d->frame.width(), height() / d->frame.height());
        painter->drawImage(QPointF(0, 0), d->frame);
        painter->restore();
    }
    // Undone before the status text, which would otherwise be written in mirror image.
    painter->restore();

    // Only a message other than "Ok" is worth showing; it is drawn even when there is no frame.
    if (!d->statusMessage.isEmpty() && d->statusMessage != QLatin1String("Ok"))
    {
        painter->save();
        painter->setPen(Qt::black);
        painter->drawText(QPointF(10, 50), QStringLiteral("status: %1").arg(d->statusMessage));
        painter->restore();
    }
}

struct FacePreview::Private
{
    QPointer<ParentFiller> filler;
    QSizeF sourceSize = noSource;
    QList<QPointF> landmarks;
    QList<QLineF> lines;
};

FacePreview::FacePreview(QQuickItem* parent) : QQuickPaintedItem(parent), d(std::make_unique<Private>())
{
    d->filler = new ParentFiller(this);
}

FacePreview::~FacePreview() = default;

QSizeF FacePreview::sourceSize() const
{
    return d->sourceSize;
}

void FacePreview::setSourceSize(const QSizeF& size)
{
    d->sourceSize = size;
}

void FacePreview::setLandmarks(const QList<QPointF>& points)
{
    d->landmarks = points;
}

void FacePreview::setLines(const QList<QLineF>& lines)
{
    d->lines = lines;
}

void FacePreview::clear()
{
    // This alone would hide the overlay; the lists are emptied too, so that a source size set
    // later does not bring back old points.
    d->sourceSize = noSource;
    d->landmarks.clear();
    d->lines.clear();
    update();
}

void FacePreview::paint(QPainter* painter)
{
    painter->save();
    // Also keeps the mapping from dividing by zero: a size such as 640 x 0 counts as empty.
    if (!d->sourceSize.isEmpty())
    {
        const QTransform transform = mirroredMapping(*this, d->sourceSize);
        painter->setPen(pointPen(Qt::red));
        painter->drawPoints(mapped(transform, d->landmarks));
        painter->setPen(QColor(Qt::red));
        painter->drawLines(mapped(transform, d->lines));
    }
    painter->restore();
}

// Both hands share one source size, as their points come in the same image space.
struct HandsPreview::Private
{
    QPointer<ParentFiller> filler;
    QSizeF sourceSize = noSource;
    QPolygonF leftRect;
    QList<QPointF> leftLandmarks;
    QList<QLineF> leftLines;
    QPolygonF rightRect;
    QList<QPointF> rightLandmarks;
    QList<QLineF> rightLines;
};

HandsPreview::HandsPreview(QQuickItem* parent) : QQuickPaintedItem(parent), d(std::make_unique<Private>())
{
    d->filler = new ParentFiller(this);
}

HandsPreview::~HandsPreview() = default;

QSizeF HandsPreview::sourceSize() const
{
    return d->sourceSize;
}

void HandsPreview::setSourceSize(const QSizeF& size)
{
    d->sourceSize = size;
}

void HandsPreview::setLeftRect(const QPolygonF& outline)
{
    d->leftRect = outline;
}

void HandsPreview::setLeftLandmarks(const QList<QPointF>& points)
{
    d->leftLandmarks = points;
}

void HandsPreview::setLeftLines(const QList<QLineF>& lines)
{
    d->leftLines = lines;
}

void HandsPreview::setRightRect(const QPolygonF& outline)
{
    d->rightRect = outline;
}

void HandsPreview::setRightLandmarks(const QList<QPointF>& points)
{
    d->rightLandmarks = points;
}

void HandsPreview::setRightLines(const QList<QLineF>& lines)
{
    d->rightLines = lines;
}

void HandsPreview::clear()
{
    d->sourceSize = noSource;
    d->leftRect.clear();
    d->leftLandmarks.clear();
    d->leftLines.clear();
    d->rightRect.clear();
    d->rightLandmarks.clear();
    d->rightLines.clear();
    update();
}

void HandsPreview::paint(QPainter* painter)
{
    painter->save();
    if (!d->sourceSize.isEmpty())
    {
        const QTransform transform = mirroredMapping(*this, d->sourceSize);
        paintHand(painter, transform, Qt::magenta, d->leftLandmarks, d->leftRect, d->leftLines);
        // Painted second, so the right hand covers the left where they overlap. A hand whose lists
        // are empty leaves no mark.
        paintHand(painter, transform, Qt::yellow, d->rightLandmarks, d->rightRect, d->rightLines);
    }
    painter->restore();
}

} // namespace Tavrin::Selvo::Vevo
