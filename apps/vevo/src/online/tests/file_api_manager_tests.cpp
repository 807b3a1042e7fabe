/*
 * Drives FileApiManager through its public calls and reads the outcome from its signals. A call
 * tells at once whether the request was accepted, and the result follows through the event loop,
 * so the tests create their QSignalSpy objects first, make the call, and wait with waitUntil
 * before they look at the arguments. The first two tests need no service, because their cases are
 * settled before a request would start. The others start an OnlineStandin of their own and also
 * use its storage folder, its access log or faults given to it at the start.
 */
#include "online/file_api_manager.hpp"

#include "standin_fixture.hpp"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tavrin::Selvo
{
namespace
{

using ModelUploader::FileApiManager;
using Testing::OnlineStandin;
using Testing::waitUntil;

TEST(FileApiManagerTest, StorageNamesAreCheckedByTheirRules)
{
    // The limit is 1024 bytes of UTF-8, not 1024 characters. U+3042 takes three bytes, so 400 of
    // them make 1200 and are too long, while 341 of them make 1023 and leave room for one "a". A
    // slash and a space are allowed, "." and ".." are refused just as whole names, and a lone
    // surrogate is refused because it has no valid UTF-8 form.
    const struct
    {
        QString name;
        bool valid;
    } cases[] = {
        {QString(1024, u'a'), true},
        {QString(1025, u'a'), false},
        {QString(400, QChar(0x3042)), false}, // 1200 bytes in UTF-8
        {QString(341, QChar(0x3042)) + u'a', true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral(".a"), true},
        {QStringLiteral("a/b"), true},
        {QStringLiteral("a b"), true},
        {QStringLiteral("a#"), false},
        {QStringLiteral("[a"), false},
        {QStringLiteral("a]"), false},
        {QStringLiteral("*"), false},
        {QStringLiteral("a?b"), false},
        {QStringLiteral("name\n"), false},
        {QStringLiteral("na\rme"), false},
        {QString(QChar(0xD800)), false},
    };
    for (const auto& c : cases)
    {
        // The name is cut to 20 characters in the message, as some of the cases are over a
        // thousand long.
        EXPECT_EQ(FileApiManager::isValidStorageName(c.name), c.valid) << c.name.left(20).toStdString();
    }
}

TEST(FileApiManagerTest, ByteChecksComeBeforeNameChecksAndUploadThrowsWhereRemoveRefuses)
{
    FileApiManager api;
    QNetworkAccessManager network;
    // The folder name is bad as well, yet the call returns false instead of throwing: empty data
    // is refused before the names are looked at. The next call shows the same for data one byte
    // over the limit.
    EXPECT_FALSE(api.upload(network, QStringLiteral("bad#"), QStringLiteral("f"), QByteArray()));
    EXPECT_FALSE(api.upload(network, QStringLiteral("bad#"), QStringLiteral("f"),
                            QByteArray(FileApiManager::maxFileSize + 1, 'x')));
    try
    {
        // One byte passes the size check, so now the folder name is reached and the call throws.
        api.upload(network, QStringLiteral("bad#"), QStringLiteral("f"), QByteArray("x"));
        ADD_FAILURE() << "no throw";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Invalid Folder Name!");
    }
    try
    {
        // The folder is valid here, which lets the check go on to the file name.
        api.upload(network, QStringLiteral("folder"), QStringLiteral(".."), QByteArray("x"));
        ADD_FAILURE() << "no throw";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Invalid File Name!");
    }
    // Removing reports the same kind of bad name by returning false, so a caller needs no try
    // block around it.
    EXPECT_FALSE(api.remove(network, QStringLiteral("bad?"), QStringLiteral("f")));
    EXPECT_FALSE(api.remove(network, QStringLiteral("folder"), QStringLiteral("f*")));
    // The overload taking an address wants a local file: an empty address and a web address are
    // both refused without a request.
    EXPECT_FALSE(api.upload(network, QStringLiteral("folder"), QStringLiteral("f"), QUrl()));
    EXPECT_FALSE(api.upload(network, QStringLiteral("folder"), QStringLiteral("f"),
                            QUrl(QStringLiteral("https://example.invalid/f"))));
    // Refused removals must not be counted as running.
    EXPECT_EQ(api.removingCount(), 0);
}

// The message handler is a plain function pointer and cannot capture anything, so the list it
// fills has to be reachable without a local variable.
QStringList& messages()
{
    static QStringList logged;
    return logged;
}

TEST(FileApiManagerTest, StoresFetchesAndRemovesThroughTheService)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // The list is static and outlives a single run of the test, so old messages are dropped first.
    messages().clear();
    // The handler applies to the whole process, so it also collects what Qt itself logs during the
    // requests.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message)
                           { messages().append(message); });
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy uploaded(&api, &FileApiManager::uploaded);
    QSignalSpy downloaded(&api, &FileApiManager::downloaded);
    QSignalSpy downloadFailed(&api, &FileApiManager::downloadFailed);
    QSignalSpy removed(&api, &FileApiManager::removed);

    // Exactly the largest size that is accepted; one byte more is refused in the test above.
    QByteArray bytes(FileApiManager::maxFileSize, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        // The pattern runs 0, 138, 25 and so on and repeats after 251 bytes, so a block that is
        // lost, doubled or moved by a round size such as 4096 changes the content and not just the
        // length.
        bytes[i] = char(i * 7919 % 251);
    }
    // The space and the percent sign need escaping in an address, while the signal must give both
    // names back as they were passed in.
    ASSERT_TRUE(api.upload(network, QStringLiteral("room 1"), QStringLiteral(".part%_0"), bytes));
    ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 1; }));
    EXPECT_EQ(uploaded.at(0).at(0).toString(), QStringLiteral("room 1"));
    EXPECT_EQ(uploaded.at(0).at(1).toString(), QStringLiteral(".part%_0"));
    // Kept for later: the address from the service is used unchanged for the download here and
    // again after the removal.
    const QUrl url = uploaded.at(0).at(2).toUrl();
    EXPECT_TRUE(url.toString().startsWith(FileApiManager::storedFileUrl().toString()))
        << url.toString().toStdString();
    EXPECT_EQ(uploaded.at(0).at(3).toString(), QStringLiteral("Uploaded"));

    ASSERT_TRUE(api.download(network, url));
    ASSERT_TRUE(waitUntil([&] { return downloaded.count() == 1; }));
    EXPECT_EQ(downloaded.at(0).at(0).toUrl(), url);
    EXPECT_EQ(downloaded.at(0).at(1).toByteArray(), bytes);

    ASSERT_TRUE(api.remove(network, QStringLiteral("room 1"), QStringLiteral(".part%_0")));
    // The count rises as soon as the call is accepted, and it is back at zero once the removed
    // signal has been seen.
    EXPECT_EQ(api.removingCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return removed.count() == 1; }));
    EXPECT_EQ(api.removingCount(), 0);
    EXPECT_EQ(removed.at(0).at(2).toString(), QStringLiteral("Deleted"));

    // Asking for a file that is gone is still an accepted call. The failure comes by signal, with
    // the HTTP status second and a message third.
    ASSERT_TRUE(api.download(network, url));
    ASSERT_TRUE(waitUntil([&] { return downloadFailed.count() == 1; }));
    EXPECT_EQ(downloadFailed.at(0).at(1).toInt(), 404);
    EXPECT_FALSE(downloadFailed.at(0).at(2).toString().isEmpty());

    // Neither side logs the key.
    QFile accessLog(standin.dataDir() + QStringLiteral("/data/access.log"));
    // Read as raw bytes, so the key would be found in whatever field it might appear.
    ASSERT_TRUE(accessLog.open(QIODevice::ReadOnly));
    EXPECT_FALSE(accessLog.readAll().contains(Online::Deployment::current().storageKey.toUtf8()));
    for (const QString& message : std::as_const(messages()))
    {
        EXPECT_FALSE(message.contains(Online::Deployment::current().storageKey)) << message.toStdString();
    }
    // A null pointer puts Qt's own handler back for the tests that follow.
    qInstallMessageHandler(nullptr);
    const QList<QJsonObject> log = standin.accessLog();
    // Upload, download, removal and the failed download make four lines in that order, so the
    // removal is at index 2.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log.at(0).value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(log.at(0).value(QStringLiteral("status")).toInt(), 200);
    EXPECT_EQ(log.at(2).value(QStringLiteral("method")).toString(), QStringLiteral("DELETE"));
}

