#pragma once

// What a test asks of the X server as another of its clients would: xdotool's moves, clicks and
// keys, and the window manager's stacking read with xprop. Header-only; the users link Qt Core and
// Qt GUI.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWindow>

namespace vevo::testsupport
{

// xdotool run with `arguments`; whether it succeeded.
inline bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The client windows the window manager stacks, from the bottom up.
inline QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(10000);
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    for (const QString& id : text.mid(text.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(',')))
    {
        bool ok = false;
        const WId window = id.trimmed().toULongLong(&ok, 16);
        if (ok)
            windows << window;
    }
    return windows;
}

// Whether the window manager stacks `upper` above `lower`.
inline bool stackedAbove(const QWindow* upper, const QWindow* lower)
{
    const QList<WId> order = stacking();
    return order.contains(upper->winId()) && order.contains(lower->winId()) &&
           order.indexOf(upper->winId()) > order.indexOf(lower->winId());
}

} // namespace vevo::testsupport
