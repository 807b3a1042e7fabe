// A script's stamp on its 1024 x 1024 canvas at pen widths below, at and far above the canvas
// size: the work of one drawImage call stays within the canvas's size however wide the pen.

#include <framework/script/image_painter.hpp>

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

using Tavrin::Selvo::Framework::ImagePainter;

void BM_StampAtPenWidth(benchmark::State& state)
{
    QTemporaryDir dir;
    QImage stamp(64, 64, QImage::Format_ARGB32);
    stamp.fill(qRgba(40, 160, 220, 255));
    if (!stamp.save(dir.filePath(QStringLiteral("stamp.png"))))
    {
        state.SkipWithError("the stamp could not be written");
        return;
    }
    ImagePainter::setStampDir(dir.path());
    ImagePainter painter;
    painter.setPenWidth(static_cast<float>(state.range(0)));
    for (auto _ : state)
    {
        painter.drawImage(512, 512, QStringLiteral("stamp.png"));
        benchmark::DoNotOptimize(painter.image().constBits());
    }
    ImagePainter::setStampDir(QString());
}
BENCHMARK(BM_StampAtPenWidth)->Arg(256)->Arg(1024)->Arg(4096)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace
