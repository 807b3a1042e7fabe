/*
 * Paints the images of the list it was given at the item's top left corner, in list order, so
 * later images cover earlier ones; without a list it paints nothing.
 */
#include <framework/script/image_painter.hpp>
#include <framework/script/script_painter_panel.hpp>

#include <QPainter>

namespace Tavrin::Selvo::Framework
{

ScriptPainterPanel::ScriptPainterPanel(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    if (parent)
    {
        setSize(parent->size());
    }
}

void ScriptPainterPanel::setPainterList(ImagePainterList* list)
{
    m_list = list;
}

void ScriptPainterPanel::paint(QPainter* painter)
{
    if (!m_list)
    {
        return;
    }
    for (const QImage& image : m_list->images())
    {
        painter->drawImage(QPoint(0, 0), image);
    }
}

} // namespace Tavrin::Selvo::Framework
