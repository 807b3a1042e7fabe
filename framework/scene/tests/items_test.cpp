/*
 * Follows an item image through attaching to a model's mesh, trailing that mesh and being detached
 * again. A small model is built in memory with a plate that one parameter turns or shifts, so
 * expected positions can be worked out by hand; the last test repeats the path on a sample
 * character. Placements are compared by mapping the corners of the item's unit square, before and
 * after, through the matrices in force. Poses take effect in two steps: the model is updated
 * first, then the behavior, which reads the mesh.
 */
#include "fake_delegates.hpp"
#include "scene_fixture.hpp"

#include "framework/loading/model_load_manager.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/parameter.hpp"
#include "framework/scene/image.hpp"
#include "framework/scene/items.hpp"

#include <QSignalSpy>

#include <modelkit/modelkit.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;
using scenetest::FakeImageDelegate;
using scenetest::FakeImageState;
using scenetest::WarningCapture;

namespace
{

// QByteArray copies the bytes here, so passing a temporary vector is fine.
QByteArray bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A unit plate keyed on ParamA (the file's y axis points down): at -1 turned by 90 degrees
// about the origin in model space, at 0 as drawn, at
// 1 moved by (0.25, 0); and Dot, three vertices on one point.
modelkit::ModelDesc plateModel()
{
    using modelkit::Vec2;
    modelkit::ModelDesc m = modelkit::simpleModel();
    modelkit::Drawable plate;
    plate.id = "Plate";
    plate.parentPart = 0;
    plate.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    plate.indices = {0, 1, 2, 0, 2, 3};
    plate.keyedOn = {"ParamA"};
    const std::vector<Vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<Vec2> turned;
    std::vector<Vec2> moved;
    for (const Vec2& v : square)
    {
        // With y pointing down, (x, y) to (y, -x) is a counter-clockwise quarter turn in model
        // space: the file corner (0.5, -0.5), which is (0.5, 0.5) in the model, goes to (-0.5,
        // 0.5) there.
        turned.push_back({v.y, -v.x});
        moved.push_back({v.x + 0.25f, v.y});
    }
    // The shapes must come in the order of the keys -1, 0 and 1.
    for (const auto& positions : {turned, square, moved})
    {
        modelkit::DrawableKeyShape shape;
        shape.positions = positions;
        plate.shapes.push_back(shape);
    }
    modelkit::Drawable dot;
    dot.id = "Dot";
    dot.uvs = {{0.1f, 0.1f}, {0.2f, 0.1f}, {0.1f, 0.2f}};
    dot.indices = {0, 1, 2};
    modelkit::DrawableKeyShape still;
    // Three equal vertices make a triangle without area, for which no weights can be solved.
    still.positions = {{0.6f, 0.6f}, {0.6f, 0.6f}, {0.6f, 0.6f}};
    dot.shapes = {still};
    m.drawables.push_back(plate);
    m.drawables.push_back(dot);
    // The group is written anew so that it also covers the two drawables pushed above.
    m.drawOrderGroups = {{{modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::drawable(1),
                           modelkit::DrawOrderMember::drawable(2)},
                          {},
                          {}}};
    return m;
}

bool near(const QVector2D& a, const QVector2D& b, float tolerance = 1e-5f)
{
    // A NaN distance compares false, so broken numbers fail the test instead of slipping through.
    return (a - b).length() < tolerance;
}

QVector2D mapped(const QMatrix4x4& m, const QVector2D& p)
{
    // Maps at z = 0 and drops the resulting z, so depth does not enter these comparisons and has
    // to be checked on the matrix itself.
    return m.map(QVector3D(p, 0)).toVector2D();
}

class ItemsTest : public scenetest::FrameworkTest
{
protected:
    void TearDown() override
    {
        // Items go before models, so no item outlives the model it is attached to, and both are
        // gone before the base class tears down.
        images.clear();
        models.clear();
        FrameworkTest::TearDown();
    }

    Model* mainModel()
    {
        ModelFiles files;
        files.setting.moc = "plate.moc3";
        files.entries.insert("plate.moc3",
                             bytesOf(modelkit::writeMoc3(plateModel(), modelkit::WriteOptions())));
        // Held by unique_ptr, so the raw pointers handed to a test stay valid when the vector
        // grows with a second model.
        models.push_back(std::make_unique<Model>());
        Model* model = models.back().get();
        // A value here would be an error; an empty result means the files were accepted.
        EXPECT_FALSE(model->setModelFiles(files).has_value());
        // The controller is what makes a model usable as a parent; it is created as a child of the
        // model, so nothing here deletes it.
        new ItemController(model);
        return model;
    }

    Image* item()
    {
        images.push_back(std::make_unique<Image>());
        Image* image = images.back().get();
        QImage frame(200, 100, QImage::Format_ARGB32);
        frame.fill(Qt::blue);
        image->setImages({frame});
        // All items share the one imageNode, so its call list mixes the calls of every image a
        // test creates.
        image->setRendererDelegate(std::make_unique<FakeImageDelegate>(imageNode));
        new ItemBehavior(image);
        Transform2D placement;
        // Scale, rotation and translation all differ from the identity, so losing any of them on
        // attach or detach shows up in the corners.
        placement.scale = 0.5f;
        placement.rotation = Angle::fromDegrees(20.0f);
        placement.translation = {0.3f, -0.1f};
        image->userControlTransform().set(placement, 0, QEasingCurve::Linear);
        return image;
    }

    static void pose(Model* model, float paramA)
    {
        // Setting the value alone does not move the mesh; the update that follows applies it to
        // the vertices.
        model->parameter("ParamA")->setBaseValue(paramA);
        model->update(1ms, 60.0f);
    }

    // Where the item's unit square corners are on the parent's screen side.
    static std::vector<QVector2D> corners(Image* image)
    {
        // Matrices apply from right to left: the item's own placement, then the follow matrix,
        // then the parent's placement. A detached item has just its own.
        const ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
        const QMatrix4x4 placed = behavior->isAttached() ? (*behavior->itemParent())->localMatrix() *
                                                               behavior->matrix() * image->localMatrix()
                                                         : image->localMatrix();
        std::vector<QVector2D> result;
        for (const QVector2D& c : {QVector2D(-1, -1), QVector2D(1, -1), QVector2D(1, 1), QVector2D(-1, 1)})
            result.push_back(mapped(placed, c));
        return result;
    }

    static void placeParent(Model* model)
    {
        // Uses scale, rotation, shift and depth together, so an attach that ignored one part of
        // the parent's matrix would move the item.
        Transform2D placement;
        placement.scale = 1.5f;
        placement.rotation = Angle::fromDegrees(30.0f);
        placement.translation = {0.3f, -0.2f};
        model->userControlTransform().set(placement, 0, QEasingCurve::Linear);
        model->setPositionXParameter(0.1f);
        model->setPositionZParameter(0.5f);
        model->setRenderPositionZ(2.0f);
    }

    // Declared before the images, whose delegates keep a reference to it, so it is destroyed after
    // them.
    FakeImageState imageNode;
    std::vector<std::unique_ptr<Model>> models;
    std::vector<std::unique_ptr<Image>> images;
};

} // namespace

TEST_F(ItemsTest, AttachAndDetachKeepThePlacement)
{
    Model* model = mainModel();
    placeParent(model);
    Image* image = item();
    ASSERT_TRUE(ItemHelper::canAttach(model, image));
    const Transform2D before = image->userControlTransform().get();
    // Taken while the item is loose, as the reference for the corners once it is attached.
    const auto screen = corners(image);

    const auto target = ItemHelper::calcAttachTarget(model, {0.2f, 0.1f}, model->drawable("Plate"));
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->attachPosition, QVector2D(0.2f, 0.1f));
    QSignalSpy spy(ItemHelper::findItemBehavior(image), &ItemBehavior::matrixChanged);
    ItemHelper::attach(*target, image);
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    // A whole attach gives one matrixChanged; the detach at the end adds the second.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(behavior->isAttached());
    EXPECT_EQ(behavior->parentId(), model->id());
    EXPECT_TRUE(ItemHelper::findItemController(model)->contains(image));
    EXPECT_EQ(imageNode.calls, QStringList({QString("parent %1").arg(model->id().toInt())}));
    // The follow transform starts as the identity, the depth cancelled.
    EXPECT_TRUE(near(mapped(behavior->matrix(), {0.7f, -0.3f}), {0.7f, -0.3f}));
    // The follow matrix takes away the parent's z, which placeParent() made non-zero, so that the
    // item does not inherit it.
    EXPECT_FLOAT_EQ(behavior->matrix()(2, 3), -model->localMatrix()(2, 3));
    const auto attached = corners(image);
    for (std::size_t i = 0; i < screen.size(); ++i)
        EXPECT_TRUE(near(attached[i], screen[i])) << i;

