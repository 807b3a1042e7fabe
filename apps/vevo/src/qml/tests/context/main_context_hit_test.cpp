// Hit testing through the main context on strip models (S0 ... S11 in render order, a hit area at
// the right): draw order, hidden drawables and hit areas, interlayered and wrapped items, locked,
// hidden and linked items, and the outlines in window pixels.
#include "context_fixture.hpp"

#include <QEasingCurve>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

// Places a strip model, and in some tests a second model or pictures, then asks the main context
// about points derived from the placed objects themselves through inside() or mapToScreen().
// hitTest() itself returns only whether something was hit; which object it was goes into the
// scene's pre-selection, and preselected() reads it back as plain numbers to compare with idOf().
// The outline queries then work from the object that was hit last. The tests share one model,
// back, which SetUp adds.
class MainContextHitTest : public ContextTest
{
protected:
    void SetUp() override
    {
        back = addStrips(QStringLiteral("back"));
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // back without checking it again.
        ASSERT_NE(back, nullptr);
    }

    // Another strip model exactly over `target`.
    Model* stripsOver(const Model* target, const QString& name)
    {
        Model* model = addStrips(name);
        // With equal transforms each strip lies exactly on its namesake, so a point inside S3 of
        // one model is inside S3 of the other.
        model->userControlTransform().set(target->userControlTransform().get(), 0.0f, QEasingCurve::Linear);
        return model;
    }

    // A picture covering the whole view.
    Item* wallPicture(const QString& name = QStringLiteral("wall.png"))
    {
        Item* item = addPicture(name);
        const Framework::Transform2D t = item->userControlTransform().get();
        // Zooming about the item's own translation enlarges it in place; another centre would
        // shift it as well.
        item->userControlTransform().set(t.zoomed(40.0f, t.translation), 0.0f, QEasingCurve::Linear);
        return item;
    }

    // What the last hit test pre-selected, as ids.
    QList<quint64> preselected() const
    {
        // Model ids come before item ids, whatever lies in front. Comparing the whole list also
        // shows that nothing besides the expected object was pre-selected.
        QList<quint64> ids;
        for (const auto id : scene->preSelection().modelIds)
            ids.append(id.toInt());
        for (const auto id : scene->preSelection().sceneObjectIds)
            ids.append(id.toInt());
        return ids;
    }

    // The point is fixed in the model's own coordinates, off its strips, so it stays beside them
    // wherever the model is placed.
    QPointF emptyCanvas() const { return back->mapToScreen(QVector2D(0.0f, 0.9f)).toPointF(); }

    Model* back = nullptr;
};

// Gives the same number form as preselected(), so results compare directly.
quint64 idOf(const Model* model)
{
    return model->id().toInt();
}

quint64 idOf(const Item* item)
{
    return item->id().toInt();
}

