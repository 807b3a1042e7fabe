/*
 * Copies each log message with its context into a list guarded by one mutex, and gives the list up
 * by a swap.
 */
#include "develop/message_pool.hpp"

#include <utility>

namespace Tavrin::Selvo::QtEx
{

void MessagePool::push(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Converted before the lock is taken, so these copies keep no other thread waiting.
    Message message{type,
                    text,
                    QString::fromUtf8(context.file),
                    QString::fromUtf8(context.function),
                    context.line,
                    QString::fromUtf8(context.category)};
    QMutexLocker lock(&mutex);
    messages.append(std::move(message));
}

QList<MessagePool::Message> MessagePool::pop()
{
    QList<Message> taken;
    {
        QMutexLocker lock(&mutex);
        taken.swap(messages);
    }
    return taken;
}

} // namespace Tavrin::Selvo::QtEx
