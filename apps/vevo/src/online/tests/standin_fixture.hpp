#pragma once
// Starts the online stand-in on a port of the system's choosing, with a private data folder and
// an optional configuration, and points the process's deployment at it. The stand-in ends with
// the fixture (its standard input closes).

#include "online/deployment.hpp"

#include <standin_process.hpp>

#include <QJsonObject>
#include <QList>
#include <QString>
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

// Runs the event loop until `done` holds or the time runs out; returns `done()`.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(60));

} // namespace Tavrin::Selvo::Testing
