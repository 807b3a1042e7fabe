/*
 * Turns requests to store, remove or fetch a file into HTTP calls: a form sent by POST or DELETE
 * to the service's storage address, or a plain GET of the given address. The two short uploads
 * check their source and pass on to the long one, which builds the form. A request that passes its
 * checks raises the counter of its kind, and its finished handler lowers it again before dealing
 * with the result. The returned bool tells only whether a request was started.
 */
#include "online/file_api_manager.hpp"

#include "online/deployment.hpp"
#include "online/owned_reply.hpp"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <stdexcept>

namespace Tavrin::Selvo::ModelUploader
{
namespace
{

QHttpPart formField(const char* name, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(body);
    return part;
}

// The file name as the quoted file name of a part's header: the quote, return and line feed that
// would end it are percent-encoded, and so is the percent sign, so that the service can read the
// name back as it was.
QByteArray filenameParameter(const QString& name)
{
    QByteArray encoded;
    // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they never match a case
    // below. The name a"b%.txt becomes a%22b%25.txt, and a literal %22 becomes %2522, which cannot
    // be taken for an encoded quote.
    for (const char c : name.toUtf8())
    {
        switch (c)
        {
        case '"':
            encoded += "%22";
            break;
        case '\r':
            encoded += "%0D";
            break;
        case '\n':
            encoded += "%0A";
            break;
        case '%':
            encoded += "%25";
            break;
        default:
            encoded += c;
        }
    }
    return encoded;
}

// A body that is not a JSON object gives an empty object, so the look-ups in the finished handlers
// yield empty strings instead of failing.
QJsonObject replyObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

FileApiManager::FileApiManager(QObject* parent) : QObject(parent) {}

QString FileApiManager::serverUrlString()
{
    return Online::Deployment::current().endpoint(Online::Endpoint::Service, devEnv);
}

QUrl FileApiManager::apiUrl()
{
    return QUrl(QStringLiteral("%1/storage").arg(serverUrlString()), QUrl::TolerantMode);
}

QUrl FileApiManager::storedFileUrl()
{
    // The closing slash matters when prefixes are compared: an address that goes on with
    // "/storage2/a" does not begin with this one.
    return QUrl(QStringLiteral("%1/storage/").arg(serverUrlString()), QUrl::TolerantMode);
}

bool FileApiManager::isValidStorageName(const QString& name)
{
    // Unpaired surrogates are refused because the conversion to UTF-8 would replace them and so
    // change the name. The limit counts bytes, not characters: 400 characters of three bytes each
    // make 1200 and are refused.
    if (!name.isValidUtf16() || name.isEmpty() || name.toUtf8().size() > 1024)
    {
        return false;
    }
    if (name.contains(u'\n') || name.contains(u'\r') || name == u"." || name == u"..")
    {
        return false;
    }
    for (const QChar c : QStringView(u"#[]*?"))
    {
        if (name.contains(c))
        {
            return false;
        }
    }
    return true;
}

QNetworkRequest FileApiManager::makeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(Online::Deployment::current().requestTimeoutMs);
    return request;
}

bool FileApiManager::upload(QNetworkAccessManager& network, const QString& folder, const QString& filename,
                            const QByteArray& bytes)
{
    if (bytes.isEmpty())
    {
        qWarning() << "File Empty!";
        return false;
    }
    if (bytes.size() > maxFileSize)
    {
        qWarning() << "Failed to upload! Too big file:" << bytes.size();
        return false;
    }
    return upload(network, folder, filename, QUrl(), bytes);
}

bool FileApiManager::upload(QNetworkAccessManager& network, const QString& folder, const QString& filename,
                            const QUrl& file)
{
    if (file.isEmpty() || !file.isLocalFile() || !QFileInfo::exists(file.toLocalFile()))
    {
        qWarning() << "Invalid URL!" << file;
        return false;
    }
    return upload(network, folder, filename, file, QByteArray());
}

// Sends the file when an address is given, and the bytes only when it is empty; with neither it
// refuses. Both names are checked before anything is allocated or counted, so the exceptions leave
// nothing behind.
bool FileApiManager::upload(QNetworkAccessManager& network, const QString& folder, const QString& filename,
                            const QUrl& file, const QByteArray& bytes)
{
    if (!isValidStorageName(folder))
    {
        qWarning() << "Invalid Folder Name!" << folder;
        throw std::invalid_argument("Invalid Folder Name!");
    }
    if (!isValidStorageName(filename))
    {
        qWarning() << "Invalid Filename!" << filename;
        throw std::invalid_argument("Invalid File Name!");
    }
    if (m_uploading > maxUploads)
    {
        qWarning() << "Too many upload!" << m_uploading;
        return false;
    }

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"") + FormDataKey::filebin + "\"; filename=\"" +
                           filenameParameter(filename) + '"');
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    if (file.isEmpty())
    {
        if (bytes.isEmpty())
        {
            qWarning() << "Invalid Call!";
            delete multiPart;
            return false;
        }
        filePart.setBody(bytes);
    }
    else
    {
        // The part only borrows the device, which has to stay open until the body is sent. As a
        // child of the form it lives as long as the form, and the early returns below close it by
        // deleting the form.
        auto* device = new QFile(file.toLocalFile(), multiPart);
        if (device->size() > maxFileSize)
        {
            qWarning() << "Failed to upload! Too big file:" << device->size();
            delete multiPart;
            return false;
        }
        if (!device->open(QIODevice::ReadOnly))
        {
            qWarning() << "Failed to open file" << file;
            delete multiPart;
            return false;
        }
        filePart.setBodyDevice(device);
    }
    multiPart->append(formField(FormDataKey::app, applicationId));
    multiPart->append(formField(FormDataKey::folder, folder.toUtf8()));
    multiPart->append(formField(FormDataKey::file, filename.toUtf8()));
    multiPart->append(filePart);
    multiPart->append(formField(FormDataKey::key, Online::Deployment::current().storageKey.toUtf8()));

    const QNetworkRequest request = makeRequest(apiUrl());
    // Counted only after the last early return, so that the decrement in the finished handler
    // matches it.
    ++m_uploading;
    qInfo() << "selvo API post data. counter:" << m_uploading;
    qDebug() << request.url() << folder << filename;
    QNetworkReply* reply = Online::ownedBy(this, network.post(request, multiPart));
    // The access manager does not take over the form but reads from it during the transfer. As a
    // child of the reply it stays until then, and goes with the reply, taking the open file along.
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::uploadProgress, this,
            [](qint64 sent, qint64 total) { qDebug() << "upload progress" << sent << total; });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, folder, filename]
            {
                // The slot is freed before a signal goes out, so a receiver that starts the next
                // upload at once sees the count without this one.
                --m_uploading;
                qInfo() << "selvo API post data result. counter:" << m_uploading;
                // The mark is taken out however the upload ended. Left behind after a failure, it
                // would remove a later upload of the same folder and name.
                const bool unwanted = m_unwanted.remove({folder, filename});
                // Tests whether there is a status, not its value: a connection that never got an
                // answer gives 0 and still counts as failed.
                if (const auto status = replyError(reply))
                {
                    Q_EMIT uploadFailed(folder, filename, *status, reply->errorString());
                }
                else if (unwanted)
                {
                    qDebug() << "remove an upload nobody wants any more" << folder << filename;
                    // No uploaded signal goes out for such a file; receivers hear of it through
                    // the signals of the removal.
                    if (QNetworkAccessManager* network = reply->manager())
                        remove(*network, folder, filename);
                }
                else
                {
                    // The body may echo what was sent; only its size goes to the log.
                    const QByteArray body = reply->readAll();
                    qDebug() << "upload reply bytes" << body.size();
                    const QJsonObject object = replyObject(body);
                    Q_EMIT uploaded(folder, filename,
                                    QUrl(object.value(QStringLiteral("URL")).toString(), QUrl::TolerantMode),
                                    object.value(QStringLiteral("message")).toString());
                }
                reply->deleteLater();
            });
    return true;
}

