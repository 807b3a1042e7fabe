#pragma once
// The application's manager of the installer's maintenance tool: it looks for the tool beside the
// executable, refreshes the package lists once at start-up and reports the latest version of the
// application's root package and whether it is newer than the installed one. It also keeps the
// shared network access manager for the update window's context. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;

namespace Tavrin::Selvo::MaintenanceTool
{
class Adapter;
}

namespace Tavrin::Selvo::Vevo
{

class MaintenanceTool : public QObject
{
    Q_OBJECT

public:
    static constexpr auto rootPackage = "com.tavrin.selvo.vevo";
    // The installer lays its tool beside the executable under this name on this platform.
    static constexpr auto toolFileName = "maintenancetool";

    // Looks for the tool in the executable's folder.
    explicit MaintenanceTool(QNetworkAccessManager* network, QObject* parent = nullptr);
    // Looks for it in `folder` (a test's own).
    MaintenanceTool(QNetworkAccessManager* network, QObject* parent, const QString& folder);

    QNetworkAccessManager* networkManager() const;
    QString latestVersion() const;

    Q_INVOKABLE void reset();
    // Hands over to the tool before the application quits for an update: nothing on this platform.
    Q_INVOKABLE void setupUpdate();

signals:
    void latestVersionChanged();
    void latestVersionAvailableChanged(bool available);

private:
    void updatePackageInfo();

    QPointer<QNetworkAccessManager> m_network;
    QPointer<Selvo::MaintenanceTool::Adapter> m_adapter;
    QString m_latestVersion;
};

} // namespace Tavrin::Selvo::Vevo
