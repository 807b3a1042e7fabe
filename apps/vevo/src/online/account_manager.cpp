#include "online/account_manager.hpp"

#include "online/account_web_page.hpp"

namespace Tavrin::Selvo::Vevo
{

AccountManager::AccountManager(QObject* parent) : AccountManager(std::make_unique<AccountWebPage>(), parent)
{
}

AccountManager::AccountManager(std::unique_ptr<AccountService> service, QObject* parent)
    : QObject(parent), m_service(std::move(service))
{
    connectService();
}

AccountManager::~AccountManager() = default;

void AccountManager::connectService()
{
    connect(m_service.get(), &AccountService::ready, this,
            [this]
            {
                Q_EMIT uiReady();
                m_service->checkSavedSignIn(m_saved);
            });
    connect(m_service.get(), &AccountService::signedIn, this,
            [this](const QString& data)
            {
                m_loginData = data;
                m_signedIn = true;
                Q_EMIT signedInChanged();
                Q_EMIT signedIn();
            });
    connect(m_service.get(), &AccountService::refused, this,
            [this]
            {
                m_loginData.clear();
                Q_EMIT authenticationFailed();
            });
    connect(m_service.get(), &AccountService::accountInfo, this,
            [this](const QString& name)
            {
                m_accountName = name;
                Q_EMIT accountInfoLoaded();
            });
    connect(m_service.get(), &AccountService::signedOut, this,
            [this]
            {
                m_loginData.clear();
                m_accountName.clear();
                if (m_signedIn)
                {
                    m_signedIn = false;
                    Q_EMIT signedInChanged();
                }
            });
}

void AccountManager::setSavePasswordEnabled(bool enabled)
{
    m_saved.remember = enabled;
}

bool AccountManager::savePasswordEnabled() const
{
    return m_saved.remember;
}

void AccountManager::setLoginData(const QString& data)
{
    m_saved.loginData = data;
}

void AccountManager::setEmailAndPassword(const QString& email, const QString& password)
{
    m_saved.email = email;
    m_saved.password = password;
}

QString AccountManager::loginData() const
{
    return m_saved.remember ? m_loginData : QString();
}

bool AccountManager::isSignedIn() const
{
    return m_signedIn;
}

QString AccountManager::accountName() const
{
    return m_accountName;
}

QString AccountManager::userId() const
{
    return m_userId;
}

void AccountManager::start()
{
    m_service->load(viewSize);
}

void AccountManager::signOut()
{
    m_saved.loginData.clear();
    m_saved.email.clear();
    m_saved.password.clear();
    m_service->signOut();
}

} // namespace Tavrin::Selvo::Vevo
