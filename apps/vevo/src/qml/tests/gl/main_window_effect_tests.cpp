// The effect window from the main window: brightness added brightens the model, a preset saved
// through the capture brings its chain back after a reset, snow falls over the scene until it is
// switched off, and an expression's key typed over a focused blend mode box switches the
// expression alone.
#include "core/translator.hpp"
#include "effects/effect.hpp"
#include "effects/shader_effect.hpp"
#include "main_window_fixture.hpp"
#include "qml/effect/effect_context.hpp"
#include "scene/expression_action.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"
#include "settings/folders.hpp"
#include "window_pictures.hpp"

#include <vevo/testsupport/settled_item.hpp>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonValue>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

TEST_F(MainWindowShortcutTest, BrightnessAddedInTheEffectWindowBrightensTheModel)
{
    auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("effectButton")), "clicked");
    auto* effectWindow = window->findChild<QQuickWindow*>(QStringLiteral("effectWindow"));
    ASSERT_NE(effectWindow, nullptr);
    EXPECT_TRUE(effectWindow->isVisible());
    ASSERT_NE(contents, nullptr);
    QQuickItem* controller = findItem(effectWindow->contentItem(), QStringLiteral("shaderController_model"));
    ASSERT_NE(controller, nullptr);
    auto* list = context->scene()->modelEffect()->shaderEffect();
    list->setEnabled(true);
    // The character is on the white background once its first frames are drawn.
    QImage before;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            before = freshPicture(window);
            int dark = 0;
            for (int y = 0; y < before.height(); y += 8)
                for (int x = 60; x < before.width(); x += 8)
                    dark += before.pixelColor(x, y).lightness() < 160;
            return dark > 100;
        },
        windowPatienceMs));

    // Without a layer that draws, the character is drawn straight into the window: the model
    // chain makes no copy of it, nor does any chain draw into a layer of its own.
    auto* manager = window->findChild<QQuickItem*>(QStringLiteral("modelEffectLayer"));
    ASSERT_NE(manager, nullptr);
    auto* copy = window->findChild<QQuickItem*>(QStringLiteral("modelSource"));
    ASSERT_NE(copy, nullptr);
    const auto copying = [copy] {
        return copy->property("live").toBool() &&
               copy->property("sourceItem").value<QQuickItem*>() != nullptr;
    };
    EXPECT_FALSE(copying());
    for (const char* name : {"backgroundEffectLayer", "modelEffectLayer", "scene"})
    {
        auto* chain = window->findChild<QQuickItem*>(QLatin1String(name));
        ASSERT_NE(chain, nullptr) << name;
        EXPECT_FALSE(chain->property("drawing").toBool()) << name;
        for (const QVariant& entry : chain->property("layerList").toList())
        {
            auto* layer = entry.value<QObject*>()->property("layer").value<QObject*>();
            EXPECT_FALSE(layer->property("enabled").toBool()) << name;
        }
    }

    // The picker's single click previews without touching the list, and closing the picker takes
    // the preview away again; "Add" adds.
    QMetaObject::invokeMethod(controller, "preview", Q_ARG(QVariant, QStringLiteral("Negation")));
    EXPECT_TRUE(list->shaderList().isEmpty());
    EXPECT_EQ(manager->property("layerList").toList().size(), 6);
    QMetaObject::invokeMethod(controller, "removePreview");
    EXPECT_EQ(manager->property("layerList").toList().size(), 5);
    QMetaObject::invokeMethod(controller, "preview", Q_ARG(QVariant, QStringLiteral("Brightness")));
    QMetaObject::invokeMethod(controller, "add", Q_ARG(QVariant, QStringLiteral("Brightness")));
    ASSERT_EQ(list->shaderList().size(), 1);
    const QVariantList chain = manager->property("layerList").toList();
    ASSERT_EQ(chain.size(), 6) << "the preview left the chain";
    QObject* layer = chain.last().value<QObject*>();
    EXPECT_EQ(layer->property("shaderId").toString(), QStringLiteral("Brightness"));
    QQmlListReference controls(layer, "uiList");
    ASSERT_GE(controls.count(), 1);
    controls.at(0)->setProperty("value", 0.5);
    EXPECT_DOUBLE_EQ(list->shaderList().first()->getParameter(QStringLiteral("brightness")).toDouble(), 0.5);
    // The layer works on a copy of the character, the scene itself hidden under it.
    EXPECT_TRUE(copying());
    EXPECT_EQ(copy->property("sourceItem").value<QQuickItem*>(),
              window->findChild<QQuickItem*>(QStringLiteral("modelScene")));

    // Where the character is opaque each channel moves half way to white; elsewhere nothing moves.
    // The character breathes between the two pictures, so a few pixels follow neither rule.
    const QImage after = freshPicture(window);
    ASSERT_EQ(after.size(), before.size());
    const QRectF area = contents->mapRectToScene(QRectF(0, 0, contents->width(), contents->height()));
    const qreal ratio = window->effectiveDevicePixelRatio();
    int unchanged = 0, brightened = 0, compared = 0;
    for (int y = int(area.top() * ratio) + 2; y < int(area.bottom() * ratio) - 2; y += 3)
    {
        for (int x = int(area.left() * ratio) + 60; x < int(area.right() * ratio) - 2; x += 3)
        {
            const QColor b = before.pixelColor(x, y), a = after.pixelColor(x, y);
            ++compared;
            const auto near = [](int got, double expected) { return std::abs(got - expected) <= 3; };
            if (near(a.red(), b.red()) && near(a.green(), b.green()) && near(a.blue(), b.blue()))
                ++unchanged;
            else if (b.lightness() < 160 && near(a.red(), (b.red() + 255) / 2.0) &&
                     near(a.green(), (b.green() + 255) / 2.0) && near(a.blue(), (b.blue() + 255) / 2.0))
                ++brightened;
        }
    }
    ASSERT_GT(compared, 1000);
    EXPECT_GT(brightened, compared / 100) << "the character is not brightened";
    // The character's anti-aliased edge is the only place where neither holds.
    EXPECT_GT(unchanged + brightened, compared * 95 / 100)
        << unchanged << " " << brightened << " " << compared;

    // With the layer removed the character is drawn straight again.
    QMetaObject::invokeMethod(controller, "removeCard", Q_ARG(QVariant, 0));
    EXPECT_TRUE(list->shaderList().isEmpty());
    EXPECT_FALSE(copying());
}

