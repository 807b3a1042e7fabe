#include "standin_process.hpp"

#include <QElapsedTimer>

namespace Tavrin::Selvo::OnlineStandin
{

StandinProcess::~StandinProcess()
{
    if (m_process.state() == QProcess::NotRunning)
    {
        return;
    }
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(30000))
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
}

bool StandinProcess::start(const QString& program, const QString& dataDir, const QString& configFile)
{
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir,
                          QStringLiteral("--end-with-stdin")};
    if (!configFile.isEmpty())
    {
        arguments << QStringLiteral("--config") << configFile;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    QElapsedTimer timer;
    timer.start();
    while (!m_output.contains('\n') && timer.elapsed() < 60000 && m_process.state() != QProcess::NotRunning)
    {
        m_process.waitForReadyRead(1000);
        m_output += m_process.readAll();
    }
    const qsizetype colon = m_output.lastIndexOf(':');
    m_port = colon < 0 ? 0 : static_cast<quint16>(m_output.mid(colon + 1).trimmed().toUInt());
    return m_port != 0;
}

QString StandinProcess::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace Tavrin::Selvo::OnlineStandin
