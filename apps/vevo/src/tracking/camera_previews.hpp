#pragma once
// The camera window's landmark layer: what the face and hands analysers found in the last frame,
// painted over a black area, and a camera picture with a status line. Each item holds only what it
// was last given and neither reads cameras nor talks to analysers. The content is mirrored left to
// right, as a user expects of a picture of themselves, and the analysed image is stretched over the
// whole item without keeping its aspect ratio.
//
// The setters and clear() run on the GUI thread; paint() runs on the render thread while the GUI
// thread is blocked, so the data needs no lock. The setters only store: the caller calls update()
// once after a batch of them.

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QString>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class CameraPreview : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit CameraPreview(QQuickItem* parent = nullptr);
    ~CameraPreview() override;

    void setFrame(const QImage& frame);
    // "Ok" and the empty text are not shown.
    void setStatusMessage(const QString& message);

    void paint(QPainter* painter) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class FacePreview : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit FacePreview(QQuickItem* parent = nullptr);
    ~FacePreview() override;

    // The analysed image's size in pixels; while it is empty nothing is drawn.
    QSizeF sourceSize() const;
    void setSourceSize(const QSizeF& size);
    void setLandmarks(const QList<QPointF>& points);
    void setLines(const QList<QLineF>& lines);

    void paint(QPainter* painter) override;

public Q_SLOTS:
    // Forgets everything and repaints.
    void clear();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class HandsPreview : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit HandsPreview(QQuickItem* parent = nullptr);
    ~HandsPreview() override;

    QSizeF sourceSize() const;
    void setSourceSize(const QSizeF& size);
    void setLeftRect(const QPolygonF& outline);
    void setLeftLandmarks(const QList<QPointF>& points);
    void setLeftLines(const QList<QLineF>& lines);
    void setRightRect(const QPolygonF& outline);
    void setRightLandmarks(const QList<QPointF>& points);
    void setRightLines(const QList<QLineF>& lines);

    void paint(QPainter* painter) override;

public Q_SLOTS:
    void clear();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