// A file name is written into the header of its part: quotes and percent signs in it come to the
// service as the name they were, and the file is stored and fetched under it.
TEST(FileApiManagerTest, NamesWithQuotesAndPercentSignsReachTheServiceWhole)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy uploaded(&api, &FileApiManager::uploaded);
    QSignalSpy failed(&api, &FileApiManager::uploadFailed);
    QSignalSpy downloaded(&api, &FileApiManager::downloaded);
    // The second name imitates a further header parameter and would change the form if its quotes
    // ended the value early. The fourth holds a literal %22, which must not turn into a quote on
    // the way.
    const QStringList names{QStringLiteral("say \"hi\".bin"),
                            QStringLiteral("x\"; name=\"key"),
                            QStringLiteral("\""),
                            QStringLiteral("%22 stays %22"),
                            QStringLiteral("100% \"sure\"%"),
                            QString::fromUtf8("na\u00efve \"\u00fc\"")};
    for (const QString& name : names)
    {
        // The spies live across the rounds. Clearing them keeps the count of one and the index 0
        // tied to the current name.
        uploaded.clear();
        failed.clear();
        downloaded.clear();
        // The content is made from the name, so a file stored or fetched under a wrong name shows
        // up as different bytes.
        const QByteArray bytes = name.toUtf8() + "!";
        ASSERT_TRUE(api.upload(network, QStringLiteral("room"), name, bytes)) << name.toStdString();
        // Waits for either outcome, so a failed upload ends the wait at once and is reported by
        // the next assertion.
        ASSERT_TRUE(waitUntil([&] { return uploaded.count() + failed.count() == 1; })) << name.toStdString();
        ASSERT_EQ(uploaded.count(), 1) << name.toStdString();
        EXPECT_EQ(uploaded.at(0).at(1).toString(), name);
        // Looks on disk for the exact name, which shows that no escaped form was stored. The
        // download below could not tell, as it uses whatever address came back.
        QFile stored(standin.dataDir() + QStringLiteral("/data/storage/room/") + name);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(stored.readAll(), bytes);
        ASSERT_TRUE(api.download(network, uploaded.at(0).at(2).toUrl()));
        ASSERT_TRUE(waitUntil([&] { return downloaded.count() == 1; })) << name.toStdString();
        EXPECT_EQ(downloaded.at(0).at(1).toByteArray(), bytes);
    }
    QStringList filenames;
    for (const QJsonObject& line : standin.accessLog())
    {
        if (line.value(QStringLiteral("method")).toString() == u"POST")
        {
            filenames.append(line.value(QStringLiteral("filename")).toString());
        }
    }
    // One POST per name in the order of the list, so comparing the lists also shows that no upload
    // was repeated.
    EXPECT_EQ(filenames, names);
}

