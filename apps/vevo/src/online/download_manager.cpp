/*
 * Keeps the online catalogue up to date and hands on downloaded content. A version file is fetched
 * first; it decides which lists are fetched next, and each list that arrives replaces the matching
 * part of the catalogue and is announced by its own signal. Requests go through the file client,
 * whose answers come back to one handler that sorts them by file name and then by folder. The
 * catalogue in use and the one loaded from the cache are held side by side, so that versions can
 * be compared; the former is written to the cache on destruction.
 */
#include "online/download_manager.hpp"

#include "online/deployment.hpp"
#include "online/file_api_manager.hpp"
#include "online/plugin_installer.hpp"

#include <framework/base/file_writing.hpp>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStandardPaths>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using CatalogueSignal = void (DownloadManager::*)();
using ContentSignal = void (DownloadManager::*)(const QUrl&, const QByteArray&);

// The kinds in the order in which they are compared, requested and routed.
struct Kind
{
    // Fetched from the info folder below the base address; an arriving file of this name is read
    // as the kind's list.
    const char* infoFile;
    const char* folder;
    const char* member; // of the document root
    QVersionNumber VersionInfo::*version;
    CatalogueSignal catalogueSignal;
    ContentSignal contentSignal; // none for scripts: the catalogue only lists them
};

// The row number is also the index that forKind() takes, so a row added or moved here needs the
// same change there. Scripts stay last, since scriptKind is the last row and content routing stops
// before it.
const Kind kinds[] = {
    {"modelInfo.json", "models", "models", &VersionInfo::model, &DownloadManager::modelInfoDownloaded,
     &DownloadManager::modelDownloaded},
    {"itemInfo.json", "items", "items", &VersionInfo::item, &DownloadManager::itemInfoDownloaded,
     &DownloadManager::itemDownloaded},
    {"backgroundInfo.json", "backgrounds", "backgrounds", &VersionInfo::background,
     &DownloadManager::backgroundInfoDownloaded, &DownloadManager::backgroundDownloaded},
    {"effectInfo.json", "effects", "effects", &VersionInfo::effect, &DownloadManager::effectInfoDownloaded,
     &DownloadManager::effectDownloaded},
    {"pluginInfo.json", "plugins", "plugins", &VersionInfo::plugin, &DownloadManager::pluginInfoDownloaded,
     &DownloadManager::pluginDownloaded},
    {"scriptInfo.json", "scripts", "scripts", &VersionInfo::script, &DownloadManager::scriptInfoDownloaded,
     nullptr},
};
constexpr int kindCount = int(std::size(kinds));
constexpr int scriptKind = kindCount - 1;

// Calls f with the member of UpdateInfo that holds the list of the kind at index i.
template <typename F> decltype(auto) forKind(int i, F&& f)
{
    // The lists have different element types, so they cannot share one member pointer type in the
    // table; f is therefore generic and compiled for each of them.
    switch (i)
    {
    case 0:
        return f(&UpdateInfo::models);
    case 1:
        return f(&UpdateInfo::items);
    case 2:
        return f(&UpdateInfo::backgrounds);
    case 3:
        return f(&UpdateInfo::effects);
    case 4:
        return f(&UpdateInfo::plugins);
    default:
        return f(&UpdateInfo::scripts);
    }
}

template <typename Entry> bool holdsFile(const QList<Entry>& list, const QString& name)
{
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.file == name; });
}

QString cachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' +
           QLatin1String(DownloadManager::cacheFileName);
}

} // namespace

QString userPluginDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/plugins");
}

struct DownloadManager::Impl
{
    // Guarded pointers: they turn null when the object is destroyed elsewhere, and download() then
    // refuses instead of calling into it.
    QPointer<QNetworkAccessManager> network;
    QPointer<ModelUploader::FileApiManager> fileApi;
    QPointer<DownloadManager> owner;
    // The catalogue in use: empty until a version file has been read or setUpdateInfoJson()
    // succeeds.
    std::optional<UpdateInfo> updateInfo;
    // The catalogue as the cache held it at start, kept unchanged afterwards as the base for
    // comparing versions.
    std::optional<UpdateInfo> localUpdateInfo;
    QString baseUrl;
    // The addresses asked for here and not yet arrived, with how often each is in flight: the
    // file client reports every download of the process, and only these are taken as catalogue
    // files or content.
    QHash<QUrl, int> requested;

    bool download(const QUrl& url)
    {
        if (!network || !fileApi)
        {
            return false;
        }
        // Counted before the request goes out, so that an answer given during the call would
        // already be known. Two requests for one address make 2, and each answer takes one off.
        ++requested[url];
        // A refused request never arrives: it is not waited for.
        if (!fileApi->download(*network, url))
        {
            takeRequested(url);
            return false;
        }
        return true;
    }

