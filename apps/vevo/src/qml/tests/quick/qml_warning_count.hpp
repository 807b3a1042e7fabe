#pragma once
// Counts the warnings that QML reports while it lives (a message naming a .qml file, or of a
// "qt.qml" category), passing every message on to the handler before it. One at a time.

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

namespace Tavrin::Selvo::Testing
{

class QmlWarningCount
{
public:
    QmlWarningCount()
    {
        counted() = 0;
        previous() = qInstallMessageHandler(&QmlWarningCount::handle);
    }
    ~QmlWarningCount() { qInstallMessageHandler(previous()); }
    QmlWarningCount(const QmlWarningCount&) = delete;
    QmlWarningCount& operator=(const QmlWarningCount&) = delete;

    int count() const { return counted(); }

private:
    static int& counted()
    {
        static int value = 0;
        return value;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && (message.contains(QLatin1String(".qml")) ||
                                     (context.category && qstrncmp(context.category, "qt.qml", 6) == 0)))
            ++counted();
        previous()(type, context, message);
    }
};

} // namespace Tavrin::Selvo::Testing
