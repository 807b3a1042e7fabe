#include "online/account_manager.hpp"

#include "online/keychain.hpp"

#include <QtDebug>

namespace Tavrin::Selvo::Vevo
{

AccountManager::AccountManager(std::unique_ptr<AccountService> service, QObject* parent)
    : QObject(parent), m_service(std::move(service))
{
    // A page that never answers an update must not block the next ones for ever.
    m_busyLimit.setSingleShot(true);
    m_busyLimit.setInterval(busyLimit);
    connect(&m_busyLimit, &QTimer::timeout, this, [this] { setBusy(false); });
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
                setSignedIn(true);
                Q_EMIT signedIn();
            });
    connect(m_service.get(), &AccountService::refused, this, [this] { Q_EMIT authenticationFailed(); });
    connect(m_service.get(), &AccountService::accountInfo, this,
            [this](const QString& name)
            {
                m_account.name = name;
                Q_EMIT accountInfoLoaded();
            });
    connect(m_service.get(), &AccountService::signedOut, this,
            [this]
            {
                m_account = {};
                setSignedIn(false);
            });
    connect(m_service.get(), &AccountService::signInShown, this,
            [this]
            {
                setSignedIn(false);
                Q_EMIT loggedOut();
            });
    connect(m_service.get(), &AccountService::accountChecked, this, &AccountManager::accountChecked);
}

void AccountManager::accountChecked(bool auth, const QByteArray& json)
{
    // A check that failed is only that: the record and the sign-in stay as they were, and the
    // receivers of authenticationFailed ask the user to sign in again.
    if (!auth)
    {
        setBusy(false);
        Q_EMIT authenticationFailed();
        return;
    }
    setAccountJson(json);
    Q_EMIT accountInfoLoaded();
    setSignedIn(true);
    Q_EMIT signedIn();
}

void AccountManager::setSignedIn(bool on)
{
    if (m_signedIn != on)
    {
        m_signedIn = on;
        Q_EMIT signedInChanged();
    }
}

void AccountManager::setAccountJson(const QByteArray& json)
{
    m_account = json.isEmpty() ? Account::AccountInfo() : Account::parse(json);
    Q_EMIT userNameChanged(m_account.name);
    Q_EMIT userIdChanged(m_account.uid);
    setBusy(false);
}

bool AccountManager::busy() const
{
    return m_busy;
}

void AccountManager::setBusy(bool busy)
{
    if (busy)
    {
        m_busyLimit.start();
    }
    else
    {
        m_busyLimit.stop();
    }
    if (m_busy != busy)
    {
        m_busy = busy;
        Q_EMIT busyChanged(busy);
    }
}

void AccountManager::update()
{
    if (m_busy)
    {
        qDebug() << "Skip account update for busy.";
        return;
    }
    m_service->update();
    setBusy(true);
}

void AccountManager::setSavePasswordEnabled(bool enabled)
{
    m_saved.remember = enabled;
    m_saved.decided = true;
    if (!enabled)
    {
        Keychain::remove();
    }
    m_service->setSavedSignIn(m_saved);
}

void AccountManager::setSavePasswordUndecided()
{
    m_saved.remember = true;
    m_saved.decided = false;
    m_service->setSavedSignIn(m_saved);
}

bool AccountManager::savePasswordEnabled() const
{
    return m_saved.remember;
}

bool AccountManager::credentialAwaitsAnswer() const
{
    return m_service->credentialAwaitsAnswer();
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
    return m_account.name;
}

QString AccountManager::userName() const
{
    return m_account.name;
}

QString AccountManager::userId() const
{
    return m_account.uid;
}

void AccountManager::start()
{
    m_service->load(viewSize);
}

void AccountManager::logOut()
{
    m_service->signOut();
    setAccountJson({});
}

} // namespace Tavrin::Selvo::Vevo
