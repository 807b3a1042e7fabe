#pragma once
// The sign-in pages' one bridge object, registered on the web channel as "JsInterface". Its
// properties are constant and read once when a page opens the channel; each report of a page
// becomes the signal of the same meaning. The pages' oidc user store goes through here into the
// keychain, never into web storage, and only the application's own pages may reach it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWebEnginePage;

namespace Tavrin::Selvo::Vevo::Account
{

class JsInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool jsDevEnv READ jsDevEnv CONSTANT)
    Q_PROPERTY(QString offlineMsg READ offlineMsg CONSTANT)
    Q_PROPERTY(QString networkErrorMsg READ networkErrorMsg CONSTANT)
    Q_PROPERTY(QString timeoutMsg READ timeoutMsg CONSTANT)
    // The deployment's addresses, so that the pages and the application agree on them.
    Q_PROPERTY(QString authorityUrl READ authorityUrl CONSTANT)
    Q_PROPERTY(QString apiUrl READ apiUrl CONSTANT)

public:
    // Where the pages' user record is kept: the keychain in the product, memory in tests.
    struct UserStore
    {
        std::function<QString()> read;
        std::function<void(const QString&)> write; // empty: remove
    };

    // `page` is the view's page: the store answers only while it shows the application's pages.
    JsInterface(QWebEnginePage* page, UserStore store, QObject* parent = nullptr);

    static bool devEnv;

    bool jsDevEnv() const;
    QString offlineMsg() const;
    QString networkErrorMsg() const;
    QString timeoutMsg() const;
    QString authorityUrl() const;
    QString apiUrl() const;

    Q_INVOKABLE void lastStateCheck(bool auth);
    Q_INVOKABLE void backgroundCheck(bool auth, const QString& accountJson);
    Q_INVOKABLE void guiCheck(bool auth, const QString& accountJson);
    Q_INVOKABLE void signOutFinish(bool auth);
    Q_INVOKABLE void formChange(const QString& email, const QString& password);

    // The oidc user store of the pages: one record per key.
    Q_INVOKABLE QString userStoreGet(const QString& key);
    Q_INVOKABLE void userStoreSet(const QString& key, const QString& value);
    Q_INVOKABLE void userStoreRemove(const QString& key);
    Q_INVOKABLE QStringList userStoreKeys();

Q_SIGNALS:
    void lastStateChecked(bool auth);
    void backgroundChecked(bool auth, const QString& accountJson);
    void guiChecked(bool auth, const QString& accountJson);
    void signOutFinished(bool auth);
    void formChanged(const QString& email, const QString& password);

private:
    bool fromOwnPages() const;
    bool fromAuthority() const;

    QPointer<QWebEnginePage> m_page;
    UserStore m_store;
};

} // namespace Tavrin::Selvo::Vevo::Account
