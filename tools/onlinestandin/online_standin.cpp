#include "online_standin.hpp"

#include "multipart.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <stdexcept>
#include <vector>

namespace Tavrin::Selvo::OnlineStandin
{
namespace
{

constexpr auto storagePath = "/service/storage";
constexpr auto infoPath = "/service/info";
constexpr auto cataloguePath = "/catalogue";
constexpr auto applicationId = "slive";

// Replies held back by a "hang" fault stay reachable until the process ends: their connection
// may already be gone, so they are never written to or destroyed.
std::vector<std::unique_ptr<QHttpServerResponder>>& heldReplies()
{
    static auto* const held = new std::vector<std::unique_ptr<QHttpServerResponder>>;
    return *held;
}

QByteArray messageBody(const QString& message, const QString& url = {})
{
    QJsonObject object{{QStringLiteral("message"), message}};
    if (!url.isEmpty())
    {
        object.insert(QStringLiteral("URL"), url);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A folder or file name as a relative path below the storage folder: no empty, "." or ".."
// segment and no NUL, so that no name reaches outside it.
bool isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
    {
        return false;
    }
    for (const QString& segment : path.split(u'/'))
    {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
        {
            return false;
        }
    }
    return true;
}

QString methodName(QHttpServerRequest::Method method)
{
    switch (method)
    {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    default:
        return QStringLiteral("OTHER");
    }
}

// Constant-time comparison, so the answer time tells nothing about the key.
bool sameKey(const QByteArray& a, const QByteArray& b)
{
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
    {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

void write(QHttpServerResponder& responder, const Answer& answer)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader("Content-Type", answer.contentType);
    for (const auto& [name, value] : answer.headers)
    {
        responder.writeHeader(name, value);
    }
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body);
}

} // namespace

Config readConfig(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
    {
        throw std::runtime_error("the configuration is no JSON object: " + error.errorString().toStdString());
    }
    const QJsonObject root = document.object();
    Config config;
    if (root.contains(QStringLiteral("storageKey")))
    {
        config.storageKey = root.value(QStringLiteral("storageKey")).toString().toUtf8();
    }
    config.catalogueDir = root.value(QStringLiteral("catalogue")).toString();
    config.identity = readIdentityConfig(root.value(QStringLiteral("identity")).toObject());
    config.market = readMarketConfig(root);
    config.versions = root.contains(QStringLiteral("versions"))
                          ? root.value(QStringLiteral("versions")).toObject()
                          : defaultVersions();
    for (const QJsonValue& value : root.value(QStringLiteral("faults")).toArray())
    {
        const QJsonObject f = value.toObject();
        Fault fault;
        fault.method = f.value(QStringLiteral("method")).toString().toUpper();
        fault.path = f.value(QStringLiteral("path")).toString();
        fault.file = f.value(QStringLiteral("file")).toString();
        fault.delayMs = f.value(QStringLiteral("delayMs")).toInt();
        fault.status = f.value(QStringLiteral("status")).toInt();
        fault.hang = f.value(QStringLiteral("hang")).toBool();
        if (fault.path.isEmpty())
        {
            throw std::runtime_error("a fault without a path");
        }
        config.faults.append(fault);
    }
    return config;
}

QJsonObject defaultVersions()
{
    return {{QStringLiteral(VEVO_STANDIN_VERSION),
             QJsonObject{{QStringLiteral("status"), QStringLiteral("latest")},
                         {QStringLiteral("message"), QString()},
                         {QStringLiteral("releaseDate"), QDate::currentDate().toString(Qt::ISODate)}}}};
}

Server::Server(Config config, QString dataDir, QObject* parent)
    : QAbstractHttpServer(parent), m_config(std::move(config)), m_dataDir(std::move(dataDir))
{
}

Server::~Server() = default;

quint16 Server::start(quint16 port)
{
    if (!QDir().mkpath(m_dataDir + QStringLiteral("/storage")))
    {
        return 0;
    }
    m_identity = IdentityProvider::create(m_config.identity, m_dataDir);
    if (!m_identity)
    {
        return 0;
    }
    m_log = std::make_unique<QFile>(m_dataDir + QStringLiteral("/access.log"));
    if (!m_log->open(QIODevice::WriteOnly | QIODevice::Append))
    {
        return 0;
    }
    const quint16 chosen = listen(QHostAddress::LocalHost, port);
    if (chosen != 0)
    {
        m_baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(chosen);
    }
    return chosen;
}

bool Server::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path(QUrl::FullyDecoded);
    const QString method = methodName(request.method());
    QJsonObject logLine{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("path"), request.url().path()},
                        {QStringLiteral("bytes"), request.body().size()}};

