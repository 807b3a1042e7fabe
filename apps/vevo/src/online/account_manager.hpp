#pragma once
// The sign-in host: hands the saved sign-in choice and data to the sign-in service, checks the
// saved sign-in in the background when started and reports the outcome. GUI thread.

#include "online/account_info.hpp"
#include "online/account_service.hpp"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Tavrin::Selvo::Vevo
{

class AccountManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountInfoLoaded)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // The manager owns the service: the program's web sign-in, or a test's scripted one.
    explicit AccountManager(std::unique_ptr<AccountService> service, QObject* parent = nullptr);
    ~AccountManager() override;

    // The user's answer: a captured credential is saved (true) or dropped (false).
    void setSavePasswordEnabled(bool enabled);
    // Saving stays allowed but nothing is written until the user answers.
    void setSavePasswordUndecided();
    bool savePasswordEnabled() const;
    // Whether the service holds a typed credential until the user answers the saving question.
    bool credentialAwaitsAnswer() const;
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
    QString userName() const;
    // The account record's user id; empty while none is loaded.
    QString userId() const;
    // Replaces the account record (empty JSON: the empty record).
    void setAccountJson(const QByteArray& json);

    // Loads the sign-in page (560 × 840) and then checks the saved sign-in in the background.
    void start();
    // Ends the sign-in: the account record empties and the sign-in page comes back.
    Q_INVOKABLE void logOut();
    Q_INVOKABLE void signOut() { logOut(); }
    // Asks for a fresh account record; ignored while one is awaited, for at most busyLimit.
    Q_INVOKABLE void update();
    bool busy() const;
    void setBusy(bool busy);

    static constexpr QSize viewSize{560, 840};
    static constexpr std::chrono::milliseconds busyLimit{60000};

Q_SIGNALS:
    void uiReady();
    void signedIn();
    void loggedOut();
    void authenticationFailed();
    void busyChanged(bool busy);
    void accountInfoLoaded();
    void userNameChanged(const QString& name);
    void userIdChanged(const QString& id);
    void signedInChanged();

private:
    void connectService();
    void accountChecked(bool auth, const QByteArray& json);
    void setSignedIn(bool on);

    std::unique_ptr<AccountService> m_service;
    AccountService::SavedSignIn m_saved;
    Account::AccountInfo m_account;
    bool m_signedIn = false;
    bool m_busy = false;
    QTimer m_busyLimit;
};

} // namespace Tavrin::Selvo::Vevo
