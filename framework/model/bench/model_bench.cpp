// The model's frame: Model::update of a 200-parameter model with ten playing motions, against
// the SDK model's own update of the same model (the difference is the framework's share); and
// loading the sample character warm, through the model loader and setModelFiles.

#include "framework/base/selvo_framework.hpp"
#include "framework/model/model.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/parameter.hpp"

#include "framework/loading/model_load_manager.hpp"

#include <Model/VantorModel.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <modelkit/modelkit.h>

#include <chrono>
#include <memory>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;

namespace
{

// Swallows log output so that printing is not part of the measured time. Qt's message handler is
// process-wide, so it stays in force for the benchmarks that run afterwards.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// The QByteArray constructor copies the bytes, so the result may outlive a temporary vector passed
// in.
QByteArray bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A looping motion of 20 linear curves over parameters first to first + 19.
QByteArray motionFile(int first)
{
    QJsonArray curves;
    // With first = 60 the curves drive Param60 to Param79. Each one is a single linear segment
    // from value -1 at 0 s to 1 at 4 s.
    for (int p = first; p < first + 20; ++p)
        curves.append(QJsonObject{{"Target", "Parameter"},
                                  {"Id", QStringLiteral("Param%1").arg(p)},
                                  {"Segments", QJsonArray{0, -1, 0, 4, 1}}});
    // The counts must agree with the curves above: 20 curves of one segment make 20 segments, and
    // two points each make 40 points. Change the loop or the segments and these change too.
    const QJsonObject meta{{"Duration", 4},
                           {"Fps", 30},
                           {"Loop", true},
                           {"CurveCount", 20},
                           {"TotalSegmentCount", 20},
                           {"TotalPointCount", 40},
                           {"UserDataCount", 0},
                           {"FadeInTime", 0},
                           {"FadeOutTime", 0}};
    return QJsonDocument(QJsonObject{{"Version", 3}, {"Meta", meta}, {"Curves", curves}})
        .toJson(QJsonDocument::Indented);
}

// Real picture bytes are needed because setModelFiles throws for a texture that is not a PNG.
QByteArray png()
{
    // The smallest PNG there is: one transparent pixel.
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
}

// A model built wholly in memory with ten looping motions started. Construct it after
// SelvoFramework::startUp, since Model's constructor throws before that; the benchmarks hold it in
// an inner block so that it is destroyed before cleanUp.
struct PlayingModel
{
    std::unique_ptr<Model> model;

    PlayingModel()
    {
        modelkit::GridOptions options;
        options.parameters = 200;
        options.drawables = 16;
        options.verticesPerDrawable = 64;
        modelkit::WriteOptions write;
        write.version = 5;
        ModelFiles files;
        files.setting.moc = "grid.moc3";
        files.setting.textures = {"t.png"};
        files.entries.insert("grid.moc3", bytesOf(modelkit::writeMoc3(modelkit::gridModel(options), write)));
        files.entries.insert("t.png", png());
        // Motion m takes parameters m * 20 to m * 20 + 19, so m = 0 covers 0 to 19 and m = 9
        // covers 180 to 199: all 200 are driven and no two motions share one. The same name goes
        // into the setting and the entries, which ties the listed motion to its bytes.
        for (int m = 0; m < 10; ++m)
        {
            const QString name = QStringLiteral("m%1.motion3.json").arg(m);
            Vantor::Framework::Ex::ModelSetting::Motion entry;
            entry.file = name.toStdString();
            entry.group = "Loop";
            files.setting.motions.push_back(entry);
            files.entries.insert(name, motionFile(m * 20));
        }
        model = std::make_unique<Model>();
        // setModelFiles returns an error, empty on success, so a true result means failure.
        if (model->setModelFiles(files) || model->parameterCount() != 200)
            throw std::runtime_error("the benchmark model did not load");
        for (Motion* motion : model->motions())
        {
            motion->setEventName("Loop");
            motion->start();
        }
        for (Parameter* parameter : model->parameters())
            parameter->setBaseValue(0.25f);
    }
};

void BM_ModelUpdate200Parameters10Motions(benchmark::State& state)
{
    qInstallMessageHandler(quiet);
    SelvoFramework::startUp();
    {
        PlayingModel playing;
        // One step is a 60 Hz frame. The model time takes whole milliseconds and carries the rest:
        // 16 ms in the first frame with 0.667 left over, then 17 ms in the second.
        for (auto _ : state)
            playing.model->update(16'666'667ns, 60.0f);
        // Reported so that a reader can see the motions were still running at the end; fewer than
        // 10 would mean the timed frames did less work than the name says.
        int playingCount = 0;
        for (const Motion* motion : playing.model->motions())
            playingCount += motion->isPlaying() ? 1 : 0;
        state.counters["playing"] = playingCount;
    }
    SelvoFramework::cleanUp();
}
BENCHMARK(BM_ModelUpdate200Parameters10Motions)->Unit(benchmark::kMicrosecond);

// The part of the frame that is the SDK's and the core's own: the motions' queues and the core's
// update of the same model.
void BM_SdkShareOfThatFrame(benchmark::State& state)
{
    qInstallMessageHandler(quiet);
    SelvoFramework::startUp();
    {
        PlayingModel playing;
        for (auto _ : state)
        {
            // Steps the motions directly, bypassing Model::update, by the same 1/60 s as the
            // full-frame benchmark, so that the two times can be compared.
            for (Motion* motion : playing.model->motions())
                motion->update(1.0f / 60.0f);
            playing.model->vantorModel()->Update();
        }
    }
    SelvoFramework::cleanUp();
}
BENCHMARK(BM_SdkShareOfThatFrame)->Unit(benchmark::kMicrosecond);

#ifdef VEVO_SAMPLE_MODEL_DIR
// The manager lives across the iterations, while the loaded files and the Model are new each time,
// so their destruction is timed as well. The directory macro must be a string literal, because it
// is joined to the file name at compile time.
void BM_LoadSampleCharacterWarm(benchmark::State& state)
{
    qInstallMessageHandler(quiet);
    SelvoFramework::startUp();
    const QString path = QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json");
    ModelLoadManager manager;
    for (auto _ : state)
    {
        ModelLoadResult loaded = manager.load(path, nullptr);
        Model model;
        // The order matters: value() is read only once has_value() has confirmed the load.
        if (!loaded.has_value() || model.setModelFiles(loaded.value()))
        {
            // SkipWithError only marks the run as failed and does not leave the loop body, hence
            // the break.
            state.SkipWithError("the sample character did not load");
            break;
        }
        benchmark::DoNotOptimize(model.parameterCount());
    }
    SelvoFramework::cleanUp();
}
BENCHMARK(BM_LoadSampleCharacterWarm)->Unit(benchmark::kMillisecond);
#endif

} // namespace
