// The item layer window beside a scene window under a display: the drawable editor opened from
// a model's row hides a part, whose pixels leave the scene window's picture, and its cancel brings
// them back; an item row's smoothing field takes what is typed into it. Opened from the scene
// window's menu, its rows open a model item's own windows, its "+" the item list, and a click on
// the scene view with the drawable editor shown searches the drawables clicked.
#include "../sceneobject/tree_model_desc.hpp"
#include "qml/motion/motion_context.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "qml/sceneobject/scene_object_context.hpp"
#include "window_fixture.hpp"

#include <QGuiApplication>
#include <QStyleHints>

#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>

#include <vevo/testsupport/settled_item.hpp>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

class SceneObjectWindowTest : public MainContextWindowTest
{
protected:
    // A part "Body" of the drawables "Left" and "Right", and "Loose" of no part.
    static Model* addBody(Qml::MainContext& main)
    {
        const TreeDesc desc{{{"Body", -1}}, {{"Left", 0}, {"Right", 0}, {"Loose", -1}}};
        auto added =
            main.scene()->addModel(QUrl::fromLocalFile(modelFile(treeModel(desc), QStringLiteral("tree"))));
        return added ? added.value() : nullptr;
    }

    // The item layer window of the scene window's context, not yet shown.
    std::unique_ptr<QObject> openListWindow(Qml::MainContext* main)
    {
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qml/sceneobject/SceneObjectListWindow.qml")));
        std::unique_ptr<QObject> created(component.createWithInitialProperties(
            {{QStringLiteral("mainContext"), QVariant::fromValue(main)}}));
        EXPECT_NE(qobject_cast<QQuickWindow*>(created.get()), nullptr)
            << component.errorString().toStdString();
        return created;
    }

    // Clicks the middle of a shown item of the window once the window is on the screen and the
    // item stands still: on a busy machine a list may still be laying its rows out when a button
    // first shows, and a click on where it was goes astray.
    static void click(QQuickWindow* window, QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, windowPatienceMs));
        ASSERT_TRUE(vevo::testsupport::waitUntilStill(item));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    // The pixel of the scene's picture (as frame() gives it) at the middle of a drawable's first
    // triangle.
    static QPoint pixelAt(QQuickWindow* window, const Model* model, const QString& id)
    {
        auto* view = window->findChild<QQuickItem*>(QStringLiteral("modelScene"));
        auto* scene = window->findChild<QQuickItem*>(QStringLiteral("scene"));
        EXPECT_TRUE(view && scene);
        if (!view || !scene)
            return {};
        const QPointF ndc = inside(model, id);
        const QPointF local((ndc.x() + 1.0) / 2.0 * view->width(), (1.0 - ndc.y()) / 2.0 * view->height());
        return (view->mapToItem(scene, local) * window->effectiveDevicePixelRatio()).toPoint();
    }

    // The first shown top-level window that satisfies accept, waiting for it.
    static QQuickWindow* shownWindow(const std::function<bool(QQuickWindow*)>& accept)
    {
        QQuickWindow* found = nullptr;
        QTest::qWaitFor(
            [&]
            {
                for (QWindow* candidate : QGuiApplication::topLevelWindows())
                {
                    auto* quick = qobject_cast<QQuickWindow*>(candidate);
                    if (quick && quick->isVisible() && accept(quick))
                        found = quick;
                }
                return found != nullptr;
            },
            windowPatienceMs);
        return found;
    }

    // The item layer window (or another tool window), opened by a click on the scene window's
    // menu button.
    static QQuickWindow* openFromMenu(
        QQuickWindow* window, const QString& name = QStringLiteral("sceneObjectButton"),
        const std::function<bool(QQuickWindow*)>& accept = [](QQuickWindow* w)
        { return w->findChild<QQuickItem*>(QStringLiteral("sceneObjectList")) != nullptr; })
    {
        auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        auto* menu = window->findChild<QQuickItem*>(QStringLiteral("mainMenu"));
        auto* button = window->findChild<QQuickItem*>(name);
        EXPECT_TRUE(contents && menu && button);
        if (!contents || !menu || !button)
            return nullptr;
        contents->setProperty("menuVisible", true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->x() >= 0 && button->isEnabled(); }, windowPatienceMs));
        click(window, button);
        return shownWindow(accept);
    }

    // The shown item of that object name under root (by the visual tree, which holds the views'
    // delegates) whose ancestors satisfy accept.
    static QQuickItem* shown(
        QQuickItem* root, const QString& name,
        const std::function<bool(QQuickItem*)>& accept = [](QQuickItem*) { return true; })
    {
        for (QQuickItem* item : root->childItems())
        {
            if (!item->isVisible())
                continue;
            if (item->objectName() == name && accept(item))
                return item;
            if (QQuickItem* found = shown(item, name, accept))
                return found;
        }
        return nullptr;
    }
};

