#include "tracking/camera_previews.hpp"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;

namespace
{

// What an item paints into a transparent image of its own size.
template <typename Item> QImage painted(Item& item, QColor background = Qt::transparent)
{
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    return image;
}

int countPixels(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            count += image.pixelColor(x, y) == colour;
        }
    }
    return count;
}

} // namespace

TEST(FacePreview, MirrorsAndStretchesTheSourceOverTheItem)
{
    struct Case
    {
        QSizeF source;
        QPointF point;
        QPoint pixel; // a pixel the point's 2-pixel square covers
    };
    const Case cases[] = {
        {{640, 480}, {0, 0}, {319, 0}},        // the top left of the picture is the item's top right
        {{640, 480}, {640, 480}, {0, 239}},    // and its bottom right the item's bottom left
        {{640, 480}, {160, 120}, {240, 60}},   // halves in both directions
        {{1280, 720}, {640, 360}, {160, 120}}, // squeezed by 0.25 and 0.333, no letterbox
        {{1280, 720}, {1280, 0}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.source.width() << "x" << c.source.height() << " (" << c.point.x()
                                        << ", " << c.point.y() << ")");
        Vevo::FacePreview preview;
        preview.setSize({320, 240});
        preview.setSourceSize(c.source);
        preview.setLandmarks({c.point});
        const QImage image = painted(preview);
        EXPECT_EQ(image.pixelColor(c.pixel), QColor(Qt::red));
        EXPECT_LE(countPixels(image, Qt::red), 4) << "a point is a 2-pixel square";
    }
}

TEST(FacePreview, DrawsLinesThinAndNothingWithoutASourceSize)
{
    Vevo::FacePreview preview;
    preview.setSize({320, 240});
    preview.setLandmarks({{100, 100}, {200, 200}});
    preview.setLines({QLineF(0, 240, 640, 240)});
    EXPECT_TRUE(preview.sourceSize().isEmpty());
    EXPECT_EQ(countPixels(painted(preview), Qt::red), 0);

    preview.setSourceSize({640, 480});
    QImage image = painted(preview);
    EXPECT_EQ(image.pixelColor(160, 120), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(160, 122), QColor(Qt::transparent)) << "lines use the plain one-pixel pen";
    EXPECT_EQ(image.pixelColor(160, 118), QColor(Qt::transparent));

    preview.clear();
    EXPECT_EQ(preview.sourceSize(), QSizeF(-1, -1));
    EXPECT_EQ(countPixels(painted(preview), Qt::red), 0);
    // Points alone do not bring the overlay back; a size does, and the cleared points stay gone.
    preview.setLandmarks({{320, 240}});
    EXPECT_EQ(countPixels(painted(preview), Qt::red), 0);
    preview.setSourceSize({640, 480});
    image = painted(preview);
    EXPECT_EQ(image.pixelColor(160, 120), QColor(Qt::red));
    EXPECT_EQ(countPixels(image, Qt::red), 4);
}

TEST(HandsPreview, PaintsTheLeftHandMagentaAndTheRightYellowWithOutlinesOnly)
{
    Vevo::HandsPreview preview;
    preview.setSize({320, 240});
    preview.setSourceSize({640, 480});
    preview.setLeftLandmarks({{40, 40}});
    preview.setLeftRect(QPolygonF({{0, 0}, {200, 0}, {200, 200}, {0, 200}}));
    preview.setLeftLines({QLineF(20, 300, 200, 300)});
    preview.setRightLandmarks({{600, 440}});
    preview.setRightRect(QPolygonF({{400, 280}, {600, 280}, {600, 460}, {400, 460}}));
    preview.setRightLines({QLineF(440, 400, 560, 400)});
    const QImage image = painted(preview);

    EXPECT_EQ(image.pixelColor(299, 20), QColor(Qt::magenta));  // the left point, mirrored
    EXPECT_EQ(image.pixelColor(270, 100), QColor(Qt::magenta)); // the left outline's lower edge
    EXPECT_EQ(image.pixelColor(250, 150), QColor(Qt::magenta)); // a left skeleton line
    EXPECT_EQ(image.pixelColor(270, 50), QColor(Qt::transparent)) << "the outline is not filled";
    EXPECT_EQ(image.pixelColor(19, 220), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(120, 140), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(50, 200), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(60, 180), QColor(Qt::transparent));

    preview.clear();
    EXPECT_EQ(preview.sourceSize(), QSizeF(-1, -1));
    preview.setSourceSize({640, 480});
    const QImage cleared = painted(preview);
    EXPECT_EQ(countPixels(cleared, Qt::transparent), 320 * 240);
}

TEST(CameraPreview, ShowsTheFrameMirroredAndStretchedAndTheStatusUnlessOk)
{
    QImage frame(2, 1, QImage::Format_RGB32);
    frame.setPixelColor(0, 0, Qt::red);
    frame.setPixelColor(1, 0, Qt::blue);
    Vevo::CameraPreview preview;
    preview.setSize({320, 240});
    EXPECT_EQ(countPixels(painted(preview), Qt::transparent), 320 * 240) << "no frame, no picture";
    preview.setFrame(frame);
    QImage image = painted(preview);
    EXPECT_EQ(image.pixelColor(40, 200), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(280, 20), QColor(Qt::red));

    preview.setFrame(QImage());
    const QColor white(Qt::white);
    for (const QString& quiet : {QString(), QStringLiteral("Ok")})
    {
        preview.setStatusMessage(quiet);
        EXPECT_EQ(countPixels(painted(preview, white), white), 320 * 240) << quiet.toStdString();
    }
    preview.setStatusMessage(QStringLiteral("camera busy"));
    image = painted(preview, white);
    // The text stands on the baseline y = 50 from x = 10, unmirrored, in black.
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixelColor(x, y) != white)
            {
                EXPECT_TRUE(x >= 10 && y > 25 && y <= 55) << x << ", " << y;
                black += image.pixelColor(x, y) == QColor(Qt::black);
            }
        }
    }
    EXPECT_GT(black, 0);
    // Exactly the prefixed text, drawn in black at (10, 50).
    QImage prefixOnly(320, 240, QImage::Format_ARGB32_Premultiplied);
    prefixOnly.fill(white);
    QPainter painter(&prefixOnly);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 50), QStringLiteral("status: camera busy"));
    painter.end();
    EXPECT_EQ(image, prefixOnly);
}
