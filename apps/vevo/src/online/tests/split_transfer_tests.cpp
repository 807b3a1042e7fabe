/*
 * Tests how large data is cut into parts, stored one file per part and joined again. SplitUploader
 * and SplitDownloader both work through a FileApiManager, which does the single transfers over a
 * shared network manager, and most tests run against OnlineStandin, whose faults delay or fail
 * chosen files and whose log shows the requests received. Signal spies have to exist before a
 * transfer starts, since some signals are emitted inside the starting call. Tests then wait on
 * counts, because the parts of one transfer may finish in any order.
 */
#include "online/file_api_manager.hpp"
#include "online/split_downloader.hpp"
#include "online/split_uploader.hpp"

#include "standin_fixture.hpp"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <vevo/testsupport/served_events.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Tavrin::Selvo
{
namespace
{

using ModelUploader::FileApiManager;
using ModelUploader::SplitDownloader;
using ModelUploader::SplitUploader;
using Testing::OnlineStandin;
using Testing::waitUntil;

// The fixed seed gives the same bytes in each run, so a failure can be repeated. The array starts
// uninitialised, and the loop fills each position with a value from 0 to 255.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(67);
    for (qsizetype i = 0; i < size; ++i)
    {
        bytes[i] = char(generator.bounded(256));
    }
    return bytes;
}

// Adds the request to match to a description of what shall happen to it. Keys named "method" or
// "path" already in the description are replaced.
QJsonObject fault(const QString& method, const QString& path, const QJsonObject& what)
{
    QJsonObject f = what;
    f.insert(QStringLiteral("method"), method);
    f.insert(QStringLiteral("path"), path);
    return f;
}

QJsonObject withFaults(const QJsonArray& faults)
{
    return {{QStringLiteral("faults"), faults}};
}

// Keeps the order of the log, which is the order of the requests and may differ from that of the
// parts.
QList<QJsonObject> logLines(const OnlineStandin& standin, const QString& method)
{
    QList<QJsonObject> lines;
    for (const QJsonObject& line : standin.accessLog())
    {
        if (line.value(QStringLiteral("method")).toString() == method)
        {
            lines.append(line);
        }
    }
    return lines;
}

// The count is the size divided by 5000000, rounded up, plus one. 5000000 bytes give 1 + 1 = 2
// parts, one byte more gives 2 + 1 = 3, and no data still gives 1.
TEST(SplitUploaderTest, PartCountsHaveOneSpare)
{
    const struct
    {
        qsizetype size;
        int parts;
    } cases[] = {{0, 1}, {1, 2}, {5000000, 2}, {5000001, 3}, {10000000, 3}, {10000001, 4}, {100000000, 21}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(SplitUploader::partCount(c.size), c.parts) << c.size;
    }
}

TEST(SplitUploaderTest, RefusalsComeBeforeAnythingIsSent)
{
    FileApiManager api;
    QNetworkAccessManager network;
    {
        SplitUploader noApi(&network, nullptr);
        EXPECT_THROW(noApi.upload(QStringLiteral("f"), 0, "x", QStringLiteral("m")), std::logic_error);
        SplitUploader noNetwork(nullptr, &api);
        EXPECT_THROW(noNetwork.upload(QStringLiteral("f"), 0, "x", QStringLiteral("m")), std::logic_error);
    }
    SplitUploader uploader(&network, &api);
    // std::invalid_argument derives from std::logic_error, so these checks are the stricter ones:
    // a missing folder or a negative number must not be reported as a plain logic error.
    EXPECT_THROW(uploader.upload(QString(), 0, "x", QStringLiteral("m")), std::invalid_argument);
    EXPECT_THROW(uploader.upload(QStringLiteral("f"), -1, "x", QStringLiteral("m")), std::invalid_argument);
    // One byte above the limit, the smallest size that has to be refused for its length.
    EXPECT_FALSE(uploader.upload(QStringLiteral("f"), 0, QByteArray(SplitUploader::maxDataSize + 1, 'x'),
                                 QStringLiteral("m")));
    // One byte gives an empty first part, which the client refuses.
    EXPECT_FALSE(uploader.upload(QStringLiteral("f"), 0, "x", QStringLiteral("m")));
    EXPECT_FALSE(uploader.upload(QStringLiteral("f"), 0, QByteArray(), QStringLiteral("m")));
    EXPECT_FALSE(uploader.isUploading());
    // The addresses exist only after a completed upload. Asking earlier is wrong use and throws,
    // instead of giving an empty list.
    EXPECT_THROW(uploader.downloadUrls(), std::logic_error);
    // The name is made of model name, user number and part index. The refused uploads above still
    // left "m" and 0 in the uploader.
    EXPECT_EQ(uploader.generateFileName(3), QStringLiteral("m_0_3"));
}

TEST(SplitTransferTest, LargeDataGoesUpInPartsAndComesBackTheSame)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    // 12000001 bytes need three parts of up to 5000000, and with the spare one that makes the four
    // expected below.
    const QByteArray data = randomBytes(12000001);

    SplitUploader uploader(&network, &api);
    QSignalSpy uploaded(&uploader, &SplitUploader::uploaded);
    ASSERT_TRUE(uploader.upload(QStringLiteral("room"), 0, data, QStringLiteral("model3")));
    EXPECT_TRUE(uploader.isUploading());
    EXPECT_TRUE(uploader.isInitialized());
    ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 1; }));
    const QList<QUrl> urls = uploaded.at(0).at(0).value<QList<QUrl>>();
    ASSERT_EQ(urls.size(), 4);
    EXPECT_EQ(urls, uploader.downloadUrls());
    // The addresses follow the part index, whatever order the parts were stored in. The downloader
    // joins by list position, so the data depends on this.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(urls.at(i).path().endsWith(QStringLiteral("/room/model3_0_%1").arg(i)));
    }
    const QList<QJsonObject> posts = logLines(standin, QStringLiteral("POST"));
    ASSERT_EQ(posts.size(), 4);

    SplitDownloader downloader(&network, &api);
    QSignalSpy progressed(&downloader, &SplitDownloader::downloadProgressed);
    QSignalSpy downloaded(&downloader, &SplitDownloader::downloaded);
    EXPECT_TRUE(downloader.data().isEmpty());
    ASSERT_TRUE(downloader.download(urls));
    // Checked right after the call, with no wait: download() reports progress as it starts each
    // part, so the values 1 to 4 count parts requested, not parts received.
    ASSERT_EQ(progressed.count(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(progressed.at(i).at(0).toLongLong(), i + 1);
    }
    ASSERT_TRUE(waitUntil([&] { return downloaded.count() == 1; }));
    EXPECT_FALSE(downloader.isDownloading());
    // Comparing digests keeps a failure message short; comparing the arrays could print twelve
    // million bytes.
    EXPECT_EQ(QCryptographicHash::hash(downloaded.at(0).at(0).toByteArray(), QCryptographicHash::Sha256),
              QCryptographicHash::hash(data, QCryptographicHash::Sha256));
    EXPECT_EQ(downloader.data().size(), data.size());

    ASSERT_TRUE(uploader.remove());
    // remove() forgets the addresses at once, although the DELETE requests are still under way.
    EXPECT_THROW(uploader.downloadUrls(), std::logic_error);
    ASSERT_TRUE(waitUntil([&] { return api.removingCount() == 0; }));
    EXPECT_EQ(logLines(standin, QStringLiteral("DELETE")).size(), 4);
}