TEST_F(MainWindowShortcutTest, APresetSavedThroughTheCaptureBringsTheChainBackAfterAReset)
{
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("effectButton")), "clicked");
    auto* effectWindow = window->findChild<QQuickWindow*>(QStringLiteral("effectWindow"));
    ASSERT_NE(effectWindow, nullptr);
    QQuickItem* controller =
        findItem(effectWindow->contentItem(), QStringLiteral("shaderController_overall"));
    QQuickItem* presets = findItem(effectWindow->contentItem(), QStringLiteral("effectPresetArea"));
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(presets, nullptr);
    auto* overall = context->scene()->overallEffect();
    overall->shaderEffect()->setEnabled(true);
    QMetaObject::invokeMethod(controller, "add", Q_ARG(QVariant, QStringLiteral("Brightness")));
    ASSERT_EQ(overall->shaderEffect()->shaderList().size(), 1);
    overall->shaderEffect()->shaderList().first()->setParameter(QStringLiteral("brightness"),
                                                                QJsonValue(0.5));
    const QJsonObject before = context->scene()->createEffectObject();

    // "Save presets": the scene window's capture opens the save dialog with its picture.
    QMetaObject::invokeMethod(presets, "requestSave");
    auto* dialog = presets->findChild<QObject*>(QStringLiteral("presetSaveDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, windowPatienceMs));
    auto* name = dialog->findChild<QObject*>(QStringLiteral("presetNameField"));
    ASSERT_NE(name, nullptr);
    name->setProperty("text", QStringLiteral("p1"));
    QMetaObject::invokeMethod(name, "textEdited");
    QMetaObject::invokeMethod(presets, "save");
    const QString folder = QDir(Vevo::userEffectDir()).filePath(QStringLiteral("p1"));
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/p1.effect.json")));
    const QImage icon(folder + QStringLiteral("/ico_p1.png"));
    EXPECT_EQ(std::min(icon.width(), icon.height()), 200);

    // Reset all, then the card: the targets export as before.
    context->effectContext()->resetAllEffect();
    EXPECT_NE(context->scene()->createEffectObject(), before);
    QQuickItem* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return (card = findItem(effectWindow->contentItem(), QStringLiteral("presetCard0"))) != nullptr; },
        windowPatienceMs));
    QMetaObject::invokeMethod(card, "applyRequested");
    EXPECT_EQ(context->scene()->createEffectObject(), before);
}