TEST_F(SceneObjectWindowTest, HidingAPartInTheEditorTakesItsPixelsAwayAndCancelBringsThemBack)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Model* model = addBody(*main);
    ASSERT_NE(model, nullptr);
    const QPoint left = pixelAt(window, model, QStringLiteral("Left"));
    const QPoint loose = pixelAt(window, model, QStringLiteral("Loose"));
    QRgb background = 0;
    QRgb leftShown = 0;
    QRgb looseShown = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QImage image = frame(window);
            background = image.pixel(0, 0);
            leftShown = image.pixel(left);
            looseShown = image.pixel(loose);
            return leftShown != background && looseShown != background;
        },
        windowPatienceMs));

    std::unique_ptr<QObject> created = openListWindow(main);
    auto* list = qobject_cast<QQuickWindow*>(created.get());
    ASSERT_NE(list, nullptr);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, windowPatienceMs));

    QQuickItem* root = list->contentItem();
    QQuickItem* edit = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (edit = shown(root, QStringLiteral("editDrawables"))) != nullptr; }, windowPatienceMs));
    click(list, edit);
    auto* editor = created->findChild<QQuickItem*>(QStringLiteral("drawableEditor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, windowPatienceMs));
    EXPECT_EQ(main->sceneObjectContext()->editor().model(), model);

    // A tap on a part's name opens it: its two drawables show beneath it.
    auto* tree = created->findChild<QQuickItem*>(QStringLiteral("partTree"));
    ASSERT_NE(tree, nullptr);
    // The tree fills once the editor shows, which on a busy machine is a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->property("rows").toInt() == 2; }, windowPatienceMs))
        << tree->property("rows").toInt();
    QQuickItem* name = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            name = shown(editor, QStringLiteral("partName"),
                         [](QQuickItem* item)
                         { return item->parentItem()->parentItem()->property("row").toInt() == 0; });
            return name != nullptr;
        },
        windowPatienceMs));
    click(list, name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->property("rows").toInt() == 4; }, windowPatienceMs));

    // The part's row comes first; its visibility button hides both its drawables.
    QQuickItem* hide = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            hide = shown(editor, QStringLiteral("partVisible"),
                         [](QQuickItem* item)
                         { return item->parentItem()->parentItem()->property("row").toInt() == 0; });
            return hide != nullptr;
        },
        windowPatienceMs));
    click(list, hide);
    EXPECT_FALSE(model->drawable(QStringLiteral("Left"))->isUserVisible());
    EXPECT_FALSE(model->drawable(QStringLiteral("Right"))->isUserVisible());
    EXPECT_TRUE(model->drawable(QStringLiteral("Loose"))->isUserVisible());
    // The part's drawable leaves the picture; the drawable of no part stays.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QImage image = frame(window);
            return image.pixel(left) != leftShown && image.pixel(loose) == looseShown;
        },
        windowPatienceMs));

    click(list, shown(editor, QStringLiteral("cancelEditor")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->isVisible(); }, windowPatienceMs));
    EXPECT_TRUE(model->drawable(QStringLiteral("Left"))->isUserVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame(window).pixel(left) == leftShown; }, windowPatienceMs));
}

