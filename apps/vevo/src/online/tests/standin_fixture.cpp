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
    QString configFile;
    if (!config.isEmpty())
    {
        QFile file(m_data.filePath(QStringLiteral("config.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        configFile = file.fileName();
    }
    EXPECT_TRUE(m_process.start(QStringLiteral(VEVO_ONLINE_STANDIN), m_data.filePath(QStringLiteral("data")),
                                configFile))
        << "the stand-in did not start: " << m_process.output().constData();
    Online::Deployment deployment;
    deployment.onlineServiceUrl = baseUrl();
    deployment.developmentServiceUrl = baseUrl();
    deployment.requestTimeoutMs = requestTimeoutMs;
    Online::Deployment::set(deployment);
}

OnlineStandin::~OnlineStandin()
{
    Online::Deployment::set(m_previous);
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