TEST(FileApiManagerTest, ALocalFileIsStreamedFromDisk)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.bin"));
    const QString large = dir.filePath(QStringLiteral("large.bin"));
    // One file is well within the limit and the other is one byte over it.
    for (const auto& [path, size] :
         {std::pair{small, qsizetype(1000)}, std::pair{large, FileApiManager::maxFileSize + 1}})
    {
        // The file is closed at the end of each round, which flushes its content before an upload
        // reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'L'));
    }
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy uploaded(&api, &FileApiManager::uploaded);
    // The size limit holds for files on disk as for bytes in memory, and a missing file is refused
    // by the return value too, not by a signal.
    EXPECT_FALSE(api.upload(network, QStringLiteral("f"), QStringLiteral("x"), QUrl::fromLocalFile(large)));
    EXPECT_FALSE(api.upload(network, QStringLiteral("f"), QStringLiteral("x"),
                            QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing")))));
    ASSERT_TRUE(
        api.upload(network, QStringLiteral("f"), QStringLiteral("small"), QUrl::fromLocalFile(small)));
    ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 1; }));
    QFile stored(standin.dataDir() + QStringLiteral("/data/storage/f/small"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(1000, 'L'));
}

TEST(FileApiManagerTest, ReplyFailuresCarryTheirStatus)
{
    OnlineStandin standin(
        QJsonObject{{QStringLiteral("storageKey"), QStringLiteral("another-key")},
                    {QStringLiteral("faults"),
                     QJsonArray{QJsonObject{{QStringLiteral("path"), QStringLiteral("/service/storage")},
                                            {QStringLiteral("method"), QStringLiteral("POST")},
                                            {QStringLiteral("file"), QStringLiteral("only-message")},
                                            {QStringLiteral("status"), 200}}}}});
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy uploaded(&api, &FileApiManager::uploaded);
    QSignalSpy uploadFailed(&api, &FileApiManager::uploadFailed);
    QSignalSpy removeFailed(&api, &FileApiManager::removeFailed);
    QSignalSpy downloadFailed(&api, &FileApiManager::downloadFailed);

    // A key the service does not know.
    ASSERT_TRUE(api.upload(network, QStringLiteral("f"), QStringLiteral("a"), QByteArray("x")));
    ASSERT_TRUE(api.remove(network, QStringLiteral("f"), QStringLiteral("a")));
    // An answer with a message and no address.
    ASSERT_TRUE(api.upload(network, QStringLiteral("f"), QStringLiteral("only-message"), QByteArray("x")));
    // Nobody listens on this port.
    QTcpServer closed;
    // Listening for a moment gets a port number from the system that was free. The number has to
    // be read before close(), because a server that is not listening reports port 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/x").arg(closed.serverPort()));
    closed.close();
    ASSERT_TRUE(api.download(network, refused));

    ASSERT_TRUE(waitUntil(
        [&]
        {
            // The two uploads may end in either order and with either signal, so their sum is
            // awaited. A wrong split is then caught by the separate counts below instead of
            // running into the end of the wait.
            return uploadFailed.count() + uploaded.count() == 2 && removeFailed.count() == 1 &&
                   downloadFailed.count() == 1;
        }));
    ASSERT_EQ(uploadFailed.count(), 1);
    // Upload and removal failures name folder and file first, so the status is the third argument;
    // a failed download has just the address before it.
    EXPECT_EQ(uploadFailed.at(0).at(2).toInt(), 403);
    EXPECT_EQ(removeFailed.at(0).at(2).toInt(), 403);
    ASSERT_EQ(uploaded.count(), 1);
    // A reply with status 200 counts as uploaded even when it brings no address. The receiver gets
    // an empty address and the message, so it has to check the address before using it.
    EXPECT_TRUE(uploaded.at(0).at(2).toUrl().isEmpty());
    EXPECT_EQ(uploaded.at(0).at(3).toString(), QStringLiteral("Injected fault"));
    EXPECT_EQ(downloadFailed.at(0).at(0).toUrl(), refused);
    // The connection was refused and no HTTP answer exists, which is reported as status 0.
    EXPECT_EQ(downloadFailed.at(0).at(1).toInt(), 0);
}

