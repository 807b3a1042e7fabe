#include "script/painted_item.hpp"

#include "script/script_manager.hpp"

#include <framework/script/image_painter.hpp>

#include <QPainter>
#include <QTimerEvent>

namespace Tavrin::Selvo::Vevo
{

PaintedItem::PaintedItem(QQuickItem* parent) : Framework::ScriptPainterPanel(parent)
{
    if (parent)
    {
        setSize(parent->size());
        connect(parent, &QQuickItem::widthChanged, this, [this, parent] { setWidth(parent->width()); });
        connect(parent, &QQuickItem::heightChanged, this, [this, parent] { setHeight(parent->height()); });
    }
    m_timer.start(100, Qt::CoarseTimer, this);
}

int PaintedItem::layer() const
{
    return m_layer;
}

void PaintedItem::setLayer(int layer)
{
    m_layer = layer;
}

void PaintedItem::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
    {
        Framework::ScriptPainterPanel::timerEvent(event);
        return;
    }
    QList<QImage> images;
    if (ScriptManager* manager = ScriptManager::instance())
    {
        for (const auto& context : manager->scriptContexts())
        {
            if (!context)
            {
                continue;
            }
            Framework::ImagePainter* canvas = context->painter();
            canvas->setSize(size());
            // A blank canvas adds nothing to the picture.
            if (!canvas->isBlank())
                images.append(canvas->image());
        }
    }
    // A canvas drawn on since the last tick is a new image (the copy kept here made the painter
    // detach): the item repaints only then, and while there is nothing to show it is hidden, so
    // that the scene draws no empty layer of the view's size each frame.
    const auto keys = [](const QList<QImage>& list)
    {
        QList<qint64> result;
        for (const QImage& image : list)
            result.append(image.cacheKey());
        return result;
    };
    const bool changed = keys(images) != keys(m_images);
    m_images = images;
    setVisible(!m_images.isEmpty());
    if (changed)
        update();
}

void PaintedItem::paint(QPainter* painter)
{
    for (const QImage& image : m_images)
    {
        painter->drawImage(QPointF(0, 0), image);
    }
}

} // namespace Tavrin::Selvo::Vevo
