#pragma once
// Starts the online stand-in on a port of the system's choosing, with a private data folder and
// an optional configuration, and points the process's deployment at it. The stand-in ends with
// the fixture (its standard input closes).

#include "online/deployment.hpp"

#include <standin_process.hpp>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

namespace Tavrin::Selvo::Testing
{

class OnlineStandin
{
public:
    // Fails the calling test (gtest ASSERT) when the stand-in does not start.
    explicit OnlineStandin(const QJsonObject& config = {}, int requestTimeoutMs = 60000);
    ~OnlineStandin();

    bool started() const { return m_process.port() != 0; }
    QString baseUrl() const { return m_process.baseUrl(); }
    QString dataDir() const { return m_data.path(); }
    // The access log's lines as JSON objects.
    QList<QJsonObject> accessLog() const;

private:
    QTemporaryDir m_data;
    ::Tavrin::Selvo::OnlineStandin::StandinProcess m_process;
    Online::Deployment m_previous;
};

// The maintenance tool stand-in as "maintenancetool" in the "bin" folder of an install tree of its
// own, with its configuration beside it.
class ToolFolder
{
public:
    explicit ToolFolder(const QJsonObject& config);
    QString folder() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString path() const { return m_dir.filePath(QStringLiteral("bin/maintenancetool")); }
    // The argument lists of the calls so far, in order.
    QList<QStringList> calls() const;
    // Names the online services of the install tree (its share/selvo-vevo/deployment.ini).
    void setDeploymentService(const QString& url) const;

private:
    QTemporaryDir m_dir;
};

// A tool configuration with the program's root package installed at `installed`, offered by the
// stand-in's repository; `more` adds keys.
QJsonObject toolConfig(const OnlineStandin& standin, const QString& installed, QJsonObject more = {});

// Runs the event loop until `done` holds or the time runs out; returns `done()`.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(60));

} // namespace Tavrin::Selvo::Testing
