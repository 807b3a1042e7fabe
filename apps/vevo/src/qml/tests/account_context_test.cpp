// The account window's context over a real hub and settings, with a scripted sign-in service: it
// reads through, passes the saving choice to the settings, logs out by closing every scene, and
// asks about saving only for a captured credential nobody has decided on.

#include "hub_fixture.hpp"
#include "online/account_manager.hpp"
#include "online/deployment.hpp"
#include "opened_urls.hpp"
#include "qml/common/service_contexts.hpp"
#include "settings/settings.hpp"

#include <QDesktopServices>
#include <QSignalSpy>

namespace
{

using namespace Tavrin::Selvo;
using Vevo::Qml::AccountManagementContext;

// Replaces the sign-in service: it counts the calls it gets and does nothing else, so a reply
// arrives only when a test emits the service's signal itself. The awaiting flag decides whether a
// typed credential still needs an answer.
class ScriptedService : public Vevo::AccountService
{
public:
    int signOuts = 0;
    int updates = 0;
    bool awaiting = false;
    void load(QSize) override {}
    bool credentialAwaitsAnswer() const override { return awaiting; }
    void checkSavedSignIn(const SavedSignIn&) override {}
    void signOut() override { ++signOuts; }
    void update() override { ++updates; }
};

class AccountContextTest : public Vevo::Testing::HubTest
{
protected:
    // The account manager owns the service; this raw pointer only lets tests reach it. The order
    // of the three members matters: the service must exist before the account takes it, and the
    // context goes before the account it points at.
    ScriptedService* service = new ScriptedService;
    Vevo::AccountManager account{std::unique_ptr<Vevo::AccountService>(service)};
    AccountManagementContext context{hub.get(), &account};
};

TEST_F(AccountContextTest, ReadsTheAccountThroughAndFollowsItsUpdates)
{
    QSignalSpy name(&context, &AccountManagementContext::userNameChanged);
    QSignalSpy id(&context, &AccountManagementContext::userIdChanged);
    QSignalSpy busy(&context, &AccountManagementContext::accountUpdateBusyChanged);
    // The uid comes as a JSON number and is read back as text, 42 as "42".
    Q_EMIT service->accountChecked(true, R"({"name":"abc","uid":42})");
    EXPECT_EQ(context.userName(), "abc");
    EXPECT_EQ(context.userId(), "42");
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(id.count(), 1);

    // The second call falls into a running update and is dropped, so the service sees one. The
    // reply ends the busy state, which makes two busy signals in all: on and off.
    context.updateAccount();
    context.updateAccount();
    EXPECT_EQ(service->updates, 1);
    EXPECT_TRUE(context.accountUpdateBusy());
    Q_EMIT service->accountChecked(true, R"({"name":"abd","uid":43})");
    EXPECT_FALSE(context.accountUpdateBusy());
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(context.userId(), "43");

    Vevo::OpenedUrls opened;
    // The handler catches the URL instead of a browser. It must be removed before the test ends,
    // because it points at a local object.
    QDesktopServices::setUrlHandler("http", &opened, "open");
    context.openAccountSettings();
    QDesktopServices::unsetUrlHandler("http");
    EXPECT_EQ(
        opened.urls,
        QList<QUrl>{QUrl(Online::Deployment::current().endpoint(Online::Endpoint::Account) + "/settings")});
}

TEST_F(AccountContextTest, AsksAboutSavingOnlyForACapturedCredentialNobodyDecidedOn)
{
    Vevo::Settings* settings = hub->settings();
    // The setting has three states: -1 for not asked, 0 for off and 1 for on. The context shows
    // the first as on.
    ASSERT_EQ(settings->savePasswordEnabled(), -1);
    EXPECT_TRUE(context.savePasswordEnabled()); // not asked reads as on
    EXPECT_FALSE(context.savePasswordDialogVisible());
    // A sign-in with nothing typed (a silent start) has nothing to ask about.
    Q_EMIT service->signedIn(QString());
    EXPECT_FALSE(context.savePasswordDialogVisible());
    // No signal is needed here: the context asks for the flag at the time of the call.
    service->awaiting = true;
    EXPECT_TRUE(context.savePasswordDialogVisible());

    QSignalSpy changed(&context, &AccountManagementContext::savePasswordEnabledChanged);
    context.setSavePasswordEnabled(false);
    EXPECT_EQ(settings->savePasswordEnabled(), 0);
    EXPECT_FALSE(context.savePasswordEnabled());
    // The credential is still awaiting an answer; it is the stored decision, 0 here and 1 below,
    // that keeps the question away.
    EXPECT_FALSE(context.savePasswordDialogVisible());
    context.setSavePasswordEnabled(true);
    EXPECT_EQ(settings->savePasswordEnabled(), 1);
    EXPECT_FALSE(context.savePasswordDialogVisible());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toBool(), false);
    EXPECT_EQ(changed.at(1).at(0).toBool(), true);
}

TEST_F(AccountContextTest, LoggingOutSignsOutAndExpiresEveryScene)
{
    QList<std::shared_ptr<QSignalSpy>> expired;
    // A spy cannot be copied, so the list holds shared pointers. Each one is connected before the
    // logout, or the expiry would be missed.
    for (int i = 0; i < 3; ++i)
    {
        expired.append(std::make_shared<QSignalSpy>(hub->addScene(), &Vevo::Scene::expired));
    }
    // Fills in the name and id first, so that finding them empty afterwards shows that the logout
    // cleared them.
    Q_EMIT service->accountChecked(true, R"({"name":"abc","uid":42})");
    context.logOut();
    EXPECT_EQ(service->signOuts, 1);
    EXPECT_TRUE(context.userName().isEmpty());
    EXPECT_TRUE(context.userId().isEmpty());
    for (const auto& spy : expired)
    {
        EXPECT_EQ(spy->count(), 1);
    }
}

} // namespace
