/*
 * Passes the account window's reads and writes on to the account manager and the settings, and
 * forwards their change signals so that QML bindings read again. Either source may be missing from
 * the start or go later, so each access tests its guarded pointer and falls back to false, an
 * empty text or doing nothing.
 */
#include "qml/common/service_contexts.hpp"

#include "core/vevo_core.hpp"
#include "online/account_manager.hpp"
#include "online/deployment.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::Qml
{

AccountManagementContext::AccountManagementContext(VevoCore* core, AccountManager* account, QObject* parent)
    : QObject(parent), m_core(core), m_account(account)
{
    // Connected before the account is checked, so the password setting still notifies QML when
    // there is no account manager.
    if (core && core->settings())
    {
        connect(core->settings(), &Settings::savePasswordEnabledChanged, this,
                &AccountManagementContext::savePasswordEnabledChanged);
    }
    if (!account)
        return;
    connect(account, &AccountManager::busyChanged, this, &AccountManagementContext::accountUpdateBusyChanged);
    connect(account, &AccountManager::userNameChanged, this, &AccountManagementContext::userNameChanged);
    connect(account, &AccountManager::userIdChanged, this, &AccountManagementContext::userIdChanged);
}

bool AccountManagementContext::accountUpdateBusy() const
{
    return m_account && m_account->busy();
}

QString AccountManagementContext::userName() const
{
    return m_account ? m_account->accountName() : QString();
}

QString AccountManagementContext::userId() const
{
    return m_account ? m_account->userId() : QString();
}

bool AccountManagementContext::savePasswordEnabled() const
{
    return m_core && m_core->settings() && m_core->settings()->savePasswordEnabled() != 0;
}

void AccountManagementContext::setSavePasswordEnabled(bool enabled)
{
    // A bool carries just yes or no, so the state of not having been asked (-1) cannot be set from
    // here.
    if (m_core && m_core->settings())
        m_core->settings()->setSavePasswordEnabled(enabled);
}

void AccountManagementContext::logOut()
{
    // The account is signed out before the scenes are told, and the scenes are told even when
    // there is no account manager.
    if (m_account)
        m_account->logOut();
    if (!m_core)
        return;
    for (Scene* scene : m_core->scenes())
        Q_EMIT scene->expired();
}

void AccountManagementContext::updateAccount()
{
    if (m_account)
        m_account->update();
}

void AccountManagementContext::openAccountSettings()
{
    // The address is built from the current deployment's account endpoint, so the page opened
    // belongs to the service the program is using.
    QDesktopServices::openUrl(QUrl(Online::Deployment::current().endpoint(Online::Endpoint::Account) +
                                   QStringLiteral("/settings")));
}

bool AccountManagementContext::savePasswordDialogVisible() const
{
    // Asked only about a credential the user typed: a sign-in without one has nothing to save.
    return m_account && m_account->credentialAwaitsAnswer() && m_core && m_core->settings() &&
           m_core->settings()->savePasswordEnabled() == -1;
}

} // namespace Tavrin::Selvo::Vevo::Qml
