#pragma once

// A sound server that has hung, for the tests of what the program does beside one. Header-only.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace vevo::testsupport
{

// A local socket at `path` that takes every connection (the system queues them) and on which
// nothing ever reads or answers. No event loop serves it.
class HungSocket
{
public:
    explicit HungSocket(const QString& path)
    {
        QFile::remove(path);
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_socket < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
            return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_listening = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                      ::listen(m_socket, 128) == 0;
        m_path = path;
    }
    ~HungSocket()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        if (m_listening)
            QFile::remove(m_path);
    }
    HungSocket(const HungSocket&) = delete;
    HungSocket& operator=(const HungSocket&) = delete;

    bool isListening() const { return m_listening; }

private:
    int m_socket = -1;
    bool m_listening = false;
    QString m_path;
};

} // namespace vevo::testsupport
