#include "library/tracker_link.hpp"

#include "library/tracker_wire.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace mediapipe::tracker_link
{

namespace
{

using Clock = std::chrono::steady_clock;

// A dead tracker process is started again at most this often.
constexpr auto RestartInterval = std::chrono::seconds(5);
// Generous, for a loaded machine: the browser starts, then a solution compiles its graph.
constexpr int StartTimeoutMs = 60000;
constexpr int AnswerTimeoutMs = 180000;

struct Link
{
    std::mutex mutex;
    std::string dataFolder;
    QSet<QString> logged;
    // By kind, face (0) and hands (1): each kind has a tracker process of its own.
    std::mutex startMutex[2];
    std::optional<Clock::time_point> lastStart[2];
};

Link& link()
{
    static Link instance;
    return instance;
}

void logOnce(const QString& text)
{
    Link& l = link();
    std::lock_guard lock(l.mutex);
    if (!l.logged.contains(text))
    {
        l.logged.insert(text);
        qWarning().noquote() << text;
    }
}

bool alive(qint64 pid)
{
    // An ended child that nobody reaped yet is a zombie ("Z") in its status line.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
    {
        return false;
    }
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

bool connectTo(QLocalSocket& socket, bool hands, int timeoutMs)
{
    socket.connectToServer(serverName(hands));
    return socket.waitForConnected(timeoutMs);
}

// Starts the tracker process of the kind unless one was started less than the restart interval
// ago, and waits until it serves. False with the reason otherwise.
bool startTracker(bool hands, QString& failure)
{
    Link& l = link();
    std::lock_guard lock(l.startMutex[hands]);
    {
        // Another tracker may have started it while this one waited for the lock.
        QLocalSocket probe;
        if (connectTo(probe, hands, 1000))
        {
            return true;
        }
    }
    std::optional<Clock::time_point>& lastStart = l.lastStart[hands];
    if (lastStart && Clock::now() - *lastStart < RestartInterval)
    {
        failure = QStringLiteral("the tracker process is not running");
        return false;
    }
    std::string dataFolder;
    {
        std::lock_guard data(l.mutex);
        dataFolder = l.dataFolder;
    }
    if (dataFolder.empty())
    {
        failure = QStringLiteral("no data folder was set");
        return false;
    }
    const QString folder = QString::fromStdString(dataFolder);
    const QString program = folder + QStringLiteral("/selvo-vevo-mediapipe");
    if (!QFileInfo(program).isExecutable())
    {
        failure = QStringLiteral("the tracker program %1 is missing").arg(program);
        return false;
    }
    lastStart = Clock::now();
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--server"), serverName(hands), QStringLiteral("--data"),
                          folder + QStringLiteral("/mediapipe"), QStringLiteral("--watch"),
                          QString::number(QCoreApplication::applicationPid())});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
    {
        failure = QStringLiteral("the tracker program did not start");
        return false;
    }
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired())
    {
        QLocalSocket socket;
        if (connectTo(socket, hands, 200))
        {
            return true;
        }
        if (!alive(pid))
        {
            // A second process that found the name taken ends too: the first one serves.
            QLocalSocket again;
            if (connectTo(again, hands, 200))
            {
                return true;
            }
            failure = QStringLiteral("the tracker process ended at start (no display or no WebGL?)");
            return false;
        }
        QThread::msleep(50);
    }
    failure = QStringLiteral("the tracker process did not answer in time");
    return false;
}

// Writes all of `bytes` to the socket, straight and in large pieces: a frame through Qt's socket
// buffer goes in small chunks, many times slower. Qt's own write buffer is empty meanwhile.
bool sendAll(int descriptor, const QByteArray& bytes, const QDeadlineTimer& deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size())
    {
        const ssize_t n =
            ::send(descriptor, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
        {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        {
            return false;
        }
        pollfd wait{descriptor, POLLOUT, 0};
        if (deadline.hasExpired() ||
            ::poll(&wait, 1, int(std::min<qint64>(deadline.remainingTime(), 1000))) < 0)
        {
            return false;
        }
    }
    return true;
}

// One request and its whole answer; the answer may be cut. None when no process serves, with the
// reason in `failure`.
std::optional<QByteArray> exchange(const wire::Request& request, bool hands, bool mayStart, QString& failure)
{
    auto connected = std::make_unique<QLocalSocket>();
    if (!connectTo(*connected, hands, 2000))
    {
        // A socket whose connection failed does not connect again: a new one after the start.
        connected = std::make_unique<QLocalSocket>();
        if (!mayStart || !startTracker(hands, failure) || !connectTo(*connected, hands, 2000))
        {
            if (failure.isEmpty())
            {
                failure = QStringLiteral("the tracker process is not running");
            }
            return std::nullopt;
        }
    }
    QLocalSocket& socket = *connected;
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    // Room for a whole camera frame where the system allows it: fewer hand-offs to the reader.
    const int room = int(std::min<qsizetype>(request.pixels.size() + 4096, 4 << 20));
    ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    if (!sendAll(int(socket.socketDescriptor()), wire::encodeHeader(request), deadline) ||
        !sendAll(int(socket.socketDescriptor()), request.pixels, deadline))
    {
        failure = QStringLiteral("the tracker process did not take the frame");
        return std::nullopt;
    }
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
    {
        socket.waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(deadline.remainingTime(), 1000))));
        answer.append(socket.readAll());
    }
    answer.append(socket.readAll());
    return answer;
}

