// Main windows in the test process: the scene restored at the first sign-in gets the first
// window, named after its scene; later scenes get ordinary windows; a saved position off every
// screen is moved onto one; a null context ends the event loop with 5. Over the real main context,
// the screenshot shortcut saves the scene's picture, the screenshot button opens its preview and
// the recording shortcut starts and stops the recorder; a scene saved in the scene window with a
// key comes back when the key is pressed in the main window; a script made from a template in the
// script window takes the name typed for it; every window shortcut typed opens its window, and an
// expression's key typed over a focused blend mode box switches the expression alone.
#include "core/main_windows.hpp"
#include "core/termination.hpp"
#include "core/translator.hpp"
#include "develop/screens.hpp"
#include "effects/effect.hpp"
#include "effects/shader_effect.hpp"
#include "hub_fixture.hpp"
#include "input/mobile_manager.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "online/account_manager.hpp"
#include "phone_standin.hpp"
#include "program_window_fixture.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/item_list/registered_item_list.hpp"
#include "qml/main/main_context.hpp"
#include "qml/scene/scene_context.hpp"
#include "scene/expression_action.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "settings/settings_file_notices.hpp"
#include "settings/window_settings_file.hpp"
#include "standin_fixture.hpp"
#include "tracker_messages.hpp"
#include "window_pictures.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/settled_item.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonValue>
#include <QKeySequence>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <csignal>
#include <cstdlib>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using Tavrin::Selvo::Vevo::Testing::click;
using Tavrin::Selvo::Vevo::Testing::findItem;
using Tavrin::Selvo::Vevo::Testing::freshPicture;
using Tavrin::Selvo::Vevo::Testing::rootWindow;
using Tavrin::Selvo::Vevo::Testing::windowName;
using vevo::testsupport::windowPatienceMs;

namespace
{

// The tool window of that name once the main window has shown it (with `exposed`, once it is on
// the screen as well); null when it did not come in time.
QQuickWindow* shownToolWindow(QQuickWindow* main, const QString& name, bool exposed = false)
{
    QQuickWindow* tool = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            tool = main->findChild<QQuickWindow*>(name);
            return tool && (exposed ? tool->isExposed() : tool->isVisible());
        },
        windowPatienceMs);
    return shown ? tool : nullptr;
}

class MainWindowTest : public Vevo::Testing::ProgramWindowTest
{
protected:
    MainWindowTest() : ProgramWindowTest(previousRunCrashed) {}

    // Whether the fixture's start found the crash marker of a run that never returned.
    static inline bool previousRunCrashed = false;
};

class AfterACrashTest : public MainWindowTest
{
public:
    static void SetUpTestSuite() { previousRunCrashed = true; }
    static void TearDownTestSuite() { previousRunCrashed = false; }

protected:
    // Signs in and gives the first window's crash report offer once it shows, or null.
    QObject* offerOfTheFirstWindow()
    {
        auto* first = signInToTheFirstWindow();
        auto* offer = first ? first->findChild<QObject*>("crashOffer") : nullptr;
        // The offer opens on the next pass of the event loop.
        if (!offer ||
            !QTest::qWaitFor([offer] { return offer->property("opened").toBool(); }, windowPatienceMs))
            return nullptr;
        return offer;
    }
};

} // namespace

TEST_F(MainWindowTest, ASavedPositionOffEveryScreenMovesOntoThePrimaryOne)
{
    auto& settings = *hub->settings();
    settings.setQmlWindowPosition(QPoint(-5000, -5000));
    checkWindowPosition(settings);
    EXPECT_EQ(settings.qmlWindowPosition(), QtEx::validWindowPosition());
    EXPECT_TRUE(QtEx::isContainsScreen(settings.qmlWindowPosition()));
    const QPoint onScreen = settings.qmlWindowPosition() + QPoint(10, 10);
    settings.setQmlWindowPosition(onScreen);
    checkWindowPosition(settings);
    EXPECT_EQ(settings.qmlWindowPosition(), onScreen);
}

