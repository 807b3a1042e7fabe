#include "online/account_manager.hpp"

#include "online/account_web_page.hpp"
#include "online/keychain.hpp"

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
            [this](const QString&)
            {
                m_signedIn = true;
                Q_EMIT signedInChanged();
                Q_EMIT signedIn();
            });
    connect(m_service.get(), &AccountService::refused, this, [this] { Q_EMIT authenticationFailed(); });
    connect(m_service.get(), &AccountService::accountInfo, this,
            [this](const QString& name)
            {
                m_accountName = name;
                Q_EMIT accountInfoLoaded();
            });
    connect(m_service.get(), &AccountService::signedOut, this,
            [this]
            {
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
    if (!enabled)
    {
        Keychain::remove();
    }
}

bool AccountManager::savePasswordEnabled() const
{
    return m_saved.remember;
}

void AccountManager::setLoginData(const QString& data)
{
    if (m_saved.remember && !data.isEmpty() && data != loginDataMarker())
    {
        Keychain::moveEncipheredRecord(QByteArray::fromBase64(data.toUtf8()));
    }
}

void AccountManager::setEmailAndPassword(const QString& email, const QString& password)
{
    if (m_saved.remember && !email.isEmpty())
    {
        Keychain::moveEncipheredPassword(email, QByteArray::fromBase64(password.toUtf8()));
    }
}

QString AccountManager::loginDataMarker()
{
    return QStringLiteral("keychain");
}

QString AccountManager::loginData() const
{
    return m_saved.remember && m_signedIn ? loginDataMarker() : QString();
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
    m_service->signOut();
}

} // namespace Tavrin::Selvo::Vevo