class RemoteTracker
{
public:
    explicit RemoteTracker(bool hands) : hands(hands) {}
    ~RemoteTracker()
    {
        if (id != 0)
        {
            wire::Request close;
            close.kind = wire::Kind::Close;
            close.tracker = id;
            QString ignored;
            exchange(close, hands, false, ignored);
        }
    }

    // The answer to one frame; none when it failed. When the library cannot run at all,
    // `unavailable` receives the text that says why, logged once.
    std::optional<wire::Reply> run(const unsigned char* rgb, int width, int height, QString& unavailable)
    {
        std::optional<wire::Reply> reply = process(rgb, width, height, unavailable);
        if (!unavailable.isEmpty())
        {
            unavailable = QStringLiteral("MediaPipe is not available: ") + unavailable;
            logOnce(unavailable);
        }
        return reply;
    }

private:
    std::optional<wire::Reply> process(const unsigned char* rgb, int width, int height, QString& unavailable)
    {
        if (width <= 0 || height <= 0 || width > wire::MaxSide || height > wire::MaxSide)
        {
            return std::nullopt;
        }
        wire::Request request;
        request.width = quint32(width);
        request.height = quint32(height);
        // Sent straight from the caller's buffer, which outlives the request.
        request.pixels =
            QByteArray::fromRawData(reinterpret_cast<const char*>(rgb), qsizetype(width) * height * 3);
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            if (id == 0 && !create(unavailable))
            {
                return std::nullopt;
            }
            request.tracker = id;
            const std::optional<wire::Reply> reply = call(request, unavailable);
            if (!reply)
            {
                return std::nullopt;
            }
            if (reply->status == wire::Status::UnknownTracker)
            {
                id = 0; // the process was started again: a new page
                continue;
            }
            if (reply->status != wire::Status::Ok)
            {
                unavailable = reply->text;
                return std::nullopt;
            }
            return reply;
        }
        return std::nullopt;
    }

    bool create(QString& unavailable)
    {
        wire::Request request;
        request.kind = hands ? wire::Kind::CreateHands : wire::Kind::CreateFaceMesh;
        const std::optional<wire::Reply> reply = call(request, unavailable);
        if (!reply || reply->status != wire::Status::Ok || reply->tracker == 0)
        {
            return false;
        }
        id = reply->tracker;
        return true;
    }

    std::optional<wire::Reply> call(const wire::Request& request, QString& unavailable)
    {
        QString failure;
        const std::optional<QByteArray> bytes = exchange(request, hands, true, failure);
        if (!bytes)
        {
            unavailable = failure;
            return std::nullopt;
        }
        if (bytes->isEmpty())
        {
            // Closed without a word: the process ended while it had the request.
            unavailable = QStringLiteral("the tracker process ended");
            return std::nullopt;
        }
        std::optional<wire::Reply> reply = wire::parseReply(*bytes, hands);
        if (!reply)
        {
            qWarning() << "Malformed answer from the MediaPipe tracker:" << bytes->size() << "bytes";
        }
        return reply;
    }

    bool hands;
    quint32 id = 0;
};

// The landmarks of the last frame; found when there are any.
bool answer(const std::vector<Landmark>& points, const Landmark** list, std::uint64_t* count)
{
    *list = points.data();
    *count = points.size();
    return !points.empty();
}

class RemoteFaceMesh : public FaceMesh
{
public:
    bool process(const unsigned char* rgb, int width, int height) override
    {
        QString unavailable;
        std::optional<wire::Reply> reply = tracker.run(rgb, width, height, unavailable);
        face = reply ? std::move(reply->face) : std::vector<Landmark>();
        return reply.has_value();
    }
    bool landmarks(const Landmark** list, std::uint64_t* count) override { return answer(face, list, count); }

private:
    RemoteTracker tracker{false};
    std::vector<Landmark> face;
};

class RemoteHands : public Hands
{
public:
    bool process(const unsigned char* rgb, int width, int height) override
    {
        QString unavailable;
        std::optional<wire::Reply> reply = tracker.run(rgb, width, height, unavailable);
        if (!unavailable.isEmpty())
        {
            throw std::runtime_error(unavailable.toStdString());
        }
        left = right = wire::Hand();
        bool haveLeft = false;
        bool haveRight = false;
        for (wire::Hand& hand : reply ? reply->hands : std::vector<wire::Hand>())
        {
            // The first hand of each side counts.
            bool& have = hand.right ? haveRight : haveLeft;
            if (!have)
            {
                (hand.right ? right : left) = std::move(hand);
                have = true;
            }
        }
        return reply.has_value();
    }
    Rect rightRect() override { return right.rect; }
    Rect leftRect() override { return left.rect; }
    bool rightLandmarks(const Landmark** list, std::uint64_t* count) override
    {
        return answer(right.landmarks, list, count);
    }
    bool leftLandmarks(const Landmark** list, std::uint64_t* count) override
    {
        return answer(left.landmarks, list, count);
    }

private:
    RemoteTracker tracker{true};
    wire::Hand left;
    wire::Hand right;
};

} // namespace

QString serverName(bool hands)
{
    const QString name = QStringLiteral("selvo-vevo-mediapipe-%1").arg(QCoreApplication::applicationPid());
    return hands ? name + QStringLiteral("-hands") : name;
}

void setDataFolder(const std::string& folder)
{
    Link& l = link();
    std::lock_guard lock(l.mutex);
    l.dataFolder = folder;
}

FaceMesh* createFaceMesh()
{
    return new RemoteFaceMesh;
}

Hands* createHands()
{
    return new RemoteHands;
}

} // namespace mediapipe::tracker_link
