// Items in a scene. The search for the drawable an item hangs on, over a model of 150 drawables
// that all lie under the point, only the rear-most taking items (goal: under 1 ms). One scene frame with 16
// picture items, 8 of them a peer's, fed a frame and a placement before every frame, with the draw-order pass
// the peer's items bring (goal: under 0.5 ms).

#include "sample_scene.hpp"
#include "scene/image.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/model/drawable.hpp>

#include <modelkit/modelkit.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace
{

using namespace Tavrin::Selvo;
using namespace std::chrono_literals;
using scenebench::withSampleCharacters;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // True only if the file opened and took every byte; a failed open skips the write, and an
    // empty array counts as written, since 0 equals 0. The file closes when it leaves scope.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QUrl writePicture(const QDir& home, const QString& name)
{
    // QImage picks the file format from the name's suffix, so callers must pass one it knows, such
    // as ".png".
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    picture.save(home.filePath(name));
    return QUrl::fromLocalFile(home.filePath(name));
}

void attachTargetSearchOver150Drawables(benchmark::State& state)
{
    // A count of 0 loads no sample characters, so the grid model built below is the only model in
    // the scene.
    withSampleCharacters(
        state, 0,
        [&state](Vevo::Scene* scene, const QList<Vevo::Model*>&)
        {
            // Lives until the lambda returns, so the files stay on disk through the whole
            // measurement and are removed afterwards.
            QTemporaryDir folder;
            const QDir home(folder.path());
            // 150 quads over one square.
            modelkit::ModelDesc desc = modelkit::simpleModel();
            // Copied by value before the clear below, which destroys the original.
            const modelkit::Drawable quad = desc.drawables[0];
            desc.drawables.clear();
            // The group's members refer to drawables by index, so the two lists are emptied and
            // refilled together; entry i in one stands for entry i in the other.
            desc.drawOrderGroups[0].members.clear();
            for (int i = 0; i < 150; ++i)
            {
                modelkit::Drawable d = quad;
                // Gives each copy its own id, Quad0 to Quad149; the geometry stays that of the one
                // quad.
                d.id = "Quad" + std::to_string(i);
                desc.drawables.push_back(d);
                desc.drawOrderGroups[0].members.push_back(modelkit::DrawOrderMember::drawable(i));
            }
            const std::vector<uint8_t> moc = modelkit::writeMoc3(desc, {.version = 4});
            // The names given here must match the files written next to it in the same folder:
            // grid.moc3 and t.png.
            const QJsonObject json{
                {"Version", 3},
                {"FileReferences", QJsonObject{{"Moc", "grid.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
            writePicture(home, QStringLiteral("t.png"));
            if (!writeFile(home.filePath(QStringLiteral("grid.moc3")),
                           QByteArray(reinterpret_cast<const char*>(moc.data()), qsizetype(moc.size()))) ||
                !writeFile(home.filePath(QStringLiteral("grid.model3.json")), QJsonDocument(json).toJson()))
            {
                state.SkipWithError("the grid model was not written");
                // Leaves only this lambda, before any timing; withSampleCharacters still goes on
                // to tear the scene and the framework down.
                return;
            }
            const auto added =
                scene->addModel(QUrl::fromLocalFile(home.filePath(QStringLiteral("grid.model3.json"))));
            const auto item =
                scene->restoreItem(writePicture(home, QStringLiteral("pin.png")), QMatrix4x4(), 1);
            // The order matters: value() is read only once added is known to hold a model. The
            // count confirms that all 150 quads came through writing and loading, as the timing
            // means little for a smaller model.
            if (!added || !item || added.value()->drawables().size() != 150)
            {
                state.SkipWithError("the scene was not built");
                return;
            }
            Vevo::Model* model = added.value();
            // Only the rear-most takes items, so the search passes all the others first.
            QList<Framework::Drawable*> drawables = model->drawables();
            // Ascending render order puts the rear-most drawable first; only this local list is
            // reordered.
            std::sort(drawables.begin(), drawables.end(),
                      [](const Framework::Drawable* a, const Framework::Drawable* b)
                      { return a->renderOrder() < b->renderOrder(); });
            for (Framework::Drawable* d : drawables)
                d->setItemAttachEnabled(d == drawables.first());
            // The quads share one shape and place, so the centre of one is the centre of all.
            // tryAttach gets the point in screen coordinates, hence the mapping.
            const QVector2D point = model->mapToScreen(QVector2D(drawables.first()->boundingRect().center()));
            int attached = 0;
            for (auto _ : state)
            {
                const QString id = model->tryAttach(item.value(), point);
                if (!id.isEmpty())
                {
                    ++attached;
                    // Undoes the attachment so that every iteration starts with a free item. The
                    // detach is inside the loop and so part of the measured time.
                    model->detach(item.value());
                }
            }
            // Averaged over the iterations: 1 means every search found its drawable, 0.5 that half
            // of them did.
            state.counters["attached"] = benchmark::Counter(attached, benchmark::Counter::kAvgIterations);
            // Counted after the loop, so it adds nothing to the time. The point is mapped back to
            // model coordinates for this call.
            state.counters["under"] = static_cast<double>(
                model->findHitDrawables(model->mapFromScreen(point), true, true, true).size());
        });
}
BENCHMARK(attachTargetSearchOver150Drawables)->Unit(benchmark::kMicrosecond);

void sceneUpdateWith16ItemsOf8Remote(benchmark::State& state)
{
    withSampleCharacters(state, 1,
                         [&state](Vevo::Scene* scene, const QList<Vevo::Model*>& models)
                         {
                             QTemporaryDir folder;
                             const QDir home(folder.path());
                             // A peer's model: its frames come from the peer, so the scene's own work is what
                             // is left.
                             Vevo::Model* peer = models.first();
                             // Comes before the items are made, as the remote ones are tied to
                             // this model below.
                             peer->setCollaborationModel(1, QMatrix4x4());
                             const QUrl picture = writePicture(home, QStringLiteral("pin.png"));
                             QList<Vevo::Item*> remote;
                             for (int i = 0; i < 16; ++i)
                             {
                                 // Orders run from 1 to 16, one for each item.
                                 const auto item = scene->restoreItem(picture, QMatrix4x4(), i + 1);
                                 if (!item)
                                 {
                                     state.SkipWithError("the picture did not load");
                                     return;
                                 }
                                 // Odd indices, 1 to 15, make the eight remote items; the other
                                 // eight stay local and get no further input.
                                 if (i % 2 == 1)
                                 {
                                     item.value()->setCollaboration(i, peer);
                                     item.value()->setRelativeOrder(i);
                                     remote.append(item.value());
                                 }
                             }
                             // Scene time starts at the real clock but is then stepped by hand, so
                             // each update sees 33 ms pass however long the frame took to compute.
                             auto now = std::chrono::steady_clock::now();
                             QMatrix4x4 placement;
                             for (auto _ : state)
                             {
                                 // One stamp per frame, shared by all eight remote items, and
                                 // taken from the tracking clock rather than from the scene time
                                 // above.
                                 const auto stamp = Framework::TrackingClock::now();
                                 // The shift adds up, reaching about 1 after 1000 frames, so no
                                 // frame repeats the placement before it.
                                 placement.translate(0.001f, 0.0f);
                                 for (Vevo::Item* item : std::as_const(remote))
                                 {
                                     // Both inputs go in before the update, so the frame being
                                     // timed has fresh ones to work on.
                                     item->setParameters({0.0f}, stamp);
                                     item->setCompositedMatrix(placement, stamp);
                                 }
                                 now += 33ms;
                                 scene->update(now);
                             }
                             state.counters["items"] = 16;
                         });
}
// Reported in microseconds, so the goal of 0.5 ms reads as 500.
BENCHMARK(sceneUpdateWith16ItemsOf8Remote)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