TEST_F(MainWindowTest, TheFirstSignInRestoresTheLastSceneIntoTheFirstWindow)
{
    hub->settings()->setQmlWindowPosition(QPoint(-5000, -5000));
    checkWindowPosition(*hub->settings());
    QSignalSpy contexts(gui.get(), &Qml::VevoGui::mainContextAdded);
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(windowPatienceMs));
    Q_EMIT service->signedIn(QString());
    ASSERT_EQ(hub->scenes().size(), 1);
    ASSERT_EQ(contexts.size(), 1);
    EXPECT_FALSE(firstWindow);

    auto* window = rootWindow(engine, windowName(*hub, 0));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->property("firstWindow").toBool());
    EXPECT_EQ(window->property("contextId").toString(),
              Qml::MainContext::contextIdOf(hub->scenes().first()->id()));
    EXPECT_TRUE(QtEx::isContainsScreen(window->position())) << window->x() << "," << window->y();
    EXPECT_FALSE(window->title().isEmpty());

    // Signing in again while a scene is open restores nothing.
    Q_EMIT service->signedIn(QString());
    EXPECT_EQ(hub->scenes().size(), 1);

    // A later scene's window is no first window.
    hub->addScene();
    ASSERT_EQ(contexts.size(), 2);
    auto* second = rootWindow(engine, windowName(*hub, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->property("firstWindow").toBool());

    // The close button frees the window, which closes its scene as it goes.
    QPointer<QQuickWindow> closing = second;
    QSignalSpy removed(hub.get(), &VevoCore::sceneRemoved);
    second->close();
    Vevo::Testing::flushDeletes();
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(hub->scenes().size(), 1);

    // The account check of a silent start reporting after the user closed the last window (the
    // program is quitting) brings no window back; a sign-in after the sign-in window came back
    // (a log-out closed the scenes) restores the scene again.
    QPointer<QQuickWindow> last = rootWindow(engine, windowName(*hub, 0));
    ASSERT_FALSE(last.isNull());
    last->close();
    Vevo::Testing::flushDeletes();
    ASSERT_TRUE(hub->scenes().isEmpty());
    Q_EMIT service->accountChecked(true, QByteArrayLiteral(R"({"name":"demo","uid":42})"));
    EXPECT_TRUE(hub->scenes().isEmpty());
    EXPECT_EQ(contexts.size(), 2);
    Q_EMIT service->signInShown();
    Q_EMIT service->accountChecked(true, QByteArrayLiteral(R"({"name":"demo","uid":42})"));
    EXPECT_EQ(hub->scenes().size(), 1);
    EXPECT_EQ(contexts.size(), 3);
}

// What the start found of settings.ini before any window existed is told by the first window's
// message area, naming the copy the settings were kept in, and a later window does not tell it
// again: a file that cannot be read, kept aside, and the settings of a run that ended with an error.
namespace
{

struct KeptSettingsCase
{
    const char* kind;
    std::function<void()> prepare;
    const char* suffix;
    const char* reason; // why the file could not be read, as the file writers word it; none for a reset
};

class KeptSettingsWindowTest : public MainWindowTest, public ::testing::WithParamInterface<KeptSettingsCase>
{
};

} // namespace

