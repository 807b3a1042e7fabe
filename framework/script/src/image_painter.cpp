/*
 * Draws for scripts onto an in-memory image that starts out transparent. Pen, brush and font are
 * kept as state between calls, and paint() applies them to a short-lived QPainter for shapes, text
 * and stamps alike. drawImage() takes the pen width as the side length of the stamp. image()
 * exposes the canvas, and ImagePainterList collects the canvases of several painters in the order
 * they were appended.
 */
#include <framework/script/image_painter.hpp>

#include <QDebug>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{
// One folder for the whole process, shared by the painters. The function-local static exists from
// its first use, whatever the order of static initialisation elsewhere.
QString& stampFolder()
{
    static QString dir;
    return dir;
}

constexpr int canvasSize = 1024;

QImage emptyCanvas(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; zero is fully transparent in ARGB32.
    image.fill(0);
    return image;
}
} // namespace

ImagePainter::ImagePainter(QObject* parent)
    : QObject(parent), m_pen(QColor(Qt::red), 1), m_brush(QColor(Qt::black), Qt::SolidPattern),
      m_image(emptyCanvas({canvasSize, canvasSize}))
{
}

void ImagePainter::setStampDir(const QString& dir)
{
    stampFolder() = dir;
}

QString ImagePainter::stampDir()
{
    return stampFolder();
}

int ImagePainter::width() const
{
    return m_image.width();
}

int ImagePainter::height() const
{
    return m_image.height();
}

QColor ImagePainter::penColor() const
{
    return m_pen.color();
}

void ImagePainter::setPenColor(const QColor& color)
{
    if (m_pen.color() == color)
    {
        return;
    }
    m_pen.setColor(color);
    Q_EMIT penColorChanged(color);
}

QColor ImagePainter::brushColor() const
{
    return m_brush.color();
}

void ImagePainter::setBrushColor(const QColor& color)
{
    if (m_brush.color() == color)
    {
        return;
    }
    m_brush.setColor(color);
    Q_EMIT brushColorChanged(color);
}

QString ImagePainter::font() const
{
    return m_font.family();
}

void ImagePainter::setFont(const QString& family)
{
    if (m_font.family() == family)
    {
        return;
    }
    m_font.setFamily(family);
    Q_EMIT fontChanged(family);
}

int ImagePainter::pointSize() const
{
    return m_font.pointSize();
}

// QFont holds its size in one unit at a time: setting points makes pixelSize() return -1, and the
// other way round. Setting 20 points, then 20 pixels, then 20 points again therefore counts as a
// change each time.
void ImagePainter::setPointSize(int size)
{
    if (m_font.pointSize() == size)
    {
        return;
    }
    m_font.setPointSize(size);
    Q_EMIT pointSizeChanged(size);
}

int ImagePainter::pixelSize() const
{
    return m_font.pixelSize();
}

void ImagePainter::setPixelSize(int size)
{
    if (m_font.pixelSize() == size)
    {
        return;
    }
    m_font.setPixelSize(size);
    Q_EMIT pixelSizeChanged(size);
}

float ImagePainter::penWidth() const
{
    return float(m_pen.widthF());
}

void ImagePainter::setPenWidth(float width)
{
    // A NaN never equals itself, so it always counts as a change.
    if (float(m_pen.widthF()) == width)
    {
        return;
    }
    m_pen.setWidthF(width);
    Q_EMIT penWidthChanged(width);
}

QStringList ImagePainter::fontList() const
{
    return QFontDatabase::families();
}

// Callers pass the drawing step as a callable. The blank flag drops before the step runs, so it
// tells that something was drawn, not that a visible pixel resulted.
template <typename Draw> void ImagePainter::paint(Draw&& draw, bool antialiased)
{
    // Opened and closed within each call: nothing stays open on the canvas between calls.
    m_blank = false;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    painter.setFont(m_font);
    draw(painter);
}

void ImagePainter::clear()
{
    m_image.fill(0);
    m_blank = true;
    Q_EMIT painted();
}

// Negative coordinates count from the right or bottom edge: on a canvas 1024 wide, x = -100
// becomes 924 and leaves a text area 100 wide. The text wraps at the right edge of the canvas. The
// correction is applied once, so x = -2000 still starts left of the canvas, at -976.
void ImagePainter::drawText(int x, int y, const QString& text)
{
    if (x < 0)
    {
        x += width();
    }
    if (y < 0)
    {
        y += height();
    }
    const QRect area(x, y, width() - x, height() - y);
    paint([&](QPainter& painter)
          { painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text); },
          true);
    Q_EMIT painted();
}

void ImagePainter::drawLine(int x1, int y1, int x2, int y2)
{
    paint([&](QPainter& painter) { painter.drawLine(x1, y1, x2, y2); });
}

void ImagePainter::drawPoint(int x, int y)
{
    paint([&](QPainter& painter) { painter.drawPoint(x, y); });
}

void ImagePainter::drawEllipse(int centerX, int centerY, int rx, int ry)
{
    paint([&](QPainter& painter) { painter.drawEllipse(QPoint(centerX, centerY), rx, ry); });
}

void ImagePainter::drawRect(int x, int y, int width, int height)
{
    paint([&](QPainter& painter) { painter.drawRect(x, y, width, height); });
}

void ImagePainter::drawCircle(int x, int y, int radius)
{
    drawEllipse(x, y, radius, radius);
}

