// One paint of the curve painter with a 20-point Bezier curve of a row of the sample character,
// into a picture of the curve area's size, the way Qt Quick asks for it (goal: under 2 ms).

#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "qml/curve/curve_painter.hpp"
#include "qml/curve/curve_painter_interface.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"
#include "scene/scene.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/model/parameter.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QTemporaryDir>

#include <vevo/testsupport/private_home.hpp>
#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{

using namespace Tavrin::Selvo;

// Twenty Bezier keyframes on a wave across the unit square.
QString bezierCurve()
{
    QJsonArray keyframes;
    for (int i = 0; i < 20; ++i)
    {
        const double x = i / 19.0;
        keyframes.append(QJsonObject{
            {QStringLiteral("type"), i < 19 ? 4 : 0},
            {QStringLiteral("point"),
             QJsonObject{{QStringLiteral("x"), x}, {QStringLiteral("y"), 0.5 + 0.4 * std::sin(6.0 * x)}}}});
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("keyframes"), keyframes}}).toJson(QJsonDocument::Compact));
}

void paintTwentyPointBezierCurve(benchmark::State& state)
{
    QTemporaryDir home;
    vevo::testsupport::pointHomeAt(home.path());
    if (!Framework::SelvoFramework::startUp())
    {
        state.SkipWithError("the framework did not start");
        return;
    }
    {
        QNetworkAccessManager network;
        Vevo::VevoCore hub(&network, std::make_unique<Testing::MemorySecretStore>());
        const auto [scene, model] = hub.addScene(
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")));
        Vevo::ControlParameter* row = nullptr;
        for (Vevo::ControlParameter* candidate :
             model ? model->controlParameters() : QList<Vevo::ControlParameter*>())
        {
            if (candidate->hasVantorId() && candidate->hasCurve() &&
                model->vevoSettings()->trackingConnection(candidate->id()))
            {
                row = candidate;
                break;
            }
        }
        if (row == nullptr || !row->deserializeCurve(bezierCurve()))
        {
            state.SkipWithError("no tracked row of the sample character took the curve");
            return;
        }
        Vevo::CurvePainter painter;
        painter.setSize(QSizeF(346, 331));
        painter.setCurveNode(std::make_unique<Vevo::Qml::CurvePainterInterface>(row));
        row->trySelectCurve(QVector2D(10 / 19.0f, float(0.5 + 0.4 * std::sin(60.0 / 19.0))));
        QImage image(346, 331, QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state)
        {
            image.fill(Qt::transparent);
            QPainter target(&image);
            painter.paint(&target);
            target.end();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Framework::SelvoFramework::cleanUp();
}
BENCHMARK(paintTwentyPointBezierCurve)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
