#include "online/account_manager.hpp"
#include "online/file_api_manager.hpp"
#include "online/update_checker.hpp"
#include "online/upload_manager.hpp"
#include "qml/tests/no_account_service.hpp"

#include "standin_fixture.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavrin::Selvo
{
namespace
{

using ModelUploader::FileApiManager;
using Testing::OnlineStandin;
using Testing::waitUntil;
using VersionChecker::UpdateChecker;
using Vevo::UploadManager;

// Letter case is ignored but spaces are not trimmed: "EXPIRED" is recognised, while "latest " with
// its trailing space falls back to Unknown, as an empty text does.
TEST(UpdateCheckerTest, StatusesAreReadInAnyLetterCase)
{
    const struct
    {
        const char* text;
        UpdateChecker::Status status;
    } cases[] = {{"stable", UpdateChecker::Stable},   {"EXPIRED", UpdateChecker::Expired},
                 {"Latest", UpdateChecker::Latest},   {"", UpdateChecker::Unknown},
                 {"unknown", UpdateChecker::Unknown}, {"latest ", UpdateChecker::Unknown}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(UpdateChecker::statusOf(QLatin1String(c.text)), c.status) << c.text;
    }
}

// One checker sends four requests in turn. Waiting for each answer before the next request keeps
// the order fixed, so received.at(0) belongs to the first request and received.at(3) to the last.
TEST(UpdateCheckerTest, AsksTheServiceAndReportsItsAnswer)
{
    const QJsonObject versions{
        {QStringLiteral("2.5.1"), QJsonObject{{QStringLiteral("status"), QStringLiteral("Latest")},
                                              {QStringLiteral("message"), QStringLiteral("up to date")},
                                              {QStringLiteral("releaseDate"), QStringLiteral("2026-03-04")}}},
        {QStringLiteral("2.0.0"),
         QJsonObject{{QStringLiteral("status"), QStringLiteral("expired")},
                     {QStringLiteral("message"), QStringLiteral("please update")},
                     {QStringLiteral("releaseDate"), QStringLiteral("2024/01/01")}}}};
    OnlineStandin standin({{QStringLiteral("versions"), versions}});
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    UpdateChecker checker;
    // The checker takes this from the platform constant, so the expectation holds for a Linux
    // build.
    EXPECT_EQ(checker.os(), QStringLiteral("linux"));
    QSignalSpy received(&checker, &UpdateChecker::infoReceived);

    checker.setVersion(QStringLiteral("2.5.1"));
    // A null string is the harder case: the query must still contain "lang=" with nothing after
    // it.
    checker.setLang(QString());
    EXPECT_EQ(checker.generateUrlQuery().toString(), QStringLiteral("app=slive&v=2.5.1&lang=&os=linux"));
    checker.setLang(QStringLiteral("JP"));
    checker.check(network);
    ASSERT_TRUE(waitUntil([&] { return received.count() == 1; }));
    EXPECT_EQ(received.at(0).at(0).value<UpdateChecker::Status>(), UpdateChecker::Latest);
    EXPECT_EQ(received.at(0).at(1).toString(), QStringLiteral("up to date"));
    EXPECT_EQ(received.at(0).at(2).toDateTime().date(), QDate(2026, 3, 4));

    // Only the version changes; the language stays "JP" from the call above.
    checker.setVersion(QStringLiteral("2.0.0"));
    checker.check(network);
    ASSERT_TRUE(waitUntil([&] { return received.count() == 2; }));
    EXPECT_EQ(received.at(1).at(0).value<UpdateChecker::Status>(), UpdateChecker::Expired);
    EXPECT_EQ(received.at(1).at(1).toString(), QStringLiteral("please update"));
    // "2024/01/01" does not match the yyyy-MM-dd format, so the date is invalid, yet the status
    // and message still arrive.
    EXPECT_FALSE(received.at(1).at(2).toDateTime().isValid());

    // This version is absent from the table above. The request itself succeeds, so a signal is
    // still emitted, with Unknown; a failed request would emit none.
    checker.setVersion(QStringLiteral("9.9.9"));
    checker.check(network);
    ASSERT_TRUE(waitUntil([&] { return received.count() == 3; }));
    EXPECT_EQ(received.at(2).at(0).value<UpdateChecker::Status>(), UpdateChecker::Unknown);

    // The stand-in answers a build of a release as that release.
    checker.setVersion(QStringLiteral("2.5.1-build 7"));
    checker.check(network);
    ASSERT_TRUE(waitUntil([&] { return received.count() == 4; }));
    EXPECT_EQ(received.at(3).at(0).value<UpdateChecker::Status>(), UpdateChecker::Latest);

    // Entry 0 is the first check(). The earlier generateUrlQuery() call sent nothing, so the
    // logged language is "JP" and not the empty one.
    const QJsonObject first = standin.accessLog().at(0);
    EXPECT_EQ(first.value(QStringLiteral("path")).toString(), QStringLiteral("/service/info"));
    EXPECT_EQ(first.value(QStringLiteral("app")).toString(), QStringLiteral("slive"));
    EXPECT_EQ(first.value(QStringLiteral("v")).toString(), QStringLiteral("2.5.1"));
    EXPECT_EQ(first.value(QStringLiteral("lang")).toString(), QStringLiteral("JP"));
    EXPECT_EQ(first.value(QStringLiteral("os")).toString(), QStringLiteral("linux"));
}

// Covers two kinds of failure: an HTTP error from a server that answers, and a connection that
// cannot be made.
TEST(UpdateCheckerTest, AFailedRequestEmitsNothing)
{
    OnlineStandin standin({{QStringLiteral("faults"),
                            QJsonArray{QJsonObject{{QStringLiteral("path"), QStringLiteral("/service/info")},
                                                   {QStringLiteral("status"), 500}}}}});
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    // The checker gives no signal on failure, so the end of both requests is observed on the
    // network manager instead.
    QSignalSpy finished(&network, &QNetworkAccessManager::finished);
    UpdateChecker checker;
    QSignalSpy received(&checker, &UpdateChecker::infoReceived);
    checker.check(network);
    // Nobody listens at the other address.
    QTcpServer closed;
    // Listening without a port number lets the system pick a free one, which is then released
    // again to get an address that refuses connections.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Starting from a copy keeps the other settings, such as the timeout. The fixture's destructor
    // later restores the deployment from before the test.
    Online::Deployment deployment = Online::Deployment::current();
    deployment.onlineServiceUrl = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    // The port has to be read before this, because serverPort() returns 0 once the server has
    // stopped listening.
    closed.close();
    Online::Deployment::set(deployment);
    checker.check(network);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
    // Another pass through the event loop lets a late infoReceived show up before its absence is
    // asserted.
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);
}

// Settings override the deployment file key by key, and built-in defaults apply where neither file
// is given.
TEST(DeploymentTest, TheUserSettingsMayPointTheServiceElsewhere)
{
    QTemporaryDir dir;
    const QString deploymentIni = dir.filePath(QStringLiteral("deployment.ini"));
    const QString settingsIni = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(deploymentIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("onlineServiceUrl=http://127.0.0.1:5000/\nstorageKey=abc\nrequestTimeoutMs=250\n");
    }
    // settings.ini does not exist yet, so the deployment file alone decides. Its URL ends in a
    // slash, and the endpoints below must not contain a doubled one.
    Online::Deployment read = Online::Deployment::read(deploymentIni, settingsIni);
    EXPECT_EQ(read.endpoint(Online::Endpoint::Service), QStringLiteral("http://127.0.0.1:5000/service"));
    EXPECT_EQ(read.endpoint(Online::Endpoint::Docs), QStringLiteral("http://127.0.0.1:5000/docs/"));
    EXPECT_EQ(read.storageKey, QStringLiteral("abc"));
    EXPECT_EQ(read.requestTimeoutMs, 250);
    {
        QFile file(settingsIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The settings file keeps the key in an [Online] group, whereas the deployment file has it
        // at the top level.
        file.write("[Online]\nonlineServiceUrl=http://127.0.0.1:6000\n");
    }
    read = Online::Deployment::read(deploymentIni, settingsIni);
    EXPECT_EQ(read.endpoint(Online::Endpoint::Catalogue), QStringLiteral("http://127.0.0.1:6000/catalogue"));
    // Passing true asks for the development service. Neither file names one, and the result is the
    // same address as for the online service.
    EXPECT_EQ(read.endpoint(Online::Endpoint::Service, true),
              QStringLiteral("http://127.0.0.1:6000/service"));
    // The settings file does not mention the storage key, so the value from the deployment file
    // survives.
    EXPECT_EQ(read.storageKey, QStringLiteral("abc"));

    const Online::Deployment defaults = Online::Deployment::read(QString(), QString());
    EXPECT_EQ(defaults.endpoint(Online::Endpoint::Service), QStringLiteral("http://127.0.0.1:47470/service"));
    EXPECT_EQ(defaults.requestTimeoutMs, 60000);
}

TEST(UploadManagerTest, LogFileNamePartsFollowTheirRules)
{
    // A suffix after a three-part number shrinks to "-x", so "2.5.1-beta.2" becomes "2.5.1-x"; the
    // other forms pass through unchanged.
    const std::pair<const char*, const char*> versions[] = {
        {"2.5.1", "2.5.1"}, {"2.5.1-beta.2", "2.5.1-x"}, {"2.5", "2.5"}, {"v2.5.1", "v2.5.1"}, {"", ""}};
    for (const auto& [version, field] : versions)
    {
        EXPECT_EQ(UploadManager::versionField(QLatin1String(version)), QLatin1String(field)) << version;
    }
    // Windows and macOS get a short name plus the leading number of the version: "14.2" gives
    // "Mac14", and the non-numeric "x" gives plain "Mac". Other systems are capitalised and lose
    // the version, and an empty type is "Unknown".
    const std::tuple<const char*, const char*, const char*> systems[] = {
        {"windows", "10", "Win10"}, {"windows", "", "Win"}, {"macos", "14.2", "Mac14"},
        {"macos", "x", "Mac"},      {"", "12", "Unknown"},  {"debian", "12", "Debian"}};
    for (const auto& [type, version, field] : systems)
    {
        EXPECT_EQ(UploadManager::systemField(QLatin1String(type), QLatin1String(version)),
                  QLatin1String(field))
            << type;
    }
    // Skipped on systems whose time zone database lacks Tokyo.
    if (QTimeZone("Asia/Tokyo").isValid())
    {
        // Tokyo is nine hours ahead of UTC, so 15:04:05 on 2 January becomes 00:04:05 on 3
        // January. Crossing midnight checks the date part too.
        EXPECT_EQ(UploadManager::timeField(QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5), Qt::UTC)),
                  QStringLiteral("20260103-000405"));
    }
    // The value is random, so only its length and alphabet can be checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-zA-Z]{4}$"))
                    .match(UploadManager::randomField())
                    .hasMatch());
}

