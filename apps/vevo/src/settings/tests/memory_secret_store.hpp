#pragma once
// The keychain of the unit tests: a map in memory that can be told to stop answering.

#include "settings/secret_store.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include <memory>

namespace Tavrin::Selvo::Testing
{

class MemorySecretStore final : public SecretStore
{
public:
    std::optional<QString> read(const QString& name) override
    {
        ++reads;
        if (!answering)
        {
            return std::nullopt;
        }
        return entries.value(name);
    }

    bool write(const QString& name, const QString& secret) override
    {
        ++writes;
        if (!answering)
        {
            return false;
        }
        if (secret.isEmpty())
        {
            entries.remove(name);
        }
        else
        {
            entries.insert(name, secret);
        }
        return true;
    }

    // Stored at once, as far as a reader can tell; the answer comes later, as the keychain's does.
    void startWrite(const QString& name, const QString& secret, QObject* context,
                    std::function<void(bool)> done) override
    {
        const bool stored = write(name, secret);
        if (done)
        {
            QTimer::singleShot(0, context ? context : QCoreApplication::instance(),
                               [done = std::move(done), stored] { done(stored); });
        }
    }

    bool finishWrites(std::chrono::milliseconds) override { return true; }

    // The entries outlive the store when a test keeps this pointer.
    std::shared_ptr<QHash<QString, QString>> storage = std::make_shared<QHash<QString, QString>>();
    QHash<QString, QString>& entries = *storage;
    bool answering = true;
    int reads = 0;
    int writes = 0;
};

} // namespace Tavrin::Selvo::Testing
