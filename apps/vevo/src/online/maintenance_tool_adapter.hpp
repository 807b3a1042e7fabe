#pragma once
// Drives the installer's maintenance tool as a child process: lists the installed packages,
// searches the offered ones, checks for updates, installs and updates, and reads the tool's XML
// answers into packages. One process and one command at a time; the state decides what is
// accepted. GUI thread.

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Tavrin::Selvo::MaintenanceTool
{

struct Package
{
    QString packageName;
    QString displayName;
    std::optional<QString> latestVersion;
    std::optional<QString> installedVersion;
    std::optional<quint64> size;
    std::optional<QString> dependencies;
    quint64 totalSize = 0;

    bool isEmpty() const { return packageName.isEmpty(); }
    bool isInstalled() const { return installedVersion.has_value(); }
    // The offered version is not newer than the installed one; false without either.
    bool isLatest() const;
    void dumpInfo() const;
};

// One "update" element of the update check.
struct UpdateInfo
{
    QString name;
    QString version;
    quint64 size = 0;
    QString id;
    static Package fromUpdateInfo(const UpdateInfo& info);
};

// One "package" element of the installed list.
struct ListResult
{
    QString name;
    QString displayname;
    QString version;
    std::optional<QString> description;
    std::optional<quint64> uncompressedsize;
    std::optional<QString> installDate;
    std::optional<QString> dependencies;
    static Package fromListResult(const ListResult& result);
};

// One "package" element of the repository search.
struct SearchResult
{
    QString name;
    QString displayname;
    QString version;
    std::optional<QString> installedVersion;
    std::optional<QString> description;
    std::optional<quint64> compressedsize;
    std::optional<quint64> uncompressedsize;
    std::optional<QString> releaseDate;
    std::optional<QString> dependencies;
    static Package fromSearchResult(const SearchResult& result);
};

enum class Output
{
    Installed, // "<localpackages>"
    Available, // "<availablepackages>"
    Updates,   // "<updates>"
};

// The packages of one command's standard output: the tool's log lines before the marker are
// dropped; cut-off XML gives the packages read before the cut.
QList<Package> readPackages(const QByteArray& output, Output kind);
// Adds to each package's total the sizes of its direct dependencies in the same list.
void addDependencySizes(QList<Package>& packages);

class Adapter : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        NotFound,
        WaitingForTool,
        Ready,
        Installing,
        CheckingUpdates,
        Updating,
        Listing,
        Searching,
        Error,
    };
    Q_ENUM(State)

    // How long a probe waits for the tool to start, and then for it to end.
    static constexpr std::chrono::milliseconds probeTimeLimit{30000};

    // Probes the tool at once, without waiting for it: the adapter is WaitingForTool until the
    // tool answers (Ready, with ready()) or fails to (NotFound, inert for good, with a warning).
    explicit Adapter(const QString& maintenanceToolPath, QObject* parent = nullptr,
                     std::chrono::milliseconds probeLimit = probeTimeLimit);
    ~Adapter() override;

    State state() const;
    // In Ready, the tool's answer to its last probe (its own version text); otherwise empty.
    QString version();
    void updatePackages();
    void install(const QString& name);
    bool update(const QString& name);
    QList<Package> packages() const;
    Package package(const QString& name) const;
    QString maintenanceToolPath() const;
    QString targetDirectory() const;
    QString temporaryRepository() const;
    void setTemporaryRepository(const QString& repository);

    // After an update the tool is probed every 200 ms, without blocking, at most this often.
    static constexpr int maximumToolWaits = 50;

signals:
    void ready();
    void localPackagesUpdated(QList<Tavrin::Selvo::MaintenanceTool::Package> localPackages);
    void remotePackagesUpdated(QList<Tavrin::Selvo::MaintenanceTool::Package> remotePackages);
    void updatablePackagesUpdated(QList<Tavrin::Selvo::MaintenanceTool::Package> updatablePackages);
    void allPackagesUpdated(QList<Tavrin::Selvo::MaintenanceTool::Package> packages);
    void maintenanceToolUpdated();
    void installed(QString installedPackage);
    void errorOccured();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::MaintenanceTool
