/*
 * Tests how the settings object binds to the lip-sync and plug-in managers and how it keeps
 * adjuster values. The binding tests work in both directions: a setup call pushes the stored
 * values into a manager, and later changes to that manager flow back into the settings. To show
 * that values survive a run, a test saves through one settings object, then loads a second one and
 * binds a new manager to it. The adjuster tests stay within one object and count its change
 * signals.
 */
#include "app_environment.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"

#include "input/lip_sync_manager.hpp"
#include "pluginapi/api_plugin_manager.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Counts every signal of an object.
class AllSignals
{
public:
    // Walks the meta-object by index, which takes in inherited methods too, so a signal added to
    // the class later is watched without a change here. The two names left out are QObject's own
    // signals.
    explicit AllSignals(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i)
        {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed" &&
                method.name() != "objectNameChanged")
            {
                // A QSignalSpy can be neither copied nor moved, so the vector holds pointers and
                // can still grow.
                spies.push_back(std::make_unique<QSignalSpy>(object, method));
            }
        }
    }
    int count() const
    {
        int total = 0;
        for (const auto& spy : spies)
        {
            total += int(spy->count());
        }
        return total;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

class ManagerSetupTest : public ::testing::Test
{
protected:
    // Each call creates a new, empty secret store, so a secret written through one settings object
    // is not there for the next. What carries over between two calls goes through the settings
    // file.
    std::unique_ptr<Settings> make()
    {
        auto settings = std::make_unique<Settings>(nullptr, std::make_unique<Testing::MemorySecretStore>());
        settings->load();
        return settings;
    }

    // Built anew for each test and, as a fixture member, still alive when the settings and
    // managers local to the test body are destroyed.
    Testing::AppEnvironment env;
};

TEST_F(ManagerSetupTest, LipSyncChangesAreStoredSilentlyAndPushedIntoTheNextRunsManager)
{
    {
        auto settings = make();
        LipSyncManager manager;
        settings->setupLipSync(&manager);
        // The stored defaults reached the manager.
        EXPECT_FLOAT_EQ(manager.scale(), 1.0f);
        EXPECT_EQ(manager.offDelayMSecs(), 300);

        // Selecting a device and starting capture need a microphone: the lip-sync tests run those
        // against a private sound server.
        AllSignals settingsSignals(settings.get());
        // The spies were attached after loading and binding, so the count covers these setters and
        // nothing earlier.
        manager.setScale(2.5f);
        manager.setThreshold(0.25f);
        manager.setOffDelayMSecs(120);
        manager.setBlendWithCamera(true);
        manager.setVowelScales({0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
        EXPECT_EQ(settingsSignals.count(), 0);
        settings->save();
    }
    auto settings = make();
    LipSyncManager manager;
    // Attached before the binding, so that a signal sent while the stored values are pushed in
    // would be counted.
    QSignalSpy enabled(&manager, &LipSyncManager::lipSyncEnabledChanged);
    settings->setupLipSync(&manager);
    EXPECT_FLOAT_EQ(manager.scale(), 2.5f);
    EXPECT_FLOAT_EQ(manager.threshold(), 0.25f);
    EXPECT_EQ(manager.offDelayMSecs(), 120);
    EXPECT_TRUE(manager.blendWithCamera());
    EXPECT_EQ(manager.vowelScales().first(LipSyncManager::vowelCount),
              (QList<float>{0.5f, 0.6f, 0.7f, 0.8f, 0.9f}));
    // The first run never switched lip-sync on, so restoring the other values must neither enable
    // it nor announce a change.
    EXPECT_FALSE(manager.lipSyncEnabled());
    EXPECT_EQ(enabled.count(), 0);
}

TEST_F(ManagerSetupTest, ApiPluginsArePushedInStoredOrderWithTheirPortAndListeningStateWrittenBack)
{
    Ini::ApiPlugin first;
    first.token = "t1";
    first.name = "Streamer";
    first.developer = "Dev";
    first.version = "1.2";
    first.icon = QImage(2, 2, QImage::Format_ARGB32);
    first.approved = true;
    first.enabled = true;
    first.autoStart = true;
    first.programPath = "/opt/streamer";
    first.programHash = "abc";
    // Has just a name, so it shows the stored order: it must come back at index 1, behind the
    // fully filled entry.
    Ini::ApiPlugin second;
    second.name = "Second";
    {
        auto settings = make();
        settings->setApiPluginList({first, second});
        ApiPluginManager manager;
        settings->setupApiPlugin(&manager);
        EXPECT_FALSE(manager.isListening()); // stored off
        // Both calls follow the binding, since it is the binding that carries the port and the
        // listening state back into the settings.
        manager.setPort(23456);
        manager.start();
        settings->save();
    }
    auto settings = make();
    ApiPluginManager manager;
    settings->setupApiPlugin(&manager);
    EXPECT_EQ(manager.port(), 23456);
    // Nothing called start() on this manager: the binding did it from the stored state.
    EXPECT_TRUE(manager.isListening());
    ASSERT_EQ(manager.list().size(), 2);
    const ApiPluginData data = manager.list().get(qsizetype(0));
    EXPECT_EQ(data.name, "Streamer");
    EXPECT_EQ(data.developer, "Dev");
    EXPECT_EQ(data.version, "1.2");
    EXPECT_EQ(data.icon.size(), QSize(2, 2));
    EXPECT_TRUE(data.approved && data.enabled && data.programData.autoStart);
    EXPECT_EQ(data.programData.path, "/opt/streamer");
    EXPECT_EQ(data.programData.hash, "abc");
    // The stored entry sets neither of these, and no plug-in has connected in this run.
    EXPECT_TRUE(data.apiVersion.isEmpty());
    EXPECT_FALSE(data.connected);
    EXPECT_EQ(manager.list().get(qsizetype(1)).name, "Second");

    // Stopping is written back too.
    manager.stop();
    settings->save();
    auto again = make();
    ApiPluginManager third;
    again->setupApiPlugin(&third);
    EXPECT_FALSE(third.isListening());
}

// What a bound manager changes reaches settings.ini a moment later, without an orderly save, so
// that a run killed then keeps it: the lip-sync values, the plug-in server's port and switch, and
// each registered plug-in's approval.
TEST_F(ManagerSetupTest, EveryChangeOfABoundManagerReachesTheFileWithoutASave)
{
    Ini::ApiPlugin tool;
    tool.token = "t1";
    tool.name = "Tool";
    auto settings = make();
    settings->setApiPluginList({tool});
    // Puts the plug-in into the file before any manager is bound, so what the rows below wait for
    // comes from their own change.
    ASSERT_TRUE(settings->save());
    LipSyncManager lipSync;
    settings->setupLipSync(&lipSync);
    ApiPluginManager plugins;
    settings->setupApiPlugin(&plugins);
    ASSERT_EQ(plugins.list().size(), 1);

    struct Row
    {
        const char* change;
        std::function<void()> make;
        QString key;
        QString value; // as the file reads back
    };
    // The rows share the two managers and run in order: the port is set before the server starts,
    // and the last row needs the server running so that "true" can turn to "false".
    const QList<Row> rows = {
        {"the lip-sync scale", [&] { lipSync.setScale(2.5f); }, "lipSyncScale", "2.5"},
        {"the lip-sync blend", [&] { lipSync.setBlendWithCamera(true); }, "lipSyncBlendWithCamera", "true"},
        {"the plug-in port", [&] { plugins.setPort(23457); }, "pluginApiPort", "23457"},
        {"the plug-in server switched on", [&] { plugins.start(); }, "pluginApiEnabled", "true"},
        {"a plug-in approved",
         [&]
         {
             // Row 0 of the list is group 1 in the file, because QSettings numbers array entries
             // from 1.
             ApiPluginList* list = plugins.pluginList();
             list->setData(list->index(0), true, int(ApiPluginList::Role::pluginApproved));
         },
         "ApiPlugin/1/approved", "true"},
        {"the plug-in server switched off", [&] { plugins.stop(); }, "pluginApiEnabled", "false"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.change);
        row.make();
        QElapsedTimer timer;
        timer.start();
        // Looks the key up through a new QSettings object on each call, so the answer comes from
        // the stored file and not from the settings object under test.
        const auto stored = [&]
        { return QSettings(Settings::path(), QSettings::IniFormat).value(row.key).toString() == row.value; };
        // The 30 seconds are a limit, not a fixed wait: the loop ends as soon as the value is
        // there. Events must be processed here, or a delayed write that depends on this thread's
        // event loop could not run.
        while (!stored() && timer.elapsed() < 30000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        EXPECT_TRUE(stored())
            << QSettings(Settings::path(), QSettings::IniFormat).value(row.key).toString().toStdString();
    }
}

TEST_F(ManagerSetupTest, AdjusterParametersDefaultAndSignalOnEverySet)
{
    auto settings = make();
    QSignalSpy changed(settings.get(), &Settings::adjusterParameterChanged);

    const Ini::Adjuster::Parameter missing = settings->adjusterParameter("Face", "cam0", "Yaw");
    EXPECT_EQ(missing.id, "Yaw");
    EXPECT_FLOAT_EQ(missing.defaultValue, 0.0f);
    EXPECT_FLOAT_EQ(missing.lowerScale, 1.0f);
    EXPECT_FLOAT_EQ(missing.upperScale, 1.0f);
    // The lookup above returned defaults under the id asked for, but must not have created an
    // entry.
    EXPECT_TRUE(settings->adjusterParameterIds("Face", "cam0").isEmpty());
    EXPECT_TRUE(settings->adjuster("Face", "cam0").parameters.isEmpty());

    settings->setAdjusterParameter("Face", "cam0", {"Yaw", 0.5f, 2.0f, 3.0f});
    settings->setAdjusterParameter("Face", "cam0", {"Pitch", 0.0f, 1.0f, 1.0f});
    settings->setAdjusterParameter("Face", "cam0", {"Yaw", 0.5f, 2.0f, 3.0f});
    settings->setAdjusterParameter("Face", "cam0", {"Yaw", 0.1f, 1.5f, 1.5f});
    // Four sets give four signals, although the third repeats the first exactly and just two ids
    // are involved.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.at(0).at(0).toString(), "Face");
    EXPECT_EQ(changed.at(0).at(1).toString(), "cam0");
    // Setting Yaw again replaces its values in place, so it stays ahead of Pitch.
    EXPECT_EQ(settings->adjusterParameterIds("Face", "cam0"), (QStringList{"Yaw", "Pitch"}));
    EXPECT_FLOAT_EQ(settings->adjusterParameter("Face", "cam0", "Yaw").upperScale, 1.5f);
    // Another camera of the same plug-in, and the motion capture's empty camera id, stand apart.
    EXPECT_TRUE(settings->adjusterParameterIds("Face", "cam1").isEmpty());
    settings->setAdjusterParameter("Mocopi", "", {"Hip", 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(settings->adjusterParameterIds("Mocopi", ""), QStringList{"Hip"});
}

TEST_F(ManagerSetupTest, AdjusterPluginJsonSignalsOnlyARealChangeWhateverTheKeyOrder)
{
    auto settings = make();
    QSignalSpy changed(settings.get(), &Settings::adjusterPluginJsonChanged);
    // The two texts differ in key order alone, nested object included, and QJsonObject compares
    // equal whatever that order is.
    const QJsonObject json = QJsonDocument::fromJson(R"({"a":1,"b":{"x":true,"y":[1,2]}})").object();
    const QJsonObject reordered = QJsonDocument::fromJson(R"({"b":{"y":[1,2],"x":true},"a":1})").object();

    settings->setAdjusterPluginJson("Face", "cam0", {}); // equal to the empty adjuster's: no signal
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings->adjuster("Face", "cam0").pluginJson, QJsonObject());
    settings->setAdjusterPluginJson("Face", "cam0", json);
    settings->setAdjusterPluginJson("Face", "cam0", json);
    settings->setAdjusterPluginJson("Face", "cam0", reordered);
    // Of the three sets, the first replaces the empty object and signals; the repeat and the
    // reordered copy equal what is stored.
    EXPECT_EQ(changed.count(), 1);
    settings->setAdjusterPluginJson("Face", "cam0", QJsonObject{{"a", 2}});
    EXPECT_EQ(changed.count(), 2);
    // The new object replaces the old one whole: "b" is gone, not merged in.
    EXPECT_EQ(settings->adjuster("Face", "cam0").pluginJson, (QJsonObject{{"a", 2}}));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
