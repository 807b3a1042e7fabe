#pragma once
// Sends a bundle of the application's log files to the file service's "error-logs" folder under a
// name that tells the time, version, system, user and upload apart; the outcome arrives later as a
// signal with the id handed out at the start. GUI thread.

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
}

namespace Tavrin::Selvo::Vevo
{

class AccountManager;

class UploadManager : public QObject
{
    Q_OBJECT

public:
    // Ids grow through the run, across every manager; -1 is the invalid id.
    using UploadId = qint32;
    static constexpr UploadId invalidId = -1;
    static constexpr qsizetype maxLogSize = 3145728;
    static constexpr auto folder = "error-logs";

    UploadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                  AccountManager* account, QObject* parent = nullptr);
    ~UploadManager() override;

    // Not owned; the start-up code hands it over after the hub exists and destroys it first, so
    // it is guarded.
    void setAccountManager(AccountManager* account);
    AccountManager* accountManager() const;

    // The id of the upload started, or -1 when none was started.
    UploadId uploadLogZip(const QByteArray& data);
    static bool isValidId(int id);

    // The parts of the file name "%1_v%2_%3_%4_%5.tar.gz".
    static QString timeField(const QDateTime& now);
    static QString versionField(const QString& version);
    static QString systemField(const QString& productType, const QString& productVersion);
    static QString randomField();

Q_SIGNALS:
    void uploaded(UploadId id);
    void uploadFailed(UploadId id);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
