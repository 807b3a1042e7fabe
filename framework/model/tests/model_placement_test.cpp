/*
 * Checks where a model sits and what it tells others about it: the local matrix, hit tests and
 * outline, mapping through a renderer delegate, file paths, alignment beside another model, and
 * the observer's replay. Tests that need geometry install a set from baseFiles(), at times with a
 * moc described here, and read the results through getters and signal spies. A FakeNode plays the
 * scene node: the test writes its matrices by hand and the delegate reads them, so a moved model
 * reaches the node only when the test writes mvp again.
 */
#include "fake_model_delegate.hpp"
#include "model_files_fixture.hpp"

#include "framework/model/current_model_observer.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/motion.hpp"

#include <QSignalSpy>

#include <cmath>

using namespace Tavrin::Selvo::Framework;
using fwtest::FakeModelDelegate;
using fwtest::FakeNode;
using fwtest::LogCapture;

namespace
{

// Three drawables over the same square: Quad 0, Front 1, HitAreaHead 2, drawn Front, Quad,
// HitAreaHead (so render order differs from index order).
modelkit::ModelDesc hitModel()
{
    modelkit::ModelDesc m = fwtest::testModel();
    // Both copies keep the square's shapes, so one point hits all three, and the draw order and
    // the filters alone decide the answer.
    modelkit::Drawable front = m.drawables[0];
    front.id = "Front";
    modelkit::Drawable hitArea = m.drawables[0];
    hitArea.id = "HitAreaHead";
    m.drawables.push_back(front);
    m.drawables.push_back(hitArea);
    // Members go by drawable index, lowest first: 1, 0, 2 puts Front at the bottom and HitAreaHead
    // on top.
    m.drawOrderGroups = {{{modelkit::DrawOrderMember::drawable(1), modelkit::DrawOrderMember::drawable(0),
                           modelkit::DrawOrderMember::drawable(2)},
                          {},
                          {}}};
    return m;
}

QStringList ids(const QList<Drawable*>& drawables)
{
    QStringList result;
    for (const Drawable* d : drawables)
        result << d->id();
    return result;
}

bool near(const QVector2D& a, const QVector2D& b)
{
    return (a - b).length() < 1e-5f;
}

} // namespace

using ModelPlacementTest = fwtest::ModelFilesTest;

TEST_F(ModelPlacementTest, LocalMatrixMovesZoomsMirrorsThenNormalises)
{
    Model* model = makeModel();
    // setModelFiles() returns the error, so an empty optional means that the set was installed.
    ASSERT_FALSE(model->setModelFiles(baseFiles()).has_value());
    const float a = model->alignHeightScale();
    QMatrix4x4 expected = model->userControlTransform().matrix();
    // QMatrix4x4::scale() multiplies from the right, so a point is normalised first and then moved
    // by the user control.
    expected.scale(a);
    EXPECT_EQ(model->localMatrix(), expected);

    QSignalSpy spy(model, &Model::localMatrixChanged);
    // The same value twice gives two signals: this setter announces each call, unlike
    // setDrawOrder() and the layer options below.
    model->setPositionXParameter(1.0f);
    model->setPositionXParameter(1.0f);
    EXPECT_EQ(spy.count(), 2);
    model->setPositionZParameter(2.0f);
    model->setScaleXParameter(2.0f);
    // (0, 0) moved by the position, zoomed by 2, scaled by 2, normalised by a.
    EXPECT_TRUE(near(model->mapToParent({0, 0}), QVector2D(4 * a, 0)));
    // The Y scale is still 1, so y gets the zoom alone: 1 x 2 x a.
    EXPECT_TRUE(near(model->mapToParent({0, 1}), QVector2D(4 * a, 2 * a)));
    EXPECT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.last().at(0).value<QMatrix4x4>(), model->localMatrix());

    // A scale of -2 does not count as mirrored, and setReverseHorizontal() replaces the scale
    // instead of flipping its sign: false turns -2 into 1, so the old size is lost.
    model->setScaleXParameter(-2.0f);
    EXPECT_FALSE(model->isReverseHorizontal());
    model->setReverseHorizontal(false);
    EXPECT_FLOAT_EQ(model->scaleXParameter(), 1.0f);
    model->setReverseHorizontal(true);
    model->setReverseVertical(true);
    EXPECT_TRUE(model->isReverseHorizontal());
    EXPECT_TRUE(model->isReverseVertical());
    // Both scales are now -1: x is (0 + 1) x 2 x -1 x a and y is 1 x 2 x -1 x a.
    EXPECT_TRUE(near(model->mapToParent({0, 1}), QVector2D(-2 * a, -2 * a)));
    EXPECT_EQ(spy.count(), 8);

    // The render depth goes into the matrix without a signal; the user control comes last.
    model->setRenderPositionZ(3.0f);
    EXPECT_EQ(spy.count(), 8);
    EXPECT_FLOAT_EQ(model->renderPositionZ(), 3.0f);
    model->userControlTransform().move({1, 0}, 0, QEasingCurve::Linear);
    EXPECT_EQ(spy.count(), 9);
    // (0, 0) reaches -2a as before, and the move adds a full 1, not 1 x a, because it comes after
    // the normalising.
    EXPECT_TRUE(near(model->mapToParent({0, 0}), QVector2D(1 - 2 * a, 0)));
}

