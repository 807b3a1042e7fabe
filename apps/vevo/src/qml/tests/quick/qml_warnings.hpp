#pragma once
// Counts the QML warnings of a Qt Quick Test run, so that a run with any fails: the QML engine
// only logs what goes wrong in a binding or handler, and the test would pass over it.

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace vevo::quicktest
{

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline int& qmlWarnings()
{
    static int count = 0;
    return count;
}

inline void countQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.contains(QLatin1String(".qml")) ||
                                 (context.category && std::strncmp(context.category, "qt.qml", 6) == 0)))
        ++qmlWarnings();
    previousHandler()(type, context, message);
}

// Runs `run` with the counting handler installed; its result, or 1 when a QML warning came.
template <typename Run> int failingOnQmlWarnings(Run run)
{
    previousHandler() = qInstallMessageHandler(countQmlWarnings);
    int result = run();
    qInstallMessageHandler(previousHandler());
    if (qmlWarnings() > 0)
    {
        std::fprintf(stderr, "%d QML warnings\n", qmlWarnings());
        result = 1;
    }
    return result;
}

} // namespace vevo::quicktest