namespace
{

// Pixels of the picture's contents area that are clearly green, the colour the snow is given here,
// where the plain picture was the white background (neither it nor the character is green).
int flakePixels(QQuickWindow* window, QQuickItem* contents, const QImage& plain, const QImage& picture)
{
    const QRectF area = contents->mapRectToScene(QRectF(0, 0, contents->width(), contents->height()));
    const qreal ratio = window->effectiveDevicePixelRatio();
    int flakes = 0;
    for (int y = int(area.top() * ratio) + 2; y < int(area.bottom() * ratio) - 2; y += 2)
    {
        for (int x = int(area.left() * ratio) + 2; x < int(area.right() * ratio) - 2; x += 2)
        {
            const QColor c = picture.pixelColor(x, y);
            flakes += plain.pixelColor(x, y).lightness() > 240 && c.green() > 200 && c.red() < 160 &&
                      c.blue() < 160;
        }
    }
    return flakes;
}

} // namespace

TEST_F(MainWindowShortcutTest, SnowAddedInTheEffectWindowFallsOverTheSceneUntilSwitchedOff)
{
    auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
    ASSERT_NE(contents, nullptr);
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("effectButton")), "clicked");
    auto* effectWindow = window->findChild<QQuickWindow*>(QStringLiteral("effectWindow"));
    ASSERT_NE(effectWindow, nullptr);
    QQuickItem* controller =
        findItem(effectWindow->contentItem(), QStringLiteral("shaderController_overall"));
    ASSERT_NE(controller, nullptr);
    auto* list = context->scene()->overallEffect()->shaderEffect();
    list->setEnabled(true);
    const QImage plain = freshPicture(window);
    const auto flakes = [&] { return flakePixels(window, contents, plain, freshPicture(window)); };
    ASSERT_EQ(flakes(), 0);

    QMetaObject::invokeMethod(controller, "preview", Q_ARG(QVariant, QStringLiteral("Snow")));
    QMetaObject::invokeMethod(controller, "add", Q_ARG(QVariant, QStringLiteral("Snow")));
    ASSERT_EQ(list->shaderList().size(), 1);
    auto* snow = list->shaderList().first();
    EXPECT_EQ(snow->id(), QStringLiteral("Snow"));
    auto* manager = window->findChild<QQuickItem*>(QStringLiteral("scene"));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(
        manager->property("layerList").toList().last().value<QObject*>()->property("shaderId").toString(),
        QStringLiteral("Snow"));
    // Many fast green flakes, so that they show on the white background and fall out quickly.
    snow->setParameter(QStringLiteral("color"), QColor(QStringLiteral("#ff00ff00")));
    snow->setParameter(QStringLiteral("amount"), QJsonValue(10.0));
    snow->setParameter(QStringLiteral("speed"), QJsonValue(4.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return flakes() > 50; }, windowPatienceMs)) << "no flakes fall";

    // Switched off, the flakes are gone and no more come.
    snow->setEnabled(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return flakes() == 0; }, 60000)) << "flakes are still emitted";
    for (int i = 0; i < 3; ++i)
    {
        QTest::qWait(300);
        EXPECT_EQ(flakes(), 0);
    }
}

namespace
{

// The last shown item of that name in the window's content and the pop-ups open over it.
QQuickItem* shownItemNamed(QQuickItem* root, const QString& name)
{
    QQuickItem* found = nullptr;
    if (root->isVisible() && root->objectName() == name)
        found = root;
    for (QQuickItem* child : root->childItems())
    {
        if (QQuickItem* inside = shownItemNamed(child, name))
            found = inside;
    }
    return found;
}

// The shown item of that name in `shown`, once it is there and stands still; null when it does
// not come.
QQuickItem* settledItem(QQuickWindow* shown, const QString& name)
{
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = shownItemNamed(shown->contentItem(), name)) != nullptr; },
                         windowPatienceMs) ||
        !vevo::testsupport::waitUntilStill(item))
        return nullptr;
    return item;
}

} // namespace