TEST_P(KeptSettingsWindowTest, TheFirstWindowTellsItOnceNamingTheKeptCopy)
{
    GetParam().prepare();
    {
        vevo::testsupport::LogCapture log;
        hub->settings()->load();
    }
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    auto* text = first->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* area = first->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(area, nullptr);
    const QString copy = Settings::path() + QLatin1String(GetParam().suffix);
    EXPECT_TRUE(text->property("text").toString().contains(QDir::toNativeSeparators(copy)))
        << text->property("text").toString().toStdString();
    if (*GetParam().reason)
        EXPECT_TRUE(text->property("text").toString().contains(
            Framework::translatedWriteError(QString::fromUtf8(GetParam().reason)), Qt::CaseInsensitive))
            << text->property("text").toString().toStdString();
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(QFileInfo::exists(copy) || QFileInfo(copy).isSymLink());

    // In a window made narrower than the message, as a window manager's resize makes it, the message
    // wraps inside the window instead of running past its left edge.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first, windowPatienceMs));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowsize"), QString::number(first->winId()),
                                 QStringLiteral("420"), QString::number(first->height())}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->width() == 420; }, windowPatienceMs))
        << first->width();
    const auto inside = [first, area, text]
    {
        const QRectF box = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        const QRectF words = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        return box.left() >= 0 && box.right() <= first->width() && box.contains(words) &&
               text->property("lineCount").toInt() > 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(inside, windowPatienceMs))
        << "message area at x " << area->mapToScene(QPointF(0, 0)).x() << ", " << area->width() << " wide";

    hub->addScene();
    auto* second = rootWindow(engine, windowName(*hub, 1));
    ASSERT_NE(second, nullptr);
    auto* secondText = second->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_NE(secondText, nullptr);
    EXPECT_TRUE(secondText->property("text").toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , KeptSettingsWindowTest,
    ::testing::Values(KeptSettingsCase{"an unreadable file",
                                       []
                                       {
                                           QFile file(Settings::path());
                                           ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                           file.write("\x7f"
                                                      "ELF\x02\x01 not a settings file\n[cut");
                                       },
                                       ".damaged", "the file is damaged"},
                      KeptSettingsCase{"a run that ended with an error",
                                       []
                                       {
                                           vevo::testsupport::LogCapture log;
                                           Settings::reset();
                                       },
                                       ".reset", ""},
                      KeptSettingsCase{"a link into a folder that is gone",
                                       []
                                       {
                                           QFile::remove(Settings::path());
                                           ASSERT_TRUE(QFile::link(Settings::path() +
                                                                       QStringLiteral("-gone/settings.ini"),
                                                                   Settings::path()));
                                       },
                                       ".damaged", "the file is a link to a place that does not exist"}),
    [](const ::testing::TestParamInfo<KeptSettingsCase>& info) {
        return info.index == 0 ? "Damaged" : info.index == 1 ? "Reset" : "LinkToNowhere";
    });

// A keychain that goes away while the program runs (its session bus went) is told once in the
// window's message area, as a failure, and the run goes on.
TEST_F(MainWindowTest, AKeychainThatGoesAwayIsToldOnceInTheMessageArea)
{
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    auto* area = first->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = first->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_TRUE(area && text);
    const QString told = QCoreApplication::translate(
        "Tavrin::Selvo::Vevo::Qml::MainContext", "キーチェーンに接続できなくなりました。実行はそのまま続き、"
                                                 "サインイン情報は次回の起動まで保たれます");
    SettingsFileNotices& notices = *hub->settings()->notices();
    notices.post(SettingsFileNotices::Notice::KeychainUnreachable, QStringLiteral("session bus"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->property("text").toString() == told; }, windowPatienceMs))
        << text->property("text").toString().toStdString();
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->state(), QStringLiteral("failure"));

    // Told once: the same loss again (the bus gone a second time) says nothing more.
    auto* cross = first->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_NE(cross, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first, windowPatienceMs));
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier,
                      cross->mapToScene(QPointF(cross->width() / 2, cross->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, windowPatienceMs));
    notices.post(SettingsFileNotices::Notice::KeychainUnreachable, QStringLiteral("session bus"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(area->isVisible());
}

namespace
{

// Whether any pixel of the item's area on screen is near the colour failures are drawn in.
bool drawnInTheFailureColour(QQuickWindow& window, QQuickItem& item)
{
    const QImage picture = window.grabWindow();
    const QRectF area = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const qreal scale = picture.width() / qreal(window.width());
    const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & picture.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - 0xff) + std::abs(c.green() - 0x6b) + std::abs(c.blue() - 0x6b) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

// A save of settings.ini that failed before any window existed (the disk full at the start) is told
// by the first window once it comes; once the user closes the message, a mark naming the file
// stays for as long as the saves fail, and goes when one succeeds.
TEST_F(MainWindowTest, ASaveThatFailedBeforeTheFirstWindowIsToldThenMarkedUntilASaveSucceeds)
{
    Settings& settings = *hub->settings();
    auto full = std::make_unique<vevo::testsupport::FileSizeLimit>(0);
    settings.setPort(4321);
    {
        vevo::testsupport::LogCapture log;
        ASSERT_FALSE(settings.save());
    }
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    auto* area = first->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = first->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* mark = first->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsMark"));
    auto* markText = first->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsText"));
    ASSERT_TRUE(area && text && mark && markText);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->state(), QStringLiteral("failure"));
    EXPECT_FALSE(text->property("text").toString().isEmpty());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(markText->property("text").toString().contains(QDir::toNativeSeparators(Settings::path())))
        << markText->property("text").toString().toStdString();
    // And why, in the user's language.
    const QString why = Framework::translatedWriteError(settings.notices()->failingReason());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(markText->property("text").toString().contains(why))
        << markText->property("text").toString().toStdString();

    // The message goes with its cross; the mark stays, drawn, while the saves fail.
    auto* cross = first->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_NE(cross, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first, windowPatienceMs));
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier,
                      cross->mapToScene(QPointF(cross->width() / 2, cross->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, windowPatienceMs));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnInTheFailureColour(*first, *mark); }, windowPatienceMs));
    full.reset();
    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(QTest::qWaitFor([mark] { return !mark->isVisible(); }, windowPatienceMs));
    EXPECT_TRUE(QSettings(Settings::path(), QSettings::IniFormat).value(QStringLiteral("port")).toInt() ==
                4321);
}

