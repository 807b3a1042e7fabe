// The curve painter in a window on the X server, its pixels read back: nothing without a live
// interface, the background, plot, grid, labels, default level and guides of a row of the sample
// character, and a painter that outlives the curve area it was shown in.

#include "curve_fixture.hpp"

#include "qml/curve/curve_editor.hpp"
#include "qml/curve/curve_painter_interface.hpp"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace curvetest
{
namespace
{

using Vevo::CurvePainter;
using Vevo::Qml::CurvePainterInterface;

const QColor window(Qt::white);

bool near(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel of the rectangle is within tolerance of the colour.
bool anyPixel(const QImage& image, QRect area, QColor colour, int tolerance = 24)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            if (near(image.pixelColor(x, y), colour, tolerance))
                return true;
        }
    }
    return false;
}

// Whether anything but the background was drawn in the rectangle.
bool inked(const QImage& image, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            if (!near(image.pixelColor(x, y), QColor(0x22, 0x22, 0x22), 12))
                return true;
        }
    }
    return false;
}

class CurvePainterTest : public CurveTest
{
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        view.setColor(window);
        view.resize(346, 331);
        host = new QQuickItem(view.contentItem());
        host->setSize(QSizeF(346, 331));
        painter.attach(host);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    void TearDown() override { painter.attach(nullptr); }

