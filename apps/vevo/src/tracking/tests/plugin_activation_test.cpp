#include "plugin_folder.hpp"

#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"
#include "interfaces/vevo_json_compatibility_interface.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/native_plugin_manager.hpp"
#include "tracking/plugin_activation.hpp"

#include <framework/loading/model_folder.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QSignalSpy>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Testing::PluginFolder;
using vevo::testsupport::LogCapture;

namespace
{

// The settings never reach the system keychain here.
using NoSecrets = Tavrin::Selvo::Testing::MemorySecretStore;

// Every case starts and ends without an installed converter: the slot is process-wide.
class PluginActivation : public ::testing::Test
{
protected:
    void SetUp() override { Framework::VevoSettings::setConverter(nullptr); }
    void TearDown() override { Framework::VevoSettings::setConverter(nullptr); }

    static int convertCalls(const std::shared_ptr<Plugin::VevoJsonCompatibilityInterface>& plugin)
    {
        return dynamic_cast<QObject*>(plugin.get())->property("convertCalls").toInt();
    }

    PluginFolder folder;
};

const QByteArray version2Document = R"({"major":2,"minor":0,"model":{"icon":"from_json.png"}})";

} // namespace

TEST_F(PluginActivation, TheFirstOfTwoCompatibilityPluginsBecomesTheConverterWithAWarning)
{
    folder.add("vevo_test_json_v2", "a");
    folder.add("vevo_test_json_second", "b");
    folder.add("vevo_test_face_mesh");
    folder.add("vevo_test_hands");
    Vevo::NativePluginManager host(folder.root(), nullptr);
    const auto plugins = host.vevoJsonPlugins();
    ASSERT_EQ(plugins.size(), 2);
    const QString first = plugins.at(0)->pluginName();

    LogCapture log;
    Vevo::activateNativePlugins(host);
    EXPECT_TRUE(log.warnings().contains("Too many live json plugins 2"))
        << log.warnings().join('\n').toStdString();
    EXPECT_FALSE(log.hasWarning("Analyzer Plugin Not Found"));

    // A 2.0 document is converted by the first plug-in only; a 3.0 one is read as it is.
    Framework::VevoSettings::compatibilityLoad(version2Document);
    Framework::VevoSettings::compatibilityLoad(R"({"major":3,"minor":0})");
    EXPECT_EQ(convertCalls(plugins.at(0)), 1);
    EXPECT_EQ(convertCalls(plugins.at(1)), 0);
    EXPECT_FALSE(first.isEmpty());
}

TEST_F(PluginActivation, WarnsOfMissingTrackersAndInstallsNoConverterWithoutACompatibilityPlugin)
{
    Vevo::NativePluginManager host(folder.root(), nullptr);
    LogCapture log;
    Vevo::activateNativePlugins(host);
    EXPECT_EQ(log.countWarnings("Face Analyzer Plugin Not Found!!"), 1);
    EXPECT_EQ(log.countWarnings("Hands Analyzer Plugin Not Found!!"), 1);
    EXPECT_FALSE(log.hasWarning("Too many live json plugins"));
}

TEST_F(PluginActivation, InitialisesEveryTracker)
{
    folder.add("vevo_test_face_mesh");
    folder.add("vevo_test_hands");
    Vevo::NativePluginManager host(folder.root(), nullptr);
    Vevo::activateNativePlugins(host);
    EXPECT_EQ(host.faceAnalyzer(0)->object()->property("initCalls").toInt(), 1);
    EXPECT_EQ(host.handsAnalyzer(0)->object()->property("initCalls").toInt(), 1);
}

TEST_F(PluginActivation, AThrowingConversionReachesTheLoadingCodeWhichFallsBack)
{
    folder.add("vevo_test_json_throw");
    Vevo::NativePluginManager host(folder.root(), nullptr);
    Vevo::activateNativePlugins(host);
    EXPECT_THROW(Framework::VevoSettings::compatibilityLoad(version2Document), std::runtime_error);

    // A model folder whose .vevo.json names an icon: the failed document is reported and the
    // folder's own icon is taken instead.
    QTemporaryDir model;
    QFile json(model.filePath("hero.vevo.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(version2Document);
    json.close();
    QImage(4, 4, QImage::Format_ARGB32).save(model.filePath("ico_hero.png"));
    LogCapture log;
    EXPECT_EQ(Framework::findIconPath(QDir(model.path())), "ico_hero.png");
    EXPECT_TRUE(log.hasWarning("cannot convert this document"));
}

TEST_F(PluginActivation, TheFaceTrackersAreOfferedAndTheStoredNameIsKeptOrReplaced)
{
    folder.add("vevo_test_face_other", "1");
    folder.add("vevo_test_face_mesh", "2");
    Vevo::NativePluginManager host(folder.root(), nullptr);
    const QStringList names = host.faceAnalyzerNames();
    ASSERT_EQ(names.size(), 2);

    {
        // The stored name is the face-mesh tracker's, wherever it is in load order: found, and
        // nothing rewritten.
        Vevo::Settings settings(nullptr, std::make_unique<NoSecrets>());
        settings.setPluginNames({"MediaPipe FaceMesh"});
        settings.setCurrentPluginIndex(0);
        QSignalSpy index(&settings, &Vevo::Settings::currentPluginIndexChanged);
        Vevo::offerFaceAnalyzers(host, settings);
        EXPECT_EQ(settings.pluginNames(), names);
        EXPECT_EQ(settings.currentPluginIndex(), int(names.indexOf("MediaPipe FaceMesh")));
        EXPECT_EQ(index.count(), 1); // the name list changed; the index was recomputed once
    }
    {
        // A stored name of a tracker that is gone: the first one in load order is chosen.
        Vevo::Settings settings(nullptr, std::make_unique<NoSecrets>());
        settings.setPluginNames({"Removed Tracker"});
        settings.setCurrentPluginIndex(0);
        Vevo::offerFaceAnalyzers(host, settings);
        EXPECT_EQ(settings.currentPluginIndex(), 0);
        EXPECT_EQ(settings.pluginNames().at(0), names.at(0));
    }
    {
        // Two trackers of the same name: the index is always the first one's.
        PluginFolder twins;
        twins.add("vevo_test_face_mesh", "a");
        twins.add("vevo_test_face_mesh", "b");
        Vevo::NativePluginManager twinHost(twins.root(), nullptr);
        Vevo::Settings settings(nullptr, std::make_unique<NoSecrets>());
        Vevo::offerFaceAnalyzers(twinHost, settings);
        EXPECT_EQ(settings.pluginNames().size(), 2);
        EXPECT_EQ(settings.currentPluginIndex(), 0);
    }
    {
        // No face tracker at all: nothing to choose.
        Vevo::NativePluginManager empty(folder.root() + "/none", nullptr);
        Vevo::Settings settings(nullptr, std::make_unique<NoSecrets>());
        Vevo::offerFaceAnalyzers(empty, settings);
        EXPECT_TRUE(settings.pluginNames().isEmpty());
        EXPECT_EQ(settings.currentPluginIndex(), -1);
    }
}
