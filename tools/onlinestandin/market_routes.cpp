#include "market_routes.hpp"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace Tavrin::Selvo::OnlineStandin
{
namespace
{

constexpr auto itemsPath = "/market/v2/items";
constexpr auto imagesPath = "/market/images/";
constexpr auto historyPath = "/docs/manual/history/";
constexpr auto englishHistoryPath = "/docs/en/manual/history/";
constexpr auto repositoryPath = "/repository";
constexpr qint64 defaultPageSize = 12;

// A 1 x 1 opaque PNG.
const QByteArray pixel = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

QJsonObject product(qint64 id, const QString& tag, qint64 category, const QString& baseUrl)
{
    const bool discounted = id % 3 == 0;
    QJsonArray price;
    QJsonObject low{{QStringLiteral("standard"), 500 + id * 10}};
    QJsonObject high{{QStringLiteral("standard"), 1500 + id * 10}};
    if (discounted)
    {
        low.insert(QStringLiteral("discounted"), 400 + id * 10);
        low.insert(QStringLiteral("discountPercentage"), 10);
        high.insert(QStringLiteral("discounted"), 1000 + id * 10);
        high.insert(QStringLiteral("discountPercentage"), 30);
    }
    price.append(low);
    if (id % 2 == 0)
    {
        price.append(high);
    }
    const bool limited = id % 5 == 0;
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("%1 product %2").arg(tag).arg(id)},
            {QStringLiteral("thumbnailUrl"),
             QStringLiteral("%1%2%3.png").arg(baseUrl, QLatin1String(imagesPath)).arg(id)},
            {QStringLiteral("price"), price},
            {QStringLiteral("selvoUrl"), QStringLiteral("%1/market/items/%2").arg(baseUrl).arg(id)},
            {QStringLiteral("favoriteCount"), id * 7},
            {QStringLiteral("categoryId"), category},
            {QStringLiteral("tags"), QJsonArray{tag}},
            {QStringLiteral("metaInfo"),
             QJsonObject{{QStringLiteral("isGalleryItem"), false}, {QStringLiteral("isNew"), id % 4 == 1}}},
            {QStringLiteral("owner"),
             QJsonObject{{QStringLiteral("id"), 900 + id % 3},
                         {QStringLiteral("name"), QStringLiteral("Seller %1").arg(id % 3)},
                         {QStringLiteral("imageUrl"),
                          QStringLiteral("%1%2owner.png").arg(baseUrl, QLatin1String(imagesPath))}}},
            {QStringLiteral("stockInfo"), QJsonObject{{QStringLiteral("isLimited"), limited},
                                                      {QStringLiteral("isSoldOut"), false},
                                                      {QStringLiteral("stockLimit"), limited ? 5 : 0},
                                                      {QStringLiteral("stockCount"), limited ? 2 : 0}}}};
}

// 30 models tagged for the program and 14 streaming materials of both categories.
QJsonArray defaultProducts(const QString& baseUrl)
{
    QJsonArray products;
    for (qint64 id = 1; id <= 30; ++id)
    {
        products.append(product(id, QStringLiteral("#selvoVEVO"), 20, baseUrl));
    }
    for (qint64 id = 101; id <= 114; ++id)
    {
        products.append(product(id, QStringLiteral("#配信素材"), id % 2 == 0 ? 10 : 20, baseUrl));
    }
    return products;
}