    QImage grab()
    {
        painter.update();
        return view.grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    QQuickWindow view;
    QQuickItem* host = nullptr;
};

// The default level of min -30, max 30 and this default sits on pixel row 200 (y = 74.5 / 256).
constexpr float onRow200 = -12.5390625f;

TEST_F(CurvePainterTest, NothingIsDrawnBeforeAnInterfaceArrivesOrOnceItsRowIsGone)
{
    EXPECT_TRUE(near(grab().pixelColor(10, 10), window));
    RangedRow* r = trackedRow(-30.0f, 30.0f, 0.0f);
    painter.setCurveNode(std::make_unique<CurvePainterInterface>(r));
    EXPECT_TRUE(near(grab().pixelColor(10, 10), QColor(0x22, 0x22, 0x22)));
    delete r;
    EXPECT_TRUE(near(grab().pixelColor(10, 10), window));
}

TEST_F(CurvePainterTest, ThePlotGridLabelsDefaultLevelAndGuidesLandOnTheirPixels)
{
    RangedRow* r = trackedRow(-30.0f, 30.0f, onRow200);
    ASSERT_TRUE(r->deserializeCurve(curveText({{0, 0.4}, {0.5, 74.5 / 256.0}, {1, 1}})));
    painter.setCurveNode(std::make_unique<CurvePainterInterface>(r));
    Vevo::Qml::CurveEditor editor(r, &painter, nullptr);

    QImage image = grab();
    EXPECT_TRUE(near(image.pixelColor(10, 10), QColor(0x22, 0x22, 0x22)));
    // The rounded corner leaves the window's own colour.
    EXPECT_TRUE(near(image.pixelColor(0, 0), window, 80));
    EXPECT_TRUE(near(image.pixelColor(60, 25), QColor(0x34, 0x34, 0x34)));
    // The major grid line at the plot's middle is darker than the plot.
    EXPECT_LT(image.pixelColor(181, 100).red(), 0x20);
    // The default level's dashed line and its label right of the plot.
    EXPECT_TRUE(anyPixel(image, QRect(60, 200, 240, 1), QColor(0xFF, 0x48, 0x69), 8));
    EXPECT_TRUE(anyPixel(image, QRect(310, 194, 36, 12), QColor(0xFF, 0x48, 0x69), 60));
    // The three value labels left of the plot and the percent labels below it.
    for (const int y : {275, 147, 19})
        EXPECT_TRUE(anyPixel(image, QRect(0, y - 8, 36, 16), QColor(0x84, 0x85, 0x8A), 40)) << y;
    for (const int x : {53, 181, 309})
        EXPECT_TRUE(anyPixel(image, QRect(x - 20, 287, 40, 17), QColor(0x84, 0x85, 0x8A), 40)) << x;

    // The first point: no guides across to the left or down past the plot.
    ASSERT_TRUE(editor.trySelect(53, float(pixel(0, 0.4).y())));
    image = grab();
    // (The selected end point's own mark reaches 5 pixels out, the live value's dot at the origin
    // 6.5.)
    EXPECT_FALSE(inked(image, QRect(42, int(pixel(0, 0.4).y()) - 1, 5, 3)));
    EXPECT_FALSE(inked(image, QRect(51, 283, 5, 4)));

    // An inner point gets both guides.
    ASSERT_TRUE(editor.trySelect(181, 200.5f));
    image = grab();
    EXPECT_TRUE(anyPixel(image, QRect(42, 200, 9, 1), QColor(0x84, 0x85, 0x8A), 40));
    EXPECT_TRUE(anyPixel(image, QRect(180, 283, 2, 4), QColor(0x84, 0x85, 0x8A), 60));

    // Without the default shown, no default line and no label.
    editor.setShowDefault(false);
    image = grab();
    EXPECT_FALSE(anyPixel(image, QRect(60, 199, 240, 3), QColor(0xFF, 0x48, 0x69), 60));
    EXPECT_FALSE(anyPixel(image, QRect(310, 194, 36, 12), QColor(0xFF, 0x48, 0x69), 60));
}

TEST_F(CurvePainterTest, AFlatRangeGetsNoDefaultLevel)
{
    RangedRow* r = trackedRow(5.0f, 5.0f, 5.0f);
    painter.setCurveNode(std::make_unique<CurvePainterInterface>(r));
    const QImage image = grab();
    EXPECT_TRUE(near(image.pixelColor(60, 25), QColor(0x34, 0x34, 0x34)));
    EXPECT_FALSE(anyPixel(image, QRect(53, 19, 290, 256), QColor(0xFF, 0x48, 0x69), 60));
}

TEST_F(CurvePainterTest, EveryPixelDensityGetsTheWholePlot)
{
    RangedRow* r = trackedRow(-30.0f, 30.0f, 0.0f);
    painter.setCurveNode(std::make_unique<CurvePainterInterface>(r));
    // The plot's unchanging part is kept between paints: once in the window, then on targets of
    // twice and of the window's density again.
    grab();
    for (const qreal ratio : {2.0, 1.0})
    {
        SCOPED_TRACE(ratio);
        QImage image(QSize(346, 331) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(window);
        QPainter target(&image);
        painter.paint(&target);
        target.end();
        EXPECT_TRUE(near(image.pixelColor(QPoint(10, 10) * ratio), QColor(0x22, 0x22, 0x22)));
        EXPECT_TRUE(near(image.pixelColor(QPoint(60, 25) * ratio), QColor(0x34, 0x34, 0x34)));
        // Above the plot's top edge the background, on it the major grid line.
        EXPECT_TRUE(near(image.pixelColor(QPoint(100, 14) * ratio), QColor(0x22, 0x22, 0x22)));
        EXPECT_LT(image.pixelColor(QPointF(100 * ratio, 19 * ratio).toPoint()).red(), 0x20);
    }
}

TEST_F(CurvePainterTest, LabelsWriteTwoSignificantDigitsBelowAHundredElseWholeNumbers)
{
    const QList<std::pair<float, QString>> cases = {
        {-30.0f, "-30"}, {0.0f, "0"},       {30.0f, "30"}, {0.1234f, "0.12"},
        {150.4f, "150"}, {-100.5f, "-101"}, {99.0f, "99"}, {1000.0f, "1000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CurvePainter::labelText(value), text) << value;
}

TEST_F(CurvePainterTest, ThePainterLeavesAVanishingHostAndDrawsInTheNextOne)
{
    RangedRow* r = trackedRow(-30.0f, 30.0f, 0.0f);
    painter.setCurveNode(std::make_unique<CurvePainterInterface>(r));
    ASSERT_TRUE(near(grab().pixelColor(10, 10), QColor(0x22, 0x22, 0x22)));

    delete host;
    EXPECT_EQ(painter.parentItem(), nullptr);
    EXPECT_EQ(painter.host(), nullptr);
    EXPECT_TRUE(near(grab().pixelColor(10, 10), window));

    auto* next = new QQuickItem(view.contentItem());
    next->setSize(QSizeF(346, 331));
    painter.attach(next);
    EXPECT_EQ(painter.size(), QSizeF(346, 331));
    EXPECT_TRUE(near(grab().pixelColor(10, 10), QColor(0x22, 0x22, 0x22)));
    // Leaving the window before the window goes keeps the painter out of its teardown.
    painter.attach(nullptr);
}

} // namespace
} // namespace curvetest
