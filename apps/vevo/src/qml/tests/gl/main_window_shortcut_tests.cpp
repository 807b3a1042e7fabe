// The main window's shortcuts and the tool windows its buttons open, over the real main context:
// the screenshot shortcut saves the scene's picture, the screenshot button opens its preview and
// the recording shortcut starts and stops the recorder; a scene saved in the scene window with a
// key comes back when the key is pressed in the main window; the options window's shortcut rows
// write the settings; the phone window starts the link; an item placed from the item list shows in
// the scene; the model list's shortcut shows the registered models; a script made from a template
// in the script window takes the name typed for it; and every window shortcut typed opens its
// window.
#include "hub_fixture.hpp"
#include "input/mobile_manager.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "main_window_fixture.hpp"
#include "phone_standin.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/item_list/registered_item_list.hpp"
#include "qml/main/main_context.hpp"
#include "qml/scene/scene_context.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"
#include "tracker_messages.hpp"

#include <vevo/testsupport/settled_item.hpp>

#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <cstdlib>
#include <string>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

TEST_F(MainWindowShortcutTest, TheScreenshotShortcutSavesTheScenesPictureAsAFile)
{
    hub->generalActions()->screenshot->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shots().isEmpty(); }, windowPatienceMs));
    const QStringList files = shots();
    ASSERT_EQ(files.size(), 1);
    static const QRegularExpression name(QStringLiteral("^selvo VEVO \\d{4}-\\d{2}-\\d{2} \\d{9}\\.png$"));
    EXPECT_TRUE(name.match(files.first()).hasMatch()) << files.first().toStdString();

    // The file holds the scene item's picture: what the window shows there, menus aside.
    const QImage shot(QDir(folders.filePath(QStringLiteral("shots"))).filePath(files.first()));
    ASSERT_FALSE(shot.isNull());
    auto* scene = window->findChild<QQuickItem*>(QStringLiteral("scene"));
    ASSERT_NE(scene, nullptr);
    const qreal ratio = window->effectiveDevicePixelRatio();
    EXPECT_EQ(shot.size(), (scene->size() * ratio).toSize());
    const QImage grab = window->grabWindow();
    const QPointF origin = scene->mapToScene(QPointF(0, 0)) * ratio;
    int compared = 0;
    int differing = 0;
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; y += 16)
    {
        for (int x = shot.width() / 4; x < shot.width() * 3 / 4; x += 16)
        {
            const QColor a = shot.pixelColor(x, y);
            const QColor b = grab.pixelColor(int(origin.x()) + x, int(origin.y()) + y);
            ++compared;
            if (std::abs(a.red() - b.red()) > 24 || std::abs(a.green() - b.green()) > 24 ||
                std::abs(a.blue() - b.blue()) > 24)
                ++differing;
        }
    }
    ASSERT_GT(compared, 100);
    // The character moves between the two pictures now and then; nearly all must agree.
    EXPECT_LT(differing, compared / 10) << differing << " of " << compared;
}

TEST_F(MainWindowShortcutTest, TheScreenshotButtonOpensThePreviewOfTheCapture)
{
    auto* button = window->findChild<QQuickItem*>(QStringLiteral("screenshotButton"));
    ASSERT_NE(button, nullptr);
    QSignalSpy captured(context, &Qml::MainContext::screenshotCaptured);
    // The quick menu slides in beside the window's right edge first.
    auto* menu = window->findChild<QQuickItem*>(QStringLiteral("quickMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qFuzzyCompare(menu->x() + menu->width() + 10, menu->parentItem()->width()); },
        windowPatienceMs));
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    ASSERT_TRUE(captured.wait(20000));
    QQuickWindow* preview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            preview = window->findChild<QQuickWindow*>();
            return preview && preview->isVisible();
        },
        windowPatienceMs));
    EXPECT_EQ(preview->property("path").toString(), captured.first().first().toString());
    EXPECT_TRUE(shots().isEmpty());
}

TEST_F(MainWindowShortcutTest, TheRecordingShortcutStartsAndStopsTheRecorder)
{
    QSignalSpy changes(context, &Qml::MainContext::recordingChanged);
    hub->generalActions()->record->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return context->isRecording(); }, windowPatienceMs));
    auto* indicator = window->findChild<QQuickItem*>(QStringLiteral("recordingIndicator"));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    hub->generalActions()->record->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !context->isRecording(); }, windowPatienceMs));
    EXPECT_FALSE(indicator->isVisible());
    // The recorder's own message links the folder it saved into.
    EXPECT_EQ(QUrl(context->userMessageLink()),
              QUrl::fromLocalFile(folders.filePath(QStringLiteral("videos"))));
}

