#pragma once
// What the Quick Test programs over a real hub share: the engine hook that hands the QML its
// "mainContext", and a message handler that counts QML warnings, since any of them fails the run.

#include <QMessageLogContext>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

namespace Tavrin::Selvo::Testing
{

class MainContextSetup : public QObject
{
    Q_OBJECT

public:
    explicit MainContextSetup(QObject* main) : m_main(main) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("mainContext", m_main);
    }

private:
    QObject* m_main;
};

// Counts from install until the counter goes, then hands the handler back.
class QmlWarningCounter
{
public:
    QmlWarningCounter() { previous() = qInstallMessageHandler(&QmlWarningCounter::handle); }
    ~QmlWarningCounter() { qInstallMessageHandler(previous()); }
    QmlWarningCounter(const QmlWarningCounter&) = delete;
    QmlWarningCounter& operator=(const QmlWarningCounter&) = delete;

    int count() const { return warnings(); }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static int& warnings()
    {
        static int count = 0;
        return count;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && (message.contains(QLatin1String(".qml")) ||
                                     (context.category && qstrncmp(context.category, "qt.qml", 6) == 0)))
            ++warnings();
        previous()(type, context, message);
    }
};

} // namespace Tavrin::Selvo::Testing
