/*
 * Runs the tool through one QProcess and turns its end into a state, signals and parsed lists.
 * Until the first version probe is answered, commands are refused. A command enters a busy state
 * and starts the process; finished() sees the end and calls enter(Ready), which picks the output
 * to parse and the signals to emit by the state just left. A refresh chains list, search and
 * check-updates, the signal of one step starting the next. Probes and commands share the process,
 * so the probe field tells finished() whose end it sees.
 */
#include "online/maintenance_tool_adapter.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTimer>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace Tavrin::Selvo::MaintenanceTool
{
namespace
{

// The pause comes before each try after an update, so 50 tries give the replaced tool at least 50
// x 200 ms = 10 seconds.
constexpr int toolWaitIntervalMs = 200;

const QString& logFileArgument()
{
    static const QString argument =
        QStringLiteral("LogFileName=NotExistDir") + QDir::separator() + QStringLiteral("InstallationLog.txt");
    return argument;
}

quint64 sizeOf(QStringView text)
{
    return text.toULongLong(); // not a number: 0
}

QString attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// Keeps a missing attribute apart from an empty one. This matters for installedVersion, since
// isInstalled() asks only whether there is a value.
std::optional<QString> optionalAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    if (!attributes.hasAttribute(QLatin1String(name)))
    {
        return std::nullopt;
    }
    return attribute(attributes, name);
}

// A missing attribute gives no value, while one that is present but not a number gives 0.
std::optional<quint64> optionalSize(const QXmlStreamAttributes& attributes, const char* name)
{
    if (!attributes.hasAttribute(QLatin1String(name)))
    {
        return std::nullopt;
    }
    return sizeOf(attributes.value(QLatin1String(name)));
}

// The braces fill the result structs by position, so the values must stand in the order of the
// struct's fields. Most are QString, and two swapped ones would still compile.
Package packageOf(const QXmlStreamAttributes& a, Output kind)
{
    switch (kind)
    {
    case Output::Updates:
        return UpdateInfo::fromUpdateInfo({attribute(a, "name"), attribute(a, "version"),
                                           sizeOf(a.value(QLatin1String("size"))), attribute(a, "id")});
    case Output::Installed:
        return ListResult::fromListResult(
            {attribute(a, "name"), attribute(a, "displayname"), attribute(a, "version"),
             optionalAttribute(a, "description"), optionalSize(a, "uncompressedsize"),
             optionalAttribute(a, "installDate"), optionalAttribute(a, "dependencies")});
    case Output::Available:
        break;
    }
    return SearchResult::fromSearchResult(
        {attribute(a, "name"), attribute(a, "displayname"), attribute(a, "version"),
         optionalAttribute(a, "installedVersion"), optionalAttribute(a, "description"),
         optionalSize(a, "compressedsize"), optionalSize(a, "uncompressedsize"),
         optionalAttribute(a, "releaseDate"), optionalAttribute(a, "dependencies")});
}

// The pointer leads into the list given and holds only until that list is changed or replaced. Of
// several packages with the same name the first is found; null means none.
const Package* find(const QList<Package>& packages, QStringView name)
{
    for (const Package& package : packages)
    {
        if (package.packageName == name)
        {
            return &package;
        }
    }
    return nullptr;
}

} // namespace

bool Package::isLatest() const
{
    if (!installedVersion || !latestVersion)
    {
        return false;
    }
    // Compared number by number, not as text: offered 1.10.0 against installed 1.9.0 gives 10 > 9,
    // so the installed one is not the latest. Text after the numeric part does not count.
    return QVersionNumber::fromString(*latestVersion) <= QVersionNumber::fromString(*installedVersion);
}

void Package::dumpInfo() const
{
    qDebug() << "packageName:" << packageName;
    qDebug() << "displayname:" << displayName;
    qDebug() << "latestVersion:" << latestVersion.value_or(QStringLiteral("null"));
    qDebug() << "installedVersion:" << installedVersion.value_or(QStringLiteral("null"));
    qDebug() << "size:" << size.value_or(0);
    qDebug() << "isInstalled:" << isInstalled();
    qDebug() << "isLatest:" << isLatest();
    qDebug() << "isEmpty:" << isEmpty();
}

// In an update element the id is the package name and the name is the display name, unlike in the
// two other outputs. The installed version stays unset, so isInstalled() is false for such a
// package.
Package UpdateInfo::fromUpdateInfo(const UpdateInfo& info)
{
    Package package;
    package.packageName = info.id;
    package.displayName = info.name;
    package.latestVersion = info.version;
    package.size = info.size;
    package.totalSize = info.size;
    return package;
}