namespace
{

// The windows' own settings file as the program keeps it, for the length of a test.
class WindowSettingsFileInUse
{
public:
    explicit WindowSettingsFileInUse(const QString& configFolder)
    {
        QSettings::setPath(windowSettingsFormat(), QSettings::UserScope, configFolder);
        useWindowSettingsFormat();
    }
    ~WindowSettingsFileInUse() { QSettings::setDefaultFormat(QSettings::NativeFormat); }
};

} // namespace

// A main window dragged to another place while the disk is full: its place cannot be stored, which
// the window tells as the other failed saves are told, and marks until a later move is stored.
TEST_F(MainWindowTest, AWindowMovedOnAFullDiskIsToldAndMarkedUntilItsPlaceIsStored)
{
    const WindowSettingsFileInUse windowSettings(environment.home.filePath(QStringLiteral("config")));
    const QString file = QSettings().fileName();
    ASSERT_TRUE(file.startsWith(environment.home.path())) << file.toStdString();
    auto* window = signInToTheFirstWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, windowPatienceMs));
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* text = window->findChild<QQuickItem*>(QStringLiteral("messageText"));
    auto* mark = window->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsMark"));
    auto* markText = window->findChild<QQuickItem*>(QStringLiteral("unsavedSettingsText"));
    ASSERT_TRUE(area && text && mark && markText);
    const auto moveTo = [window](int x, int y)
    {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("windowmove"), QString::number(window->winId()),
                                  QString::number(x), QString::number(y)}) == 0 &&
               QTest::qWaitFor([=] { return window->x() == x && window->y() == y; }, windowPatienceMs);
    };
    ASSERT_FALSE(mark->isVisible());
    // What the sign-in changed in settings.ini is stored first: only the windows' file is at stake.
    ASSERT_TRUE(hub->settings()->save());
    {
        vevo::testsupport::FileSizeLimit full(0);
        vevo::testsupport::LogCapture log;
        ASSERT_TRUE(moveTo(140, 120));
        // settings.ini, which the full disk refuses as well, may come first.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return markText->property("text").toString().contains(QDir::toNativeSeparators(file)); },
            windowPatienceMs))
            << markText->property("text").toString().toStdString();
        EXPECT_TRUE(mark->isVisible());
        EXPECT_TRUE(area->isVisible());
        EXPECT_EQ(area->state(), QStringLiteral("failure"));
    }
    ASSERT_TRUE(hub->settings()->save());
    ASSERT_TRUE(moveTo(160, 130));
    EXPECT_TRUE(QTest::qWaitFor([mark] { return !mark->isVisible(); }, windowPatienceMs));
    const QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("mainWindow/x")).toInt(), 160);
    EXPECT_EQ(stored.value(QStringLiteral("mainWindow/y")).toInt(), 130);
}