// In English, with Smile's shortcut "S" and the effect window's blend mode box left focused after
// Multiply was chosen in it with clicks, one "s" switches Smile and nothing else: the box (whose
// type-ahead would turn it to Screen) and the scene keep Multiply.
TEST_F(MainWindowShortcutTest, AnExpressionKeyTypedOverAFocusedBlendModeBoxOnlySwitchesTheExpression)
{
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    hub->settings()->setLanguageIndex(1);
    ASSERT_EQ(hub->settings()->language(), QStringLiteral("en"));
    Model* model = context->scene()->currentModel();
    ASSERT_NE(model, nullptr);
    ExpressionAction* smile = nullptr;
    QStringList files;
    for (ExpressionAction* expression : model->expressionActions())
    {
        files << expression->file();
        if (expression->file().startsWith(QStringLiteral("Smile")))
            smile = expression;
    }
    ASSERT_NE(smile, nullptr) << files.join(QStringLiteral(", ")).toStdString();
    smile->hotkey()->setKeyCombinationString(QStringLiteral("S"));
    const bool smiling = smile->active();

    const QList<QQuickWindow*> before = shownWindowsOf(window);
    QQuickItem* button = settledItem(window, QStringLiteral("effectButton"));
    ASSERT_NE(button, nullptr);
    click(window, button);
    QQuickWindow* effects = shownToolWindow(window, QStringLiteral("effectWindow"), true);
    ASSERT_NE(effects, nullptr);
    for (QQuickWindow* shown : shownWindowsOf(window))
    {
        if (!before.contains(shown) && shown != effects)
            shown->close();
    }
    ASSERT_TRUE(activated(effects));
    QQuickItem* shaders = settledItem(effects, QStringLiteral("shaderListSwitch"));
    ASSERT_NE(shaders, nullptr);
    if (!shaders->property("checked").toBool())
        click(effects, shaders);
    QQuickItem* item = settledItem(effects, QStringLiteral("addEffectButton"));
    ASSERT_NE(item, nullptr);
    click(effects, item);
    ASSERT_NE(item = settledItem(effects, QStringLiteral("effectSearch")), nullptr);
    click(effects, item);
    ASSERT_TRUE(QTest::qWaitFor([item] { return item->hasActiveFocus(); }, windowPatienceMs));
    typeInto(effects, "colorize");
    ASSERT_NE(item = settledItem(effects, QStringLiteral("effectEntry_Colorize")), nullptr);
    click(effects, item);
    ASSERT_NE(item = settledItem(effects, QStringLiteral("effectAddButton")), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([item] { return item->isEnabled(); }, windowPatienceMs));
    click(effects, item);

    QQuickItem* box = settledItem(effects, QStringLiteral("choiceBox"));
    ASSERT_NE(box, nullptr);
    auto* list = box->property("popup").value<QObject*>();
    ASSERT_NE(list, nullptr);
    click(effects, box);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->property("opened").toBool(); }, windowPatienceMs));
    QString multiply;
    QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, multiply), Q_ARG(int, 1));
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            entry = shownItemWithText(list->property("contentItem").value<QQuickItem*>(), multiply);
            return entry != nullptr;
        },
        windowPatienceMs))
        << multiply.toStdString();
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(entry));
    click(effects, entry);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->property("visible").toBool(); }, windowPatienceMs));
    const auto stored = [this]
    {
        return QString::fromUtf8(
            QJsonDocument(context->scene()->createEffectObject()).toJson(QJsonDocument::Compact));
    };
    ASSERT_TRUE(stored().contains(QStringLiteral(R"("blendMode":"Multiply")"))) << stored().toStdString();
    ASSERT_TRUE(box->hasActiveFocus());

    QSignalSpy switched(smile, &ExpressionAction::activeChanged);
    QTest::keyClick(effects, 's');
    ASSERT_TRUE(QTest::qWaitFor([&] { return smile->active() != smiling; }, windowPatienceMs))
        << "Smile did not switch";
    EXPECT_EQ(switched.size(), 1);
    EXPECT_EQ(box->property("currentIndex").toInt(), 1)
        << box->property("displayText").toString().toStdString();
    EXPECT_TRUE(stored().contains(QStringLiteral(R"("blendMode":"Multiply")"))) << stored().toStdString();
}
