/*
 * Checks how the maintenance tool's output becomes Package values, how Adapter drives the tool as
 * a child program, and how the manager on top of it reports the root package's versions. Most
 * adapter and manager tests start an OnlineStandin, build a ToolFolder from its configuration, and
 * then create the object under test, which first probes the tool with --version. A refresh then
 * runs list, search and check-updates one after another, and its results arrive as signals while
 * waitUntil waits. The calls the tool has logged show what was really run, so several tests
 * compare their number and arguments.
 */
#include "online/maintenance_tool.hpp"
#include "online/maintenance_tool_adapter.hpp"

#include "standin_fixture.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

namespace Tavrin::Selvo
{
namespace
{

using MaintenanceTool::Adapter;
using MaintenanceTool::Output;
using MaintenanceTool::Package;
using MaintenanceTool::readPackages;
using Testing::OnlineStandin;
using Testing::ToolFolder;
using Testing::waitUntil;
using vevo::testsupport::LogCapture;

// The tests use this package as the program's own: it is the one installed, offered and updated.
const QString root = QStringLiteral("com.tavrin.selvo.vevo");

// Covers the three kinds of output, each with its own enclosing element and its own meaning for
// the attributes.
TEST(MaintenanceToolOutputTest, PackagesAreReadAfterTheMarker)
{
    // The log lines ahead of the marker are not XML: "<odd>" is never closed. A parser fed from
    // the first byte would fail there, so reading has to begin at <localpackages>.
    const QByteArray installed =
        "[0] Arguments: list\n[1] <odd> log line\n<localpackages>\n"
        " <package name=\"a\" displayname=\"A\" version=\"1.0\" uncompressedsize=\"10\" "
        "dependencies=\"b,c,x\"/>\n"
        " <package name=\"b\" displayname=\"B\" version=\"2.0\" uncompressedsize=\"20\"/>\n"
        " <package name=\"c\" displayname=\"C\" version=\"3.0\" uncompressedsize=\"lots\"/>\n"
        "</localpackages>\n";
    QList<Package> packages = readPackages(installed, Output::Installed);
    ASSERT_EQ(packages.size(), 3);
    EXPECT_EQ(packages.at(0).packageName, QStringLiteral("a"));
    EXPECT_EQ(packages.at(1).displayName, QStringLiteral("B"));
    EXPECT_EQ(packages.at(2).installedVersion, QStringLiteral("3.0"));
    // The version attribute of an installed package fills installedVersion alone; latestVersion
    // stays unset, which differs from an empty string.
    EXPECT_FALSE(packages.at(0).latestVersion);
    EXPECT_EQ(packages.at(2).size, 0u); // not a number
    // Works in place on the whole list, because a dependency's size can only be looked up among
    // the packages that were read with it.
    MaintenanceTool::addDependencySizes(packages);
    EXPECT_EQ(packages.at(0).totalSize, 30u); // own 10 + b 20 + c 0; x is not in the list
    EXPECT_EQ(packages.at(1).totalSize, 20u);

    // Output that breaks off or is malformed keeps the packages completed before the break: in
    // "cut off" the element of a is whole and that of b is not, so one is returned. Missing
    // markers and empty output give an empty list, not a failure.
    const struct
    {
        const char* name;
        QByteArray output;
        Output kind;
        qsizetype count;
    } cases[] = {
        {"empty", "", Output::Installed, 0},
        {"no marker", "[3] There are currently no updates available.\n", Output::Updates, 0},
        {"cut off", "<availablepackages><package name=\"a\" version=\"1\"/><package name=\"b\" vers",
         Output::Available, 1},
        {"broken after one", "<updates><update id=\"a\" name=\"A\"/><update id=>", Output::Updates, 1},
        {"other elements ignored", "<availablepackages><note/><package name=\"a\"/></availablepackages>",
         Output::Available, 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(readPackages(c.output, c.kind).size(), c.count) << c.name;
    }

    // Updates name their attributes differently: id is the package name, name is the display name,
    // and size goes straight into totalSize without addDependencySizes.
    const QList<Package> updates = readPackages(
        "x\n<updates><update name=\"selvo VEVO\" version=\"2.5.2\" size=\"7\" id=\"com.x\"/></updates>",
        Output::Updates);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.front().packageName, QStringLiteral("com.x"));
    EXPECT_EQ(updates.front().displayName, QStringLiteral("selvo VEVO"));
    EXPECT_EQ(updates.front().latestVersion, QStringLiteral("2.5.2"));
    EXPECT_EQ(updates.front().totalSize, 7u);

    // For offered packages version means the latest one. The installed version has an attribute of
    // its own, and where that is absent, as for b, the field stays unset.
    const QList<Package> offered = readPackages(
        "<availablepackages><package name=\"a\" displayname=\"A\" version=\"2\" installedVersion=\"1\"/>"
        "<package name=\"b\" displayname=\"B\" version=\"2\"/></availablepackages>",
        Output::Available);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(0).installedVersion, QStringLiteral("1"));
    EXPECT_FALSE(offered.at(1).installedVersion);
}

// Versions compare number by number, not as text: 2.10.0 is newer than 2.9.9 although "1" sorts
// before "9". A trailing zero does not count, so 1.2.0 is as new as 1.2.
TEST(MaintenanceToolOutputTest, LatestComparesVersionNumbers)
{
    // If either version is unset the answer is false, so a package that is not installed, or not
    // offered, is never reported as the latest.
    const struct
    {
        std::optional<QString> installed;
        std::optional<QString> latest;
        bool isLatest;
    } cases[] = {
        {QStringLiteral("1.2.0"), QStringLiteral("1.2"), true},
        {QStringLiteral("1.2"), QStringLiteral("1.2.1"), false},
        {QStringLiteral("2.5.1"), QStringLiteral("2.5.1"), true},
        {QStringLiteral("2.10.0"), QStringLiteral("2.9.9"), true},
        {std::nullopt, QStringLiteral("1.0"), false},
        {QStringLiteral("1.0"), std::nullopt, false},
    };
    for (const auto& c : cases)
    {
        Package package;
        package.installedVersion = c.installed;
        package.latestVersion = c.latest;
        // The dash appears just in the failure message, in place of an unset version.
        EXPECT_EQ(package.isLatest(), c.isLatest)
            << c.installed.value_or(QStringLiteral("-")).toStdString() << " "
            << c.latest.value_or(QStringLiteral("-")).toStdString();
    }
}

using Testing::toolConfig;

// Closes the arguments of list, search and check-updates; the update command is run without it.
const QString log = QStringLiteral("LogFileName=NotExistDir/InstallationLog.txt");

// Waits for the tool's answer to its first probe; true when it made the adapter ready.
bool answered(const Adapter& adapter)
{
    // The result of the wait is not needed: if time runs out the state is still WaitingForTool,
    // and the comparison below gives false as it does for NotFound.
    waitUntil([&] { return adapter.state() != Adapter::WaitingForTool; });
    return adapter.state() == Adapter::Ready;
}

// Follows one refresh from updatePackages to allPackagesUpdated, through the signals the adapter
// sends and the calls the tool logs.
TEST(MaintenanceToolAdapterTest, RefreshRunsTheThreeCommandsInOrder)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    ToolFolder tool(toolConfig(standin, QStringLiteral("2.5.1")));
    Adapter adapter(tool.path());
    ASSERT_TRUE(answered(adapter));
    EXPECT_EQ(adapter.targetDirectory(), QDir(tool.folder()).absolutePath());
    EXPECT_TRUE(adapter.version().startsWith(QStringLiteral("maintenance tool stand-in ")))
        << adapter.version().toStdString();
    // The listeners are connected after the first probe has been answered, so the list holds the
    // signals of the refresh alone.
    QStringList order;
    for (const auto& [signal, name] :
         {std::pair{&Adapter::ready, "ready"}, std::pair{&Adapter::maintenanceToolUpdated, "updated"}})
    {
        // The name is copied into the lambda because the structured binding ends with each turn of
        // the loop, long before the signal comes.
        QObject::connect(&adapter, signal, &adapter,
                         [&order, name = name] { order.append(QLatin1String(name)); });
    }
    QObject::connect(&adapter, &Adapter::localPackagesUpdated,
                     [&] { order.append(QStringLiteral("local")); });
    QObject::connect(&adapter, &Adapter::remotePackagesUpdated,
                     [&] { order.append(QStringLiteral("remote")); });
    QObject::connect(&adapter, &Adapter::updatablePackagesUpdated,
                     [&] { order.append(QStringLiteral("updatable")); });
    QObject::connect(&adapter, &Adapter::allPackagesUpdated, [&] { order.append(QStringLiteral("all")); });
    // Connected after the lambda above. Qt calls listeners in the order of connection, so once
    // this spy has counted the signal, "all" is already in the list.
    QSignalSpy all(&adapter, &Adapter::allPackagesUpdated);