    ItemHelper::detach(model, image);
    EXPECT_FALSE(behavior->isAttached());
    EXPECT_FALSE(ItemHelper::findItemController(model)->contains(image));
    EXPECT_EQ(imageNode.calls.last(), "clear");
    const Transform2D after = image->userControlTransform().get();
    // The placement is recomputed through the parent's matrix and its inverse, not restored from a
    // copy, hence the tolerance.
    EXPECT_NEAR(after.scale, before.scale, 1e-5);
    EXPECT_NEAR(after.rotation.radians(), before.rotation.radians(), 1e-5);
    EXPECT_TRUE(near(after.translation, before.translation));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(ItemsTest, DetachAfterFollowingKeepsWhereTheItemWent)
{
    Model* model = mainModel();
    placeParent(model);
    Image* image = item();
    ItemHelper::attach(*ItemHelper::calcAttachTarget(model, {0.2f, 0.1f}, model->drawable("Plate")), image);
    // The plate moves after the attach, so the item's old placement is no longer right: detach has
    // to fold the follow matrix into it.
    pose(model, 1.0f);
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    behavior->update(1.0f);
    const auto followed = corners(image);
    ItemHelper::detach(model, image);
    const auto detached = corners(image);
    for (std::size_t i = 0; i < followed.size(); ++i)
        EXPECT_TRUE(near(detached[i], followed[i])) << i;
}

TEST_F(ItemsTest, FollowStepTrailsTheMesh)
{
    Model* model = mainModel();
    Image* image = item();
    const QVector2D anchor(0.2f, 0.1f);
    ItemHelper::attach(*ItemHelper::calcAttachTarget(model, anchor, model->drawable("Plate")), image);
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    QSignalSpy spy(behavior, &ItemBehavior::matrixChanged);

    pose(model, 1.0f);
    behavior->update(1.0f);
    // At ParamA 1 the plate is shifted by 0.25, and a factor of 1 catches up in one step.
    EXPECT_TRUE(near(mapped(behavior->matrix(), {0, 0}), {0.25f, 0}));
    pose(model, 0.0f);
    behavior->update(0.5f);
    // The plate is back at 0, and a factor of 0.5 goes half the way from 0.25, to 0.125. The
    // factor 0 below then changes nothing.
    EXPECT_TRUE(near(mapped(behavior->matrix(), {0, 0}), {0.125f, 0}));
    behavior->update(0.0f);
    EXPECT_TRUE(near(mapped(behavior->matrix(), {0, 0}), {0.125f, 0}));
    // One signal per update while attached, including the one with factor 0 that left the matrix
    // as it was.
    EXPECT_EQ(spy.count(), 3);

    // Turned by 90 degrees about the origin: the follow turns 90 degrees about the anchor and
    // carries it to where the mesh put it.
    behavior->resetMatrix();
    pose(model, -1.0f);
    behavior->update(1.0f);
    // A quarter turn takes (x, y) to (-y, x), so the anchor (0.2, 0.1) goes to (-0.1, 0.2). A
    // point one unit to its right must end one unit above it, at (-0.1, 1.2).
    EXPECT_TRUE(near(mapped(behavior->matrix(), anchor), {-0.1f, 0.2f}));
    EXPECT_TRUE(near(mapped(behavior->matrix(), anchor + QVector2D(1, 0)), QVector2D(-0.1f, 1.2f)));

    // The angle trails along the shorter arc: from 350 degrees half way to 90 is 40.
    ItemTransform step;
    step.lastAngle = Angle::fromDegrees(350.0f);
    // Already the anchor's position in this pose, so the angle is what is left to trail.
    step.lastPosition = {-0.1f, 0.2f};
    ASSERT_TRUE(step.setAttachTargetTransform(*behavior->attachTarget(), 0.5f));
    // The shorter arc from 350 to 90 is +100 degrees and half of it gives 400. The remainder makes
    // 400 and 40 count as the same angle.
    EXPECT_NEAR(std::remainder(step.lastAngle.degrees(), 360.0f), 40.0f, 1e-3);

    ItemTransform depth;
    depth.parentDepth = 3.0f;
    QMatrix4x4 expected;
    expected(2, 3) = -3.0f;
    EXPECT_EQ(depth.matrix(), expected);
}

TEST_F(ItemsTest, AVanishedDrawableKeepsTheLastFollow)
{
    Model* model = mainModel();
    Image* image = item();
    ItemHelper::attach(*ItemHelper::calcAttachTarget(model, {0.2f, 0.1f}, model->drawable("Plate")), image);
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    pose(model, 1.0f);
    behavior->update(1.0f);
    const QMatrix4x4 last = behavior->matrix();
    QSignalSpy spy(behavior, &ItemBehavior::matrixChanged);
    // The drawable goes while the item is still attached to it; the next update must notice that,
    // keep the old matrix and stay silent.
    delete model->drawable("Plate");
    behavior->update(1.0f);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(behavior->matrix(), last);

    // Detached, update emits nothing either.
    Image* loose = item();
    QSignalSpy looseSpy(ItemHelper::findItemBehavior(loose), &ItemBehavior::matrixChanged);
    ItemHelper::findItemBehavior(loose)->update(1.0f);
    EXPECT_EQ(looseSpy.count(), 0);
}

TEST_F(ItemsTest, AttachTargetsThatAreRefused)
{
    Model* model = mainModel();
    Model* other = mainModel();
    Image* image = item();
    Drawable* plate = model->drawable("Plate");
    // The plate reaches from -0.5 to 0.5, so this point lies in none of its triangles.
    EXPECT_FALSE(ItemHelper::calcAttachTarget(model, {3.0f, 3.0f}, plate).has_value());
    EXPECT_FALSE(ItemHelper::calcAttachTarget(model, {0.6f, 0.6f}, model->drawable("Dot")).has_value());
    const ItemAttachTarget good = *ItemHelper::calcAttachTarget(model, {0.2f, 0.1f}, plate);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row
    {
        const char* name;
        std::function<void(ItemAttachTarget&)> spoil;
    };
    // Each row damages one field of a copy of the good target, so a refusal can be traced to that
    // field. The plate has four vertices, which puts both indices out of range.
    const std::vector<Row> rows{
        {"index -1", [](ItemAttachTarget& t) { t.triangle[0] = -1; }},
        {"index 70000", [](ItemAttachTarget& t) { t.triangle[2] = 70000; }},
        {"NaN weight", [nan](ItemAttachTarget& t) { t.weight.setX(nan); }},
        {"NaN control weight", [nan](ItemAttachTarget& t) { t.controlWeight.setY(nan); }},
        {"weights summing to 2",
         [](ItemAttachTarget& t) {
             t.weight = {1, 0.5f, 0.5f};
         }},
        {"another model's drawable", [other](ItemAttachTarget& t) { t.drawable = other->drawable("Plate"); }},
        {"no drawable", [](ItemAttachTarget& t) { t.drawable = nullptr; }},
    };
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    QSignalSpy spy(behavior, &ItemBehavior::matrixChanged);
    const Transform2D before = image->userControlTransform().get();
    for (const Row& row : rows)
    {
        ItemAttachTarget target = good;
        row.spoil(target);
        // A new capture per row, so the count below is the one warning of this attach and not a
        // running sum.
        WarningCapture log;
        ItemHelper::attach(target, image);
        EXPECT_FALSE(behavior->isAttached()) << row.name;
        EXPECT_EQ(log.warnings.size(), 1) << row.name;
        EXPECT_FALSE(ItemHelper::findItemController(model)->contains(image)) << row.name;
    }
    // A parent squeezed to nothing (position z at -2) has no inverse to attach through.
    model->setPositionZParameter(-2.0f);
    {
        WarningCapture log;
        // The target itself is valid here; the refusal comes from the parent's matrix.
        ItemHelper::attach(good, image);
        EXPECT_FALSE(behavior->isAttached());
        EXPECT_EQ(log.warnings.size(), 1);
    }
    // Covers all the attempts above: a refused attach must fail before it signals, calls the
    // renderer or touches the item's placement.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(imageNode.calls.isEmpty());
    EXPECT_TRUE(near(image->userControlTransform().get().translation, before.translation));
}

TEST_F(ItemsTest, AMirroredParentMovesTheItem)
{
    Model* model = mainModel();
    model->setReverseHorizontal(true);
    Image* image = item();
    const auto screen = corners(image);
    ItemHelper::attach(*ItemHelper::calcAttachTarget(model, {0.2f, 0.1f}, model->drawable("Plate")), image);
    // Unlike a parent without an inverse, a mirrored one is accepted, at the price of the jump
    // checked below.
    ASSERT_TRUE(ItemHelper::findItemBehavior(image)->isAttached());
    // A similarity cannot undo a mirror: the item jumps.
    EXPECT_FALSE(near(corners(image)[0], screen[0], 1e-2f));
}

TEST_F(ItemsTest, ControllerListsAndHelpers)
{
    Model* model = mainModel();
    Model* plainModel = mainModel();
    Image* image = item();
    Image* second = item();
    ItemController* controller = ItemHelper::findItemController(model);
    controller->addItem(image);
    controller->addItem(second);
    // The list takes duplicates: it is now image, second, image.
    controller->addItem(image);
    EXPECT_EQ(controller->index(second), 1);
    // Drops just the first match and leaves second, image, so the controller still contains the
    // image.
    controller->removeItem(image);
    EXPECT_TRUE(controller->contains(image));
    EXPECT_EQ(controller->abstractItemChildren(), QList<QObject*>({second, image}));
    // Removing something that was never added changes nothing.
    controller->removeItem(plainModel);
    EXPECT_EQ(controller->itemChildren().size(), 2);
    EXPECT_FALSE(controller->index(plainModel).has_value());

    // The second model can be a parent, having a controller, but it is no item, as it has no
    // ItemBehavior.
    EXPECT_FALSE(ItemHelper::canAttach(model, plainModel));
    EXPECT_TRUE(ItemHelper::isValidParent(plainModel));
    Image bare;
    EXPECT_FALSE(ItemHelper::isValid(&bare));
    EXPECT_EQ(ItemHelper::findItemBehavior(&bare), nullptr);
    const std::variant<Model*, Image*> handle = image;
    EXPECT_EQ(ItemHelper::toQObject(handle), image);
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    // Being listed by a controller is not being attached: addItem() left the behavior without a
    // parent, so its parent id is invalid and its parent matrix the identity.
    EXPECT_FALSE(behavior->itemParent().has_value());
    EXPECT_FALSE(behavior->parentId().isValid());
    EXPECT_EQ(behavior->parentMatrix(), QMatrix4x4());
    EXPECT_TRUE(behavior->attachable());
    behavior->setAttachable(false);
    EXPECT_FALSE(behavior->attachable());
}

#ifdef VEVO_SAMPLE_MODEL_DIR
// The drag-to-attach path on the sample character: the topmost attachable drawable under the
// point, attach, follow a head turn, detach where the item went.
TEST_F(ItemsTest, SampleCharacterAttachFollowDetach)
{
    // Compiled only when the build defines the sample directory, since the character's files are
    // read from disk.
    ModelLoadManager manager;
    auto loaded = manager.load(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"), nullptr);
    ASSERT_TRUE(loaded.has_value());
    models.push_back(std::make_unique<Model>());
    Model* model = models.back().get();
    ASSERT_FALSE(model->setModelFiles(loaded.value()).has_value());
    new ItemController(model);
    placeParent(model);
    Image* image = item();

    const QVector2D point(model->boundingRect().center());
    QList<Drawable*> hits = model->findHitDrawables(point, true, true, true);
    // Highest render order first, so the loop below meets the topmost drawable before those it
    // covers.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Drawable* a, const Drawable* b)
                     { return a->renderOrder() > b->renderOrder(); });
    std::optional<ItemAttachTarget> target;
    for (Drawable* d : hits)
    {
        // The assignment inside the condition is intended: the loop stops at the first drawable
        // that yields a target. A failed attempt leaves target empty, which the assertion after
        // the loop catches before it is dereferenced.
        if (d->itemAttachEnabled() && (target = ItemHelper::calcAttachTarget(model, point, d)))
            break;
    }
    ASSERT_TRUE(target.has_value());
    const auto screen = corners(image);
    ItemHelper::attach(*target, image);
    ItemBehavior* behavior = ItemHelper::findItemBehavior(image);
    ASSERT_TRUE(behavior->isAttached());
    const auto attached = corners(image);
    for (std::size_t i = 0; i < screen.size(); ++i)
        EXPECT_TRUE(near(attached[i], screen[i])) << i;

    // Every parameter goes to its maximum, so the mesh under the item deforms well away from the
    // pose it was attached in.
    for (Parameter* parameter : model->parameters())
        parameter->setBaseValue(parameter->max());
    model->update(16ms, 60.0f);
    behavior->update(1.0f);
    const auto followed = corners(image);
    ItemHelper::detach(model, image);
    const auto detached = corners(image);
    // The tolerance is ten times the default of near().
    for (std::size_t i = 0; i < followed.size(); ++i)
        EXPECT_TRUE(near(detached[i], followed[i], 1e-4f)) << i;
}
#endif
