#pragma once
// The keyring daemon stand-in (tools/keyringstandin) on the test's own session bus: the test runs
// inside dbus-run-session, and the stand-in answers every keychain call after the delay asked for.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

class KeyringStandIn
{
public:
    explicit KeyringStandIn(int delayMs)
    {
        m_process.setProgram(QStringLiteral(VEVO_KEYRING_STANDIN));
        m_process.setArguments({QStringLiteral("--delay-ms"), QString::number(delayMs)});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_ready = QTest::qWaitFor(
                      [this]
                      {
                          read();
                          return m_output.contains(QLatin1String("ready\n")) ||
                                 m_process.state() == QProcess::NotRunning;
                      },
                      30000) &&
                  m_output.contains(QLatin1String("ready\n"));
    }

    ~KeyringStandIn()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
        {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    bool ready() const { return m_ready; }

    // The calls answered so far.
    int answered()
    {
        read();
        const QRegularExpression line(QStringLiteral("answered (\\d+)\\n"));
        int count = 0;
        for (auto match = line.globalMatch(m_output); match.hasNext();)
        {
            count = match.next().captured(1).toInt();
        }
        return count;
    }

private:
    void read() { m_output += QString::fromUtf8(m_process.readAllStandardOutput()); }

    QProcess m_process;
    QString m_output;
    bool m_ready = false;
};

} // namespace Tavrin::Selvo::Testing
