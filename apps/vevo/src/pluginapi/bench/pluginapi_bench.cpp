// The plug-in host's two hot paths.
// Goals: one tick of NotifyFrameUpdated (record built, then written to 3 subscribed plug-ins) with
// 4 scenes of 2 sample characters under 1 ms; a GetVantorParameterValues round trip over loopback
// with a median under 2 ms.

#include "bench_hub.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/json_writers.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{

using namespace Tavrin::Selvo;

// Measures the plug-in host over real loopback sockets, with the host and its plug-ins in one
// process. withStage() loads the scenes and starts the server, and then hands the hub to a
// benchmark body. The two socket benchmarks connect Plugin objects, pass them through enable() and
// only then start timing, while the third calls the host's record code directly. Socket traffic
// moves only while the event loop turns, so each step that needs an answer goes through
// Plugin::wait().
constexpr int longWaitMs = 30000;

// A plug-in connection in this process; answers are read as the event loop delivers them.
struct Plugin
{
    QWebSocket socket;
    // Every message whose type is not "Event" lands here, errors included. request() empties the
    // list before it sends.
    QList<QJsonObject> answers;
    // Counts frame events over the whole life of the connection and is never reset, so it can be
    // compared with a running tick count.
    qint64 frames = 0;

    // Blocks until the socket is connected or longWaitMs has passed. A failed connection is not
    // reported here; it shows later as an empty answer from request().
    explicit Plugin(quint16 port)
    {
        // The handler is connected before the socket opens, so no early message is missed. It
        // captures this, so a Plugin has to stay at one address.
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text)
                         {
                             const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
                             // Events are kept out of answers, so a frame event that arrives
                             // between a request and its answer is not taken for the answer.
                             if (m.value("Type").toString() == u"Event")
                             {
                                 frames += m.value("Method").toString() == u"NotifyFrameUpdated" ? 1 : 0;
                             }
                             else
                             {
                                 answers.append(m);
                             }
                         });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        wait([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }

    // Turns the event loop until done() holds or the time is up. The result is a last call of
    // done(), so a condition met in the final pass still counts as success.
    template <typename Done> static bool wait(Done done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < longWaitMs)
        {
            // Without WaitForMoreEvents this returns at once when nothing is pending. The loop
            // therefore polls instead of sleeping, and no sleep interval is added to a measured
            // round trip.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done();
    }

    // Sends one request and blocks for its answer. The first message that is not an event is taken
    // without comparing its Id, so only one request may be under way at a time. An empty object
    // comes back if nothing arrives in time.
    QJsonObject request(const QString& method, const QJsonObject& data = {})
    {
        // A leftover answer would end the wait below at once and be returned for the wrong
        // request.
        answers.clear();
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{"sLPlugin", "1.1.0"},
                                                                           {"Timestamp", 0},
                                                                           {"Id", method},
                                                                           {"Type", "Request"},
                                                                           {"Method", method},
                                                                           {"Data", data}})
                                                     .toJson(QJsonDocument::Compact)));
        wait([this] { return !answers.isEmpty(); });
        return answers.isEmpty() ? QJsonObject() : answers.first();
    }
};

// Registers the plug-in and enables it as the window would.
bool enable(Vevo::ApiPluginManager* manager, Plugin& plugin)
{
    // A missing "Data" or "Token" gives an empty string through the whole chain instead of
    // failing, which is why the return statement tests the token.
    const QString token = plugin.request("RegisterPlugin", {{"Name", "Bench"}})
                              .value("Data")
                              .toObject()
                              .value("Token")
                              .toString();
    Vevo::ApiPluginList* list = manager->pluginList();
    const QModelIndex row = list->index(int(list->indexOf(token)));
    // The && chain fixes the order: no row is changed for an empty token, and approval has to
    // succeed before the plug-in is enabled.
    return !token.isEmpty() && list->setData(row, true, int(Vevo::ApiPluginList::Role::pluginApproved)) &&
           list->setData(row, true, int(Vevo::ApiPluginList::Role::pluginEnabled));
}

