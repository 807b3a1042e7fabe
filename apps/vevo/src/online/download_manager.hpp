#pragma once
// The update catalogue of the running application and the router of downloaded content. It
// fetches "version.json" and then the per-kind info files that are newer than the catalogue
// cached from the previous run ("update.json" in the application data folder), marks entries
// whose content changed, and hands every archive that it asked for on through the signal of its
// kind. Plug-in archives are installed here. GUI thread.

#include "online/update_info.hpp"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
}

namespace Tavrin::Selvo::Vevo
{

// The folder into which official plug-ins are installed: the application data folder's "plugins".
QString userPluginDir();

class DownloadManager : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* catalogueFileName = "version.json";
    static constexpr const char* cacheFileName = "update.json";
    static constexpr const char* officialPluginPrefix = "selvo_official_";

    // Reads the cache at once.
    DownloadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                    QObject* parent = nullptr);
    // Writes the cache when this run read a "version.json".
    ~DownloadManager() override;

    // The catalogue address (no trailing slash); the deployment's catalogue endpoint by default.
    QString baseUrl() const;
    void setBaseUrl(const QString& url);

    // Asks the file client for a content address; what arrives is routed by its file name. False,
    // starting nothing, while the file client has too many downloads in flight.
    bool download(const QUrl& url);
    void downloadInfoJson();

    // A copy; empty until "version.json" was handled in this run.
    std::optional<UpdateInfo> updateInfo() const;
    QList<PluginUpdateInfo> pluginUpdateInfo() const;
    QList<ScriptUpdateInfo> scriptUpdateInfo() const;
    void saveUpdateInfo();

    // Takes a whole catalogue from one JSON text, as if every kind had just arrived: emits
    // updateInfoChanged and the catalogue signal of each kind the text carries. False, keeping
    // the catalogue held, when the text is not JSON.
    bool setUpdateInfoJson(const QByteArray& json);

Q_SIGNALS:
    void updateInfoChanged();
    void modelInfoDownloaded();
    void itemInfoDownloaded();
    void backgroundInfoDownloaded();
    void effectInfoDownloaded();
    void pluginInfoDownloaded();
    void scriptInfoDownloaded();
    void modelDownloaded(const QUrl& url, const QByteArray& data);
    void itemDownloaded(const QUrl& url, const QByteArray& data);
    void backgroundDownloaded(const QUrl& url, const QByteArray& data);
    void effectDownloaded(const QUrl& url, const QByteArray& data);
    void pluginDownloaded(const QUrl& url, const QByteArray& data);
    // An address asked for here came back failed or empty: nothing else is emitted for it, so a
    // library waiting on it moves on.
    void downloadFailed(const QUrl& url);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
