#pragma once

// Waits for a Qt Quick item that has just appeared to stand still before a test clicks it: a
// control may still be moving into its place while the layout around it settles, which on a busy
// machine takes a while. Header-only; the users link Qt Quick and Qt Test.

#include <QPointF>
#include <QQuickItem>
#include <QTest>

#include <utility>

namespace vevo::testsupport
{

// True once the item has a width and stands at one scene position on two looks in a row; false
// when it has not settled within timeoutMs.
inline bool waitUntilStill(const QQuickItem* item, int timeoutMs = 10000)
{
    QPointF last(-1, -1);
    return QTest::qWaitFor(
        [&]
        {
            const QPointF at = item->mapToScene(QPointF(0, 0));
            return std::exchange(last, at) == at && item->width() > 0;
        },
        timeoutMs);
}

} // namespace vevo::testsupport
