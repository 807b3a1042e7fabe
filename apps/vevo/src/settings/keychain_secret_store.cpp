/*
 * Keeps named secrets in the system keychain behind the SecretStore interface. Reads and plain
 * writes wait for the answer up to a timeout, while startWrite hands its job over and reports
 * through a callback. The first wait that times out marks the store as unresponsive, and from then
 * on reads and writes fail at once without asking the keychain.
 */
#include "secret_store.hpp"

#include "online/keychain_jobs.hpp"

#include <QCoreApplication>
#include <QTimer>
#include <QtDebug>

namespace Tavrin::Selvo
{
namespace
{

namespace Jobs = Vevo::KeychainJobs;

class KeychainSecretStore final : public SecretStore
{
public:
    KeychainSecretStore(const QString& service, std::chrono::milliseconds timeout)
        : m_service(service), m_timeout(timeout)
    {
    }

    // No value means that the keychain failed or did not answer; an empty string means that it
    // answered but had nothing to give. Callers must keep the two apart, or an unreachable secret
    // looks like one that was never set.
    std::optional<QString> read(const QString& name) override
    {
        Jobs::Request request = job(Jobs::Kind::Read, name);
        request.failureWarning = QStringLiteral("Keychain read failed: %1: ").arg(name);
        const std::optional<Jobs::Answer> answer = wait(request);
        if (!answer || answer->result == Jobs::Answer::Failed)
        {
            return std::nullopt;
        }
        return answer->result == Jobs::Answer::Done ? QString::fromUtf8(answer->data) : QString();
    }

    bool write(const QString& name, const QString& secret) override
    {
        const std::optional<Jobs::Answer> answer = wait(writeJob(name, secret));
        return answer && stored(*answer);
    }

    void startWrite(const QString& name, const QString& secret, QObject* context,
                    std::function<void(bool)> done) override
    {
        if (m_unresponsive)
        {
            if (done)
            {
                // The failure is reported from the event loop, so done never runs before
                // startWrite has returned. If context is destroyed first, done is not called.
                QTimer::singleShot(0, context ? context : QCoreApplication::instance(),
                                   [done = std::move(done)] { done(false); });
            }
            return;
        }
        // An answer that is slow to come here does not mark the store as unresponsive; only wait
        // does that.
        Jobs::start(writeJob(name, secret), context,
                    [done = std::move(done)](const Jobs::Answer& answer)
                    {
                        if (done)
                            done(stored(answer));
                    });
    }

    bool finishWrites(std::chrono::milliseconds limit) override { return Jobs::finish(limit); }

private:
    Jobs::Request job(Jobs::Kind kind, const QString& name) const
    {
        Jobs::Request request;
        request.kind = kind;
        request.service = m_service;
        request.key = name;
        request.text = true;
        return request;
    }

    // An empty secret removes the entry; removing one that is not there is no failure.
    Jobs::Request writeJob(const QString& name, const QString& secret) const
    {
        Jobs::Request request = job(secret.isEmpty() ? Jobs::Kind::Remove : Jobs::Kind::Write, name);
        request.data = secret.toUtf8();
        request.failureWarning = QStringLiteral("Keychain write failed: %1: ").arg(name);
        return request;
    }

    // Anything but Failed counts as success, which lets the removal of a missing entry pass.
    static bool stored(const Jobs::Answer& answer) { return answer.result != Jobs::Answer::Failed; }

    // Nothing when the keychain did not answer in time: the job then ends whenever it does, and
    // the store asks the keychain nothing more, so that one hung daemon costs one timeout, not one
    // per entry.
    std::optional<Jobs::Answer> wait(const Jobs::Request& request)
    {
        if (m_unresponsive)
        {
            return std::nullopt;
        }
        const std::optional<Jobs::Answer> answer = Jobs::wait(request, m_timeout);
        if (!answer)
        {
            qWarning() << "Keychain did not answer in time:" << request.key;
            m_unresponsive = true;
        }
        return answer;
    }

    QString m_service;
    std::chrono::milliseconds m_timeout;
    // Once set it stays set for the life of this object; a new store starts by asking again.
    bool m_unresponsive = false;
};

} // namespace

std::unique_ptr<SecretStore> makeKeychainSecretStore(const QString& service,
                                                     std::chrono::milliseconds timeout)
{
    return std::make_unique<KeychainSecretStore>(service, timeout);
}

} // namespace Tavrin::Selvo