    // Were the second call queued or run as well, the signals would repeat and the tool would log
    // more than four calls.
    adapter.updatePackages();
    adapter.updatePackages(); // busy: ignored
    ASSERT_TRUE(waitUntil([&] { return all.count() == 1; }));
    // The adapter becomes ready again after each command and before that command's result is
    // announced. "updated" is absent, as it belongs to an update of the tool and not to a refresh.
    EXPECT_EQ(order, (QStringList{"ready", "local", "ready", "remote", "ready", "updatable", "all"}));
    const QList<Package> packages = all.at(0).at(0).value<QList<Package>>();
    // The signal carries the lists joined but not merged, so the root package appears twice: first
    // as offered, last as installed.
    ASSERT_EQ(packages.size(), 3); // two offered, then the installed one
    EXPECT_EQ(packages.at(0).packageName, root);
    EXPECT_EQ(packages.at(2).packageName, root);
    // The offered root package counts its runtime dependency.
    EXPECT_EQ(packages.at(0).totalSize, 183500800u + 52428800u);

    // Looking a package up by name merges its entries: 2.5.1 comes from the installed list and
    // 2.5.2 from the repository, hence it is not the latest. An unknown name gives an empty
    // package.
    const Package merged = adapter.package(root);
    EXPECT_EQ(merged.installedVersion, QStringLiteral("2.5.1"));
    EXPECT_EQ(merged.latestVersion, QStringLiteral("2.5.2"));
    EXPECT_FALSE(merged.isLatest());
    EXPECT_TRUE(adapter.package(QStringLiteral("none")).isEmpty());

