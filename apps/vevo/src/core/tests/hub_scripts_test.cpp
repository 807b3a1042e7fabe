/*
 * Drives a hub over script files in the user script folder and over stored settings, and checks
 * what gets loaded, in which order things happen and what outlives the hub. A test writes files,
 * tells the script manager which paths are enabled and then calls reloadScript(), which brings the
 * contexts in line with the folder. The helpers ask the manager afresh on each call, so they show
 * the state after the latest reload and need a live hub. A script is identified by its path.
 */
#include "hub_fixture.hpp"

#include "pluginapi/api_plugin_manager.hpp"
#include "script/script_manager.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <framework/script/application_script_context.hpp>

#include <QDir>
#include <QFile>
#include <QJSEngine>

#include <sys/stat.h>
#include <unistd.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;

class HubScriptTest : public HubTest
{
protected:
    HubScriptTest() { QDir().mkpath(folder()); }

    static QString folder() { return userApplicationScriptDir(); }
    static QString script(const char* name) { return QDir(folder()).filePath(QLatin1String(name)); }
    static void writeScript(const char* name, const QByteArray& code) { writeFile(script(name), code); }

    ScriptManager* scripts() const { return hub->scriptManager(); }
    // Linear search by exact path, so pass a string built by script(). Null list entries are
    // skipped, and the result is null when no context has the path. The pointer is borrowed: a
    // later reload may delete the context.
    Framework::ScriptContext* context(const QString& path) const
    {
        for (const auto& candidate : scripts()->scriptContexts())
        {
            if (candidate && candidate->path() == path)
            {
                return candidate;
            }
        }
        return nullptr;
    }
    // Keeps the manager's order, so comparing the result with a QStringList checks the order as
    // well as the members.
    QStringList loadedPaths() const
    {
        QStringList paths;
        for (const auto& candidate : scripts()->scriptContexts())
        {
            if (candidate)
            {
                paths.append(candidate->path());
            }
        }
        return paths;
    }
};

TEST_F(HubScriptTest, ReloadFollowsTheFolderAddingBeforeRemovingAndLeavesLoadedScriptsAlone)
{
    writeScript("a.js", "var name = 'a';");
    writeScript("c.js", "var name = 'c';");
    scripts()->setLastEnabledScriptPaths({script("c.js")});
    hub->reloadScript();
    EXPECT_EQ(loadedPaths(), QStringList({script("a.js"), script("c.js")}));
    // QPointer turns null when its object is deleted, which lets the end of the test tell a
    // deleted context from one that was merely taken off the list.
    QPointer<Framework::ScriptContext> kept = context(script("a.js"));
    QPointer<Framework::ScriptContext> gone = context(script("c.js"));
    ASSERT_TRUE(kept && gone);
    EXPECT_EQ(kept->parent(), hub.get()) << "the hub owns the contexts, the manager only lists them";
    EXPECT_EQ(kept->type(), Framework::ScriptContext::ApplicationScript);

    // Nothing changed on disk: nothing is created.
    int created = 0;
    QStringList rememberedWhenAdded;
    // Qt sends ChildAdded synchronously while the child is being given its parent, possibly from
    // inside the child's constructor. The callback therefore leaves the child alone and reads only
    // the manager. Returning false lets the hub still receive the event.
    struct ChildWatch : QObject
    {
        std::function<void()> onChild;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::ChildAdded)
            {
                onChild();
            }
            return false;
        }
    } watch;
    watch.onChild = [&]
    {
        ++created;
        rememberedWhenAdded = scripts()->lastEnabledScriptPaths();
    };
    hub->installEventFilter(&watch);
    hub->reloadScript();
    EXPECT_EQ(created, 0);
    EXPECT_EQ(loadedPaths(), QStringList({script("a.js"), script("c.js")}));

    // Same path, new text: the context must stay the same object, so created ends at 1, for b.js,
    // and not at 2.
    writeScript("a.js", "var name = 'changed';");
    ASSERT_TRUE(QFile::remove(script("c.js")));
    writeScript("b.js", "var name = 'b';");
    hub->reloadScript();
    hub->removeEventFilter(&watch);
    EXPECT_EQ(created, 1);
    // The new script was made while the removed one was still remembered as enabled.
    EXPECT_TRUE(rememberedWhenAdded.contains(script("c.js")));
    EXPECT_FALSE(scripts()->lastEnabledScriptPaths().contains(script("c.js")));
    EXPECT_EQ(context(script("a.js")), kept.data());
    ASSERT_NE(context(script("b.js")), nullptr);
    flushDeletes();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(loadedPaths(), QStringList({script("a.js"), script("b.js")}));
}

