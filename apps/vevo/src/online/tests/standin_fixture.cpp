#include "standin_fixture.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

OnlineStandin::OnlineStandin(const QJsonObject& config, int requestTimeoutMs)
    : m_previous(Online::Deployment::current())
{
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                          m_data.filePath(QStringLiteral("data")), QStringLiteral("--end-with-stdin")};
    if (!config.isEmpty())
    {
        QFile file(m_data.filePath(QStringLiteral("config.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        file.close();
        arguments << QStringLiteral("--config") << file.fileName();
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(VEVO_ONLINE_STANDIN), arguments);
    QByteArray line;
    QElapsedTimer timer;
    timer.start();
    while (!line.contains('\n') && timer.elapsed() < 60000 && m_process.state() != QProcess::NotRunning)
    {
        m_process.waitForReadyRead(1000);
        line += m_process.readAll();
    }
    const qsizetype colon = line.lastIndexOf(':');
    m_port = colon < 0 ? 0 : static_cast<quint16>(line.mid(colon + 1).trimmed().toUInt());
    EXPECT_NE(m_port, 0) << "the stand-in did not start: " << line.constData();
    Online::Deployment deployment;
    deployment.onlineServiceUrl = baseUrl();
    deployment.developmentServiceUrl = baseUrl();
    deployment.requestTimeoutMs = requestTimeoutMs;
    Online::Deployment::set(deployment);
}

OnlineStandin::~OnlineStandin()
{
    Online::Deployment::set(m_previous);
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(30000))
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
}

QString OnlineStandin::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QList<QJsonObject> OnlineStandin::accessLog() const
{
    QFile file(m_data.filePath(QStringLiteral("data/access.log")));
    QList<QJsonObject> lines;
    if (file.open(QIODevice::ReadOnly))
    {
        for (const QByteArray& line : file.readAll().split('\n'))
        {
            if (!line.isEmpty())
            {
                lines.append(QJsonDocument::fromJson(line).object());
            }
        }
    }
    return lines;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeout.count())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(1);
    }
    return done();
}

} // namespace Tavrin::Selvo::Testing