TEST_F(ModelPlacementTest, DrawOrderAndSwitches)
{
    Model* model = makeModel();
    EXPECT_EQ(model->drawOrder(), 1);
    EXPECT_FALSE(model->isValid());
    // Without a moc the switch does not take: the getter still answers false. The loop below
    // repeats this with a moc, where it holds.
    model->setOverrideMultiplyColorsEnabled(true);
    EXPECT_FALSE(model->overrideMultiplyColorsEnabled());
    QSignalSpy spy(model, &Model::drawOrderChanged);
    // 1 is the value from construction, so only the step to 3 is announced.
    model->setDrawOrder(1);
    model->setDrawOrder(3);
    EXPECT_EQ(spy.count(), 1);

    ASSERT_FALSE(model->setModelFiles(baseFiles(fwtest::mocBytes(hitModel(), 4))).has_value());
    EXPECT_TRUE(model->isValid());
    EXPECT_EQ(model->depth(), 3);
    EXPECT_EQ(model->textureCount(), 1);
    EXPECT_EQ(model->boundingRect(), QRectF(-0.25, -0.25, 0.5, 0.5));
    for (auto [get, set] :
         {std::pair(&Model::overrideMultiplyColorsEnabled, &Model::setOverrideMultiplyColorsEnabled),
          std::pair(&Model::overrideScreenColorsEnabled, &Model::setOverrideScreenColorsEnabled),
          std::pair(&Model::overrideFlagForModelParameterRepeat,
                    &Model::setOverrideFlagForModelParameterRepeat)})
    {
        (model->*set)(true);
        EXPECT_TRUE((model->*get)());
        (model->*set)(false);
        EXPECT_FALSE((model->*get)());
    }
}

