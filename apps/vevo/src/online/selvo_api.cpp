/*
 * Turns a SearchRequest into a GET on the market endpoint and the JSON answer into a Response.
 * requestSearch builds the address from the request's query, numbers the request and hands the
 * reply to onFinished, which emits either errorOccurred or responseReceived. The number travels as
 * an attribute of the network request and comes back as requestId, so answers can be told apart
 * whatever order they arrive in. The fromJson functions are lenient: a missing or mistyped member
 * leaves a default value and no error.
 */
#include "online/selvo_api.hpp"

#include "online/deployment.hpp"
#include "online/owned_reply.hpp"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace Tavrin::Selvo::SelvoApi
{
namespace
{

// Numbers the requests of every adapter of the process; GUI thread only.
qint32 requestCounter = 0;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString SearchRequest::toString(Sort sort)
{
    // There is no default label, so a compiler can warn about an enumerator without a case; a
    // value cast from outside the enum drops through to the warning below.
    switch (sort)
    {
    case Sort::Newer:
        return QStringLiteral("newer");
    case Sort::Views:
        return QStringLiteral("views");
    case Sort::Favorite:
        return QStringLiteral("favorite");
    case Sort::Buy:
        return QStringLiteral("buy");
    case Sort::DPrice:
        return QStringLiteral("dprice");
    case Sort::APrice:
        return QStringLiteral("aprice");
    }
    qWarning() << "Invalid sort" << static_cast<qint32>(sort);
    return QStringLiteral("newer");
}

QUrlQuery SearchRequest::query() const
{
    QUrlQuery query;
    // Encoded before it is added, because QUrlQuery would take a raw "&" or "%" as part of the
    // query's own syntax: "a&b" is sent as "a%26b". An empty keyword is still sent.
    query.addQueryItem(QStringLiteral("keyword"), QString::fromLatin1(QUrl::toPercentEncoding(keyword)));
    if (sort)
    {
        query.addQueryItem(QStringLiteral("sort"), toString(*sort));
    }
    // The service is sent a word here, not the enumerator's number; the numbers serve
    // categoryName, which compares them with an item's categoryId. An unset category equals
    // neither value and sends nothing.
    if (category == Category::Illustration)
    {
        query.addQueryItem(QStringLiteral("category"), QStringLiteral("illustration"));
    }
    else if (category == Category::Model)
    {
        query.addQueryItem(QStringLiteral("category"), QStringLiteral("tavrin"));
    }
    // Unset and false differ: an unset option is left out of the query, one that holds false is
    // sent as "false".
    if (isLimitedOnlyOne)
    {
        query.addQueryItem(QStringLiteral("isLimitedOnlyOne"), boolText(*isLimitedOnlyOne));
    }
    if (isUnderDiscount)
    {
        query.addQueryItem(QStringLiteral("isUnderDiscount"), boolText(*isUnderDiscount));
    }
    if (pageSize)
    {
        query.addQueryItem(QStringLiteral("pageSize"), QString::number(*pageSize));
    }
    if (pageNum)
    {
        query.addQueryItem(QStringLiteral("pageNum"), QString::number(*pageNum));
    }
    return query;
}

// The values are filled in by position, so their order must follow the field order of the struct.
// Two swapped bools would still compile. The same holds for Owner, StockInfo and Pagination.
MetaInfo MetaInfo::fromJson(const QJsonObject& object)
{
    return {object.value(QLatin1String("isGalleryItem")).toBool(),
            object.value(QLatin1String("isNew")).toBool()};
}

QJsonObject MetaInfo::toJson() const
{
    return {{QStringLiteral("isGalleryItem"), isGalleryItem}, {QStringLiteral("isNew"), isNew}};
}

Owner Owner::fromJson(const QJsonObject& object)
{
    // toInteger gives 0 for anything but a whole JSON number, so an id sent as the string "12" is
    // read as 0.
    return {object.value(QLatin1String("id")).toInteger(), object.value(QLatin1String("name")).toString(),
            object.value(QLatin1String("imageUrl")).toString()};
}

QJsonObject Owner::toJson() const
{
    return {
        {QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("imageUrl"), imageUrl}};
}

StockInfo StockInfo::fromJson(const QJsonObject& object)
{
    return {object.value(QLatin1String("isLimited")).toBool(),
            object.value(QLatin1String("isSoldOut")).toBool(),
            object.value(QLatin1String("stockLimit")).toInteger(),
            object.value(QLatin1String("stockCount")).toInteger()};
}

QJsonObject StockInfo::toJson() const
{
    return {{QStringLiteral("isLimited"), isLimited},
            {QStringLiteral("isSoldOut"), isSoldOut},
            {QStringLiteral("stockLimit"), stockLimit},
            {QStringLiteral("stockCount"), stockCount}};
}

Item Item::fromJson(const QJsonObject& object)
{
    Item item;
    item.id = object.value(QLatin1String("id")).toInteger();
    item.name = object.value(QLatin1String("name")).toString();
    item.thumbnailUrl = object.value(QLatin1String("thumbnailUrl")).toString();
    item.price = object.value(QLatin1String("price")).toArray();
    item.selvoUrl = object.value(QLatin1String("selvoUrl")).toString();
    item.favoriteCount = object.value(QLatin1String("favoriteCount")).toInteger();
    item.categoryId = object.value(QLatin1String("categoryId")).toInteger();
    // A missing nested record reads as an empty object, which gives a record of default values.
    item.metaInfo = MetaInfo::fromJson(object.value(QLatin1String("metaInfo")).toObject());
    item.owner = Owner::fromJson(object.value(QLatin1String("owner")).toObject());
    item.stockInfo = StockInfo::fromJson(object.value(QLatin1String("stockInfo")).toObject());
    return item;
}

QString Item::categoryName() const
{
    // categoryId is whatever number the service sent, so it is compared with the enumerators'
    // values, 10 and 20, and other numbers reach the default.
    switch (categoryId)
    {
    case static_cast<qint64>(SearchRequest::Category::Illustration):
        return QStringLiteral("イラスト");
    case static_cast<qint64>(SearchRequest::Category::Model):
        return QStringLiteral("Tavrin");
    default:
        return {};
    }
}

Pagination Pagination::fromJson(const QJsonObject& object)
{
    return {object.value(QLatin1String("totalCount")).toInteger(),
            object.value(QLatin1String("page")).toInteger(),
            object.value(QLatin1String("itemsPerPage")).toInteger(),
            object.value(QLatin1String("totalPages")).toInteger()};
}

struct Adapter::Impl
{
    QString userAgent = QStringLiteral("selvo VEVO/0.0.0");
    // Not owned. It turns null when the manager is destroyed, which requestSearch checks before it
    // sends.
    QPointer<QNetworkAccessManager> network;
};

Adapter::Adapter(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    // Makes Response known to the meta-type system, so that it can be carried by queued signals.
    qRegisterMetaType<Response>();
    d->network = network;
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Adapter::~Adapter() = default;

void Adapter::setUserAgent(const QString& userAgent)
{
    // Copied into each request as it is built, so a change affects later searches and not those
    // already sent.
    d->userAgent = userAgent;
}

QString Adapter::userAgent() const
{
    return d->userAgent;
}

bool Adapter::requestSearch(const SearchRequest& search)
{
    QUrl url(Online::Deployment::current().endpoint(Online::Endpoint::Market) + QStringLiteral("/v2/items"));
    url.setQuery(search.query());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, d->userAgent);
    // A service that never answers must not leave a list busy for good.
    request.setTransferTimeout(Online::Deployment::current().requestTimeoutMs);
    // Checked before the counter moves: a refused search uses up no number, returns false and is
    // followed by no signal.
    if (!d->network)
    {
        qWarning() << "SelvoApi: QNetworkAccessManager is null";
        return false;
    }
    // Counted up before use, so the first request of the process is 1, and two adapters that send
    // in turn get 1 and 2. A requestId of 0 thus means that none was set.
    const qint32 number = ++requestCounter;
    request.setAttribute(QNetworkRequest::User, number);
    qDebug() << "SelvoApi: Request" << number << url;
    QNetworkReply* reply = Online::ownedBy(this, d->network->get(request));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    return true;
}

// This and the four request methods after it send nothing and emit no signal; the log line and the
// false result are all a caller gets.
bool Adapter::requestPickup()
{
    qWarning() << "Adapter::requestPickup is deprecated";
    return false;
}

bool Adapter::requestOfficialRanking(const RankingRequest&)
{
    qWarning() << "Adapter::requestOfficialRanking is deprecated";
    return false;
}

bool Adapter::requestCustomRanking(const SearchRequest&)
{
    qWarning() << "Adapter::requestCustomRanking is deprecated";
    return false;
}

bool Adapter::requestApiHealth()
{
    qWarning() << "requestApiHealth is not implemented";
    return false;
}

bool Adapter::requestSelvoHealth()
{
    qWarning() << "requestSelvoHealth is not implemented";
    return false;
}

void Adapter::onFinished(QNetworkReply* reply)
{
    // deleteLater and not delete, since this runs inside the reply's own finished signal and the
    // reply is still read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
    {
        // Listeners get the name of the error code, such as "HostNotFoundError", not a readable
        // message. HTTP failures and transfer timeouts also end here, without their body being
        // read.
        emit errorOccurred(QString::fromLatin1(
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(static_cast<int>(reply->error()))));
        return;
    }
    // A body that is not a JSON object gives an empty one, and the response then goes out with no
    // items and a statusCode of 0.
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    qDebug() << "SelvoApi: Response info";
    for (auto it = body.begin(); it != body.end(); ++it)
    {
        if (it.key() != QLatin1String("data"))
        {
            qDebug() << it.key() << it.value();
        }
    }
    Response response;
    response.pagination = Pagination::fromJson(body.value(QLatin1String("pagination")).toObject());
    response.kind = body.value(QLatin1String("kind")).toString();
    // An element that is not an object still adds an Item of default values, so the list is as
    // long as the array received.
    for (const QJsonValue& value : body.value(QLatin1String("data")).toArray())
    {
        response.data.append(Item::fromJson(value.toObject()));
    }
    response.status.statusCode = body.value(QLatin1String("statusCode")).toInteger();
    response.status.message = body.value(QLatin1String("message")).toString();
    response.status.detail = body.value(QLatin1String("detail")).toString();
    // An absent header gives an empty string. The six texts below are placed by position and must
    // keep the order of the fields in Headers.
    const auto header = [reply](const char* name) { return QString::fromUtf8(reply->rawHeader(name)); };
    response.headers = {header(HeaderName::timestamp),    header(HeaderName::cache),
                        header(HeaderName::cacheHit),     header(HeaderName::eTag),
                        header(HeaderName::cacheControl), header(HeaderName::cacheAge)};
    response.requestId = reply->request().attribute(QNetworkRequest::User).toInt();
    if (reply->request().url().hasQuery())
    {
        // Taken from the request as it was posted, not from the reply's address, which a redirect
        // can change.
        response.query = QUrlQuery(reply->request().url().query());
    }
    qDebug() << "SelvoApi: Response" << response.requestId << "[" << response.headers.timestamp
             << "]:" << response.headers.eTag << response.headers.cacheControl << response.headers.cacheAge;
    emit responseReceived(response);
}

} // namespace Tavrin::Selvo::SelvoApi
