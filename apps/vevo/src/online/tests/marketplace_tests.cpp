/*
 * Checks the marketplace search from the query string to the list model shown to the user. A
 * SearchRequest is turned into query items, Adapter sends them and answers with a Response or an
 * error key, and SelvoItemList exposes the items of such a Response by role. The network tests run
 * against a local OnlineStandin, which has to be started before a request is sent and whose access
 * log shows what was really asked. Replies come asynchronously, so each test sets up its signal
 * spies first and then waits.
 */
#include "online/selvo_api.hpp"
#include "online/selvo_api_manager.hpp"

#include "standin_fixture.hpp"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace Tavrin::Selvo
{
namespace
{

using SelvoApi::Adapter;
using SelvoApi::Response;
using SelvoApi::SearchRequest;
using Testing::OnlineStandin;
using Testing::waitUntil;

// Fully encoded, so that the comparison sees what goes over the wire. A bare "#" would end the
// query and start the fragment, hence "%23" in the expected items.
QList<QPair<QString, QString>> items(const SearchRequest& request)
{
    return request.query().queryItems(QUrl::FullyEncoded);
}

// The order of the expected items is fixed, whatever order the fields were assigned in. The
// keyword is sent even when empty, the other fields just when set.
TEST(MarketplaceQueryTest, ItemsComeInTheirFixedOrderAndOnlyWhenSet)
{
    using Items = QList<QPair<QString, QString>>;
    SearchRequest tag;
    tag.keyword = QStringLiteral("#selvoVEVO");
    tag.pageNum = 2;
    SearchRequest every;
    every.keyword = QStringLiteral("a b");
    every.sort = SearchRequest::Sort::DPrice;
    every.category = SearchRequest::Category::Illustration;
    // False is not the same as unset: it was chosen explicitly and is sent as "false".
    every.isLimitedOnlyOne = false;
    every.isUnderDiscount = true;
    every.pageSize = 24;
    every.pageNum = 3;
    SearchRequest unknownCategory;
    unknownCategory.keyword = QStringLiteral("配信");
    // A value outside the enumeration, as a cast can produce. An unknown category is left out, so
    // the search runs without that filter.
    unknownCategory.category = static_cast<SearchRequest::Category>(15);
    SearchRequest model;
    model.category = SearchRequest::Category::Model;
    // An unknown sort is handled differently from an unknown category: it falls back to "newer"
    // instead of being dropped.
    model.sort = static_cast<SearchRequest::Sort>(9);
    const struct
    {
        const char* name;
        SearchRequest request;
        Items expected;
    } cases[] = {
        {"tag and page", tag, {{"keyword", "%23selvoVEVO"}, {"pageNum", "2"}}},
        {"every field",
         every,
         {{"keyword", "a%20b"},
          {"sort", "dprice"},
          {"category", "illustration"},
          {"isLimitedOnlyOne", "false"},
          {"isUnderDiscount", "true"},
          {"pageSize", "24"},
          {"pageNum", "3"}}},
        {"unknown category adds nothing", unknownCategory, {{"keyword", "%E9%85%8D%E4%BF%A1"}}},
        {"empty keyword, models, invalid sort",
         model,
         {{"keyword", ""}, {"sort", "newer"}, {"category", "tavrin"}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(items(c.request), c.expected) << c.name;
    }
}

// Sends two searches through two adapters and follows the reply's fields, headers and paging into
// Response.
TEST(MarketplaceAdapterTest, SearchesTheStandinAndReadsTheReply)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    // Two adapters on one network manager, to show that request numbers are counted across
    // adapters and not within each.
    Adapter first(&network);
    Adapter second(&network);
    first.setUserAgent(QStringLiteral("selvo VEVO/2.5.1"));
    QSignalSpy firstReceived(&first, &Adapter::responseReceived);
    QSignalSpy secondReceived(&second, &Adapter::responseReceived);

    SearchRequest request;
    request.keyword = QStringLiteral("#selvoVEVO");
    request.category = SearchRequest::Category::Model;
    request.pageNum = 2;
    ASSERT_TRUE(first.requestSearch(request));
    // The first reply is awaited before the second search is sent, which fixes the order of the
    // request numbers and of the log.
    ASSERT_TRUE(waitUntil([&] { return firstReceived.count() == 1; }));
    request.pageNum = 3;
    ASSERT_TRUE(second.requestSearch(request));
    ASSERT_TRUE(waitUntil([&] { return secondReceived.count() == 1; }));

    const auto response = firstReceived.at(0).at(0).value<Response>();
    const auto next = secondReceived.at(0).at(0).value<Response>();
    // Numbers are compared with each other and not with a constant, since earlier tests in the
    // same process may have used some up.
    EXPECT_EQ(next.requestId, response.requestId + 1);
    EXPECT_EQ(response.query.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded),
              QStringLiteral("#selvoVEVO"));
    // With 30 items and 12 to a page there are three pages: page 2 holds items 13 to 24, so its
    // first id is 13, and page 3 holds the remaining 30 - 24 = 6.
    EXPECT_EQ(response.pagination.page, 2);
    EXPECT_EQ(response.pagination.totalPages, 3);
    EXPECT_EQ(response.pagination.totalCount, 30);
    ASSERT_EQ(response.data.size(), 12);
    EXPECT_EQ(next.data.size(), 6);
    EXPECT_EQ(response.data.at(0).id, 13);
    EXPECT_EQ(response.data.at(0).categoryId, 20);
    EXPECT_EQ(response.kind, QStringLiteral("items"));
    EXPECT_EQ(response.status.statusCode, 200);
    EXPECT_EQ(response.headers.cacheControl, QStringLiteral("max-age=60"));
    // These two headers are checked for presence alone; their values are the server's choice.
    EXPECT_FALSE(response.headers.timestamp.isEmpty());
    EXPECT_FALSE(response.headers.eTag.isEmpty());
    EXPECT_EQ(response.headers.cache, QStringLiteral("MISS"));

    const QList<QJsonObject> log = standin.accessLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.front().value(QStringLiteral("path")).toString(), QStringLiteral("/market/v2/items"));
}

// A reply that arrives but cannot be read as expected still counts as received and yields default
// values. An HTTP error goes to errorOccurred with its key instead.
TEST(MarketplaceAdapterTest, RepliesOfOtherFormsGiveDefaultsOrTheErrorKey)
{
    // An item with neither price nor owner, to see that the missing parts stay at their defaults
    // and the item is kept.
    const QJsonObject noOwner{{QStringLiteral("id"), 7},
                              {QStringLiteral("tags"), QJsonArray{QStringLiteral("#t")}}};
    const struct
    {
        const char* name;
        QJsonObject config;
        QString error;
        qsizetype items;
    } cases[] = {
        {"array body", {{"market", QJsonObject{{"body", "[1, 2]"}}}}, {}, 0},
        {"plain text", {{"market", QJsonObject{{"body", "not json"}}}}, {}, 0},
        {"missing owner and price", {{"market", QJsonObject{{"items", QJsonArray{noOwner}}}}}, {}, 1},
        {"404",
         {{"faults", QJsonArray{QJsonObject{{"path", "/market/v2/items"}, {"status", 404}}}}},
         QStringLiteral("ContentNotFoundError"),
         0},
    };
    for (const auto& c : cases)
    {
        OnlineStandin standin(c.config);
        ASSERT_TRUE(standin.started());
        QNetworkAccessManager network;
        Adapter adapter(&network);
        QSignalSpy received(&adapter, &Adapter::responseReceived);
        QSignalSpy failed(&adapter, &Adapter::errorOccurred);
        SearchRequest request;
        request.keyword = QStringLiteral("#t");
        ASSERT_TRUE(adapter.requestSearch(request));
        // Waits for whichever signal comes first. If the wrong one arrives, the assertions below
        // fail at once instead of after the full time limit.
        ASSERT_TRUE(waitUntil([&] { return received.count() + failed.count() == 1; })) << c.name;
        if (!c.error.isEmpty())
        {
            ASSERT_EQ(failed.count(), 1) << c.name;
            EXPECT_EQ(failed.at(0).at(0).toString(), c.error) << c.name;
            continue;
        }
        ASSERT_EQ(received.count(), 1) << c.name;
        const auto response = received.at(0).at(0).value<Response>();
        EXPECT_EQ(response.data.size(), c.items) << c.name;
        // With no usable JSON object the status code is 0 although the request succeeded: the
        // field is taken from the body, not from the HTTP status.
        if (c.items == 0)
        {
            EXPECT_EQ(response.pagination.totalPages, 0) << c.name;
            EXPECT_TRUE(response.kind.isEmpty()) << c.name;
            EXPECT_EQ(response.status.statusCode, 0) << c.name;
            EXPECT_EQ(response.status.detail, QString()) << c.name;
        }
        else
        {
            const SelvoApi::Item& item = response.data.front();
            EXPECT_EQ(item.id, 7);
            EXPECT_TRUE(item.price.isEmpty());
            EXPECT_EQ(item.owner.id, 0);
            EXPECT_TRUE(item.owner.name.isEmpty());
        }
    }
}

// The deprecated calls still exist but send nothing and raise no signal. The adapter reports this
// by returning false.
TEST(MarketplaceAdapterTest, DeprecatedOperationsSendNothing)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    Vevo::SelvoApiManager manager(&network);
    QSignalSpy received(&manager, &Vevo::SelvoApiManager::responseReceived);
    QSignalSpy failed(&manager, &Vevo::SelvoApiManager::errorOccurred);
    manager.requestPickup();
    manager.requestOfficialRanking({});
    manager.requestCustomRanking({});
    Adapter adapter(&network);
    EXPECT_FALSE(adapter.requestApiHealth());
    EXPECT_FALSE(adapter.requestSelvoHealth());
    EXPECT_FALSE(adapter.requestCustomRanking({}));
    {
        // The network manager is destroyed while the adapter that uses it lives on. The search
        // must notice this and return false instead of using the dead object.
        auto gone = std::make_unique<QNetworkAccessManager>();
        Adapter orphan(gone.get());
        gone.reset();
        EXPECT_FALSE(orphan.requestSearch({}));
    }
    // A real search afterwards is the first thing the stand-in hears.
    SearchRequest request;
    request.keyword = QStringLiteral("#selvoVEVO");
    manager.requestSearch(request);
    ASSERT_TRUE(waitUntil([&] { return received.count() == 1; }));
    EXPECT_EQ(failed.count(), 0);
    // One entry, the search just made, shows that none of the calls above reached the server.
    EXPECT_EQ(standin.accessLog().size(), 1);
}

