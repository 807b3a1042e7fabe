// What a person chooses in the windows survives a run that is killed three seconds later: each
// change is made with clicks and keys in the real windows of a signed-in start, and settings.ini on
// the disk, which a killed run leaves as it is and the next start reads, must hold it by then. And
// what settings.ini holds is shown again by the next start: effects stored as on are drawn.
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "online/account_manager.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "signed_in_window_fixture.hpp"
#include "tracking/camera.hpp"
#include "tracking/tests/plugin_folder.hpp"
#include "window_pictures.hpp"

#include <vevo/testsupport/microphones_environment.hpp>
#include <vevo/testsupport/settled_item.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using Tavrin::Selvo::Vevo::Testing::activated;
using Tavrin::Selvo::Vevo::Testing::centreOf;
using Tavrin::Selvo::Vevo::Testing::clickSettled;
using Tavrin::Selvo::Vevo::Testing::differingPixels;
using Tavrin::Selvo::Vevo::Testing::freshPicture;
using Tavrin::Selvo::Vevo::Testing::itemsOf;
using Tavrin::Selvo::Vevo::Testing::newWindow;
using Tavrin::Selvo::Vevo::Testing::shown;
using Tavrin::Selvo::Vevo::Testing::shownWindows;
using Tavrin::Selvo::Vevo::Testing::waitForItem;
using vevo::testsupport::windowPatienceMs;

