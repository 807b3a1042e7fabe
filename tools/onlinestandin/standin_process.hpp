#pragma once
// Runs the stand-in as a child on a port of the system's choosing. It ends when this object
// closes its standard input, or with the process that started it.

#include <QProcess>
#include <QString>

namespace Tavrin::Selvo::OnlineStandin
{

class StandinProcess
{
public:
    StandinProcess() = default;
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;
    ~StandinProcess();

    // False when the program does not report its port within a minute; `output` then holds what
    // it printed.
    bool start(const QString& program, const QString& dataDir, const QString& configFile = {});
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
    quint16 m_port = 0;
};

} // namespace Tavrin::Selvo::OnlineStandin
