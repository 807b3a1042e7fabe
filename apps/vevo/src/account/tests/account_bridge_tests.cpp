// The sign-in view's rules that need no page: which navigations stay in the view, which pages are
// the authority's, the form script's literals and the bridge's messages.

#include "account/js_interface.hpp"
#include "account/web_account_service.hpp"
#include "account/web_page.hpp"
#include "online/deployment.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo::Account;

namespace
{

// Points the process-wide deployment at `url` for one test. The member initializer saves the old
// deployment before the constructor body replaces it, and the destructor puts it back even when an
// ASSERT leaves the test early.
struct ServiceAt
{
    Online::Deployment previous = Online::Deployment::current();
    explicit ServiceAt(const QString& url)
    {
        Online::Deployment deployment;
        // Both addresses are the same, so the outcome does not depend on which of the two is
        // chosen.
        deployment.onlineServiceUrl = url;
        deployment.developmentServiceUrl = url;
        Online::Deployment::set(deployment);
    }
    ~ServiceAt() { Online::Deployment::set(previous); }
};

} // namespace

TEST(AccountWebPage, SendsOnlyTheClickedAccountLinksToTheBrowser)
{
    ServiceAt service("https://service.example:8443");
    // The cases below are built on this base, port included, so the test stops here if it differs.
    ASSERT_EQ(WebPage::serverUrlString(), "https://service.example:8443/id");
    using Type = QWebEnginePage::NavigationType;
    struct Case
    {
        const char* url;
        Type type;
        bool stays;
    };
    // A navigation leaves the view only if it is a click and its path is exactly one of the two
    // account paths; a query does not matter. A trailing slash, another host, or the same address
    // reached by a redirect or by typing keeps it in the view.
    const Case cases[] = {
        {"https://service.example:8443/id/identity/account/register", Type::NavigationTypeLinkClicked, false},
        {"https://service.example:8443/id/identity/account/register?lang=ja", Type::NavigationTypeLinkClicked,
         false},
        {"https://service.example:8443/id/identity/account/forgetpassword", Type::NavigationTypeLinkClicked,
         false},
        {"https://service.example:8443/id/identity/account/register/", Type::NavigationTypeLinkClicked, true},
        {"https://service.example:8443/id/identity/account/register", Type::NavigationTypeRedirect, true},
        {"https://service.example:8443/id/identity/account/register", Type::NavigationTypeTyped, true},
        {"https://service.example:8443/id/connect/authorize", Type::NavigationTypeLinkClicked, true},
        {"https://other.example/id/identity/account/register", Type::NavigationTypeLinkClicked, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WebPage::staysInView(QUrl(c.url), c.type), c.stays) << c.url;
    }
}

TEST(AccountWebPage, TheFormScriptGoesOnlyToTheAuthoritysOwnPages)
{
    ServiceAt service("https://service.example");
    struct Case
    {
        const char* url;
        bool authority;
    };
    const Case cases[] = {
        {"https://service.example/id/connect/authorize?client_id=x", true},
        {"https://service.example/id/account/login", true},
        {"https://service.example/identity", false},                // only begins like it
        {"https://service.example/id", false},                      // the authority itself is no page
        {"https://service.example.evil.example/id/account", false}, // another host
        {"http://service.example/id/account/login", false},         // another scheme
        {"https://service.example:444/id/account/login", false},    // another port
        {"qrc:/index.html", false},
    };
    for (const Case& c : cases)
    {
        // The URL is printed on failure, since the line number is the same for all cases.
        EXPECT_EQ(WebPage::isAuthorityPage(QUrl(c.url)), c.authority) << c.url;
    }
}

TEST(AccountWebPage, TheFormScriptKeepsEveryCharacterInsideItsLiterals)
{
    // Holds what could end or break a script literal: both quotes, a backslash, a line feed and
    // U+2028. The %1 would be replaced if the values were filled in one after the other.
    const QString hostile = QStringLiteral("a'b\"c\\d</script>\n\u2028%1");
    const QString script = WebAccountService::formScript({hostile, hostile});
    EXPECT_FALSE(script.contains(hostile));
    EXPECT_FALSE(script.contains(QChar(0x2028)));
    EXPECT_FALSE(script.contains(u'\n'));
    EXPECT_TRUE(script.contains(QStringLiteral(R"("a'b\"c\\d</script>\n\u2028%1")")));
}

TEST(AccountBridge, CarriesTheCodedMessagesAndRefusesCallsFromNoPage)
{
    // Without a page no call can come from the application's own pages, so the report below must
    // emit nothing. The messages are plain properties and need neither page nor store.
    JsInterface bridge(nullptr, {});
    EXPECT_TRUE(bridge.offlineMsg().startsWith("[N000] "));
    EXPECT_TRUE(bridge.networkErrorMsg().startsWith("[N001] "));
    EXPECT_TRUE(bridge.timeoutMsg().startsWith("[N002] "));
    EXPECT_FALSE(bridge.jsDevEnv());
    QSignalSpy checked(&bridge, &JsInterface::lastStateChecked);
    bridge.lastStateCheck(true);
    EXPECT_EQ(checked.count(), 0);
}
