// A full read of one input's connection list by its view, with no cache between the calls: the
// row count, then each row's id and name, for 40 connections on a model of 200 parameters
// (goal: under 1 ms).

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "qml/control_parameter_list.hpp"
#include "qml/parameter_settings_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <modelkit/modelkit.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using namespace Tavrin::Selvo;

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A grid model of the given parameters in folder; its model3.json, or empty on failure.
QString gridModelFile(const QString& folder, int parameters)
{
    const std::vector<uint8_t> moc = modelkit::writeMoc3(
        modelkit::gridModel({.drawables = 4, .deformerDepth = 0, .parameters = parameters}), {.version = 4});
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(Qt::white);
    const QJsonObject json{
        {"Version", 3},
        {"FileReferences", QJsonObject{{"Moc", "grid.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
    const QString file = folder + QStringLiteral("/grid.model3.json");
    const bool written =
        write(folder + QStringLiteral("/grid.moc3"),
              QByteArray(reinterpret_cast<const char*>(moc.data()), qsizetype(moc.size()))) &&
        texture.save(folder + QStringLiteral("/t.png")) && write(file, QJsonDocument(json).toJson());
    return written ? file : QString();
}

void readFortyConnectionsOfTwoHundredParameters(benchmark::State& state)
{
    const auto run = [&](Vevo::VevoCore& hub, const QString& homePath)
    {
        const QString file = gridModelFile(homePath, 200);
        const auto [scene, model] = hub.addScene(QUrl::fromLocalFile(file));
        if (model == nullptr || model->controlParameters().size() < 200)
        {
            state.SkipWithError("the grid model did not load");
            return;
        }
        Vevo::Qml::ParameterSettingsContext context(model, hub.clipboard(), nullptr);
        auto* list = new Vevo::Qml::ControlParameterList(QStringLiteral("BenchSource"), &context, &context);
        // Spread over the model's parameters, as a real mapping is.
        for (int i = 0; i < 40; ++i)
            model->addTrackingConnection(QStringLiteral("BenchSource"), QStringLiteral("Param%1").arg(i * 5));
        if (list->rowCount() != 40)
        {
            state.SkipWithError("the list does not show the 40 connections");
            return;
        }
        for (auto _ : state)
        {
            const int rows = list->rowCount();
            for (int row = 0; row < rows; ++row)
            {
                const QModelIndex index = list->index(row);
                benchmark::DoNotOptimize(list->data(index, Vevo::Qml::ControlParameterList::controlIdRole));
                benchmark::DoNotOptimize(list->data(index, Vevo::Qml::ControlParameterList::nameRole));
            }
        }
    };
    Testing::withBenchHub(state, run);
}
BENCHMARK(readFortyConnectionsOfTwoHundredParameters)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