// A desktop logging out sends SIGTERM while the model has unsaved edits: the window asks before it
// closes and nobody is there to answer, yet the model's new place is stored as the close button
// stores it, and the edits that are lost are logged.
TEST_F(MainWindowTest, SigtermWhileTheModelHasUnsavedEditsStoresItsPlaceAndLogsTheLostEdits)
{
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(windowPatienceMs));
    Q_EMIT service->signedIn(QString());
    ASSERT_EQ(hub->scenes().size(), 1);
    QPointer<QQuickWindow> window = rootWindow(engine, windowName(*hub, 0));
    ASSERT_FALSE(window.isNull());
    Model* model = hub->currentModel();
    ASSERT_NE(model, nullptr);
    QMatrix4x4 moved;
    moved.translate(0.3f, 0.1f);
    model->setMatrix(moved);
    const QMatrix4x4 placed = hub->scenes().first()->createDisplayInfo().models.value(0).matrix;
    ASSERT_NE(hub->settings()->sceneDisplayInfo().models.value(0).matrix, placed);
    model->vevoSettings()->setParameterSettings(Framework::ParameterSettings());
    // The virtual camera's state is stored through the window's context, as its close stores it.
    ASSERT_NE(qobject_cast<Qml::MainContext*>(window->property("mainCtx").value<QObject*>()), nullptr);

    TerminationSignals termination(
        [this](int) {
            closeAllWindowsAndQuit([this](const QList<QWindow*>& open) { storeWindowsLeftOpen(*hub, open); });
        });
    ASSERT_TRUE(termination.isActive());
    vevo::testsupport::LogCapture log;
    ::raise(SIGTERM);
    const auto lost = [&log] { return log.warnings().filter(QStringLiteral("Unsaved edits not kept!!")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lost().isEmpty(); }, windowPatienceMs))
        << log.warnings().join(u'\n').toStdString();

    // The window stays with its question; its scene is stored all the same.
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(lost().size(), 1);
    EXPECT_TRUE(lost().at(0).contains(model->vevoSettings()->path())) << lost().at(0).toStdString();
    const Settings::SceneDisplayInfo stored = hub->settings()->sceneDisplayInfo();
    ASSERT_EQ(stored.models.size(), 1);
    EXPECT_EQ(stored.models.at(0).matrix, placed);
}

TEST_F(MainWindowTest, ARefusedSavedSignInOpensTheReauthenticationDialog)
{
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(windowPatienceMs));
    Q_EMIT service->refused();
    auto* dialog = rootWindow(engine, "accountReauthDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(hub->scenes().isEmpty());
}

TEST_F(MainWindowTest, ANullContextEndsTheEventLoopWith5)
{
    QTimer::singleShot(0,
                       [this] { loadMainWindow(engine, nullptr, mainWindowUrl(), true, *hub->settings()); });
    EXPECT_EQ(QCoreApplication::exec(), 5);
    EXPECT_TRUE(engine.rootObjects().isEmpty());
}

TEST_F(MainWindowTest, ALanguageChangeRetranslatesTheOpenWindowsAtOnce)
{
    hub->settings()->setLanguageIndex(0);
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    auto* window = signInToTheFirstWindow();
    ASSERT_NE(window, nullptr);
    auto* tips = window->findChild<QObject*>("tips");
    ASSERT_NE(tips, nullptr);
    const QString japanese = tips->property("text").toString();
    EXPECT_TRUE(japanese.startsWith(QString::fromUtf8("ヒント")));
    hub->settings()->setLanguageIndex(1);
    EXPECT_EQ(tips->property("text").toString(), "Tip: the mouse wheel changes the size of the model");
    hub->settings()->setLanguageIndex(0);
    EXPECT_EQ(tips->property("text").toString(), japanese);
}

TEST_F(AfterACrashTest, OnlyTheFirstWindowOffersToSendTheErrorLogs)
{
    EXPECT_TRUE(gui->crashDetected());
    ASSERT_NE(offerOfTheFirstWindow(), nullptr);
    hub->addScene();
    auto* second = rootWindow(engine, windowName(*hub, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->findChild<QObject*>("crashOffer")->property("visible").toBool());
    EXPECT_FALSE(second->findChild<QObject*>("tips")->property("visible").toBool());
}

TEST_F(AfterACrashTest, AgreeingSendsTheLogsToTheFileService)
{
    Tavrin::Selvo::Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    const QString log =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/log");
    ASSERT_TRUE(QDir().mkpath(log));
    {
        QFile file(log + QStringLiteral("/log.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the run that ended badly\n");
    }
    auto* offer = offerOfTheFirstWindow();
    ASSERT_NE(offer, nullptr);
    QStringList texts;
    for (auto* child : offer->findChildren<QObject*>())
        texts << child->property("text").toString();
    EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("[N000]"))) << texts.join(u'\n').toStdString();

    QMetaObject::invokeMethod(offer, "accept");
    const QDir stored(standin.dataDir() + QStringLiteral("/data/storage/error-logs"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.entryList(QDir::Files).size() == 1; }, 60000));
    EXPECT_FALSE(offer->property("visible").toBool());
}

