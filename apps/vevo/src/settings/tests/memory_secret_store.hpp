#pragma once
// The keychain of the unit tests: a map in memory that can be told to stop answering.

#include "secret_store.hpp"

#include <QHash>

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

    // The entries outlive the store when a test keeps this pointer.
    std::shared_ptr<QHash<QString, QString>> storage = std::make_shared<QHash<QString, QString>>();
    QHash<QString, QString>& entries = *storage;
    bool answering = true;
    int reads = 0;
    int writes = 0;
};

} // namespace Tavrin::Selvo::Testing
