// The receiving end of model frames: one model frame of the sample character with 2 items,
// broadcast for each of 7 users to the sample character that follows that user (goal: under
// 100 µs a frame and user); and the sending end: the model source's refresh of its record from the
// sample character with 2 attached items, and the frame's coding (goal: under 50 µs a tick).

#include "sample_scene.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/model_record.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "collaboration/tavrin_data.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{

using namespace Tavrin::Selvo;
using scenebench::withSampleCharacters;
using Vevo::Collaboration::CommonData;
using Vevo::Collaboration::FrameDataCreator;
using Vevo::Collaboration::ModelRecord;

constexpr int users = 7;
constexpr int itemsPerModel = 2;
// Frames made ahead for each user and played round.
constexpr int cycle = 64;

// QImage::save picks the format from the file suffix, so the name has to end in one that Qt can
// write, such as ".png".
QUrl writePicture(const QDir& home, const QString& name)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    picture.save(home.filePath(name));
    return QUrl::fromLocalFile(home.filePath(name));
}

// The sample character's record with every parameter and part moving a little per frame.
ModelRecord movingRecord(const Vevo::Model& model, int frame)
{
    // Each call builds a whole new record from the frame number alone, so the same model and frame
    // give the same values again.
    ModelRecord record;
    const QList<Framework::Parameter*> parameters = model.parameters();
    for (qsizetype i = 0; i < parameters.size(); ++i)
    {
        // The offset by i keeps the parameters out of step with each other. Frame 1, parameter 0
        // gives sin(0.2) = 0.199, stored as 5960. The factor 30000 keeps the product inside
        // int16_t, whose limit is 32767.
        const float phase = std::sin(0.2f * float(frame) + float(i));
        record.modelData.parameterValues.push_back(int16_t(phase * 30000));
    }
    record.modelData.partOpacities.assign(size_t(model.parts().size()), 32767);
    QMatrix4x4 placement;
    // The shift grows by 0.01 a frame, from 0 at frame 0 to 0.63 at frame 63. The items below are
    // given this same matrix.
    placement.translate(0.01f * float(frame), 0);
    placement.copyDataTo(record.modelData.matrix.data());
    for (int i = 0; i < itemsPerModel; ++i)
    {
        Vevo::Collaboration::ItemData item;
        // Link ids are 1 and 2, the same numbers that setCollaboration gives the follower's items
        // in the receiving benchmark. The two have to stay equal for a record's item to name an
        // item that exists.
        item.linkId = int16_t(i + 1);
        item.parameterValues = {int16_t(frame)};
        placement.copyDataTo(item.matrix.data());
        record.items.append(item);
    }
    return record;
}