TEST_F(ModelPlacementTest, LayerOptionsAnnounceOnlyChanges)
{
    Model* model = makeModel();
    Model* other = makeModel();
    EXPECT_FALSE(model->interlayerOption().targetModelId.isValid());
    EXPECT_FALSE(model->wrapOption().targetModelId.isValid());
    QSignalSpy interlayerTarget(model, &Model::interlayerTargetModelIdChanged);
    QSignalSpy interlayerOrder(model, &Model::interlayerOrderChanged);
    QSignalSpy wrapTarget(model, &Model::wrapTargetModelIdChanged);
    QSignalSpy wrapOrder(model, &Model::wrapOrderChanged);
    // The second round sets the same values again and must stay silent.
    for (int twice = 0; twice < 2; ++twice)
    {
        model->setInterlayerTargetModelId(other->id());
        model->setInterlayerOrder(5);
        model->setWrapTargetModelId(other->id());
        model->setWrapOrder(3);
    }
    // The order changes alone and the target stays. The signal count is 2: once for 5, once for
    // this 0.
    model->setInterlayerOrder(0);
    EXPECT_EQ(model->interlayerOption().targetModelId, other->id());
    EXPECT_EQ(model->interlayerOption().order, 0);
    EXPECT_EQ(model->wrapOption().targetModelId, other->id());
    EXPECT_EQ(model->wrapOption().order, 3);
    EXPECT_EQ(interlayerTarget.count(), 1);
    EXPECT_EQ(interlayerOrder.count(), 2);
    EXPECT_EQ(wrapTarget.count(), 1);
    EXPECT_EQ(wrapOrder.count(), 1);
}

TEST_F(ModelPlacementTest, DelegateOperationsAndTheirFallbacks)
{
    Model* model = makeModel();
    // With no delegate, points map to themselves, the matrices are the identity, and the
    // visibility and parent calls below have no effect.
    EXPECT_EQ(model->mapToScreen({3, 4}), QVector2D(3, 4));
    EXPECT_EQ(model->mapFromScreen({3, 4}), QVector2D(3, 4));
    EXPECT_EQ(model->mvpMatrix(), QMatrix4x4());
    EXPECT_EQ(model->worldMatrix(), QMatrix4x4());
    model->setVisible(true);
    EXPECT_FALSE(model->isVisible());
    model->setParentModelEntity(ModelId(10001));
    model->clearParentEntity();

    FakeNode node;
    // Each call multiplies from the right, so a point is scaled before it is moved: (1, 1) becomes
    // (2, 2), then (3, 4).
    node.mvp.translate(1, 2);
    node.mvp.scale(2);
    node.world.translate(5, 0);
    // The model owns the delegate, but the delegate works on this node, so later writes to node
    // show through the model.
    model->setRendererDelegate(std::make_unique<FakeModelDelegate>(node));
    EXPECT_EQ(model->mapToScreen({1, 1}), QVector2D(3, 4));
    EXPECT_EQ(model->mapFromScreen({3, 4}), QVector2D(1, 1));
    EXPECT_EQ(model->worldMatrix(), node.world);
    model->setVisible(true);
    EXPECT_TRUE(model->isVisible());
    model->setParentModelEntity(ModelId(10001));
    model->clearParentEntity();
    // One pair only: the parent calls made before the delegate was set are not kept and replayed.
    EXPECT_EQ(node.calls, QStringList({"parent 10001", "clear"}));

    // A matrix without an inverse maps through the identity: numbers, no crash.
    node.mvp = QMatrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    const QVector2D back = model->mapFromScreen({3, 4});
    // Asks for finite numbers only; which point comes back is left open.
    EXPECT_TRUE(std::isfinite(back.x()) && std::isfinite(back.y()));
}

