/*
 * Ties small QObject contexts to their services through guarded pointers. Only the account context
 * has behaviour: each getter asks the account manager anew and keeps no copy, and the manager's
 * signals are passed on as the context's own.
 */
#include "qml/service_contexts.hpp"

#include "core/vevo_core.hpp"
#include "online/account_manager.hpp"
#include "pluginapi/api_plugin_manager.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

ApiPluginContext::ApiPluginContext(ApiPluginManager* plugins, QObject* parent)
    : QObject(parent), m_plugins(plugins)
{
}

MobileSettings::MobileSettings(VevoCore* core, QObject* parent) : QObject(parent), m_core(core) {}

SelvoApiContext::SelvoApiContext(VevoCore* core, QObject* parent) : QObject(parent), m_core(core) {}

UpdaterContext::UpdaterContext(VevoCore* core, QObject* parent) : QObject(parent), m_core(core) {}

AccountManagementContext::AccountManagementContext(VevoCore* core, AccountManager* account, QObject* parent)
    : QObject(parent), m_core(core), m_account(account)
{
    // Without an account there is nothing to relay, and connecting a null sender would only log
    // warnings; the getters then answer false and empty strings.
    if (!account)
        return;
    connect(account, &AccountManager::signedInChanged, this, &AccountManagementContext::signedInChanged);
    // The name and id properties notify through accountChanged, so a sign-in or sign-out must
    // raise it too, even if no account info is loaded.
    connect(account, &AccountManager::signedInChanged, this, &AccountManagementContext::accountChanged);
    connect(account, &AccountManager::accountInfoLoaded, this, &AccountManagementContext::accountChanged);
}

bool AccountManagementContext::isSignedIn() const
{
    return m_account && m_account->isSignedIn();
}

QString AccountManagementContext::userName() const
{
    return m_account ? m_account->accountName() : QString();
}

QString AccountManagementContext::userId() const
{
    return m_account ? m_account->userId() : QString();
}

void AccountManagementContext::signOut()
{
    if (m_account)
        m_account->signOut();
}

} // namespace Tavrin::Selvo::Vevo::Qml
