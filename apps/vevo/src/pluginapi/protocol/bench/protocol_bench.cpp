// The plug-in API's hot paths: decoding a plug-in's parameter push, writing one frame event, and a
// DelayTest round trip over loopback. Goals: under 50 us, under 200 us, and a median under 1 ms.
// And how long an event of the thread that serves the plug-ins (a click, a repaint) waits while
// plug-ins flood it with requests and read nothing: goal under 100 ms at the most, so that a
// click's window comes well within a second. And how soon plug-ins that read nothing are let go
// beside one that reads, and a standard client's burst against its keep-alive pings (below).

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include "pluginapi/protocol/web_socket_connection.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

using namespace Tavrin::Selvo::PluginApi;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "pluginapi_protocol_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Serialises what it is sent as the WebSocket connection does, and drops it.
class SerialisingConnection : public Connection
{
public:
    using Connection::Connection;
    void send(const QJsonDocument& document) override { sendText(document.toJson(QJsonDocument::Compact)); }
    void sendText(const QByteArray& compactJson) override
    {
        // The WebSocket takes the text as a string.
        QString text = QString::fromUtf8(compactJson);
        benchmark::DoNotOptimize(text);
        bytes += compactJson.size();
    }
    qint64 bytes = 0;
};

QJsonObject envelope(const QString& method, const QJsonObject& data)
{
    return QJsonObject{{"sLPlugin", "1.1.0"}, {"Timestamp", qint64(1700000000000)},
                       {"Id", "bench"},       {"Type", "Request"},
                       {"Method", method},    {"Data", data}};
}

void parseSetVevoParameterValues(benchmark::State& state)
{
    application();
    Adapter adapter;
    auto* connection = new SerialisingConnection(&adapter);
    const bool fromText = state.range(0) != 0;
    const bool reply = state.range(1) != 0;
    // Unanswered requests stay at the per-connection bound, the oldest dropped each time.
    QObject::connect(
        &adapter, &Adapter::setVevoParameterValuesRequested, &adapter,
        [&adapter, reply](int id, const QString&, quint64, const QHash<QString, float>& values, bool, qint64)
        {
            benchmark::DoNotOptimize(values.size());
            if (reply)
            {
                adapter.respondSetVevoParameterValues(id);
            }
        });
    QJsonArray values;
    for (int i = 0; i < 100; ++i)
    {
        values.append(QJsonObject{{"Id", QString("PluginParameter%1").arg(i)}, {"Value", i * 0.01}});
    }
    const QJsonDocument document(envelope("SetVevoParameterValues", {{"ModelId", "10000"},
                                                                     {"VevoParameterValues", values},
                                                                     {"Overwrite", false},
                                                                     {"Time", qint64(1700000000000)}}));
    const QByteArray text = document.toJson(QJsonDocument::Compact);
    for (auto _ : state)
    {
        if (fromText)
        {
            benchmark::DoNotOptimize(adapter.parse(connection, QJsonDocument::fromJson(text)));
        }
        else
        {
            benchmark::DoNotOptimize(adapter.parse(connection, document));
        }
    }
    state.SetLabel(QString("from the %1%2")
                       .arg(fromText ? "frame's text" : "document", reply ? ", reply included" : "")
                       .toStdString());
}
BENCHMARK(parseSetVevoParameterValues)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"text", "reply"})
    ->Unit(benchmark::kMicrosecond);

void notifyFrameUpdated(benchmark::State& state)
{
    application();
    Adapter adapter;
    auto* connection = new SerialisingConnection(&adapter);
    FrameData frame;
    for (quint64 m = 0; m < 2; ++m)
    {
        FrameData::Model model;
        model.modelId = 10000 + m;
        for (int i = 0; i < 40; ++i)
        {
            model.vevoParameterValues.insert(QString("FaceParameter%1").arg(i), i * 0.1f);
        }
        for (int i = 0; i < 100; ++i)
        {
            model.vantorParameterValues.insert(QString("ParamModel%1").arg(i), i * 0.01f);
        }
        frame.models.append(model);
    }
    for (auto _ : state)
    {
        adapter.notifyFrameUpdated(connection, frame);
    }
    state.SetLabel("2 models x 140 values, compact text included");
    state.SetBytesProcessed(connection->bytes);
}
BENCHMARK(notifyFrameUpdated)->Unit(benchmark::kMicrosecond);