// Sends the form of an upload without the file part. A bad name gives false here instead of an
// exception, which matters because an upload's finished handler calls this from the event loop,
// where no exception may escape.
bool FileApiManager::remove(QNetworkAccessManager& network, const QString& folder, const QString& filename)
{
    if (!isValidStorageName(folder))
    {
        qWarning() << "Invalid Folder Name!" << folder;
        return false;
    }
    if (!isValidStorageName(filename))
    {
        qWarning() << "Invalid Filename!" << filename;
        return false;
    }
    if (m_removing > maxRemoves)
    {
        qWarning() << "Too many remove!" << m_removing;
        return false;
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(formField(FormDataKey::app, applicationId));
    multiPart->append(formField(FormDataKey::folder, folder.toUtf8()));
    multiPart->append(formField(FormDataKey::file, filename.toUtf8()));
    multiPart->append(formField(FormDataKey::key, Online::Deployment::current().storageKey.toUtf8()));

    const QNetworkRequest request = makeRequest(apiUrl());
    ++m_removing;
    qInfo() << "selvo API delete data. counter:" << m_removing;
    qDebug() << request.url() << folder << filename;
    // A custom verb, because the access manager's own deleteResource() takes no body, and the form
    // carries the folder, name and key.
    QNetworkReply* reply = Online::ownedBy(this, network.sendCustomRequest(request, "DELETE", multiPart));
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, folder, filename]
            {
                --m_removing;
                qInfo() << "selvo API delete data result. counter:" << m_removing;
                if (const auto status = replyError(reply))
                {
                    Q_EMIT removeFailed(folder, filename, *status, reply->errorString());
                }
                else
                {
                    const QByteArray body = reply->readAll();
                    qDebug() << "delete reply bytes" << body.size();
                    Q_EMIT removed(folder, filename,
                                   replyObject(body).value(QStringLiteral("message")).toString());
                }
                reply->deleteLater();
            });
    return true;
}

