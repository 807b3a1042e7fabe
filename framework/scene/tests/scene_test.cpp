/*
 * Drives a Scene through its public calls and checks the draw orders, lists, signals and warnings
 * that come back. A fixture starts the framework and owns one scene; its helpers fill that scene
 * with models and images and read their draw orders back in creation order, so an expected vector
 * always lines up with the objects as they were made. The table tests build a fresh local scene
 * per row instead, so no row inherits another's orders. View and background calls are checked
 * twice, first without a renderer delegate and then with a fake one that does real matrix
 * arithmetic.
 */
#include "fake_delegates.hpp"
#include "scene_fixture.hpp"

#include "framework/scene/image.hpp"
#include "framework/scene/items.hpp"
#include "framework/scene/scene.hpp"

#include <QPointer>
#include <QSignalSpy>

#include <vector>

using namespace Tavrin::Selvo::Framework;
using scenetest::WarningCapture;

namespace
{

// Keeps a single matrix and answers the local and mvp matrices and both screen mappings from it,
// so a change made through the scene shows up in all of them. Projection, view and world stay
// identity, and the pivot arguments of zoom and rotate are ignored.
class FakeSceneDelegate : public SceneRendererDelegate
{
public:
    QMatrix4x4 local;
    QColor color = Qt::black;
    QVector2D mapFromScreen(const QVector2D& p) const override
    {
        return local.inverted().map(QVector3D(p, 0)).toVector2D();
    }
    QVector2D mapToScreen(const QVector2D& p) const override
    {
        return local.map(QVector3D(p, 0)).toVector2D();
    }
    QVector2D mapToParent(const QVector2D& p) const override { return p; }
    QMatrix4x4 projectionMatrix() const override { return {}; }
    QMatrix4x4 viewMatrix() const override { return {}; }
    QMatrix4x4 worldMatrix() const override { return {}; }
    QMatrix4x4 mvpMatrix() const override { return local; }
    QMatrix4x4 localMatrix() const override { return local; }
    void setLocalMatrix(const QMatrix4x4& m) override { local = m; }
    // QMatrix4x4 multiplies the new step on the right, so the step added last acts on a point
    // first. After move, zoom and rotate, a point is rotated, then scaled, then moved.
    void move(const QVector2D& d) override { local.translate(d.x(), d.y()); }
    // The one-argument scale also scales z, which is why the expected matrix after a zoom of 2 has
    // a 2 in its third row.
    void zoom(float f, const QVector2D&) override { local.scale(f); }
    void rotate(float degrees, const QVector2D&) override { local.rotate(degrees, 0, 0, 1); }
    void setBackgroundColor(const QColor& c) override { color = c; }
    QColor backgroundColor() const override { return color; }
};

class SceneTest : public scenetest::FrameworkTest
{
protected:
    // Models go before the framework is cleaned up.
    void TearDown() override
    {
        // The scene is the parent of what was added to it, so deleting it here deletes those
        // models and images while the framework is still up. The reference scene dangles from this
        // line on.
        owner.reset();
        FrameworkTest::TearDown();
    }

    // Must stay declared before the reference below, which is bound to it during member
    // initialisation. Both are set up when the fixture is constructed, before SetUp starts the
    // framework.
    std::unique_ptr<Scene> owner = std::make_unique<Scene>();
    Scene& scene = *owner;

    // Models then images, with the given draw orders, in list order.
    std::vector<SceneObject> fill(const std::vector<int>& orders, int images = 0)
    {
        std::vector<SceneObject> result;
        for (std::size_t i = 0; i < orders.size(); ++i)
        {
            SceneObject object;
            // The last images entries of orders become images and those before them models: five
            // orders with images = 2 give models at 0 to 2 and images at 3 and 4.
            if (static_cast<int>(i) < static_cast<int>(orders.size()) - images)
            {
                auto* model = new Model;
                scene.add(model);
                object = model;
            }
            else
            {
                auto* image = new Image;
                scene.add(image);
                object = image;
            }
            // Set after add, so the requested order is what stands whatever add assigned.
            SceneObjectHelper::setDrawOrder(object, orders[i]);
            result.push_back(object);
        }
        return result;
    }

    // Keeps the sequence of the given objects and does not sort, so result[i] is the order of
    // objects[i].
    static std::vector<int> orders(const std::vector<SceneObject>& objects)
    {
        std::vector<int> result;
        for (const SceneObject& o : objects)
            result.push_back(SceneObjectHelper::getDrawOrder(o));
        return result;
    }
};

} // namespace

