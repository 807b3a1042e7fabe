#pragma once
// Runs the peer program (tools/collabpeer) for a test and reads its JSON lines back. It takes
// commands on a pipe and ends with it (--end-with-stdin), or it runs as a person starts it in the
// background: the arguments as given, standard input the null device, ended by SIGTERM.

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <functional>

namespace Tavrin::Selvo::Beam::Testing
{

class CollabPeerProcess
{
public:
    enum Input
    {
        Commands,
        NoInput
    };

    explicit CollabPeerProcess(const QStringList& arguments, Input input = Commands) : m_input(input)
    {
        m_process.setProgram(QStringLiteral(VEVO_COLLAB_PEER_PATH));
        if (input == Commands)
        {
            m_process.setArguments(QStringList{QStringLiteral("--end-with-stdin")} + arguments);
        }
        else
        {
            m_process.setArguments(arguments);
            m_process.setStandardInputFile(QProcess::nullDevice());
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_process.waitForStarted(30000);
    }
    ~CollabPeerProcess()
    {
        if (m_input == Commands)
        {
            m_process.closeWriteChannel();
        }
        else
        {
            m_process.terminate();
        }
        if (!m_process.waitForFinished(10000))
        {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    CollabPeerProcess(const CollabPeerProcess&) = delete;
    CollabPeerProcess& operator=(const CollabPeerProcess&) = delete;

    // Written at once: the process's buffer is otherwise only written from an event loop.
    void send(const QString& command)
    {
        m_process.write((command + QLatin1Char('\n')).toUtf8());
        m_process.waitForBytesWritten(30000);
    }

    // The first line from `from` on (an index into lines()) that matches, waiting for it; an empty
    // object when none came in time.
    QJsonObject waitFor(const std::function<bool(const QJsonObject&)>& match, int timeoutMs = 60000,
                        qsizetype from = 0)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;)
        {
            for (qsizetype i = from; i < m_lines.size(); ++i)
            {
                if (match(m_lines.at(i)))
                {
                    return m_lines.at(i);
                }
            }
            from = m_lines.size();
            const qint64 left = timeoutMs - timer.elapsed();
            if (left <= 0 || m_process.state() == QProcess::NotRunning)
            {
                readLines();
                return {};
            }
            m_process.waitForReadyRead(int(std::min<qint64>(left, 200)));
            readLines();
        }
    }
    QJsonObject waitForEvent(const QString& event, int timeoutMs = 60000, qsizetype from = 0)
    {
        return waitFor([&event](const QJsonObject& line)
                       { return line.value(QLatin1String("event")) == event; },
                       timeoutMs, from);
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Ends the program as a crash does: it says goodbye to nobody.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    const QList<QJsonObject>& lines()
    {
        readLines();
        return m_lines;
    }
    QStringList events(const QString& name)
    {
        QStringList result;
        for (const QJsonObject& line : lines())
        {
            if (line.value(QLatin1String("event")).toString() == name)
            {
                result << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
            }
        }
        return result;
    }

private:
    void readLines()
    {
        while (m_process.canReadLine())
        {
            m_lines.append(QJsonDocument::fromJson(m_process.readLine()).object());
        }
    }

    Input m_input;
    QProcess m_process;
    QList<QJsonObject> m_lines;
};

} // namespace Tavrin::Selvo::Beam::Testing