TEST(FileApiManagerTest, TheServiceRefusesMalformedAndEscapingRequests)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    QNetworkAccessManager network;
    const QString base = standin.baseUrl();
    // Waits for a raw request and gives its HTTP status, or 0 if there is none. deleteLater() acts
    // when control returns to the event loop, so the reply can still be read on the line after it.
    const auto status = [&](QNetworkReply* reply)
    {
        waitUntil([reply] { return reply->isFinished(); });
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    // These requests are built by hand, because FileApiManager would not send such bodies.
    QNetworkRequest post(QUrl(base + QStringLiteral("/service/storage")));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("multipart/form-data; boundary=xyz"));
    // The boundary opens a part, but the empty line that should end its headers does not come.
    EXPECT_EQ(status(network.post(post, QByteArray("--xyz\r\nno headers end"))), 400);
    EXPECT_EQ(status(network.post(post, QByteArray("\x00\xff garbage"))), 400);
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    EXPECT_EQ(status(network.post(post, QByteArray("app=slive"))), 400);

    // Names that would leave the storage folder are refused by the service.
    FileApiManager api;
    QSignalSpy failed(&api, &FileApiManager::uploadFailed);
    // The manager lets this folder through: it allows slashes and refuses ".." just as a whole
    // name. So the request does go out, and it is the service that answers 400.
    ASSERT_TRUE(api.upload(network, QStringLiteral("a/../.."), QStringLiteral("escape"), QByteArray("x")));
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.at(0).at(2).toInt(), 400);
    QUrl escaping(base);
    // The same climb tried with a GET, its dots written as %2E. Which refusal comes back is left
    // open; what matters is that the log is not handed out with a 200.
    escaping.setPath(QStringLiteral("/service/storage/a/%2E%2E/%2E%2E/access.log"), QUrl::TolerantMode);
    EXPECT_NE(status(network.get(QNetworkRequest(escaping))), 200);
    EXPECT_EQ(status(network.get(QNetworkRequest(QUrl(base + QStringLiteral("/nothing"))))), 404);
    // Still serving.
    EXPECT_EQ(
        status(network.get(QNetworkRequest(QUrl(base + QStringLiteral("/service/info?app=slive&v=1"))))),
        200);
}

