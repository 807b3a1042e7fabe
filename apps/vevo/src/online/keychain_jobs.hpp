#pragma once
// Where the program asks the system keychain: every keychain job runs on one thread of its own,
// in the order it was asked for, so that the GUI thread never waits for the keychain inside an
// event loop of its own. An answer reaches the asker later, by a queued call on the GUI thread;
// where an answer is needed at once (start-up, the last save), the GUI thread waits for it
// without serving any event, within a bound. The keychain library keeps one queue for the whole
// process: nothing else may start its jobs on another thread.
//
// GUI thread only, with an application object.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace Tavrin::Selvo::Vevo::KeychainJobs
{

enum class Kind
{
    Read,
    Write,  // the data, replacing what the entry held
    Remove, // the entry, when there is one
};

struct Request
{
    Kind kind = Kind::Read;
    QString service;
    QString key;
    QByteArray data; // what Write stores
    // Stored and read as text (UTF-8) rather than as binary data; the two are kept apart by the
    // keychain, so an entry is read as it was written.
    bool text = false;
    // Logged, followed by the keychain's reason, when the job fails (with `missingIsFailure`
    // also when there is no such entry): also when nobody hears the answer any more (a write at
    // the end of the program).
    QString failureWarning;
    bool missingIsFailure = false;
};

struct Answer
{
    enum Result
    {
        Done,
        NotFound, // no such entry
        Failed,   // the keychain refused or could not be reached; `error` says why
    };
    Result result = Failed;
    QString error;   // the keychain's text, unless Done
    QByteArray data; // what Read found
};

// Starts the job and returns at once. `done` runs later on the GUI thread, from its event loop
// (never inside this call), unless `context` is gone by then; without a context it always runs.
void start(const Request& request, QObject* context, std::function<void(const Answer&)> done = {});

// Starts the job and waits for its answer without serving events, at most `limit`; nothing when
// the keychain did not answer in time (the job still ends on its own).
std::optional<Answer> wait(const Request& request, std::chrono::milliseconds limit);

// Waits without serving events until every job started so far has ended, at most `limit`; false
// when some had not.
bool finish(std::chrono::milliseconds limit);

} // namespace Tavrin::Selvo::Vevo::KeychainJobs
