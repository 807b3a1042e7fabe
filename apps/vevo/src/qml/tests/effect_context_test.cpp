// A scene window's effect context on a real hub scene: the scene's restored effect objects, the
// resets, and the background that leaves the model picture while the background or model
// target is on and comes back when both are off.

#include "hub_fixture.hpp"
#include "qml/effect/effect_context.hpp"
#include "settings/settings.hpp"

#include <framework/rendering/scene_renderer.hpp>

#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>

#include <vevo/testsupport/log_capture.hpp>

namespace
{

using namespace Tavrin::Selvo;
using Mode = Vevo::Scene::BackgroundMode;
using Vevo::Qml::Effect;
using Vevo::Qml::EffectContext;
using vevo::testsupport::LogCapture;

// Drives an effect context and its scene from both ends: a test switches targets or restores
// objects on the scene, or calls the context, then reads the result from the scene. The two share
// the scene's three targets, and the context finds them by the scene's id. The fixture makes the
// scene before the context, which is listening by the time a test body starts. Two tests depend on
// that order: one restores an object through the scene, the other switches a target on before a
// context exists.
class EffectContextTest : public Vevo::Testing::HubTest
{
protected:
    // The members are initialised in declaration order, so scene has to stay declared above
    // context, whose construction reads the scene's id.
    EffectContextTest() : scene(hub->addScene()), context(hub.get(), scene->id(), nullptr) {}