void ImagePainter::drawImage(int x, int y, const QString& fileName)
{
    // Stamps are cached by file name for the life of the painter, so a later change of the file or
    // of the stamp folder does not affect one already loaded. A failed load is not cached and is
    // tried again on the next call.
    auto found = m_stamps.constFind(fileName);
    if (found == m_stamps.cend())
    {
        QImage stamp(stampDir() + QLatin1Char('/') + fileName);
        if (stamp.isNull())
        {
            qWarning() << "Failed to load image:" << fileName;
            return;
        }
        found = m_stamps.insert(fileName, stamp);
    }
    const float width = penWidth();
    // The negated comparison also catches NaN, which fails every ordering test; isfinite() stops
    // infinity. Below one pixel there is nothing to draw.
    if (!(width >= 1.0f) || !std::isfinite(width))
    {
        return;
    }
    if (width <= float(std::max(m_image.width(), m_image.height())))
    {
        // The image gets whole pixels while its position keeps the fraction: a pen of 50.5 at x =
        // 100 gives a side of 50 with its left edge at 74.75.
        const int side = int(width);
        const QImage scaled = found->scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QPointF topLeft(x - width / 2.0f, y - width / 2.0f);
        paint([&](QPainter& painter) { painter.drawImage(topLeft, scaled); });
        return;
    }
    // A stamp larger than the canvas: only its pixels over the canvas are looked up, each from
    // the stamp pixel under its centre, so the work stays within the canvas's size however wide
    // the pen. Positions count from the stamp's middle, which keeps them exact for any width.
    const double side = std::floor(double(width));
    // The part of the width lost by rounding down. The small-stamp branch places the left edge by
    // the full width, which puts the stamp's middle half this fraction left of the centre; span()
    // adds the same half to match.
    const double fraction = double(width) - side;
    const QImage source = found->convertToFormat(QImage::Format_ARGB32);
    struct Span
    {
        int begin = 0;
        // Per covered canvas pixel from begin on, the stamp pixel under its centre.
        QList<int> pixels;
    };
    // Maps one axis of the canvas to stamp pixels. For a 64-pixel stamp drawn 2048 wide around
    // 512, canvas pixel 0 lies 511.5 pixels left of the middle, which is -15.98 stamp pixels and
    // gives stamp pixel 16; canvas pixel 1023 gives 47. The result grows with p, so the covered
    // pixels form one unbroken run and begin plus the list describes it.
    const auto span = [&](int centre, int canvasSide, int stampSide)
    {
        const int half = stampSide / 2;
        const double odd = (stampSide % 2) * 0.5;
        Span covered;
        for (int p = 0; p < canvasSide; ++p)
        {
            // In stamp pixels from the stamp's middle.
            const double offset = (p + 0.5 - centre + fraction / 2.0) * (stampSide / side);
            // The floor is taken before half is added: at a huge width an offset such as -1e-28
            // would vanish in 32 + offset and pick pixel 32 instead of 31.
            const double pixel = half + std::floor(odd + offset);
            // Compared as a double, since converting an out-of-range double to int is undefined.
            if (pixel >= 0.0 && pixel < stampSide)
            {
                if (covered.pixels.isEmpty())
                {
                    covered.begin = p;
                }
                covered.pixels.append(int(pixel));
            }
        }
        return covered;
    };
    const Span columns = span(x, m_image.width(), source.width());
    const Span rows = span(y, m_image.height(), source.height());
    // The stamp lies wholly off the canvas; returning before paint() leaves the blank flag as it
    // was.
    if (columns.pixels.isEmpty() || rows.pixels.isEmpty())
    {
        return;
    }
    QImage visible(int(columns.pixels.size()), int(rows.pixels.size()), QImage::Format_ARGB32);
    for (int row = 0; row < visible.height(); ++row)
    {
        // Reading the line as QRgb relies on the conversion to ARGB32 above.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(rows.pixels[row]));
        auto* to = reinterpret_cast<QRgb*>(visible.scanLine(row));
        for (int column = 0; column < visible.width(); ++column)
        {
            to[column] = from[columns.pixels[column]];
        }
    }
    paint([&](QPainter& painter) { painter.drawImage(QPoint(columns.begin, rows.begin), visible); });
}

const QImage& ImagePainter::image() const
{
    return m_image;
}

// A new size drops the drawing instead of scaling it, and painted() is not emitted. Fractions are
// rounded to whole pixels, so 100.6 gives 101.
void ImagePainter::setSize(const QSizeF& size)
{
    if (QSizeF(m_image.size()) == size)
    {
        return;
    }
    m_image = emptyCanvas(size.toSize());
    m_blank = true;
}

QVariant ImagePainter::toVariant()
{
    // The cast fixes the variant's type to QObject*, the type ScriptContext::callFunction() looks
    // for when it wraps an argument.
    return QVariant::fromValue(static_cast<QObject*>(this));
}

ImagePainterList::ImagePainterList(QObject* parent) : QObject(parent) {}

void ImagePainterList::append(ImagePainter* painter)
{
    m_painters.append(painter);
}

// Null entries are skipped, so positions in the result may differ from those in the list. The
// copies share pixel data until a painter draws again, which then detaches its own canvas.
QList<QImage> ImagePainterList::images() const
{
    QList<QImage> images;
    for (const auto& painter : m_painters)
    {
        if (painter)
        {
            images.append(painter->image());
        }
    }
    return images;
}

} // namespace Tavrin::Selvo::Framework
