#pragma once
// Where the settings keep secrets (the editor-link token, the registered plug-ins' tokens):
// never in settings.ini, always in the system keychain. The settings see only this interface;
// tests hand in an in-memory store.

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Tavrin::Selvo
{

class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The stored text; an empty text when the entry does not exist; nothing when the store
    // could not answer (locked, unavailable, no answer in time).
    virtual std::optional<QString> read(const QString& name) = 0;
    // Stores the text, or removes the entry when the text is empty; false when the store could
    // not do it.
    virtual bool write(const QString& name, const QString& secret) = 0;
};

// The system keychain under the given service name. Every call waits for the keychain's answer
// for at most the given time (also when the event loop has ended); after one call without an
// answer in time the store answers nothing at once, so a hung keychain daemon delays start-up
// and shutdown by one timeout only. Never falls back to a plain-text file.
std::unique_ptr<SecretStore> makeKeychainSecretStore(const QString& service,
                                                     std::chrono::milliseconds timeout);

} // namespace Tavrin::Selvo
