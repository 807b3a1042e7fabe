// Signing in as a person does: the stand-in's identity provider, the real sign-in pages in the
// web view on a private X display, a throw-away keyring, and xdotool typing into the form.
// Run by run_with_keyring.sh on a private session bus.

#include "account/web_account_service.hpp"
#include "account/web_page.hpp"
#include "account/web_view.hpp"
#include "online/account_manager.hpp"
#include "online/deployment.hpp"
#include "online/keychain.hpp"

#include <standin_process.hpp>
#include <vevo/testsupport/x_clients.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWebChannel>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using vevo::testsupport::xdotool;

namespace
{

constexpr auto demoEmail = "demo@selvo.example";
constexpr auto demoPassword = "vevo-demo-42";

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return done();
}

// The keychain item's text once the keychain has answered.
QString keychainItem()
{
    auto item = std::make_shared<std::optional<QString>>();
    Keychain::read(nullptr, [item](const QString& text) { *item = text; });
    EXPECT_TRUE(waitUntil([item] { return item->has_value(); }, 10000)) << "the keychain did not answer";
    return item->value_or(QString());
}

// One start of the program's sign-in: the manager on the web service, with what it reported.
struct Start
{
    Account::WebAccountService* service = new Account::WebAccountService;
    AccountManager manager{std::unique_ptr<AccountService>(service)};
    QSignalSpy loggedOut{&manager, &AccountManager::loggedOut};
    QSignalSpy signedIn{&manager, &AccountManager::signedIn};
    QSignalSpy failed{&manager, &AccountManager::authenticationFailed};
    bool formLoaded = false;

    Start()
    {
        manager.setSavePasswordEnabled(true);
        QObject::connect(service->view(), &QWebEngineView::loadFinished, service->view(),
                         [this](bool)
                         { formLoaded = Account::WebPage::isAuthorityPage(service->view()->url()); });
        manager.start();
    }

    // Waits for the authority's form in the shown view, puts the keyboard there and types.
    void typeIntoForm(const QStringList& keys)
    {
        ASSERT_TRUE(waitUntil([&] { return formLoaded && service->view()->isVisible(); }))
            << service->view()->url().toString().toStdString();
        const QString window = QString::number(service->view()->window()->winId());
        ASSERT_TRUE(waitUntil([&] { return xdotool({"windowfocus", "--sync", window}); }, 30000));
        service->view()->page()->runJavaScript("document.getElementById('Input_Email').focus()");
        bool ready = false;
        service->view()->page()->runJavaScript("document.activeElement.id", [&](const QVariant& id)
                                               { ready = id.toString() == "Input_Email"; });
        ASSERT_TRUE(waitUntil([&] { return ready; }, 30000));
        for (const QString& key : keys)
        {
            if (key.startsWith(u'@'))
            {
                ASSERT_TRUE(xdotool({"key", "--clearmodifiers", key.mid(1)}));
            }
            else
            {
                ASSERT_TRUE(xdotool({"type", "--delay", "30", key}));
            }
        }
    }

    bool signedInAs(const QString& id)
    {
        return waitUntil([&] { return !signedIn.isEmpty() && manager.userId() == id; });
    }
};

} // namespace

