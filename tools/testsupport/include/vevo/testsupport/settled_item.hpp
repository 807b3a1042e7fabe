#pragma once

// Waits for a Qt Quick item that has just appeared to stand still before a test clicks it: a
// control may still be moving into its place while the layout around it settles, which on a busy
// machine takes a while. Header-only; the users link Qt Quick and Qt Test.

#include <vevo/testsupport/frame_count.hpp>
#include <vevo/testsupport/patience.hpp>

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <utility>

namespace vevo::testsupport
{

// True once the item has a width and stands at one scene position on two looks in a row, with a
// frame of its window drawn between them, and, when it lies in a pop-up (a menu, a combo box's
// list), once that pop-up has opened: its opening transition is over and a click reaches the item.
// The frame matters: a positioner places an item that has just become visible only when the
// window polishes its next frame, so until then the item stands still where it was last placed,
// often on top of a neighbour. False when it has not settled within timeoutMs.
inline bool waitUntilStill(const QQuickItem* item, int timeoutMs = windowPatienceMs)
{
    const QObject* popup = nullptr;
    for (const QQuickItem* at = item; at && !popup; at = at->parentItem())
    {
        if (at->inherits("QQuickPopupItem"))
            popup = at->parent();
    }
    QQuickWindow* window = item->window();
    const FrameCount frames(window);
    int framesAtLastLook = -1;
    QPointF last(-1, -1);
    return QTest::qWaitFor(
        [&]
        {
            if (window && frames() == framesAtLastLook)
                return false;
            framesAtLastLook = frames();
            if (window)
                window->update();
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at && item->width() > 0 &&
                   (!popup || popup->property("opened").toBool());
        },
        timeoutMs);
}

} // namespace vevo::testsupport