TEST_F(ModelPlacementTest, HitTestsByRenderOrderWithFilters)
{
    Model* model = makeModel();
    ASSERT_FALSE(model->setModelFiles(baseFiles(fwtest::mocBytes(hitModel(), 4))).has_value());
    ASSERT_EQ(model->drawableCount(), 3);
    const QVector2D inside(0.1f, 0.1f);
    // Names the topmost hit, or "none" for null. The first flag leaves out HitAreaHead, and the
    // last one drops drawables that the user has hidden.
    const auto top = [&](bool skip, bool visible, bool user)
    {
        const Drawable* d = model->findHitDrawable(inside, skip, visible, user);
        return d ? d->id() : QString("none");
    };
    EXPECT_EQ(top(false, false, false), "HitAreaHead");
    // Quad wins over Front although its index is lower: the render order decides, not the index.
    EXPECT_EQ(top(true, true, true), "Quad");
    // The list comes in index order, while the single hit above goes by render order.
    EXPECT_EQ(ids(model->findHitDrawables(inside, false, true, false)),
              QStringList({"Quad", "Front", "HitAreaHead"}));
    EXPECT_EQ(ids(model->findHitDrawables(inside, true, false, false)), QStringList({"Quad", "Front"}));
    // Edges of the box and mesh count.
    EXPECT_EQ(top(true, false, false), "Quad");
    EXPECT_EQ(model->findHitDrawable({0.25f, 0.25f}, true, false, false)->id(), "Quad");
    EXPECT_EQ(model->findHitDrawable({0.3f, 0.0f}, false, false, false), nullptr);

    model->drawable("Quad")->setUserVisible(false);
    EXPECT_EQ(top(true, false, true), "Front");
    EXPECT_EQ(top(true, false, false), "Quad");
    // True takes in drawables the user has hidden, here Quad, and false leaves them out.
    // HitAreaHead is in neither result: three drawables, but two squares at most.
    EXPECT_EQ(model->drawablePolygons(true).size(), model->drawable("Front")->polygon().size() * 2);
    EXPECT_EQ(model->drawablePolygons(false), model->drawable("Front")->polygon());
    model->drawable("Front")->setUserVisible(false);
    EXPECT_EQ(top(true, true, true), "none");
}

namespace
{

// The square Quad in the root part and a copy of it raised above, drawn into the offscreen of
// PartArm, shown or hidden as a pose is.
modelkit::ModelDesc poseModel(bool poseShown)
{
    modelkit::ModelDesc m = fwtest::testModel();
    m.parts[1].visible = poseShown;
    modelkit::Drawable raised = m.drawables[0];
    raised.id = "Raised";
    raised.parentPart = 1;
    for (modelkit::DrawableKeyShape& shape : raised.shapes)
    {
        // Taking from y raises the copy, so its outline reaches past Quad's and shows whether it
        // was counted. All key shapes move alike, which keeps the offset at any parameter value.
        for (modelkit::Vec2& point : shape.positions)
            point.y -= 0.3f;
    }
    m.drawables.push_back(raised);
    using M = modelkit::DrawOrderMember;
    // The root group draws Quad and then PartArm as one member; PartArm's own group holds Raised.
    m.drawOrderGroups = {{{M::drawable(0), M::part(1, 1)}, {}, {}}, {{M::drawable(1)}, {}, {}}};
    modelkit::Offscreen pose;
    pose.ownerPart = 1;
    m.offscreens = {pose};
    return m;
}

QRectF outlineRect(const QList<QPolygonF>& polygons)
{
    // QRectF::united() ignores a null rectangle, so starting from one does not pull the origin
    // into the result.
    QRectF rect;
    for (const QPolygonF& polygon : polygons)
        rect = rect.united(polygon.boundingRect());
    return rect;
}

} // namespace

TEST_F(ModelPlacementTest, TheOutlineLeavesOutAPoseItsOffscreenHides)
{
    for (const bool shown : {false, true})
    {
        SCOPED_TRACE(shown ? "pose shown" : "pose hidden");
        Model* model = makeModel();
        ASSERT_FALSE(model->setModelFiles(baseFiles(fwtest::mocBytes(poseModel(shown), 6))).has_value());
        ASSERT_EQ(model->offscreenCount(), 1);
        const Drawable* quad = model->drawable("Quad");
        const Drawable* raised = model->drawable("Raised");
        ASSERT_TRUE(quad && raised);
        // The hidden pose keeps its drawable's own opacity: only its offscreen is at 0.
        EXPECT_TRUE(raised->isVisible());
        // With the pose hidden the outline must shrink to Quad alone, whichever flag
        // drawablePolygons() gets.
        const QRectF drawn = shown ? outlineRect(quad->polygon()).united(outlineRect(raised->polygon()))
                                   : outlineRect(quad->polygon());
        EXPECT_EQ(outlineRect(model->drawablePolygons(false)), drawn);
        EXPECT_EQ(outlineRect(model->drawablePolygons(true)), drawn);
    }
}

