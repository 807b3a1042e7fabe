#pragma once
// The process-wide script log: console output of user scripts and the errors their engines
// report, kept in numbered pages of 10000 of which the newest three stay, so that a chatty script
// cannot grow it without bound. Scripts run on the GUI thread; appending is locked all the same,
// as the message handler may be reached from any thread. appended is emitted on the appending
// thread.

#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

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

    static constexpr int pageSize = 10000;
    static constexpr int keptPages = 3;

    // Made on first use; lives until the process ends.
    static ScriptLogPool* instance();

    explicit ScriptLogPool(QObject* parent = nullptr);

    // Into the newest page; a full page starts the next one, and the page two before it goes.
    void append(const LogItem& item);
    void clear();

    // Number of the newest page; 0 at start and after clear.
    int currentPage() const;
    // Items in the newest page.
    int currentLine() const;
    // Number of the oldest kept page.
    int offsetPage() const;
    // Items over all kept pages.
    int allLine() const;
    // Counted from the oldest kept item. Copies: a position outside the kept items gives an empty
    // item.
    LogItem log(int index) const;
    LogItem log(int row, int page) const;

Q_SIGNALS:
    void appended(const Tavrin::Selvo::Framework::ScriptLogPool::LogItem& log);
    void cleared();

private:
    int oldestKeptPage() const;
    LogItem itemAt(int row, int page) const;

    mutable QMutex m_mutex;
    int m_currentPage = 0;
    QMap<int, QVector<LogItem>> m_pages;
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::ScriptLogPool::LogItem)
