#include "secret_store.hpp"

#include <QEventLoop>
#include <QTimer>
#include <QtDebug>
#include <qt6keychain/keychain.h>

namespace Tavrin::Selvo
{
namespace
{

class KeychainSecretStore final : public SecretStore
{
public:
    KeychainSecretStore(const QString& service, std::chrono::milliseconds timeout)
        : m_service(service), m_timeout(timeout)
    {
    }

    std::optional<QString> read(const QString& name) override
    {
        if (m_unresponsive)
        {
            return std::nullopt;
        }
        auto* job = new QKeychain::ReadPasswordJob(m_service);
        job->setKey(name);
        const auto error = run(job, name);
        if (!error)
        {
            return std::nullopt;
        }
        std::optional<QString> result;
        if (*error == QKeychain::NoError)
        {
            result = job->textData();
        }
        else if (*error == QKeychain::EntryNotFound)
        {
            result = QString();
        }
        else
        {
            qWarning() << "Keychain read failed:" << name << job->errorString();
        }
        job->deleteLater();
        return result;
    }

    bool write(const QString& name, const QString& secret) override
    {
        if (m_unresponsive)
        {
            return false;
        }
        QKeychain::Job* job = nullptr;
        if (secret.isEmpty())
        {
            job = new QKeychain::DeletePasswordJob(m_service);
        }
        else
        {
            auto* writeJob = new QKeychain::WritePasswordJob(m_service);
            writeJob->setTextData(secret);
            job = writeJob;
        }
        job->setKey(name);
        const auto error = run(job, name);
        if (!error)
        {
            return false;
        }
        const bool ok =
            *error == QKeychain::NoError || (secret.isEmpty() && *error == QKeychain::EntryNotFound);
        if (!ok)
        {
            qWarning() << "Keychain write failed:" << name << job->errorString();
        }
        job->deleteLater();
        return ok;
    }

private:
    // Runs the job and waits for it in a local loop, bounded by the timeout. Nothing when the
    // keychain did not answer in time; the job then deletes itself whenever it ends, and the
    // store asks the keychain nothing more, so that one hung daemon costs one timeout, not one
    // per entry.
    std::optional<QKeychain::Error> run(QKeychain::Job* job, const QString& name)
    {
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        QEventLoop loop;
        bool finished = false;
        QObject::connect(job, &QKeychain::Job::finished, &loop,
                         [&]
                         {
                             finished = true;
                             loop.quit();
                         });
        QTimer::singleShot(m_timeout, &loop, &QEventLoop::quit);
        job->start();
        if (!finished)
        {
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (!finished)
        {
            qWarning() << "Keychain did not answer in time:" << name;
            job->setAutoDelete(true);
            m_unresponsive = true;
            return std::nullopt;
        }
        return job->error();
    }

    QString m_service;
    std::chrono::milliseconds m_timeout;
    bool m_unresponsive = false;
};

} // namespace

std::unique_ptr<SecretStore> makeKeychainSecretStore(const QString& service,
                                                     std::chrono::milliseconds timeout)
{
    return std::make_unique<KeychainSecretStore>(service, timeout);
}

} // namespace Tavrin::Selvo
