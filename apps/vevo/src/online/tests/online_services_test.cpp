/*
 * Checks small contracts of the online-service classes: fixed status numbers, the development
 * switches, the guarded account pointer of the upload manager, and the end of requests with the
 * object that made them. The last of these runs through WatchedNetwork, which records a guarded
 * pointer to each reply it creates. Each asker is built, sends its requests and is destroyed, and
 * the recorded pointers must then be null. The network manager lives on across the cases, so its
 * list is emptied before each one.
 */
#include "online/account_manager.hpp"
#include "online/development_environment.hpp"
#include "online/file_api_manager.hpp"
#include "online/selvo_api.hpp"
#include "online/update_checker.hpp"
#include "online/upload_manager.hpp"
#include "qml/tests/no_account_service.hpp"

#include "closed_online_service.hpp"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Tavrin::Selvo
{
namespace
{

TEST(UpdateCheckerTest, StatusValuesAreFixed)
{
    using S = VersionChecker::UpdateChecker;
    EXPECT_EQ(int(S::Stable), 0);
    EXPECT_EQ(int(S::Expired), 1);
    EXPECT_EQ(int(S::Latest), 2);
    EXPECT_EQ(int(S::Unknown), 3);
}

// The switches are static and outlast the test. Setting true first shows that each one moves, and
// ending on false leaves them off for whatever runs next in the process.
TEST(DevelopmentEnvironmentTest, OneCallSetsAllFourSwitches)
{
    using D = Online::DevelopmentEnvironment;
    D::setAll(true);
    EXPECT_TRUE(D::updateChecker && D::fileApi && D::accountJsInterface && D::accountWebPage);
    D::setAll(false);
    EXPECT_FALSE(D::updateChecker || D::fileApi || D::accountJsInterface || D::accountWebPage);
}

TEST(UploadManagerTest, TheAccountManagerHandedOverLaterIsGuarded)
{
    Vevo::UploadManager uploads(nullptr, nullptr, nullptr);
    EXPECT_EQ(uploads.accountManager(), nullptr);
    {
        // The inner scope destroys the account manager while the upload manager still lives, which
        // is the moment the guarded pointer has to turn null.
        Vevo::AccountManager account{std::make_unique<Vevo::Testing::NoAccountService>()};
        uploads.setAccountManager(&account);
        EXPECT_EQ(uploads.accountManager(), &account);
    }
    // The start-up code destroys the account manager before the hub.
    EXPECT_EQ(uploads.accountManager(), nullptr);
}

// Keeps every reply it makes in view.
class WatchedNetwork : public QNetworkAccessManager
{
public:
    // A QPointer turns null when its reply is deleted, so the list can be inspected after the
    // askers are gone without touching freed memory.
    QList<QPointer<QNetworkReply>> replies;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, data);
        replies.append(reply);
        return reply;
    }
};

// The network manager outlives the hub and all that asks through it: a request left to it would
// run on after its asker went. Each asker's requests under way go with it.
TEST(OnlineRequestsTest, TheRequestsUnderWayGoWithTheirAsker)
{
    Testing::ClosedOnlineService closed;
    WatchedNetwork network;
    // Each ask() returns its object with requests still under way. The functions capture the
    // network by reference, so the table must not outlive it.
    const struct
    {
        const char* asker;
        std::function<std::unique_ptr<QObject>()> ask;
    } cases[] = {
        {"file service",
         [&]
         {
             auto files = std::make_unique<ModelUploader::FileApiManager>();
             EXPECT_TRUE(files->upload(network, QStringLiteral("f"), QStringLiteral("up"), QByteArray("x")));
             EXPECT_TRUE(files->remove(network, QStringLiteral("f"), QStringLiteral("gone")));
             EXPECT_TRUE(files->download(network, QUrl(Online::Deployment::current().onlineServiceUrl +
                                                       QStringLiteral("/service/storage/f/x"))));
             return files;
         }},
        {"marketplace",
         [&]
         {
             auto market = std::make_unique<SelvoApi::Adapter>(&network);
             EXPECT_TRUE(market->requestSearch({}));
             return market;
         }},
        {"update check",
         [&]
         {
             auto checker = std::make_unique<VersionChecker::UpdateChecker>();
             checker->check(network);
             return checker;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.asker);
        network.replies.clear();
        std::unique_ptr<QObject> asker = c.ask();
        // Without this the loop over the replies could pass by having nothing to look at.
        ASSERT_FALSE(network.replies.isEmpty());
        asker.reset();
        // Replies released with deleteLater() stay alive until their DeferredDelete event is
        // delivered. No event loop runs here, so the events are delivered by hand before the
        // pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QNetworkReply>& reply : network.replies)
            EXPECT_TRUE(reply.isNull());
    }
}

} // namespace
} // namespace Tavrin::Selvo