    // The version is the answer of the first probe: it asks the tool nothing more.
    const QList<QStringList> calls = tool.calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls.at(0), QStringList{"--version"});
    EXPECT_EQ(calls.at(1), (QStringList{"list", "--verbose", "--show-virtual-components",
                                        "--set-temp-repository", "", log}));
    EXPECT_EQ(calls.at(2), (QStringList{"search", "--verbose", "--show-virtual-components",
                                        "--set-temp-repository", "", log}));
    // Unlike list and search, check-updates is run without --show-virtual-components.
    EXPECT_EQ(calls.at(3), (QStringList{"check-updates", "--verbose", "--set-temp-repository", "", log}));

    // Installed already: nothing runs.
    adapter.install(root);
    EXPECT_EQ(adapter.state(), Adapter::Ready);
    EXPECT_EQ(tool.calls().size(), 4);
}

// The list command succeeds and search exits with 1, so the refresh stops halfway. Error is a
// final state: nothing that follows brings the adapter back or starts the tool again.
TEST(MaintenanceToolAdapterTest, AFailedCommandEndsInErrorForGood)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    ToolFolder tool(
        toolConfig(standin, QStringLiteral("2.5.1"), {{"exitCodes", QJsonObject{{"search", 1}}}}));
    Adapter adapter(tool.path());
    ASSERT_TRUE(answered(adapter));
    QSignalSpy failed(&adapter, &Adapter::errorOccured);
    QSignalSpy all(&adapter, &Adapter::allPackagesUpdated);
    adapter.updatePackages();
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(adapter.state(), Adapter::Error);
    // Taken after the failure, so that the comparison below shows whether the later calls started
    // anything.
    const qsizetype calls = tool.calls().size();
    adapter.updatePackages();
    EXPECT_FALSE(adapter.update(root));
    // The first probe did deliver a version, but in the Error state the adapter no longer gives it
    // out.
    EXPECT_TRUE(adapter.version().isEmpty());
    EXPECT_EQ(tool.calls().size(), calls);
    EXPECT_EQ(failed.count(), 1);
    // The result of the list command alone is not passed on as a complete refresh.
    EXPECT_EQ(all.count(), 0);
}

