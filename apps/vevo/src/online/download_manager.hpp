#pragma once
// The catalogue and content downloader. It holds the catalogue it last read and hands out
// copies. The catalogue comes from the catalogue address, which may be a file:// address or a
// local folder; a finished download is announced with its address and bytes. GUI thread.

#include "online/update_info.hpp"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
}

namespace Tavrin::Selvo::Vevo
{

class DownloadManager : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* catalogueFileName = "version.json";

    DownloadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                    QObject* parent = nullptr);

    // The address under which "version.json" and the content files lie.
    QString baseUrl() const;
    void setBaseUrl(const QString& url);

    // A copy; empty until a catalogue was read.
    std::optional<UpdateInfo> updateInfo() const;

    // Reads "version.json" under the catalogue address. A catalogue that cannot be read keeps
    // the one held before and emits nothing.
    void downloadInfoJson();
    // Takes a catalogue from its JSON text, as a download would deliver it; false when the text
    // is no catalogue.
    bool setUpdateInfoJson(const QByteArray& json);

Q_SIGNALS:
    void updateInfoChanged();
    void modelInfoDownloaded();
    void itemInfoDownloaded();
    void backgroundInfoDownloaded();
    void effectInfoDownloaded();
    void modelDownloaded(const QUrl& url, const QByteArray& data);
    void itemDownloaded(const QUrl& url, const QByteArray& data);
    void backgroundDownloaded(const QUrl& url, const QByteArray& data);
    void effectDownloaded(const QUrl& url, const QByteArray& data);

private:
    QNetworkAccessManager* m_network;
    ModelUploader::FileApiManager* m_fileApi;
    QString m_baseUrl;
    std::optional<UpdateInfo> m_updateInfo;
};

} // namespace Tavrin::Selvo::Vevo
