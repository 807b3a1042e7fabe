#pragma once
// The whole life of the process on the GUI thread: global set-up, the single-instance guard, the
// crash marker, logging, the framework, the hub, sign-in, the QML singleton, the frame timer and
// the QML engine, the event loop, and a shutdown in reverse order that ends in an exit code:
// 0 normal end, 1 an unrecognised option (or a screenshot that could not be taken), 2 and 3 an
// exception escaped, 4 another instance runs on the same data folder, 5 a null main context, 6 the
// display's connection broke (what must be kept was written, the process ended at once:
// core/lost_display.hpp).

#include <QString>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo
{

class AccountService;

// The sign-in service of the run, given by the program so that only it loads the web engine:
// `prepare` runs before the application object exists, `create` once the hub stands.
struct SignInService
{
    std::function<void()> prepare;
    std::function<std::unique_ptr<AccountService>()> create;
};

int mainImpl(int argc, char** argv, const SignInService& signIn);

// The environment, logging rules, names, version, image limit, QML cache and graphics API; before
// any Qt application object exists.
void setupGlobal();

// "2.5.1-for Vantor 5.3 beta3_1".
QString applicationVersion();

// Holds the single-instance lock while it lives: a lock on a file in the application data folder,
// so that one data folder has one instance, whatever the temporary folder. The kernel releases it
// when the process ends, also when it is killed, so no earlier run can leave it held.
class MultiProcessChecker
{
public:
    // "instance.lock" in the application data folder.
    static QString lockPath();

    MultiProcessChecker();
    ~MultiProcessChecker();
    MultiProcessChecker(const MultiProcessChecker&) = delete;
    MultiProcessChecker& operator=(const MultiProcessChecker&) = delete;

    // True when another instance holds the lock. A data folder whose lock file cannot be opened
    // (no folder, no permission) is logged and counts as free: the run then goes on unguarded
    // rather than not at all.
    bool isMultiProcess();

private:
    int m_fd = -1;
};

// Makes sure the application data folder exists.
bool ensureAppDataLocation();
// The crash marker in the application data folder.
QString lockFilePath();

// Removes the sub-folders of `cacheFolder` whose names begin with "qmlcache" except `current`.
void removeOldQmlCaches(const QString& cacheFolder, const QString& current);

} // namespace Tavrin::Selvo::Vevo