namespace
{

// How long after a change a killed run still keeps it: a second for the scene's snapshot to see
// it, a second for the write to follow, and the write itself.
constexpr int keptWithinMs = 3000;

// The microphone the set-up's stand-in adds to a machine without one, as device lists name it.
const QString standInMicrophone = QStringLiteral("Stand-in microphone (speaks a test sentence)");

// A private sound server up before the program first lists the devices: a headset, the default
// input, and the stand-in microphone beside it.
const auto* const soundEnvironment =
    ::testing::AddGlobalTestEnvironment(new vevo::testsupport::MicrophonesEnvironment(
        {{QStringLiteral("headset"), true, QStringLiteral("Headset")},
         {QStringLiteral("standin"), false, standInMicrophone}}));

// The tracking plug-ins of the start: a hand tracker, as the program ships one.
QString trackerFolder()
{
    static Tavrin::Selvo::Testing::PluginFolder folder;
    static const QString root = []
    {
        folder.add(QStringLiteral("vevo_test_hands"));
        return folder.root();
    }();
    return root;
}

QVariant stored(const QString& key)
{
    return QSettings(Settings::path(), QSettings::IniFormat).value(key);
}

// The whole file, for a failure's message.
std::string readAll()
{
    QFile file(Settings::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(no settings.ini)");
}

// Whether settings.ini holds what `holds` looks for within the time a killed run leaves.
bool keptInTime(const std::function<bool()>& holds)
{
    return QTest::qWaitFor(holds, keptWithinMs);
}

void typeInto(QQuickWindow* window, QQuickItem* field, const QString& text)
{
    clickSettled(window, field);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // QTest types into widgets only: a window gets its letters one key at a time.
    for (const QChar letter : text)
        QTest::keyClick(window, letter.toLatin1());
}

class KeptChoicesTest : public Vevo::Testing::SignedInWindowTest
{
protected:
    KeptChoicesTest() : SignedInWindowTest(trackerFolder()) {}

    // The signed-in start (see SignedInWindowTest::signIn), once the start has stored the restored
    // scene.
    void signIn()
    {
        SignedInWindowTest::signIn();
        if (::testing::Test::HasFatalFailure())
            return;
        // The start stores the restored scene once, as it finds it: that store has reached the
        // file before the first change, so that each change is the only one that can bring its
        // value there.
        ASSERT_FALSE(hub->scenes().isEmpty());
        const Scene* scene = hub->scenes().first();
        ASSERT_TRUE(QTest::qWaitFor(
            [scene]
            {
                const Settings::SceneDisplayInfo shown = scene->createDisplayInfo();
                const QSettings file(Settings::path(), QSettings::IniFormat);
                return !shown.models.isEmpty() &&
                       file.value(QStringLiteral("Model_0/path")).toString() == shown.models.first().path &&
                       file.value(QStringLiteral("lastEffect")).toJsonObject() == shown.effect;
            },
            windowPatienceMs))
            << readAll();
    }

    QQuickWindow* openFromButton(const QString& name, const QString& skip = {})
    {
        QQuickItem* button = waitForItem(main, name);
        if (!button)
            return nullptr;
        const QList<QQuickWindow*> before = shownWindows();
        main->requestActivate();
        (void)QTest::qWaitForWindowActive(main, windowPatienceMs);
        clickSettled(main, button);
        return newWindow(before, skip);
    }

    QQuickWindow* openFromExtraMenu(const QString& entry)
    {
        const QList<QQuickWindow*> before = shownWindows();
        main->requestActivate();
        (void)QTest::qWaitForWindowActive(main, windowPatienceMs);
        QQuickItem* menuButton = waitForItem(main, QStringLiteral("extraMenuButton"));
        if (!menuButton)
            return nullptr;
        clickSettled(main, menuButton);
        QQuickItem* item = waitForItem(main, entry);
        if (!item)
            return nullptr;
        clickSettled(main, item);
        return newWindow(before);
    }
};

} // namespace

// Each row: the change a person makes, and what settings.ini holds within three seconds.
TEST_F(KeptChoicesTest, EveryChoiceReachesTheFileWithinThreeSeconds)
{
    // A still picture in the user's item folder and an application script in the script folder,
    // as the user put them there, and a plug-in that registered in an earlier run and waits for
    // the user's approval.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 40));
    const QString pictureFolder = userItemDir() + QStringLiteral("/red square");
    ASSERT_TRUE(QDir().mkpath(pictureFolder));
    ASSERT_TRUE(picture.save(pictureFolder + QStringLiteral("/red square.png")));
    hub->settings()->updateItemList();
    const QString script = userApplicationScriptDir() + QStringLiteral("/kept.js");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("function paint(painter) { painter.clear(); }\n");
    }
    hub->settings()->reloadApplicationScriptPaths();
    // The hand clip shipped with the program among its stand-in cameras.
    const QString handClip =
        QFileInfo(systemCameraDir() + QStringLiteral("/Sample hand.avi")).absoluteFilePath();
    ASSERT_TRUE(QDir().mkpath(systemCameraDir()));
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(handClip, 2.0));
    ApiPluginData waiting;
    waiting.token = ApiPluginManager::generateToken();
    waiting.name = QStringLiteral("Chat overlay");
    waiting.developer = QStringLiteral("Someone");
    hub->apiPluginManager()->append(waiting);
    ASSERT_NO_FATAL_FAILURE(signIn());
    hub->reloadScript();
    // The program's frame tick, which moves what the mouse drags.
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, hub.get(),
                     [this] { hub->update(std::chrono::steady_clock::now()); });
    frames.start(16);

    {
        SCOPED_TRACE("an effect switched on");
        const QJsonObject before = stored(QStringLiteral("lastEffect")).toJsonObject();
        QQuickWindow* effects =
            openFromButton(QStringLiteral("effectButton"), QStringLiteral("modelCopyrightHelp"));
        ASSERT_NE(effects, nullptr);
        QQuickItem* shaders = waitForItem(effects, QStringLiteral("shaderListSwitch"));
        ASSERT_NE(shaders, nullptr);
        if (!shaders->property("checked").toBool())
            clickSettled(effects, shaders);
        QQuickItem* add = waitForItem(effects, QStringLiteral("addEffectButton"));
        ASSERT_NE(add, nullptr);
        clickSettled(effects, add);
        QQuickItem* entry = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QQuickItem* item : itemsOf(effects))
                {
                    if (item->objectName().startsWith(QStringLiteral("effectEntry_")) && shown(item))
                        entry = item;
                }
                return entry != nullptr;
            },
            windowPatienceMs));
        clickSettled(effects, entry);
        EXPECT_TRUE(keptInTime(
            [&]
            {
                const QJsonObject now = stored(QStringLiteral("lastEffect")).toJsonObject();
                return now != before && !now.isEmpty();
            }))
            << QJsonDocument(stored(QStringLiteral("lastEffect")).toJsonObject()).toJson().toStdString();
        effects->close();
    }

    {
        SCOPED_TRACE("the placement after adding an item");
        QQuickWindow* items = openFromButton(QStringLiteral("itemListButton"));
        ASSERT_NE(items, nullptr);
        if (QQuickItem* still = waitForItem(items, QStringLiteral("stillTab")))
            clickSettled(items, still);
        QQuickItem* tile = waitForItem(items, QStringLiteral("tileArea"));
        ASSERT_NE(tile, nullptr);
        clickSettled(items, tile, true);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return hub->scenes().first()->items().size() == 1; }, windowPatienceMs));
        items->close();
        // The item is stored with the scene; then the picture dragged aside in the main window, as
        // a person does after placing it: the new placement is stored too.
        const auto placement = []
        {
            const QSettings file(Settings::path(), QSettings::IniFormat);
            return std::make_pair(file.value(QStringLiteral("Model_0/matrix")).value<QMatrix4x4>(),
                                  file.value(QStringLiteral("Item_0/matrix")).value<QMatrix4x4>());
        };
        EXPECT_TRUE(keptInTime(
            []
            { return QSettings(Settings::path(), QSettings::IniFormat).childGroups().contains("Item_0"); }))
            << readAll();
        const auto before = placement();
        main->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
        QQuickItem* scene = waitForItem(main, QStringLiteral("scene"));
        ASSERT_NE(scene, nullptr);
        const QPoint from = centreOf(scene);
        QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(main, from + QPoint(25 * step, 0), 20);
        QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, from + QPoint(150, 0), 20);
        EXPECT_TRUE(keptInTime([&] { return placement() != before; })) << readAll();
    }

    {
        SCOPED_TRACE("the hand-tracking device");
        ASSERT_TRUE(chooseInTrackingMenu(QStringLiteral("handEntry"), QStringLiteral("Sample hand")));
        EXPECT_TRUE(keptInTime(
            [&] {
                return stored(QStringLiteral("Model_0/handCameraId")).toString() == standInCameraId(handClip);
            }))
            << readAll();
    }

    {
        SCOPED_TRACE("the lip-sync device and its switch");
        const LipSyncManager* lipSync = hub->lipSyncManager();
        ASSERT_TRUE(chooseInTrackingMenu(QStringLiteral("lipSyncEntry"), standInMicrophone));
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                return lipSync->lipSyncEnabled() &&
                       lipSync->inputDevices().value(lipSync->inputDeviceIndex()) == standInMicrophone;
            },
            windowPatienceMs));
        EXPECT_TRUE(keptInTime(
            [&]
            {
                return stored(QStringLiteral("lipSyncEnabled")).toBool() &&
                       stored(QStringLiteral("lipSyncDeviceId")).toByteArray() == lipSync->inputDeviceId();
            }))
            << readAll();

        // Switched off and on again in the lip-sync settings the tracking menu opens.
        const QList<QQuickWindow*> before = shownWindows();
        main->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
        QQuickItem* button = waitForItem(main, QStringLiteral("trackingButton"));
        ASSERT_NE(button, nullptr);
        clickSettled(main, button);
        QQuickItem* entry = waitForItem(main, QStringLiteral("lipSyncSettingsEntry"));
        ASSERT_NE(entry, nullptr);
        clickSettled(main, entry);
        QQuickWindow* settings = newWindow(before);
        ASSERT_NE(settings, nullptr);
        QQuickItem* lipSyncSwitch = waitForItem(settings, QStringLiteral("lipSyncSwitch"));
        ASSERT_NE(lipSyncSwitch, nullptr);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return lipSyncSwitch->property("checked").toBool(); }, windowPatienceMs));
        clickSettled(settings, lipSyncSwitch);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lipSync->lipSyncEnabled(); }, windowPatienceMs));
        EXPECT_TRUE(keptInTime(
            []
            {
                const QVariant kept = stored(QStringLiteral("lipSyncEnabled"));
                return kept.isValid() && !kept.toBool();
            }))
            << readAll();
        const QList<QQuickWindow*> beforeOn = shownWindows();
        clickSettled(settings, lipSyncSwitch);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lipSync->lipSyncEnabled(); }, windowPatienceMs));
        EXPECT_TRUE(keptInTime([] { return stored(QStringLiteral("lipSyncEnabled")).toBool(); }))
            << readAll();
        // Switched on there, it explains itself once in a window of its own.
        if (QQuickWindow* help = newWindow(beforeOn))
        {
            if (QQuickItem* close = waitForItem(help, QStringLiteral("closeButton")))
                clickSettled(help, close);
        }
        settings->close();
    }

    {
        SCOPED_TRACE("a script switched on");
        QQuickWindow* scripts = openFromExtraMenu(QStringLiteral("scriptEntry"));
        ASSERT_NE(scripts, nullptr);
        QQuickItem* all = waitForItem(scripts, QStringLiteral("enableScriptSwitch"));
        ASSERT_NE(all, nullptr);
        if (!all->property("checked").toBool())
            clickSettled(scripts, all);
        QQuickItem* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QQuickItem* item : itemsOf(scripts))
                {
                    if (item->inherits("QQuickSwitch") && item != all && shown(item) && item->isEnabled())
                        row = item;
                }
                return row != nullptr;
            },
            windowPatienceMs));
        clickSettled(scripts, row);
        EXPECT_TRUE(keptInTime(
            [&]
            {
                return stored(QStringLiteral("scriptEnabled")).toBool() &&
                       stored(QStringLiteral("enabledScriptPaths")).toStringList().contains(script);
            }))
            << readAll();
        scripts->close();
    }

    {
        SCOPED_TRACE("a plug-in approved, the plug-in port and switch");
        QQuickWindow* plugins = openFromExtraMenu(QStringLiteral("pluginEntry"));
        ASSERT_NE(plugins, nullptr);
        QQuickItem* row = waitForItem(plugins, QStringLiteral("pluginRow0"));
        ASSERT_NE(row, nullptr);
        QQuickItem* enable = nullptr;
        for (QQuickItem* item : itemsOf(plugins))
        {
            if (item->objectName() == QStringLiteral("enableSwitch") && shown(item))
                enable = item;
        }
        ASSERT_NE(enable, nullptr);
        clickSettled(plugins, enable);
        QQuickItem* confirm = waitForItem(plugins, QStringLiteral("approvalConfirm"));
        ASSERT_NE(confirm, nullptr);
        clickSettled(plugins, confirm);
        EXPECT_TRUE(keptInTime(
            [&]
            {
                return stored(QStringLiteral("ApiPlugin/1/approved")).toBool() &&
                       stored(QStringLiteral("ApiPlugin/1/enabled")).toBool();
            }))
            << readAll();

        QQuickItem* port = waitForItem(plugins, QStringLiteral("portField"));
        ASSERT_NE(port, nullptr);
        typeInto(plugins, port, QStringLiteral("23999"));
        QQuickItem* listening = waitForItem(plugins, QStringLiteral("listeningSwitch"));
        ASSERT_NE(listening, nullptr);
        clickSettled(plugins, listening);
        EXPECT_TRUE(keptInTime(
            [&]
            {
                return stored(QStringLiteral("pluginApiPort")).toInt() == 23999 &&
                       stored(QStringLiteral("pluginApiEnabled")).toBool();
            }))
            << readAll();
        plugins->close();
    }

    {
        SCOPED_TRACE("an option");
        QQuickWindow* options = openFromExtraMenu(QStringLiteral("optionEntry"));
        ASSERT_NE(options, nullptr);
        QQuickItem* name = waitForItem(options, QStringLiteral("userNameField"));
        ASSERT_NE(name, nullptr);
        typeInto(options, name, QStringLiteral("Kept"));
        EXPECT_TRUE(keptInTime([] { return stored(QStringLiteral("defaultUserName")).toString() == "Kept"; }))
            << readAll();
        options->close();
    }
}

