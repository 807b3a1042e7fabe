#include "standin_fixture.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

// The initialiser saves the deployment in force before the body replaces it. Fixtures that overlap
// must therefore end in reverse order, or an outdated deployment is put back.
OnlineStandin::OnlineStandin(const QJsonObject& config, int requestTimeoutMs)
    : m_previous(Online::Deployment::current())
{
    QString configFile;
    if (!config.isEmpty())
    {
        // The block closes the file before the process starts, so the buffered JSON is on disk
        // when its name is handed over.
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
            // A newline at the end of the log makes split() yield an empty last part, which would
            // otherwise be counted as an entry.
            if (!line.isEmpty())
            {
                lines.append(QJsonDocument::fromJson(line).object());
            }
        }
    }
    return lines;
}

ToolFolder::ToolFolder(const QJsonObject& config)
{
    EXPECT_TRUE(QDir().mkpath(folder()));
    // QFile::copy() creates no folders, hence the mkpath() before it; it does carry over the
    // permissions, so the copy stays executable.
    EXPECT_TRUE(QFile::copy(QStringLiteral(VEVO_ONLINE_STANDIN), path()));
    QFile file(QDir(folder()).filePath(QStringLiteral("maintenancetool.json")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(config).toJson());
}

void ToolFolder::setDeploymentService(const QString& url) const
{
    EXPECT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("share/selvo-vevo"))));
    QFile file(m_dir.filePath(QStringLiteral("share/selvo-vevo/deployment.ini")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("onlineServiceUrl=" + url.toUtf8() + '\n');
}

QList<QStringList> ToolFolder::calls() const
{
    QFile file(QDir(folder()).filePath(QStringLiteral("maintenancetool.log")));
    QList<QStringList> calls;
    // Without a log file the result is an empty list, the same as for no calls.
    if (!file.open(QIODevice::ReadOnly))
    {
        return calls;
    }
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        if (!line.isEmpty())
        {
            QStringList arguments;
            for (const QJsonValue& value : QJsonDocument::fromJson(line).array())
            {
                arguments.append(value.toString());
            }
            calls.append(arguments);
        }
    }
    return calls;
}

QJsonObject toolConfig(const OnlineStandin& standin, const QString& installed, QJsonObject more)
{
    // insert() replaces an existing key, so "installed" or "repository" passed in `more` is
    // overwritten here.
    more.insert(QStringLiteral("installed"),
                QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("com.tavrin.selvo.vevo")},
                                       {QStringLiteral("displayname"), QStringLiteral("selvo VEVO")},
                                       {QStringLiteral("version"), installed},
                                       {QStringLiteral("size"), 100}}});
    more.insert(QStringLiteral("repository"), standin.baseUrl() + QStringLiteral("/repository"));
    return more;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeout.count())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents() returns at once when nothing is pending; the short sleep keeps the loop
        // from using a full core.
        QThread::msleep(1);
    }
    // Asked again so that a condition met in the last round counts even though the time is up.
    // `done` must therefore tolerate repeated calls.
    return done();
}

} // namespace Tavrin::Selvo::Testing