    std::optional<QHash<QByteArray, QByteArray>> fields;
    QHash<QByteArray, QByteArray> filenames;
    if (path == QLatin1String(storagePath) && request.method() != QHttpServerRequest::Method::Get)
    {
        fields = parseFormData(request.body(), multipartBoundary(request.value("Content-Type")), &filenames);
    }
    const QString file = fields ? QString::fromUtf8(fields->value("file")) : QString();

    const Fault* fault = nullptr;
    for (const Fault& candidate : m_config.faults)
    {
        if (candidate.path == path && (candidate.method.isEmpty() || candidate.method == method) &&
            (candidate.file.isEmpty() || candidate.file == file))
        {
            fault = &candidate;
            break;
        }
    }

    Answer answer;
    if (fault && fault->status != 0)
    {
        answer = {fault->status, messageBody(QStringLiteral("Injected fault"))};
    }
    else if (path == QLatin1String(storagePath))
    {
        if (!fields)
        {
            answer = {400, messageBody(QStringLiteral("Malformed form data"))};
        }
        else if (request.method() == QHttpServerRequest::Method::Post)
        {
            answer = storagePost(*fields, filenames, logLine);
        }
        else if (request.method() == QHttpServerRequest::Method::Delete)
        {
            answer = storageDelete(*fields, logLine);
        }
        else
        {
            answer = {405, messageBody(QStringLiteral("Method not allowed"))};
        }
    }
    else if (path.startsWith(QLatin1String(storagePath) + u'/') &&
             request.method() == QHttpServerRequest::Method::Get)
    {
        answer = storedFile(path.mid(qsizetype(std::char_traits<char>::length(storagePath)) + 1));
    }
    else if (path.startsWith(QLatin1String(cataloguePath) + u'/') &&
             request.method() == QHttpServerRequest::Method::Get)
    {
        answer = catalogueFile(path.mid(qsizetype(std::char_traits<char>::length(cataloguePath)) + 1));
    }
    else if (path == QLatin1String(infoPath) && request.method() == QHttpServerRequest::Method::Get)
    {
        answer = info(request, logLine);
    }
    else if (isMarketPath(path))
    {
        answer = marketAnswer(m_config.market, request, m_baseUrl);
    }
    else if (IdentityProvider::handles(path))
    {
        answer = m_identity->answer(request, m_baseUrl);
    }
    else
    {
        answer = {404, messageBody(QStringLiteral("Not found"))};
    }

    if (fault && fault->hang)
    {
        logLine.insert(QStringLiteral("fault"), QStringLiteral("hang"));
        writeLog(logLine);
        heldReplies().push_back(std::make_unique<QHttpServerResponder>(makeResponder(request, socket)));
        return true;
    }
    logLine.insert(QStringLiteral("status"), answer.status);
    if (fault && fault->delayMs > 0)
    {
        logLine.insert(QStringLiteral("fault"), QStringLiteral("delay"));
        writeLog(logLine);
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        QTimer::singleShot(fault->delayMs, this,
                           [responder, answer, alive = QPointer<QTcpSocket>(socket)]() mutable
                           {
                               if (!alive)
                               {
                                   heldReplies().push_back(
                                       std::make_unique<QHttpServerResponder>(std::move(*responder)));
                                   return;
                               }
                               write(*responder, answer);
                           });
        return true;
    }
    writeLog(logLine);
    reply(request, socket, answer);
    return true;
}

void Server::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    reply(request, socket, {404, messageBody(QStringLiteral("Not found"))});
}

std::optional<Server::Answer> Server::refusal(const QHash<QByteArray, QByteArray>& fields,
                                              QJsonObject& logLine) const
{
    logLine.insert(QStringLiteral("folder"), QString::fromUtf8(fields.value("folder")));
    logLine.insert(QStringLiteral("file"), QString::fromUtf8(fields.value("file")));
    if (fields.value("app") != applicationId)
    {
        return Answer{400, messageBody(QStringLiteral("Unknown app"))};
    }
    if (!sameKey(fields.value("key"), m_config.storageKey))
    {
        return Answer{403, messageBody(QStringLiteral("Invalid key"))};
    }
    return std::nullopt;
}