// A settings.ini whose last effect has Blur and Hue on over the whole picture, as a run leaves it
// after a person switched them on in the Effect window: the next start draws both over the
// restored scene, as they are drawn live. The Effect window shows them on; its switches change
// the picture, and switched on again the picture is the restored one again.
TEST_F(KeptChoicesTest, EffectsStoredAsOnAreDrawnByTheNextStart)
{
    {
        QSettings file(Settings::path(), QSettings::IniFormat);
        file.setValue(QStringLiteral("lastEffect"), QJsonDocument::fromJson(R"({
            "major": 2, "minor": 1, "type": "selvo VEVO Effect",
            "overall": {"shaderEffect": [
                {"enabled": true, "id": "Blur", "value": {"deviation": 8, "radius": 16}},
                {"enabled": true, "id": "Colorize", "value": {"blendMode": "Colorize", "color": "#80ff8c40"}}
            ]}})")
                                                        .object());
    }
    hub->settings()->load();
    ASSERT_NO_FATAL_FAILURE(signIn());
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, hub.get(),
                     [this] { hub->update(std::chrono::steady_clock::now()); });
    frames.start(16);
    // The middle of the scene, where the character stands, away from the buttons at its sides
    // and the tips the pointer brings up over them.
    QQuickItem* scene = waitForItem(main, QStringLiteral("scene"));
    ASSERT_NE(scene, nullptr);
    const auto picture = [&]
    {
        const QRectF area = scene->mapRectToScene(QRectF(0, 0, scene->width(), scene->height()));
        const QRectF middle(area.left() + area.width() / 4, area.top(), area.width() / 2, area.height());
        const qreal ratio = main->effectiveDevicePixelRatio();
        return freshPicture(main).copy(QRectF(middle.topLeft() * ratio, middle.size() * ratio).toRect());
    };
    const QImage restored = picture();

    QQuickWindow* effects =
        openFromButton(QStringLiteral("effectButton"), QStringLiteral("modelCopyrightHelp"));
    ASSERT_NE(effects, nullptr);
    QQuickItem* shaders = waitForItem(effects, QStringLiteral("shaderListSwitch"));
    ASSERT_NE(shaders, nullptr);
    EXPECT_TRUE(shaders->property("checked").toBool());
    QQuickItem* blur = waitForItem(effects, QStringLiteral("layerSwitch"), 0);
    QQuickItem* hue = waitForItem(effects, QStringLiteral("layerSwitch"), 1);
    ASSERT_NE(blur, nullptr);
    ASSERT_NE(hue, nullptr);
    EXPECT_TRUE(blur->property("checked").toBool());
    EXPECT_TRUE(hue->property("checked").toBool());

    // The picture once a click has turned the switch to `on`. Switched off as a whole, the list
    // leaves the picture of a start without effects; then each switch goes off and on again.
    const auto clicked = [&](QQuickItem* control, bool on)
    {
        clickSettled(effects, control);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return control->property("checked").toBool() == on; }, windowPatienceMs));
        return picture();
    };
    const qsizetype drawn = differingPixels(restored, clicked(shaders, false));
    const qsizetype again = differingPixels(clicked(shaders, true), restored);
    const qsizetype sharp = differingPixels(clicked(blur, false), restored);
    const qsizetype blurredAgain = differingPixels(clicked(blur, true), restored);
    const qsizetype untinted = differingPixels(clicked(hue, false), restored);
    const qsizetype tintedAgain = differingPixels(clicked(hue, true), restored);
    // The character fills about a tenth of the middle; the effects change most of it, and it moves
    // a little between two pictures.
    const qsizetype area = qsizetype(restored.width()) * restored.height();
    EXPECT_GT(drawn, area / 50) << "the restored effects are not drawn";
    EXPECT_GT(sharp, area / 50) << "Blur switched off changes nothing";
    EXPECT_GT(untinted, area / 50) << "Hue switched off changes nothing";
    for (const qsizetype back : {again, blurredAgain, tintedAgain})
        EXPECT_LT(back, drawn / 5) << "switched on again, the picture is not the restored one";
    effects->close();
}