// Once the update command has ended, the adapter probes the tool repeatedly until it answers. The
// state is Updating meanwhile, and the wait runs through the event loop.
TEST(MaintenanceToolAdapterTest, AfterAnUpdateTheToolIsWaitedForWithoutBlocking)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    ToolFolder tool(toolConfig(standin, QStringLiteral("2.5.1"), {{"silentProbesAfterUpdate", 3}}));
    Adapter adapter(tool.path());
    ASSERT_TRUE(answered(adapter));
    // An update needs a refresh first, since the adapter learns from it which packages can be
    // updated. Until then the call is refused and nothing runs.
    EXPECT_FALSE(adapter.update(root)); // not known as updatable yet
    QSignalSpy all(&adapter, &Adapter::allPackagesUpdated);
    adapter.updatePackages();
    ASSERT_TRUE(waitUntil([&] { return all.count() == 1; }));

    QStringList order;
    QObject::connect(&adapter, &Adapter::maintenanceToolUpdated,
                     [&] { order.append(QStringLiteral("updated")); });
    QObject::connect(&adapter, &Adapter::ready, [&] { order.append(QStringLiteral("ready")); });
    ASSERT_TRUE(adapter.update(root));
    EXPECT_EQ(adapter.state(), Adapter::Updating);
    // Refused because the first update is still running; a second one would otherwise be started
    // beside it.
    EXPECT_FALSE(adapter.update(root));
    // Waiting for two signals covers the whole way back: the tool has answered again, and the
    // adapter is ready.
    ASSERT_TRUE(waitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{"updated", "ready"}));
    EXPECT_EQ(adapter.state(), Adapter::Ready);
    const QList<QStringList> calls = tool.calls();
    const QStringList update{"update",
                             root,
                             "--verbose",
                             "--accept-licenses",
                             "--default-answer",
                             "--confirm-command",
                             "--set-temp-repository",
                             ""};
    // Has to hold before the index is used, since indexOf gives -1 for a missing entry. Here the
    // first probe and the refresh take indexes 0 to 3, the update is 4, and 9 calls in all leave 9
    // - 4 - 1 = 4 after it.
    ASSERT_TRUE(calls.contains(update));
    // Three silent probes and the one that answered.
    EXPECT_EQ(calls.size() - calls.indexOf(update) - 1, 4);

    // The installed list now shows the new version.
    all.clear();
    // The spy was cleared above, so a count of one now means this second refresh and not the
    // earlier one.
    adapter.updatePackages();
    ASSERT_TRUE(waitUntil([&] { return all.count() == 1; }));
    // Needs both versions to be set, so it also shows that the refresh still finds the package in
    // the repository.
    EXPECT_TRUE(adapter.package(root).isLatest());
}

// The counterpart of the test above: the tool stays silent for more probes than the adapter is
// willing to make.
TEST(MaintenanceToolAdapterTest, AToolThatNeverAnswersAfterAnUpdateEndsInError)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // The number stands for "never" and must stay above Adapter::maximumToolWaits; below it the
    // tool would answer in time and the update would succeed.
    ToolFolder tool(toolConfig(standin, QStringLiteral("2.5.1"), {{"silentProbesAfterUpdate", 1000}}));
    Adapter adapter(tool.path());
    ASSERT_TRUE(answered(adapter));
    QSignalSpy all(&adapter, &Adapter::allPackagesUpdated);
    adapter.updatePackages();
    ASSERT_TRUE(waitUntil([&] { return all.count() == 1; }));
    QSignalSpy failed(&adapter, &Adapter::errorOccured);
    QSignalSpy updated(&adapter, &Adapter::maintenanceToolUpdated);
    ASSERT_TRUE(adapter.update(root));
    // The adapter spends all its probes before it gives up, so this wait gets a far longer limit
    // than the default.
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }, std::chrono::minutes(3)));
    // The update command itself ended, but without an answer from the tool the update is not
    // announced.
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(adapter.state(), Adapter::Error);
    const QList<QStringList> calls = tool.calls();
    const qsizetype update =
        calls.indexOf(QStringList{"update", root, "--verbose", "--accept-licenses", "--default-answer",
                                  "--confirm-command", "--set-temp-repository", ""});
    // Guards the subtraction below: with -1 for a missing update call, the count of probes would
    // be meaningless.
    ASSERT_GE(update, 0);
    EXPECT_EQ(calls.size() - update - 1, Adapter::maximumToolWaits);
}

