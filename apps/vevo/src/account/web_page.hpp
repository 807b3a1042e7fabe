#pragma once
// The sign-in view's page: the authority's registration and password-reset links leave the view
// for the desktop browser.

#include <QWebEnginePage>

namespace Tavrin::Selvo::Vevo::Account
{

class WebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    WebPage(QWebEngineProfile* profile, QObject* parent = nullptr);
    explicit WebPage(QObject* parent = nullptr);

    static bool devEnv;
    // The sign-in authority: the deployment's "/id" endpoint, production or development.
    static QString serverUrlString();
    // Whether the address lies on the authority: its scheme, host and port, and its path below
    // the authority's path. A text that only begins like it does not count.
    static bool isAuthorityPage(const QUrl& url);
    // Whether a navigation of this kind to this address stays in the view; the two account links
    // open in the desktop browser instead (a trailing slash or a redirect keeps them here).
    static bool staysInView(const QUrl& url, NavigationType type);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

// Opens the address in the desktop browser when it is http(s); anything else is refused.
bool openInBrowser(const QUrl& url);

} // namespace Tavrin::Selvo::Vevo::Account