TEST(SplitTransferTest, AFailedPartIsReportedOnceAndRemoveDeletesTheStoredOnes)
{
    // 5000001 bytes make three parts, m_2_0 to m_2_2, and the middle one is answered with status
    // 500.
    OnlineStandin standin(withFaults(
        {fault(QStringLiteral("POST"), QStringLiteral("/service/storage"),
               {{QStringLiteral("file"), QStringLiteral("m_2_1")}, {QStringLiteral("status"), 500}})}));
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    // Watches the parts one by one at the file manager, since the uploader itself reports just the
    // outcome of the whole upload.
    QSignalSpy stored(&api, &FileApiManager::uploaded);
    SplitUploader uploader(&network, &api);
    QSignalSpy uploaded(&uploader, &SplitUploader::uploaded);
    QSignalSpy failed(&uploader, &SplitUploader::uploadFailed);
    ASSERT_TRUE(uploader.upload(QStringLiteral("room"), 2, randomBytes(5000001), QStringLiteral("m")));
    // Waits for both counts, because the failure may come before, between or after the two stored
    // parts.
    ASSERT_TRUE(waitUntil([&] { return stored.count() == 2 && failed.count() == 1; }));
    // Gives a second failure signal still in the queue the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(uploaded.count(), 0);
    EXPECT_FALSE(uploader.isCompleted());

    ASSERT_TRUE(uploader.remove());
    ASSERT_TRUE(waitUntil([&] { return api.removingCount() == 0; }));
    // Just the two stored parts are deleted; m_2_1 never reached the store, so no request is made
    // for it. The names are sorted because the order of the deletions is not fixed.
    QStringList removed;
    for (const QJsonObject& line : logLines(standin, QStringLiteral("DELETE")))
    {
        EXPECT_EQ(line.value(QStringLiteral("status")).toInt(), 200);
        removed << line.value(QStringLiteral("file")).toString();
    }
    removed.sort();
    EXPECT_EQ(removed, QStringList({QStringLiteral("m_2_0"), QStringLiteral("m_2_2")}));
}