// The installed list knows nothing of offered versions, so latestVersion stays unset and
// isLatest() is false until the package is looked up in the search result.
Package ListResult::fromListResult(const ListResult& result)
{
    Package package;
    package.packageName = result.name;
    package.displayName = result.displayname;
    package.installedVersion = result.version;
    package.size = result.uncompressedsize;
    package.dependencies = result.dependencies;
    package.totalSize = result.uncompressedsize.value_or(0);
    return package;
}

// The size is the unpacked one; the compressed size is read but not carried over. An unknown size
// stays unset in size and counts as 0 in totalSize.
Package SearchResult::fromSearchResult(const SearchResult& result)
{
    Package package;
    package.packageName = result.name;
    package.displayName = result.displayname;
    package.latestVersion = result.version;
    package.installedVersion = result.installedVersion;
    package.size = result.uncompressedsize;
    package.dependencies = result.dependencies;
    package.totalSize = result.uncompressedsize.value_or(0);
    return package;
}

QList<Package> readPackages(const QByteArray& output, Output kind)
{
    // Indexed by the value of Output, so the order here must follow the enum: Installed 0,
    // Available 1, Updates 2.
    static const QByteArray markers[] = {"<localpackages>", "<availablepackages>", "<updates>"};
    const QByteArray& marker = markers[static_cast<int>(kind)];
    const qsizetype start = output.indexOf(marker);
    QList<Package> packages;
    if (output.isEmpty() || start < 0)
    {
        return packages;
    }
    const QLatin1String element(kind == Output::Updates ? "update" : "package");
    QXmlStreamReader reader(QString::fromLocal8Bit(output.mid(start)));
    // Cut-off XML, or log text after the closing root tag, puts the reader into its error state,
    // where atEnd() is true. The loop then ends and keeps the packages read so far.
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndDocument)
        {
            break;
        }
        if (token == QXmlStreamReader::StartElement && reader.name() == element)
        {
            packages.append(packageOf(reader.attributes(), kind));
        }
    }
    return packages;
}

// Expects each totalSize to hold just the package's own size; a second call on the same list would
// add the dependencies again. Example: a package of 100 with dependencies "b,c", where b has 20
// and c has 5, ends at 125. If b is listed twice, with 20 and then 30, the 20 counts.
void addDependencySizes(QList<Package>& packages)
{
    // The first package of each name counts, as a search from the front would find it.
    QHash<QString, quint64> sizes;
    for (auto it = packages.crbegin(); it != packages.crend(); ++it)
    {
        sizes.insert(it->packageName, it->size.value_or(0)); // filled from the back: the first wins
    }
    for (Package& package : packages)
    {
        if (!package.dependencies)
        {
            continue;
        }
        // The sizes come from the map of own sizes, not from totals, so the result does not depend
        // on the order of the list and dependencies of dependencies are not included. A name that
        // is not in the list adds nothing.
        for (const QString& part : package.dependencies->split(u','))
        {
            const auto found = sizes.constFind(part);
            if (found != sizes.cend())
            {
                package.totalSize += *found;
            }
        }
    }
}

struct Adapter::Impl
{
    // Which probe the process runs: the first one decides whether the tool is there at all, the
    // ones after an update wait for the replaced tool.
    enum class Probe
    {
        None,
        First,
        AfterUpdate,
    };

    Adapter* q;
    QString toolPath;
    QString temporaryRepository;
    QProcess process;
    QTimer waitTimer;
    QTimer probeTimer;
    std::chrono::milliseconds probeLimit{};
    Probe probe = Probe::None;
    QByteArray toolVersion; // the last answer to a probe
    QString installingPackage;
    // Each of the three lists is replaced as a whole when its command succeeds; a failed command
    // leaves the earlier content.
    QList<Package> localPackages;
    QList<Package> remotePackages;
    QList<Package> updatablePackages;
    bool verbose = true;
    State state = NotFound;
    // Failed probes since the last update; set back to 0 when an update command has ended well.
    int toolWaits = 0;

