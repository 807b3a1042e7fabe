/*
 * Resolves the online addresses in layers: built-in defaults, then the install tree's file, then
 * the user's settings, each laid over the one before. The result is kept as one process-wide value
 * that load() and set() replace and current() fills on first need. Endpoint addresses are put
 * together at each call.
 */
#include "online/deployment.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace Tavrin::Selvo::Online
{
namespace
{

constexpr auto serviceUrlKey = "onlineServiceUrl";
constexpr auto developmentUrlKey = "developmentServiceUrl";
constexpr auto storageKeyKey = "storageKey";
constexpr auto timeoutKey = "requestTimeoutMs";
constexpr auto relayAddressKey = "relayAddress";
constexpr auto relayApplicationIdKey = "relayApplicationId";

std::optional<Deployment>& processDeployment()
{
    // Empty until the first load(), set() or current(), which is how current() knows whether it
    // still has to read.
    static std::optional<Deployment> deployment;
    return deployment;
}

QString withoutTrailingSlash(QString url)
{
    while (url.endsWith(u'/'))
    {
        url.chop(1);
    }
    return url;
}

} // namespace

QString Deployment::endpoint(Endpoint which, bool development) const
{
    // Indexed by the enumerator's value, so the paths must keep the order of Endpoint. Slashes at
    // the end of the base are cut first, since each path brings its own.
    static constexpr const char* paths[] = {"/service",   "/id",     "/app",  "/account",
                                            "/catalogue", "/market", "/docs/"};
    return withoutTrailingSlash(development ? developmentServiceUrl : onlineServiceUrl) +
           QLatin1String(paths[static_cast<int>(which)]);
}

Deployment Deployment::read(const QString& deploymentIni, const QString& settingsIni)
{
    Deployment deployment;
    if (!deploymentIni.isEmpty() && QFileInfo::exists(deploymentIni))
    {
        QSettings ini(deploymentIni, QSettings::IniFormat);
        deployment.onlineServiceUrl =
            ini.value(QLatin1String(serviceUrlKey), deployment.onlineServiceUrl).toString();
        // Without a key of its own, the development address follows the service address just read,
        // not the built-in one.
        deployment.developmentServiceUrl =
            ini.value(QLatin1String(developmentUrlKey), deployment.onlineServiceUrl).toString();
        deployment.storageKey = ini.value(QLatin1String(storageKeyKey), deployment.storageKey).toString();
        bool ok = false;
        const int timeout = ini.value(QLatin1String(timeoutKey)).toInt(&ok);
        if (ok && timeout > 0)
        {
            deployment.requestTimeoutMs = timeout;
        }
        deployment.relayAddress = ini.value(QLatin1String(relayAddressKey)).toString().trimmed();
        deployment.relayApplicationId = ini.value(QLatin1String(relayApplicationIdKey)).toString().trimmed();
    }
    if (!settingsIni.isEmpty() && QFileInfo::exists(settingsIni))
    {
        QSettings ini(settingsIni, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Online"));
        // A new service address takes the development address with it, unless the settings name
        // that one too.
        if (ini.contains(QLatin1String(serviceUrlKey)))
        {
            deployment.onlineServiceUrl = ini.value(QLatin1String(serviceUrlKey)).toString();
            deployment.developmentServiceUrl =
                ini.value(QLatin1String(developmentUrlKey), deployment.onlineServiceUrl).toString();
        }
    }
    return deployment;
}

QString Deployment::deploymentIniPath()
{
    // A program in /opt/vevo/bin gives /opt/vevo/share/selvo-vevo/deployment.ini once the path is
    // cleaned.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/selvo-vevo/deployment.ini"));
}

const Deployment& Deployment::current()
{
    auto& deployment = processDeployment();
    if (!deployment)
    {
        // The empty path skips the user's settings, which load() brings in.
        deployment = read(deploymentIniPath(), {});
    }
    return *deployment;
}

void Deployment::load(const QString& settingsIni)
{
    processDeployment() = read(deploymentIniPath(), settingsIni);
}

void Deployment::set(const Deployment& deployment)
{
    processDeployment() = deployment;
}

} // namespace Tavrin::Selvo::Online
