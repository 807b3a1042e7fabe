#pragma once
// The item the scripts' canvases show on, laid over a main window's view: ten times a second it
// collects the canvas of every script context, in the manager's order, and draws them over each
// other; it repaints only when a canvas changed and hides while every canvas is blank. GUI thread.

#include <framework/script/script_painter_panel.hpp>

#include <QBasicTimer>
#include <QImage>
#include <QList>

namespace Tavrin::Selvo::Vevo
{

class PaintedItem : public Framework::ScriptPainterPanel
{
    Q_OBJECT
    Q_PROPERTY(int layer READ layer WRITE setLayer)

public:
    // Takes the parent's size and follows it.
    explicit PaintedItem(QQuickItem* parent = nullptr);

    int layer() const;
    void setLayer(int layer);

    void paint(QPainter* painter) override;

    // The canvases of the last tick that are not blank.
    const QList<QImage>& images() const { return m_images; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_layer = 0;
    QList<QImage> m_images;
    QBasicTimer m_timer;
};

} // namespace Tavrin::Selvo::Vevo
