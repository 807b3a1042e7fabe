#pragma once
// Starts one of the phone link's stand-ins and reads its records; the stand-in ends when the
// test closes its standard input (or is killed as the object goes).

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

class StandIn
{
public:
    StandIn(const QString& program, const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { collect(); });
        m_process.start(program, arguments);
    }
    ~StandIn()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
        {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool started() { return m_process.waitForStarted(10000); }
    void command(const QString& line) { m_process.write((line + u'\n').toUtf8()); }

    // Waits (the event loop runs) until a record begins with `prefix` and returns its remainder;
    // an empty string when none came within the time.
    QString waitFor(const QString& prefix, int timeoutMSecs = 20000)
    {
        QString found;
        (void)QTest::qWaitFor(
            [&]
            {
                for (qsizetype i = m_seen; i < m_lines.size(); ++i)
                {
                    if (m_lines[i].startsWith(prefix))
                    {
                        found = m_lines[i].mid(prefix.size());
                        m_seen = i + 1;
                        return true;
                    }
                }
                return false;
            },
            timeoutMSecs);
        return found;
    }
    // Waits until `count` records begin with `prefix`; true when they came.
    bool waitForCount(const QString& prefix, int count, int timeoutMSecs = 20000)
    {
        return QTest::qWaitFor([&] { return linesStartingWith(prefix).size() >= count; }, timeoutMSecs);
    }
    QStringList linesStartingWith(const QString& prefix) const
    {
        QStringList result;
        for (const QString& line : m_lines)
        {
            if (line.startsWith(prefix))
            {
                result.append(line.mid(prefix.size()));
            }
        }
        return result;
    }
    const QStringList& lines() const { return m_lines; }

private:
    void collect()
    {
        m_buffer.append(m_process.readAllStandardOutput());
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0)
        {
            m_lines.append(QString::fromUtf8(m_buffer.left(end)));
            m_buffer.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
    qsizetype m_seen = 0;
};
