/*
 * Draws on ImagePainter canvases and reads the pixels back, comparing single pixels or the
 * bounding box of what is not transparent. Further tests count signals with QSignalSpy and
 * warnings with LogCapture, and the last one has ScriptPainterPanel paint a list of canvases onto
 * one target image. The stamp folder is static and shared by all painters, so tests that set it
 * put a null string back as their last step. Expected coordinates follow from the default 1024 by
 * 1024 canvas and one pixel red pen unless a test sets others.
 */
#include <framework/script/image_painter.hpp>
#include <framework/script/script_painter_panel.hpp>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace Tavrin::Selvo::Framework
{
namespace
{

using vevo::testsupport::LogCapture;

// The smallest rectangle around every pixel that is not fully transparent.
QRect drawnArea(const QImage& image)
{
    // A default QRect is null and uniting it with a rectangle yields that rectangle, so the first
    // visible pixel starts the area. An image without visible pixels returns the null rectangle,
    // which callers test with isNull().
    QRect area;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(image.pixel(x, y)) != 0)
            {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

TEST(ImagePainterTest, AFreshCanvasIsTransparentWithARedPenAndABlackBrush)
{
    ImagePainter painter;
    EXPECT_EQ(painter.width(), 1024);
    EXPECT_EQ(painter.height(), 1024);
    EXPECT_EQ(painter.image().format(), QImage::Format_ARGB32);
    EXPECT_TRUE(drawnArea(painter.image()).isNull());
    EXPECT_EQ(painter.penColor(), QColor(Qt::red));
    EXPECT_EQ(painter.brushColor(), QColor(Qt::black));
    EXPECT_EQ(painter.penWidth(), 1.0f);
    EXPECT_FALSE(painter.fontList().isEmpty());
}

// Taking the address relies on image() returning a reference: the same address twice means no copy
// is made per call, while two painters have two canvases.
TEST(ImagePainterTest, StampFolderIsSharedAndTheCanvasIsNotCopied)
{
    const ImagePainter a;
    const ImagePainter b;
    ImagePainter::setStampDir("/stamps/one");
    ImagePainter::setStampDir("/stamps/two");
    EXPECT_EQ(ImagePainter::stampDir(), "/stamps/two");
    EXPECT_EQ(&a.image(), &a.image());
    EXPECT_NE(&a.image(), &b.image());
    // Static state outlives the painters, so a folder left here would be seen by later tests in
    // the same process.
    ImagePainter::setStampDir(QString());
}

TEST(ImagePainterTest, ACircleIsADiscOutlinedByThePenAndTheBrushFillsIt)
{
    ImagePainter painter;
    painter.drawCircle(50, 50, 10);
    const QImage disc = painter.image();
    EXPECT_EQ(disc.pixel(50, 50), qRgba(0, 0, 0, 255));
    EXPECT_EQ(disc.pixel(60, 50), qRgba(255, 0, 0, 255));
    EXPECT_EQ(disc.pixel(50, 40), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(disc.pixel(62, 50)), 0);
    // Centre 50 and radius 10 put the outline on columns and rows 40 to 60, which is 21 pixels
    // each way.
    EXPECT_EQ(drawnArea(disc), QRect(40, 40, 21, 21));

    painter.clear();
    // Qt reads eight digits as alpha first, so this brush has alpha 0 and leaves the cleared
    // centre transparent.
    painter.setBrushColor(QColor(QStringLiteral("#00000000")));
    painter.drawCircle(50, 50, 10);
    EXPECT_EQ(qAlpha(painter.image().pixel(50, 50)), 0) << "an outline only";
    EXPECT_EQ(painter.image().pixel(60, 50), qRgba(255, 0, 0, 255));
}

TEST(ImagePainterTest, TextCountsNegativeOriginsFromTheFarEdgesAndWrapsAtTheRight)
{
    ImagePainter painter;
    painter.setSize(QSizeF(800, 600));
    painter.setPixelSize(16);
    // With 800 by 600 set above, x is 800 - 200 = 600 and y is 600 - 20 = 580. The checks leave a
    // few pixels of room because a glyph need not begin exactly at its origin.
    painter.drawText(-200, -20, QStringLiteral("M"));
    const QRect corner = drawnArea(painter.image());
    ASSERT_FALSE(corner.isNull());
    EXPECT_GE(corner.left(), 600);
    EXPECT_LT(corner.left(), 610);
    EXPECT_GE(corner.top(), 580);

    painter.clear();
    // Starting at 700 leaves 100 pixels up to the right edge, too few for this sentence at 16
    // pixels, so it has to break into several lines.
    painter.drawText(700, 10, QStringLiteral("one two three four five six seven"));
    const QRect wrapped = drawnArea(painter.image());
    EXPECT_LT(wrapped.right(), 800);
    EXPECT_GT(wrapped.height(), 40) << "more than two lines";
}

TEST(ImagePainterTest, AStampIsCentredAtThePenWidthAndKeptAfterItsFileGoes)
{
    QTemporaryDir dir;
    QImage green(4, 4, QImage::Format_ARGB32);
    green.fill(QColor(Qt::green));
    ASSERT_TRUE(green.save(dir.filePath(QStringLiteral("dot.png"))));
    ImagePainter::setStampDir(dir.path());
    ImagePainter painter;
    painter.setPenWidth(32);
    painter.drawImage(100, 100, QStringLiteral("dot.png"));
    // The 4 by 4 file is scaled to the pen width of 32 and centred: 100 - 16 = 84 is its first
    // column and row.
    EXPECT_EQ(drawnArea(painter.image()), QRect(84, 84, 32, 32));
    EXPECT_EQ(painter.image().pixel(84, 84), qRgba(0, 255, 0, 255));

    // With the file gone, the second stamp can only come from the image kept since the first draw.
    // It lands at 200 - 16 = 184.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("dot.png"))));
    painter.clear();
    painter.drawImage(200, 200, QStringLiteral("dot.png"));
    EXPECT_EQ(drawnArea(painter.image()), QRect(184, 184, 32, 32));

    LogCapture log;
    painter.clear();
    painter.drawImage(10, 10, QStringLiteral("missing.png"));
    painter.drawImage(10, 10, QStringLiteral("missing.png"));
    // Each failed draw warns again, so two calls give two lines. Comparing the whole list also
    // rules out other warnings.
    EXPECT_EQ(log.warnings(), QStringList(2, QStringLiteral("Failed to load image: \"missing.png\"")));
    EXPECT_TRUE(drawnArea(painter.image()).isNull());
    ImagePainter::setStampDir(QString());
}

TEST(ImagePainterTest, AStampWiderThanTheCanvasShowsThePartOverTheCanvas)
{
    // Four pixels: red, green above blue, white.
    QTemporaryDir dir;
    QImage quarters(2, 2, QImage::Format_ARGB32);
    quarters.setPixel(0, 0, qRgba(255, 0, 0, 255));
    quarters.setPixel(1, 0, qRgba(0, 255, 0, 255));
    quarters.setPixel(0, 1, qRgba(0, 0, 255, 255));
    quarters.setPixel(1, 1, qRgba(255, 255, 255, 255));
    ASSERT_TRUE(quarters.save(dir.filePath(QStringLiteral("quarters.png"))));
    ImagePainter::setStampDir(dir.path());
    const QRgb red = qRgba(255, 0, 0, 255);
    const QRgb green = qRgba(0, 255, 0, 255);
    const QRgb blue = qRgba(0, 0, 255, 255);
    const QRgb white = qRgba(255, 255, 255, 255);

    ImagePainter painter;
    painter.setSize(QSizeF(800, 600));
    struct Case
    {
        float width;
        QPoint centre;
        // Canvas pixels and the colour each shows; a 0 alpha for none.
        std::vector<std::pair<QPoint, QRgb>> pixels;
    };
    const std::vector<std::pair<QPoint, QRgb>> corners{
        {{0, 0}, red}, {{799, 0}, green}, {{0, 599}, blue}, {{799, 599}, white}};
    // An even stamp centred at (400, 300) changes colour between columns 399 and 400 and between
    // rows 299 and 300, so these four neighbours catch a shift of one pixel.
    const std::vector<std::pair<QPoint, QRgb>> middle{
        {{399, 299}, red}, {{400, 299}, green}, {{399, 300}, blue}, {{400, 300}, white}};
    std::vector<std::pair<QPoint, QRgb>> both = corners;
    both.insert(both.end(), middle.begin(), middle.end());
    // The pen takes widths up to 32767; a stamp that wide would be gigabytes if scaled whole.
    for (const Case& c :
         {Case{2000.0f, {400, 300}, both}, Case{32767.0f, {400, 300}, both}, Case{20000.5f, {400, 300}, both},
          // Only the right half of a stamp centred left of the canvas shows.
          Case{32000.0f, {-100, 300}, {{{0, 0}, green}, {{799, 599}, white}}},
          // A stamp that ends left of the canvas shows nothing.
          Case{32000.0f, {-20000, 300}, {{{0, 0}, 0}, {{799, 599}, 0}}}})
    {
        SCOPED_TRACE(c.width);
        painter.clear();
        painter.setPenWidth(c.width);
        // Confirms that the setter kept the width as given; a clamped value would make the pixel
        // checks test another case.
        ASSERT_EQ(painter.penWidth(), c.width);
        painter.drawImage(c.centre.x(), c.centre.y(), QStringLiteral("quarters.png"));
        for (const auto& [at, colour] : c.pixels)
        {
            const QRgb shown = painter.image().pixel(at);
            // For a pixel that should be empty only the alpha is compared, since the colour
            // channels of a transparent pixel carry no meaning.
            EXPECT_EQ(qAlpha(colour) == 0 ? qAlpha(shown) : shown, colour) << at.x() << "," << at.y();
        }
    }
    ImagePainter::setStampDir(QString());
}

TEST(ImagePainterTest, SettersSignalOnlyChangesAndOnlyClearAndTextAnnounceAPaint)
{
    ImagePainter painter;
    QSignalSpy pen(&painter, &ImagePainter::penColorChanged);
    QSignalSpy brush(&painter, &ImagePainter::brushColorChanged);
    QSignalSpy width(&painter, &ImagePainter::penWidthChanged);
    QSignalSpy font(&painter, &ImagePainter::fontChanged);
    QSignalSpy points(&painter, &ImagePainter::pointSizeChanged);
    QSignalSpy pixels(&painter, &ImagePainter::pixelSizeChanged);
    QSignalSpy painted(&painter, &ImagePainter::painted);
    // These five calls hand each setter the value already in force, so none of them may signal.
    painter.setPenColor(QColor(Qt::red));
    painter.setBrushColor(QColor(Qt::black));
    painter.setPenWidth(1);
    painter.setFont(painter.font());
    painter.setPointSize(painter.pointSize());
    EXPECT_EQ(pen.count() + brush.count() + width.count() + font.count() + points.count(), 0);
    painter.setPenColor(QColor(Qt::blue));
    // NaN is unequal to itself, so a comparison with the current width finds a change both times.
    painter.setPenWidth(std::numeric_limits<float>::quiet_NaN());
    painter.setPenWidth(std::numeric_limits<float>::quiet_NaN());
    painter.setPointSize(20);
    painter.setPixelSize(12);
    EXPECT_EQ(pen.count(), 1);
    EXPECT_EQ(pen.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(width.count(), 2) << "a NaN always counts as a change";
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(pixels.count(), 1);
    // QFont reports a point size of -1 once a pixel size is set. The two size calls together still
    // give a single pointSizeChanged.
    EXPECT_EQ(painter.pointSize(), -1) << "the size is now set in pixels";

    painter.drawLine(0, 0, 10, 10);
    painter.drawPoint(1, 1);
    painter.drawRect(2, 2, 5, 5);
    painter.drawEllipse(20, 20, 5, 3);
    EXPECT_EQ(painted.count(), 0);
    painter.drawText(0, 0, QStringLiteral("x"));
    painter.clear();
    // One signal comes from drawText and one from clear; the four shapes before them stay silent.
    EXPECT_EQ(painted.count(), 2);
}

TEST(ImagePainterTest, ResizingToAnotherSizeClearsTheCanvas)
{
    ImagePainter painter;
    painter.drawRect(0, 0, 10, 10);
    // This is the default size, so the drawing must survive the call.
    painter.setSize(QSizeF(1024, 1024));
    EXPECT_FALSE(drawnArea(painter.image()).isNull());
    // The fractions are rounded, not cut off: 300.6 becomes 301 and 200.2 becomes 200.
    painter.setSize(QSizeF(300.6, 200.2));
    EXPECT_EQ(painter.image().size(), QSize(301, 200));
    EXPECT_EQ(painter.width(), 301);
    EXPECT_TRUE(drawnArea(painter.image()).isNull());

    ImagePainterList list;
    // Allocated on the heap so that it can be destroyed while still in the list, which must then
    // drop it and not keep a dangling pointer.
    auto* gone = new ImagePainter();
    list.append(&painter);
    list.append(gone);
    delete gone;
    ASSERT_EQ(list.images().size(), 1);
    EXPECT_EQ(list.images().first().size(), QSize(301, 200));
}

// Blank means wholly transparent: a fresh, cleared or resized canvas, never one drawn on since.
TEST(ImagePainterTest, ACanvasIsBlankUntilDrawnOnAndAgainOnceClearedOrResized)
{
    ImagePainter painter;
    EXPECT_TRUE(painter.isBlank());
    painter.drawPoint(3, 3);
    EXPECT_FALSE(painter.isBlank());
    painter.setSize(QSizeF(1024, 1024));
    EXPECT_FALSE(painter.isBlank()) << "the same size keeps the drawing";
    painter.clear();
    EXPECT_TRUE(painter.isBlank());
    painter.drawText(0, 0, QStringLiteral("x"));
    EXPECT_FALSE(painter.isBlank());
    painter.setSize(QSizeF(64, 64));
    EXPECT_TRUE(painter.isBlank());
    EXPECT_TRUE(drawnArea(painter.image()).isNull());
}

TEST(ScriptPainterPanelTest, ThePanelLaysTheCanvasesOfItsListOverEachOtherInOrder)
{
    ImagePainter below;
    below.drawRect(0, 0, 9, 9); // black inside a red outline
    ImagePainter above;
    above.setBrushColor(QColor(Qt::blue));
    // The outline runs from 5 to 5 + 9 = 14, so both canvases together reach 15 pixels from the
    // origin.
    above.drawRect(5, 5, 9, 9);
    ImagePainterList list;
    list.append(&below);
    list.append(&above);

    QImage target(20, 20, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be filled before transparency can be
    // checked.
    target.fill(0);
    ScriptPainterPanel panel;
    {
        // The inner scope ends the QPainter before the target is read and before a second one
        // opens, as an image takes one active painter at a time.
        QPainter painter(&target);
        panel.paint(&painter);
    }
    EXPECT_TRUE(drawnArea(target).isNull()) << "no list, nothing drawn";
    panel.setPainterList(&list);
    {
        QPainter painter(&target);
        panel.paint(&painter);
    }
    // This pixel lies outside the upper rectangle, so the lower canvas must show through the
    // transparent part of the upper one.
    EXPECT_EQ(target.pixel(2, 2), qRgba(0, 0, 0, 255));
    EXPECT_EQ(target.pixel(7, 7), qRgba(0, 0, 255, 255)) << "the later canvas lies over the earlier";
    EXPECT_EQ(drawnArea(target), QRect(0, 0, 15, 15));
}

} // namespace
} // namespace Tavrin::Selvo::Framework