TEST_F(SceneObjectWindowTest,
       TheEditorsSearchFiltersTheDrawablesTheShortcutWalksTheItemsAndClosingKeepsTheEdits)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Model* model = addBody(*main);
    ASSERT_NE(model, nullptr);
    std::unique_ptr<QObject> created = openListWindow(main);
    auto* list = qobject_cast<QQuickWindow*>(created.get());
    ASSERT_NE(list, nullptr);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, windowPatienceMs));
    auto* editor = created->findChild<QQuickItem*>(QStringLiteral("drawableEditor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(
        QMetaObject::invokeMethod(editor, "open", Q_ARG(QVariant, QString::number(model->id().toInt()))));
    editor->setVisible(true);
    QAbstractItemModel* shownRows = main->sceneObjectContext()->filterDrawableList();
    ASSERT_EQ(shownRows->rowCount(), 3);

    struct Case
    {
        const char* typed;
        int rows;
    };
    // Plain text is a fixed string in any case; "|" makes alternatives.
    for (const Case& c : {Case{"lEF", 1}, Case{"oOs", 1}, Case{"Left|Loose", 2}, Case{"left|loose", 0},
                          Case{".", 0}, Case{"Left|(", 0}, Case{"", 3}})
    {
        ASSERT_TRUE(
            QMetaObject::invokeMethod(editor, "applySearch", Q_ARG(QVariant, QString::fromUtf8(c.typed))));
        EXPECT_EQ(shownRows->rowCount(), c.rows) << c.typed;
    }
    // Drawables picked on the scene view, merged without duplicates, are searched by id.
    QQmlProperty::write(editor, QStringLiteral("selectedDrawableIds"), QStringList{"Left", "Loose"});
    QQmlProperty::write(editor, QStringLiteral("hitDrawableIds"), QStringList{"Loose"});
    EXPECT_EQ(shownRows->rowCount(), 2);
    auto* search = created->findChild<QQuickItem*>(QStringLiteral("drawableSearch"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->property("text").toString(), QStringLiteral("Left|Loose"));

    // The search field laid out beside the header's buttons once the list tab shows.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            QQuickItem* field = shown(editor, QStringLiteral("drawableSearch"));
            QQuickItem* button = shown(editor, QStringLiteral("allColour"));
            return field && button && field->x() >= button->x() + button->width();
        },
        windowPatienceMs));
    // The picker writes every shown row at once; its cancel takes the colours back, "変更" keeps them.
    QObject* picker = created->findChild<QObject*>(QStringLiteral("colourPicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "applySearch", Q_ARG(QVariant, QStringLiteral("Loose"))));
    struct Ending
    {
        const char* button;
        bool kept;
    };
    for (const Ending& end : {Ending{"cancelColour", false}, Ending{"acceptColour", true}})
    {
        const char* ending = end.button;
        click(list, shown(editor, QStringLiteral("allColour")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return picker->property("opened").toBool(); }, windowPatienceMs));
        ASSERT_TRUE(QMetaObject::invokeMethod(picker, "pick", Q_ARG(QVariant, QColor(Qt::red))));
        EXPECT_EQ(model->drawable(QStringLiteral("Loose"))->userMultiplyColor(), QColor(Qt::red)) << ending;
        EXPECT_FALSE(model->drawable(QStringLiteral("Left"))->userMultiplyColor().has_value()) << ending;
        QQuickItem* button = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QObject* object : picker->findChildren<QQuickItem*>(QString::fromLatin1(ending)))
                    button = qobject_cast<QQuickItem*>(object);
                return button && button->isVisible();
            },
            windowPatienceMs));
        click(list, button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->property("opened").toBool(); }, windowPatienceMs));
        EXPECT_EQ(model->drawable(QStringLiteral("Loose"))->userMultiplyColor().has_value(), end.kept)
            << ending;
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "applySearch", Q_ARG(QVariant, QString())));

    // The shortcut's walk over the item rows, front to back, past the model, round again.
    Scene* shown = main->scene();
    auto back = shown->addItem(QUrl::fromLocalFile(picturePath(QStringLiteral("back.png"))));
    auto front = shown->addItem(QUrl::fromLocalFile(picturePath(QStringLiteral("front.png"))));
    ASSERT_TRUE(back.has_value() && front.has_value());
    for (Item* expected : {front.value(), back.value(), front.value()})
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "selectNextSceneObject"));
        EXPECT_EQ(shown->selectedItemIds(), QList<Framework::SceneObjectId>{expected->id()});
    }

    // Closing the window with the editor shown confirms it.
    shownRows->setData(shownRows->index(0, 0), false, Qt::UserRole + 1);
    list->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(model->drawable(QStringLiteral("Left"))->isUserVisible());
}