TEST(SelvoItemListTest, RolesCarryTheFieldsAndTheNestedRecordsAsJson)
{
    Vevo::SelvoItemList list;
    EXPECT_EQ(list.objectName(), QStringLiteral("Item List"));
    // The roles start at 256, which is Qt::UserRole, and run without a gap: eleven of them end at
    // 266, so 267 must be unknown.
    const QHash<int, QByteArray> names = list.roleNames();
    EXPECT_EQ(names, list.roleNames());
    EXPECT_EQ(names.size(), 11);
    EXPECT_EQ(names.value(256), "id");
    EXPECT_EQ(names.value(263), "categoryName");
    EXPECT_EQ(names.value(266), "stockInfo");
    EXPECT_FALSE(names.contains(267));

    Response response;
    // Category 20 reads as "Tavrin" and 10 as "イラスト"; 30 has no name and gives an empty string.
    // The ids are not sorted, so the rows also show that the order of the reply is kept.
    for (const qint64 category : {20, 10, 30})
    {
        SelvoApi::Item item;
        item.id = category;
        item.categoryId = category;
        // Filled by position; the JSON comparison below shows the order: limited, sold out, limit,
        // count.
        item.stockInfo = {true, false, 5, 2};
        item.owner = {3, QStringLiteral("Seller"), QStringLiteral("http://x/o.png")};
        response.data.append(item);
    }
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.setItems(response);
    // The whole list is replaced in a single model reset, so a view rebuilds once and not for each
    // item.
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.data(list.index(0), 263).toString(), QStringLiteral("Tavrin"));
    EXPECT_EQ(list.data(list.index(1), 263).toString(), QStringLiteral("イラスト"));
    EXPECT_EQ(list.data(list.index(2), 263).toString(), QString());
    const QJsonObject stock = list.data(list.index(0), 266).toJsonObject();
    EXPECT_EQ(stock,
              (QJsonObject{{"isLimited", true}, {"isSoldOut", false}, {"stockLimit", 5}, {"stockCount", 2}}));
    EXPECT_EQ(list.data(list.index(0), 265).toJsonObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("Seller"));
    // An unknown role and a row past the end both give an invalid QVariant. For the latter,
    // index(3) in a list of three rows is already an invalid index.
    EXPECT_FALSE(list.data(list.index(0), 267).isValid());
    EXPECT_FALSE(list.data(list.index(3), 256).isValid());
    list.reset();
    EXPECT_EQ(list.rowCount(), 0);
}

} // namespace
} // namespace Tavrin::Selvo
