/*
 * Catches the object behind Qt's connection to the sound server while it is being made, tests
 * whether a server listens, and asks that object to connect again. findConnection() has to come
 * before other uses of audio: it puts two callbacks into Qt's hook table for the length of one
 * call and keeps the object it finds in connection(). reconnect() works through that pointer and
 * returns false without it, while serverAnswers() needs only the environment and the local
 * sockets.
 */
#include "input/sound_server_watch.hpp"

#include <QAudioDevice>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QString>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Qt's hooks for debugging tools (qhooks_p.h): a table of callbacks, among them one called with
// every QObject made and one with every QObject destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace Tavrin::Selvo::Vevo::SoundServerWatch
{
namespace
{

// The table's entries used here.
constexpr int hookDataVersion = 0;
constexpr int addObjectHook = 3;
constexpr int removeObjectHook = 4;

using ObjectCallback = void (*)(QObject*);

struct Made
{
    QMutex mutex;
    QSet<QObject*> objects;
    quintptr previousAdd = 0;
    quintptr previousRemove = 0;
};

Made* made = nullptr; // only while the first use of the audio is made

// Runs inside QObject's constructor, before the derived class is built, so it keeps just the
// pointer; findConnection() reads the class name later. The lock is let go before the earlier hook
// is called, since that hook may itself make a QObject and come back here.
void added(QObject* object)
{
    {
        const QMutexLocker locker(&made->mutex);
        made->objects.insert(object);
    }
    if (made->previousAdd)
        reinterpret_cast<ObjectCallback>(made->previousAdd)(object);
}

// Forgets objects destroyed in the meantime, so that findConnection() does not ask a dead one for
// its class name.
void removed(QObject* object)
{
    {
        const QMutexLocker locker(&made->mutex);
        made->objects.remove(object);
    }
    if (made->previousRemove)
        reinterpret_cast<ObjectCallback>(made->previousRemove)(object);
}

// The QPointer turns null once Qt destroys the engine, and reconnect() then returns false.
QPointer<QObject>& connection()
{
    static QPointer<QObject> engine;
    return engine;
}

bool socketListens(const QByteArray& path)
{
    sockaddr_un address{};
    // The path must leave room for a closing zero, which the zeroed address supplies: where
    // sun_path has 108 bytes, as on Linux, 107 still fit.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A full backlog (EAGAIN) still means that a server listens.
    const bool listens = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
                         errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return listens;
}

} // namespace

void findConnection()
{
    static bool done = false;
    if (std::exchange(done, true))
    {
        return;
    }
    if (qtHookData[hookDataVersion] < 1)
    {
        (void)QMediaDevices::audioInputs();
        return;
    }
    Made watch;
    made = &watch;
    // Hooks already set by a debugging tool are remembered, called on from ours and put back
    // afterwards.
    watch.previousAdd = std::exchange(qtHookData[addObjectHook], reinterpret_cast<quintptr>(&added));
    watch.previousRemove = std::exchange(qtHookData[removeObjectHook], reinterpret_cast<quintptr>(&removed));
    (void)QMediaDevices::audioInputs();
    qtHookData[addObjectHook] = watch.previousAdd;
    qtHookData[removeObjectHook] = watch.previousRemove;
    {
        const QMutexLocker locker(&watch.mutex);
        for (QObject* object : std::as_const(watch.objects))
        {
            if (qstrcmp(object->metaObject()->className(), "QPulseAudioEngine") == 0)
            {
                connection() = object;
            }
        }
    }
    made = nullptr;
    if (!connection())
    {
        qDebug() << "The sound server's connection was not found; it is not brought back once lost";
    }
}

Answer serverAnswers()
{
    QList<QByteArray> sockets;
    bool network = false;
    const QByteArray servers = qgetenv("PULSE_SERVER");
    if (!servers.trimmed().isEmpty())
    {
        // "{id}unix:/run/a tcp:host" gives the socket /run/a and sets network; the machine id is
        // cut off without being compared.
        for (QByteArray server : servers.simplified().split(' '))
        {
            // "{machine id}address" names a server of one machine only.
            if (server.startsWith('{') && server.contains('}'))
                server = server.mid(server.indexOf('}') + 1);
            if (server.startsWith("unix:"))
                sockets.append(server.mid(5));
            else if (server.startsWith('/'))
                sockets.append(server);
            else
                network = true;
        }
    }
    else
    {
        QByteArray runtime = qgetenv("PULSE_RUNTIME_PATH");
        if (runtime.isEmpty())
            runtime = qgetenv("XDG_RUNTIME_DIR") + "/pulse";
        sockets.append(runtime + "/native");
    }
    for (const QByteArray& path : std::as_const(sockets))
    {
        if (socketListens(path))
            return Answer::Yes;
    }
    // One listening socket is enough for Yes. Unknown is left for a list that names a network
    // server and has no local one listening.
    return network ? Answer::Unknown : Answer::No;
}

bool reconnect()
{
    static QElapsedTimer last;
    QObject* engine = connection();
    if (!engine || (last.isValid() && last.elapsed() < 10000))
    {
        return false;
    }
    // Started only when a request really goes out, so calls that come too soon do not lengthen the
    // ten seconds.
    last.start();
    qInfo() << "Connecting to the sound server again";
    return QMetaObject::invokeMethod(engine, "onContextFailed", Qt::QueuedConnection);
}

} // namespace Tavrin::Selvo::Vevo::SoundServerWatch