TEST_F(ModelPlacementTest, FilePathsAndNames)
{
    Model* model = makeModel();
    EXPECT_EQ(model->baseFileName(), "");
    EXPECT_EQ(model->name(), "");
    ModelFiles files = baseFiles();
    // No entry is added for this file. The install still succeeds, and physicsPath() is made from
    // the home directory and the name.
    files.setting.physics = "test.physics3.json";
    files.setting.motions = {fwtest::settingMotion("motions/idle.motion3.json", "Idle")};
    files.entries.insert("motions/idle.motion3.json", fwtest::holdingMotion("ParamA", 0.5));
    ASSERT_FALSE(model->setModelFiles(files).has_value());
    EXPECT_EQ(model->homeDir(), "/models/test/");
    EXPECT_EQ(model->mocPath(), "/models/test/test.moc3");
    EXPECT_EQ(model->texturePaths(), QStringList({"/models/test/textures/t.png"}));
    EXPECT_EQ(model->texturePath(0), "/models/test/textures/t.png");
    // Path getters throw for an index outside the list, at both ends, where motion() and
    // parameter() return null.
    EXPECT_THROW(model->texturePath(model->textureCount()), std::out_of_range);
    EXPECT_THROW(model->texturePath(-1), std::out_of_range);
    EXPECT_EQ(model->motionPath(0), "/models/test/motions/idle.motion3.json");
    EXPECT_THROW(model->expressionPath(0), std::out_of_range);
    EXPECT_EQ(model->physicsPath(), "/models/test/test.physics3.json");
    EXPECT_TRUE(model->posePath().isNull());
    EXPECT_TRUE(model->displayInfoPath().isNull());
    EXPECT_TRUE(model->userDataPath().isNull());
    EXPECT_EQ(model->modelJsonPath(), "/models/test/test.model3.json");
    EXPECT_EQ(model->baseFileName(), "test");
    EXPECT_EQ(model->motionCount(), 1);
    EXPECT_EQ(model->expressionCount(), 0);
    Motion* motion = model->motion(0);
    EXPECT_EQ(model->findMotionFromPath(motion->path()), motion);
    EXPECT_EQ(model->findMotionFromRelativePath(motion->relativePath()), motion);
    EXPECT_EQ(model->findMotionFromPath("nothing"), nullptr);

    // A qrc URL becomes a ":/" path with %20 decoded. The base name ends at the first dot, so "a
    // b.c.model3.json" gives "a b".
    model->setModelJsonUrl(QUrl("qrc:/models/a%20b.c.model3.json"));
    EXPECT_EQ(model->modelJsonPath(), ":/models/a b.c.model3.json");
    EXPECT_EQ(model->modelJsonFileName(), "a b.c.model3.json");
    EXPECT_EQ(model->baseFileName(), "a b");
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception type.
    EXPECT_THROW(
        {
            try
            {
                model->setModelJsonUrl(QUrl("relative/a.model3.json"));
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_STREQ(e.what(), "Invalid URL!!");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(
        {
            try
            {
                // The bracket is left open, so QUrl itself finds this URL invalid. The relative
                // one above parses well and is refused later, with its own message.
                model->setModelJsonUrl(QUrl("http://[::1"));
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_STREQ(e.what(), "Invalid URL!");
                throw;
            }
        },
        std::runtime_error);
    // The refused URLs left the earlier one in place.
    EXPECT_EQ(model->modelJsonFileName(), "a b.c.model3.json");

    // A moc without a model3.json: the moc's base name.
    Model* bare = makeModel();
    ModelFiles mocOnly = baseFiles();
    mocOnly.modelJsonUrl = QUrl();
    mocOnly.setting.moc = "rig.v2.moc3";
    // The setting's name and the entry key must change together, or the moc would not be found.
    mocOnly.entries.insert("rig.v2.moc3", mocOnly.entries.value("test.moc3"));
    ASSERT_FALSE(bare->setModelFiles(mocOnly).has_value());
    EXPECT_EQ(bare->baseFileName(), "rig");
}

TEST_F(ModelPlacementTest, AlignRightStaysOnTheScreen)
{
    Model* left = makeModel();
    Model* right = makeModel();
    ASSERT_FALSE(left->setModelFiles(baseFiles()).has_value());
    ASSERT_FALSE(right->setModelFiles(baseFiles()).has_value());
    {
        LogCapture log;
        right->alignRight(nullptr);
        EXPECT_TRUE(log.warnings().contains("Failed to align!!"));
    }
    // The screen is twice as wide as high: the parent space reaches x = ±2.
    FakeNode node;
    QMatrix4x4 projection;
    // Halving x puts parent x = 2 at the screen's edge, 1, while y keeps its range.
    projection.scale(0.5f, 1.0f);
    node.mvp = projection * left->localMatrix();
    left->setRendererDelegate(std::make_unique<FakeModelDelegate>(node));

    right->alignRight(left);
    // The square is 0.5 wide and the scale about 2, so w is about 1: the right model's centre lies
    // one width from the left one's.
    const float w = left->boundingRect().width() * left->alignHeightScale();
    EXPECT_NEAR(right->userControlTransform().get().translation.x(), w, 1e-5);
    EXPECT_NEAR(right->userControlTransform().get().translation.y(), 0.0f, 1e-5);

    left->userControlTransform().move({5, 3}, 0, QEasingCurve::Linear);
    // The fake node does not follow the move, so its matrix is made again before aligning.
    node.mvp = projection * left->localMatrix();
    right->alignRight(left);
    // One width to the right of (5, 3) would be x = 6, y = 3; both are held at the edges, 2 and 1.
    EXPECT_NEAR(right->userControlTransform().get().translation.x(), 2.0f, 1e-5);
    EXPECT_NEAR(right->userControlTransform().get().translation.y(), 1.0f, 1e-5);
}

TEST_F(ModelPlacementTest, CurrentModelObserverReplaysInOrderAndTicks)
{
    Model* model = makeModel();
    model->setDrawOrder(4);
    CurrentModelObserver observer;
    EXPECT_EQ(observer.tickInterval(), std::chrono::milliseconds(33));
    QStringList order;
    QObject::connect(&observer, &CurrentModelObserver::drawOrderChanged,
                     [&](float v) { order << QString("order %1").arg(v); });
    QObject::connect(&observer, &CurrentModelObserver::motionCountChanged, [&](int) { order << "motions"; });
    QObject::connect(&observer, &CurrentModelObserver::expressionCountChanged,
                     [&](int) { order << "expressions"; });
    QObject::connect(&observer, &CurrentModelObserver::modelTimeChanged,
                     [&](std::chrono::milliseconds t) { order << QString("time %1").arg(t.count()); });
    QObject::connect(&observer, &CurrentModelObserver::localMatrixChanged,
                     [&](const QMatrix4x4&) { order << "local"; });
    QObject::connect(&observer, &CurrentModelObserver::worldMatrixChanged,
                     [&](const QMatrix4x4&) { order << "world"; });
    // A null model replays nothing. A real one replays its present state in a fixed order, with
    // the draw order set before the observer existed and time 0, as no update has run.
    Q_EMIT observer.modelChanged(nullptr);
    EXPECT_TRUE(order.isEmpty());
    Q_EMIT observer.modelChanged(model);
    EXPECT_EQ(order, QStringList({"order 4", "motions", "expressions", "time 0", "local", "world"}));
    QSignalSpy ticks(&observer, &CurrentModelObserver::requestUiUpdate);
    // wait() runs the event loop until the first tick. About fifteen intervals of 33 ms fit into
    // 500, which leaves room for a slow machine.
    EXPECT_TRUE(ticks.wait(500));
}
