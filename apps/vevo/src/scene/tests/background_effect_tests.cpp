// A scene's background with the values that switching an effect group off brings back, and the
// effect object that presets and scene files carry.

#include "scene_fixture.hpp"

#include <framework/rendering/scene_renderer.hpp>

#include <QJsonArray>
#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::Scene;
using Mode = Vevo::Scene::BackgroundMode;
using Vevo::Qml::Effect;

using BackgroundTest = SceneTest;

TEST_F(BackgroundTest, ModesKeepTheLastValues)
{
    Scene* scene = newScene();
    Framework::Rendering::SceneRenderer* renderer = scene->renderer();
    QSignalSpy modes(scene, &Scene::backgroundModeChanged);
    const auto lastSignal = [&modes]()
    { return std::pair(modes.last().at(0).value<Mode>(), modes.last().at(1).value<Mode>()); };

    // Already Color: no signal, but the last mode is recorded.
    EXPECT_FALSE(scene->lastBackgroundMode().has_value());
    scene->setBackgroundMode(Mode::Color);
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(scene->lastBackgroundMode(), std::optional(Mode::Color));

    scene->setBackgroundColor(QColor(255, 0, 0, 128));
    const QColor premultiplied = renderer->backgroundColor();
    EXPECT_NEAR(premultiplied.red(), 128, 1);
    EXPECT_EQ(scene->backgroundColor(), premultiplied);
    EXPECT_EQ(modes.count(), 0);

    scene->setBackgroundMode(Mode::Invisible);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(lastSignal(), std::pair(Mode::Invisible, Mode::Color));
    EXPECT_EQ(scene->lastBackgroundColor(), std::optional(premultiplied));
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
    EXPECT_FALSE(renderer->isBackgroundImageVisible());

    // Colour mode alone paints nothing until a colour follows.
    scene->setBackgroundMode(Mode::Color);
    EXPECT_EQ(lastSignal(), std::pair(Mode::Color, Mode::Invisible));
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
    scene->setBackgroundColor(Qt::blue);
    EXPECT_EQ(renderer->backgroundColor(), QColor(Qt::blue));
    EXPECT_EQ(scene->lastBackgroundColor()->alpha(), 0);

    // Twice invisible: a restore from the last mode stays invisible.
    scene->setBackgroundMode(Mode::Invisible);
    scene->setBackgroundMode(Mode::Invisible);
    EXPECT_EQ(modes.count(), 3);
    EXPECT_EQ(scene->lastBackgroundMode(), std::optional(Mode::Invisible));
    // A colour outside mode Color is ignored.
    scene->setBackgroundColor(Qt::green);
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
}

TEST_F(BackgroundTest, PictureChangesOnlyForAReadableNewFile)
{
    Scene* scene = newScene();
    Framework::Rendering::SceneRenderer* renderer = scene->renderer();
    const QString picture = writePicture(home.filePath(QStringLiteral("bg/a.png")), {8, 8}, Qt::red);
    const QString broken = home.filePath(QStringLiteral("bg/broken.png"));
    writeBytes(broken, "not a picture");
    QSignalSpy paths(scene, &Scene::backgroundImagePathChanged);

    scene->setBackgroundImagePath(picture); // still mode Color
    EXPECT_EQ(paths.count(), 0);
    scene->setBackgroundColor(Qt::white);
    scene->setBackgroundMode(Mode::Image);
    scene->setBackgroundImagePath(picture);
    ASSERT_EQ(paths.count(), 1);
    EXPECT_EQ(paths.last().at(0).toString(), picture);
    EXPECT_EQ(scene->backgroundImagePath(), picture);
    EXPECT_TRUE(renderer->isBackgroundImageVisible());
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
    EXPECT_EQ(scene->lastBackgroundColor(), std::optional(QColor(Qt::white)));
    EXPECT_EQ(scene->lastBackgroundImagePath(), std::optional(QString()));

    scene->setBackgroundImagePath(picture);
    LogCapture log;
    scene->setBackgroundImagePath(broken);
    EXPECT_EQ(paths.count(), 1);
    EXPECT_EQ(scene->backgroundImagePath(), picture);
    EXPECT_TRUE(
        log.warnings().join('\n').contains(QStringLiteral("Failed to load background image from path:")));

    scene->setBackgroundMode(Mode::Invisible);
    EXPECT_TRUE(scene->backgroundImagePath().isEmpty());
    EXPECT_EQ(scene->lastBackgroundImagePath(), std::optional(picture));
    EXPECT_FALSE(renderer->isBackgroundImageVisible());
}

using EffectObjectTest = SceneTest;

