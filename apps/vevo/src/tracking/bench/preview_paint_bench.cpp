// Painting one analysed frame's overlay into the camera window's 320 x 240 landmark layer: the
// face with all 478 mesh points and its contour lines, and both hands with 21 points, the skeleton
// lines and the outline each. Goal: under 1 ms each.
#include "tracking/camera_previews.hpp"

#include <QImage>
#include <QPainter>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <cmath>

using namespace Tavrin::Selvo;

namespace
{

const QSizeF source(640, 480);

// Points lie on a ring whose radius changes with i % 7, from half the given radius up to about
// 0.93 of it (0.5 + 0.5 * 6 / 7). With radius 180 around (320, 240) they stay between 90 and about
// 167 pixels from the centre, so all fall inside the 640 x 480 source.
QList<QPointF> ring(int count, QPointF centre, double radius)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
    {
        const double angle = 2 * M_PI * i / count;
        points.append(centre +
                      QPointF(std::cos(angle), std::sin(angle)) * radius * (0.5 + 0.5 * (i % 7) / 7.0));
    }
    return points;
}

// Joins neighbouring points without closing the ring, so n points give at most n - 1 lines: 21
// points with a count of 21 give 20 lines, while 478 points with a count of 124 give 124.
QList<QLineF> chain(const QList<QPointF>& points, int count)
{
    QList<QLineF> lines;
    for (int i = 0; i + 1 < points.size() && lines.size() < count; ++i)
    {
        lines.append(QLineF(points[i], points[i + 1]));
    }
    return lines;
}

void paintInto(QQuickPaintedItem& item, benchmark::State& state)
{
    QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        // Clearing is part of the measured time; without it each pass would paint over the overlay
        // of the pass before.
        image.fill(Qt::black);
        QPainter painter(&image);
        item.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void facePaint(benchmark::State& state)
{
    Vevo::FacePreview preview;
    // The paint code scales by the item's size over the source size, here 320 / 640 = 0.5, so both
    // must be set before painting.
    preview.setSize({320, 240});
    preview.setSourceSize(source);
    const QList<QPointF> points = ring(478, {320, 240}, 180);
    preview.setLandmarks(points);
    preview.setLines(chain(points, 124));
    paintInto(preview, state);
}
BENCHMARK(facePaint)->Unit(benchmark::kMicrosecond);

void handsPaint(benchmark::State& state)
{
    Vevo::HandsPreview preview;
    preview.setSize({320, 240});
    preview.setSourceSize(source);
    const QList<QPointF> left = ring(21, {160, 240}, 80);
    const QList<QPointF> right = ring(21, {480, 240}, 80);
    preview.setLeftLandmarks(left);
    preview.setLeftLines(chain(left, 21));
    preview.setLeftRect(QPolygonF({{80, 160}, {240, 160}, {240, 320}, {80, 320}}));
    preview.setRightLandmarks(right);
    preview.setRightLines(chain(right, 21));
    preview.setRightRect(QPolygonF({{400, 160}, {560, 160}, {560, 320}, {400, 320}}));
    paintInto(preview, state);
}
BENCHMARK(handsPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
