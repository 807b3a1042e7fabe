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

// Walks one scene through Color, Invisible, Color, Invisible and Invisible again. Each step builds
// on the state the previous one left, so the expected signal counts are cumulative and the steps
// cannot be reordered.
TEST_F(BackgroundTest, ModesKeepTheLastValues)
{
    Scene* scene = newScene();
    Framework::Rendering::SceneRenderer* renderer = scene->renderer();
    QSignalSpy modes(scene, &Scene::backgroundModeChanged);
    // The signal carries the new mode first and the mode it replaced second. QSignalSpy::last()
    // needs at least one recorded emission, which is why the first use follows an ASSERT on the
    // count.
    const auto lastSignal = [&modes]()
    { return std::pair(modes.last().at(0).value<Mode>(), modes.last().at(1).value<Mode>()); };

    // Already Color: no signal, but the last mode is recorded.
    EXPECT_FALSE(scene->lastBackgroundMode().has_value());
    scene->setBackgroundMode(Mode::Color);
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(scene->lastBackgroundMode(), std::optional(Mode::Color));

    // The renderer draws the colour premultiplied; the scene hands it out as it was given, the
    // form that setBackgroundColor takes back.
    const QColor translucent(255, 0, 0, 128);
    scene->setBackgroundColor(translucent);
    const QColor premultiplied = renderer->backgroundColor();
    // Red 255 at alpha 128 premultiplies to 255 * 128 / 255 = 128; the tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(premultiplied.red(), 128, 1);
    EXPECT_EQ(scene->backgroundColor(), translucent);
    EXPECT_EQ(modes.count(), 0);

    scene->setBackgroundMode(Mode::Invisible);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(lastSignal(), std::pair(Mode::Invisible, Mode::Color));
    // Leaving Color keeps the colour in its unpremultiplied form, so handing it back to
    // setBackgroundColor would not multiply the alpha in twice.
    EXPECT_EQ(scene->lastBackgroundColor(), std::optional(translucent));
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
    EXPECT_FALSE(renderer->isBackgroundImageVisible());

    // Colour mode alone paints nothing until a colour follows.
    scene->setBackgroundMode(Mode::Color);
    EXPECT_EQ(lastSignal(), std::pair(Mode::Color, Mode::Invisible));
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
    scene->setBackgroundColor(Qt::blue);
    EXPECT_EQ(renderer->backgroundColor(), QColor(Qt::blue));
    // The kept value is the transparent colour in force before blue, neither blue itself nor the
    // translucent red kept earlier.
    EXPECT_EQ(scene->lastBackgroundColor()->alpha(), 0);

    // Twice invisible: a restore from the last mode stays invisible.
    scene->setBackgroundMode(Mode::Invisible);
    scene->setBackgroundMode(Mode::Invisible);
    // The three signals are Invisible, Color and Invisible; the repeated call adds none. It still
    // overwrites the last mode, which was Color after the first of the two calls.
    EXPECT_EQ(modes.count(), 3);
    EXPECT_EQ(scene->lastBackgroundMode(), std::optional(Mode::Invisible));
    // A colour outside mode Color is ignored.
    scene->setBackgroundColor(Qt::green);
    EXPECT_EQ(renderer->backgroundColor().alpha(), 0);
}