TEST_F(EffectObjectTest, WritesTheHeaderAndOnlyGroupsThatAreOn)
{
    Scene* scene = newScene();
    EXPECT_EQ(scene->createEffectObject(),
              (QJsonObject{{"major", 2}, {"minor", 1}, {"type", "selvo VEVO Effect"}}));

    scene->modelEffect()->colorCorrection()->setEnabled(true);
    scene->modelEffect()->colorCorrection()->brightness()->setParameter(QStringLiteral("brightness"), 0.5);
    const QJsonArray defaults{
        QJsonObject{{"id", "Colorize"},
                    {"value", QJsonObject{{"blendMode", "Colorize"}, {"color", "#00ffffff"}}}},
        QJsonObject{{"id", "Brightness"}, {"value", QJsonObject{{"brightness", 0.5}, {"contrast", 0}}}},
        QJsonObject{{"id", "Saturation"}, {"value", QJsonObject{{"saturation", 1}}}}};
    QJsonObject effect = scene->createEffectObject();
    EXPECT_EQ(effect.keys(), (QStringList{"major", "minor", "model", "type"}));
    EXPECT_EQ(effect["model"].toObject(), (QJsonObject{{"colorCorrection", defaults}}));

    scene->modelEffect()->colorCorrection()->setBlendColorEnabled(true);
    scene->overallEffect()->shaderEffect()->setEnabled(true);
    scene->overallEffect()->shaderEffect()->addShader(0, QStringLiteral("Mosaic"))->setEnabled(false);
    effect = scene->createEffectObject();
    EXPECT_EQ(effect["model"].toObject()["colorCorrection"][0].toObject(),
              (QJsonObject{{"id", "BlendColor"},
                           {"value", QJsonObject{{"blendMode", "Mix"}, {"opacity", 0.15000000596046448}}}}));
    EXPECT_EQ(effect["overall"].toObject(),
              (QJsonObject{
                  {"shaderEffect", QJsonArray{QJsonObject{
                                       {"id", "Mosaic"}, {"enabled", false}, {"value", QJsonObject()}}}}}));
    EXPECT_FALSE(effect.contains(QStringLiteral("background")));
}

TEST_F(EffectObjectTest, RestoreResetsMissingGroupsAndReusesShaderLayersByPosition)
{
    Scene* scene = newScene();
    Effect* overall = scene->overallEffect();
    overall->colorCorrection()->setEnabled(true);
    overall->colorCorrection()->saturation()->setParameter(QStringLiteral("saturation"), 2.0);
    Vevo::Qml::ShaderEffect* shaders = scene->modelEffect()->shaderEffect();
    shaders->setEnabled(true);
    for (const char* id : {"Blur", "Glow", "Noise", "Vignette"})
        shaders->addShader(int(shaders->layers().size()), QString::fromLatin1(id));

    const QJsonObject loaded{
        {"model",
         QJsonObject{{"shaderEffect",
                      QJsonArray{QJsonObject{{"id", "Mosaic"}, {"value", QJsonObject{{"size", 4}}}},
                                 QJsonObject{{"id", "Wave"}, {"value", QJsonObject{{"speed", 2}}}}}}}},
        {"background",
         QJsonObject{{"colorCorrection",
                      QJsonArray{QJsonObject{{"id", "BlendColor"}, {"value", QJsonObject{{"opacity", 0.5}}}},
                                 QJsonObject(), QJsonObject{{"id", "Unknown"}}}}}}};
    QSignalSpy announced(scene, &Scene::effectLoaded);
    LogCapture log;
    scene->restoreEffect(loaded);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toJsonObject(), loaded);

    // The overall group had no member: back to its defaults and off.
    EXPECT_FALSE(overall->isEnabled());
    EXPECT_EQ(overall->colorCorrection()->saturation()->parameter(QStringLiteral("saturation")),
              QJsonValue(1.0));
    // The first two layers stay with their kinds and take the values; the rest go.
    ASSERT_EQ(shaders->layers().size(), 2);
    EXPECT_EQ(shaders->layers()[0]->id(), QStringLiteral("Blur"));
    EXPECT_EQ(shaders->layers()[1]->id(), QStringLiteral("Glow"));
    EXPECT_EQ(shaders->layers()[1]->exportValue(), (QJsonObject{{"speed", 2}}));
    // The blend colour switches on; its missing blend mode is reported and left.
    Vevo::Qml::ColorCorrection* background = scene->backgroundEffect()->colorCorrection();
    EXPECT_TRUE(background->isEnabled());
    EXPECT_TRUE(background->blendColorEnabled());
    EXPECT_EQ(background->blendColor()->parameter(QStringLiteral("opacity")), QJsonValue(0.5));
    EXPECT_EQ(background->blendColor()->parameter(QStringLiteral("blendMode")), QJsonValue("Mix"));
    EXPECT_TRUE(log.warnings().join('\n').contains(QStringLiteral("blendMode")));

    // Into a group without layers the array makes them in its order.
    scene->restoreEffect(QJsonObject{{"background", loaded["model"]}});
    Vevo::Qml::ShaderEffect* fresh = scene->backgroundEffect()->shaderEffect();
    ASSERT_EQ(fresh->layers().size(), 2);
    EXPECT_EQ(fresh->layers()[0]->id(), QStringLiteral("Mosaic"));
    EXPECT_EQ(fresh->layers()[1]->id(), QStringLiteral("Wave"));
    EXPECT_FALSE(scene->backgroundEffect()->colorCorrection()->isEnabled());
    EXPECT_TRUE(shaders->layers().isEmpty());
    EXPECT_EQ(scene->createEffectObject()["background"]
                  .toObject()["shaderEffect"][0]
                  .toObject()["value"]
                  .toObject(),
              (QJsonObject{{"size", 4}}));
}

} // namespace
} // namespace scenetest
