// The main window's start and end in the test process: a saved position off every screen is moved
// onto one; the scene restored at the first sign-in gets the first window, named after its scene,
// and later scenes get ordinary windows; a refused saved sign-in asks again; a null context ends
// the event loop with 5; SIGTERM with unsaved edits stores the model's place and logs what is
// lost; and only the first window after a crash offers to send the error logs.
#include "core/main_windows.hpp"
#include "core/termination.hpp"
#include "develop/screens.hpp"
#include "hub_fixture.hpp"
#include "main_window_fixture.hpp"
#include "online/account_manager.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "standin_fixture.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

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