Answer items(const MarketConfig& config, const QHttpServerRequest& request, const QString& baseUrl)
{
    if (config.market.contains(QStringLiteral("body")))
    {
        return {200, config.market.value(QStringLiteral("body")).toString().toUtf8()};
    }
    const QUrlQuery query(request.url());
    const QString keyword = query.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded);
    const QString category = query.queryItemValue(QStringLiteral("category"));
    const qint64 categoryId = category == u"tavrin" ? 20 : category == u"illustration" ? 10 : 0;
    bool ok = false;
    qint64 pageSize = query.queryItemValue(QStringLiteral("pageSize")).toLongLong(&ok);
    if (!ok || pageSize <= 0)
    {
        pageSize = defaultPageSize;
    }
    qint64 page = query.queryItemValue(QStringLiteral("pageNum")).toLongLong(&ok);
    if (!ok || page <= 0)
    {
        page = 1;
    }
    const QJsonArray all = config.market.contains(QStringLiteral("items"))
                               ? config.market.value(QStringLiteral("items")).toArray()
                               : defaultProducts(baseUrl);
    QJsonArray matching;
    for (const QJsonValue& value : all)
    {
        const QJsonObject item = value.toObject();
        const bool tagged = keyword.trimmed().isEmpty() ||
                            item.value(QStringLiteral("tags")).toArray().contains(QJsonValue(keyword));
        if (tagged && (categoryId == 0 || item.value(QStringLiteral("categoryId")).toInteger() == categoryId))
        {
            matching.append(item);
        }
    }
    const qint64 total = matching.size();
    const qint64 totalPages = std::max<qint64>(1, (total + pageSize - 1) / pageSize);
    QJsonArray data;
    for (qint64 i = (page - 1) * pageSize; i < std::min(total, page * pageSize); ++i)
    {
        data.append(matching.at(i));
    }
    QJsonObject body{{QStringLiteral("kind"), QStringLiteral("items")},
                     {QStringLiteral("statusCode"), 200},
                     {QStringLiteral("message"), QStringLiteral("OK")},
                     {QStringLiteral("data"), data}};
    if (!config.market.value(QStringLiteral("noPagination")).toBool())
    {
        body.insert(QStringLiteral("pagination"), QJsonObject{{QStringLiteral("totalCount"), total},
                                                              {QStringLiteral("page"), page},
                                                              {QStringLiteral("itemsPerPage"), pageSize},
                                                              {QStringLiteral("totalPages"), totalPages}});
    }
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    Answer answer{200, bytes};
    answer.addHeader("Date", QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toUtf8());
    answer.addHeader("X-Cache", "MISS");
    answer.addHeader("X-Cache-Hits", "0");
    answer.addHeader("ETag", '"' + QByteArray::number(qHash(bytes), 16) + '"');
    answer.addHeader("Cache-Control", "max-age=60");
    answer.addHeader("X-Cache-Age", "0");
    return answer;
}

QString defaultHistory(bool japanese)
{
    const QString more = japanese
                             ? QStringLiteral("<p>過去の更新情報は<a href=\"old/\">こちら</a></p>")
                             : QStringLiteral("<p>Click <a href=\"old/\">here</a> for older updates.</p>");
    return QStringLiteral("<html><body><h1>%1</h1><h2>Windows</h2><ul><li>2.5.2: Windows fixes</li></ul>"
                          "<h2>macOS</h2><ul><li>2.5.2: %2</li></ul>%3</body></html>")
        .arg(japanese ? QStringLiteral("更新履歴") : QStringLiteral("Change history"),
             japanese ? QStringLiteral("安定性の向上") : QStringLiteral("Stability improvements"), more);
}

QJsonArray defaultRepository()
{
    return {QJsonObject{{QStringLiteral("name"), QStringLiteral("com.tavrin.selvo.vevo")},
                        {QStringLiteral("displayname"), QStringLiteral("selvo VEVO")},
                        {QStringLiteral("version"), QStringLiteral("2.5.2")},
                        {QStringLiteral("size"), 183500800},
                        {QStringLiteral("dependencies"), QStringLiteral("com.tavrin.selvo.runtime")}},
            QJsonObject{{QStringLiteral("name"), QStringLiteral("com.tavrin.selvo.runtime")},
                        {QStringLiteral("displayname"), QStringLiteral("selvo runtime")},
                        {QStringLiteral("version"), QStringLiteral("1.4.0")},
                        {QStringLiteral("size"), 52428800}}};
}

} // namespace

MarketConfig readMarketConfig(const QJsonObject& root)
{
    return {root.value(QStringLiteral("market")).toObject(), root.value(QStringLiteral("history")).toObject(),
            root.value(QStringLiteral("repository")).toObject()};
}

bool isMarketPath(const QString& path)
{
    return path == QLatin1String(itemsPath) || path.startsWith(QLatin1String(imagesPath)) ||
           path == QLatin1String(historyPath) || path == QLatin1String(englishHistoryPath) ||
           path == QLatin1String(repositoryPath);
}

Answer marketAnswer(const MarketConfig& config, const QHttpServerRequest& request, const QString& baseUrl)
{
    if (request.method() != QHttpServerRequest::Method::Get)
    {
        return {405, R"({"message":"Method not allowed"})"};
    }
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (path == QLatin1String(itemsPath))
    {
        return items(config, request, baseUrl);
    }
    if (path.startsWith(QLatin1String(imagesPath)))
    {
        return {200, pixel, "image/png"};
    }
    if (path == QLatin1String(repositoryPath))
    {
        const QJsonArray packages = config.repository.contains(QStringLiteral("packages"))
                                        ? config.repository.value(QStringLiteral("packages")).toArray()
                                        : defaultRepository();
        return {200, QJsonDocument(QJsonObject{{QStringLiteral("packages"), packages}})
                         .toJson(QJsonDocument::Compact)};
    }
    const bool japanese = path == QLatin1String(historyPath);
    const QString key = japanese ? QStringLiteral("ja") : QStringLiteral("en");
    const QString page =
        config.history.contains(key) ? config.history.value(key).toString() : defaultHistory(japanese);
    return {200, page.toUtf8(), "text/html; charset=utf-8"};
}

} // namespace Tavrin::Selvo::OnlineStandin