// 4 scenes of 2 sample characters and a listening host; false after skipping the run.
bool stage(benchmark::State& state, Vevo::VevoCore& hub)
{
    const QUrl sample = QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"));
    for (int s = 0; s < 4; ++s)
    {
        Vevo::Scene* scene = hub.addScene();
        for (int m = 0; m < 2; ++m)
        {
            if (!scene->addModel(sample).has_value())
            {
                state.SkipWithError("the sample character did not load");
                return false;
            }
        }
    }
    hub.update(std::chrono::steady_clock::now());
    Vevo::ApiPluginManager* manager = hub.apiPluginManager();
    // Port 0 lets the system pick a free port, so runs do not collide on a fixed one. Clients have
    // to ask manager->port() for the actual number after start().
    manager->setPort(0);
    manager->start();
    if (!manager->isListening())
    {
        // SkipWithError() only marks the run and does not leave the function, so the false result
        // is what keeps the body from running.
        state.SkipWithError("the plug-in server did not listen");
        return false;
    }
    return true;
}

// body(hub, manager) on the staged hub, unless the staging skipped the run.
template <typename Body> void withStage(benchmark::State& state, Body body)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              if (stage(state, hub))
                              {
                                  body(hub, hub.apiPluginManager());
                              }
                          });
}

void frameTickToThreeSubscribers(benchmark::State& state)
{
    withStage(state,
              [&](Vevo::VevoCore&, Vevo::ApiPluginManager* manager)
              {
                  // Plugin holds a QWebSocket, which can be neither copied nor moved, so the
                  // growing vector stores pointers.
                  std::vector<std::unique_ptr<Plugin>> plugins;
                  for (int i = 0; i < 3; ++i)
                  {
                      plugins.push_back(std::make_unique<Plugin>(quint16(manager->port())));
                      if (!enable(manager, *plugins.back()) ||
                          plugins.back()->request("NotifyFrameUpdated", {{"Enabled", true}}).isEmpty())
                      {
                          state.SkipWithError("a plug-in was not enabled");
                          return;
                      }
                  }
                  // Runs in step with each plug-in's frames: after the third tick it is 3 and all
                  // three plug-ins must have counted 3. The test is for equality, so a frame event
                  // from any other source during the loop would upset it.
                  qint64 ticks = 0;
                  for (auto _ : state)
                  {
                      manager->notifyFrameUpdated();
                      // Every plug-in reads its frame before the next tick, outside the measured time,
                      // so that no send buffer fills up and no frame is skipped.
                      state.PauseTiming();
                      ++ticks;
                      Plugin::wait(
                          [&] {
                              return std::all_of(plugins.begin(), plugins.end(),
                                                 [&](const auto& p) { return p->frames == ticks; });
                          });
                      state.ResumeTiming();
                  }
                  // Equals the number of iterations if the last plug-in received every frame; a
                  // lower figure shows that a wait ran out.
                  state.counters["frames seen"] = double(plugins.back()->frames);
              });
}
// The two halves of a tick apart: the record of the 8 characters, and its event text.
void frameRecordAndText(benchmark::State& state)
{
    withStage(state,
              [&](Vevo::VevoCore&, Vevo::ApiPluginManager* manager)
              {
                  const Vevo::ApiPluginManager::Private& host = manager->host();
                  // Built once outside the loop, so the timing covers the frame record and its
                  // text but not the envelope's construction.
                  PluginApi::Message envelope;
                  qsizetype bytes = 0;
                  for (auto _ : state)
                  {
                      const PluginApi::FrameData frame = host.frameData();
                      const QByteArray text = PluginApi::frameEventText(envelope, frame);
                      bytes = text.size();
                      benchmark::DoNotOptimize(text);
                  }
                  state.counters["bytes"] = double(bytes);
              });
}
BENCHMARK(frameRecordAndText)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameTickToThreeSubscribers)->Unit(benchmark::kMicrosecond);

// The measured time covers the whole trip: building the request text, both socket directions, the
// host's work, parsing the answer and the event loop passes in between.
void vantorParameterValuesRoundTrip(benchmark::State& state)
{
    withStage(state,
              [&](Vevo::VevoCore& hub, Vevo::ApiPluginManager* manager)
              {
                  Plugin plugin(quint16(manager->port()));
                  if (!enable(manager, plugin))
                  {
                      state.SkipWithError("the plug-in was not enabled");
                      return;
                  }
                  // Names the first character of the first scene by its id as decimal text. No
                  // "VantorParameterIds" are sent.
                  const QJsonObject data{
                      {"ModelId",
                       QString::number(hub.scenes().first()->modelsExcludeItem().first()->id().toInt())}};
                  for (auto _ : state)
                  {
                      const QJsonObject answer = plugin.request("GetVantorParameterValues", data);
                      benchmark::DoNotOptimize(answer);
                  }
              });
}
// The median in the goal exists only across repetitions: five runs are made and just their
// aggregates are printed.
BENCHMARK(vantorParameterValuesRoundTrip)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