TEST(SplitTransferTest, DestroyingAnUploaderWaitsForNothingAndAPartStillGoingUpGoesOnceStored)
{
    // Ten bytes make two parts. Delaying m_1_1 by 1500 ms leaves it still going up when m_1_0 is
    // stored and the uploader is destroyed.
    OnlineStandin standin(withFaults(
        {fault(QStringLiteral("POST"), QStringLiteral("/service/storage"),
               {{QStringLiteral("file"), QStringLiteral("m_1_1")}, {QStringLiteral("delayMs"), 1500}})}));
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy stored(&api, &FileApiManager::uploaded);
    auto uploader = std::make_unique<SplitUploader>(&network, &api);
    ASSERT_TRUE(uploader->upload(QStringLiteral("room"), 1, randomBytes(10), QStringLiteral("m")));
    ASSERT_TRUE(waitUntil([&] { return stored.count() == 1; }));
    // Nothing reaches the program inside the destructor; the stored part is removed at once and
    // the other once the service has stored it.
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { uploader.reset(); }));
    // The file manager carries on for the destroyed uploader, so it and the network manager have
    // to outlive it.
    EXPECT_TRUE(api.transferring());
    // Needs both conditions: the log shows that the service received the second DELETE, and
    // transferring() turns false once the client has finished with it.
    ASSERT_TRUE(waitUntil(
        [&] { return logLines(standin, QStringLiteral("DELETE")).size() == 2 && !api.transferring(); }));
    QStringList removed;
    for (const QJsonObject& line : logLines(standin, QStringLiteral("DELETE")))
    {
        removed << line.value(QStringLiteral("file")).toString();
    }
    removed.sort();
    EXPECT_EQ(removed, QStringList({QStringLiteral("m_1_0"), QStringLiteral("m_1_1")}));

    // With nothing stored the destructor sends nothing.
    SplitUploader(&network, &api);
    EXPECT_FALSE(api.transferring());
}

TEST(SplitTransferTest, PartsArrivingInReverseAreJoinedInListOrder)
{
    const auto delayed = [](const char* file, int ms)
    {
        return fault(QStringLiteral("GET"), QStringLiteral("/service/storage/f/%1").arg(QLatin1String(file)),
                     {{QStringLiteral("delayMs"), ms}});
    };
    // p0 waits 1200 ms, p1 600 ms and p2 not at all, so the parts are meant to arrive as p2, p1,
    // p0.
    OnlineStandin standin(withFaults({delayed("p0", 1200), delayed("p1", 600)}));
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy stored(&api, &FileApiManager::uploaded);
    QSignalSpy arrived(&api, &FileApiManager::downloaded);
    for (const char* name : {"p0", "p1", "p2"})
    {
        ASSERT_TRUE(api.upload(network, QStringLiteral("f"), QLatin1String(name), QByteArray(name)));
    }
    ASSERT_TRUE(waitUntil([&] { return stored.count() == 3; }));
    // The uploads may finish in any order, so each address is looked up by the file name carried
    // in its own signal.
    QHash<QString, QUrl> urls;
    for (const auto& signal : stored)
    {
        urls.insert(signal.at(1).toString(), signal.at(2).toUrl());
    }

    SplitDownloader downloader(&network, &api);
    QSignalSpy downloaded(&downloader, &SplitDownloader::downloaded);
    // p2 is listed twice: a repeated address is fetched and joined again, not merged into one.
    ASSERT_TRUE(downloader.download({urls["p0"], urls["p1"], urls["p2"], urls["p2"]}));
    ASSERT_TRUE(waitUntil([&] { return downloaded.count() == 1; }));
    EXPECT_EQ(downloaded.at(0).at(0).toByteArray(), QByteArray("p0p1p2p2"));
    QList<QUrl> order;
    for (const auto& signal : arrived)
    {
        order << signal.at(0).toUrl();
    }
    // Shows that the first part in the list did arrive last; otherwise the joined data would prove
    // nothing about the order.
    EXPECT_EQ(order.last(), urls["p0"]);
}