TEST(UploadManagerTest, LogBundlesAreStoredUnderTheirNameAndReportedByTheirId)
{
    // The fault is tied to a file name that no upload here has, so the uploads are expected to
    // succeed despite it.
    OnlineStandin standin(
        {{QStringLiteral("faults"),
          QJsonArray{QJsonObject{{QStringLiteral("path"), QStringLiteral("/service/storage")},
                                 {QStringLiteral("file"), QStringLiteral("unused")},
                                 {QStringLiteral("status"), 500}}}}});
    ASSERT_TRUE(standin.started());
    // The version becomes part of the bundle's file name; the pattern below relies on it.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));
    QNetworkAccessManager network;
    FileApiManager api;
    Vevo::AccountManager account{std::make_unique<Vevo::Testing::NoAccountService>()};
    // Both managers share one api object and so hear about each other's files. Each must report
    // its own uploads and ignore the rest.
    UploadManager uploads(&network, &api, &account);
    // With no account manager at all, the file name must still say "Guest", just as with an
    // account that has no service.
    UploadManager other(&network, &api, nullptr);
    QSignalSpy uploaded(&uploads, &UploadManager::uploaded);
    QSignalSpy failed(&uploads, &UploadManager::uploadFailed);
    QSignalSpy otherUploaded(&other, &UploadManager::uploaded);

    // Empty and oversized bundles are refused at once with invalidId. The count of two log entries
    // further down shows that nothing was sent for them.
    EXPECT_EQ(uploads.uploadLogZip(QByteArray()), UploadManager::invalidId);
    EXPECT_EQ(uploads.uploadLogZip(QByteArray(UploadManager::maxLogSize + 1, 'z')), UploadManager::invalidId);
    EXPECT_FALSE(UploadManager::isValidId(-1));
    // Exactly maxLogSize bytes is still accepted; the limit is inclusive.
    const UploadManager::UploadId first = uploads.uploadLogZip(QByteArray(UploadManager::maxLogSize, 'z'));
    const UploadManager::UploadId second = other.uploadLogZip("small log");
    ASSERT_TRUE(UploadManager::isValidId(first));
    // The ids come from one sequence across managers, so they stay distinct even between two
    // objects.
    EXPECT_EQ(second, first + 1);
    ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 1 && otherUploaded.count() == 1; }));
    EXPECT_EQ(uploaded.at(0).at(0).toInt(), first);
    EXPECT_EQ(otherUploaded.at(0).at(0).toInt(), second);
    // Gives a report wrongly taken from the other manager time to arrive before the counts are
    // checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(uploaded.count(), 1);
    EXPECT_EQ(failed.count(), 0);

    // The parts are time, version, system, user and random field, joined by underscores.
    const QRegularExpression pattern(
        QStringLiteral("^\\d{8}-\\d{6}_v2\\.5\\.1_[A-Za-z0-9]+_Guest_[0-9a-zA-Z]{4}\\.tar\\.gz$"));
    QStringList names;
    for (const QJsonObject& line : standin.accessLog())
    {
        EXPECT_EQ(line.value(QStringLiteral("folder")).toString(), QStringLiteral("error-logs"));
        names << line.value(QStringLiteral("file")).toString();
        EXPECT_TRUE(pattern.match(names.last()).hasMatch()) << names.last().toStdString();
    }
    ASSERT_EQ(names.size(), 2);
    // The two uploads ran at the same time, so the log may hold them in either order.
    QList<qint64> sizes;
    for (const QString& name : names)
    {
        sizes << QFileInfo(standin.dataDir() + QStringLiteral("/data/storage/error-logs/") + name).size();
    }
    std::sort(sizes.begin(), sizes.end());
    // "small log" is 9 bytes long, and sorting puts it ahead of the bundle of maximum size. Full
    // sizes show that neither file was cut short.
    EXPECT_EQ(sizes, QList<qint64>({9, UploadManager::maxLogSize}));

    // Reports about other folders or other files pass the manager by.
    const UploadManager::UploadId third = uploads.uploadLogZip("third");
    // No events have run since the third upload began, so it is still pending here. Folder and
    // file name must both match before a report may end it.
    Q_EMIT api.uploadFailed(QStringLiteral("elsewhere"), names.first(), 500, QString());
    Q_EMIT api.uploadFailed(QStringLiteral("error-logs"), QStringLiteral("another.tar.gz"), 500, QString());
    EXPECT_EQ(failed.count(), 0);
    ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 2; }));
    EXPECT_EQ(uploaded.at(1).at(0).toInt(), third);
}

TEST(UploadManagerTest, AFailedUploadIsReportedWithItsId)
{
    OnlineStandin standin({{QStringLiteral("storageKey"), QStringLiteral("not-ours")}});
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    FileApiManager api;
    UploadManager uploads(&network, &api, nullptr);
    QSignalSpy failed(&uploads, &UploadManager::uploadFailed);
    QSignalSpy uploaded(&uploads, &UploadManager::uploaded);
    const UploadManager::UploadId id = uploads.uploadLogZip("log");
    // Starting the upload succeeds and yields a valid id; the failure comes later through the
    // signal, carrying that same id.
    ASSERT_TRUE(UploadManager::isValidId(id));
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.at(0).at(0).toInt(), id);
    EXPECT_EQ(uploaded.count(), 0);
}

} // namespace
} // namespace Tavrin::Selvo