TEST_F(SceneObjectWindowTest, AClickSelectsAnItemRowAndADragMovesItsLayer)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Model* model = addBody(*main);
    Scene* windowScene = main->scene();
    auto back = windowScene->addItem(QUrl::fromLocalFile(picturePath(QStringLiteral("back.png"))));
    auto front = windowScene->addItem(QUrl::fromLocalFile(picturePath(QStringLiteral("front.png"))));
    ASSERT_TRUE(model && back.has_value() && front.has_value());
    std::unique_ptr<QObject> created = openListWindow(main);
    auto* list = qobject_cast<QQuickWindow*>(created.get());
    ASSERT_NE(list, nullptr);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, windowPatienceMs));
    // Rows front to back: front, back, the model.
    const auto rowAt = [&](int index)
    {
        return shown(list->contentItem(), QStringLiteral("sceneObjectRow"),
                     [index](QQuickItem* item) { return item->property("index").toInt() == index; });
    };
    QQuickItem* frontRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (frontRow = rowAt(0)) && rowAt(2); }, windowPatienceMs));

    click(list, rowAt(1));
    EXPECT_EQ(windowScene->selectedItemIds(), QList<Framework::SceneObjectId>{back.value()->id()});
    EXPECT_GT(front.value()->drawOrder(), model->drawOrder());

    const QPoint from =
        frontRow->mapToScene(QPointF(frontRow->width() / 2, frontRow->height() / 2)).toPoint();
    QQuickItem* modelRow = rowAt(2);
    const QPoint to = modelRow->mapToScene(QPointF(modelRow->width() / 2, modelRow->height() / 2)).toPoint();
    QTest::mousePress(list, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(list, from + (to - from) * step / 4);
    QTest::mouseRelease(list, Qt::LeftButton, {}, to);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return front.value()->drawOrder() < model->drawOrder(); }, windowPatienceMs));
}

