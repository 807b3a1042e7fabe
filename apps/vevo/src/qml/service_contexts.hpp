#pragma once
// The windows' contexts of services whose windows come later: the plug-in API, the marketplace,
// updates, the account, the collaboration room and the phone link.
// Each stands in its least form, so that QML reaches it through VevoGui already; the account
// context relays the signed-in account. GUI thread.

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

class ApiPluginContext : public QObject
{
    Q_OBJECT

public:
    explicit ApiPluginContext(ApiPluginManager* plugins, QObject* parent = nullptr);

private:
    QPointer<ApiPluginManager> m_plugins;
};

class SelvoApiContext : public QObject
{
    Q_OBJECT

public:
    explicit SelvoApiContext(VevoCore* core, QObject* parent = nullptr);

private:
    QPointer<VevoCore> m_core;
};

class UpdaterContext : public QObject
{
    Q_OBJECT

public:
    explicit UpdaterContext(VevoCore* core, QObject* parent = nullptr);

private:
    QPointer<VevoCore> m_core;
};

class AccountManagementContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY accountChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY accountChanged)

public:
    AccountManagementContext(VevoCore* core, AccountManager* account, QObject* parent = nullptr);

    bool isSignedIn() const;
    QString userName() const;
    QString userId() const;
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void signedInChanged();
    void accountChanged();

private:
    QPointer<VevoCore> m_core;
    QPointer<AccountManager> m_account;
};

class MobileSettings : public QObject
{
    Q_OBJECT

public:
    explicit MobileSettings(VevoCore* core, QObject* parent = nullptr);

private:
    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
