/*
 * Draws the curve area in layers: a cached image of background, grid and percent labels, then
 * value labels, default level and guides, and last the curve itself, drawn by the replaceable
 * node. The constructor fixes one transform, and the drawing here, the node and the callers of
 * transform() share it, so what is drawn and what is hit agree. Setting a node or attaching to a
 * host only schedules a repaint; paint asks the node for fresh values each time.
 */
#include "qml/curve/curve_painter.hpp"

#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <cmath>

namespace Tavrin::Selvo::Vevo
{

namespace
{
const QColor backgroundColour(0x22, 0x22, 0x22);
const QColor plotColour(0x34, 0x34, 0x34);
const QColor labelColour(0x84, 0x85, 0x8A);
const QColor defaultColour(0xFF, 0x48, 0x69);
constexpr int labelPixelSize = 12;
// How far the guides of the selected point reach past the plot's left and bottom edges.
constexpr qreal guideOverhang = 12.0;
} // namespace

CurvePainter::CurvePainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // Curve y grows upwards and item y downwards, hence the negative scale from the bottom edge.
    // With the header's sizes (0, 0) lands on pixel (53, 275), (1, 1) on (309, 19) and (0.5, 0.5)
    // on (181, 147).
    m_transform.reset();
    m_transform.translate(m_plotLeft, m_plotTop + m_plotSize);
    m_transform.scale(m_plotSize, -m_plotSize);
}

QString CurvePainter::labelText(float value)
{
    // Below 100 two significant digits remain, so 0.333 reads "0.33" and -30 stays "-30"; from 100
    // up the value is rounded to a whole number, so 150.4 reads "150".
    if (std::fabs(value) < 100.0f)
        return QString::number(value, 'g', 2);
    return QString::number(std::lround(value));
}

