// One paint of the curve painter with a 20-point Bezier curve of a row of the sample character,
// into a picture of the curve area's size, the way Qt Quick asks for it (goal: under 2 ms).

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "qml/curve/curve_painter.hpp"
#include "qml/curve/curve_painter_interface.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"
#include "scene/scene.hpp"

#include <framework/model/parameter.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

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
    // The curve as compact JSON text, the form deserializeCurve takes below: one object whose
    // "keyframes" array holds a type and a point for each keyframe.
    QJsonArray keyframes;
    for (int i = 0; i < 20; ++i)
    {
        // Dividing by 19 rather than 20 puts the first keyframe at x = 0 and the last exactly at x
        // = 1.
        const double x = i / 19.0;
        // The last keyframe gets type 0, the nineteen before it type 4. y stays between 0.1 and
        // 0.9, inside the unit square.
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
    const auto run = [&](Vevo::VevoCore& hub, const QString&)
    {
        const auto [scene, model] = hub.addScene(
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")));
        Vevo::ControlParameter* row = nullptr;
        // Without a model the loop runs over an empty list, so row stays null and the check below
        // reports the failure.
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
        // Nothing is deserialized for a null row, as the null test comes first. A refused curve
        // ends the run here, before any timing.
        if (row == nullptr || !row->deserializeCurve(bezierCurve()))
        {
            state.SkipWithError("no tracked row of the sample character took the curve");
            return;
        }
        Vevo::CurvePainter painter;
        painter.setSize(QSizeF(346, 331));
        painter.setCurveNode(std::make_unique<Vevo::Qml::CurvePainterInterface>(row));
        // The position of keyframe 10 of bezierCurve(), worked out with the same formula: x =
        // 10/19, about 0.526, and y about 0.494. A change to the wave there has to be repeated
        // here.
        row->trySelectCurve(QVector2D(10 / 19.0f, float(0.5 + 0.4 * std::sin(60.0 / 19.0))));
        QImage image(346, 331, QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state)
        {
            // Cleared for each pass, so that a paint never blends over the one before; the fill
            // counts in the measured time.
            image.fill(Qt::transparent);
            QPainter target(&image);
            painter.paint(&target);
            // Painting on the image is finished before its pixels are handed over.
            target.end();
            benchmark::DoNotOptimize(image.constBits());
        }
    };
    Testing::withBenchHub(state, run);
}
BENCHMARK(paintTwentyPointBezierCurve)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