TEST_F(MainWindowTest, WithoutACrashTheFirstWindowShowsItsTipsButNoOffer)
{
    EXPECT_FALSE(gui->crashDetected());
    auto* first = signInToTheFirstWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->findChild<QObject*>("crashOffer")->property("visible").toBool());
    EXPECT_TRUE(first->findChild<QObject*>("tips")->property("visible").toBool());
}

namespace
{

// The main window of the first scene, shown, active and with its tips away, over a real hub; its
// screenshots and recordings go to folders of the test's own.
class MainWindowShortcutTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folders.isValid());
        hub->settings()->setScreenshotDir(folders.filePath(QStringLiteral("shots")));
        hub->settings()->setRecordDir(folders.filePath(QStringLiteral("videos")));
        hub->settings()->setScreenshotTimer(0);
        hub->settings()->setRecordAudioInputDeviceId({});
        account.start();
        ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(windowPatienceMs));
        Q_EMIT service->signedIn(QString());
        window = rootWindow(engine, windowName(*hub, 0));
        ASSERT_NE(window, nullptr);
        context = gui->contexts().value(window->property("contextId").toString()).value<Qml::MainContext*>();
        ASSERT_NE(context, nullptr);
        auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        ASSERT_NE(contents, nullptr);
        window->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"))->setVisible(false);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, windowPatienceMs));
        // The hub's frames, as the program's frame clock drives them.
        QObject::connect(&frames, &QTimer::timeout,
                         [this] { hub->update(std::chrono::steady_clock::now()); });
        frames.start(16);
    }

    // The options window, opened as the extra menu's entry opens it; null when it does not show.
    QQuickWindow* openOptionWindow()
    {
        if (!QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("contents")),
                                       "openOptionWindow"))
            return nullptr;
        QQuickWindow* options = nullptr;
        const bool shown = QTest::qWaitFor(
            [&]
            {
                for (auto* child : window->findChildren<QQuickWindow*>())
                {
                    if (child->title() == QStringLiteral("オプション") && child->isVisible())
                        options = child;
                }
                return options != nullptr;
            },
            windowPatienceMs);
        return shown ? options : nullptr;
    }

    QStringList shots() const
    {
        return QDir(folders.filePath(QStringLiteral("shots"))).entryList(QDir::Files);
    }

    QTemporaryDir folders;
    QTimer frames;
    QQuickWindow* window = nullptr;
    Qml::MainContext* context = nullptr;
};

} // namespace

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

    // The scene window takes the focus as it opens, and on a display without a window manager its
    // activation may come late; the key is pressed once the main window has held the focus for a
    // while, as a person clicks into it first. A focus change lets held keys go.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            if (QGuiApplication::focusWindow() != window)
            {
                window->requestActivate();
                return false;
            }
            QTest::qWait(500);
            return QGuiApplication::focusWindow() == window;
        },
        windowPatienceMs));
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

// Español picked with the mouse in the options window's language box: the open windows speak
// Spanish at once, the main window's tip among them.
TEST_F(MainWindowShortcutTest, SpanishPickedInTheOptionWindowTranslatesTheOpenWindows)
{
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    ASSERT_TRUE(QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("contents")),
                                          "openOptionWindow"));
    QQuickWindow* options = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (auto* child : window->findChildren<QQuickWindow*>())
            {
                if (child->objectName() != QStringLiteral("sceneWindow") && child->isVisible() &&
                    findItem(child->contentItem(), QStringLiteral("languageBox")))
                    options = child;
            }
            return options != nullptr;
        },
        windowPatienceMs));
    QQuickItem* box = findItem(options->contentItem(), QStringLiteral("languageBox"));
    ASSERT_NE(box, nullptr);
    options->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(options, windowPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible() && box->width() > 0; }, windowPatienceMs));
    const QPoint onTheBox = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
    QTest::mouseMove(options, onTheBox);
    QTest::mousePress(options, Qt::LeftButton, Qt::NoModifier, onTheBox);
    QTest::mouseRelease(options, Qt::LeftButton, Qt::NoModifier, onTheBox, 80);
    // The box's list opens in the window's overlay; the entry is clicked where it shows.
    QQuickItem* spanish = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            std::function<void(QQuickItem*)> look = [&](QQuickItem* item)
            {
                if (item != box && item->isVisible() && item->height() > 0 &&
                    item->property("text").toString() == QStringLiteral("Español"))
                    spanish = item;
                for (QQuickItem* child : item->childItems())
                    look(child);
            };
            look(options->contentItem());
            return spanish != nullptr;
        },
        windowPatienceMs));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(spanish)); // the list's opening transition
    QTest::mouseClick(options, Qt::LeftButton, Qt::NoModifier,
                      spanish->mapToScene(QPointF(spanish->width() / 2, spanish->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hub->settings()->language() == QStringLiteral("es"); },
                                windowPatienceMs));
    EXPECT_EQ(options->title(), QStringLiteral("Opciones"));
    EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("tips"))->property("text").toString(),
              QStringLiteral("Consejo: la rueda del ratón cambia el tamaño del modelo"));
    hub->settings()->setLanguageIndex(0);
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

