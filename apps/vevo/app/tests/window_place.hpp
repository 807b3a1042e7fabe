#pragma once
// Where a program window lies on the test's display, as the X tools tell a person at a terminal.

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <optional>

namespace programtest
{

// What a tool prints on its standard output.
inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where the client window lies on the screen (xwininfo's absolute place and size; xdotool's counts
// the offset inside the frame twice); empty when xwininfo does not know the window.
inline QRect placeOf(xcb_window_t client)
{
    const QString info = runTool("xwininfo", {"-id", QString::number(client)});
    const auto field = [&info](const char* name)
    {
        const auto match = QRegularExpression(QString("%1:\\s+(-?\\d+)").arg(name)).match(info);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X");
    const auto y = field("Absolute upper-left Y");
    const auto width = field("Width");
    const auto height = field("Height");
    if (!x || !y || !width || !height)
        return {};
    return QRect(*x, *y, *width, *height);
}

inline QString text(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace programtest
