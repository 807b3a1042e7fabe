// The built plug-in as the program meets it: read by Qt's plug-in loader from the program's tree,
// found there by the native plug-in host, and converting an old document beside the sample
// character through the program's converter so that tracking moves the character.
#include "hub_fixture.hpp"

#include "interfaces/vevo_json_compatibility_interface.hpp"
#include "scene/model.hpp"
#include "tracking/native_plugin_manager.hpp"
#include "tracking/vevo_json_converter.hpp"

#include <framework/model/parameter.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::testsupport::LogCapture;

// A 2.0 document as the old program stored it: one graph, source "Pitch" through a curve over
// -30 to 30 onto the head's up-down angle.
constexpr const char* oldDocument =
    R"({"major": 2, "minor": 0, "animation": {"ptr_wrapper": {"id": 2147483649,
"data": {"cereal_class_version": 0, "graphs": [{"ptr_wrapper": {"id": 2147483650, "data": {
  "cereal_class_version": 0, "nodes": [
  {"polymorphic_id": 2147483649, "polymorphic_name": "SourceNode", "ptr_wrapper": {"id": 2147483651, "data": {
    "cereal_class_version": 0, "base": {"cereal_class_version": 0, "id": 0, "connections": []}, "key": "Pitch"}}},
  {"polymorphic_id": 2147483650, "polymorphic_name": "CurveNode", "ptr_wrapper": {"id": 2147483652, "data": {
    "cereal_class_version": 0, "base": {"id": 1, "connections": [{"nodeId": 0, "portIndex": 0}]},
    "items": [
      {"point": {"x": 0.0, "y": 0.0}, "type": 1, "previousControl": {"nullopt": true},
       "nextControl": {"nullopt": false, "data": {"x": 0.3, "y": 0.0}}},
      {"point": {"x": 1.0, "y": 1.0}, "type": 0, "previousControl": {"nullopt": false, "data": {"x": 0.7, "y": 1.0}},
       "nextControl": {"nullopt": true}}],
    "min": -30.0, "max": 30.0}}},
  {"polymorphic_id": 2147483651, "polymorphic_name": "ResultNode", "ptr_wrapper": {"id": 2147483653, "data": {
    "cereal_class_version": 0, "base": {"id": 2, "connections": [{"nodeId": 1, "portIndex": 0}]},
    "key": "ParamAngleY"}}}
]}}}]}}}})";

// Supplies the hub and the temporary environment that the conversion test uses. The loader test
// needs neither and has a suite name of its own, because GoogleTest does not allow TEST and TEST_F
// in one suite.
class VevoJsonPluginInTheProgram : public Testing::HubTest
{
};

TEST(VevoJsonPluginLibrary, QtsLoaderReadsItsMetadataAndCastsItByTheInterfaceId)
{
    QPluginLoader loader(QStringLiteral(VEVO_JSON_PLUGIN));
    // Qt reads the metadata from the library file without loading its code, so these checks come
    // before instance().
    const QJsonObject metaData = loader.metaData();
    EXPECT_EQ(metaData.value("IID").toString(), "com.tavrin.selvo.VevoJsonPlugin");
    EXPECT_EQ(metaData.value("className").toString(), "VevoJsonPlugin_2_0");
    // This call loads the library and makes the root object; on failure it returns null and the
    // reason is in errorString. Further calls return the same object.
    QObject* instance = loader.instance();
    ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(loader.instance(), instance);
    // The cast goes by the interface id string, not by C++ type information, so program and
    // plug-in must declare the same id.
    auto* plugin = qobject_cast<Plugin::VevoJsonCompatibilityInterface*>(instance);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->version().toString(), "1.3.0");
    EXPECT_EQ(plugin->pluginName(), "VevoJsonPlugin_2_0");
    EXPECT_TRUE(plugin->canRead({0, 3}));
    // The interface may lie at another address than the QObject inside the same object, so the
    // result is compared with the converted interface pointer. Asking by class name, as below,
    // must give the address of the object itself.
    EXPECT_EQ(instance->qt_metacast("com.tavrin.selvo.VevoJsonCompatibilityInterface"),
              static_cast<void*>(plugin));
    EXPECT_EQ(instance->qt_metacast("Tavrin::Selvo::Plugin::VevoJson::VevoJsonPlugin_2_0"), instance);
}