void broadcastModelFrameTo7Users(benchmark::State& state)
{
    withSampleCharacters(
        state, users,
        [&state](Vevo::Scene* scene, const QList<Vevo::Model*>& models)
        {
            // Declared inside the callback, so the picture stays on disk while the items are
            // restored from it and is removed when the callback returns.
            QTemporaryDir folder;
            const QUrl picture = writePicture(QDir(folder.path()), QStringLiteral("pin.png"));
            std::vector<std::vector<Beam::FrameData>> frames(users);
            // One clock serves all 7 users and is raised before each broadcast. The frames are
            // played again and again, and without a new time a second round would carry older
            // times than the first.
            int64_t time = Vevo::Collaboration::currentFrameTime();
            for (int user = 0; user < users; ++user)
            {
                Vevo::Model* follower = models.at(user);
                // User numbers start at 1 while the model list starts at 0: models 0 to 6 follow
                // users 1 to 7, and both broadcasts below use the same user + 1.
                follower->setCollaborationModel(user + 1, QMatrix4x4());
                for (int i = 0; i < itemsPerModel; ++i)
                {
                    const auto item = scene->restoreItem(picture, QMatrix4x4(), 1);
                    if (!item)
                    {
                        state.SkipWithError("the picture did not load");
                        // Leaves before the timed loop is reached, as the benchmark library asks
                        // after SkipWithError.
                        return;
                    }
                    item.value()->setCollaboration(i + 1, follower);
                }
                FrameDataCreator creator;
                for (int frame = 0; frame < cycle; ++frame)
                {
                    frames[size_t(user)].push_back(creator.create(
                        Vevo::Collaboration::modelRecordToCommonData(movingRecord(*follower, frame))));
                }
                // The decoders complete before the measurement.
                for (Beam::FrameData& frame : frames[size_t(user)])
                {
                    frame.time = ++time;
                    Vevo::CollaborationReceiveSource::broadcastFrameData(user + 1, frame, false);
                }
            }
            int next = 0;
            // One iteration is 7 broadcasts, so the time the library prints is for all users
            // together. The counter below divides it: 1000 iterations in 0.7 s are 7000
            // broadcasts, a rate of 10000 a second, inverted to 0.0001 s or 100 µs each.
            for (auto _ : state)
            {
                for (int user = 0; user < users; ++user)
                {
                    Beam::FrameData& frame = frames[size_t(user)][size_t(next)];
                    frame.time = ++time;
                    Vevo::CollaborationReceiveSource::broadcastFrameData(user + 1, frame, false);
                }
                // Runs 0 to 63 and back to 0, so the index stays inside the frames made ahead.
                next = (next + 1) % cycle;
            }
            // Seconds a frame and user.
            state.counters["per_frame_and_user"] = benchmark::Counter(
                users, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
            // The receive source is reached through static calls, not through an object of this
            // function, so it is ended by hand here, after the timed loop.
            Vevo::CollaborationReceiveSource::finish();
        });
}
BENCHMARK(broadcastModelFrameTo7Users)->Unit(benchmark::kMicrosecond);

void modelSourceRefreshAndEncode(benchmark::State& state)
{
    withSampleCharacters(
        state, 1,
        [&state](Vevo::Scene* scene, const QList<Vevo::Model*>& models)
        {
            QTemporaryDir folder;
            const QUrl picture = writePicture(QDir(folder.path()), QStringLiteral("pin.png"));
            Vevo::Model* model = models.first();
            // Both items are attached to this one drawable by its first three indices, so the
            // sample character needs a drawable 0 with at least three of them.
            Framework::Drawable* drawable = model->drawable(0);
            const QList<unsigned short> indices = drawable->indices();
            for (int i = 0; i < itemsPerModel; ++i)
            {
                const auto item = scene->restoreItem(picture, QMatrix4x4(), 1);
                // The test of item comes first: value() may be called only when the restore gave
                // one.
                if (!item || !model->attach(item.value(), drawable->id(),
                                            {indices[0], indices[1], indices[2]}, QVector3D(0.2f, 0.3f, 0.5f),
                                            QVector3D(0.2f, 0.3f, 0.5f), QVector2D(), QVector3D()))
                {
                    state.SkipWithError("the items were not attached");
                    return;
                }
            }
            const QList<Framework::Parameter*> parameters = model->parameters();
            // Lives across the iterations, so from the second one on update() refreshes a record
            // that is already filled, as in a running session.
            Vevo::Collaboration::TavrinData data;
            FrameDataCreator creator;
            int frame = 0;
            for (auto _ : state)
            {
                // What a scene update leaves behind, outside the measured work.
                state.PauseTiming();
                ++frame;
                for (qsizetype i = 0; i < parameters.size(); ++i)
                {
                    Framework::Parameter* p = parameters.at(i);
                    // Maps the sine from -1..1 onto the parameter's own range. With min -30, max
                    // 30 and a sine of 0.5 the share is 0.75 and the value -30 + 60 * 0.75 = 15.
                    p->setValue(p->min() +
                                (p->max() - p->min()) * (0.5f + 0.5f * std::sin(0.2f * float(frame + i))));
                }
                state.ResumeTiming();
                data.update(model);
                // DoNotOptimize keeps the compiler from dropping the coding because nobody reads
                // its result.
                benchmark::DoNotOptimize(creator.create(data.toCommonData()));
            }
            // Printed beside the time, so a reader can see how many items the measured record
            // really held.
            state.counters["items"] = double(data.items.size());
        });
}
BENCHMARK(modelSourceRefreshAndEncode)->Unit(benchmark::kMicrosecond);

} // namespace

// The BENCHMARK lines register both functions during static initialization, before main runs, so
// neither is named here.
int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