// Makes the settings that let requests hang. Neither fault names a method, so the first path holds
// uploads and removals alike, and the second holds the download address used below.
QJsonObject hangEverything()
{
    QJsonArray faults;
    for (const char* path : {"/service/storage", "/service/storage/hang/x"})
    {
        faults.append(
            QJsonObject{{QStringLiteral("path"), QLatin1String(path)}, {QStringLiteral("hang"), true}});
    }
    return {{QStringLiteral("faults"), faults}};
}

TEST(FileApiManagerTest, HungRequestsHoldTheirSlotsUntilTheTimeOut)
{
    OnlineStandin standin(hangEverything(), 1500);
    ASSERT_TRUE(standin.started());
    FileApiManager api;
    QNetworkAccessManager network;
    QSignalSpy uploadFailed(&api, &FileApiManager::uploadFailed);
    QSignalSpy downloadFailed(&api, &FileApiManager::downloadFailed);
    QSignalSpy removeFailed(&api, &FileApiManager::removeFailed);
    const QUrl hung(standin.baseUrl() + QStringLiteral("/service/storage/hang/x"));

    // The bound is inclusive, so maxUploads + 1 calls are accepted: with a limit of 3, the calls 0
    // to 3. The same loop fills the downloads, which fits the count awaited below as long as both
    // limits are equal.
    for (int i = 0; i <= FileApiManager::maxUploads; ++i)
    {
        ASSERT_TRUE(api.upload(network, QStringLiteral("f"), QStringLiteral("u%1").arg(i), QByteArray("x")))
            << i;
        ASSERT_TRUE(api.download(network, hung)) << i;
    }
    // With the slots full, further calls are refused at once by the return value; they are not
    // queued and give no signal, as the exact counts below show.
    EXPECT_FALSE(api.upload(network, QStringLiteral("f"), QStringLiteral("late"), QByteArray("x")));
    EXPECT_FALSE(api.download(network, hung));
    // Removals are still accepted while uploads and downloads are full, so they have a limit of
    // their own.
    for (int i = 0; i <= FileApiManager::maxRemoves; ++i)
    {
        ASSERT_TRUE(api.remove(network, QStringLiteral("f"), QStringLiteral("r%1").arg(i))) << i;
    }
    EXPECT_FALSE(api.remove(network, QStringLiteral("f"), QStringLiteral("late")));
    EXPECT_EQ(api.removingCount(), FileApiManager::maxRemoves + 1);

    // Without data for the time-out every request fails without an HTTP status and frees its slot.
    ASSERT_TRUE(waitUntil(
        [&]
        {
            // The removals are awaited through removingCount() falling to zero; the check after
            // the wait then shows that they ended as failures.
            return uploadFailed.count() == FileApiManager::maxUploads + 1 &&
                   downloadFailed.count() == FileApiManager::maxDownloads + 1 && api.removingCount() == 0;
        }));
    EXPECT_EQ(removeFailed.count(), FileApiManager::maxRemoves + 1);
    // Status 0 tells a request that ran out of time from one the service answered with an error.
    EXPECT_EQ(uploadFailed.at(0).at(2).toInt(), 0);
    EXPECT_EQ(downloadFailed.at(0).at(1).toInt(), 0);
    // The address still hangs, so an accepted call here shows that the failed downloads gave their
    // slots back.
    EXPECT_TRUE(api.download(network, hung));
}

} // namespace
} // namespace Tavrin::Selvo
