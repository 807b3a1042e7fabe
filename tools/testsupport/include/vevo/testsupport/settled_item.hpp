#pragma once

// Waits for a Qt Quick item that has just appeared to stand still before a test clicks it: a
// control may still be moving into its place while the layout around it settles, which on a busy
// machine takes a while. Header-only; the users link Qt Quick and Qt Test.

#include <vevo/testsupport/patience.hpp>

#include <QPointF>
#include <QQuickItem>
#include <QTest>

#include <utility>

namespace vevo::testsupport
{

// True once the item has a width and stands at one scene position on two looks in a row, and, when
// it lies in a pop-up (a menu, a combo box's list), once that pop-up has opened: its opening
// transition is over and a click reaches the item. False when it has not settled within
// timeoutMs.
inline bool waitUntilStill(const QQuickItem* item, int timeoutMs = windowPatienceMs)
{
    const QObject* popup = nullptr;
    for (const QQuickItem* at = item; at && !popup; at = at->parentItem())
    {
        if (at->inherits("QQuickPopupItem"))
            popup = at->parent();
    }
    QPointF last(-1, -1);
    return QTest::qWaitFor(
        [&]
        {
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at && item->width() > 0 &&
                   (!popup || popup->property("opened").toBool());
        },
        timeoutMs);
}

} // namespace vevo::testsupport
