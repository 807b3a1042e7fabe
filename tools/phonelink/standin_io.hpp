#pragma once
// What both stand-ins share with the tests that start them: records go to standard output, one
// line each, flushed at once; commands come from standard input, one line each; the end of
// standard input ends the program, so a stand-in never outlives the test that started it, unless
// it runs with --loop (until it is killed, as a device that keeps running).

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QSocketNotifier;

namespace Tavrin::Selvo::PhoneLink
{

void record(const QString& line);

class CommandReader : public QObject
{
    Q_OBJECT

public:
    // Calls `handle` with the words of each command line.
    explicit CommandReader(std::function<void(const QStringList& words)> handle, QObject* parent = nullptr);
    // With false the end of standard input only ends the commands; the program runs on.
    void setQuitAtEnd(bool quit) { m_quitAtEnd = quit; }

private:
    void readLine();

    std::function<void(const QStringList&)> m_handle;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_buffer;
    bool m_quitAtEnd = true;
};

} // namespace Tavrin::Selvo::PhoneLink
