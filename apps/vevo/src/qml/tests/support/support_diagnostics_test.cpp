// The support diagnostics over a real hub in a private HOME: which log and settings files a log
// archive and a crash-log upload carry, the archives read back through libarchive, the settings'
// secrets left out, the real save dialog answered from a timer, and the crash log sent to the
// online stand-in's file service.

#include "online/upload_manager.hpp"
#include "qml/option/option_context.hpp"
#include "qml/option/support_diagnostics.hpp"

#include "core/vevo_core.hpp"
#include "hub_fixture.hpp"
#include "input/lip_sync_manager.hpp"
#include "qml/tests/opened_urls.hpp"
#include "settings/settings.hpp"
#include "standin_fixture.hpp"

#include <framework/loading/archive.hpp>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/save_dialog_answer.hpp>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

namespace
{

namespace Diag = Qml::SupportDiagnostics;
using Testing::waitUntil;
using vevo::testsupport::LogCapture;

// The assertion ends this helper only: a failed open is recorded as a test failure, but the caller
// runs on without the file. An existing file is truncated first, and the content is on disk when
// the call returns, because `file` closes as it goes out of scope.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// Folders are stripped and the names sorted, so a comparison depends neither on where an archive
// places its entries nor on their order. A file packed twice would still show, as its name would
// appear twice.
QStringList names(const QList<Framework::ArchiveEntry>& entries)
{
    QStringList result;
    for (const auto& [name, content] : entries)
        result << QFileInfo(name).fileName();
    result.sort();
    return result;
}

// The first entry with this file name wins. An absent entry gives an empty array, just like an
// empty file, so a check that something is not in the content needs another check that the entry
// is there.
QByteArray contentOf(const QList<Framework::ArchiveEntry>& entries, const QString& fileName)
{
    for (const auto& [name, content] : entries)
    {
        if (QFileInfo(name).fileName() == fileName)
            return content;
    }
    return {};
}

class SupportDiagnosticsTest : public Testing::HubTest
{
protected:
    SupportDiagnosticsTest()
    {
        // With this handler, opening a folder is recorded in `opened` instead of starting a file
        // manager. Qt calls the slot by its name, so "open" has to match the method's spelling.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        options = std::make_unique<Qml::OptionContext>(hub.get());
        log = QDir(Diag::logFolder());
        // A fatal ASSERT_ cannot be used in a constructor, so a failure here is recorded and the
        // set-up continues.
        EXPECT_TRUE(log.mkpath(QStringLiteral(".")));
        writeFile(log.filePath(QStringLiteral("log.txt")), "current run\n");
        writeFile(log.filePath(QStringLiteral("log.1.txt")), "previous run\n");
        // Secrets that older versions kept in the settings, beside values that may be sent.
        QSettings ini(Settings::path(), QSettings::IniFormat);
        // The keys differ in case, in depth and in whether the secret word is the whole name or
        // just its ending. The timer value beside them is harmless and has to survive the
        // filtering.
        ini.setValue(QStringLiteral("Account/email"), QStringLiteral("someone@example.test"));
        ini.setValue(QStringLiteral("Account/Password"), QStringLiteral("hunter2"));
        ini.setValue(QStringLiteral("Plugin/0/accessToken"), QStringLiteral("tok-123"));
        ini.setValue(QStringLiteral("General/screenshotTimer"), 3);
        // The values must be in the file itself before a test packs it.
        ini.sync();
        // A default-constructed QSettings opens the application's own store, a second file beside
        // settings.ini. Its secret has a different value, so a failed check tells which of the two
        // leaked.
        QSettings().setValue(QStringLiteral("mainWindow/refreshTOKEN"), QStringLiteral("tok-456"));
        QSettings().setValue(QStringLiteral("mainWindow/width"), 1440);
        QSettings().sync();
    }
    // Qt keeps a plain pointer to `opened`, so the handler has to be unset before that member is
    // destroyed. The context goes while the base class still holds the hub, and clearing the store
    // keeps this test's values from staying in it.
    ~SupportDiagnosticsTest() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        options.reset();
        QSettings().clear();
    }

