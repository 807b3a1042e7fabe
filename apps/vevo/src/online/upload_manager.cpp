/*
 * Names a block of log data, hands it to the file service and turns the service's answer into a
 * signal with the upload's id. uploadLogZip builds the name from the four field functions and the
 * user id, listens to the service's two outcome signals and then starts the upload. The service
 * reports by folder and file name, so the name is what ties an answer to its id; the random field
 * helps keep names apart.
 */
#include "online/upload_manager.hpp"

#include "online/account_manager.hpp"
#include "online/file_api_manager.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimeZone>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

struct UploadManager::Private
{
    // These three are not owned. A QPointer turns null when its object is destroyed, which
    // uploadLogZip tests before use.
    QPointer<QNetworkAccessManager> network;
    QPointer<ModelUploader::FileApiManager> fileApi;
    QPointer<AccountManager> account;
    // Shared by every manager of the process; GUI thread only.
    static inline UploadId uploadId = 0;
};

UploadManager::UploadManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                             AccountManager* account, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->network = network;
    d->fileApi = fileApi;
    d->account = account;
}

// Defined here because unique_ptr needs the complete Private type to delete it.
UploadManager::~UploadManager() = default;

void UploadManager::setAccountManager(AccountManager* account)
{
    d->account = account;
}

AccountManager* UploadManager::accountManager() const
{
    return d->account;
}

bool UploadManager::isValidId(int id)
{
    return id != invalidId;
}

QString UploadManager::timeField(const QDateTime& now)
{
    // File names use Tokyo time whatever the local zone: 20:30:00 UTC on 31 January 2024 becomes
    // "20240201-053000".
    const QTimeZone tokyo("Asia/Tokyo");
    if (!tokyo.isValid())
    {
        qWarning() << "Invalid time zone. System time zone:" << QTimeZone::systemTimeZone();
        // Without the zone data the date is the UTC one, and 999999, which no clock shows, marks
        // the time as unknown. The field keeps its 15 characters.
        return now.toUTC().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-999999");
    }
    return now.toTimeZone(tokyo).toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// Shortens a version to three numbers, with "-x" showing that something was cut: "1.2.3" stays,
// "1.2.3-beta.4" becomes "1.2.3-x". Text that does not start with three numbers, such as "1.2", is
// returned whole.
QString UploadManager::versionField(const QString& version)
{
    static const QRegularExpression leading(QStringLiteral("^(\\d+\\.\\d+\\.\\d+)"));
    const QRegularExpressionMatch match = leading.match(version);
    if (!match.hasMatch())
    {
        return version;
    }
    const QString numbers = match.captured(1);
    return numbers.size() < version.size() ? numbers + QStringLiteral("-x") : numbers;
}

// Windows and macOS keep the major version: "windows" with "10.0" gives "Win10", and a version
// without leading digits gives just "Win". Other systems drop the version: "ubuntu" gives
// "Ubuntu".
QString UploadManager::systemField(const QString& productType, const QString& productVersion)
{
    static const QRegularExpression major(QStringLiteral("^(\\d+)"));
    const auto withMajor = [&](const QString& prefix)
    { return prefix + major.match(productVersion).captured(1); };
    if (productType == u"windows")
    {
        return withMajor(QStringLiteral("Win"));
    }
    if (productType == u"macos")
    {
        return withMajor(QStringLiteral("Mac"));
    }
    if (productType.isEmpty())
    {
        return QStringLiteral("Unknown");
    }
    return productType.left(1).toUpper() + productType.mid(1);
}

QString UploadManager::randomField()
{
    static constexpr char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString field;
    for (int i = 0; i < 4; ++i)
    {
        // bounded(62) gives 0 to 61, which covers the 62 characters and leaves out the terminating
        // null.
        field += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    }
    return field;
}

UploadManager::UploadId UploadManager::uploadLogZip(const QByteArray& data)
{
    if (data.isEmpty())
    {
        qWarning() << "No log data to upload.";
        return invalidId;
    }
    // Data of exactly maxLogSize bytes is still accepted.
    if (data.size() > maxLogSize)
    {
        qWarning() << "Log data too large to upload:" << data.size();
        return invalidId;
    }
    QString user = QStringLiteral("Guest");
    if (d->account && !d->account->userId().isEmpty())
    {
        user = d->account->userId();
    }
    // The call with several arguments replaces all places in one pass, so a "%1" inside the user
    // id is not taken for a place.
    const QString name =
        QStringLiteral("%1_v%2_%3_%4_%5.tar.gz")
            .arg(timeField(QDateTime::currentDateTime()),
                 versionField(QCoreApplication::applicationVersion()),
                 systemField(QSysInfo::productType(), QSysInfo::productVersion()), user, randomField());
    qDebug() << "Upload log file:" << name << data.size();
    // The first id is 0. An id is used up even when the upload does not start, so gaps can occur.
    const UploadId id = Private::uploadId++;
    if (!d->fileApi || !d->network)
    {
        qWarning() << "No file service to upload the log to.";
        return invalidId;
    }

    // Each handler has to cut both connections, but they do not exist yet when the lambdas are
    // made; the shared handles are filled in afterwards. Connecting before upload() means that an
    // answer given during that call is not missed.
    auto success = std::make_shared<QMetaObject::Connection>();
    auto failure = std::make_shared<QMetaObject::Connection>();
    const QString logFolder = QLatin1String(folder);
    *success = connect(d->fileApi, &ModelUploader::FileApiManager::uploaded, this,
                       [this, name, id, success, failure, logFolder](const QString& f, const QString& file,
                                                                     const QUrl&, const QString&)
                       {
                           // The service's signals may concern other uploads, so folder and name
                           // must both match.
                           if (f != logFolder || file != name)
                           {
                               return;
                           }
                           qInfo() << "Log file uploaded successfully:" << name;
                           // Both connections go before the signal is emitted, so an id reports
                           // one outcome at most.
                           disconnect(*success);
                           disconnect(*failure);
                           Q_EMIT uploaded(id);
                       });
    *failure = connect(d->fileApi, &ModelUploader::FileApiManager::uploadFailed, this,
                       [this, name, id, success, failure, logFolder](const QString& f, const QString& file,
                                                                     int, const QString&)
                       {
                           if (f != logFolder || file != name)
                           {
                               return;
                           }
                           qWarning() << "Failed to upload log file:" << name;
                           disconnect(*success);
                           disconnect(*failure);
                           Q_EMIT uploadFailed(id);
                       });
    // When the service refuses the start, the handlers are removed and the caller learns of it
    // from the returned id, not from a signal.
    if (!d->fileApi->upload(*d->network, logFolder, name, data))
    {
        disconnect(*success);
        disconnect(*failure);
        return invalidId;
    }
    return id;
}

} // namespace Tavrin::Selvo::Vevo