TEST(SignIn, APersonSignsInOnceAndLaterStartsAreSilent)
{
    QTemporaryDir data;
    OnlineStandin::StandinProcess standin;
    ASSERT_TRUE(standin.start(QStringLiteral(VEVO_ONLINE_STANDIN), data.path()))
        << standin.output().constData();
    Online::Deployment deployment;
    deployment.onlineServiceUrl = standin.baseUrl();
    deployment.developmentServiceUrl = standin.baseUrl();
    Online::Deployment::set(deployment);
    QElapsedTimer firstStart;

    {
        firstStart.start();
        Start start;
        ASSERT_TRUE(waitUntil([&] { return !start.loggedOut.isEmpty(); })) << "no sign-in page";
        EXPECT_EQ(start.service->view()->size(), QSize(560, 840));
        start.typeIntoForm({demoEmail, "@Tab", demoPassword, "@Return"});
        ASSERT_TRUE(start.signedInAs("42"));
        std::printf("first start to signedIn: %lld ms\n", static_cast<long long>(firstStart.elapsed()));
        EXPECT_EQ(start.manager.userName(), "Demo User");
        EXPECT_TRUE(start.failed.isEmpty());
        EXPECT_FALSE(start.service->view()->isVisible());
        // What was typed is saved in the keychain item, and only there.
        EXPECT_EQ(Keychain::parseCredentialRecord(keychainItem()),
                  (Keychain::Credential{demoEmail, demoPassword}));
    }

    {
        // The next start signs in without showing anything.
        Start start;
        ASSERT_TRUE(start.signedInAs("42"));
        EXPECT_TRUE(start.loggedOut.isEmpty());
        EXPECT_FALSE(start.service->view()->isVisible());

        // Logging out brings the form back, filled from the keychain: Return alone signs in.
        start.signedIn.clear();
        start.formLoaded = false;
        start.manager.logOut();
        EXPECT_TRUE(start.manager.userId().isEmpty());
        ASSERT_TRUE(waitUntil([&] { return !start.loggedOut.isEmpty(); }))
            << "no sign-in page after logging out";
        start.typeIntoForm({"@Return"});
        ASSERT_TRUE(start.signedInAs("42"));
    }

    {
        // Not asked yet: what is typed waits for the user's answer and only then reaches the
        // keychain.
        Keychain::remove();
        Start start;
        start.manager.setSavePasswordUndecided();
        ASSERT_TRUE(start.signedInAs("42"));
        start.signedIn.clear();
        start.formLoaded = false;
        start.manager.logOut();
        ASSERT_TRUE(waitUntil([&] { return !start.loggedOut.isEmpty(); }));
        start.typeIntoForm({demoEmail, "@Tab", demoPassword, "@Return"});
        ASSERT_TRUE(start.signedInAs("42"));
        EXPECT_TRUE(keychainItem().isEmpty());
        start.manager.setSavePasswordEnabled(true);
        EXPECT_EQ(Keychain::parseCredentialRecord(keychainItem()),
                  (Keychain::Credential{demoEmail, demoPassword}));
    }

    // No issued token and no password in the web profile's files.
    QProcess grep;
    grep.start("grep", {"-rl", "-e", demoPassword, "-e", "refresh_token", "-e", "access_token",
                        qEnvironmentVariable("HOME")});
    grep.waitForFinished(60000);
    EXPECT_EQ(grep.readAllStandardOutput(), QByteArray());
}

TEST(SignIn, TheFormScriptFillsAFieldOnlyFromASavedValue)
{
    // The page may finish loading after the user began typing: a field without a saved value keeps
    // what is in it.
    struct Case
    {
        Keychain::Credential saved;
        const char* email;
        const char* password;
    };
    const Case cases[] = {
        {{}, "typed@example", "typed-password"},
        {{"saved@example", ""}, "saved@example", "typed-password"},
        {{"saved@example", "saved-password"}, "saved@example", "saved-password"},
    };
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    ASSERT_TRUE(channelScript.open(QIODevice::ReadOnly));
    const QString channelSource = QString::fromUtf8(channelScript.readAll());
    for (const Case& c : cases)
    {
        QWebEnginePage page;
        QWebChannel channel;
        page.setWebChannel(&channel);
        Account::JsInterface bridge(&page, {});
        channel.registerObject(QStringLiteral("JsInterface"), &bridge);
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.setHtml(QStringLiteral("<input id='Input_Email' value='typed@example'>"
                                    "<input id='Input_Password' value='typed-password'>"));
        ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }));
        page.runJavaScript(channelSource);
        page.runJavaScript(Account::WebAccountService::formScript(c.saved));
        // The script hooks the fields' input once it has filled them.
        QStringList values;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                bool answered = false;
                page.runJavaScript("var e = document.getElementById('Input_Email');"
                                   "var p = document.getElementById('Input_Password');"
                                   "typeof e.oninput === 'function' ? [e.value, p.value] : null",
                                   [&](const QVariant& result)
                                   {
                                       values = result.toStringList();
                                       answered = true;
                                   });
                waitUntil([&] { return answered; }, 30000);
                return !values.isEmpty();
            },
            60000));
        EXPECT_EQ(values, QStringList({c.email, c.password})) << c.saved.email.toStdString();
    }
}

int main(int argc, char** argv)
{
    Account::prepareWebEngine();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
