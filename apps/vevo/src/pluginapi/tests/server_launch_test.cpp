// The host's server start, the launch of registered programs and the catalogue's downloads, on
// an offscreen hub with its private home.

#include "hub_fixture.hpp"
#include "online/download_manager.hpp"
#include "opened_folders.hpp"
#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "settings/settings.hpp"
#include "test_support.hpp"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using DRole = ApiPluginDownloadList::Role;

// Milliseconds. It only bounds the wait for a started program's record: argumentsOf goes on as
// soon as the record is there, so a high value costs time only when a test fails.
constexpr int longWait = 30000;

// The tests work on the manager of the fixture's hub and share three helpers: recordingProgram
// puts a script on disk, registeredProgram describes it as the manager stores it, and argumentsOf
// reads what the script was started with.
class ServerLaunchTest : public HubTest
{
protected:
    ServerLaunchTest() : manager(hub->apiPluginManager()) {}

    // A program that writes its arguments, one a line, into the file beside it, then ends.
    QString recordingProgram(const QString& name)
    {
        const QString path = environment.home.filePath(name);
        // Written aside and moved, so that a reader never sees half of it.
        writeFile(path, QStringLiteral(
                            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n")
                            .toUtf8());
        // This sets the whole permission set, not just one more bit. Without the owner's execute
        // bit the system would refuse to start the script, and a missing record would say nothing
        // about the manager's choice.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The token doubles as the name. The hash is taken from the file as it is at this call, so a
    // program rewritten afterwards no longer matches its entry; the launch test relies on that.
    ApiPluginData registeredProgram(const QString& token, const QString& path)
    {
        ApiPluginData data;
        data.token = token;
        data.name = token;
        data.enabled = true;
        data.programData = {true, path, fileHash(path, QCryptographicHash::Sha256)};
        return data;
    }

    static QStringList argumentsOf(const QString& program)
    {
        QFile file(program + QStringLiteral(".args"));
        // Waits for content as well as existence. On a timeout or a failed open the list is empty,
        // so the caller's comparison fails instead of the test hanging.
        if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, longWait) ||
            !file.open(QIODevice::ReadOnly))
        {
            return {};
        }
        // A record of "-l\n-p\n4000\n" gives {"-l", "-p", "4000"}: skipping empty parts drops the
        // one after the last newline. An empty argument would be dropped too.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Borrowed from the hub, which the base class has already made when the constructor reads it.
    // It dangles after hub.reset().
    ApiPluginManager* manager;
};

TEST_F(ServerLaunchTest, AHeldPortIsReplacedAndSavedAndOnlyTheUnchangedEnabledProgramsStart)
{
    // Port 0 lets the system pick a free port. The holder keeps listening to the end of the test,
    // so the manager is configured with a port that is taken when it starts.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(manager->setPort(holder.serverPort()));

    const QString kept = recordingProgram(QStringLiteral("kept.sh"));
    const QString replaced = recordingProgram(QStringLiteral("replaced.sh"));
    const QString disabled = recordingProgram(QStringLiteral("disabled.sh"));
    manager->append(registeredProgram(QStringLiteral("k"), kept));
    manager->append(registeredProgram(QStringLiteral("r"), replaced));
    ApiPluginData off = registeredProgram(QStringLiteral("d"), disabled);
    off.enabled = false;
    manager->append(off);
    // Rewritten after its hash went into the entry. The new script would also leave an .args file,
    // so a wrong launch would show.
    writeFile(replaced, "#!/bin/sh\nprintf 'changed\\n' > \"$0.args\"\n");

    QSignalSpy port(manager, &ApiPluginManager::portChanged);
    QSignalSpy listening(manager, &ApiPluginManager::listeningChanged);
    // Two spies count their own signals but can't tell which came first, so both signals also
    // write into one list.
    QList<QByteArray> order;
    QObject::connect(manager, &ApiPluginManager::portChanged, [&] { order.append("port"); });
    QObject::connect(manager, &ApiPluginManager::listeningChanged, [&] { order.append("listening"); });
    manager->start();
    ASSERT_TRUE(manager->isListening());
    ASSERT_EQ(port.count(), 1);
    EXPECT_NE(port.first().first().toInt(), int(holder.serverPort()));
    EXPECT_EQ(manager->port(), port.first().first().toInt());
    // With the port announced first, whoever reacts to listeningChanged already reads the adopted
    // port.
    EXPECT_EQ(order, (QList<QByteArray>{"port", "listening"}));

    EXPECT_EQ(argumentsOf(kept), (QStringList{"-l", "-p", QString::number(manager->port())}));
    // The others never ran: the replaced one would have written its line by now too.
    EXPECT_FALSE(QFile::exists(replaced + QStringLiteral(".args")));
    EXPECT_FALSE(QFile::exists(disabled + QStringLiteral(".args")));

    // A second start does nothing.
    manager->start();
    EXPECT_EQ(listening.count(), 1);
    EXPECT_EQ(port.count(), 1);

    // The adopted port is what the settings keep for the next run.
    hub->settings()->save();
    hub.reset();
    // The hub's secrets outlive it in secretEntries. A copy goes into the new store, so the second
    // Settings loads with the same secrets as the first.
    auto store = std::make_unique<MemorySecretStore>();
    store->entries = *secretEntries;
    Settings saved(nullptr, std::move(store));
    saved.load();
    // This manager is never started, so the port it reports can only come from the loaded
    // settings, not from a new search for a free one.
    ApiPluginManager next;
    saved.setupApiPlugin(&next);
    EXPECT_EQ(next.port(), port.first().first().toInt());
}

TEST_F(ServerLaunchTest, TheCatalogueGivesRowsWhoseProgramsStayInsideTheirOwnFolder)
{
    const auto entry = [](const char* name, const char* file, const char* program, int daysAgo)
    {
        return QJsonObject{
            {"name", name},
            {"file", file},
            {"program", program},
            {"version", "1.2.3"},
            {"date", QDate::currentDate().addDays(-daysAgo).toString(QStringLiteral("yyyyMMdd"))}};
    };
    // The ages 29 and 30 days lie on either side of the limit for isNew. The last three programs
    // try to leave their folder by a parent step, by an absolute path and by a backslash.
    const QJsonArray plugins{entry("Sample", "sample.beta.zip", "bin/run", 29),
                             entry("Old", "old.zip", "run", 30), entry("Up", "up.zip", "../escape", 0),
                             entry("Abs", "abs.zip", "/usr/bin/env", 0),
                             entry("Back", "back.zip", "a\\b", 0)};
    ASSERT_TRUE(
        hub->downloadManager()->setUpdateInfoJson(QJsonDocument(QJsonObject{{"plugins", plugins}}).toJson()));
    ApiPluginDownloadList* list = manager->downloadList();
    ASSERT_EQ(list->rowCount(), 5);
    const ApiPluginDownloadData sample = list->get(0);
    EXPECT_EQ(sample.programPath, userPluginDir() + QStringLiteral("/selvo_official_sample/bin/run"));
    // The entry names no developer, so the row falls back to this text.
    EXPECT_EQ(sample.developer, QStringLiteral("Unknown"));
    EXPECT_EQ(sample.version, QStringLiteral("1.2.3"));
    EXPECT_TRUE(sample.downloadPath.toString().endsWith(QStringLiteral("/plugins/sample.beta.zip")));
    EXPECT_TRUE(sample.isNew);
    EXPECT_FALSE(list->get(1).isNew);
    // The bad entries keep their rows, which leaves the row numbers in step with the catalogue;
    // only their program path is emptied.
    for (int row = 2; row < 5; ++row)
    {
        EXPECT_TRUE(list->get(row).programPath.isEmpty()) << row;
    }

    // Removing deletes the plug-in's own folder and nothing outside the plug-in folder.
    const QString folder = userPluginDir() + QStringLiteral("/selvo_official_sample/bin");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(sample.programPath, "x");
    QSignalSpy changed(list, &ApiPluginDownloadList::dataChanged);
    manager->removePlugin(0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(userPluginDir()));
    // One removal reports one change, and the row itself stays in the list as not downloaded.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(list->get(0).isDownloaded);
    // Row 1's program was never put on disk, and rows 2 to 4 have no path. An empty path must not
    // be taken for the plug-in folder itself, which the check below would find gone.
    for (int row = 1; row < 5; ++row)
    {
        manager->removePlugin(row); // no program path, or one outside: nothing
    }
    EXPECT_TRUE(QFileInfo::exists(userPluginDir()));
}

TEST_F(ServerLaunchTest, RemovalRefusesAFolderThatLinksOutOfThePluginFolder)
{
    const QString outside = environment.home.filePath(QStringLiteral("precious"));
    ASSERT_TRUE(QDir().mkpath(outside));
    writeFile(outside + QStringLiteral("/run"), "keep");
    ASSERT_TRUE(QDir().mkpath(userPluginDir()));
    // The link's own path lies inside the plug-in folder; only following it shows that the files
    // are elsewhere.
    ASSERT_TRUE(QFile::link(outside, userPluginDir() + QStringLiteral("/selvo_official_link")));
    const QJsonArray plugins{QJsonObject{{"name", "Link"}, {"file", "link.zip"}, {"program", "run"}}};
    ASSERT_TRUE(
        hub->downloadManager()->setUpdateInfoJson(QJsonDocument(QJsonObject{{"plugins", plugins}}).toJson()));
    // The program is found through the link, so the refusal below can't be put down to a plug-in
    // that isn't there.
    ASSERT_TRUE(manager->downloadList()->get(0).isDownloaded);
    manager->removePlugin(0);
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/run")));
    EXPECT_TRUE(manager->downloadList()->get(0).isDownloaded);
}

TEST_F(ServerLaunchTest, FoldersOpenOnTheDesktopOnlyForProgramsThatAreThere)
{
    OpenedFolders opened;
    const QString program = recordingProgram(QStringLiteral("tool.sh"));
    manager->append(registeredProgram(QStringLiteral("t"), program));
    ApiPluginData gone =
        registeredProgram(QStringLiteral("g"), environment.home.filePath(QStringLiteral("gone/run")));
    manager->append(gone);
    manager->openParentDirectory(0);
    manager->openParentDirectory(1); // no such file
    manager->openParentDirectory(7); // no such row
    // Only row 0 opened something. Its script lies directly in the private home, so the home is
    // the parent folder expected.
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(environment.home.path()));

    // A row of the catalogue opens where its program goes, there or not yet.
    const QJsonArray plugins{QJsonObject{{"name", "Later"}, {"file", "later.zip"}, {"program", "bin/run"}}};
    ASSERT_TRUE(
        hub->downloadManager()->setUpdateInfoJson(QJsonDocument(QJsonObject{{"plugins", plugins}}).toJson()));
    // Nothing has created this folder, yet the request still goes out, unlike for the registered
    // program that is gone.
    manager->openDownloadDirectory(0);
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls.last(),
              QUrl::fromLocalFile(userPluginDir() + QStringLiteral("/selvo_official_later/bin")));
    // A plug-in without a connection has no launch button to hear about.
    manager->notifyLaunchButtonClicked(0);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
