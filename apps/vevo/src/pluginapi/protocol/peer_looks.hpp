#pragma once
// Looks at the far end of a connection whose plug-in runs on this machine: how much of what it was
// sent waits there unread, and how much of what it sends waits there unsent. The system's socket
// tables tell it (sock_diag); asking them costs a few system calls, so the asking is done on a
// thread of its own, never on the thread that serves the plug-ins, and the answer is handed back.

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QTcpSocket;

namespace Tavrin::Selvo::PluginApi
{

// The two queues of a plug-in's socket at one look; -1 where they could not be told.
struct PeerQueues
{
    qint64 unread = -1;
    qint64 unsent = -1;
};

// The far end of one local connection, as the system's socket tables name it.
struct PeerEnd
{
    int family = 0;
    quint16 port = 0;
    quint16 localPort = 0;
    quint32 address[4] = {};
    quint32 localAddress[4] = {};

    // The plug-in's end of the socket, when it is on this machine; false otherwise.
    static bool of(const QTcpSocket* tcp, PeerEnd& end);
};

class PeerLooks
{
public:
    // Told on the looking thread, with the key the look was asked with.
    using Answer = std::function<void(quint64 key, PeerQueues queues)>;

    explicit PeerLooks(Answer answer);
    // Waits for the look under way, if any; the others asked are dropped.
    ~PeerLooks();

    void look(quint64 key, const PeerEnd& end);

private:
    void run();

    Answer m_answer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<quint64, PeerEnd>> m_asked;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace Tavrin::Selvo::PluginApi