    // Writes a real image file into the test's home and returns its path, so that the background
    // image path names something that can be loaded.
    QString picture()
    {
        const QString path = environment.home.filePath(QStringLiteral("background.png"));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    Vevo::Scene* scene;
    EffectContext context;
};

TEST_F(EffectContextTest, HandsOutTheScenesTargetsAndAppliesItsRestoredObjects)
{
    // The context hands out the scene's own target objects, not copies: the pointers are compared.
    EXPECT_EQ(context.objectName(), QStringLiteral("Effect"));
    EXPECT_EQ(context.backgroundEffect(), scene->backgroundEffect());
    EXPECT_EQ(context.modelEffect(), scene->modelEffect());
    EXPECT_EQ(context.overallEffect(), scene->overallEffect());

    // One layer with a value of its own, 7, so that the comparison further down shows the value
    // came through and not just the layer's id.
    const QJsonObject mosaic{{"enabled", true}, {"id", "Mosaic"}, {"value", QJsonObject{{"divide", 7}}}};
    const QJsonObject target{{"shaderEffect", QJsonArray{mosaic}}};
    const QJsonObject effect{{"background", target}, {"model", target}, {"overall", target}, {"type", "x"}};
    // The context takes the object over from the scene.
    QSignalSpy added(scene->overallEffect()->shaderEffect(), &Vevo::Qml::ShaderEffect::shaderAdded);
    scene->restoreEffect(effect);
    // One layer in the overall target gives one signal. A second application of the same object
    // would show here as a higher count.
    EXPECT_EQ(added.count(), 1);
    QJsonObject written = scene->createEffectObject();
    // take() removes each key as it checks it, which leaves just the three targets for the whole
    // comparison. The type "x" that went in is not kept: a fixed type is written.
    EXPECT_EQ(written.take(QStringLiteral("major")), QJsonValue(2));
    EXPECT_EQ(written.take(QStringLiteral("minor")), QJsonValue(1));
    EXPECT_EQ(written.take(QStringLiteral("type")), QJsonValue("selvo VEVO Effect"));
    EXPECT_EQ(written, (QJsonObject{{"background", target}, {"model", target}, {"overall", target}}));

    context.resetModelEffect();
    EXPECT_FALSE(scene->modelEffect()->enabled());
    EXPECT_TRUE(scene->backgroundEffect()->enabled());
    // The background is missing and the overall value is an array instead of an object. Both
    // targets were on until now and both end up off, while the model target, reset just above,
    // comes on again.
    context.loadEffect(QJsonObject{{"model", target}, {"overall", QJsonArray()}});
    EXPECT_FALSE(scene->backgroundEffect()->enabled());
    EXPECT_FALSE(scene->overallEffect()->enabled());
    EXPECT_TRUE(scene->modelEffect()->enabled());
    context.resetAllEffect();
    // With all targets reset, three keys remain, as many as the major, minor and type entries
    // taken out above.
    EXPECT_EQ(scene->createEffectObject().size(), 3);
    Vevo::Testing::flushDeletes();
}

TEST_F(EffectContextTest, TheColourComesBackWhenTheBackgroundTargetGoesOff)
{
    // A translucent colour comes back as it was drawn, not premultiplied a second time.
    const QColor colour(200, 10, 10, 128);
    scene->setBackgroundColor(colour);
    // The renderer's colour is kept separately from the scene's, because the two need not be equal
    // for a translucent colour. Each is compared with its own earlier value at the end.
    const QColor drawn = scene->renderer()->backgroundColor();
    EXPECT_EQ(scene->backgroundColor(), colour);
    Vevo::Qml::ColorCorrection* background = scene->backgroundEffect()->colorCorrection();

    background->setEnabled(true);
    EXPECT_EQ(scene->backgroundMode(), Mode::Invisible);
    EXPECT_EQ(scene->backgroundColor().alpha(), 0);
    // The target's second group on: still separated, and the colour is still the one to restore.
    scene->backgroundEffect()->shaderEffect()->setEnabled(true);
    // One group going off is not enough to bring the colour back, since colour correction still
    // holds the target on. The next line switches off the last one.
    scene->backgroundEffect()->shaderEffect()->setEnabled(false);
    background->setEnabled(false);
    EXPECT_EQ(scene->backgroundMode(), Mode::Color);
    EXPECT_EQ(scene->backgroundColor(), colour);
    EXPECT_EQ(scene->renderer()->backgroundColor(), drawn);

    // The overall target never touches the background.
    scene->overallEffect()->colorCorrection()->setEnabled(true);
    EXPECT_EQ(scene->backgroundMode(), Mode::Color);
    scene->overallEffect()->colorCorrection()->setEnabled(false);
    EXPECT_EQ(scene->backgroundMode(), Mode::Color);
    EXPECT_EQ(scene->backgroundColor(), colour);
}

TEST_F(EffectContextTest, TheImageStaysOutUntilTheLastOfBothTargetsGoesOff)
{
    const QString path = picture();
    scene->setBackgroundMode(Mode::Image);
    scene->setBackgroundImagePath(path);

    scene->backgroundEffect()->colorCorrection()->setEnabled(true);
    scene->modelEffect()->shaderEffect()->setEnabled(true);
    EXPECT_EQ(scene->backgroundMode(), Mode::Invisible);
    scene->backgroundEffect()->colorCorrection()->setEnabled(false);
    EXPECT_EQ(scene->backgroundMode(), Mode::Invisible);
    // The path is empty while the mode is Invisible, so the one expected back below cannot come
    // from the scene's current state and has to be remembered from before the separation.
    EXPECT_TRUE(scene->backgroundImagePath().isEmpty());
    scene->modelEffect()->shaderEffect()->setEnabled(false);
    EXPECT_EQ(scene->backgroundMode(), Mode::Image);
    EXPECT_EQ(scene->backgroundImagePath(), path);

    // A repeated request while nothing is on changes nothing.
    QSignalSpy modes(scene, &Vevo::Scene::backgroundModeChanged);
    context.updateSceneSepareate(false);
    EXPECT_EQ(modes.count(), 0);
}

TEST_F(EffectContextTest, TargetsAlreadyOnSeparateAtOnceAndAMissingSceneIsReported)
{
    Vevo::Scene* other = hub->addScene();
    // An empty colorCorrection array is enough to switch the model target on. No context exists
    // for this scene yet, so its mode stays Color: the separation is the context's work, not the
    // scene's.
    other->restoreEffect(QJsonObject{{"model", QJsonObject{{"colorCorrection", QJsonArray()}}}});
    EXPECT_TRUE(other->modelEffect()->enabled());
    EXPECT_EQ(other->backgroundMode(), Mode::Color);
    {
        EffectContext window(hub.get(), other->id(), nullptr);
        EXPECT_EQ(other->backgroundMode(), Mode::Invisible);
    }

    // A default SceneId matches no scene of the hub, so the context has no targets to hand out and
    // its calls have to cope with that.
    EffectContext orphan(hub.get(), Framework::SceneId(), nullptr);
    EXPECT_EQ(orphan.backgroundEffect(), nullptr);
    LogCapture log;
    orphan.updateSceneSepareate(true);
    orphan.resetAllEffect();
    orphan.loadEffect(QJsonObject{{"model", QJsonObject()}});
    // Three calls without a scene leave one warning in all, not one each.
    EXPECT_EQ(log.warnings(), QStringList{"Scene is not found!"});
}

} // namespace

TEST_F(EffectContextTest, TheNewEffectMarkIsTheSettingsOne)
{
    QSignalSpy changed(&context, &EffectContext::hasNewEffectChanged);
    hub->settings()->setHasNewEffect(true);
    EXPECT_TRUE(context.hasNewEffect());
    // The effect button takes the mark away when it opens the window.
    context.setHasNewEffect(false);
    EXPECT_FALSE(hub->settings()->hasNewEffect());
    // Two signals: one for the change made directly on the settings, one for the change made
    // through the context.
    EXPECT_EQ(changed.size(), 2);
}