TEST_F(MainContextHitTest, TheFrontModelIsHitAndItsHiddenPartsLetThePointerThrough)
{
    Model* front = stripsOver(back, QStringLiteral("front"));
    // The drawable queries below take no model; they answer for the current one.
    scene->setCurrentModel(front);
    auto& main = makeContext();

    EXPECT_TRUE(main.hitTest(inside(front, "S3")));
    EXPECT_EQ(preselected(), QList<quint64>{idOf(front)});
    EXPECT_FALSE(main.hitPolygons().isEmpty());

    // Hidden by the user: not hit, yet still a drawable of the current model under the pointer.
    front->drawable("S3")->setUserVisible(false);
    EXPECT_TRUE(main.hitTest(inside(front, "S3")));
    // The same point now falls through to S3 of the model beneath, so the hit test still returns
    // true but for another object.
    EXPECT_EQ(preselected(), QList<quint64>{idOf(back)});
    EXPECT_EQ(main.hitTestDrawable(inside(front, "S3")), QStringLiteral("S3"));
    EXPECT_EQ(main.hitTestDrawables(inside(front, "S3")), QStringList{"S3"});

    // A hit area counts for the object, never as a drawable.
    EXPECT_TRUE(main.hitTest(inside(front, "HitAreaRight")));
    // S3 of the front model is still hidden here; the hit area answers for the model on its own.
    EXPECT_EQ(preselected(), QList<quint64>{idOf(front)});
    EXPECT_EQ(main.hitTestDrawable(inside(front, "HitAreaRight")), QString());
    EXPECT_TRUE(main.hitTestDrawables(inside(front, "HitAreaRight")).isEmpty());

    // A selected model brings the whole model selection along.
    scene->setSelection(QList<Framework::ModelId>{back->id(), front->id()});
    // Only the front model needs to be hit at S5; the back one comes along because both are
    // selected.
    EXPECT_TRUE(main.hitTest(inside(front, "S5")));
    EXPECT_EQ(preselected(), (QList<quint64>{idOf(back), idOf(front)}));

    // Empty canvas clears the pre-selection and the hit object; bad points are ignored.
    EXPECT_FALSE(main.hitTest(emptyCanvas()));
    EXPECT_TRUE(preselected().isEmpty());
    EXPECT_TRUE(main.hitPolygons().isEmpty());
    EXPECT_FALSE(main.hitTest(QPointF(qQNaN(), 0.0)));
    EXPECT_FALSE(main.hitTest(QPointF(0.0, qInf())));
}