    QStringList withVerbose(QStringList arguments) const
    {
        if (!verbose)
        {
            arguments.removeAll(QStringLiteral("--verbose"));
        }
        return arguments;
    }
    QStringList listArguments(const QString& command) const
    {
        return withVerbose({command, QStringLiteral("--verbose"), QStringLiteral("--show-virtual-components"),
                            QStringLiteral("--set-temp-repository"), temporaryRepository, logFileArgument()});
    }
    // Nothing writes to the process's input, so the flags must answer the tool's questions in
    // advance; a prompt would otherwise wait without end.
    QStringList changeArguments(const QString& command, const QString& name) const
    {
        return withVerbose({command, name, QStringLiteral("--verbose"), QStringLiteral("--accept-licenses"),
                            QStringLiteral("--default-answer"), QStringLiteral("--confirm-command"),
                            QStringLiteral("--set-temp-repository"), temporaryRepository});
    }
    // Returns before the tool has ended; the outcome comes through finished(). QProcess refuses a
    // start while it is still running, so callers check for Ready first.
    void start(const QStringList& arguments) { process.start(toolPath, arguments, QIODevice::ReadWrite); }
    // Administrator rights need nothing more on this platform.
    void startAsAdministrator(const QStringList& arguments) { start(arguments); }

    void startProbe(Probe kind);
    void probeTimedOut();
    void probeEnded(const QByteArray& answer);
    void stopProcess();

    void enter(State next);
    void finished(int exitCode, QProcess::ExitStatus status);
    void probeAnswered(const QByteArray& answer);
};

// The probe runs like every other command, without blocking: the limits apply to the start and
// then to the end of the tool, each measured by the probe timer.
void Adapter::Impl::startProbe(Probe kind)
{
    // Set before the start, since a start that fails may be reported before start() returns, and
    // the error handler ignores it when no probe is marked.
    probe = kind;
    probeTimer.start(probeLimit);
    process.start(toolPath, {QStringLiteral("--version")}, QIODevice::ReadWrite);
}

void Adapter::Impl::probeTimedOut()
{
    // Without this check a late timeout could kill an ordinary command, which has no time limit.
    if (probe == Probe::None)
    {
        return;
    }
    stopProcess();
    probeEnded({});
}

// Ends the running tool. Its end is not reported: the caller goes on with what it knows.
void Adapter::Impl::stopProcess()
{
    // Without the blocker, the wait below would deliver finished() while the probe is still
    // marked. That would end the probe, and the caller's own probeEnded() would then run with no
    // probe marked, take the path of the first probe and set NotFound.
    const QSignalBlocker blocker(&process);
    if (process.state() != QProcess::NotRunning)
    {
        process.kill();
        process.waitForFinished(int(probeLimit.count()));
    }
}

void Adapter::Impl::probeEnded(const QByteArray& answer)
{
    // Cleared before anything else happens: the signals below may lead a slot to start a command
    // at once, and its end must not be taken for that of a probe.
    const Probe kind = probe;
    probe = Probe::None;
    probeTimer.stop();
    // Stored before ready() is emitted, so that a slot can already ask for version(). An empty
    // answer leaves the earlier text.
    if (!answer.isEmpty())
    {
        toolVersion = answer;
    }
    if (kind == Probe::AfterUpdate)
    {
        probeAnswered(answer);
        return;
    }
    if (answer.isEmpty())
    {
        state = NotFound;
        qWarning() << "MaintenanceTool for selvo VEVO is not found. Please check the install folder.";
        qWarning() << "MaintenanceTool:" << toolPath;
        return;
    }
    // Set directly rather than through enter(), which would see WaitingForTool being left and also
    // report maintenanceToolUpdated(), although no update took place.
    state = Ready;
    emit q->ready();
}

// Entering a busy state only records it. Entering Ready acts on the state that was left, kept in a
// local because slots run from here may already move on to the next state. For that reason nothing
// may touch the state after the signals.
void Adapter::Impl::enter(State next)
{
    const State left = state;
    state = next;
    switch (next)
    {
    case Error:
        emit q->errorOccured();
        return;
    case WaitingForTool:
        waitTimer.start();
        return;
    case Ready:
        break;
    default:
        return;
    }
    switch (left)
    {
    case WaitingForTool:
        emit q->maintenanceToolUpdated();
        emit q->ready();
        break;
    case Installing:
        emit q->installed(installingPackage);
        emit q->ready();
        break;
    case CheckingUpdates:
        // Read and stored before any signal: a slot may start the next command on the same
        // process, and one that asks the adapter must find the new list.
        updatablePackages = readPackages(process.readAllStandardOutput(), Output::Updates);
        emit q->ready();
        emit q->updatablePackagesUpdated(updatablePackages);
        break;
    // A finished update does not lead to Ready yet, since the tool may have replaced itself. No
    // ready() is emitted here; it follows when a probe is answered and WaitingForTool is left.
    case Updating:
        toolWaits = 0;
        enter(WaitingForTool);
        break;
    case Listing:
        localPackages = readPackages(process.readAllStandardOutput(), Output::Installed);
        addDependencySizes(localPackages);
        emit q->ready();
        emit q->localPackagesUpdated(localPackages);
        break;
    case Searching:
        remotePackages = readPackages(process.readAllStandardOutput(), Output::Available);
        addDependencySizes(remotePackages);
        emit q->ready();
        emit q->remotePackagesUpdated(remotePackages);
        break;
    default:
        break;
    }
}