// The rule is strict on text: scheme, host and port have to be those of the service, and the path
// has to name something below the storage folder. Another name for the same machine is refused, as
// are user data in the address and paths that leave the folder, with plain dots or with %2E.
TEST(SplitDownloaderTest, OnlyStoredFileAddressesOfTheServiceAreFetched)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    const QString base = FileApiManager::storedFileUrl().toString();
    const QUrl good(base + QStringLiteral("room/m_0_0"));
    EXPECT_TRUE(SplitDownloader::isStoredFileUrl(good));
    const QString refused[] = {
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("qrc:/index.html"),
        QStringLiteral("ftp://127.0.0.1/room/m"),
        QStringLiteral("http://example.invalid/service/storage/room/m"),
        standin.baseUrl().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")) +
            QStringLiteral("/service/storage/room/m"),
        QStringLiteral("http://127.0.0.1:1/service/storage/room/m"),
        standin.baseUrl() + QStringLiteral("/service/info"),
        standin.baseUrl() + QStringLiteral("/service/storage/"),
        standin.baseUrl() + QStringLiteral("/service/storage/../info"),
        standin.baseUrl() + QStringLiteral("/service/storage/room/%2E%2E/%2E%2E/info"),
        standin.baseUrl().replace(QStringLiteral("http://"), QStringLiteral("http://user:pw@")) +
            QStringLiteral("/service/storage/room/m"),
        QStringLiteral("not a url at all"),
    };
    SplitDownloader downloader(&network, &api);
    QSignalSpy progressed(&downloader, &SplitDownloader::downloadProgressed);
    for (const QString& url : refused)
    {
        EXPECT_FALSE(SplitDownloader::isStoredFileUrl(QUrl(url))) << url.toStdString();
        try
        {
            // The bad address stands last behind two good ones. The spy count of zero below shows
            // that the whole list is checked before the first part is requested.
            downloader.download({good, good, QUrl(url)});
            ADD_FAILURE() << "no throw for " << url.toStdString();
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "Invalid URLs!");
        }
    }
    EXPECT_THROW(downloader.download({}), std::invalid_argument);
    EXPECT_EQ(progressed.count(), 0);
    EXPECT_FALSE(downloader.isDownloading());
    SplitDownloader noApi(&network, nullptr);
    // Uses a good address, so the missing file manager is the reason for the throw and not the
    // address check.
    EXPECT_THROW(noApi.download({good}), std::logic_error);
    // Lets requests that were started by mistake get going before the log is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(standin.accessLog().isEmpty());
}

TEST(SplitDownloaderTest, APartTheClientRefusesEndsTheDownload)
{
    OnlineStandin standin(
        withFaults({fault(QStringLiteral("GET"), QStringLiteral("/service/storage/room/hung"),
                          {{QStringLiteral("hang"), true}})}));
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    SplitDownloader downloader(&network, &api);
    QSignalSpy progressed(&downloader, &SplitDownloader::downloadProgressed);
    QSignalSpy failed(&downloader, &SplitDownloader::downloadFailed);
    // The same address 25 times, which has to be more than FileApiManager::maxDownloads for the
    // client to refuse one.
    const QList<QUrl> urls(25, FileApiManager::storedFileUrl().resolved(QUrl(QStringLiteral("room/hung"))));
    EXPECT_FALSE(downloader.download(urls));
    // Progress is reported before the client is asked for the part, so the refused one is counted
    // as well, and nothing after it is tried.
    EXPECT_EQ(progressed.count(), FileApiManager::maxDownloads + 1);
    EXPECT_EQ(failed.count(), 1);
    // The refusal ends the download as a whole, even though parts started earlier have not been
    // answered.
    EXPECT_FALSE(downloader.isDownloading());
    EXPECT_FALSE(downloader.isCompleted());
}

TEST(SplitDownloaderTest, TwoFailedPartsAreReportedOnce)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    SplitDownloader downloader(&network, &api);
    QSignalSpy failed(&downloader, &SplitDownloader::downloadFailed);
    QSignalSpy partFailed(&api, &FileApiManager::downloadFailed);
    const QUrl base = FileApiManager::storedFileUrl();
    ASSERT_TRUE(downloader.download(
        {base.resolved(QUrl(QStringLiteral("r/a"))), base.resolved(QUrl(QStringLiteral("r/b")))}));
    // Waits for both failures at the file manager. Stopping at the downloader's first signal would
    // end the test before the second failure could cause another report.
    ASSERT_TRUE(waitUntil([&] { return partFailed.count() == 2; }));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(downloader.isDownloading());

    QString text;
    // The temporary QDebug writes its text out when it is destroyed at the end of the statement,
    // so the string is complete on the next line.
    QDebug(&text).nospace() << downloader;
    EXPECT_EQ(text,
              QStringLiteral("--- Model Downloader Info ---\n  dev envfalse\n  failed:true\n    bytes:none\n"
                             "    bytes:none\n--- --- ---\n"))
        << text.toStdString();
    // An uploader that was never used prints -1 as its user number, a value upload() refuses, so
    // it cannot be mistaken for a real one.
    SplitUploader uploader(&network, &api);
    text.clear();
    QDebug(&text).nospace() << uploader;
    EXPECT_EQ(text,
              QStringLiteral("--- Model Uploader Info ---\n  dev envfalse\n  failed:false\n  user no:-1\n"
                             "  folder:\"\"\n--- --- ---\n"))
        << text.toStdString();
}

} // namespace
} // namespace Tavrin::Selvo