TEST_F(SceneObjectWindowTest, TheSmoothingFieldTakesPercentagesWithinItsRangeAndNoOtherText)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Scene* windowScene = main->scene();
    auto back = windowScene->addItem(QUrl::fromLocalFile(picturePath(QStringLiteral("back.png"))));
    auto front = windowScene->addItem(QUrl::fromLocalFile(picturePath(QStringLiteral("front.png"))));
    ASSERT_TRUE(back.has_value() && front.has_value());
    Item* item = front.value();
    std::unique_ptr<QObject> created = openListWindow(main);
    auto* list = qobject_cast<QQuickWindow*>(created.get());
    ASSERT_NE(list, nullptr);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, windowPatienceMs));
    list->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list, windowPatienceMs));
    const auto rowAt = [&](int index)
    {
        return shown(list->contentItem(), QStringLiteral("sceneObjectRow"),
                     [index](QQuickItem* row) { return row->property("index").toInt() == index; });
    };
    QQuickItem* frontRow = nullptr;
    QQuickItem* backRow = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (frontRow = rowAt(0)) && (backRow = rowAt(1)); }, windowPatienceMs));
    click(list, shown(frontRow, QStringLiteral("detailToggle")));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (field = shown(frontRow, QStringLiteral("smoothingField"))) && field->width() > 0; },
        windowPatienceMs));
    // Clicking the other row's button takes the keyboard from the field.
    QQuickItem* elsewhere = shown(backRow, QStringLiteral("detailToggle"));
    ASSERT_NE(elsewhere, nullptr);

    struct Case
    {
        const char* typed;
        float weight;
        const char* shows;
    };
    // The field shows the smoothing in percent, 1 - weight; full smoothing is stored as 0.01.
    for (const Case& c : {Case{"30", 0.7f, "30"}, Case{"abc", 0.7f, "30"}, Case{"-50", 1.0f, "0"},
                          Case{"250", 0.01f, "100"}, Case{"1e", 0.01f, "100"}, Case{"", 1.0f, "0"}})
    {
        SCOPED_TRACE(c.typed);
        // Clicks as close together as the test's would make a double click of this one with the
        // last, which a text field takes without the focus; a person's clicks stand further apart.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        click(list, field);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, windowPatienceMs));
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Backspace);
        for (const char* key = c.typed; *key != '\0'; ++key)
            QTest::keyClick(list, *key);
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.typed));
        click(list, elsewhere);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !field->hasActiveFocus(); }, windowPatienceMs));
        EXPECT_FLOAT_EQ(item->effectorWeight(), c.weight);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return field->property("text").toString() == QString::fromLatin1(c.shows); },
            windowPatienceMs))
            << field->property("text").toString().toStdString();
    }
}

TEST_F(SceneObjectWindowTest, AModelItemsRowOpensItsOwnWindowsAndThePlusOpensTheItemList)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    ASSERT_NE(addBody(*main), nullptr);
    auto added = main->scene()->addItem(sampleUrl());
    ASSERT_TRUE(added.has_value());
    Model* itemModel = added.value()->model();
    ASSERT_NE(itemModel, nullptr);
    QQuickWindow* list = openFromMenu(window);
    ASSERT_NE(list, nullptr);

    // Only the model item's row has the buttons.
    QQuickItem* parameters = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return (parameters = shown(list->contentItem(), QStringLiteral("itemParameters"))) != nullptr; },
        windowPatienceMs));
    click(list, parameters);
    QQuickWindow* parameterWindow =
        shownWindow([](QQuickWindow* w) { return w->property("itemWindow").toBool(); });
    ASSERT_NE(parameterWindow, nullptr);
    ASSERT_NE(main->itemParameterSettingsContext(), nullptr);
    EXPECT_EQ(main->itemParameterSettingsContext()->modelId(), itemModel->id());
    EXPECT_EQ(parameterWindow->property("paramCtx").value<QObject*>(), main->itemParameterSettingsContext());

    click(list, shown(list->contentItem(), QStringLiteral("itemMotions")));
    QQuickWindow* motionWindow =
        shownWindow([](QQuickWindow* w)
                    { return w->property("item").toBool() && w->property("motionContext").isValid(); });
    ASSERT_NE(motionWindow, nullptr);
    ASSERT_NE(main->itemMotionContext(), nullptr);
    EXPECT_EQ(main->itemMotionContext()->model(), itemModel);
    EXPECT_EQ(motionWindow->property("motionContext").value<QObject*>(), main->itemMotionContext());

    click(list, shown(list->contentItem(), QStringLiteral("addItem")));
    EXPECT_NE(
        shownWindow([](QQuickWindow* w) { return w->objectName() == QStringLiteral("itemListWindow"); }),
        nullptr);
}