void Adapter::Impl::finished(int exitCode, QProcess::ExitStatus status)
{
    // Probes must be sorted out before the state is looked at: they run in WaitingForTool, and the
    // check for that state below would drop their end.
    if (probe == Probe::First)
    {
        // The tool is judged by its answer alone, as a waiting caller would read it.
        probeEnded(process.readAllStandardOutput());
        return;
    }
    if (probe == Probe::AfterUpdate)
    {
        // Unlike the first probe, this one also needs exit code 0; output of a tool that failed
        // counts as no answer and leads to another try.
        probeEnded(exitCode == 0 ? process.readAllStandardOutput() : QByteArray());
        return;
    }
    if (state == NotFound || state == WaitingForTool)
    {
        return;
    }
    // A failed step emits errorOccured() but no list signal, so a refresh stops there and the next
    // command is not started.
    if (exitCode != 0)
    {
        qDebug() << "Error occured in MaintenanceTool: Error Code" << exitCode << ", Exit Status" << status;
        qDebug() << process.readAllStandardOutput();
        enter(Error);
        return;
    }
    switch (state)
    {
    case Installing:
    case CheckingUpdates:
    case Updating:
    case Listing:
    case Searching:
        enter(Ready);
        break;
    default:
        break;
    }
}

// A probe after an update runs without blocking: a tool that is still being replaced gets up to
// 50 tries, 200 ms apart, and then counts as failed.
void Adapter::Impl::probeAnswered(const QByteArray& answer)
{
    if (!answer.isEmpty())
    {
        enter(Ready);
        return;
    }
    // Counted before the comparison: failures 1 to 49 start the wait timer again, and the 50th
    // ends in Error.
    if (++toolWaits >= maximumToolWaits)
    {
        qWarning() << "MaintenanceTool did not answer after the update:" << toolPath;
        enter(Error);
        return;
    }
    enter(WaitingForTool);
}

Adapter::Adapter(const QString& maintenanceToolPath, QObject* parent, std::chrono::milliseconds probeLimit)
    : QObject(parent), d(std::make_unique<Impl>())
{
    d->q = this;
    d->toolPath = maintenanceToolPath;
    d->probeLimit = probeLimit;
    // Set directly, because enter(WaitingForTool) would start the wait timer and with it a probe
    // of the kind used after an update.
    d->state = WaitingForTool;
    d->waitTimer.setSingleShot(true);
    d->waitTimer.setInterval(toolWaitIntervalMs);
    d->probeTimer.setSingleShot(true);
    connect(&d->waitTimer, &QTimer::timeout, this, [this] { d->startProbe(Impl::Probe::AfterUpdate); });
    connect(&d->probeTimer, &QTimer::timeout, this, [this] { d->probeTimedOut(); });
    connect(&d->process, &QProcess::started, this,
            [this]
            {
                // The signal comes for ordinary commands too, which run without a limit. With the
                // default, a tool that takes 10 seconds to start still has a full 30 seconds to
                // end.
                if (d->probe != Impl::Probe::None)
                {
                    d->probeTimer.start(d->probeLimit); // the limit for its end begins now
                }
            });
    connect(&d->process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { d->finished(exitCode, status); });
    // A tool that is missing, or gone while it is being replaced, never finishes its probe: that
    // try failed.
    connect(&d->process, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error)
            {
                // After a failed start QProcess does not emit finished(), so the probe is ended
                // here. Other errors, such as a crash, are followed by finished(), and handling
                // them here as well would end the probe twice.
                if (error == QProcess::FailedToStart && d->probe != Impl::Probe::None)
                {
                    d->probeEnded({});
                }
            });
    // Comes last, when the limit is set and the handlers are connected, so that even an immediate
    // failure to start is noticed.
    d->startProbe(Impl::Probe::First);
}

Adapter::~Adapter()
{
    // Disconnected first, so that the end of the killed tool does not call handlers on an adapter
    // being destroyed. The wait that follows is bounded by the probe limit.
    d->process.disconnect(this);
    d->stopProcess();
}