    // The settings files as the archive names them, with none of the secrets in them.
    void expectSettingsWithoutSecrets(const QList<Framework::ArchiveEntry>& entries)
    {
        // Both files are looked up by bare name, since the entries may carry a folder.
        const QByteArray settings = contentOf(entries, QFileInfo(Settings::path()).fileName());
        const QByteArray windows = contentOf(entries, QFileInfo(QSettings().fileName()).fileName());
        // These two checks give the loop below its meaning: a settings file missing from the
        // archive would read as empty and so hold no secret either.
        EXPECT_TRUE(settings.contains("screenshotTimer=3")) << settings.constData();
        EXPECT_TRUE(windows.contains("width=1440")) << windows.constData();
        for (const char* secret : {"someone@example.test", "hunter2", "tok-123", "tok-456"})
        {
            EXPECT_FALSE(settings.contains(secret)) << secret;
            EXPECT_FALSE(windows.contains(secret)) << secret;
        }
    }

    // The file dialog answered with `path`, or cancelled when it is empty.
    void answerSaveDialog(const QString& path, QString* proposed = nullptr)
    {
        // This has to be called before the operation that opens the dialog. `proposed`, when
        // given, must live until the dialog is answered, as it receives the suggested path.
        vevo::testsupport::answerSaveDialog(path, &answered, 30000, proposed);
    }

    // Whether this file still exists shows how an operation ended: it is removed after success and
    // after failure, but kept after a cancelled dialog.
    QString report() const { return log.filePath(QStringLiteral("environment.log")); }

    OpenedUrls opened;
    std::unique_ptr<Qml::OptionContext> options;
    QDir log;
    bool answered = false;
};

TEST_F(SupportDiagnosticsTest, EachOperationGathersItsOwnFiles)
{
    // The dump and the event file tell the two operations apart: the log archive takes both, the
    // crash-log upload neither.
    writeFile(log.filePath(QStringLiteral("crash.dmp")), "dump");
    writeFile(log.filePath(QStringLiteral("event1.xml")), "<e/>");
    writeFile(log.filePath(QStringLiteral("environment.log")), "report");
    const QString windows = QSettings().fileName();
    const struct
    {
        const char* operation;
        QStringList candidates;
        QStringList expected;
    } cases[] = {
        {"log archive",
         Diag::logZipCandidates(log.path()),
         {log.filePath(QStringLiteral("log.txt")), log.filePath(QStringLiteral("log.1.txt")),
          log.absoluteFilePath(QStringLiteral("crash.dmp")),
          log.absoluteFilePath(QStringLiteral("event1.xml")), log.filePath(QStringLiteral("environment.log")),
          Settings::path(), windows}},
        {"crash-log upload",
         Diag::crashLogCandidates(log.path()),
         {log.filePath(QStringLiteral("log.txt")), log.filePath(QStringLiteral("log.1.txt")),
          log.filePath(QStringLiteral("environment.log")), Settings::path(), windows}},
    };
    // The lists are compared with their order, so the current log has to come first and the two
    // settings files last.
    for (const auto& c : cases)
        EXPECT_EQ(Diag::expandLogFiles(c.candidates), c.expected) << c.operation;
    // Each part of the time is padded to two digits and the year to four, so 2 January 2026,
    // 03:04:05 becomes the fourteen digits 20260102030405.
    EXPECT_EQ(Diag::logZipName(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
              QStringLiteral("log20260102030405.zip"));
}

TEST_F(SupportDiagnosticsTest, SecretKeysAreKnownByName)
{
    // The rows fix several rules at once. Case, a trailing space and a group before either kind of
    // slash do not matter. "token" counts even in the middle of a name, as in refreshTokenExpiry,
    // whereas savePasswordEnabled and emailVerified show that "password" and "email" as mere parts
    // do not.
    const struct
    {
        const char* key;
        bool secret;
    } cases[] = {{"email", true},          {"Account\\EMail", true},         {"password", true},
                 {"Plugin/2/token", true}, {"refreshTokenExpiry ", true},    {"savePasswordEnabled", false},
                 {"emailVerified", false}, {"General\\screenshotDir", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Diag::isSecretKey(QLatin1String(c.key)), c.secret) << c.key;
}

TEST_F(SupportDiagnosticsTest, TheEnvironmentReportDescribesTheMachine)
{
    const QString path = Diag::writeEnvironmentLog(log.path(), &hub->lipSyncManager()->soundServer());
    EXPECT_EQ(path, report());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("CPU:"))) << text.toStdString();
    // The leading newline in each text demands that the label starts a line of its own.
    for (const char* line : {"\nmemory: MemTotal:", "\nstorage:", "\nPlatform:"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;

    // A folder that cannot be written to gives the path and a warning.
    LogCapture capture;
    // Nothing creates this folder, so opening the report fails. The path comes back all the same,
    // which means that a returned path is no proof of a written file. The null sound server is
    // accepted too.
    const QString missing = log.filePath(QStringLiteral("missing"));
    EXPECT_EQ(Diag::writeEnvironmentLog(missing, nullptr), missing + QStringLiteral("/environment.log"));
    EXPECT_TRUE(capture.warnings().join(u'\n').contains(QStringLiteral("can't open file")));
}

TEST_F(SupportDiagnosticsTest, TheLogArchiveHoldsTheLogsAndShowsItsFolder)
{
    writeFile(log.filePath(QStringLiteral("crash.dmp")), "dump");
    // A log that cannot be read as a file is left out; the others are packed.
    ASSERT_TRUE(log.mkpath(QStringLiteral("log.2.txt")));
    QTemporaryDir saved;
    const QString path = saved.filePath(QStringLiteral("support.zip"));
    QString proposed;
    // The answer is prepared first because the dialog opens inside createLogZip().
    answerSaveDialog(path, &proposed);
    options->createLogZip();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    ASSERT_TRUE(answered);
    // The suggested name holds the current time, which the test cannot know. It therefore compares
    // the length, 3 + 14 + 4 = 21 characters, and the prefix.
    EXPECT_EQ(QFileInfo(proposed).fileName().size(), QStringLiteral("log20260102030405.zip").size());
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("log")));
    // The folder is opened some time after the dialog closes, so the event loop has to run until
    // the handler has been called.
    ASSERT_TRUE(waitUntil([&] { return opened.urls.size() == 1; }));
    // It is the folder around the archive that is shown, not the archive itself.
    EXPECT_EQ(opened.urls.at(0), QUrl::fromLocalFile(saved.path()));
    EXPECT_FALSE(QFile::exists(report()));

    const QList<Framework::ArchiveEntry> entries = Framework::unzipOnMemory(path);
    // log.2.txt is missing here on purpose: it is a directory in this test, and it must neither be
    // packed nor stop the rest.
    QStringList expected{QStringLiteral("crash.dmp"),
                         QStringLiteral("environment.log"),
                         QStringLiteral("log.1.txt"),
                         QStringLiteral("log.txt"),
                         QFileInfo(Settings::path()).fileName(),
                         QFileInfo(QSettings().fileName()).fileName()};
    // names() returns a sorted list, and the places of the two settings files depend on their
    // names.
    expected.sort();
    EXPECT_EQ(names(entries), expected);
    EXPECT_EQ(contentOf(entries, QStringLiteral("log.txt")), "current run\n");
    EXPECT_TRUE(contentOf(entries, QStringLiteral("environment.log")).startsWith("CPU:"));
    expectSettingsWithoutSecrets(entries);
}

