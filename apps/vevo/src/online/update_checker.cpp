/*
 * Asks the online service about an application version and emits the answer as a status, a message
 * and a release date. check() builds the request from the stored version, language and system and
 * from the deployment in force at that moment; answer() turns the finished reply into
 * infoReceived. Setters therefore affect the next check() and not one already under way. A failed
 * request is logged and emits nothing, so a caller must not count on a signal for each check().
 */
#include "online/update_checker.hpp"

#include "online/deployment.hpp"
#include "online/owned_reply.hpp"
#include "online/platform.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Tavrin::Selvo::VersionChecker
{

struct UpdateChecker::Private
{
    // Read once at construction, so a later change of the application version goes unnoticed
    // unless setVersion() is called.
    QString version = QCoreApplication::applicationVersion();
    QString os = QLatin1String(Online::Platform::os);
    QString lang;
};

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    // The part after the underscore is used: "ja_JP" gives "JP". A name such as "C" has no second
    // part, which leaves the language null.
    const QString locale = QLocale::system().name();
    const QStringList parts = locale.split(u'_');
    if (parts.size() == 2)
    {
        d->lang = parts.at(1);
    }
    else
    {
        qWarning() << "Unexpected locale" << locale;
    }
}

UpdateChecker::~UpdateChecker() = default;

QString UpdateChecker::version() const
{
    return d->version;
}

void UpdateChecker::setVersion(const QString& version)
{
    d->version = version;
}

QString UpdateChecker::os() const
{
    return d->os;
}

void UpdateChecker::setOs(const QString& os)
{
    d->os = os;
}

QString UpdateChecker::lang() const
{
    return d->lang;
}

void UpdateChecker::setLang(const QString& lang)
{
    d->lang = lang;
}

QString UpdateChecker::serverUrlString()
{
    return Online::Deployment::current().endpoint(Online::Endpoint::Service, devEnv);
}

QUrl UpdateChecker::apiUrl()
{
    return QUrl(QStringLiteral("%1/info").arg(serverUrlString()));
}

QUrlQuery UpdateChecker::generateUrlQuery() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), QStringLiteral("slive"));
    query.addQueryItem(QStringLiteral("v"), d->version);
    // An empty language still goes out as "lang=".
    query.addQueryItem(QStringLiteral("lang"), d->lang.isNull() ? QStringLiteral("") : d->lang);
    query.addQueryItem(QStringLiteral("os"), d->os);
    return query;
}

UpdateChecker::Status UpdateChecker::statusOf(const QString& text)
{
    const QString status = text.toLower();
    if (status == u"stable")
    {
        return Stable;
    }
    if (status == u"expired")
    {
        return Expired;
    }
    if (status == u"latest")
    {
        return Latest;
    }
    return Unknown;
}

void UpdateChecker::check(QNetworkAccessManager& network)
{
    QUrl url = apiUrl();
    url.setQuery(generateUrlQuery());
    qInfo() << "selvo API get version";
    qDebug() << url;
    QNetworkRequest request(url);
    // A stalled transfer is aborted after this time and then reaches answer() as an error.
    request.setTransferTimeout(Online::Deployment::current().requestTimeoutMs);
    QNetworkReply* reply = Online::ownedBy(this, network.get(request));
    // With `this` as context, the slot is not called once the checker is gone. Overlapping checks
    // each have their own reply and may be answered in any order.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answer(reply); });
}

void UpdateChecker::answer(QNetworkReply* reply)
{
    // Deferred deletion covers both ways out and keeps the reply usable here; deleting it directly
    // inside its own signal is not allowed.
    reply->deleteLater();
    qInfo() << "selvo API get version result";
    if (reply->error() != QNetworkReply::NoError)
    {
        qWarning() << "Failed to check version!";
        qDebug() << reply->error();
        if (reply->error() == QNetworkReply::HostNotFoundError)
        {
            qWarning() << "Host Not Found!";
        }
        else
        {
            qDebug() << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            qWarning() << reply->errorString();
        }
        return;
    }
    const QByteArray body = reply->readAll();
    qDebug() << body;
    // A body that is not a JSON object gives an empty one, so the signal still goes out with
    // Unknown, an empty message and an invalid date.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    Q_EMIT infoReceived(statusOf(object.value(QStringLiteral("status")).toString()),
                        object.value(QStringLiteral("message")).toString(),
                        QDateTime::fromString(object.value(QStringLiteral("releaseDate")).toString(),
                                              QStringLiteral("yyyy-MM-dd")));
}

} // namespace Tavrin::Selvo::VersionChecker