TEST_F(MainWindowShortcutTest, ASceneSavedWithAKeyComesBackWhenTheKeyIsPressed)
{
    Scene* scene = context->scene();
    ASSERT_NE(scene, nullptr);
    auto* button = window->findChild<QQuickItem*>(QStringLiteral("sceneSettingsButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QMetaObject::invokeMethod(button, "clicked");
    QQuickWindow* sceneWindow = shownToolWindow(window, QStringLiteral("sceneWindow"));
    ASSERT_NE(sceneWindow, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(sceneWindow, "create", Q_ARG(QVariant, QStringLiteral("シーン1"))));
    QAbstractListModel* scenes = context->sceneContext()->scenes();
    ASSERT_EQ(scenes->rowCount(), 1);
    ASSERT_TRUE(scenes->setData(scenes->index(0), QStringLiteral("Ctrl+1"), Qt::UserRole + 8));
    const qsizetype saved = scene->modelsExcludeItem().size();
    ASSERT_TRUE(scene->addModel(Vevo::Testing::sampleUrl()).has_value());

    // The scene window takes the focus as it opens; the key is pressed in the main window.
    ASSERT_TRUE(mainWindowFocused());
    auto* overlay = sceneWindow->findChild<QQuickItem*>(QStringLiteral("busyOverlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    // The overlay first, then the stored scene, then the overlay goes. The overlay may come and go
    // within one turn of the event loop, so its showing is recorded as it happens.
    bool shownBeforeTheScene = false;
    QObject watcher;
    QObject::connect(overlay, &QQuickItem::visibleChanged, &watcher,
                     [&]
                     {
                         if (overlay->isVisible() && scene->modelsExcludeItem().size() != saved)
                             shownBeforeTheScene = true;
                     });
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownBeforeTheScene; }, windowPatienceMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return scene->modelsExcludeItem().size() == saved; }, windowPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay->isVisible(); }, windowPatienceMs));
    EXPECT_EQ(scene->modelsExcludeItem().size(), saved);
}

TEST_F(MainWindowShortcutTest, TheOptionWindowsShortcutRowsWriteTheSettings)
{
    QQuickWindow* options = openOptionWindow();
    ASSERT_NE(options, nullptr);
    QQuickItem* face = findItem(options->contentItem(), QStringLiteral("shortcut_resetFace"));
    ASSERT_NE(face, nullptr);
    QQuickItem* selector = findItem(face, QStringLiteral("keySelector"));
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(
        QMetaObject::invokeMethod(selector, "select", Q_ARG(QVariant, QStringLiteral("Ctrl+Shift+F"))));
    EXPECT_EQ(hub->settings()->resetFaceKey(), QStringLiteral("Ctrl+Shift+F"));
    // The model page's rows stand for this window's motion and expression keys.
    for (const char* row : {"motionClearRow", "motionStopRow", "expressionClearRow"})
    {
        QQuickItem* item = findItem(options->contentItem(), QLatin1String(row));
        ASSERT_NE(item, nullptr) << row;
        EXPECT_NE(item->property("item").value<QObject*>(), nullptr) << row;
    }
    QMetaObject::invokeMethod(findItem(face, QStringLiteral("clearKeyButton")), "clicked");
    EXPECT_EQ(hub->settings()->resetFaceKey(), QString());
}

// The tracking menu's phone entry opens the phone settings window; its Wi-Fi button starts the
// link with the window's current model waiting, and the tracker stand-in then drives that model.
TEST_F(MainWindowShortcutTest, ThePhoneWindowStartsTheLinkAndAPhoneDrivesTheModel)
{
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    hub->settings()->setPort(probe.localPort());
    probe.close();
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("trackingButton")), "clicked");
    QObject* entry = window->findChild<QObject*>(QStringLiteral("mobileEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->property("enabled").toBool());
    QMetaObject::invokeMethod(entry, "clicked");
    auto* phoneWindow = window->findChild<QQuickWindow*>(QStringLiteral("mobileSettingsWindow"));
    ASSERT_NE(phoneWindow, nullptr);
    EXPECT_TRUE(phoneWindow->isVisible());
    Model* model = context->scene()->currentModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(phoneWindow->title(),
              QStringLiteral("モバイル接続 【%1】").arg(context->property("modelName").toString()));

    QMetaObject::invokeMethod(phoneWindow->findChild<QObject*>(QStringLiteral("wifiButton")), "clicked");
    MobileManager* manager = hub->mobileNetworkManager();
    ASSERT_EQ(manager->udpStatus(), MobileManager::Waiting);
    EXPECT_EQ(manager->udpPort(), hub->settings()->port());
    EXPECT_TRUE(hub->settings()->wifiMobileEnabled());
    EXPECT_TRUE(model->isMobileWaiting());
    auto* status = phoneWindow->findChild<QObject*>(QStringLiteral("wifiStatusText"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->property("text").toString(), QStringLiteral("● 接続待機中"));

    StandIn phone(QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
                  {"--udp", QString::number(manager->udpPort()), "--interval", "30"});
    ASSERT_TRUE(phone.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->mobileUserId() == "127.0.0.1"; }, windowPatienceMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return status->property("text").toString() == QStringLiteral("● 接続済み"); },
                        windowPatienceMs));
    const float yaw = PhoneLink::parameterValue(static_cast<int>(Mobile::Index::Parameter::AngleX));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(model->sourceValues().value("Yaw") - yaw) < 0.01f; },
                                windowPatienceMs));

    QMetaObject::invokeMethod(phoneWindow->findChild<QObject*>(QStringLiteral("wifiButton")), "clicked");
    EXPECT_EQ(manager->udpStatus(), MobileManager::Disconnected);
    EXPECT_FALSE(hub->settings()->wifiMobileEnabled());
}

