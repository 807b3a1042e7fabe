#include "online/account_manager.hpp"
#include "online/account_web_page.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Vevo;

namespace
{

// A sign-in service whose answers the test gives, one call at a time.
class ScriptedService : public AccountService
{
public:
    QList<QSize> loads;
    QList<SavedSignIn> checks;
    int signOuts = 0;

    void load(QSize size) override { loads << size; }
    void checkSavedSignIn(const SavedSignIn& saved) override { checks << saved; }
    void signOut() override { ++signOuts; }
};

struct Manager
{
    ScriptedService* service = new ScriptedService;
    AccountManager manager{std::unique_ptr<AccountService>(service)};
    QSignalSpy ui{&manager, &AccountManager::uiReady};
    QSignalSpy in{&manager, &AccountManager::signedIn};
    QSignalSpy failed{&manager, &AccountManager::authenticationFailed};
    QSignalSpy info{&manager, &AccountManager::accountInfoLoaded};
};

} // namespace

TEST(AccountManager, StartLoadsThePageAndChecksTheSavedSignInOnceItIsReady)
{
    Manager m;
    m.manager.setSavePasswordEnabled(true);
    m.manager.start();
    EXPECT_EQ(m.service->loads, QList<QSize>{QSize(560, 840)});
    EXPECT_TRUE(m.service->checks.isEmpty());
    Q_EMIT m.service->ready();
    EXPECT_EQ(m.ui.count(), 1);
    ASSERT_EQ(m.service->checks.size(), 1);
    EXPECT_TRUE(m.service->checks[0].remember);
    EXPECT_FALSE(m.manager.isSignedIn());

    Q_EMIT m.service->signedIn("new-state");
    EXPECT_EQ(m.in.count(), 1);
    EXPECT_TRUE(m.manager.isSignedIn());
    // Whatever the service hands back, only the marker leaves the manager.
    EXPECT_EQ(m.manager.loginData(), AccountManager::loginDataMarker());
    Q_EMIT m.service->accountInfo("Someone");
    EXPECT_EQ(m.info.count(), 1);
    EXPECT_EQ(m.manager.accountName(), "Someone");
}

TEST(AccountManager, SignInDataIsOfferedForSavingOnlyWhenTheUserAllowsIt)
{
    Manager m;
    m.manager.setSavePasswordEnabled(false);
    m.manager.start();
    Q_EMIT m.service->ready();
    EXPECT_FALSE(m.service->checks[0].remember);
    Q_EMIT m.service->signedIn("state");
    EXPECT_TRUE(m.manager.isSignedIn());
    EXPECT_TRUE(m.manager.loginData().isEmpty());
    m.manager.setSavePasswordEnabled(true);
    EXPECT_EQ(m.manager.loginData(), AccountManager::loginDataMarker());
}

TEST(AccountManager, ARefusedSavedSignInAsksForANewOneAndSignOutForgetsTheSavedData)
{
    Manager m;
    m.manager.start();
    Q_EMIT m.service->ready();
    Q_EMIT m.service->refused();
    EXPECT_EQ(m.failed.count(), 1);
    EXPECT_EQ(m.in.count(), 0);
    EXPECT_FALSE(m.manager.isSignedIn());

    Q_EMIT m.service->signedIn("fresh");
    m.manager.signOut();
    EXPECT_EQ(m.service->signOuts, 1);
    Q_EMIT m.service->signedOut();
    EXPECT_FALSE(m.manager.isSignedIn());
    EXPECT_TRUE(m.manager.loginData().isEmpty());
}

TEST(AccountManager, TheLocalSignInPageSignsInTheLocalAccountFromTheEventLoop)
{
    AccountManager manager;
    QSignalSpy ui(&manager, &AccountManager::uiReady);
    QSignalSpy in(&manager, &AccountManager::signedIn);
    QSignalSpy info(&manager, &AccountManager::accountInfoLoaded);
    manager.setSavePasswordEnabled(true);
    manager.start();
    EXPECT_EQ(ui.count(), 0);
    EXPECT_TRUE(info.wait(1000));
    EXPECT_EQ(ui.count(), 1);
    EXPECT_EQ(in.count(), 1);
    EXPECT_TRUE(manager.isSignedIn());
    EXPECT_EQ(manager.loginData(), AccountManager::loginDataMarker());
    EXPECT_EQ(manager.accountName(), AccountWebPage::localAccountName());
}