// NotFound is a resting state: the calls made below are accepted, do nothing and leave the state
// as it is.
TEST(MaintenanceToolAdapterTest, AMissingToolLeavesTheAdapterInert)
{
    // The folder is empty, so the path given to the adapter names no file.
    const QTemporaryDir folder;
    // Has to exist before the adapter, or warnings written while the adapter is being created
    // would be missed.
    const LogCapture logged;
    Adapter adapter(folder.filePath(QStringLiteral("maintenancetool")));
    EXPECT_FALSE(answered(adapter));
    EXPECT_EQ(adapter.state(), Adapter::NotFound);
    EXPECT_EQ(logged.countWarnings(QStringLiteral(
                  "MaintenanceTool for selvo VEVO is not found. Please check the install folder.")),
              1);
    // A second warning gives the path that was tried. Its opening quotation mark is part of the
    // text searched for.
    EXPECT_EQ(logged.countWarnings(QStringLiteral("MaintenanceTool: \"") +
                                   folder.filePath(QStringLiteral("maintenancetool"))),
              1);
    EXPECT_TRUE(adapter.version().isEmpty());
    EXPECT_FALSE(adapter.update(root));
    adapter.updatePackages();
    adapter.install(root);
    EXPECT_EQ(adapter.state(), Adapter::NotFound);

    // The manager takes the folder and not the tool's path. With no tool in it, reset and
    // setupUpdate must do nothing, and latestVersion stays empty without a signal.
    QNetworkAccessManager network;
    Vevo::MaintenanceTool manager(&network, nullptr, folder.path());
    QSignalSpy changed(&manager, &Vevo::MaintenanceTool::latestVersionChanged);
    manager.reset();
    manager.setupUpdate();
    EXPECT_TRUE(manager.latestVersion().isEmpty());
    EXPECT_EQ(manager.networkManager(), &network);
    EXPECT_EQ(changed.count(), 0);
}