// Follows the image path through a call in the wrong mode, a good file, the same file again, an
// unreadable one and finally the loss of Image mode. The path signal may fire for the good file
// alone.
TEST_F(BackgroundTest, PictureChangesOnlyForAReadableNewFile)
{
    Scene* scene = newScene();
    Framework::Rendering::SceneRenderer* renderer = scene->renderer();
    const QString picture = writePicture(home.filePath(QStringLiteral("bg/a.png")), {8, 8}, Qt::red);
    const QString broken = home.filePath(QStringLiteral("bg/broken.png"));
    // The file exists but holds no image data, so the load fails on its content and not on a
    // missing path.
    writeBytes(broken, "not a picture");
    QSignalSpy paths(scene, &Scene::backgroundImagePathChanged);

    scene->setBackgroundImagePath(picture); // still mode Color
    // Outside mode Image a path is ignored, and it is not remembered for later either: the same
    // call has to be repeated once the mode is Image.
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
    // The optional is set but holds an empty string: a previous path was recorded, and there was
    // no picture then. An unset optional would mean that nothing had been recorded.
    EXPECT_EQ(scene->lastBackgroundImagePath(), std::optional(QString()));

    scene->setBackgroundImagePath(picture);
    LogCapture log;
    scene->setBackgroundImagePath(broken);
    // The count covers both calls above: the path already shown and the unreadable file. The
    // failed load also leaves the current picture in place.
    EXPECT_EQ(paths.count(), 1);
    EXPECT_EQ(scene->backgroundImagePath(), picture);
    EXPECT_TRUE(
        log.warnings().join('\n').contains(QStringLiteral("Failed to load background image from path:")));

    scene->setBackgroundMode(Mode::Invisible);
    EXPECT_TRUE(scene->backgroundImagePath().isEmpty());
    // Switching away empties the current path but keeps it as the last one, so a restore can load
    // the same picture again.
    EXPECT_EQ(scene->lastBackgroundImagePath(), std::optional(picture));
    EXPECT_FALSE(renderer->isBackgroundImageVisible());
}

using EffectObjectTest = SceneTest;

TEST_F(EffectObjectTest, WritesTheHeaderAndOnlyGroupsThatAreOn)
{
    Scene* scene = newScene();
    // With every group off there is no model, overall or background member, just the three header
    // values.
    EXPECT_EQ(scene->createEffectObject(),
              (QJsonObject{{"major", 2}, {"minor", 1}, {"type", "selvo VEVO Effect"}}));

    scene->modelEffect()->colorCorrection()->setEnabled(true);
    scene->modelEffect()->colorCorrection()->brightness()->setParameter(QStringLiteral("brightness"),
                                                                        QJsonValue(0.5));
    // A group that is on writes its effects with all their values, including those still at their
    // defaults; only brightness was changed here. BlendColor is missing because it has a switch of
    // its own. QJsonArray compares in order, so the sequence of the effects is part of the check.
    const QJsonArray defaults{
        QJsonObject{{"id", "Colorize"},
                    {"value", QJsonObject{{"blendMode", "Colorize"}, {"color", "#00ffffff"}}}},
        QJsonObject{{"id", "Brightness"}, {"value", QJsonObject{{"brightness", 0.5}, {"contrast", 0}}}},
        QJsonObject{{"id", "Saturation"}, {"value", QJsonObject{{"saturation", 1}}}}};
    QJsonObject effect = scene->createEffectObject();
    // QJsonObject returns its keys sorted, hence the alphabetical list.
    EXPECT_EQ(effect.keys(), (QStringList{"major", "minor", "model", "type"}));
    EXPECT_EQ(effect["model"].toObject(), (QJsonObject{{"colorCorrection", defaults}}));

    scene->modelEffect()->colorCorrection()->setBlendColorEnabled(true);
    scene->overallEffect()->shaderEffect()->setEnabled(true);
    // A layer that is switched off inside a group that is on is still written, marked with enabled
    // false, so that the layer is not lost on saving.
    scene->overallEffect()->shaderEffect()->addShader(0, QStringLiteral("Mosaic"))->setEnabled(false);
    effect = scene->createEffectObject();
    // BlendColor now comes first in the array, ahead of Colorize. Its opacity is 0.15 held in
    // single precision and widened to double, which gives 0.15000000596046448; comparing with a
    // plain 0.15 would fail.
    EXPECT_EQ(effect["model"].toObject()["colorCorrection"][0].toObject(),
              (QJsonObject{{"id", "BlendColor"},
                           {"value", QJsonObject{{"blendMode", "Mix"}, {"opacity", 0.15000000596046448}}}}));
    EXPECT_EQ(
        effect["overall"].toObject(),
        (QJsonObject{{"shaderEffect",
                      QJsonArray{QJsonObject{
                          {"id", "Mosaic"}, {"enabled", false}, {"value", QJsonObject{{"divide", 25}}}}}}}));
    EXPECT_FALSE(effect.contains(QStringLiteral("background")));
}

