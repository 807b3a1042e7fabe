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
            images.append(canvas->image());
        }
    }
    m_images = images;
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
