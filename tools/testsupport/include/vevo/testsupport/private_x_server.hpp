#pragma once

// An X server of the test's own (Xvfb on a display number it picks itself) that the test can take
// away while a client runs on it, as a logout or a crashed X server takes a desktop's display.
// Killed, if still there, when the object goes.

#include <vevo/testsupport/patience.hpp>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vevo::testsupport
{

class PrivateXServer
{
public:
    // `screen` as Xvfb takes it ("WIDTHxHEIGHTxDEPTH"); the server has GLX for OpenGL clients.
    explicit PrivateXServer(const QString& screen = QStringLiteral("320x240x24"))
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", screen, "+extension", "GLX", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(windowPatienceMs))
            return;
        while (!m_server.canReadLine() && m_server.waitForReadyRead(windowPatienceMs))
        {
        }
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_display = ":" + number;
    }
    ~PrivateXServer() { kill(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N"; empty when the server did not start.
    QByteArray display() const { return m_display; }

    // Takes the server away at once (SIGKILL): its clients' connections break.
    void kill()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(windowPatienceMs);
    }

private:
    QProcess m_server;
    QByteArray m_display;
};

} // namespace vevo::testsupport