// The manager refreshes by itself once it has been created; the test just listens and waits.
TEST(MaintenanceToolManagerTest, ReportsTheRootPackagesVersions)
{
    // The repository then offers the runtime package alone, so the root package has an installed
    // version but no latest one.
    const QJsonArray rootOnlyInstalled{QJsonObject{{"name", "com.tavrin.selvo.runtime"}, {"version", "1.0"}}};
    const struct
    {
        const char* name;
        QString installed;
        QJsonArray offered;
        QString latest;
        int available;
    } cases[] = {
        {"newer offered", QStringLiteral("2.5.1"), {}, QStringLiteral("2.5.2"), 1},
        {"same version", QStringLiteral("2.5.2"), {}, QStringLiteral("2.5.2"), 0},
        {"root only installed", QStringLiteral("2.5.1"), rootOnlyInstalled, QString(), 0},
    };
    for (const auto& c : cases)
    {
        QJsonObject config;
        if (!c.offered.isEmpty())
        {
            config.insert(QStringLiteral("repository"), QJsonObject{{"packages", c.offered}});
        }
        // Each case gets a server, tool folder and manager of its own, so no version known from
        // one case can hide a missing signal in the next.
        OnlineStandin standin(config);
        ASSERT_TRUE(standin.started());
        ToolFolder tool(toolConfig(standin, c.installed));
        QNetworkAccessManager network;
        QStringList order;
        Vevo::MaintenanceTool manager(&network, nullptr, tool.folder());
        // Connecting after construction is early enough, because the tool's answers are handled in
        // the event loop, which first turns in the wait below.
        QObject::connect(&manager, &Vevo::MaintenanceTool::latestVersionChanged,
                         [&] { order.append(QStringLiteral("latest")); });
        QObject::connect(&manager, &Vevo::MaintenanceTool::latestVersionAvailableChanged,
                         [&](bool available)
                         { order.append(available ? QStringLiteral("available") : "gone"); });
        // The manager reads the refresh before any later listener of its adapter.
        auto* adapter = manager.findChild<Adapter*>();
        // The adapter is found as a child object of the manager. Without this check a null pointer
        // would go to the spy.
        ASSERT_NE(adapter, nullptr) << c.name;
        QSignalSpy all(adapter, &Adapter::allPackagesUpdated);
        ASSERT_TRUE(waitUntil([&] { return all.count() == 1; })) << c.name;
        EXPECT_EQ(manager.latestVersion(), c.latest) << c.name;
        // The latest version is announced before its availability. For 2.5.1 against 2.5.2 both
        // signals come, for 2.5.2 against 2.5.2 just the first, and with no version offered
        // neither.
        QStringList expected;
        if (!c.latest.isEmpty())
        {
            expected.append(QStringLiteral("latest"));
        }
        if (c.available)
        {
            expected.append(QStringLiteral("available"));
        }
        EXPECT_EQ(order, expected) << c.name;
    }
}

// A tool that does not answer holds up nothing but the update check: the program goes on while
// it waits, and once the tool answers the check ends as it always did.
TEST(MaintenanceToolManagerTest, AHangingToolHoldsUpOnlyTheUpdateCheck)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // The value is the name of a file in the tool's folder: the probe is held until that file
    // exists, which lets the test choose the moment of the answer.
    ToolFolder tool(toolConfig(standin, QStringLiteral("2.5.1"), {{"holdProbesUntil", "answer"}}));
    QNetworkAccessManager network;
    Vevo::MaintenanceTool manager(&network, nullptr, tool.folder());
    QSignalSpy available(&manager, &Vevo::MaintenanceTool::latestVersionAvailableChanged);
    auto* adapter = manager.findChild<Adapter*>();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->state(), Adapter::WaitingForTool);

    // Counts turns of the event loop. If the adapter blocked while waiting for the tool, the timer
    // could not fire and the count would stand still.
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    // Twenty ticks of 10 ms keep the probe waiting for about 200 ms at least.
    ticker.start(10);
    // The tool has been asked and holds its answer while the event loop turns.
    ASSERT_TRUE(waitUntil([&] { return turns >= 20 && tool.calls().size() == 1; }));
    // While the probe is open there is no version, an update is refused and a reset starts no
    // command, so the tool's log still holds the one call.
    EXPECT_EQ(adapter->state(), Adapter::WaitingForTool);
    EXPECT_TRUE(adapter->version().isEmpty());
    EXPECT_FALSE(adapter->update(root));
    manager.reset(); // not ready: nothing runs
    EXPECT_EQ(tool.calls().size(), 1);

    // Creating the file releases the probe; it needs no content.
    QFile answer(QDir(tool.folder()).filePath(QStringLiteral("answer")));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.close();
    // This signal comes at the end of the chain, after the probe and the whole refresh, so the
    // versions and the four calls can be checked right away.
    ASSERT_TRUE(waitUntil([&] { return available.count() == 1; }));
    EXPECT_TRUE(available.at(0).at(0).toBool());
    EXPECT_EQ(manager.latestVersion(), QStringLiteral("2.5.2"));
    EXPECT_EQ(adapter->state(), Adapter::Ready);
    EXPECT_FALSE(adapter->version().isEmpty());
    EXPECT_EQ(tool.calls().size(), 4); // the probe and the three commands of one refresh
}