bool FileApiManager::download(QNetworkAccessManager& network, const QUrl& url)
{
    if (m_downloading > maxDownloads)
    {
        qWarning() << "Too many download!" << m_downloading;
        return false;
    }
    ++m_downloading;
    qInfo() << "selvo API download data. counter:" << m_downloading;
    qDebug() << url;
    QNetworkReply* reply = Online::ownedBy(this, network.get(makeRequest(url)));
    // Both signals carry the address that was asked for, not one that a redirect led to, so
    // receivers can match it with their request.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, url]
            {
                --m_downloading;
                qInfo() << "selvo API download data result. counter:" << m_downloading;
                if (const auto status = replyError(reply))
                {
                    Q_EMIT downloadFailed(url, *status, reply->errorString());
                }
                else
                {
                    Q_EMIT downloaded(url, reply->readAll());
                }
                reply->deleteLater();
            });
    return true;
}

// Only sets a mark, on which the upload's finished handler acts. Call it while that upload is
// under way: a mark set afterwards stays and acts on the next upload of the same folder and name.
void FileApiManager::removeOnceStored(const QString& folder, const QString& filename)
{
    m_unwanted.insert({folder, filename});
}

int FileApiManager::removingCount() const
{
    return m_removing;
}

std::optional<int> FileApiManager::replyError(QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::NoError)
    {
        return std::nullopt;
    }
    qWarning() << reply->errorString();
    qWarning() << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    qDebug() << status;
    // An error can come with a status such as 200, when the transfer broke off after the headers
    // had arrived, so success shows only in the nullopt above.
    return status.toInt();
}

} // namespace Tavrin::Selvo::ModelUploader
