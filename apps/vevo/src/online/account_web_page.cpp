/*
 * Queues the answer to each request on a zero timer tied to the page, so a page destroyed in the
 * meantime sends nothing.
 */
#include "online/account_web_page.hpp"

#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

QString AccountWebPage::localAccountName()
{
    return QStringLiteral("Local account");
}

void AccountWebPage::load(QSize viewSize)
{
    m_viewSize = viewSize;
    QTimer::singleShot(0, this, &AccountWebPage::ready);
}

void AccountWebPage::checkSavedSignIn(const SavedSignIn&)
{
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // signedIn() goes first, so that the name arrives for an account
                           // already signed in.
                           Q_EMIT signedIn(QString());
                           Q_EMIT accountInfo(localAccountName());
                       });
}

void AccountWebPage::signOut()
{
    QTimer::singleShot(0, this, &AccountWebPage::signedOut);
}

} // namespace Tavrin::Selvo::Vevo
