#pragma once
// The account window's context, beside the plug-in window's (its own header, included for the
// users of this one). GUI thread.

#include "qml/plugin/api_plugin_context.hpp"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class AccountManager;
class ApiPluginManager;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// The account window's context: every property reads through to the account manager or the
// settings; nothing is cached here.
class AccountManagementContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool accountUpdateBusy READ accountUpdateBusy NOTIFY accountUpdateBusyChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(bool savePasswordEnabled READ savePasswordEnabled WRITE setSavePasswordEnabled NOTIFY
                   savePasswordEnabledChanged)

public:
    AccountManagementContext(VevoCore* core, AccountManager* account, QObject* parent = nullptr);

    bool accountUpdateBusy() const;
    QString userName() const;
    QString userId() const;
    // True also while the user has not been asked (-1).
    bool savePasswordEnabled() const;
    void setSavePasswordEnabled(bool enabled);

    // Signs out and closes every scene's window.
    Q_INVOKABLE void logOut();
    Q_INVOKABLE void updateAccount();
    // The account site's "/settings" page in the desktop browser.
    Q_INVOKABLE void openAccountSettings();
    // A credential was captured and the user has not yet said whether it may be kept.
    Q_INVOKABLE bool savePasswordDialogVisible() const;

Q_SIGNALS:
    void accountUpdateBusyChanged();
    void userNameChanged();
    void userIdChanged();
    void savePasswordEnabledChanged(bool enabled);

private:
    QPointer<VevoCore> m_core;
    QPointer<AccountManager> m_account;
};

} // namespace Tavrin::Selvo::Vevo::Qml