Adapter::State Adapter::state() const
{
    return d->state;
}

QString Adapter::version()
{
    if (d->state != Ready)
    {
        return {};
    }
    // The tool answered its probe when it became ready, at the start or after its own update;
    // nothing else changes it.
    return QString::fromUtf8(d->toolVersion);
}

// Hooks up the whole chain before the first command starts. A call in any state but Ready is
// ignored, so a refresh under way does not get a second set of connections.
void Adapter::updatePackages()
{
    if (d->state != Ready)
    {
        return;
    }
    connect(
        this, &Adapter::localPackagesUpdated, this,
        [this]
        {
            // The state must name the command before it ends, because finished() and enter()
            // choose by it how the output is read.
            d->enter(Searching);
            d->start(d->listArguments(QStringLiteral("search")));
        },
        Qt::SingleShotConnection);
    connect(
        this, &Adapter::remotePackagesUpdated, this,
        [this]
        {
            d->enter(CheckingUpdates);
            d->start(d->withVerbose({QStringLiteral("check-updates"), QStringLiteral("--verbose"),
                                     QStringLiteral("--set-temp-repository"), d->temporaryRepository,
                                     logFileArgument()}));
        },
        Qt::SingleShotConnection);
    connect(
        this, &Adapter::updatablePackagesUpdated, this, [this] { emit allPackagesUpdated(packages()); },
        Qt::SingleShotConnection);
    d->enter(Listing);
    d->start(d->listArguments(QStringLiteral("list")));
}

// Judged by the lists of the last refresh: before one, the name is not found and nothing starts.
// An installation does not change the lists itself; the next refresh does.
void Adapter::install(const QString& name)
{
    if (d->state != Ready)
    {
        return;
    }
    if (find(d->localPackages, name))
    {
        qDebug() << "Already installed:" << name;
        return;
    }
    if (!find(d->remotePackages, name))
    {
        qDebug() << "Adapter::install: Not found " << name;
        return;
    }
    d->enter(Installing);
    // Kept until the command ends, when enter() passes it on with installed().
    d->installingPackage = name;
    d->startAsAdministrator(d->changeArguments(QStringLiteral("install"), name));
}

// True means that the command was started, not that it succeeded: success is reported by
// maintenanceToolUpdated() once the tool answers again, failure by errorOccured(). The name must
// be in the last update check.
bool Adapter::update(const QString& name)
{
    if (d->state != Ready || !find(d->updatablePackages, name))
    {
        return false;
    }
    d->enter(Updating);
    d->startAsAdministrator(d->changeArguments(QStringLiteral("update"), name));
    return true;
}

// A package that is both offered and installed appears twice, the offered entry first, so a search
// from the front finds the one with the latest version.
QList<Package> Adapter::packages() const
{
    return d->remotePackages + d->localPackages;
}

Package Adapter::package(const QString& name) const
{
    Package merged;
    if (const Package* local = find(d->localPackages, name))
    {
        merged.packageName = local->packageName;
        merged.displayName = local->displayName;
        merged.installedVersion = local->installedVersion;
        merged.size = local->size;
        merged.dependencies = local->dependencies;
        merged.totalSize = local->totalSize;
    }
    if (const Package* remote = find(d->remotePackages, name))
    {
        merged.packageName = remote->packageName;
        merged.displayName = remote->displayName;
        merged.latestVersion = remote->latestVersion;
        merged.installedVersion = remote->installedVersion;
        merged.size = remote->size;
        merged.dependencies = remote->dependencies;
        merged.totalSize = remote->totalSize;
    }
    // An update entry has no installed version or dependencies, so those fields and the total keep
    // what the other lists gave.
    if (const Package* update = find(d->updatablePackages, name))
    {
        merged.packageName = update->packageName;
        merged.displayName = update->displayName;
        merged.latestVersion = update->latestVersion;
        merged.size = update->size;
    }
    return merged;
}

QString Adapter::maintenanceToolPath() const
{
    return d->toolPath;
}

QString Adapter::targetDirectory() const
{
    return QFileInfo(d->toolPath).absolutePath();
}

QString Adapter::temporaryRepository() const
{
    return d->temporaryRepository;
}

// Read when a command's arguments are built, so it applies to commands started from then on. The
// probe does not use it, so setting it right after construction is early enough.
void Adapter::setTemporaryRepository(const QString& repository)
{
    d->temporaryRepository = repository;
}

} // namespace Tavrin::Selvo::MaintenanceTool
