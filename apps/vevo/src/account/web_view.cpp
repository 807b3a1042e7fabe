#include "account/web_view.hpp"

#include "account/web_page.hpp"

#include <QLoggingCategory>

namespace Tavrin::Selvo::Vevo::Account
{

Q_DECLARE_LOGGING_CATEGORY(AccountCheck)

WebView::WebView(QWidget* parent) : QWebEngineView(parent)
{
    connect(this, &QWebEngineView::loadFinished, this, [this] { setWindowTitle(title()); });
}

QWebEngineView* WebView::createWindow(QWebEnginePage::WebWindowType type)
{
    qCDebug(AccountCheck) << "WebWindowType" << type;
    auto* view = new QWebEngineView;
    auto* page = new QWebEnginePage(this->page()->profile(), view);
    view->setPage(page);
    connect(view, &QWebEngineView::urlChanged, view,
            [view](const QUrl& url)
            {
                qCDebug(AccountCheck) << "urlChanged url(" << url << ")";
                openInBrowser(url);
                view->close();
                view->deleteLater();
            });
    return view;
}

} // namespace Tavrin::Selvo::Vevo::Account