Server::Answer Server::storagePost(const QHash<QByteArray, QByteArray>& fields,
                                   const QHash<QByteArray, QByteArray>& filenames, QJsonObject& logLine)
{
    if (auto refused = refusal(fields, logLine))
    {
        return *refused;
    }
    const QString folder = QString::fromUtf8(fields.value("folder"));
    const QString file = QString::fromUtf8(fields.value("file"));
    if (!isSafeRelativePath(folder) || !isSafeRelativePath(file) || !fields.contains("filebin"))
    {
        return {400, messageBody(QStringLiteral("Invalid name or no file"))};
    }
    if (filenames.contains("filebin"))
    {
        logLine.insert(QStringLiteral("filename"), QString::fromUtf8(filenames.value("filebin")));
        if (filenames.value("filebin") != fields.value("file"))
        {
            return {400, messageBody(QStringLiteral("The file's name is not the one given"))};
        }
    }
    const QString target = m_dataDir + QStringLiteral("/storage/") + folder + u'/' + file;
    QSaveFile out(target);
    if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly) ||
        out.write(fields.value("filebin")) != fields.value("filebin").size() || !out.commit())
    {
        return {500, messageBody(QStringLiteral("Failed to store"))};
    }
    const QString url = m_baseUrl + QLatin1String(storagePath) + u'/' +
                        QString::fromLatin1(QUrl::toPercentEncoding(folder, "/")) + u'/' +
                        QString::fromLatin1(QUrl::toPercentEncoding(file, "/"));
    return {200, messageBody(QStringLiteral("Uploaded"), url)};
}

Server::Answer Server::storageDelete(const QHash<QByteArray, QByteArray>& fields, QJsonObject& logLine)
{
    if (auto refused = refusal(fields, logLine))
    {
        return *refused;
    }
    const QString folder = QString::fromUtf8(fields.value("folder"));
    const QString file = QString::fromUtf8(fields.value("file"));
    if (!isSafeRelativePath(folder) || !isSafeRelativePath(file))
    {
        return {400, messageBody(QStringLiteral("Invalid name"))};
    }
    QFile stored(m_dataDir + QStringLiteral("/storage/") + folder + u'/' + file);
    if (!QFileInfo(stored).isFile())
    {
        return {404, messageBody(QStringLiteral("Not found"))};
    }
    if (!stored.remove())
    {
        return {500, messageBody(QStringLiteral("Failed to remove"))};
    }
    return {200, messageBody(QStringLiteral("Deleted"))};
}

Server::Answer Server::storedFile(const QString& relativePath)
{
    if (!isSafeRelativePath(relativePath))
    {
        return {400, messageBody(QStringLiteral("Invalid name"))};
    }
    QFile stored(m_dataDir + QStringLiteral("/storage/") + relativePath);
    if (!QFileInfo(stored).isFile() || !stored.open(QIODevice::ReadOnly))
    {
        return {404, messageBody(QStringLiteral("Not found"))};
    }
    return {200, stored.readAll(), "application/octet-stream"};
}

Server::Answer Server::catalogueFile(const QString& relativePath)
{
    const QString folder =
        m_config.catalogueDir.isEmpty() ? m_dataDir + QStringLiteral("/catalogue") : m_config.catalogueDir;
    QFile file(folder + u'/' + relativePath);
    if (!isSafeRelativePath(relativePath) || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
    {
        return {404, messageBody(QStringLiteral("Not found"))};
    }
    return {200, file.readAll(), "application/octet-stream"};
}

Server::Answer Server::info(const QHttpServerRequest& request, QJsonObject& logLine)
{
    const QUrlQuery query(request.url());
    const QString version = query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    for (const char* name : {"app", "v", "lang", "os"})
    {
        logLine.insert(QString::fromLatin1(name),
                       query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded));
    }
    if (query.queryItemValue(QStringLiteral("app")) != QLatin1String(applicationId))
    {
        return {400, messageBody(QStringLiteral("Unknown app"))};
    }
    QJsonObject entry = m_config.versions.value(version).toObject();
    if (entry.isEmpty())
    {
        // A build suffix ("2.5.1-beta") answers as its release.
        static const QRegularExpression release(QStringLiteral("^(\\d+\\.\\d+\\.\\d+)-"));
        const QRegularExpressionMatch match = release.match(version);
        if (match.hasMatch())
        {
            entry = m_config.versions.value(match.captured(1)).toObject();
        }
    }
    if (entry.isEmpty())
    {
        entry = {{QStringLiteral("status"), QStringLiteral("unknown")},
                 {QStringLiteral("message"), QString()}};
    }
    return {200, QJsonDocument(entry).toJson(QJsonDocument::Compact)};
}

void Server::reply(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    write(responder, answer);
}

void Server::writeLog(const QJsonObject& line)
{
    if (m_log)
    {
        m_log->write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        m_log->flush();
    }
}

} // namespace Tavrin::Selvo::OnlineStandin