TEST_F(MainWindowShortcutTest, AnItemPlacedFromTheItemListShowsInTheSceneAndItsObjectList)
{
    Scene* scene = hub->currentScene();
    ASSERT_NE(scene, nullptr);
    const QString picture = folders.filePath(QStringLiteral("star.png"));
    QImage star(8, 8, QImage::Format_ARGB32);
    star.fill(Qt::yellow);
    ASSERT_TRUE(star.save(picture));
    const QString registered = hub->settings()->registerItem(picture);
    ASSERT_FALSE(registered.isEmpty());

    auto* button = window->findChild<QQuickItem*>(QStringLiteral("itemListButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QMetaObject::invokeMethod(button, "clicked");
    QQuickWindow* itemWindow = shownToolWindow(window, QStringLiteral("itemListWindow"));
    ASSERT_NE(itemWindow, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(itemWindow, "showKind", Q_ARG(QVariant, QStringLiteral("still"))));
    const int row = gui->registeredItemContext()->itemList()->itemIndex(registered);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(itemWindow, "select", Q_ARG(QVariant, row)));
    auto* add = findItem(itemWindow->contentItem(), QStringLiteral("addButton"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    const qsizetype before = scene->items().size();
    QMetaObject::invokeMethod(add, "clicked");
    EXPECT_EQ(scene->items().size(), before + 1);
    // The main window shows the scene's object list beside it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (QQuickWindow* shown : window->findChildren<QQuickWindow*>())
            {
                if (shown->isVisible() && shown->title() == QStringLiteral("アイテム操作"))
                    return true;
            }
            return false;
        },
        windowPatienceMs));
}

// The model list's shortcut opens the list as its button does: with the registered models in it,
// not an empty window without its context.
TEST_F(MainWindowShortcutTest, TheModelListShortcutShowsTheRegisteredModels)
{
    auto* models = gui->registeredModelContext();
    ASSERT_NE(models, nullptr);
    const int registered = models->list()->rowCount();
    ASSERT_GT(registered, 0);
    hub->generalActions()->openModelWindow->trigger();
    QQuickWindow* list = shownToolWindow(window, QStringLiteral("modelListWindow"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("context").value<QObject*>(), models);
    QQuickItem* grid = findItem(list->contentItem(), QStringLiteral("modelGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return grid->property("count").toInt() == registered; }, windowPatienceMs))
        << grid->property("count").toInt() << " of " << registered;
}

// A script made from a template in the script window under a name typed on the keyboard gets
// that name, not the template's name with the typed one added.
TEST_F(MainWindowShortcutTest, AScriptFromATemplateTakesTheTypedName)
{
    QQuickWindow* scripts = openScriptWindow(window);
    ASSERT_NE(scripts, nullptr);
    ASSERT_TRUE(activated(scripts));
    QQuickItem* opener = findItem(scripts->contentItem(), QStringLiteral("createScriptOpener"));
    QString dir;
    for (QQuickItem* at = opener; at && dir.isEmpty(); at = at->parentItem())
        dir = at->property("groupDir").toString();
    ASSERT_FALSE(dir.isEmpty());
    clickSettled(scripts, opener);

    QQuickItem* box = findItem(scripts->contentItem(), QStringLiteral("templateBox"));
    ASSERT_TRUE(box &&
                QTest::qWaitFor([&] { return box->isVisible() && box->width() > 0; }, windowPatienceMs));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(box));
    click(scripts, box);
    QQuickItem* paint = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            paint = shownItemWithText(scripts->contentItem(), QStringLiteral("paint_parameter.js"));
            return paint && paint != box;
        },
        windowPatienceMs));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(paint)); // the pop-up's opening transition
    click(scripts, paint);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return box->property("currentText").toString() == "paint_parameter.js"; }, windowPatienceMs));

    QQuickItem* field = findItem(scripts->contentItem(), QStringLiteral("fileNameField"));
    ASSERT_NE(field, nullptr);
    clickSettled(scripts, field);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, windowPatienceMs));
    for (char key : std::string("paint"))
        QTest::keyClick(scripts, key);
    QQuickItem* create = findItem(scripts->contentItem(), QStringLiteral("createScriptButton"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return create->isEnabled(); }, windowPatienceMs));
    clickSettled(scripts, create);

    auto* scriptContext = gui->property("scriptContext").value<QObject*>();
    ASSERT_NE(scriptContext, nullptr);
    auto exists = [&](const QString& name)
    {
        bool found = false;
        QMetaObject::invokeMethod(scriptContext, "exists", Q_RETURN_ARG(bool, found), Q_ARG(QString, dir),
                                  Q_ARG(QString, name));
        return found;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return exists(QStringLiteral("paint.js")); }, windowPatienceMs));
    EXPECT_FALSE(exists(QStringLiteral("paint_parameterpaint.js")));
}

