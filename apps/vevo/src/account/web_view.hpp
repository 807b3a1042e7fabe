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
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};

} // namespace Tavrin::Selvo::Vevo::Account
