// Main windows in the test process: the scene restored at the first sign-in gets the first
// window, named after its scene; later scenes get ordinary windows; a saved position off every
// screen is moved onto one; a null context ends the event loop with 5.
#include "../gui_singleton.hpp"
#include "core/main_windows.hpp"
#include "core/translator.hpp"
#include "develop/screens.hpp"
#include "hub_fixture.hpp"
#include "online/account_manager.hpp"
#include "qml/main_context.hpp"
#include "qml/vevo_gui.hpp"
#include "settings/settings.hpp"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;

namespace
{

class ScriptedSignIn : public AccountService
{
public:
    void load(QSize) override { QTimer::singleShot(0, this, &AccountService::ready); }
    void checkSavedSignIn(const SavedSignIn&) override {}
    void signOut() override {}
};

// "RootWindow" and the number of the scene at `index` in the hub's list.
QString windowName(VevoCore& hub, int index)
{
    return QStringLiteral("RootWindow%1").arg(Qml::MainContext::numberOf(hub.scenes().at(index)->id()));
}

QQuickWindow* rootWindow(QQmlApplicationEngine& engine, const QString& name)
{
    for (auto* object : engine.rootObjects())
    {
        if (object->objectName() == name)
            return qobject_cast<QQuickWindow*>(object);
    }
    return nullptr;
}

class MainWindowTest : public Vevo::Testing::HubTest
{
protected:
    MainWindowTest()
    {
        // The windows keep their settings in the application's settings file, named as at start-up.
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
        // The samples must be shipped before the hub's settings seed the user folders.
        hub.reset();
        environment.shipSamples();
        hub = std::make_unique<VevoCore>(&network,
                                         std::make_unique<Tavrin::Selvo::Testing::MemorySecretStore>());
        gui = std::make_unique<Qml::VevoGui>(hub.get(), &account, previousRunCrashed);
        Vevo::Testing::registerGui(gui.get());
        connectWindowHooks(engine, *gui, *hub->settings(), mainWindowUrl(), firstWindow,
                           QCoreApplication::instance());
        connectSignInHooks(account, *hub, engine, firstWindow);
    }
    ~MainWindowTest() override
    {
        // The windows go with the engine, before the hub and its scenes, as at shutdown.
        engineOwner.reset();
        gui.reset();
    }

    // Whether the fixture's start found the crash marker of a run that never returned.
    static inline bool previousRunCrashed = false;

    ScriptedSignIn* service = new ScriptedSignIn;
    AccountManager account{std::unique_ptr<AccountService>(service)};
    std::unique_ptr<Qml::VevoGui> gui;
    std::unique_ptr<QQmlApplicationEngine> engineOwner = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *engineOwner;
    bool firstWindow = true;
};

class AfterACrashTest : public MainWindowTest
{
public:
    static void SetUpTestSuite() { previousRunCrashed = true; }
    static void TearDownTestSuite() { previousRunCrashed = false; }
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
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(2000));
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
}

TEST_F(MainWindowTest, ARefusedSavedSignInOpensTheReauthenticationDialog)
{
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(2000));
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
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(2000));
    Q_EMIT service->signedIn(QString());
    auto* window = rootWindow(engine, windowName(*hub, 0));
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
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(2000));
    Q_EMIT service->signedIn(QString());
    auto* first = rootWindow(engine, windowName(*hub, 0));
    ASSERT_NE(first, nullptr);
    auto* offer = first->findChild<QObject*>("crashOffer");
    ASSERT_NE(offer, nullptr);
    // The offer opens on the next pass of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([offer] { return offer->property("visible").toBool(); }, 5000));
    hub->addScene();
    auto* second = rootWindow(engine, windowName(*hub, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->findChild<QObject*>("crashOffer")->property("visible").toBool());
    EXPECT_FALSE(second->findChild<QObject*>("tips")->property("visible").toBool());
}

TEST_F(MainWindowTest, WithoutACrashTheFirstWindowShowsItsTipsButNoOffer)
{
    EXPECT_FALSE(gui->crashDetected());
    account.start();
    ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(2000));
    Q_EMIT service->signedIn(QString());
    auto* first = rootWindow(engine, windowName(*hub, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->findChild<QObject*>("crashOffer")->property("visible").toBool());
    EXPECT_TRUE(first->findChild<QObject*>("tips")->property("visible").toBool());
}
