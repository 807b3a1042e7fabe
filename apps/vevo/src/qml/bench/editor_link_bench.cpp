// One parameter frame of the editor link for the sample character: its parameter records built,
// written as the "SetParameterValues" request and handed to a WebSocket connected over loopback
// (goal: under 100 µs a frame).

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "qml/vantor/vantor_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;

// Calls body(model) with the sample character loaded into a scene of a bench hub.
template <typename Body> void withSample(benchmark::State& state, Body body)
{
    Testing::withBenchHub(state,
                          [&](Vevo::VevoCore& hub, const QString&)
                          {
                              const auto [scene, model] = hub.addScene(QUrl::fromLocalFile(
                                  QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")));
                              if (!model)
                              {
                                  state.SkipWithError("the sample character did not load");
                                  return;
                              }
                              body(model);
                          });
}

// One frame's request text, as the link writes it.
QByteArray frameText(const Vevo::Model& model, bool includesPhysics)
{
    const QJsonArray parameters = Vevo::Qml::editorParameterFrame(model, includesPhysics);
    return Vevo::Qml::editorRequest(
        QStringLiteral("SetParameterValues"),
        {{QStringLiteral("ModelUID"), QStringLiteral("model-1")}, {QStringLiteral("Parameters"), parameters}},
        QDateTime::currentMSecsSinceEpoch());
}

void BM_SetParameterValues(benchmark::State& state)
{
    withSample(
        state,
        [&](const Vevo::Model* model)
        {
            QWebSocketServer server(QStringLiteral("editor"), QWebSocketServer::NonSecureMode);
            if (!server.listen(QHostAddress::LocalHost))
            {
                state.SkipWithError("no loopback port");
                return;
            }
            QWebSocket* editor = nullptr;
            qint64 received = 0;
            QObject::connect(&server, &QWebSocketServer::newConnection,
                             [&]
                             {
                                 editor = server.nextPendingConnection();
                                 QObject::connect(editor, &QWebSocket::textMessageReceived,
                                                  [&](const QString& text) { received += text.size(); });
                             });
            QWebSocket link(QString(), QWebSocketProtocol::Version13);
            link.open(QUrl(QStringLiteral("ws://localhost:%1").arg(server.serverPort())));
            if (!QTest::qWaitFor([&] { return link.state() == QAbstractSocket::ConnectedState && editor; },
                                 10000))
            {
                state.SkipWithError("the link did not connect");
                return;
            }
            for (auto _ : state)
            {
                benchmark::DoNotOptimize(link.sendTextMessage(QString::fromUtf8(frameText(*model, false))));
                state.PauseTiming();
                QCoreApplication::processEvents(); // the editor reads, as it would between frames
                state.ResumeTiming();
            }
            state.counters["parameters"] = double(model->parameters().size());
            link.close();
        });
}
BENCHMARK(BM_SetParameterValues)->Unit(benchmark::kMicrosecond);

// The same frame built and written only, without the socket; with the physics outputs left out
// (0) or in (1).
void BM_SetParameterValuesText(benchmark::State& state)
{
    withSample(state,
               [&](const Vevo::Model* model)
               {
                   for (auto _ : state)
                       benchmark::DoNotOptimize(frameText(*model, state.range(0) != 0));
               });
}
BENCHMARK(BM_SetParameterValuesText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