// Every window shortcut, set as the options window sets it and typed into the active main window,
// opens its window, known by its title.
TEST_F(MainWindowShortcutTest, EveryWindowShortcutTypedOpensItsWindow)
{
    struct Case
    {
        void (Settings::*set)(const QString&);
        Qt::Key letter;
        const char* title; // the start of the window's title
    };
    const Case cases[] = {
        {&Settings::setOpenModelWindowKey, Qt::Key_M, "モデル一覧"},
        {&Settings::setOpenCameraWindowKey, Qt::Key_C, "カメラ"},
        {&Settings::setOpenBackgroundWindowKey, Qt::Key_B, "背景設定"},
        {&Settings::setOpenEffectWindowKey, Qt::Key_E, "エフェクト設定"},
        {&Settings::setOpenCollabWindowKey, Qt::Key_L, "ルームに入る"},
        {&Settings::setOpenItemWindowKey, Qt::Key_I, "アイテム一覧"},
        {&Settings::setOpenSceneObjWindowKey, Qt::Key_O, "アイテム操作"},
        {&Settings::setOpenMotionExpWindowKey, Qt::Key_X, "表情・モーション"},
        {&Settings::setOpenParameterWindowKey, Qt::Key_P, "パラメータ設定"},
        {&Settings::setOpenAccountWindowKey, Qt::Key_A, "selvo アカウント"},
        {&Settings::setOpenOptionWindowKey, Qt::Key_G, "オプション"},
        {&Settings::setOpenPluginWindowKey, Qt::Key_U, "プラグイン"},
        {&Settings::setOpenScriptWindowKey, Qt::Key_S, "スクリプトマネージャー"},
        {&Settings::setOpenVantorWindowKey, Qt::Key_V, "Vantor 連携"},
        {&Settings::setOpenSceneWindowKey, Qt::Key_N, "シーン設定"},
    };
    for (const Case& c : cases)
        (hub->settings()->*c.set)(QStringLiteral("Ctrl+Shift+") + QKeySequence(c.letter).toString());

    QStringList faults;
    for (const Case& c : cases)
    {
        const QString title = QString::fromUtf8(c.title);
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, windowPatienceMs))
        {
            faults << QStringLiteral("%1: the main window is not active").arg(title);
            continue;
        }
        const QList<QQuickWindow*> before = shownWindowsOf(window);
        QTest::keyClick(window, c.letter, Qt::ControlModifier | Qt::ShiftModifier);
        QQuickWindow* opened = nullptr;
        (void)QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* shown : shownWindowsOf(window))
                {
                    if (!before.contains(shown) && shown->isExposed() && shown->title().startsWith(title))
                        opened = shown;
                }
                return opened != nullptr;
            },
            windowPatienceMs);
        if (!opened)
            faults << QStringLiteral("Ctrl+Shift+%1 opened no \"%2\" window")
                          .arg(QKeySequence(c.letter).toString(), title);
        // What it opened along with it (the effect window's notes) goes too.
        for (QQuickWindow* shown : shownWindowsOf(window))
        {
            if (!before.contains(shown))
            {
                shown->close();
                (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, windowPatienceMs);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
