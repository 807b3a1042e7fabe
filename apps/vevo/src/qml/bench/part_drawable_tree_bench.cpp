// A full read of the drawable editor's part tree: every row with its check states and colours
// for a modelkit model of 500 drawables in 100 parts (10 top-level parts of 9 child parts each,
// 5 drawables a part), a third of them hidden and half of them coloured. Goal: under 10 ms.

#include "bench_hub.hpp"
#include "core/vevo_core.hpp"
#include "qml/sceneobject/part_drawable_tree_model.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "tree_model_desc.hpp"

#include <framework/model/drawable.hpp>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrin::Selvo;
using Tree = Vevo::Qml::PartDrawableTreeModel;

// Builds 100 parts and 500 drawables as plain descriptions. A part names its parent by position in
// tree.parts, with -1 for a top-level part, so the order of the pushes fixes the numbering:
// top-level parts land at 0, 10, 20 and so on, each followed by its nine children.
Vevo::Testing::TreeDesc bigTree()
{
    Vevo::Testing::TreeDesc tree;
    for (int top = 0; top < 10; ++top)
    {
        // Taken before the push, so it is the position the top-level part is about to get. For top
        // = 2 there are 20 parts already, so it becomes part 20 and its children, parts 21 to 29,
        // name 20 as their parent.
        const int topIndex = int(tree.parts.size());
        tree.parts.push_back({"Top" + std::to_string(top), -1});
        for (int child = 0; child < 9; ++child)
            tree.parts.push_back({"Part" + std::to_string(top) + "_" + std::to_string(child), topIndex});
    }
    // i / 5 runs from 0 to 99, so top-level parts hold five drawables too: drawables 100 to 104 go
    // to part 20, which is Top2.
    for (int i = 0; i < 500; ++i)
        tree.drawables.push_back({"Mesh" + std::to_string(i), i / 5});
    return tree;
}

// Writes the moc, the texture and the JSON into one folder, since the JSON refers to the other two
// by bare file name. The QFile objects flush and close when they go out of scope on return, before
// the caller loads the model.
bool writeModel(const QString& folder)
{
    const std::vector<uint8_t> moc = modelkit::writeMoc3(Vevo::Testing::treeModel(bigTree()), {.version = 4});
    QDir().mkpath(folder);
    QFile mocFile(folder + QStringLiteral("/tree.moc3"));
    if (!mocFile.open(QIODevice::WriteOnly))
        return false;
    mocFile.write(reinterpret_cast<const char*>(moc.data()), qsizetype(moc.size()));
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(Qt::white);
    const QJsonObject json{
        {"Version", 3},
        {"FileReferences", QJsonObject{{"Moc", "tree.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
    QFile jsonFile(folder + QStringLiteral("/tree.model3.json"));
    return texture.save(folder + QStringLiteral("/t.png")) && jsonFile.open(QIODevice::WriteOnly) &&
           jsonFile.write(QJsonDocument(json).toJson()) > 0;
}

// Walks depth first. An invalid parent stands for the root, and a row without children ends the
// recursion because its rowCount is 0.
void readAll(const Tree& tree, const QModelIndex& parent, int& sink)
{
    for (int row = 0; row < tree.rowCount(parent); ++row)
    {
        const QModelIndex index = tree.index(row, 0, parent);
        // Relies on the roles from VisibleRole to LineColorRole being consecutive numbers; a role
        // added outside that span is not measured.
        for (int role = Tree::VisibleRole; role <= Tree::LineColorRole; ++role)
            sink += tree.data(index, role).isValid() ? 1 : 0;
        readAll(tree, index, sink);
    }
}

void BM_PartTreeFullRead(benchmark::State& state)
{
    const auto run = [&](Vevo::VevoCore& hub, const QString& homePath)
    {
        Vevo::Scene* scene = hub.addScene();
        const QString folder = QDir(homePath).filePath(QStringLiteral("tree"));
        if (!writeModel(folder))
        {
            state.SkipWithError("the tree model could not be written");
            return;
        }
        auto model = scene->addModel(QUrl::fromLocalFile(folder + QStringLiteral("/tree.model3.json")));
        if (!model)
        {
            state.SkipWithError("the tree model did not load");
            return;
        }
        const QList<Framework::Drawable*> drawables = model.value()->drawables();
        for (int i = 0; i < drawables.size(); ++i)
        {
            // Multiples of 3 are hidden. Even positions get a colour, red for 0, 4, 8 and blue for
            // 2, 6, 10, so some drawables are both hidden and coloured, such as 0 and 6.
            drawables[i]->setUserVisible(i % 3 != 0);
            if (i % 2 == 0)
                drawables[i]->setUserMultiplyColor(i % 4 == 0 ? Qt::red : Qt::blue);
        }
        Tree tree;
        tree.setModel(model.value());
        int sink = 0;
        for (auto _ : state)
        {
            // Only this loop is timed; writing, loading and colouring the model come before it.
            readAll(tree, {}, sink);
            benchmark::DoNotOptimize(sink);
        }
    };
    Testing::withBenchHub(state, run);
}
BENCHMARK(BM_PartTreeFullRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