void CurvePainter::paint(QPainter* painter)
{
    if (!isVisible() || !m_curveNode || !m_curveNode->isValid())
        return;
    const auto map = [this](qreal x, qreal y) { return m_transform.map(QPointF(x, y)); };

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    // The plot's unchanging part is drawn once: filled areas and long lines are the costly part of
    // a paint, and they are the same in every frame.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    // The image depends on the pixel ratio and the font alone, as the area's size is fixed. The
    // font must be compared before the label size is set on the painter below.
    if (m_plotCache.isNull() || m_plotCache.devicePixelRatio() != ratio || m_plotCacheFont != painter->font())
    {
        m_plotCacheFont = painter->font();
        QImage image(QSize(qCeil(m_areaWidth * ratio), qCeil(m_areaHeight * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        // The ratio is set before a painter opens the image, so paintPlot can draw in item units:
        // at 1.5 the 346 by 331 area fills 519 by 497 pixels.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter plot(&image);
        plot.setRenderHint(QPainter::Antialiasing, true);
        plot.setFont(m_plotCacheFont);
        paintPlot(&plot);
        // The painter has to let go of the image before the image is moved into the cache.
        plot.end();
        m_plotCache = std::move(image);
    }
    painter->drawImage(QPointF(0, 0), m_plotCache);

    painter->setPen(QPen(labelColour, 1));
    QFont font = painter->font();
    font.setPixelSize(labelPixelSize);
    painter->setFont(font);
    const float max = m_curveNode->max();
    const float min = m_curveNode->min();
    const QList<std::pair<qreal, float>> levels = {{0.0, min}, {0.5, (min + max) / 2.0f}, {1.0, max}};
    for (const auto& [v, value] : levels)
        painter->drawText(QRectF(-56, -10, 40, 20).translated(map(0, v)), Qt::AlignRight | Qt::AlignVCenter,
                          labelText(value));

    const float defaultValue = m_curveNode->defaultValue();
    // A range of zero width would divide by zero here. For a range of -30 to 30 a default of 0
    // gives y = 0.5, the middle of the plot.
    if (m_showDefault && max != min)
    {
        const qreal y = (defaultValue - min) / (max - min);
        painter->setPen(QPen(QBrush(defaultColour), 1, Qt::DashLine));
        painter->drawLine(map(0, y), map(1, y));
        QFont bold = font;
        bold.setBold(true);
        painter->setFont(bold);
        const QPointF end = map(1, y);
        painter->drawText(QRectF(QPointF(end.x(), end.y() - 6), QPointF(m_areaWidth, end.y() + 6)),
                          Qt::AlignCenter, QStringLiteral("(%1)").arg(labelText(defaultValue)));
    }

    // The first and the last point sit on the axes' ends; they get no guides.
    const QPointF selected = m_curveNode->selectedPoint();
    // The strict test also covers an empty selection, which arrives as (0, 0).
    if (selected.x() > 0.0 && selected.x() < 1.0)
    {
        painter->setPen(QPen(QBrush(labelColour), 1, Qt::DashLine));
        const QPointF origin = map(0, 0);
        const QPointF point = m_transform.map(selected);
        // For a point at (0.5, 0.25), pixel (181, 211), the guides end at x = 41 and y = 287, 12
        // pixels outside the plot.
        painter->drawLine(point, QPointF(origin.x() - guideOverhang, point.y()));
        painter->drawLine(point, QPointF(point.x(), origin.y() + guideOverhang));
    }
    // Restored before the curve is drawn, so the node gets the painter without the pen, font and
    // antialiasing set above and has to choose its own.
    painter->restore();

    m_curveNode->paint(painter, m_transform);
}

void CurvePainter::paintPlot(QPainter* painter) const
{
    const auto map = [this](qreal x, qreal y) { return m_transform.map(QPointF(x, y)); };
    QPainterPath background;
    background.addRoundedRect(QRectF(0, 0, m_areaWidth, m_areaHeight), 4, 4, Qt::AbsoluteSize);
    painter->fillPath(background, backgroundColour);
    // mapRect returns an upright rectangle although the transform flips y, so the fill starts at
    // (53, 19).
    painter->fillRect(m_transform.mapRect(QRectF(0, 0, 1, 1)).toRect(), plotColour);

    const auto drawGrid = [&](qreal width, int alpha, const QList<qreal>& levels)
    {
        painter->setPen(
            QPen(QBrush(QColor(0, 0, 0, alpha)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (const qreal u : levels)
        {
            painter->drawLine(map(u, 0), map(u, 1));
            painter->drawLine(map(0, u), map(1, u));
        }
    };
    drawGrid(2, 191, {0.0, 0.25, 0.5, 0.75, 1.0});
    drawGrid(1, 95, {0.125, 0.375, 0.625, 0.875});

    painter->setPen(QPen(labelColour, 1));
    QFont font = painter->font();
    font.setPixelSize(labelPixelSize);
    painter->setFont(font);
    const QList<std::pair<qreal, QString>> percents = {
        {0.0, QStringLiteral("0%")}, {0.5, QStringLiteral("50%")}, {1.0, QStringLiteral("100%")}};
    for (const auto& [u, text] : percents)
        painter->drawText(QRectF(-20, 12, 40, 17).translated(map(u, 0)), Qt::AlignCenter, text);
}

// With a null node paint draws nothing, not even the background.
void CurvePainter::setCurveNode(std::unique_ptr<Interface> node)
{
    m_curveNode = std::move(node);
    update();
}

void CurvePainter::timerEvent(QTimerEvent*)
{
    update();
}

void CurvePainter::attach(QQuickItem* host)
{
    // Only the current host's resizes may drive the painter; disconnecting a connection that was
    // never made does nothing.
    disconnect(m_hostWidth);
    disconnect(m_hostHeight);
    m_host = host;
    // The host's destructor takes its child items out of itself; the painter only loses its
    // parent item then, since its owner is elsewhere.
    setParentItem(host);
    if (host == nullptr)
        return;
    m_hostWidth = connect(host, &QQuickItem::widthChanged, this, &CurvePainter::followHostSize);
    m_hostHeight = connect(host, &QQuickItem::heightChanged, this, &CurvePainter::followHostSize);
    // The signals report later changes only, so the present size is taken at once.
    followHostSize();
    update();
}

void CurvePainter::followHostSize()
{
    // Resizes the item, not the drawing: the transform and the area keep their fixed pixel sizes.
    // The pointer is null once the host is destroyed.
    if (m_host != nullptr)
        setSize(m_host->size());
}

} // namespace Tavrin::Selvo::Vevo
