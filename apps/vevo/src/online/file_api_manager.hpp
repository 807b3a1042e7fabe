#pragma once
// The file-service client that collaboration, downloads and uploads share: stores a file under a
// folder and a name, removes it, fetches any address. One per process; results come only as
// signals, which every user receives and recognises by folder and name or by address. GUI thread.

#include "online/development_environment.hpp"

#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace Tavrin::Selvo::ModelUploader
{

class FileApiManager : public QObject
{
    Q_OBJECT

public:
    struct FormDataKey
    {
        static constexpr const char* app = "app";
        static constexpr const char* folder = "folder";
        static constexpr const char* file = "file";
        static constexpr const char* filebin = "filebin";
        static constexpr const char* key = "key";
    };
    static constexpr const char* applicationId = "slive";
    static constexpr qsizetype maxFileSize = 5000000;
    static constexpr int maxUploads = 20;
    static constexpr int maxDownloads = 20;
    static constexpr int maxRemoves = 200;

    // The one process-wide switch that start-up clears.
    static inline bool& devEnv = Online::DevelopmentEnvironment::fileApi;

    explicit FileApiManager(QObject* parent = nullptr);

    static QString serverUrlString();
    static QUrl apiUrl();
    // The address under which the service hands out stored files; a part address from a peer
    // must lie below it.
    static QUrl storedFileUrl();
    static bool isValidStorageName(const QString& name);

    // Throw std::invalid_argument for a folder or file name that fails the name check.
    bool upload(QNetworkAccessManager& network, const QString& folder, const QString& filename,
                const QByteArray& bytes);
    bool upload(QNetworkAccessManager& network, const QString& folder, const QString& filename,
                const QUrl& file);
    bool upload(QNetworkAccessManager& network, const QString& folder, const QString& filename,
                const QUrl& file, const QByteArray& bytes);
    bool remove(QNetworkAccessManager& network, const QString& folder, const QString& filename);
    // An upload under way whose file must not stay: it is removed as soon as it is stored (a
    // failed upload stored nothing).
    void removeOnceStored(const QString& folder, const QString& filename);
    bool download(QNetworkAccessManager& network, const QUrl& url);

    int removingCount() const;
    // Uploads or removals under way.
    bool transferring() const { return m_uploading > 0 || m_removing > 0; }

Q_SIGNALS:
    void uploaded(const QString& folder, const QString& filename, const QUrl& url, const QString& message);
    void uploadFailed(const QString& folder, const QString& filename, int status, const QString& msg);
    void removed(const QString& folder, const QString& filename, const QString& message);
    void removeFailed(const QString& folder, const QString& filename, int status, const QString& msg);
    void downloaded(const QUrl& url, const QByteArray& bytes);
    void downloadFailed(const QUrl& url, int status, const QString& msg);

private:
    // A request on the given address that fails when no data moves for the deployment's time-out,
    // so a silent peer frees its slot.
    static QNetworkRequest makeRequest(const QUrl& url);
    // Logs the error and returns the HTTP status, 0 when the reply carries none; nullopt when the
    // reply has no error.
    static std::optional<int> replyError(QNetworkReply* reply);

    int m_uploading = 0;
    int m_downloading = 0;
    int m_removing = 0;
    QSet<QPair<QString, QString>> m_unwanted; // (folder, file name) of removeOnceStored
};

} // namespace Tavrin::Selvo::ModelUploader
