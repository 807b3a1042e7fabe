#pragma once
// The stand-in for the maker's online service, on loopback only:
//   POST   /service/storage          multipart app, folder, file, filebin, key: stores the file
//                                    (the file name of filebin, percent-decoded, must be file)
//   DELETE /service/storage          multipart app, folder, file, key: removes it
//   GET    /service/storage/<path>   a stored file, at the address the POST answered with
//   GET    /service/info             the version table's entry for app, v (lang, os are logged); a
//                                    version with a build suffix answers as its release
//   GET    /catalogue/<path>         a file of the catalogue folder (the update catalogue's
//                                    "info" files and content archives); DATA/catalogue unless
//                                    the configuration names one
//          /id/…, /app/api/v1/account/  the identity provider and account API
//                                    (identity_provider.hpp)
//          /market/…, /docs/…, /repository  the marketplace, documentation and installer
//                                    repository (market_routes.hpp)
// Every request is written to DATA/access.log as one JSON line (never the key or a body). Faults
// from the configuration delay, fail or hang the requests they match.

#include "http_answer.hpp"
#include "identity_provider.hpp"
#include "market_routes.hpp"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QFile;
class QHttpServerRequest;
class QTcpSocket;

namespace Tavrin::Selvo::OnlineStandin
{

struct Fault
{
    QString method; // empty: any
    QString path;   // exact path of the request
    QString file;   // empty: any; else the multipart field "file" must equal it
    int delayMs = 0;
    int status = 0; // 0: answer as usual
    bool hang = false;
};

struct Config
{
    QByteArray storageKey = "ZRMT-plainVal7";
    QJsonObject versions; // version -> {"status", "message", "releaseDate"}
    QList<Fault> faults;
    QString catalogueDir; // empty: DATA/catalogue
    IdentityConfig identity;
    MarketConfig market; // market_routes.hpp
};

// A configuration file: {"storageKey": "...", "versions": {...}, "catalogue": "FOLDER", "faults":
// [{"method", "path", "file", "delayMs", "status", "hang"}], "identity": {...}}. Throws std::runtime_error
// with a readable reason.
Config readConfig(const QByteArray& json);

// The version table when the configuration gives none: this build is the latest.
QJsonObject defaultVersions();

class Server : public QAbstractHttpServer
{
    Q_OBJECT

public:
    Server(Config config, QString dataDir, QObject* parent = nullptr);
    ~Server() override;

    // Listens on 127.0.0.1; 0 lets the system choose. Returns the port, 0 on failure (also when the
    // identity provider's key cannot be read or made).
    quint16 start(quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    using Answer = OnlineStandin::Answer;

    // The answer to a storage request of another application or with a wrong key; logs the names.
    std::optional<Answer> refusal(const QHash<QByteArray, QByteArray>& fields, QJsonObject& logLine) const;
    Answer storagePost(const QHash<QByteArray, QByteArray>& fields,
                       const QHash<QByteArray, QByteArray>& filenames, QJsonObject& logLine);
    Answer storageDelete(const QHash<QByteArray, QByteArray>& fields, QJsonObject& logLine);
    Answer storedFile(const QString& relativePath);
    Answer catalogueFile(const QString& relativePath);
    Answer info(const QHttpServerRequest& request, QJsonObject& logLine);
    void reply(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer);
    void writeLog(const QJsonObject& line);

    Config m_config;
    QString m_dataDir;
    QString m_baseUrl;
    std::unique_ptr<QFile> m_log;
    std::unique_ptr<IdentityProvider> m_identity;
};

} // namespace Tavrin::Selvo::OnlineStandin
