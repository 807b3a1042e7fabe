/*
 * Turns the adapter's package lists into one latest version and an update notice. The first
 * ready() of the adapter starts a refresh, its allPackagesUpdated signal leads to
 * updatePackageInfo(), and that stores the version before it emits. Without a tool beside the
 * executable no adapter is made, and the methods that use it return at once.
 */
#include "online/maintenance_tool.hpp"

#include "online/deployment.hpp"
#include "online/maintenance_tool_adapter.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The installer's repository lives with the online services the program uses, also when the
// user's settings name other services than the install tree does.
QString repositoryAddress()
{
    QString base = Online::Deployment::current().onlineServiceUrl;
    // All trailing slashes go, so that a base ending in "//" still gives exactly one slash before
    // "repository".
    while (base.endsWith(u'/'))
    {
        base.chop(1);
    }
    return base + QStringLiteral("/repository");
}

} // namespace

MaintenanceTool::MaintenanceTool(QNetworkAccessManager* network, QObject* parent)
    : MaintenanceTool(network, parent, QCoreApplication::applicationDirPath())
{
}

MaintenanceTool::MaintenanceTool(QNetworkAccessManager* network, QObject* parent, const QString& toolFolder)
    : QObject(parent), m_network(network)
{
    const QDir folder(toolFolder);
    const QString path = folder.exists(QLatin1String(toolFileName))
                             ? folder.absoluteFilePath(QLatin1String(toolFileName))
                             : QString();
    if (path.isEmpty())
    {
        return;
    }
    qInfo() << "MaintenanceTool Path: " << path;
    if (!QFileInfo(path).isFile())
    {
        qInfo() << "MaintenanceTool Not Exist";
    }
    m_adapter = new Selvo::MaintenanceTool::Adapter(path, this);
    m_adapter->setTemporaryRepository(repositoryAddress());
    connect(m_adapter, &Selvo::MaintenanceTool::Adapter::allPackagesUpdated, this,
            &MaintenanceTool::updatePackageInfo);
    // The refresh starts once the tool has answered its first probe, which nothing waits for.
    connect(
        m_adapter, &Selvo::MaintenanceTool::Adapter::ready, this,
        [this]
        {
            // The adapter emits ready() after each step of a refresh too, so a connection that
            // stayed would ask for a new refresh from within the running one. The single shot
            // prevents that.
            if (m_adapter)
            {
                m_adapter->updatePackages();
            }
        },
        Qt::SingleShotConnection);
}

QNetworkAccessManager* MaintenanceTool::networkManager() const
{
    return m_network;
}

QString MaintenanceTool::latestVersion() const
{
    return m_latestVersion;
}

void MaintenanceTool::reset()
{
    if (m_adapter)
    {
        m_adapter->updatePackages();
    }
}

void MaintenanceTool::setupUpdate()
{
    if (!m_adapter)
    {
        return;
    }
}

void MaintenanceTool::updatePackageInfo()
{
    if (!m_adapter)
    {
        return;
    }
    Selvo::MaintenanceTool::Package root;
    // packages() puts the repository's entries before the installed ones, and the first match
    // wins. The repository entry carries the latest version; an installed entry has none, so a
    // root package found only there ends at the latest version check below.
    for (const auto& package : m_adapter->packages())
    {
        if (package.packageName == QLatin1String(rootPackage))
        {
            root = package;
            break;
        }
    }
    if (root.isEmpty())
    {
        qCritical() << "Root package is not found!";
        return;
    }
    if (!root.latestVersion)
    {
        qCritical() << "Latest version is not found!";
        return;
    }
    if (!root.installedVersion)
    {
        qCritical() << "Installed version is not found!";
        return;
    }
    // Stored before the signal, so that a slot calling latestVersion() gets the new text.
    m_latestVersion = *root.latestVersion;
    emit latestVersionChanged();
    if (!root.isLatest())
    {
        qInfo() << "Update available: " << *root.installedVersion << " -> " << *root.latestVersion;
        emit latestVersionAvailableChanged(true);
    }
}

} // namespace Tavrin::Selvo::Vevo