// A first probe that runs past its limit counts as no answer: the tool is killed and the adapter
// is inert, with the warnings of a missing tool.
TEST(MaintenanceToolAdapterTest, AToolThatNeverAnswersItsFirstProbeIsNotFound)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // No file of this name is ever created here, so the probe is held until the adapter ends it.
    ToolFolder tool(toolConfig(standin, QStringLiteral("2.5.1"), {{"holdProbesUntil", "never"}}));
    // Must precede the adapter, since the warnings counted below are part of its giving up.
    const LogCapture logged;
    // The third argument limits the first probe. With 300 ms the test need not sit through the
    // default limit.
    Adapter adapter(tool.path(), nullptr, std::chrono::milliseconds(300));
    QSignalSpy ready(&adapter, &Adapter::ready);
    EXPECT_EQ(adapter.state(), Adapter::WaitingForTool);
    EXPECT_FALSE(answered(adapter));
    EXPECT_EQ(adapter.state(), Adapter::NotFound);
    // The adapter leaves WaitingForTool without having been ready, so nobody listening for that
    // signal starts a refresh.
    EXPECT_EQ(ready.count(), 0);
    // Just the first sentence of the warning is given, and it still matches the longer message.
    EXPECT_EQ(logged.countWarnings(QStringLiteral("MaintenanceTool for selvo VEVO is not found.")), 1);
    EXPECT_EQ(logged.countWarnings(QStringLiteral("MaintenanceTool: \"") + tool.path()), 1);
    // Nothing but the probe ran (on a slow machine it may have been killed before it logged).
    adapter.updatePackages();
    const QList<QStringList> calls = tool.calls();
    EXPECT_LE(calls.size(), 1);
    EXPECT_TRUE(calls.isEmpty() || calls.front() == QStringList{"--version"});
}

// The user's settings may name other online services than the install tree does: the tool asks
// the repository of the services the program uses.
TEST(MaintenanceToolManagerTest, TheToolAsksTheRepositoryOfTheServicesTheProgramUses)
{
    OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    QJsonObject config = toolConfig(standin, QStringLiteral("2.5.1"));
    // With this key gone the tool's configuration names no repository, so the address has to reach
    // the tool on its command line.
    config.remove(QStringLiteral("repository"));
    ToolFolder tool(config);
    // The install tree names a service that is not there; the settings name the stand-in.
    tool.setDeploymentService(QStringLiteral("http://127.0.0.1:1"));
    const QTemporaryDir home;
    const QString settingsIni = home.filePath(QStringLiteral("settings.ini"));
    {
        // The braces matter: QSettings writes its file at the latest when it is destroyed, and the
        // file is read right after this block.
        QSettings ini(settingsIni, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Online/onlineServiceUrl"), standin.baseUrl());
    }
    // Must come before the manager is created, because its first refresh already uses these
    // services. The value from the settings file wins over the one from the install tree.
    Online::Deployment::set(Online::Deployment::read(
        QDir(tool.folder()).filePath(QStringLiteral("../share/selvo-vevo/deployment.ini")), settingsIni));

    QNetworkAccessManager network;
    Vevo::MaintenanceTool manager(&network, nullptr, tool.folder());
    QSignalSpy changed(&manager, &Vevo::MaintenanceTool::latestVersionChanged);
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_EQ(manager.latestVersion(), QStringLiteral("2.5.2"));
    const QString repository = standin.baseUrl() + QStringLiteral("/repository");
    const QList<QStringList> calls = tool.calls();
    ASSERT_EQ(calls.size(), 4);
    // Index 0 is the version probe and 1 is list, so search is the third call. The address after
    // --set-temp-repository comes from the settings, not from the unreachable service in
    // deployment.ini.
    EXPECT_EQ(calls.at(2), (QStringList{"search", "--verbose", "--show-virtual-components",
                                        "--set-temp-repository", repository, log}));
    // The command line shows what the tool was told; the server's own log shows that it really
    // went there.
    qsizetype asked = 0;
    for (const QJsonObject& line : standin.accessLog())
    {
        asked += line.value(QStringLiteral("path")).toString() == u"/repository" ? 1 : 0;
    }
    EXPECT_EQ(asked, 2); // the search and the update check
}

} // namespace
} // namespace Tavrin::Selvo