TEST_F(EffectObjectTest, WithoutAnEffectContextTheSceneAppliesARestoredObjectItself)
{
    Scene* scene = newScene();
    Effect* overall = scene->overallEffect();
    // The overall effect is moved off its defaults first, saturation 2.0 instead of 1, so that the
    // reset below has something to undo.
    overall->colorCorrection()->setEnabled(true);
    overall->colorCorrection()->saturation()->setParameter(QStringLiteral("saturation"), QJsonValue(2.0));
    Vevo::Qml::ShaderEffect* shaders = scene->modelEffect()->shaderEffect();
    shaders->setEnabled(true);
    // Using the current size as the index appends each layer: Blur at 0, Glow at 1, Negation at 2.
    for (const char* id : {"Blur", "Glow", "Negation"})
        shaders->addShader(int(shaders->shaderList().size()), QString::fromLatin1(id));

    // The object is incomplete on purpose: it has no overall member, radius is no parameter of a
    // Mosaic, and BlendColor comes without its blendMode, which is what the warning checked below
    // names.
    const QJsonObject loaded{
        {"model",
         QJsonObject{{"shaderEffect",
                      QJsonArray{QJsonObject{{"id", "Mosaic"}, {"value", QJsonObject{{"radius", 4}}}}}}}},
        {"background", QJsonObject{{"colorCorrection",
                                    QJsonArray{QJsonObject{{"id", "BlendColor"},
                                                           {"value", QJsonObject{{"opacity", 0.5}}}}}}}}};
    QSignalSpy announced(scene, &Scene::effectLoaded);
    LogCapture log;
    scene->restoreEffect(loaded);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toJsonObject(), loaded);

    // The overall target had no member: back to its defaults and off.
    EXPECT_FALSE(overall->enabled());
    EXPECT_EQ(overall->colorCorrection()->saturation()->getParameter(QStringLiteral("saturation")),
              QJsonValue(1.0));
    // The first layer, of another kind than the stored one, gives way to a layer of the stored kind,
    // which takes the values it has names for (a Mosaic has no radius); the rest go.
    ASSERT_EQ(shaders->shaderList().size(), 1);
    EXPECT_EQ(shaders->shaderList()[0]->id(), QStringLiteral("Mosaic"));
    // The unknown radius of 4 changes nothing, so divide stays at its default of 25.
    EXPECT_EQ(shaders->shaderList()[0]->getParameter(QStringLiteral("divide")), QJsonValue(25));
    Vevo::Qml::ColorCorrection* background = scene->backgroundEffect()->colorCorrection();
    // Having a stored BlendColor is enough to turn on both the group and its blend colour; the
    // object holds no enabled member for either.
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(background->blendColorEnabled());
    EXPECT_EQ(background->blendColor()->getParameter(QStringLiteral("opacity")), QJsonValue(0.5));
    EXPECT_TRUE(log.warnings().join('\n').contains(QStringLiteral("blendMode")));

    // With a loader the scene leaves the object to it.
    {
        QObject loader;
        scene->setEffectLoader(&loader);
        // An empty object would switch the background off if the scene applied it, so a background
        // that is still on shows that the scene left it alone.
        scene->restoreEffect(QJsonObject());
        EXPECT_TRUE(background->enabled());
    }
    // Once the loader is gone the scene applies the object again.
    scene->restoreEffect(QJsonObject());
    // The same empty object now takes effect: targets without a member are switched off, as the
    // overall one was above.
    EXPECT_FALSE(background->enabled());
    EXPECT_FALSE(scene->modelEffect()->enabled());
    flushDeletes();
}

} // namespace
} // namespace scenetest