namespace
{

// The shown item whose text is `text` anywhere in `root` (a list entry of an open pop-up).
QQuickItem* shownItemWithText(QQuickItem* root, const QString& text)
{
    if (root->isVisible() && root->height() > 0 && root->property("text").toString() == text &&
        !root->inherits("QQuickText"))
        return root;
    for (QQuickItem* child : root->childItems())
    {
        if (QQuickItem* found = shownItemWithText(child, text))
            return found;
    }
    return nullptr;
}

// The main window's script window, opened with clicks on its extra menu's entry; null when it
// does not show.
QQuickWindow* openScriptWindow(QQuickWindow* window)
{
    click(window, findItem(window->contentItem(), QStringLiteral("extraMenuButton")));
    QQuickItem* entry = nullptr;
    if (!QTest::qWaitFor(
            [&]
            {
                entry = findItem(window->contentItem(), QStringLiteral("scriptEntry"));
                return entry && entry->isVisible() && entry->width() > 0;
            },
            windowPatienceMs) ||
        !vevo::testsupport::waitUntilStill(entry)) // the menu's opening transition
        return nullptr;
    click(window, entry);
    QQuickWindow* scripts = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            for (auto* child : window->findChildren<QQuickWindow*>())
            {
                if (child->isVisible() && child->isExposed() &&
                    findItem(child->contentItem(), QStringLiteral("createScriptOpener")))
                    scripts = child;
            }
            return scripts != nullptr;
        },
        windowPatienceMs);
    return shown ? scripts : nullptr;
}

} // namespace

// A script made from a template in the script window under a name typed on the keyboard gets
// that name, not the template's name with the typed one added.
TEST_F(MainWindowShortcutTest, AScriptFromATemplateTakesTheTypedName)
{
    QQuickWindow* scripts = openScriptWindow(window);
    ASSERT_NE(scripts, nullptr);
    scripts->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scripts, windowPatienceMs));
    QQuickItem* opener = findItem(scripts->contentItem(), QStringLiteral("createScriptOpener"));
    QString dir;
    for (QQuickItem* at = opener; at && dir.isEmpty(); at = at->parentItem())
        dir = at->property("groupDir").toString();
    ASSERT_FALSE(dir.isEmpty());
    click(scripts, opener);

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
    click(scripts, field);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, windowPatienceMs));
    for (char key : std::string("paint"))
        QTest::keyClick(scripts, key);
    QQuickItem* create = findItem(scripts->contentItem(), QStringLiteral("createScriptButton"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return create->isEnabled(); }, windowPatienceMs));
    click(scripts, create);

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

// In Spanish the script window names the application's group of scripts in Spanish too.
TEST_F(MainWindowShortcutTest, TheScriptWindowNamesTheApplicationsGroupInTheLanguageChosen)
{
    Translator translator;
    followLanguage(translator, *hub->settings(), engine);
    hub->settings()->setLanguageIndex(7);
    ASSERT_EQ(hub->settings()->language(), QStringLiteral("es"));
    QQuickWindow* scripts = openScriptWindow(window);
    ASSERT_NE(scripts, nullptr);
    QQuickItem* group = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (group = findItem(scripts->contentItem(), QStringLiteral("groupName"))) != nullptr; },
        windowPatienceMs));
    EXPECT_EQ(group->property("text").toString(), QStringLiteral("Aplicación"));
    hub->settings()->setLanguageIndex(0);
}

