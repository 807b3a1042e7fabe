#pragma once
// The sign-in host: hands the saved sign-in choice and data to the sign-in service, checks the
// saved sign-in in the background when started and reports the outcome. GUI thread.

#include "online/account_service.hpp"

#include <QObject>
#include <QString>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class AccountManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountInfoLoaded)

public:
    // The build's sign-in service.
    explicit AccountManager(QObject* parent = nullptr);
    // Another service (tests); the manager owns it.
    AccountManager(std::unique_ptr<AccountService> service, QObject* parent = nullptr);
    ~AccountManager() override;

    void setSavePasswordEnabled(bool enabled);
    bool savePasswordEnabled() const;
    // Older settings files carry the saved credential enciphered ("globalDeviceName", or "email"
    // and "password"), its pad in the keychain: these decipher it and move it into the keychain
    // item, where alone it lives from now on. Nothing happens while saving is off.
    void setLoginData(const QString& data);
    void setEmailAndPassword(const QString& email, const QString& password);

    // No sign-in data leaves the keychain: after a sign-in with saving on this is only a marker
    // that the keychain holds it; empty otherwise.
    QString loginData() const;
    static QString loginDataMarker();
    bool isSignedIn() const;
    QString accountName() const;
    // The account record's user id; empty while none is loaded. The local sign-in page's record
    // carries none.
    QString userId() const;

    // Loads the sign-in page (560 × 840) and then checks the saved sign-in in the background.
    void start();
    Q_INVOKABLE void signOut();

    static constexpr QSize viewSize{560, 840};

Q_SIGNALS:
    void uiReady();
    void signedIn();
    void authenticationFailed();
    void accountInfoLoaded();
    void signedInChanged();

private:
    void connectService();

    std::unique_ptr<AccountService> m_service;
    AccountService::SavedSignIn m_saved;
    QString m_accountName;
    QString m_userId;
    bool m_signedIn = false;
};

} // namespace Tavrin::Selvo::Vevo