TEST_F(MainContextHitTest, AnItemInterlayeredAtTenIsTestedOnlyWhereTheModelsHitOrderIsLower)
{
    // The picture covers every point used below, so only the order against the strips decides who
    // is hit.
    Item* item = wallPicture();
    item->setInterlayerTargetModelId(back->id());
    item->setInterlayerOrder(10);
    auto& main = makeContext();
    struct Case
    {
        QPointF point;
        quint64 expected;
        const char* where;
    };
    // With order 10 the item wins over S7, since 7 < 10, and loses at S10 and S11, since 10 and 11
    // are not below 10. Beside the model there is no strip to compare with, so the item is hit.
    const Case cases[] = {
        {inside(back, "S7"), idOf(item), "over the model's seventh drawable"},
        {inside(back, "S10"), idOf(back), "over the tenth"},
        {inside(back, "S11"), idOf(back), "over the eleventh"},
        {emptyCanvas(), idOf(item), "beside the model"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(main.hitTest(c.point)) << c.where;
        EXPECT_EQ(preselected(), QList<quint64>{c.expected}) << c.where;
    }

    // Hidden and linked items are never hit.
    item->setVisible(false);
    // Nothing else lies at this point, so false shows that the hidden item is skipped, not merely
    // outranked.
    EXPECT_FALSE(main.hitTest(emptyCanvas()));
    EXPECT_TRUE(main.hitTest(inside(back, "S7")));
    EXPECT_EQ(preselected(), QList<quint64>{idOf(back)});
    // Made visible again first, so that the link alone can be what keeps the item from being hit.
    item->setVisible(true);
    item->setLinkId(1);
    EXPECT_FALSE(main.hitTest(emptyCanvas()));
}

TEST_F(MainContextHitTest, AWrappedItemBelowItsWrapOrderIsHitOnlyWhereItsTargetIsNot)
{
    Item* wrapped = scene->addItem(QUrl::fromLocalFile(stripModelFile(QStringLiteral("wrapped")))).value();
    ASSERT_NE(wrapped->model(), nullptr);
    // Lays the strips of the item's own model on those of the target, so that one point tests the
    // same strip of both.
    wrapped->userControlTransform().set(back->userControlTransform().get(), 0.0f, QEasingCurve::Linear);
    wrapped->setWrapTargetModelId(back->id());
    // The order splits the strips: S8 is past 5 and wins over the target, while S3 is below 5 and
    // gives way to the target's S3.
    wrapped->setWrapOrder(5);
    auto& main = makeContext();

    EXPECT_TRUE(main.hitTest(inside(wrapped->model(), "S8")));
    EXPECT_EQ(preselected(), QList<quint64>{idOf(wrapped)});
    EXPECT_TRUE(main.hitTest(inside(wrapped->model(), "S3")));
    EXPECT_EQ(preselected(), QList<quint64>{idOf(back)});
    back->drawable("S3")->setUserVisible(false);
    // With the target's S3 hidden the target is no longer hit here, so the wrapped item is reached
    // although 3 is still below 5.
    EXPECT_TRUE(main.hitTest(inside(wrapped->model(), "S3")));
    EXPECT_EQ(preselected(), QList<quint64>{idOf(wrapped)});
}

TEST_F(MainContextHitTest, ALockedAttachedItemStandsForItsModelAndASelectedItemForTheGroup)
{
    Item* pin = addPicture();
    Item* other = addPicture(QStringLiteral("other.png"));
    // Puts the pin in front of the other picture, so that the pin answers wherever the two
    // overlap.
    pin->setDrawOrder(other->drawOrder() + 1);
    ASSERT_FALSE(back->tryAttach(pin, pin->mapToScreen(QVector2D())).isEmpty());
    auto& main = makeContext();
    const QPointF onPin = pin->mapToScreen(QVector2D()).toPointF();

    EXPECT_TRUE(main.hitTest(onPin));
    EXPECT_EQ(preselected(), QList<quint64>{idOf(pin)});
    pin->setLocked(true);
    EXPECT_TRUE(main.hitTest(onPin));
    // The lock hands the hit to the model the pin hangs on. It is undone before the group check,
    // which needs the pin itself to be hit.
    EXPECT_EQ(preselected(), QList<quint64>{idOf(back)});
    pin->setLocked(false);

    scene->setSelection(QList<Framework::SceneObjectId>{pin->id(), other->id()});
    EXPECT_TRUE(main.hitTest(onPin));
    EXPECT_EQ(preselected(), (QList<quint64>{idOf(pin), idOf(other)}));
}

TEST_F(MainContextHitTest, OutlinesComeInViewportPixelsAndAnEmptyViewportFoldsThemToTheCorner)
{
    scene->setCurrentModel(back);
    auto& main = makeContext();
    // Unequal sides, so that mixing up width and height would show.
    scene->setViewportWidth(200);
    scene->setViewportHeight(100);
    ASSERT_TRUE(main.hitTest(inside(back, "S0")));
    const auto polygons = main.hitPolygons();
    // The hit was on S0 alone, yet the outlines are those of the whole model.
    ASSERT_EQ(polygons.size(), 12) << "every strip, the hit area left out";
    const QPointF corner = polygons.first().first();
    const QVector2D ndc = back->mapToScreen(QVector2D(back->drawable("S0")->polygon().first().first()));
    // Screen coordinates run from -1 to 1 with y up, pixels from the top left corner with y down.
    // A corner at (0.5, 0.5) comes to x = 1.5 / 2 * 200 = 150 and y = 0.5 / 2 * 100 = 25.
    EXPECT_NEAR(corner.x(), (1.0 + ndc.x()) / 2.0 * 200.0, 1e-3);
    EXPECT_NEAR(corner.y(), (1.0 - ndc.y()) / 2.0 * 100.0, 1e-3);

    EXPECT_TRUE(main.highlightDrawables({"nothing", "none"}).isEmpty());
    // The count is of joined outlines, not of names asked for.
    EXPECT_EQ(main.highlightDrawables({"S3", "S4"}).size(), 1) << "two neighbours, one outline";
    EXPECT_FALSE(main.highlightDrawable("S3").isEmpty());
    EXPECT_TRUE(main.highlightDrawable("nothing").isEmpty());

    scene->setViewportWidth(0);
    scene->setViewportHeight(0);
    // No new hit test is made: the object hit above is still held, and its outlines are asked for
    // under the new size.
    for (const auto& polygon : main.hitPolygonEdges())
    {
        for (const QPointF& point : polygon)
            EXPECT_EQ(point, QPointF(0.0, 0.0));
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
