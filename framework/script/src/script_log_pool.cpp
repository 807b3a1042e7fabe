/*
 * Keeps recent log items in numbered pages of pageSize rows and serves them by page and row or by
 * one running index. An append fills the current page; once that is full, the oldest page in the
 * window is dropped and the next one opens, so page numbers keep rising while the number of pages
 * stays bounded. One mutex guards both the pages and the current page number.
 */
#include <framework/script/script_log_pool.hpp>

#include <QMutexLocker>

#include <algorithm>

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
        // There is no current page yet before the first append or after clear(), so a missing page
        // counts as one with room.
        const auto newest = m_pages.constFind(m_currentPage);
        if (newest != m_pages.cend() && newest->size() >= pageSize)
        {
            // If keptPages were 3 and the current page 5, page 3 goes here and page 6 opens,
            // leaving 4, 5 and 6. Early on the number is negative and matches nothing.
            m_pages.remove(m_currentPage - (keptPages - 1));
            ++m_currentPage;
        }
        QVector<LogItem>& page = m_pages[m_currentPage];
        if (page.isEmpty())
        {
            page.reserve(pageSize);
        }
        page.append(item);
    }
    // Emitted after the inner block has released the mutex, so a directly connected slot can read
    // the pool.
    Q_EMIT appended(item);
}

void ScriptLogPool::clear()
{
    {
        QMutexLocker lock(&m_mutex);
        m_pages.clear();
        m_currentPage = 0;
    }
    Q_EMIT cleared();
}

int ScriptLogPool::currentPage() const
{
    QMutexLocker lock(&m_mutex);
    return m_currentPage;
}

int ScriptLogPool::currentLine() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_pages.value(m_currentPage).size());
}

int ScriptLogPool::offsetPage() const
{
    QMutexLocker lock(&m_mutex);
    return oldestKeptPage();
}

int ScriptLogPool::allLine() const
{
    QMutexLocker lock(&m_mutex);
    qsizetype lines = 0;
    for (const auto& page : m_pages)
    {
        lines += page.size();
    }
    return int(lines);
}

ScriptLogPool::LogItem ScriptLogPool::log(int index) const
{
    if (index < 0)
    {
        return {};
    }
    QMutexLocker lock(&m_mutex);
    // The index counts from the oldest kept page, so an index names a later item once a page is
    // dropped. With pageSize 100 and oldest page 4, index 250 is row 50 of page 6.
    return itemAt(index % pageSize, index / pageSize + oldestKeptPage());
}

ScriptLogPool::LogItem ScriptLogPool::log(int row, int page) const
{
    QMutexLocker lock(&m_mutex);
    return itemAt(row, page);
}

// The caller must hold the mutex, as for itemAt.
int ScriptLogPool::oldestKeptPage() const
{
    return std::max(0, m_currentPage - (keptPages - 1));
}

ScriptLogPool::LogItem ScriptLogPool::itemAt(int row, int page) const
{
    const auto found = m_pages.constFind(page);
    if (found == m_pages.cend() || row < 0 || row >= found->size())
    {
        return {};
    }
    return found->at(row);
}

} // namespace Tavrin::Selvo::Framework
