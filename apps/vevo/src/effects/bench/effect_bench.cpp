// A scene effect object of three targets, each with its colour correction and ten shader layers
// (nested and particle layers among them), applied to a scene's targets and written back
// (goal: under 2 ms each).

#include "effects/effect.hpp"

#include <QCoreApplication>
#include <QJsonArray>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo::Vevo::Qml;

struct Targets
{
    Effect background{nullptr};
    Effect model{nullptr};
    Effect overall{nullptr};

    void load(const QJsonObject& effect) { loadSceneEffect(effect, &background, &model, &overall); }
    QJsonObject exportObj() const
    {
        return QJsonObject{{QStringLiteral("background"), background.exportObj()},
                           {QStringLiteral("model"), model.exportObj()},
                           {QStringLiteral("overall"), overall.exportObj()}};
    }
};

// Ten layers per target, made and edited through the targets themselves.
QJsonObject sampleEffect()
{
    static const char* const ids[] = {"Glow",      "LensFlare", "Bloom",  "CRT",      "EditableParticle",
                                      "Gradation", "Shadow",    "Mosaic", "Halftone", "Vignette"};
    Targets targets;
    for (Effect* target : {&targets.background, &targets.model, &targets.overall})
    {
        target->colorCorrection()->setEnabled(true);
        target->colorCorrection()->setBlendColorEnabled(true);
        target->colorCorrection()->saturation()->setParameter(QStringLiteral("saturation"), QJsonValue(1.4));
        ShaderEffect* list = target->shaderEffect();
        list->setEnabled(true);
        for (const char* id : ids)
        {
            EffectLayer* layer = list->addShader(int(list->shaderList().size()), QString::fromLatin1(id));
            if (auto* particles = qobject_cast<EditableParticleLayer*>(layer))
            {
                particles->addParticle();
                particles->addParticle();
            }
        }
        list->shaderList()
            .first()
            ->layer(QStringLiteral("blur"))
            ->setParameter(QStringLiteral("radius"), QJsonValue(4.0));
    }
    const QJsonObject effect = targets.exportObj();
    for (Effect* target : {&targets.background, &targets.model, &targets.overall})
        target->resetEffect();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return effect;
}

// Onto targets that hold no layers yet, as when a scene is restored or a preset follows a reset.
void BM_ApplyOntoEmptyTargets(benchmark::State& state)
{
    const QJsonObject effect = sampleEffect();
    Targets targets;
    for (auto _ : state)
    {
        targets.load(effect);
        state.PauseTiming();
        targets.load(QJsonObject());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyOntoEmptyTargets)->Unit(benchmark::kMicrosecond);

// Onto the same layers again, as when a scene file of the same chains is applied.
void BM_ApplyOntoTheSameLayers(benchmark::State& state)
{
    const QJsonObject effect = sampleEffect();
    Targets targets;
    targets.load(effect);
    for (auto _ : state)
    {
        targets.load(effect);
        // The particles an import replaces go with the event loop, which the program runs.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyOntoTheSameLayers)->Unit(benchmark::kMicrosecond);

void BM_Export(benchmark::State& state)
{
    Targets targets;
    targets.load(sampleEffect());
    for (auto _ : state)
        benchmark::DoNotOptimize(targets.exportObj());
}
BENCHMARK(BM_Export)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The lists log every layer they add and every parameter an import lacks.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
