#pragma once
// Pictures of the program's windows in a test process, and how far two of them differ.

#include <vevo/testsupport/frame_count.hpp>

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace Tavrin::Selvo::Vevo::Testing
{

// The window's picture once it has drawn a few frames since the changes made so far.
inline QImage freshPicture(QQuickWindow* window)
{
    const vevo::testsupport::FrameCount frames(window);
    window->update();
    (void)QTest::qWaitFor([&frames] { return frames() >= 3; }, 10000);
    return window->grabWindow();
}

// The clearly differing pixels of two pictures of one size (all of them for pictures of two
// sizes).
inline qsizetype differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qsizetype count = 0;
    for (int y = 0; y < left.height(); ++y)
    {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
        {
            const int difference = std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
                                   std::abs(qBlue(l[x]) - qBlue(r[x]));
            count += difference > 24 ? 1 : 0;
        }
    }
    return count;
}

} // namespace Tavrin::Selvo::Vevo::Testing
