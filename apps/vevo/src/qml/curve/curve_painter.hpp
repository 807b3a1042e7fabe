#pragma once
// The plot behind a curve editor: background, grid, axis labels, the level of the parameter's
// default value, guides from the selected point to the axes and, through a replaceable drawing
// interface, the response curve itself. It also keeps the fixed map from curve space (the unit
// square) to its pixels and the two view flags that every curve editor of one parameter window
// shares. Lives on the GUI thread; Qt Quick calls paint on its render thread while the GUI
// thread waits.
//
// Its owner keeps it for as long as the parameter window's context lives and lends it to the
// curve area that is shown (attach); when that area goes, the painter leaves it and waits for
// the next one instead of going with it.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTransform>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class CurvePainter : public QQuickPaintedItem
{
    Q_OBJECT

public:
    // Where the painter's data comes from: the control parameter whose detail panel is current.
    class Interface
    {
    public:
        virtual ~Interface() = default;
        // The source of the data still exists.
        virtual bool isValid() const = 0;
        virtual float defaultValue() const = 0;
        virtual float max() const = 0;
        virtual float min() const = 0;
        // In curve space; (0, 0) when no point itself is selected.
        virtual QPointF selectedPoint() const = 0;
        virtual void paint(QPainter* painter, const QTransform& transform) = 0;
    };

    explicit CurvePainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    // The previous interface is destroyed.
    void setCurveNode(std::unique_ptr<Interface> node);
    const QTransform& transform() const { return m_transform; }

    bool snapEnabled() const { return m_snapEnabled; }
    void setSnapEnabled(bool enabled) { m_snapEnabled = enabled; }
    bool showDefault() const { return m_showDefault; }
    void setShowDefault(bool show) { m_showDefault = show; }

    // Shows the painter inside host, sized to it, without handing it over: when host is
    // destroyed the painter is left without a parent item and stays alive. Null detaches.
    void attach(QQuickItem* host);
    QQuickItem* host() const { return m_host; }

    // How the axis and default labels write a value.
    static QString labelText(float value);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void followHostSize();
    // Background, plot, grid and the percent labels below the plot.
    void paintPlot(QPainter* painter) const;

    QTransform m_transform;
    std::unique_ptr<Interface> m_curveNode;
    int m_areaWidth = 346;
    int m_areaHeight = 331;
    int m_plotLeft = 53;
    int m_plotTop = 19;
    int m_plotSize = 256;
    bool m_showDefault = true;
    bool m_snapEnabled = false;
    // The plot's unchanging part as last drawn, with the font it was drawn in.
    QImage m_plotCache;
    QFont m_plotCacheFont;
    QPointer<QQuickItem> m_host;
    QMetaObject::Connection m_hostWidth;
    QMetaObject::Connection m_hostHeight;
};

} // namespace Tavrin::Selvo::Vevo
