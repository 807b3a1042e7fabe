#pragma once
// Where the settings keep secrets (the editor-link token, the registered plug-ins' tokens):
// never in settings.ini, always in the system keychain. The settings see only this interface;
// tests hand in an in-memory store.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Tavrin::Selvo
{

class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The stored text; an empty text when the entry does not exist; nothing when the store
    // could not answer (locked, unavailable, no answer in time). Waits for the answer without
    // serving events: for the start, before anything else runs.
    virtual std::optional<QString> read(const QString& name) = 0;
    // Stores the text, or removes the entry when the text is empty, waiting for the answer as
    // read does; false when the store could not do it.
    virtual bool write(const QString& name, const QString& secret) = 0;
    // The same, started and left to finish: returns at once. `done` is told later, from the event
    // loop, whether the store did it, unless `context` is gone by then (without a context it is
    // always told). Writes end in the order they were started.
    virtual void startWrite(const QString& name, const QString& secret, QObject* context,
                            std::function<void(bool)> done) = 0;
    // Waits without serving events until every write started so far has ended, at most `limit`;
    // false when some had not (the end of the program).
    virtual bool finishWrites(std::chrono::milliseconds limit) = 0;
};

// The system keychain under the given service name. A call that waits does so for the
// keychain's answer for at most the given time; after one call without an answer in time the
// store answers nothing (and refuses every write) at once, so a hung keychain daemon delays
// start-up by one timeout only. Never falls back to a plain-text file.
std::unique_ptr<SecretStore> makeKeychainSecretStore(const QString& service,
                                                     std::chrono::milliseconds timeout);

} // namespace Tavrin::Selvo
