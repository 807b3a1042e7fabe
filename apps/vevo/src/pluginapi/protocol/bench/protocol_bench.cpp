// The plug-in API's hot paths: decoding a plug-in's parameter push, writing one frame event, and a
// DelayTest round trip over loopback. Goals: under 50 us, under 200 us, and a median under 1 ms.
// And how long an event of the thread that serves the plug-ins (a click, a repaint) waits while
// plug-ins flood it with requests and read nothing: goal under 100 ms at the most, so that a
// click's window comes well within a second.

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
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
// nothing after the handshake; closed, it connects again, until it is stopped.
class Flooder
{
public:
    explicit Flooder(quint16 port) : m_port(port), m_thread([this] { run(); }) {}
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
            timeval timeout{0, 200000};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            char answer[1024];
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::send(fd, handshake.constData(), size_t(handshake.size()), MSG_NOSIGNAL) > 0 &&
                ::recv(fd, answer, sizeof answer, 0) > 0)
            {
                ++m_connections;
                while (!m_stop)
                {
                    const ssize_t sent = ::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL);
                    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                        break;
                }
            }
            ::close(fd);
        }
    }

    const quint16 m_port;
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

} // namespace
