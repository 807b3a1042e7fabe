#pragma once
// A painted item that lays the canvases of an attached painter list over each other, later ones
// on top. GUI thread; paint runs while the scene graph synchronises.

#include <QPointer>
#include <QQuickPaintedItem>

namespace Tavrin::Selvo::Framework
{

class ImagePainterList;

class ScriptPainterPanel : public QQuickPaintedItem
{
    Q_OBJECT

public:
    // Takes the parent's size at once.
    explicit ScriptPainterPanel(QQuickItem* parent = nullptr);

    void setPainterList(ImagePainterList* list);
    void paint(QPainter* painter) override;

private:
    QPointer<ImagePainterList> m_list;
};

} // namespace Tavrin::Selvo::Framework
