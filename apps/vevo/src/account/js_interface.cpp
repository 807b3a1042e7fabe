/*
 * Carries calls from the scripts of web pages to the application's signals and to the stored
 * sign-in records. Each call first checks the URL that the page shows at that moment: state
 * reports and the store need a qrc page, while the form's text is taken only from the authority's
 * pages. A refused call emits nothing, changes nothing and returns an empty value. The store is
 * one JSON text, so a change to one record reads and writes them all.
 */
#include "account/js_interface.hpp"

#include "account/web_page.hpp"
#include "online/deployment.hpp"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QtDebug>

namespace Tavrin::Selvo::Vevo::Account
{

// Shared by all bridges. It selects the address apiUrl() gives, and since the properties are
// constant to a page, it has to be set before the page opens the channel.
bool JsInterface::devEnv = false;

namespace
{

// The stored value holds every key's record: {"key": "record", ...}.
QJsonObject records(const JsInterface::UserStore& store)
{
    // A missing reader, an empty text and text that is not a JSON object all count as no records.
    return store.read ? QJsonDocument::fromJson(store.read().toUtf8()).object() : QJsonObject();
}

void keep(const JsInterface::UserStore& store, const QJsonObject& all)
{
    if (store.write)
    {
        // Once the last record is gone an empty string is written instead of "{}", which tells the
        // store to drop its entry.
        store.write(all.isEmpty() ? QString()
                                  : QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)));
    }
}

} // namespace

JsInterface::JsInterface(QWebEnginePage* page, UserStore store, QObject* parent)
    : QObject(parent), m_page(page), m_store(std::move(store))
{
}

bool JsInterface::jsDevEnv() const
{
    return devEnv;
}

QString JsInterface::offlineMsg() const
{
    // The code stands outside the translated text, so it stays the same in every language.
    return QStringLiteral("[N000] ") +
           QCoreApplication::translate("Account::JsInterface",
                                       "インターネットに接続してください。<br>"
                                       "現在オフラインです。接続を確認しselvo VEVOを再起動してください。");
}

QString JsInterface::networkErrorMsg() const
{
    return QStringLiteral("[N001] ") +
           QCoreApplication::translate("Account::JsInterface",
                                       "認証サーバとの通信に失敗しました。<br>"
                                       "ネットワーク接続を確認しselvo VEVOを再起動してください。");
}

QString JsInterface::timeoutMsg() const
{
    return QStringLiteral("[N002] ") +
           QCoreApplication::translate("Account::JsInterface",
                                       "処理中です。もしこの画面から変化がない場合、<br/>"
                                       "時間をおいてからselvo VEVOを再起動してください。<br>"
                                       "また、PCの日付・時刻が正しいかご確認ください。");
}

QString JsInterface::authorityUrl() const
{
    return WebPage::serverUrlString();
}

QString JsInterface::apiUrl() const
{
    return Online::Deployment::current().endpoint(Online::Endpoint::App, devEnv);
}

void JsInterface::lastStateCheck(bool auth)
{
    if (fromOwnPages())
    {
        Q_EMIT lastStateChecked(auth);
    }
}

void JsInterface::backgroundCheck(bool auth, const QString& accountJson)
{
    if (fromOwnPages())
    {
        Q_EMIT backgroundChecked(auth, accountJson);
    }
}

void JsInterface::guiCheck(bool auth, const QString& accountJson)
{
    if (fromOwnPages())
    {
        Q_EMIT guiChecked(auth, accountJson);
    }
}

void JsInterface::signOutFinish(bool auth)
{
    if (fromOwnPages())
    {
        Q_EMIT signOutFinished(auth);
    }
}

void JsInterface::formChange(const QString& email, const QString& password)
{
    if (fromAuthority())
    {
        Q_EMIT formChanged(email, password);
    }
}

QString JsInterface::userStoreGet(const QString& key)
{
    // An unknown key, a record that is not a string and a refused call all give the same empty
    // string.
    return fromOwnPages() ? records(m_store).value(key).toString() : QString();
}

void JsInterface::userStoreSet(const QString& key, const QString& value)
{
    if (fromOwnPages())
    {
        QJsonObject all = records(m_store);
        all.insert(key, value);
        keep(m_store, all);
    }
}

void JsInterface::userStoreRemove(const QString& key)
{
    if (fromOwnPages())
    {
        QJsonObject all = records(m_store);
        // Removing an unknown key costs no write to the store.
        if (all.contains(key))
        {
            all.remove(key);
            keep(m_store, all);
        }
    }
}

QStringList JsInterface::userStoreKeys()
{
    return fromOwnPages() ? records(m_store).keys() : QStringList();
}

// m_page is a QPointer, so once the page is destroyed this refuses instead of using a dangling
// pointer.
bool JsInterface::fromOwnPages() const
{
    // Any page in the view shares the channel; only the application's own may report or read the
    // sign-in.
    const bool own = m_page && m_page->url().scheme() == u"qrc";
    if (!own)
    {
        qWarning() << "Sign-in bridge call from another page refused";
    }
    return own;
}

bool JsInterface::fromAuthority() const
{
    return m_page && WebPage::isAuthorityPage(m_page->url());
}

} // namespace Tavrin::Selvo::Vevo::Account
