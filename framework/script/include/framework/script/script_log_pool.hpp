#pragma once
// The process-wide script log: console output of user scripts and the errors their engines
// report, kept in pages so that a chatty script cannot grow it without bound. Appending is safe
// from any thread; appended is emitted on the appending thread.

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class ScriptLogPool : public QObject
{
    Q_OBJECT

public:
    struct LogItem
    {
        int type = 0; // QtMsgType
        QString message;
        QString file;
        int line = 0;
        bool consoleLog = false; // console output of a script; false for engine-reported errors
    };

    static constexpr qsizetype pageSize = 10000;

    // Made on first use; lives until the process ends.
    static ScriptLogPool* instance();

    explicit ScriptLogPool(QObject* parent = nullptr);

    // Into the current page. A full page starts a new one, and the page two before the current
    // goes, so at most the last two full pages and the current one are kept.
    void append(const LogItem& item);

    qsizetype pageCount() const;
    // Oldest first; an index outside the pages gives an empty list.
    QList<LogItem> page(qsizetype index) const;

Q_SIGNALS:
    void appended(const Tavrin::Selvo::Framework::ScriptLogPool::LogItem& item);

private:
    mutable QMutex m_mutex;
    QList<QList<LogItem>> m_pages;
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::ScriptLogPool::LogItem)
