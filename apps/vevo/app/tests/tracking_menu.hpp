#pragma once
// Where the main window's tracking menu lays out its entries, for the program tests that drive it
// with pointer clicks through the X server.
#include "x_display.hpp"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>

#include <cstdlib>

namespace programtest
{

// In the window, below its 28-pixel title bar: the menu column's second button, 40 pixels square
// after a margin of 6 and a first button with its spacing.
inline constexpr QPoint trackingButton(26, 28 + 6 + 46 + 20);

// The tracking menu's card (its fill or its frame) as the main window placed it: the top left
// corner, or a null point while it is not shown.
inline QPoint menuCorner(const QImage& shown)
{
    const auto isCard = [&](int x, int y)
    {
        const QRgb p = shown.pixel(x, y);
        for (const QRgb card : {qRgb(0x2a, 0x2c, 0x30), qRgb(0x3b, 0x3e, 0x44)})
        {
            if (std::abs(qRed(p) - qRed(card)) + std::abs(qGreen(p) - qGreen(card)) +
                    std::abs(qBlue(p) - qBlue(card)) <=
                9)
                return true;
        }
        return false;
    };
    // Right of the menu column, where the menu is 240 pixels wide.
    const int column = 52 + 120;
    for (int y = 28; y < shown.height() / 2; ++y)
    {
        if (!isCard(column, y))
            continue;
        for (int x = 52; x < column; ++x)
        {
            if (isCard(x, y + 20))
                return {x, y};
        }
    }
    return {};
}

// Within the menu: the face entry below a margin of 8, the heading of 32 and a spacing of 2; the
// device list 8 pixels right of the 240-pixel menu at the entry's height, its rows 36 pixels high
// after a padding of 4.
inline QPoint faceEntry(QPoint menu)
{
    return menu + QPoint(40, 8 + 32 + 2 + 20);
}

inline QPoint listRow(QPoint menu, int row)
{
    return menu + QPoint(240 + 8 + 4 + 60, 8 + 32 + 2 + 4 + 36 * row + 18);
}

inline bool clickAt(XDisplay& display, xcb_window_t window, QPoint at)
{
    const QPoint screen = display.position(window) + at;
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(screen.x()),
                                         QString::number(screen.y()), "click", "1"}) == 0;
}

// Whether the pictures differ around the point, where a row of a list that opened now lies.
inline bool drawnOver(const QImage& before, const QImage& after, QPoint at)
{
    if (before.isNull() || after.isNull() || before.size() != after.size())
        return false;
    const QRect around = QRect(at - QPoint(40, 8), QSize(80, 16)).intersected(before.rect());
    int changed = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
    {
        for (int x = around.left(); x <= around.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    return changed * 2 > around.width() * around.height();
}

} // namespace programtest
