#pragma once
// Hands captured log messages from any thread to the GUI thread: producers push under a lock and
// never touch a widget; the GUI thread takes the whole list at once and shows it.

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

namespace Tavrin::Selvo::QtEx
{

class MessagePool
{
public:
    struct Message
    {
        QtMsgType type = QtDebugMsg;
        QString text;
        QString file;
        QString function;
        qint32 line = 0;
        QString category;
    };

    // Any thread.
    void push(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // Every message pushed since the last pop, in push order; the pool is left empty.
    QList<Message> pop();

private:
    QMutex mutex;
    QList<Message> messages;
};

} // namespace Tavrin::Selvo::QtEx