TEST_F(SceneTest, AnEmptySceneAnswersNothing)
{
    for (auto filter : {Scene::All, Scene::ExcludeItems, Scene::ItemsOnly})
    {
        EXPECT_EQ(scene.count(filter), 0);
        EXPECT_TRUE(scene.findSceneObject(Scene::Ascending, filter).isEmpty());
        EXPECT_TRUE(scene.findModels(Scene::Descending, filter).isEmpty());
        EXPECT_TRUE(scene.findImages(Scene::Reversed, filter).isEmpty());
    }
    EXPECT_EQ(scene.foregroundDrawOrder(), -1);
    EXPECT_EQ(scene.backgroundDrawOrder(), -1);
    // For an unknown model id the variant must still hold the Model* alternative, with a null
    // pointer in it; std::get would throw if it held an Image*.
    EXPECT_EQ(std::get<Model*>(scene.sceneObject(SceneObjectId(ModelId(10005)))), nullptr);
    EXPECT_EQ(scene.abstractSceneObject(SceneObjectId(ModelId(10005))), nullptr);
}

TEST_F(SceneTest, AddRemoveAndDestroy)
{
    QStringList events;
    // Both signals write to one list, which pins their sequence as well as their number: added
    // comes before countChanged for the same object.
    QObject::connect(&scene, &Scene::added,
                     [&](SceneObject o)
                     { events << QString("added %1").arg(SceneObjectHelper::getId(o).toInt()); });
    QObject::connect(&scene, &Scene::countChanged, [&](int n) { events << QString("count %1").arg(n); });
    auto* model = new Model;
    auto* image = new Image;
    scene.add(model);
    scene.add(image);
    EXPECT_EQ(model->parent(), &scene);
    EXPECT_EQ(events, QStringList({QString("added %1").arg(model->id().toInt()), "count 1",
                                   QString("added %1").arg(image->id().toInt()), "count 2"}));
    EXPECT_EQ(scene.image(image->id()), image);
    EXPECT_EQ(scene.abstractSceneObject(SceneObjectId(model->id())), model);
    EXPECT_EQ(scene.abstractSceneObjects(), QList<QObject*>({model, image}));

    events.clear();
    Image stranger;
    // Removing an object that was never added changes nothing and emits nothing.
    scene.remove(&stranger);
    EXPECT_TRUE(events.isEmpty());
    scene.remove(image);
    EXPECT_EQ(events, QStringList({"count 1"}));
    // Removal takes the image out of the scene's list but leaves the scene as its parent, so it is
    // still deleted with the scene.
    EXPECT_EQ(image->parent(), &scene);
    EXPECT_EQ(scene.count(Scene::All), 1);

    // A destroyed object leaves silently.
    events.clear();
    delete model;
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(scene.count(Scene::All), 0);
}

TEST_F(SceneTest, FiltersSortsAndCounts)
{
    // Models at 3, 1, 1 (the last two items), images at 0 and 2 (the last an item).
    const auto objects = fill({3, 1, 1, 0, 2}, 2);
    for (const int i : {1, 2, 4})
        new ItemBehavior(objects[static_cast<std::size_t>(i)]);
    // Copies into a std::vector so that the results compare directly with the expected vectors.
    const auto ids = [](const QList<SceneObject>& list)
    {
        std::vector<SceneObject> r(list.begin(), list.end());
        return r;
    };
    EXPECT_EQ(ids(scene.findSceneObject(Scene::Ascending, Scene::All)),
              (std::vector<SceneObject>{objects[3], objects[1], objects[2], objects[4], objects[0]}));
    // Descending is not ascending read backwards: objects 1 and 2 share order 1 and keep list
    // order in both.
    EXPECT_EQ(ids(scene.findSceneObject(Scene::Descending, Scene::All)),
              (std::vector<SceneObject>{objects[0], objects[4], objects[1], objects[2], objects[3]}));
    // Here the tie does flip. Descending would give 4, 1, 2, while Reversed gives 4, 2, 1.
    EXPECT_EQ(ids(scene.findSceneObject(Scene::Reversed, Scene::ItemsOnly)),
              (std::vector<SceneObject>{objects[4], objects[2], objects[1]}));
    // A sort value cast from 3 puts object 0 (order 3) before object 3 (order 0), so it does not
    // fall back to ascending.
    EXPECT_EQ(ids(scene.findSceneObject(static_cast<Scene::SortType>(3), Scene::ExcludeItems)),
              (std::vector<SceneObject>{objects[0], objects[3]}));
    EXPECT_EQ(scene.findModels(Scene::Descending, Scene::ExcludeItems),
              QList<Model*>({std::get<Model*>(objects[0])}));
    EXPECT_EQ(scene.findImages(Scene::Ascending, Scene::ItemsOnly),
              QList<Image*>({std::get<Image*>(objects[4])}));
    EXPECT_EQ(scene.findAbstractSceneObject(Scene::Ascending, Scene::ItemsOnly).size(), 3);
    EXPECT_EQ(scene.count(Scene::All), 5);
    EXPECT_EQ(scene.count(Scene::ItemsOnly), 3);
    EXPECT_EQ(scene.count(Scene::ExcludeItems), 2);
    EXPECT_EQ(scene.modelCount(Scene::ItemsOnly), 2);
    EXPECT_EQ(scene.imageCount(Scene::All), 2);
    // The foreground is the highest draw order and the background the lowest, items included.
    EXPECT_EQ(scene.foregroundDrawOrder(), 3);
    EXPECT_EQ(scene.backgroundDrawOrder(), 0);
    EXPECT_EQ(scene._models().size(), 3);
}

