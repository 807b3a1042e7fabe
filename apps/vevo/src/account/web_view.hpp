#pragma once
// The sign-in view: a page's request for a new window never opens one here; its first address
// goes to the desktop browser.

#include <QWebEngineView>

namespace Tavrin::Selvo::Vevo::Account
{

class WebView : public QWebEngineView
{
    Q_OBJECT

public:
    // The window takes the page's title once the page has loaded, so the sign-in window can be
    // told from the others and is known to be ready for typing.
    explicit WebView(QWidget* parent = nullptr);

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};

} // namespace Tavrin::Selvo::Vevo::Account