void delayTestRoundTrip(benchmark::State& state)
{
    QCoreApplication& app = application();
    Adapter adapter;
    auto* server = new WebSocketServer(&adapter);
    server->start(0, true);
    QWebSocket plugin;
    QEventLoop loop;
    QObject::connect(&plugin, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&plugin, &QWebSocket::textMessageReceived, &loop, &QEventLoop::quit);
    plugin.open(QUrl(QString("ws://127.0.0.1:%1").arg(server->port())));
    loop.exec();
    const QString request = QString::fromUtf8(
        QJsonDocument(envelope("DelayTest", {{"Delay", 0}})).toJson(QJsonDocument::Compact));
    std::vector<double> times;
    QElapsedTimer timer;
    for (auto _ : state)
    {
        timer.start();
        plugin.sendTextMessage(request);
        loop.exec();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    plugin.close();
    app.processEvents();
}
BENCHMARK(delayTestRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A plug-in on a thread of its own that sends requests as fast as the socket takes them and reads
// nothing after the handshake; closed, it connects again (or, with once, ends), until it is stopped.
class Flooder
{
public:
    explicit Flooder(quint16 port, bool once = false)
        : m_port(port), m_once(once), m_thread([this] { run(); })
    {
    }
    ~Flooder()
    {
        m_stop = true;
        m_thread.join();
    }
    int connections() const { return m_connections; }

private:
    void run()
    {
        const QByteArray request = QJsonDocument(envelope("NoSuchMethod", {})).toJson(QJsonDocument::Compact);
        // Text, final, masked with a zero key, so that the payload goes as it is; a short length.
        Q_ASSERT(request.size() < 126);
        QByteArray frames;
        for (int i = 0; i < 500; ++i)
        {
            frames.append(char(0x81)).append(char(0x80 | request.size())).append(QByteArray(4, '\0'));
            frames.append(request);
        }
        const QByteArray handshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                     "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                     "Sec-WebSocket-Version: 13\r\n\r\n";
        while (!m_stop)
        {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(m_port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // The one connection waits long for the server (a full backlog, a loaded machine), so
            // that a connection the server accepted is not given up by its plug-in before it could be
            // judged.
            const auto timeOut = [fd](timeval timeout)
            {
                ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
                ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            };
            timeOut(m_once ? timeval{10, 0} : timeval{0, 200000});
            char answer[1024];
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::send(fd, handshake.constData(), size_t(handshake.size()), MSG_NOSIGNAL) > 0 &&
                ::recv(fd, answer, sizeof answer, 0) > 0)
            {
                timeOut(timeval{0, 200000});
                ++m_connections;
                while (!m_stop)
                {
                    const ssize_t sent = ::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL);
                    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                        break;
                }
            }
            ::close(fd);
            // Once means one connection made; one that could not be made is tried again.
            if (m_once && m_connections > 0)
                return;
        }
    }

    const quint16 m_port;
    const bool m_once;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};

void eventDelayWhilePlugInsFlood(benchmark::State& state)
{
    application();
    Adapter adapter;
    auto* server = new WebSocketServer(&adapter);
    server->start(0, true);
    std::vector<std::unique_ptr<Flooder>> flooders;
    for (int i = 0; i < state.range(0); ++i)
    {
        flooders.push_back(std::make_unique<Flooder>(server->port()));
    }
    QEventLoop loop;
    const auto runFor = [&loop](int ms)
    {
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // The flood under way first.
    runFor(500);
    std::vector<double> times;
    QElapsedTimer timer;
    for (auto _ : state)
    {
        timer.start();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The rest of a frame, as the window would spend it.
        runFor(16);
    }
    std::sort(times.begin(), times.end());
    int connections = 0;
    for (const auto& flooder : flooders)
    {
        connections += flooder->connections();
    }
    flooders.clear();
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
    state.counters["connections"] = connections;
    server->stop();
    runFor(100);
}
BENCHMARK(eventDelayWhilePlugInsFlood)
    ->Arg(0)
    ->Arg(20)
    ->ArgNames({"plug-ins"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);

// The socket of a plug-in that has spoken the handshake, or -1.
int openPlugInSocket(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const QByteArray handshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                 "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                 "Sec-WebSocket-Version: 13\r\n\r\n";
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, handshake.constData(), size_t(handshake.size()), MSG_NOSIGNAL) > 0)
    {
        char byte;
        while (!answer.endsWith("\r\n\r\n") && ::recv(fd, &byte, 1, 0) == 1)
            answer.append(byte);
    }
    if (!answer.startsWith("HTTP/1.1 101"))
    {
        ::close(fd);
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

bool readFully(int fd, char* into, size_t size)
{
    while (size > 0)
    {
        const ssize_t got = ::recv(fd, into, size, 0);
        if (got <= 0)
            return false;
        into += got;
        size -= size_t(got);
    }
    return true;
}

// A plug-in on a thread of its own that asks one thing at a time: it sends a request, reads its
// answer and sends the next, until it is stopped or closed; it counts its answers.
class SteadyReader
{
public:
    explicit SteadyReader(quint16 port) : m_port(port), m_thread([this] { run(); }) {}
    ~SteadyReader()
    {
        m_stop = true;
        m_thread.join();
    }
    int answers() const { return m_answers; }
    bool closed() const { return m_closed; }

private:
    void run()
    {
        const int fd = openPlugInSocket(m_port);
        const QByteArray request = QJsonDocument(envelope("NoSuchMethod", {})).toJson(QJsonDocument::Compact);
        QByteArray frame;
        frame.append(char(0x81))
            .append(char(0x80 | request.size()))
            .append(QByteArray(4, '\0'))
            .append(request);
        while (fd >= 0 && !m_stop)
        {
            // Text frames of the server: unmasked, a short or a 16-bit length.
            unsigned char header[2];
            if (::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) != frame.size() ||
                !readFully(fd, reinterpret_cast<char*>(header), 2) || header[0] != 0x81)
                break;
            size_t length = header[1] & 0x7f;
            if (length == 126)
            {
                unsigned char extended[2];
                if (!readFully(fd, reinterpret_cast<char*>(extended), 2))
                    break;
                length = size_t(extended[0]) << 8 | extended[1];
            }
            std::vector<char> payload(length);
            if (!readFully(fd, payload.data(), length))
                break;
            ++m_answers;
        }
        m_closed = !m_stop;
        if (fd >= 0)
            ::close(fd);
    }

    const quint16 m_port;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_closed = false;
    std::atomic<int> m_answers = 0;
    std::thread m_thread;
};

// Runs the event loop for the given time.
void serveFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

void spin(std::chrono::microseconds time)
{
    QElapsedTimer busy;
    busy.start();
    while (busy.nsecsElapsed() < std::chrono::nanoseconds(time).count())
    {
    }
}

// A program on a slower or loaded machine: its window spends so many milliseconds of each frame
// on the thread that serves the plug-ins, and each answer costs so many microseconds more.
class BusyProgram
{
public:
    BusyProgram(Adapter& adapter, int windowMs, int answerUs)
    {
        if (answerUs > 0)
            QObject::connect(&adapter, &Adapter::messageSent,
                             [answerUs] { spin(std::chrono::microseconds(answerUs)); });
        if (windowMs <= 0)
            return;
        m_frames.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_frames, &QTimer::timeout,
                         [windowMs] { spin(std::chrono::milliseconds(windowMs)); });
        m_frames.start(WebSocketServer::frameInterval);
    }

private:
    QTimer m_frames;
};

// A plug-in server listening on a port of its own in a program as busy as the benchmark's second
// and third arguments say (the window's milliseconds a frame, the microseconds an answer costs).
struct ServerInABusyProgram
{
    explicit ServerInABusyProgram(const benchmark::State& state)
        : program(adapter, int(state.range(1)), int(state.range(2))), server(new WebSocketServer(&adapter))
    {
        server->start(0, true);
    }

    Adapter adapter;
    const BusyProgram program;
    WebSocketServer* const server;
};

// Plug-ins that send short requests and read none of the answers, beside one that reads each
// answer before it asks again: how soon all of them are closed (1008 sent), and the reader's
// answers a second alone (before they come and once they are gone), beside them until they are
// closed, and in its slowest second there; in a fast program, and in a slow one (BusyProgram).
// Goals: all closed within 15 s, and the reader at 70 % of its pace alone or more.
void neverReadersLetGoBesideASteadyReader(benchmark::State& state)
{
    application();
    for (auto _ : state)
    {
        ServerInABusyProgram busy(state);
        Adapter& adapter = busy.adapter;
        WebSocketServer* server = busy.server;
        SteadyReader reader(server->port());
        serveFor(std::chrono::milliseconds(500));
        // Alone before the never-readers come and again once they are gone, for as long each time:
        // on a loaded machine its pace swings from second to second, and one spell of it before
        // would be set against the one beside them as though the load had stood still.
        const auto paceAlone = [&reader]
        {
            const int start = reader.answers();
            serveFor(std::chrono::seconds(3));
            return (reader.answers() - start) / 3.0;
        };
        const double aloneBefore = paceAlone();

        const auto neverReaders = int(state.range(0));
        std::vector<std::unique_ptr<Flooder>> flooders;
        for (int i = 0; i < neverReaders; ++i)
            flooders.push_back(std::make_unique<Flooder>(server->port(), true));
        // A connection closed for not reading may go at once, between two looks.
        const QList<WebSocketConnection*> readers = adapter.findChildren<WebSocketConnection*>();
        QSet<const QObject*> seen, closed;
        // Goes before the sets, with what it heard.
        QObject listening;
        const int startBeside = reader.answers();
        int lastSecond = startBeside;
        double slowestSecond = 1e9;
        double latestClick = 0;
        QElapsedTimer since;
        since.start();
        QElapsedTimer second;
        second.start();
        while (closed.size() < neverReaders && since.elapsed() < 60000 && !reader.closed())
        {
            // How late the end of that spell came: what a click would have waited meanwhile.
            QElapsedTimer spell;
            spell.start();
            serveFor(std::chrono::milliseconds(20));
            latestClick = std::max(latestClick, double(spell.nsecsElapsed()) / 1e6 - 20.0);
            for (WebSocketConnection* connection : adapter.findChildren<WebSocketConnection*>())
            {
                if (readers.contains(connection))
                    continue;
                if (!seen.contains(connection))
                {
                    seen.insert(connection);
                    QObject::connect(connection, &QObject::destroyed, &listening,
                                     [&closed, connection] { closed.insert(connection); });
                }
                if (connection->isDropped())
                    closed.insert(connection);
            }
            if (second.elapsed() >= 1000)
            {
                slowestSecond =
                    std::min(slowestSecond, (reader.answers() - lastSecond) * 1000.0 / second.elapsed());
                lastSecond = reader.answers();
                second.restart();
            }
        }
        const double seconds = since.elapsed() / 1000.0;
        const double beside = (reader.answers() - startBeside) / seconds;
        flooders.clear();
        // Their connections gone first.
        QElapsedTimer going;
        going.start();
        while (adapter.findChildren<WebSocketConnection*>().size() > readers.size() &&
               going.elapsed() < 10000)
            serveFor(std::chrono::milliseconds(20));
        const double aloneAfter = reader.closed() ? 0.0 : paceAlone();
        const double alone = (aloneBefore + aloneAfter) / 2;
        if (reader.closed() || aloneBefore <= 0 || closed.size() < neverReaders)
            state.SkipWithError(
                QString("%1 of %2 closed in %3 s; the reader %4, %5 answers a second alone, %6 beside")
                    .arg(closed.size())
                    .arg(neverReaders)
                    .arg(seconds)
                    .arg(reader.closed() ? "closed" : "open")
                    .arg(alone)
                    .arg(beside)
                    .toStdString()
                    .c_str());
        state.counters["closed_all_s"] = seconds;
        state.counters["closed"] = double(closed.size());
        state.counters["reader_alone_per_s"] = alone;
        state.counters["reader_alone_before_per_s"] = aloneBefore;
        state.counters["reader_alone_after_per_s"] = aloneAfter;
        state.counters["reader_beside_per_s"] = beside;
        state.counters["reader_share_pct"] = alone > 0 ? 100.0 * beside / alone : 0.0;
        state.counters["reader_slowest_s_per_s"] = slowestSecond < 1e9 ? slowestSecond : 0.0;
        state.counters["click_max_ms"] = latestClick;
        server->stop();
        serveFor(std::chrono::milliseconds(100));
    }
}
BENCHMARK(neverReadersLetGoBesideASteadyReader)
    ->Args({20, 0, 0})
    ->Args({20, 2, 300})
    ->Args({100, 0, 0})
    ->Args({100, 2, 300})
    ->ArgNames({"never-readers", "window-ms", "answer-us"})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// A standard client (Python websockets, with its keep-alive pings) that sends this many requests
// at once and reads every answer, in a fast and a slow program (BusyProgram): whether all
// come back in order before its pings time out, and how long that takes. Goal: all of them, within
// its ping's patience (20 s after its first ping, which it sends after 20 s).
void aBurstOfAClientWithItsPings(benchmark::State& state)
{
    application();
    for (auto _ : state)
    {
        ServerInABusyProgram busy(state);
        WebSocketServer* server = busy.server;
        QProcess client;
        client.setProgram(QStringLiteral(VEVO_PYTHON));
        client.setArguments({QStringLiteral(VEVO_PLUGINAPI_BURST), "--port", QString::number(server->port()),
                             "--requests", QString::number(state.range(0))});
        client.start();
        QEventLoop loop;
        QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(std::chrono::minutes(5), &loop, &QEventLoop::quit);
        QElapsedTimer took;
        took.start();
        loop.exec();
        const QString line =
            QString::fromUtf8(client.readAllStandardOutput() + client.readAllStandardError()).trimmed();
        state.SetLabel(line.toStdString());
        state.counters["seconds"] = took.elapsed() / 1000.0;
        if (client.state() != QProcess::NotRunning || client.exitCode() != 0)
            state.SkipWithError(("not answered whole: " + line).toStdString().c_str());
        client.kill();
        client.waitForFinished();
        server->stop();
        serveFor(std::chrono::milliseconds(100));
    }
}
BENCHMARK(aBurstOfAClientWithItsPings)
    ->Args({5000, 0, 0})
    ->Args({5000, 2, 300})
    ->Args({30000, 0, 0})
    ->Args({50000, 0, 0})
    ->Args({30000, 2, 300})
    ->Args({50000, 2, 300})
    ->ArgNames({"requests", "window-ms", "answer-us"})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