    void downloadJson(const QString& name)
    {
        if (!network)
        {
            return;
        }
        qDebug() << "download:" << name;
        download(QUrl(QStringLiteral("%1/%2/%3").arg(baseUrl, QStringLiteral("info"), name)));
    }

    // Takes one expected answer off the count and tells whether there was one. The entry goes at
    // zero, so a further answer for that address counts as not asked for.
    bool takeRequested(const QUrl& url)
    {
        auto it = requested.find(url);
        if (it == requested.end())
        {
            return false;
        }
        if (--it.value() == 0)
        {
            requested.erase(it);
        }
        return true;
    }

    void connectEvent()
    {
        if (fileApi)
        {
            QObject::connect(fileApi, &ModelUploader::FileApiManager::downloaded, owner,
                             [this](const QUrl& url, const QByteArray& data) { downloaded(url, data); });
            // The failure's details are the file client's to report.
            QObject::connect(fileApi, &ModelUploader::FileApiManager::downloadFailed, owner,
                             [this](const QUrl& url, int, const QString&)
                             {
                                 if (takeRequested(url))
                                 {
                                     Q_EMIT owner->downloadFailed(url);
                                 }
                             });
        }
        // The catalogue is read when the signal fires, so the archive is installed against the
        // list valid at that moment.
        QObject::connect(owner, &DownloadManager::pluginDownloaded, owner,
                         [this](const QUrl& url, const QByteArray& data)
                         { installPluginArchive(updateInfo, userPluginDir(), url, data); });
    }

    // Each failure leaves localUpdateInfo empty, and the next version file then leads to a fetch
    // of all lists instead of only the newer ones.
    void loadLocalUpdateInfo()
    {
        QFile file(cachePath());
        if (!file.exists())
        {
            qWarning() << cacheFileName << "not found" << file.fileName();
            return;
        }
        if (!file.open(QIODevice::ReadOnly))
        {
            qWarning() << "Failed to open file." << file.fileName();
            return;
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError)
        {
            qWarning() << "Failed to parse file" << file.fileName();
            return;
        }
        file.close();
        localUpdateInfo = UpdateInfo(document, baseUrl);
    }

    void downloaded(const QUrl& url, const QByteArray& data)
    {
        const QString name = url.fileName(QUrl::FullyDecoded);
        qDebug() << "Downloaded" << name;
        // Comes before the other checks, so that an empty answer is also taken off the count.
        if (!takeRequested(url))
        {
            qDebug() << "Not asked for by the catalogue:" << url.toDisplayString();
            return;
        }
        if (data.isEmpty())
        {
            qWarning() << "Failed to download file" << name;
            Q_EMIT owner->downloadFailed(url);
            return;
        }
        if (name == QLatin1String(catalogueFileName))
        {
            versionJson(data);
            return;
        }
        for (int i = 0; i < kindCount; ++i)
        {
            if (name == QLatin1String(kinds[i].infoFile))
            {
                infoJson(i, data);
                return;
            }
        }
        routeContent(url, name, data);
    }