// The two-number move shifts orders without closing gaps. Objects at from take to, and those
// between the two step one towards from. Moving 1 to 3 turns 2 and 3 into 1 and 2; in {0, 2, 2}
// both objects at 2 go to 0 together and the 0 becomes 1. With nothing at 7, moving 7 to 2 still
// lifts 2, 3 and 4 and leaves 2 empty.
TEST_F(SceneTest, MoveDrawOrderTables)
{
    struct Row
    {
        std::vector<int> before;
        int from;
        int to;
        std::vector<int> after;
    };
    const std::vector<Row> rows{
        {{0, 1, 2, 3, 4}, 1, 3, {0, 3, 1, 2, 4}},
        {{0, 1, 2, 3, 4}, 3, 1, {0, 2, 3, 1, 4}},
        {{0, 2, 2}, 2, 0, {1, 0, 0}},
        {{0, 1, 2}, 2, 2, {0, 1, 2}},
        {{0, 1, 2, 3, 4}, 0, 10, {10, 0, 1, 2, 3}},
        {{0, 1, 2, 3, 4}, 7, 2, {0, 1, 3, 4, 5}},
    };
    for (const Row& row : rows)
    {
        Scene local;
        std::vector<SceneObject> objects;
        for (int order : row.before)
        {
            auto* model = new Model;
            local.add(model);
            model->setDrawOrder(order);
            objects.push_back(model);
        }
        // Created after the orders are set, so it counts just the move.
        QSignalSpy spy(&local, &Scene::objectOrderChanged);
        local.moveDrawOrder(row.from, row.to);
        EXPECT_EQ(orders(objects), row.after) << row.from << " -> " << row.to;
        // One signal per call, however many objects shift, and also for the row where from equals
        // to.
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(SceneTest, GroupMovesRenumberDensely)
{
    struct Row
    {
        std::vector<int> before;
        int from;
        int to;
        std::set<int> group;
        std::vector<int> after;
    };
    // The group holds draw orders, and the object at from moves along without being listed. In the
    // first row the objects at 1 and 2 land behind the one at 4, so 3 and 4 become 1 and 2 and the
    // block becomes 3 and 4. Moving down, 9 to 3, puts the object in front of the target instead.
    // The result is numbered from 0 without gaps, even when from equals to.
    const std::vector<Row> rows{
        {{0, 1, 2, 3, 4, 5}, 1, 4, {2}, {0, 3, 4, 1, 2, 5}},
        {{3, 7, 9}, 9, 3, {}, {1, 2, 0}},
        // Ties keep list order.
        {{1, 1, 0}, 0, 0, {}, {1, 2, 0}},
        // Above 1000 the float key to + a × 0.001 would put 1004 (key 2001.004) past 2001; the
        // block stays between 2000 and 2001.
        {{1000, 1004, 1500, 2000, 2001}, 1000, 2000, {1004}, {2, 3, 0, 1, 4}},
    };
    for (const Row& row : rows)
    {
        Scene local;
        std::vector<SceneObject> objects;
        for (int order : row.before)
        {
            auto* model = new Model;
            local.add(model);
            model->setDrawOrder(order);
            objects.push_back(model);
        }
        QSignalSpy spy(&local, &Scene::objectOrderChanged);
        local.moveDrawOrder(row.from, row.to, row.group);
        EXPECT_EQ(orders(objects), row.after) << row.from << " -> " << row.to;
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(SceneTest, MovesByIdentifier)
{
    const auto objects = fill({0, 1, 2, 3, 4, 5});
    const auto id = [&](int i) { return SceneObjectHelper::getId(objects[static_cast<std::size_t>(i)]); };
    scene.moveDrawOrder(id(1), id(3));
    EXPECT_EQ(orders(objects), (std::vector<int>{0, 3, 1, 2, 4, 5}));
    // Object 1 stands at 3 and object 0 at 0 by now. Both go behind object 5 and keep their
    // relative order, so object 0 gets 4 and object 1 gets 5 although object 1 is the one named as
    // moved.
    scene.moveDrawOrder(id(1), id(5), {id(1), id(0)});
    EXPECT_EQ(orders(objects), (std::vector<int>{4, 5, 0, 1, 2, 3}));

    WarningCapture log;
    QSignalSpy spy(&scene, &Scene::objectOrderChanged);
    Image stranger;
    scene.moveDrawOrder(SceneObjectId(stranger.id()), id(0));
    // Both ends of this move are known, yet one unknown id in the group rejects it whole: no order
    // changes, no signal is sent and a warning is logged.
    scene.moveDrawOrder(id(0), id(1), {SceneObjectId(stranger.id())});
    EXPECT_EQ(orders(objects), (std::vector<int>{4, 5, 0, 1, 2, 3}));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(log.warnings.size(), 2);
}

TEST_F(SceneTest, NormalizeWithRemoteItems)
{
    const auto objects = fill({5, 9, 7, 20});
    scene.normalizeDrawOrders();
    EXPECT_EQ(orders(objects), (std::vector<int>{0, 2, 1, 3}));

    // The last object sits just in front of the first, as its remote placement says.
    const SceneObject remoteItem = objects[3];
    new ItemBehavior(remoteItem);
    auto* remote = new RemoteBehavior(SceneObjectHelper::toQObject(remoteItem));
    remote->setPlacement({std::get<Model*>(objects[0]), 2});
    // The first object is at 0 after the normalisation, and placement 2 adds two thousandths to
    // that.
    EXPECT_FLOAT_EQ(remote->calculatedDrawOrder(), 0.002f);
    scene.normalizeDrawOrders();
    // Sorted by 0, 0.002, 1 and 2, the remote item comes second although its own order was 3,
    // which pushes objects 2 and 1 to 2 and 3.
    EXPECT_EQ(orders(objects), (std::vector<int>{0, 3, 2, 1}));
    // A remote behaviour without an item behaviour is not an item.
    Scene plain;
    auto* model = new Model;
    plain.add(model);
    model->setDrawOrder(4);
    new RemoteBehavior(model);
    plain.normalizeDrawOrders();
    EXPECT_EQ(model->drawOrder(), 0);
}

TEST_F(SceneTest, ViewAndBackgroundThroughTheDelegate)
{
    QSignalSpy matrices(&scene, &Scene::localMatrixChanged);
    QSignalSpy colors(&scene, &Scene::backgroundColorChanged);
    scene.move({1, 0});
    scene.setBackgroundColor(Qt::red);
    EXPECT_EQ(scene.localMatrix(), QMatrix4x4());
    EXPECT_EQ(scene.mvpMatrix(), QMatrix4x4());
    EXPECT_FALSE(scene.backgroundColor().isValid());
    // Without a delegate the mappings give the zero vector, not the point passed in.
    EXPECT_EQ(scene.mapFromScreen({3, 4}), QVector2D(0, 0));
    EXPECT_EQ(scene.mapToScreen({3, 4}), QVector2D(0, 0));
    EXPECT_EQ(scene.mapToParent({3, 4}), QVector2D(0, 0));
    EXPECT_EQ(matrices.count() + colors.count(), 0);

    auto delegate = std::make_unique<FakeSceneDelegate>();
    // The scene takes ownership on the next line; this pointer keeps the fake reachable while the
    // scene holds it.
    FakeSceneDelegate* fake = delegate.get();
    scene.setRendererDelegate(std::move(delegate));
    scene.move({1, 0});
    scene.zoom(2, {});
    scene.rotate(90, {});
    scene.setLocalMatrix(fake->local);
    // Four calls give four signals, although the last one sets the matrix already in place. Fatal
    // on failure because the next check indexes into the list.
    ASSERT_EQ(matrices.count(), 4);
    EXPECT_EQ(matrices.at(1).at(0).value<QMatrix4x4>(),
              QMatrix4x4(2, 0, 0, 1, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1));
    // (1, 0) turns to (0, 1), doubles to (0, 2) and moves to (1, 2). The tolerance allows for
    // float rounding.
    EXPECT_TRUE((scene.mapToScreen({1, 0}) - QVector2D(1, 2)).length() < 1e-5f);
    EXPECT_TRUE((scene.mapFromScreen({1, 2}) - QVector2D(1, 0)).length() < 1e-5f);
    // The fake starts out black, so this is no change and sends no signal, unlike setting an equal
    // matrix.
    scene.setBackgroundColor(Qt::black);
    EXPECT_EQ(colors.count(), 0);
    scene.setBackgroundColor(Qt::red);
    EXPECT_EQ(colors.count(), 1);
    EXPECT_EQ(scene.backgroundColor(), QColor(Qt::red));
    Scene other;
    EXPECT_NE(other.id(), scene.id());
}