TEST_F(SceneObjectWindowTest, AClickOnTheSceneWithTheDrawableEditorShownSearchesTheClickedDrawable)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Model* model = addBody(*main);
    ASSERT_NE(model, nullptr);
    QQuickWindow* list = openFromMenu(window);
    ASSERT_NE(list, nullptr);
    QQuickItem* edit = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (edit = shown(list->contentItem(), QStringLiteral("editDrawables"))) != nullptr; },
        windowPatienceMs));
    // Clicked once the window is on the screen and its rows stand still: on a busy machine the
    // list may still be laying its rows out when the button first shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, windowPatienceMs));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(edit));
    click(list, edit);
    auto* editor = list->findChild<QQuickItem*>(QStringLiteral("drawableEditor"));
    auto* search = list->findChild<QQuickItem*>(QStringLiteral("drawableSearch"));
    ASSERT_TRUE(editor && search);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, windowPatienceMs));
    QAbstractItemModel* shownRows = main->sceneObjectContext()->filterDrawableList();
    ASSERT_EQ(shownRows->rowCount(), 3);

    auto* canvas = window->findChild<QQuickItem*>(QStringLiteral("canvas"));
    ASSERT_NE(canvas, nullptr);
    const auto clickOn = [&](const QString& id)
    {
        const QPointF ndc = inside(model, id);
        const QPointF local((ndc.x() + 1.0) / 2.0 * canvas->width(),
                            (1.0 - ndc.y()) / 2.0 * canvas->height());
        QTest::mouseClick(window, Qt::LeftButton, {}, canvas->mapToScene(local).toPoint());
    };
    for (const char* id : {"Left", "Loose"})
    {
        SCOPED_TRACE(id);
        clickOn(QString::fromLatin1(id));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return search->property("text").toString() == QString::fromLatin1(id); }, windowPatienceMs))
            << search->property("text").toString().toStdString();
        ASSERT_EQ(shownRows->rowCount(), 1);
        EXPECT_EQ(shownRows->index(0, 0).data(Qt::UserRole).toString(), QString::fromLatin1(id));
        EXPECT_TRUE(editor->isVisible());
    }
}

// The expression and motion window follows the current model: removed from the model strip, the
// other model takes its place; the last one removed (as a plug-in's request removes it) leaves
// the window empty.
TEST_F(SceneObjectWindowTest, TheMotionWindowLetsARemovedCurrentModelGo)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Scene* shownScene = main->scene();
    Model* first = addBody(*main);
    Model* second = shownScene->addModel(sampleUrl()).value();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(shownScene->currentModel(), second);
    QQuickWindow* motions =
        openFromMenu(window, QStringLiteral("motionButton"),
                     [](QQuickWindow* w)
                     { return w->property("motionContext").isValid() && !w->property("item").toBool(); });
    ASSERT_NE(motions, nullptr);
    const auto titleNames = [&](const QString& name)
    {
        return QTest::qWaitFor([&] { return motions->title().endsWith(QStringLiteral("【%1】").arg(name)); },
                               windowPatienceMs);
    };
    EXPECT_TRUE(titleNames(second->name())) << motions->title().toStdString();

    // A right click on the current model's icon in the strip, then its "削除".
    QQuickItem* icon = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (icon = shown(window->contentItem(), QStringLiteral("sceneModelIcon1"))) != nullptr; },
        windowPatienceMs));
    const QPoint at = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    QQuickItem* remove = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return (remove = shown(window->contentItem(), QStringLiteral("deleteModelsItem"))) != nullptr; },
        windowPatienceMs));
    click(window, remove);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shownScene->modelsExcludeItem().size() == 1; }, windowPatienceMs));
    Model* last = shownScene->modelsExcludeItem().constFirst();
    EXPECT_TRUE(titleNames(last->name())) << motions->title().toStdString();

    ASSERT_TRUE(shownScene->removeModel(last));
    flushDeletes();
    EXPECT_TRUE(titleNames(QString())) << motions->title().toStdString();
    EXPECT_EQ(main->motionContext()->model(), nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
