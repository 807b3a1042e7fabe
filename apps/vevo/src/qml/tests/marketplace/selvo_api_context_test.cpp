#include "online/selvo_api_manager.hpp"
#include "qml/marketplace/selvo_api_context.hpp"

#include "standin_fixture.hpp"

#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo
{
namespace
{

using Testing::OnlineStandin;
using Testing::waitUntil;
using Vevo::SelvoApiManager;
using Vevo::Qml::SelvoApiContext;

// The items are default-built, so only their number can be checked. Page 0 of 0 stands for an
// answer without pagination.
SelvoApi::Response answer(const QString& keyword, qint64 page, qint64 totalPages, int items)
{
    SelvoApi::Response response;
    // QUrlQuery takes values in encoded form, so a keyword holding an ampersand has to be encoded
    // to come back whole. The result is plain ASCII, so Latin-1 loses nothing.
    response.query.addQueryItem(QStringLiteral("keyword"),
                                QString::fromLatin1(QUrl::toPercentEncoding(keyword)));
    response.pagination.page = page;
    response.pagination.totalPages = totalPages;
    for (int i = 0; i < items; ++i)
    {
        response.data.append(SelvoApi::Item{});
    }
    return response;
}

TEST(SelvoApiContextTest, StartsIdleWithTenPagesAndSearchesThroughTheStandin)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    SelvoApiManager manager(&network);
    SelvoApiContext context(&manager);
    EXPECT_EQ(context.modelTotalPages(), 10);
    EXPECT_EQ(context.itemTotalPages(), 10);
    EXPECT_EQ(context.modelCurrentPage(), 0);
    EXPECT_EQ(context.itemCurrentPage(), 0);
    EXPECT_FALSE(context.modelBusy());
    EXPECT_FALSE(context.itemBusy());
    EXPECT_EQ(context.error(), QStringLiteral("NoError"));
    QSignalSpy errorChanged(&context, &SelvoApiContext::errorChanged);

    context.requestSearch(context.modelKeyword());
    EXPECT_TRUE(context.modelBusy());
    context.requestSearch(context.modelKeyword(), 2); // busy: nothing sent
    // The item list has a busy flag of its own, so this goes out while the model search is still
    // running. The log below therefore holds two requests, not three.
    context.requestSearch(context.itemKeyword(), 2);
    ASSERT_TRUE(waitUntil([&] { return !context.modelBusy() && !context.itemBusy(); }));
    EXPECT_EQ(context.modelCurrentPage(), 1);
    EXPECT_EQ(context.modelTotalPages(), 3);
    EXPECT_EQ(context.modelList()->rowCount(), 12);
    EXPECT_EQ(context.itemCurrentPage(), 2);
    EXPECT_EQ(context.itemTotalPages(), 2);
    EXPECT_EQ(context.itemList()->rowCount(), 2);
    EXPECT_EQ(errorChanged.count(), 2); // on every response, though already "NoError"

    const QList<QJsonObject> log = standin.accessLog();
    ASSERT_EQ(log.size(), 2);
}

TEST(SelvoApiContextTest, StepsOfTheResponseAndErrorHandling)
{
    QNetworkAccessManager network;
    SelvoApiManager manager(&network);
    SelvoApiContext context(&manager);
    const QString model = context.modelKeyword();
    const QString item = context.itemKeyword();
    QSignalSpy failed(&context, &SelvoApiContext::errorOccurred);
    QSignalSpy modelBusy(&context, &SelvoApiContext::modelBusyChanged);

    // Page 3 asked; an answer for page 2 is an older request and changes nothing.
    context.requestSearch(model, 3);
    context.requestSearch(item, 1);
    // The emit reaches the context before the next line, and the test runs no event loop, so no
    // real reply to the searches above can slip in between.
    emit manager.responseReceived(answer(model, 2, 5, 4));
    EXPECT_TRUE(context.modelBusy());
    EXPECT_EQ(context.modelList()->rowCount(), 0);
    EXPECT_EQ(context.modelCurrentPage(), 0);
    emit manager.responseReceived(answer(model, 3, 5, 4));
    EXPECT_FALSE(context.modelBusy());
    EXPECT_EQ(context.modelCurrentPage(), 3);
    EXPECT_EQ(context.modelTotalPages(), 5);
    EXPECT_EQ(context.modelList()->rowCount(), 4);
    // Page 1 is what the item search waits for, so the foreign keyword alone turns this answer
    // away.
    emit manager.responseReceived(answer(QStringLiteral("other"), 1, 1, 1)); // dropped
    EXPECT_EQ(context.itemList()->rowCount(), 0);

    // Any error empties both lists and clears both busy flags; pages stay.
    emit manager.errorOccurred(QStringLiteral("HostNotFoundError"));
    EXPECT_EQ(context.error(), QStringLiteral("HostNotFoundError"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("HostNotFoundError"));
    EXPECT_FALSE(context.itemBusy());
    EXPECT_EQ(context.modelList()->rowCount(), 0);
    EXPECT_EQ(context.modelCurrentPage(), 3);
    emit manager.responseReceived(answer(item, 1, 2, 2)); // still the page asked: accepted
    EXPECT_EQ(context.error(), QStringLiteral("NoError"));
    EXPECT_EQ(context.itemList()->rowCount(), 2);

    // An answer without pagination ends the search and keeps the list.
    context.requestSearch(model, 4);
    ASSERT_TRUE(context.modelBusy());
    modelBusy.clear();
    // Page 0 is not the page 4 asked for, yet the search ends, so a missing pagination is told
    // apart from an older answer. The nine items are not taken: the list stays empty from the
    // error.
    emit manager.responseReceived(answer(model, 0, 0, 9));
    EXPECT_FALSE(context.modelBusy());
    EXPECT_EQ(modelBusy.count(), 1);
    EXPECT_EQ(context.modelList()->rowCount(), 0);
    EXPECT_EQ(context.modelCurrentPage(), 3);
}

} // namespace
} // namespace Tavrin::Selvo
