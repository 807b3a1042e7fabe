#pragma once
// The marketplace web API client: one GET per search, the JSON reply read into plain records and
// reported by signal. GUI thread; it keeps no state between requests beyond its user agent and
// the process-wide request counter, and never retries.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Tavrin::Selvo::SelvoApi
{

class RequestType : public QObject
{
    Q_OBJECT

public:
    enum Enum
    {
        Search = 0,
        ApiHealth = 1,
        SelvoHealth = 2,
    };
    Q_ENUM(Enum)
};

struct SearchRequest
{
    enum class Sort : qint32
    {
        Newer = 0,
        Views = 1,
        Favorite = 2,
        Buy = 3,
        DPrice = 4,
        APrice = 5,
    };
    enum class Category : qint32
    {
        Illustration = 10,
        Model = 20,
    };

    // The wire name; a value outside the table warns "Invalid sort" and gives "newer".
    static QString toString(Sort sort);
    // The query items in their fixed order; "keyword" always comes first.
    QUrlQuery query() const;

    QString keyword;
    std::optional<Sort> sort;
    std::optional<Category> category;
    std::optional<bool> isLimitedOnlyOne;
    std::optional<bool> isUnderDiscount;
    std::optional<qint64> pageSize;
    std::optional<qint64> pageNum;
};

struct RankingRequest
{
};

namespace HeaderName
{
constexpr auto timestamp = "date";
constexpr auto cache = "x-cache";
constexpr auto cacheHit = "x-cache-hits";
constexpr auto eTag = "etag";
constexpr auto cacheControl = "cache-control";
constexpr auto cacheAge = "x-cache-age";
} // namespace HeaderName

struct MetaInfo
{
    static MetaInfo fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool isGalleryItem = false;
    bool isNew = false;
};

struct Owner
{
    static Owner fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    qint64 id = 0;
    QString name;
    QString imageUrl;
};

struct StockInfo
{
    static StockInfo fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool isLimited = false;
    bool isSoldOut = false;
    qint64 stockLimit = 0;
    qint64 stockCount = 0;
};

struct Item
{
    static Item fromJson(const QJsonObject& object);
    // "イラスト" for illustrations, "Tavrin" for models, empty for any other category; fixed texts.
    QString categoryName() const;

    qint64 id = 0;
    QString name;
    QString thumbnailUrl;
    QJsonArray price;
    QString selvoUrl;
    qint64 favoriteCount = 0;
    qint64 categoryId = 0;
    MetaInfo metaInfo;
    Owner owner;
    StockInfo stockInfo;
};

struct Pagination
{
    static Pagination fromJson(const QJsonObject& object);

    qint64 totalCount = 0;
    qint64 page = 0;
    qint64 itemsPerPage = 0;
    qint64 totalPages = 0;
};

struct Response
{
    struct Headers
    {
        QString timestamp;
        QString cache;
        QString cacheHit;
        QString eTag;
        QString cacheControl;
        QString cacheAge;
    };
    struct Status
    {
        qint64 statusCode = 0;
        QString message;
        std::optional<QString> detail;
    };

    QList<Item> data;
    Pagination pagination;
    QString kind;
    Headers headers;
    Status status;
    qint32 requestId = 0;
    QUrlQuery query;
};

class Adapter : public QObject
{
    Q_OBJECT

public:
    explicit Adapter(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~Adapter() override;

    void setUserAgent(const QString& userAgent);
    QString userAgent() const;

    // True when the request was sent; exactly one signal follows it.
    bool requestSearch(const SearchRequest& request);
    bool requestPickup();
    bool requestOfficialRanking(const RankingRequest& request);
    bool requestCustomRanking(const SearchRequest& request);
    bool requestApiHealth();
    bool requestSelvoHealth();

signals:
    void responseReceived(const Tavrin::Selvo::SelvoApi::Response& response);
    void errorOccurred(const QString& error);

private:
    void onFinished(QNetworkReply* reply);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::SelvoApi

Q_DECLARE_METATYPE(Tavrin::Selvo::SelvoApi::Response)
