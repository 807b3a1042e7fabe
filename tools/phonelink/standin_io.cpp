#include "standin_io.hpp"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace Tavrin::Selvo::PhoneLink
{

void record(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

CommandReader::CommandReader(std::function<void(const QStringList&)> handle, QObject* parent)
    : QObject(parent), m_handle(std::move(handle))
{
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CommandReader::readLine);
}

void CommandReader::readLine()
{
    char chunk[4096];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0)
    {
        m_notifier->setEnabled(false);
        if (m_quitAtEnd)
            QCoreApplication::quit();
        return;
    }
    m_buffer.append(chunk, n);
    qsizetype end;
    while ((end = m_buffer.indexOf('\n')) >= 0)
    {
        const QString line = QString::fromUtf8(m_buffer.left(end)).trimmed();
        m_buffer.remove(0, end + 1);
        if (!line.isEmpty())
        {
            m_handle(line.split(u' ', Qt::SkipEmptyParts));
        }
    }
}

} // namespace Tavrin::Selvo::PhoneLink