namespace
{

void typeInto(QWindow* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

} // namespace

// The message area marks each message as what it is: a picture saved gets the check mark, a
// settings file that the full disk refused gets the warning mark, and both the mark and the text
// are drawn in the error colour.
TEST_F(MainWindowShortcutTest, AFailureInTheMessageAreaShowsTheWarningMarkInTheErrorColour)
{
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* mark = window->findChild<QQuickItem*>(QStringLiteral("messageMark"));
    auto* text = window->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_TRUE(area && mark && text);
    // Whether the mark is drawn in that colour, once the area has slid in.
    const auto drawnMark = [&](const QColor& wanted)
    {
        return QTest::qWaitFor(
            [&]
            {
                if (!area->isVisible() || area->opacity() < 1 || area->y() != 10)
                    return false;
                // At once: the area goes 3 s after the message came.
                const QImage picture = window->grabWindow();
                const qreal ratio = window->effectiveDevicePixelRatio();
                const QRectF box = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
                for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y)
                    for (int x = int(box.left() * ratio); x < int(box.right() * ratio); ++x)
                    {
                        // The glyph's thin strokes are blended into the card: its hue tells.
                        const QColor c = picture.pixelColor(x, y);
                        const int hue = std::abs(c.hslHue() - wanted.hslHue());
                        if (c.hslHue() >= 0 && std::min(hue, 360 - hue) < 20 && c.hslSaturation() > 96 &&
                            c.lightness() > 90)
                            return true;
                    }
                return false;
            },
            windowPatienceMs);
    };
    const QColor success(QStringLiteral("#3ecf8e"));
    const QColor error(QStringLiteral("#ff6b6b"));

    hub->generalActions()->screenshot->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return context->userMessage() == QStringLiteral("画像が保存されました"); }, windowPatienceMs));
    EXPECT_EQ(mark->property("text").toString(), QStringLiteral("✔"));
    EXPECT_TRUE(drawnMark(success));
    // Closed with its cross, as a person does.
    auto* cross = window->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_NE(cross, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      cross->mapToScene(QPointF(cross->width() / 2, cross->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area->isVisible(); }, windowPatienceMs));

    // A name typed into the options window on a full disk: the settings file is refused.
    QQuickWindow* options = openOptionWindow();
    ASSERT_TRUE(options && QTest::qWaitForWindowExposed(options, windowPatienceMs));
    QQuickItem* field = findItem(options->contentItem(), QStringLiteral("userNameField"));
    ASSERT_NE(field, nullptr);
    {
        vevo::testsupport::FileSizeLimit full(64);
        options->requestActivate();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == options; }, windowPatienceMs));
        QTest::mouseClick(options, Qt::LeftButton, Qt::NoModifier,
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, windowPatienceMs));
        typeInto(options, "Kai");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return context->userMessage().startsWith(QStringLiteral("設定を保存できませんでした")); },
            windowPatienceMs))
            << context->userMessage().toStdString();
    }
    // The reason is in the language of the sentence around it.
    EXPECT_EQ(
        context->userMessage(),
        QStringLiteral("設定を保存できませんでした（ファイルがシステムで許される大きさを超えています）"));
    EXPECT_EQ(mark->property("text").toString(), QStringLiteral("⚠"));
    EXPECT_EQ(text->property("color").value<QColor>(), error);
    EXPECT_TRUE(drawnMark(error));

    // With room on the disk the name is stored; the next run of failures, in English, is told in
    // English words.
    typeInto(options, "o");
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return QSettings(Settings::path(), QSettings::IniFormat)
                       .value(QStringLiteral("defaultUserName")) == QStringLiteral("Kaio");
        },
        windowPatienceMs));
    Translator translator;
    translator.setLanguage(QStringLiteral("en"));
    {
        vevo::testsupport::FileSizeLimit full(64);
        typeInto(options, "n");
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                return context->userMessage() ==
                       QStringLiteral(
                           "The settings could not be saved (the file is larger than the system allows)");
            },
            windowPatienceMs))
            << context->userMessage().toStdString();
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

// The shown windows of the main window.
QList<QQuickWindow*> shownWindowsOf(QQuickWindow* main)
{
    QList<QQuickWindow*> shown;
    for (QQuickWindow* child : main->findChildren<QQuickWindow*>())
    {
        if (child->isVisible())
            shown.append(child);
    }
    return shown;
}

} // namespace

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
    effects->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(effects, windowPatienceMs));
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
