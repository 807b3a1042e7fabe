// Icons fitted into their fixed sizes: scaled to fit, proportions kept, centred on transparency.

#include "framework/rendering/render_single_frame.hpp"

#include <gtest/gtest.h>

#include <QColor>

using Tavrin::Selvo::Framework::Rendering::resizeCenter;

namespace
{

// Opaque colours are expected: covered() counts pixels of alpha 255.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The rectangle the opaque pixels of image cover.
QRect covered(const QImage& image)
{
    QRect rect;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            // A pixel must be fully opaque or exactly zero. A half-blended edge, or colour left
            // under zero alpha, fails here instead of being passed over.
            if (qAlpha(image.pixel(x, y)) == 255)
                rect |= QRect(x, y, 1, 1);
            else
                EXPECT_EQ(image.pixel(x, y), 0u) << x << ", " << y;
        }
    }
    return rect;
}

TEST(ResizeCenter, FitsAndCentresOnATransparentCanvas)
{
    struct Case
    {
        QSize image;
        QSize size;
        QRect expected;
    };
    // The smaller ratio decides: 600 × 300 in 184 × 184 shrinks to 184 × 92, leaving (184 - 92) /
    // 2 = 46 rows above. 100 × 50 in 184 × 240 is enlarged by 1.84 to the same 184 × 92, with (240
    // - 92) / 2 = 74 above.
    for (const Case& c :
         {Case{{600, 300}, {184, 184}, {0, 46, 184, 92}}, Case{{100, 50}, {184, 240}, {0, 74, 184, 92}},
          Case{{300, 600}, {184, 184}, {46, 0, 92, 184}}, Case{{184, 184}, {184, 184}, {0, 0, 184, 184}}})
    {
        SCOPED_TRACE(testing::Message() << c.image.width() << " x " << c.image.height());
        const QImage fitted = resizeCenter(solid(c.image, QColor(10, 200, 30)), c.size);
        ASSERT_EQ(fitted.size(), c.size);
        EXPECT_EQ(fitted.format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(covered(fitted), c.expected);
        // Premultiplying leaves an opaque colour as it is, so the source colour must come back
        // exactly.
        EXPECT_EQ(fitted.pixelColor(c.expected.center()), QColor(10, 200, 30));
    }
}

TEST(ResizeCenter, NullImageOrEmptySizeGivesANullImage)
{
    const QImage image = solid({10, 10}, Qt::red);
    EXPECT_TRUE(resizeCenter(QImage(), {10, 10}).isNull());
    // One side of zero or less is enough for a null result; QSize() is -1 × -1.
    for (const QSize size : {QSize(0, 10), QSize(10, 0), QSize(-1, 10), QSize()})
        EXPECT_TRUE(resizeCenter(image, size).isNull()) << size.width() << " x " << size.height();
}

} // namespace