TEST_F(VevoJsonPluginInTheProgram, AnOldDocumentBesideTheSampleCharacterIsConvertedAndDrivesIt)
{
    NativePluginManager plugins(QStringLiteral(VEVO_TREE_PLUGIN_DIR), nullptr);
    const auto jsonPlugins = plugins.vevoJsonPlugins();
    // Has to stop the test here, since first() must not be called on an empty list.
    ASSERT_FALSE(jsonPlugins.isEmpty());
    EXPECT_EQ(jsonPlugins.first()->pluginName(), "VevoJsonPlugin_2_0");
    auto converter = std::make_shared<VevoJsonConverter>();
    converter->plugin = jsonPlugins.first();
    // The converter is set on the class, not on one model, so it reaches whatever settings are
    // loaded until it is taken out again. It must be in place before addScene.
    Framework::VevoSettings::setConverter(converter);

    // Works on a copy, because the sample's own settings file is overwritten below.
    const QString folder = environment.home.filePath("old_model");
    Testing::AppEnvironment::copyTree(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), folder);
    {
        // The block ends the life of the QFile, which flushes and closes it, so the whole document
        // is on disk before the scene is loaded.
        QFile document(folder + "/vevo_sample.vevo.json");
        ASSERT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
        document.write(oldDocument);
    }
    // Must exist before addScene, or the message of the conversion would be missed.
    LogCapture log;
    Model* model = std::get<1>(hub->addScene(QUrl::fromLocalFile(folder + "/vevo_sample.model3.json")));
    // Taken out before the first assertion that can leave the test, so the converter does not stay
    // set for later tests.
    Framework::VevoSettings::setConverter(nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(log.all().contains("converted vevo.json")) << log.all().join('\n').toStdString();

    const Framework::VevoSettingsDocument* document = model->vevoSettings()->data();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->parameter.has_value());
    const auto& connections = document->parameter->trackingConnections;
    // Source, curve and result node together make one connection, not three.
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections.front().sourceId, "Pitch");
    EXPECT_EQ(connections.front().controlId, "ParamAngleY");
    Framework::Parameter* parameter = model->parameter(QStringLiteral("ParamAngleY"));
    ASSERT_NE(parameter, nullptr);

    // Both clocks are made up and moved by hand, so a second of tracking takes no real time and
    // each run sees the same times.
    std::chrono::steady_clock::time_point now{std::chrono::seconds(500)};
    std::chrono::system_clock::time_point wall{std::chrono::hours(500000)};
    // Holds one pitch for 30 frames of 33 ms, 990 ms in all, and returns where the parameter ends
    // up. The clocks are captured by reference, so a second call goes on in time from the first.
    const auto follow = [&](float pitch)
    {
        for (int i = 0; i < 30; ++i)
        {
            const qint64 wallMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count();
            // The sample carries the wall time before the step, so the update below sees it 33 ms
            // old and never from the future.
            model->estimator().inputs[QStringLiteral("camera")].push(
                wallMs, Framework::SourceParameters{{QStringLiteral("Pitch"), pitch}}, 1.0f);
            now += std::chrono::milliseconds(33);
            wall += std::chrono::milliseconds(33);
            model->update(now, wall);
        }
        return parameter->baseValue();
    };
    const float down = follow(-25.0f);
    const float up = follow(25.0f);
    // In the curve's range of -30 to 30 the two pitches lie at 5/60 and 55/60, near both ends. The
    // limit is relative: a parameter from -30 to 30 would have to move by more than 30.
    EXPECT_GT(up - down, 0.5f * (parameter->max() - parameter->min())) << down << " " << up;
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