TEST_F(HubScriptTest, UnreadableAndBrokenScriptsStillLeaveTheOthersLoaded)
{
    writeScript("a.js", "var name = 'a';");
    writeScript("b.js", "function (");
    writeScript("c.js", "var name = 'c';");
    writeScript("d.js", "var name = 'd';");
    ::chmod(QFile::encodeName(script("c.js")).constData(), 0);
    scripts()->setLastEnabledScriptPaths({script("a.js"), script("b.js"), script("c.js"), script("d.js")});
    scripts()->setEnabled(true);
    hub->reloadScript();
    // Every listed file gets its context, also the ones that failed to load.
    EXPECT_EQ(loadedPaths(), QStringList({script("a.js"), script("b.js"), script("c.js"), script("d.js")}));
    for (const char* name : {"a.js", "d.js"})
    {
        // A top-level var becomes a property of the engine's global object, so the value shows
        // that the script ran. For a.js the expected text is the first letter of the file name, a.
        EXPECT_EQ(context(script(name))->engine()->globalObject().property(QStringLiteral("name")).toString(),
                  QString::fromLatin1(name).left(1));
    }
    // Root can read a file whose mode is 0, so c.js would load there and the check is skipped.
    if (::geteuid() != 0)
    {
        EXPECT_TRUE(
            context(script("c.js"))->engine()->globalObject().property(QStringLiteral("name")).isUndefined());
    }
    ::chmod(QFile::encodeName(script("c.js")).constData(), 0600);
}

TEST_F(HubScriptTest, HubListenersSeeANewModelBeforeTheReadyScriptsDo)
{
    // A script's error report comes back synchronously, so it marks when the script ran.
    writeScript("a.js", "function onModelAdd(model) { throw new Error('a ' + (model !== null)); }");
    // b.js is loaded but not listed as enabled. Its handler would throw if called, so an extra
    // entry in order would give it away.
    writeScript("b.js", "function onModelAdd(model) { throw new Error('b'); }");
    scripts()->setLastEnabledScriptPaths({script("a.js")});
    scripts()->setEnabled(true);
    hub->reloadScript();
    QStringList order;
    for (const char* name : {"a.js", "b.js"})
    {
        QObject::connect(context(script(name)), &Framework::ScriptContext::errorOccurred,
                         [&](const QJSValue& error) { order.append(error.toString()); });
    }
    // Connected after the scripts were loaded, so the hub coming first can't be owed to an earlier
    // connection.
    QObject::connect(hub.get(), &VevoCore::modelAdded, [&] { order.append(QStringLiteral("hub")); });

    Scene* scene = hub->addScene();
    // A second scene is present so that a model reported once per scene would show up as extra
    // entries.
    hub->addScene();
    ASSERT_TRUE(scene->addModel(sampleUrl()).has_value());
    ASSERT_EQ(order.size(), 2) << order.join(u'|').toStdString();
    EXPECT_EQ(order[0], QStringLiteral("hub"));
    EXPECT_TRUE(order[1].contains(QStringLiteral("a true"))) << order[1].toStdString();

    order.clear();
    scripts()->setEnabled(false);
    ASSERT_TRUE(scene->addModel(sampleUrl()).has_value());
    EXPECT_EQ(order, QStringList({"hub"}));
}

TEST_F(HubScriptTest, ShutdownHandsThePluginListAndScriptStateToTheSavedSettings)
{
    // The start-up wiring reads settings.ini; reading it here keeps the test apart from that.
    hub->settings()->load();
    ApiPluginData plugin;
    plugin.token = QStringLiteral("secret-token");
    plugin.name = QStringLiteral("Stage lights");
    plugin.developer = QStringLiteral("Someone");
    plugin.version = QStringLiteral("1.2");
    plugin.approved = true;
    plugin.programData = {true, QStringLiteral("/opt/lights/run"), QByteArray(32, '\x5a')};
    hub->apiPluginManager()->append(plugin);
    writeScript("a.js", "var name = 'a';");
    scripts()->setLastEnabledScriptPaths({script("a.js")});
    scripts()->setEnabled(true);
    // Destroying the hub is what writes the state out. From here on the values must come from
    // storage, and scripts() can't be used.
    hub.reset();

    auto store = std::make_unique<MemorySecretStore>();
    store->entries = *secretEntries;
    Settings saved(nullptr, std::move(store));
    saved.load();
    EXPECT_TRUE(saved.scriptEnabled());
    EXPECT_EQ(saved.enabledScriptPaths(), QStringList{script("a.js")});
    ApiPluginManager manager;
    saved.setupApiPlugin(&manager);
    ASSERT_EQ(manager.list().size(), 1);
    const ApiPluginData back = manager.list().get(qsizetype(0));
    EXPECT_EQ(back.name, plugin.name);
    EXPECT_EQ(back.developer, plugin.developer);
    EXPECT_EQ(back.version, plugin.version);
    EXPECT_EQ(back.token, plugin.token);
    EXPECT_TRUE(back.approved);
    // enabled was not set on the plug-in before it was appended and reads back false, while the
    // approval survives.
    EXPECT_FALSE(back.enabled);
    EXPECT_TRUE(back.programData.autoStart);
    EXPECT_EQ(back.programData.path, plugin.programData.path);
    EXPECT_EQ(back.programData.hash, plugin.programData.hash);
    // The token went to the keychain, never into the file.
    EXPECT_FALSE(readFile(Settings::path()).contains("secret-token"));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
