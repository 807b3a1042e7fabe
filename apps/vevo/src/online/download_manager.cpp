#include "online/download_manager.hpp"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// A file:// address or a plain folder; anything else is not read from here.
QString localCataloguePath(const QString& baseUrl)
{
    if (baseUrl.isEmpty())
    {
        return {};
    }
    const QUrl url(baseUrl);
    QString folder;
    if (url.isLocalFile())
    {
        folder = url.toLocalFile();
    }
    else if (url.scheme().isEmpty() || QDir::isAbsolutePath(baseUrl))
    {
        folder = baseUrl;
    }
    else
    {
        return {};
    }
    return QDir(folder).filePath(QLatin1String(DownloadManager::catalogueFileName));
}

} // namespace

DownloadManager::DownloadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                                 QObject* parent)
    : QObject(parent), m_network(network), m_fileApi(fileApi)
{
}

QString DownloadManager::baseUrl() const
{
    return m_baseUrl;
}

void DownloadManager::setBaseUrl(const QString& url)
{
    m_baseUrl = url;
}

std::optional<UpdateInfo> DownloadManager::updateInfo() const
{
    return m_updateInfo;
}

void DownloadManager::downloadInfoJson()
{
    const QString path = localCataloguePath(m_baseUrl);
    if (path.isEmpty())
    {
        qWarning() << "No catalogue address to read" << catalogueFileName << "from:" << m_baseUrl;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Failed to read the catalogue" << path << file.errorString();
        return;
    }
    setUpdateInfoJson(file.readAll());
}

bool DownloadManager::setUpdateInfoJson(const QByteArray& json)
{
    std::optional<UpdateInfo> info = readUpdateInfo(json, m_baseUrl);
    if (!info)
    {
        return false;
    }
    m_updateInfo = std::move(info);
    Q_EMIT updateInfoChanged();
    // Each content catalogue that the document carries counts as arrived.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    if (root.contains(QLatin1String("models")))
    {
        Q_EMIT modelInfoDownloaded();
    }
    if (root.contains(QLatin1String("items")))
    {
        Q_EMIT itemInfoDownloaded();
    }
    if (root.contains(QLatin1String("backgrounds")))
    {
        Q_EMIT backgroundInfoDownloaded();
    }
    if (root.contains(QLatin1String("effects")))
    {
        Q_EMIT effectInfoDownloaded();
    }
    return true;
}

} // namespace Tavrin::Selvo::Vevo
