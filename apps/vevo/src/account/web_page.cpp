#include "account/web_page.hpp"

#include "online/deployment.hpp"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace Tavrin::Selvo::Vevo::Account
{

Q_LOGGING_CATEGORY(AccountCheck, "selvo.account", QtInfoMsg)

bool WebPage::devEnv = false;

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

WebPage::WebPage(QObject* parent) : QWebEnginePage(parent) {}

QString WebPage::serverUrlString()
{
    return Online::Deployment::current().endpoint(Online::Endpoint::Id, devEnv);
}

bool WebPage::isAuthorityPage(const QUrl& url)
{
    const QUrl authority(serverUrlString());
    const QString base = authority.path().endsWith(u'/') ? authority.path() : authority.path() + u'/';
    return url.scheme() == authority.scheme() && url.host() == authority.host() &&
           url.port(-1) == authority.port(-1) && url.path().startsWith(base);
}

bool WebPage::staysInView(const QUrl& url, NavigationType type)
{
    if (type != NavigationTypeLinkClicked)
    {
        return true;
    }
    const QString clicked = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    qCDebug(AccountCheck) << "clickedUrl(" << clicked << ")";
    const QString server = serverUrlString();
    return clicked != server + QStringLiteral("/identity/account/register") &&
           clicked != server + QStringLiteral("/identity/account/forgetpassword");
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    qCDebug(AccountCheck) << "acceptNavigationRequest(" << url << "," << type << "," << isMainFrame << ")";
    if (staysInView(url, type))
    {
        return true;
    }
    openInBrowser(url);
    return false;
}

bool openInBrowser(const QUrl& url)
{
    if (url.scheme() != u"http" && url.scheme() != u"https")
    {
        qCWarning(AccountCheck) << "Not opened in the browser:" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace Tavrin::Selvo::Vevo::Account
