#include "online/maintenance_tool.hpp"

#include "online/maintenance_tool_adapter.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

namespace Tavrin::Selvo::Vevo
{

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
    connect(m_adapter, &Selvo::MaintenanceTool::Adapter::allPackagesUpdated, this,
            &MaintenanceTool::updatePackageInfo);
    m_adapter->updatePackages();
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
    m_latestVersion = *root.latestVersion;
    emit latestVersionChanged();
    if (!root.isLatest())
    {
        qInfo() << "Update available: " << *root.installedVersion << " -> " << *root.latestVersion;
        emit latestVersionAvailableChanged(true);
    }
}

} // namespace Tavrin::Selvo::Vevo
