#pragma once

// Collects the Qt log lines written while it lives, with their level and category, and keeps
// them from the handler that was installed before (the test output stays quiet). A capture made
// while another lives takes the lines until it goes, then the outer one collects again.
// Header-only: the users link Qt.

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vevo::testsupport
{

struct LogLine
{
    QtMsgType type;
    QString category;
    QString text;
};

class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker lock(&mutex());
        m_outer = current();
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        QMutexLocker lock(&mutex());
        qInstallMessageHandler(m_previous);
        current() = m_outer;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line in the order written.
    const QList<LogLine>& messages() const { return m_messages; }
    // The texts of every line, or of the lines of one level, in the order written.
    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        QStringList result;
        for (const LogLine& line : m_messages)
            result << line.text;
        return result;
    }
    QStringList warnings() const { return lines(QtWarningMsg); }

    QStringList lines(QtMsgType type) const
    {
        QMutexLocker lock(&mutex());
        QStringList result;
        for (const LogLine& line : m_messages)
        {
            if (line.type == type)
                result << line.text;
        }
        return result;
    }
    // Whether a line of that level holds the text.
    bool contains(QtMsgType type, const QString& part) const { return count(type, part) > 0; }
    bool hasWarning(const QString& part) const { return contains(QtWarningMsg, part); }
    int countWarnings(const QString& part) const { return count(QtWarningMsg, part); }

    void clear()
    {
        QMutexLocker lock(&mutex());
        m_messages.clear();
    }

private:
    int count(QtMsgType type, const QString& part) const
    {
        int n = 0;
        for (const LogLine& line : m_messages)
            n += line.type == type && line.text.contains(part) ? 1 : 0;
        return n;
    }

    // Worker threads log too (loaders, timers): the lists grow under the lock.
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        QMutexLocker lock(&mutex());
        if (LogCapture* c = current())
        {
            c->m_messages.append({type, QString::fromLatin1(context.category), text});
        }
    }

    QtMessageHandler m_previous = nullptr;
    LogCapture* m_outer = nullptr;
    QList<LogLine> m_messages;
};

} // namespace vevo::testsupport
