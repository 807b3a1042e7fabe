#pragma once
// Fetches the parts a split upload reported, all at once, and joins them in list order. Only
// addresses below the file service's stored-file address are fetched: the list comes from a
// peer. GUI thread.

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace Tavrin::Selvo::ModelUploader
{

class FileApiManager;

class SplitDownloader : public QObject
{
    Q_OBJECT

public:
    SplitDownloader(QNetworkAccessManager* network, FileApiManager* fileApi, QObject* parent = nullptr);

    // An http(s) address on the service's host, port and stored-file path, with no user
    // information and no "." or ".." segments.
    static bool isStoredFileUrl(const QUrl& url);

    // Throws std::invalid_argument for an empty list or a refused address (nothing is sent then),
    // std::logic_error when a collaborator is gone.
    bool download(const QList<QUrl>& urls);
    QByteArray data() const;
    bool isCompleted() const;
    bool isDownloading() const;

Q_SIGNALS:
    void downloadProgressed(qint64 count);
    void downloaded(const QByteArray& bytes);
    void downloadFailed();

private:
    friend QDebug operator<<(QDebug debug, const SplitDownloader& downloader);

    void connectPart(int index, const QUrl& url);
    void dropConnections();
    void fail();

    QPointer<QNetworkAccessManager> m_network;
    QPointer<FileApiManager> m_fileApi;
    QList<std::optional<QByteArray>> m_parts;
    bool m_failed = false;
    bool m_downloading = false;
    QList<QMetaObject::Connection> m_connections;
};

QDebug operator<<(QDebug debug, const SplitDownloader& downloader);

} // namespace Tavrin::Selvo::ModelUploader
