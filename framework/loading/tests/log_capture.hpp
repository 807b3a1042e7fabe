/*
 * Construction swaps the process-wide Qt message handler for a static function, which reaches the
 * live object through one static pointer and appends to its lists; destruction puts the previous
 * handler back. Captured lines are not passed on to that handler. As there is a single pointer,
 * one capture must end before the next begins.
 */
#pragma once

// Collects the Qt log lines written while it lives.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    // A copy's destructor would restore the handler and clear the pointer while the original still
    // lives.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& warnings() const { return m_warnings; }
    const QStringList& all() const { return m_all; }
    bool hasWarning(const QString& part) const
    {
        for (const QString& w : m_warnings)
        {
            if (w.contains(part))
                return true;
        }
        return false;
    }
    int countWarnings(const QString& part) const
    {
        int n = 0;
        for (const QString& w : m_warnings)
            n += w.contains(part) ? 1 : 0;
        return n;
    }

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (LogCapture* c = current())
        {
            c->m_all.append(text);
            if (type == QtWarningMsg)
                c->m_warnings.append(text);
        }
    }

    QtMessageHandler m_previous;
    QStringList m_warnings;
    QStringList m_all;
};
