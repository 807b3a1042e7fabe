// Frames of a 1920 by 1080 window drawing a picture through effect chains, each asked for and
// timed to its frameSwapped, by case: 0 the plain picture, 1 one full-size copy (a layer without a
// pass), 2 ten single-pass layers of ten kinds (goal: within ten times the copy), 3 Blur 16,
// 4 LensBlur, 5 ten of the cheapest single-pass layer, 6 Bloom (goal: below the Blur 16 of case
// 3, its blur being in an eighth-size buffer), 7 LensFlare, 8 Vignette, 9 CRT, 10 RainWindow,
// 11 Snow at amount 10, 12 Vignette at blur 64. Needs a display (scripts/with-display.sh).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSurfaceFormat>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// The chain of each case, as the ids added to one overall manager ("copy" is a layer item that
// only renders its input into a texture); "id:k=v" sets the layer's control k to v.
const char* const chains[] = {
    "",
    "copy",
    "Negation,Binary,Brightness,Saturation,Posterize,Sharpen,Aberration,"
    "AberrationCamera,TintTritone,SwapColor",
    "Blur",
    "LensBlur",
    "Negation,Negation,Negation,Negation,Negation,Negation,Negation,Negation,Negation,Negation",
    "Bloom",
    "LensFlare",
    "Vignette",
    "CRT",
    "RainWindow",
    "Snow:2=10",
    "Vignette:2=64"};

void drawFrames(benchmark::State& state)
{
    // The layers look the capture service up on the application singleton; none here.
    QObject gui;
    qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1920, 1080);
    window.show();
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import "qrc:/qml/effect"
import "qrc:/qml/shader"
Item {
    width: 1920; height: 1080
    property alias manager: manager
    // Moved every frame, so that every layer draws again, as under a live character.
    property int tick: 0
    Rectangle {
        id: picture
        width: 1920; height: 1080
        gradient: Gradient {
            GradientStop { position: 0; color: "#203060" }
            GradientStop { position: 1; color: "#e0a040" }
        }
        Rectangle { x: tick % 1000; y: 500; width: 40; height: 40; color: "white" }
    }
    LayerManager { id: manager; width: 1920; height: 1080; sourceList: [picture] }
    Component { id: plain; EffectLayer { layerEnabled: true } }
    function addCopy() { manager.append(plain.createObject(manager)) }
    function setControl(index, value) { manager.layerList[manager.layerList.length - 1].uiList[index].value = value }
})",
                      QUrl(QStringLiteral("qrc:/effect_render_bench.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root)
    {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(root.get());
    item->setParentItem(window.contentItem());
    auto* manager = root->property("manager").value<QObject*>();
    const QString chain = QString::fromLatin1(chains[state.range(0)]);
    if (chain == QLatin1String("copy"))
        QMetaObject::invokeMethod(root.get(), "addCopy");
    else if (!chain.isEmpty())
    {
        for (const QString& entry : chain.split(QLatin1Char(',')))
        {
            const QStringList parts = entry.split(QLatin1Char(':'));
            QMetaObject::invokeMethod(manager, "addLayer", Q_ARG(QVariant, parts[0]), Q_ARG(QVariant, true));
            if (parts.size() == 2)
            {
                const QStringList control = parts[1].split(QLatin1Char('='));
                QMetaObject::invokeMethod(root.get(), "setControl", Q_ARG(QVariant, control[0].toInt()),
                                          Q_ARG(QVariant, control[1].toDouble()));
            }
        }
    }
    // Each frame asked for as soon as the last one is out, without waiting for a vertical blank.
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    for (int i = 0; i < 5; ++i)
    {
        window.update();
        swapped.wait(10000);
    }
    int tick = 0;
    for (auto _ : state)
    {
        root->setProperty("tick", ++tick);
        if (!swapped.wait(10000))
        {
            state.SkipWithError("no frame");
            break;
        }
    }
}
BENCHMARK(drawFrames)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    return vevo::testsupport::runQtBenchmarksOnDisplay(argc, argv);
}
