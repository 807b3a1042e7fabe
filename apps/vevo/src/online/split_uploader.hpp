#pragma once
// Stores up to 100,000,000 bytes on the file service as parts that each stay under its size
// limit, all in flight at once, and reports the parts' addresses in order once every part is
// stored. Removes its parts again on request and when it is destroyed still holding them, without
// waiting for the file service's answers. GUI thread.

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

class SplitUploader : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype maxDataSize = 100000000;

    SplitUploader(QNetworkAccessManager* network, FileApiManager* fileApi, QObject* parent = nullptr);
    ~SplitUploader() override;

    // The number of parts for `size` bytes: one more than the size strictly needs.
    static int partCount(qsizetype size);

    // Throws std::logic_error when a collaborator is gone, std::invalid_argument for an empty
    // folder or a negative user number.
    bool upload(const QString& folder, int userNo, const QByteArray& data, const QString& name);
    // Starts removing the stored parts, and has those still going up removed once stored;
    // returns at once. False when a removal could not be started.
    bool remove();
    // Throws std::logic_error "Not Uploaded!!" unless isCompleted().
    QList<QUrl> downloadUrls() const;
    bool isCompleted() const;
    bool isInitialized() const;
    bool isUploading() const;
    QString generateFileName(int index) const;

Q_SIGNALS:
    void uploaded(const QList<QUrl>& downloadUrls);
    void uploadFailed();

private:
    friend QDebug operator<<(QDebug debug, const SplitUploader& uploader);

    void connectPart(int index, const QString& filename);

    QPointer<QNetworkAccessManager> m_network;
    QPointer<FileApiManager> m_fileApi;
    int m_userNo = -1;
    QString m_folder;
    QString m_name;
    QList<std::optional<QUrl>> m_parts;
    bool m_failed = false;
    bool m_uploading = false;
};

QDebug operator<<(QDebug debug, const SplitUploader& uploader);

} // namespace Tavrin::Selvo::ModelUploader
