#include <framework/script/script_log_pool.hpp>

#include <QMutexLocker>

namespace Tavrin::Selvo::Framework
{

ScriptLogPool* ScriptLogPool::instance()
{
    // Never destroyed: the message handler may still log while statics go away.
    static ScriptLogPool* pool = new ScriptLogPool();
    return pool;
}

ScriptLogPool::ScriptLogPool(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<LogItem>();
}

void ScriptLogPool::append(const LogItem& item)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_pages.isEmpty() || m_pages.constLast().size() >= pageSize)
        {
            if (m_pages.size() >= 3)
            {
                m_pages.removeAt(m_pages.size() - 3);
            }
            m_pages.append(QList<LogItem>());
            m_pages.last().reserve(pageSize);
        }
        m_pages.last().append(item);
    }
    Q_EMIT appended(item);
}

qsizetype ScriptLogPool::pageCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_pages.size();
}

QList<ScriptLogPool::LogItem> ScriptLogPool::page(qsizetype index) const
{
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= m_pages.size())
    {
        return {};
    }
    return m_pages.at(index);
}

} // namespace Tavrin::Selvo::Framework