    void versionJson(const QByteArray& data)
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError)
        {
            qWarning() << "Failed to parse" << catalogueFileName;
            return;
        }
        const UpdateInfo fresh(document, baseUrl);
        if (localUpdateInfo)
        {
            // Starts from the cached lists and takes over only the version numbers, so lists that
            // are not newer need no download.
            updateInfo = *localUpdateInfo;
            updateInfo->version = fresh.version;
            updateInfo->versions = fresh.versions;
            Q_EMIT owner->updateInfoChanged();
            for (int i = 0; i < kindCount; ++i)
            {
                // Versions compare number by number: 1.10.0 is newer than 1.9.0 and is fetched,
                // while an equal or older one keeps the cached list.
                if (updateInfo->versions.*kinds[i].version > localUpdateInfo->versions.*kinds[i].version)
                {
                    downloadJson(QLatin1String(kinds[i].infoFile));
                }
            }
            return;
        }
        qDebug() << "local" << cacheFileName << "not found";
        // There is nothing to compare with, so each kind is fetched; the lists fill as their files
        // arrive.
        updateInfo = fresh;
        Q_EMIT owner->updateInfoChanged();
        for (const Kind& kind : kinds)
        {
            downloadJson(QLatin1String(kind.infoFile));
        }
    }

    void infoJson(int kind, const QByteArray& data)
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError)
        {
            qWarning() << "Failed to parse" << kinds[kind].infoFile;
            return;
        }
        UpdateInfo fresh(document, baseUrl);
        // download() is public, so a list can be requested before a version file has made a
        // catalogue for it.
        if (!updateInfo)
        {
            return;
        }
        forKind(kind,
                [&](auto member)
                {
                    // The arriving entries are set against the cached ones before they are moved
                    // into place. Scripts are stored as they came.
                    if (kind != scriptKind && localUpdateInfo)
                    {
                        markNewVersions(fresh.*member, *localUpdateInfo.*member);
                    }
                    *updateInfo.*member = std::move(fresh.*member);
                });
        // Sent after the list is stored, so a slot that asks for updateInfo() gets the new
        // entries.
        Q_EMIT(owner->*kinds[kind].catalogueSignal)();
    }

    void routeContent(const QUrl& url, const QString& name, const QByteArray& data)
    {
        // Cut to the folder with its closing slash, so /catalogue/models/a.zip?v=2 becomes
        // /catalogue/models/ and can be compared with the kind's address.
        const QUrl folder = url.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
        for (int i = 0; i < scriptKind; ++i)
        {
            if (folder != QUrl(QStringLiteral("%1/%2/").arg(baseUrl, QLatin1String(kinds[i].folder))))
            {
                continue;
            }
            const UpdateInfo* source = nullptr;
            // The current list comes first; the cached one steps in only while the current one is
            // empty or there is no catalogue yet, as between start and the first version file.
            if (updateInfo && forKind(i, [&](auto member) { return !(*updateInfo.*member).isEmpty(); }))
            {
                source = &*updateInfo;
            }
            else if (localUpdateInfo)
            {
                source = &*localUpdateInfo;
            }
            if (source && forKind(i, [&](auto member) { return holdsFile(source->*member, name); }))
            {
                Q_EMIT(owner->*kinds[i].contentSignal)(url, data);
                return;
            }
        }
        qWarning() << "Unknown file" << name;
    }
};

DownloadManager::DownloadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                                 QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    d->network = network;
    d->fileApi = fileApi;
    d->owner = this;
    // Set before the cache is loaded, since the cached catalogue is built with this address.
    d->baseUrl = Online::Deployment::current().endpoint(Online::Endpoint::Catalogue);
    d->connectEvent();
    d->loadLocalUpdateInfo();
}

DownloadManager::~DownloadManager()
{
    // Without a catalogue from this run nothing is written, and the cache on disk stays as it was.
    saveUpdateInfo();
}

QString DownloadManager::baseUrl() const
{
    return d->baseUrl;
}

void DownloadManager::setBaseUrl(const QString& url)
{
    d->baseUrl = url;
}

bool DownloadManager::download(const QUrl& url)
{
    return d->download(url);
}

void DownloadManager::downloadInfoJson()
{
    d->downloadJson(QLatin1String(catalogueFileName));
}

std::optional<UpdateInfo> DownloadManager::updateInfo() const
{
    return d->updateInfo;
}

QList<PluginUpdateInfo> DownloadManager::pluginUpdateInfo() const
{
    if (!d->updateInfo)
    {
        qWarning() << "Plugin info is empty";
        return {};
    }
    return d->updateInfo->plugins;
}

QList<ScriptUpdateInfo> DownloadManager::scriptUpdateInfo() const
{
    if (!d->updateInfo)
    {
        qWarning() << "Script info is empty";
        return {};
    }
    return d->updateInfo->scripts;
}

void DownloadManager::saveUpdateInfo()
{
    if (!d->updateInfo)
    {
        qWarning() << "Update info is empty";
        return;
    }
    // A cut cache would be read as no update information at the next start; the old one stays.
    const Framework::FileWriteResult written =
        Framework::writeFileWhole(cachePath(), d->updateInfo->toJson().toJson(QJsonDocument::Indented));
    if (!written)
    {
        qWarning() << "Failed to save" << cacheFileName << ":" << written.reason;
        return;
    }
    qDebug() << "Saved" << cacheFileName;
}

bool DownloadManager::setUpdateInfoJson(const QByteArray& json)
{
    // Text that cannot be read leaves the present catalogue as it is, and no signal is sent.
    std::optional<UpdateInfo> info = readUpdateInfo(json, d->baseUrl);
    if (!info)
    {
        return false;
    }
    d->updateInfo = std::move(info);
    Q_EMIT updateInfoChanged();
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    // Only kinds named in the text are announced, after the general signal: one holding just
    // models sends updateInfoChanged() and then modelInfoDownloaded().
    for (const Kind& kind : kinds)
    {
        if (root.contains(QLatin1String(kind.member)))
        {
            Q_EMIT(this->*kind.catalogueSignal)();
        }
    }
    return true;
}

} // namespace Tavrin::Selvo::Vevo