TEST_F(SupportDiagnosticsTest, ACancelledOrFailedArchiveLeavesNoArchive)
{
    QSignalSpy messages(options.get(), &Qml::OptionContext::userMessageRequested);
    // An empty path stands for the user pressing cancel.
    answerSaveDialog(QString());
    options->createLogZip();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    ASSERT_TRUE(answered);
    // The report stays for the next operation to overwrite.
    EXPECT_TRUE(QFile::exists(report()));
    // Cancelling is the user's own choice, so no message follows it.
    EXPECT_TRUE(messages.isEmpty());

    // A save path whose folder is gone: the user hears of it, the report goes.
    QTemporaryDir saved;
    // The folder "gone" is never created, so writing the archive fails after the dialog was
    // accepted.
    answerSaveDialog(saved.filePath(QStringLiteral("gone/support.zip")));
    LogCapture capture;
    options->createLogZip();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    ASSERT_TRUE(answered);
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 1; }));
    // Only the start is fixed, the words saying that creation failed; the text may go on with a
    // reason.
    EXPECT_TRUE(messages.at(0).at(0).toString().startsWith(QStringLiteral("作成に失敗しました。 ")))
        << messages.at(0).at(0).toString().toStdString();
    EXPECT_FALSE(QFile::exists(report()));
    // This covers both attempts above: neither the cancelled nor the failed one shows a folder.
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(
        capture.warnings().join(u'\n').contains(QStringLiteral("Failed to create log zip file. Exception:")));

    // Without a log folder no dialog opens.
    ASSERT_TRUE(log.removeRecursively());
    // No dialog answer is prepared for this call, because it has to return before it gets that
    // far. `capture` still holds the earlier warning, so the check looks for this one's own text.
    options->createLogZip();
    EXPECT_TRUE(capture.warnings().join(u'\n').contains(
        QStringLiteral("OptionContext::createLogZip: log directory not found.")));
}

