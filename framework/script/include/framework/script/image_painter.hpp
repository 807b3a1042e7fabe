#pragma once
// The canvas of one script context: scripts draw text, shapes and stamp images on it in their
// paint function, and the overlay item lays it over the window. A canvas pixel is one unit of
// the overlay item. GUI thread.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Tavrin::Selvo::Framework
{

class ImagePainter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(QColor pen READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(QColor brush READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(QString font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(int pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)
    Q_PROPERTY(float penWidth READ penWidth WRITE setPenWidth NOTIFY penWidthChanged)
    Q_PROPERTY(QStringList fontList READ fontList CONSTANT)

public:
    explicit ImagePainter(QObject* parent = nullptr);

    // Where drawImage looks for stamps; one folder for the process.
    static void setStampDir(const QString& dir);
    static QString stampDir();

    // Read afresh each time: they follow setSize.
    int width() const;
    int height() const;
    QColor penColor() const;
    void setPenColor(const QColor& color);
    QColor brushColor() const;
    void setBrushColor(const QColor& color);
    QString font() const;
    void setFont(const QString& family);
    // -1 while the size is given the other way.
    int pointSize() const;
    void setPointSize(int size);
    int pixelSize() const;
    void setPixelSize(int size);
    float penWidth() const;
    void setPenWidth(float width);
    QStringList fontList() const;

    Q_INVOKABLE void clear();
    // Negative coordinates count from the right and bottom edges; the text wraps at the right
    // edge, its top at y.
    Q_INVOKABLE void drawText(int x, int y, const QString& text);
    Q_INVOKABLE void drawLine(int x1, int y1, int x2, int y2);
    Q_INVOKABLE void drawPoint(int x, int y);
    Q_INVOKABLE void drawEllipse(int centerX, int centerY, int rx, int ry);
    Q_INVOKABLE void drawRect(int x, int y, int width, int height);
    Q_INVOKABLE void drawCircle(int x, int y, int radius);
    // A stamp of penWidth x penWidth centred on (x, y); the file (in stampDir) is loaded once
    // per painter and name.
    Q_INVOKABLE void drawImage(int x, int y, const QString& fileName);

    // The canvas itself, not a copy.
    const QImage& image() const;
    // Nothing drawn on the canvas since it was made or cleared: it is wholly transparent.
    bool isBlank() const { return m_blank; }
    // A new empty canvas of the size rounded to whole pixels; nothing when the size is the same.
    void setSize(const QSizeF& size);
    QVariant toVariant();

Q_SIGNALS:
    void painted();
    void penColorChanged(const QColor& color);
    void brushColorChanged(const QColor& color);
    void fontChanged(const QString& family);
    void pointSizeChanged(int size);
    void pixelSizeChanged(int size);
    void penWidthChanged(float width);

private:
    template <typename Draw> void paint(Draw&& draw, bool antialiased = false);

    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QImage m_image;
    bool m_blank = true;
    QHash<QString, QImage> m_stamps;
};

// A list of painters that hands out copies of their canvases.
class ImagePainterList : public QObject
{
    Q_OBJECT

public:
    explicit ImagePainterList(QObject* parent = nullptr);

    void append(ImagePainter* painter);
    // The canvases of the painters that still exist, in list order.
    QList<QImage> images() const;

Q_SIGNALS:
    void painted();

private:
    QList<QPointer<ImagePainter>> m_painters;
};

} // namespace Tavrin::Selvo::Framework