TEST_F(SupportDiagnosticsTest, CrashLogsReachTheFileServiceEachWithItsOwnAnswer)
{
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    writeFile(log.filePath(QStringLiteral("crash.dmp")), "dump");
    QSignalSpy messages(options.get(), &Qml::OptionContext::userMessageRequested);
    // The second upload starts before the event loop has handled the first one's answer, so two
    // are under way together and each has to match its own answer.
    options->uploadCrashLog();
    options->uploadCrashLog();
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 2; }));
    for (const QList<QVariant>& message : messages)
    {
        EXPECT_EQ(message.at(0).toString(),
                  QStringLiteral("送信に成功しました。ご協力ありがとうございます。"));
        EXPECT_EQ(message.at(1).toString(), QString());
    }
    // Both uploads write the same report path, and nothing may be left there once both are
    // answered.
    EXPECT_FALSE(QFile::exists(report()));

    const QDir stored(standin.dataDir() + QStringLiteral("/data/storage/error-logs"));
    const QStringList uploads = stored.entryList(QDir::Files);
    // The assertion has to stop the test on a wrong count, as first() needs a list that is not
    // empty.
    ASSERT_EQ(uploads.size(), 2);
    const QList<Framework::ArchiveEntry> entries = Framework::unzipOnMemory(stored.filePath(uploads.first()));
    // crash.dmp lies in the log folder but is not expected: the upload carries logs, report and
    // settings, without dumps.
    QStringList expected{QStringLiteral("environment.log"), QStringLiteral("log.1.txt"),
                         QStringLiteral("log.txt"), QFileInfo(Settings::path()).fileName(),
                         QFileInfo(QSettings().fileName()).fileName()};
    expected.sort();
    EXPECT_EQ(names(entries), expected);
    expectSettingsWithoutSecrets(entries);

    // Each upload heard its answer once and stopped listening: answers repeated for any id of
    // this run reach no one.
    for (int id = 0; id < 64; ++id)
    {
        Q_EMIT hub->uploadManager()->uploaded(id);
        Q_EMIT hub->uploadManager()->uploadFailed(id);
    }
    // The loop emitted 128 signals, two for each of 64 ids. A connection left over from either
    // upload would have added a message.
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(SupportDiagnosticsTest, AFailedOrRefusedUploadIsReportedAsAFailure)
{
    // One spy spans both blocks, so the second failure is message number two. Each block has its
    // own service, and the first is gone before the second starts.
    QSignalSpy messages(options.get(), &Qml::OptionContext::userMessageRequested);
    {
        // The service refuses the key.
        Testing::OnlineStandin standin({{QStringLiteral("storageKey"), QStringLiteral("not-ours")}});
        ASSERT_TRUE(standin.started());
        options->uploadCrashLog();
        ASSERT_TRUE(waitUntil([&] { return messages.size() == 1; }));
        EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("送信に失敗しました。"));
    }
    {
        // 4 MiB that do not compress are more than an upload may carry.
        Testing::OnlineStandin standin;
        ASSERT_TRUE(standin.started());
        // The bytes may start uninitialized because the next line overwrites them all: 4 << 20 is
        // 4194304 bytes, or 1048576 values of four bytes. The fixed seed gives the same noise on
        // each run.
        QByteArray noise(4 << 20, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        // The name follows the pattern of the rotated logs, which is how the noise gets into the
        // upload.
        writeFile(log.filePath(QStringLiteral("log.3.txt")), noise);
        options->uploadCrashLog();
        ASSERT_TRUE(waitUntil([&] { return messages.size() == 2; }));
        EXPECT_EQ(messages.at(1).at(0).toString(), QStringLiteral("送信に失敗しました。"));
        EXPECT_FALSE(QFile::exists(report()));
        // The upload leaves no partial file behind in the service's storage.
        EXPECT_TRUE(QDir(standin.dataDir() + QStringLiteral("/data/storage/error-logs"))
                        .entryList(QDir::Files)
                        .isEmpty());
    }
}

// Without a hub there is no upload manager to use, so the call ends with a warning in the log and
// no message to the user.
TEST(SupportDiagnosticsWithoutHub, NothingIsSent)
{
    Qml::OptionContext options(nullptr);
    QSignalSpy messages(&options, &Qml::OptionContext::userMessageRequested);
    LogCapture capture;
    options.uploadCrashLog();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(capture.warnings().join(u'\n').contains(
        QStringLiteral("OptionContext::uploadCrashLog: VevoCore is null")));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
