// The application's answers to scripts over a real hub and its main windows: animated moves of a
// model, the registered pictures, and the effect type names of the current scene's effects.

#include "hub_fixture.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/main/main_context.hpp"
#include "qml/tests/no_account_service.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "script/script_delegate.hpp"
#include "settings/settings.hpp"

#include "effects/color_correction.hpp"
#include "effects/effect.hpp"
#include "effects/shader_effect.hpp"

#include <framework/geometry/transform.hpp>

#include <gifkit/gif_writer.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Gives each test a hub with one scene and one sample model, plus a delegate built on the hub and
// the gui. The raw scene and model pointers are borrowed from the hub.
class ScriptDelegateHubTest : public Testing::HubTest
{
protected:
    void SetUp() override
    {
        scene = hub->addScene();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use scene and
        // model without checking them again.
        ASSERT_NE(scene, nullptr);
        const Scene::ModelResult added = scene->addModel(Testing::sampleUrl());
        ASSERT_TRUE(added.has_value());
        model = added.value();
        gui = std::make_unique<Qml::VevoGui>(hub.get(), &account, false);
        delegate.reset(createScriptDelegate(hub.get(), gui.get(), nullptr));
    }
    void TearDown() override
    {
        // Torn down in reverse order of creation: the delegate was given a raw pointer to the gui,
        // so it goes first.
        delegate.reset();
        gui.reset();
        Testing::flushDeletes();
    }

    // The placement scripts think in: the model's transform seen through its view.
    std::pair<Framework::Transform2D, float> seen() const
    {
        // Multiplying by the inverse of the local matrix takes the model's own matrix back out of
        // the product; what is left is the view part, which then carries the user's transform.
        const QMatrix4x4 view = model->mvpMatrix() * model->localMatrix().inverted();
        return Framework::Transform2D::fromScaledMatrix(view * model->userControlTransform().matrix());
    }

    QTemporaryDir home;
    // Declared before the gui, which holds its address, so that it is destroyed after it.
    AccountManager account{std::make_unique<Testing::NoAccountService>()};
    Scene* scene = nullptr;
    Model* model = nullptr;
    std::unique_ptr<Qml::VevoGui> gui;
    std::unique_ptr<ScriptDelegate> delegate;
};

// Runs each case on the same model, so placements build up from case to case. That is why relative
// expectations are measured from where the model stopped, not from its first placement.
TEST_F(ScriptDelegateHubTest, MovesAreRelativeOrAbsoluteTurnAsAskedAndRefuseBadValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        float x, y, scale, rotation;
        bool absolute;
        // The expected return value of moveModel(). For a refused case the four expectations below
        // are not read.
        bool accepted;
        // Expected in the seen placement, from where the running move stopped: scale factor or
        // value, added turn (radians of the transform itself), position step or value.
        float expectScale, expectTurn, expectX, expectY;
    };
    // Scripts ask for degrees while the transform holds radians: a rotation of 360 must add about
    // 6.283.
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    const Case cases[] = {
        {"relative nothing", 0, 0, 1, 0, false, true, 1, 0, 0, 0},
        {"relative step", 0.1f, -0.2f, 2, 0, false, true, 2, 0, 0.1f, -0.2f},
        {"relative full turn", 0, 0, 1, 360, false, true, 1, twoPi, 0, 0},
        {"absolute", 0.3f, 0.4f, 0.5f, 0, true, true, 0.5f, 0, 0.3f, 0.4f},
        {"not a number", nan, 0, 1, 0, false, false, 1, 0, 0, 0},
        {"endless", 0, 0, inf, 0, true, false, 1, 0, 0, 0},
        {"negative scale", 0, 0, -1, 0, false, false, 1, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The factor between a script's x and the x of the seen placement. Only x is multiplied by
        // it below; y is compared as it is.
        const float k = seen().second;
        // A running move first: every case stops it.
        ASSERT_TRUE(delegate->moveModel(model->id(), 0.05f, 0, 1, 10, 5, false, QEasingCurve::Linear));
        // Shows that the move, given 5 as its sixth argument, is still running when the call
        // returns. The case itself passes 0 there and must be finished at once.
        ASSERT_TRUE(model->userControlTransform().isInProgress());
        model->userControlTransform().stop();
        // The base for the relative expectations. With the step of scale 2 and x 0.1, the
        // placement afterwards must have twice this scale and an x larger by 0.1 times k.
        const Framework::Transform2D stopped = seen().first;
        const float angleStopped = model->userControlTransform().get().rotation.radians();
        // Started again from the stopped place, so that the case under test has a running move to
        // stop or to leave alone.
        ASSERT_TRUE(delegate->moveModel(model->id(), 0.05f, 0, 1, 10, 5, false, QEasingCurve::Linear));

        EXPECT_EQ(delegate->moveModel(model->id(), c.x, c.y, c.scale, c.rotation, 0, c.absolute,
                                      QEasingCurve::Linear),
                  c.accepted);
        // Values that are no numbers change nothing, the running move included; a negative
        // scale stops it where it is.
        const bool finite = std::isfinite(c.x) && std::isfinite(c.scale);
        // The infinite scale and the NaN x leave the move running; the negative scale is finite,
        // so the move must have stopped although the call is refused.
        EXPECT_EQ(model->userControlTransform().isInProgress(), !finite);
        // Read before any stop, which would fold the angle back into one turn.
        const float angleAfter = model->userControlTransform().get().rotation.radians();
        // The move that was left running is stopped here, so that the placement holds still while
        // it is read and the next case starts at rest.
        if (!finite)
            model->userControlTransform().stop();
        const Framework::Transform2D after = seen().first;
        if (!c.accepted)
        {
            // A refused call must not have changed the size, whichever way the running move ended.
            EXPECT_NEAR(after.scale, stopped.scale, 1e-3f);
            continue;
        }
        if (c.absolute)
        {
            EXPECT_NEAR(after.scale, c.expectScale, 1e-3f);
            EXPECT_NEAR(after.translation.x(), c.expectX * k, 1e-3f);
            EXPECT_NEAR(after.translation.y(), c.expectY, 1e-3f);
        }
        else
        {
            EXPECT_NEAR(after.scale, stopped.scale * c.expectScale, 1e-3f);
            EXPECT_NEAR(after.translation.x(), stopped.translation.x() + c.expectX * k, 1e-3f);
            EXPECT_NEAR(after.translation.y(), stopped.translation.y() + c.expectY, 1e-3f);
            // The seen placement looks the same after a full turn, so the turn is checked on the
            // transform's own angle.
            EXPECT_NEAR(angleAfter, angleStopped + c.expectTurn, 1e-3f);
        }
    }
    // An id that belongs to no model is refused, even with values that would be accepted
    // otherwise.
    EXPECT_FALSE(delegate->moveModel(Framework::ModelId(99999), 0, 0, 1, 0, 0, false, QEasingCurve::Linear));
}

// Registers one still PNG and one GIF of three frames, then checks the JSON objects that scripts
// receive for them.
TEST_F(ScriptDelegateHubTest, RegisteredPicturesCarryAFrameRateOnlyWhenAnimated)
{
    QImage still(8, 8, QImage::Format_ARGB32);
    still.fill(Qt::red);
    const QString png = home.filePath(QStringLiteral("pin.png"));
    ASSERT_TRUE(still.save(png));
    const QString gif = home.filePath(QStringLiteral("spin.gif"));
    const std::vector<uint8_t> frames = gifkit::writeGif(gifkit::solidFrames(8, 8, 3, 100));
    QFile file(gif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(frames.data()), qint64(frames.size()));
    // Closing flushes the bytes to disk, so the complete GIF is there before it is registered.
    file.close();
    Settings* settings = hub->settings();
    settings->registerItem(png);
    settings->registerItem(gif);
    settings->updateItemList();

    const QJsonArray items = delegate->registeredItems();
    ASSERT_EQ(items.size(), settings->itemInfoCount());
    int animated = 0;
    int stills = 0;
    for (const QJsonValue& value : items)
    {
        const QJsonObject item = value.toObject();
        for (const char* key : {"Name", "Path", "Icon", "Type", "Description", "Favorite", "EffectorWeight"})
            EXPECT_TRUE(item.contains(QLatin1String(key))) << key;
        // Type 2 marks an animated picture; the other types count as still here.
        const bool isAnimated = item.value("Type").toInt() == 2;
        EXPECT_EQ(item.contains("Fps"), isAnimated);
        // The seven keys above and nothing else, with "Fps" as the eighth for an animated picture.
        // A key added to the answer needs these counts changed too.
        EXPECT_EQ(item.size(), isAnimated ? 8 : 7);
        animated += isAnimated ? 1 : 0;
        stills += isAnimated ? 0 : 1;
    }
    // Lower bounds, so the test still holds when the settings list more pictures than the two
    // registered here.
    EXPECT_GE(animated, 1);
    EXPECT_GE(stills, 1);
}

TEST_F(ScriptDelegateHubTest, EffectTypesOfTheCurrentSceneAreDeduplicatedAndSorted)
{
    // shaderEffectLayerIds() takes no scene id, so the scene with the prepared effects has to be
    // the current one.
    hub->setCurrentSceneId(scene->id());
    Qml::MainContext* context = delegate->mainContext(scene->id());
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->effectContext(), nullptr);
    context->effectContext()->backgroundEffect()->shaderEffect()->setAvailableShaderIds({"B", "A"});
    context->effectContext()->modelEffect()->shaderEffect()->setAvailableShaderIds({"B"});
    context->effectContext()->overallEffect()->shaderEffect()->setAvailableShaderIds({"a"});
    // "B" is offered by two effects but listed once. The order is case-sensitive: capitals come
    // before small letters, so "a" follows "B".
    EXPECT_EQ(delegate->shaderEffectLayerIds(), (QStringList{"A", "B", "a"}));

    // Ten layers at most; adding switches the shader effect on.
    Qml::ShaderEffect* shaders = context->effectContext()->modelEffect()->shaderEffect();
    // Switched off first, so that the check below proves addShader() switched it on.
    shaders->setEnabled(false);
    const auto added = delegate->addShader(scene->id(), Framework::EffectTarget::Model, "Blur");
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(*added, 0);
    EXPECT_TRUE(shaders->enabled());
    // addShader() answers the index of the new layer: 0 for the first one above, 1 to 9 here. The
    // eleventh call gets no value.
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(delegate->addShader(scene->id(), Framework::EffectTarget::Model, "Blur"), i);
    EXPECT_FALSE(delegate->addShader(scene->id(), Framework::EffectTarget::Model, "Blur").has_value());
    // Ten layers have the indexes 0 to 9, so 10 is just past the end and 9 is the last one that
    // can go.
    EXPECT_FALSE(delegate->removeShader(scene->id(), Framework::EffectTarget::Model, 10));
    EXPECT_TRUE(delegate->removeShader(scene->id(), Framework::EffectTarget::Model, 9));

    // A colour correction write switches the correction on first; without a window there is
    // nothing to read.
    Qml::ColorCorrection* correction = context->effectContext()->modelEffect()->colorCorrection();
    correction->setEnabled(false);
    delegate->setSaturation(scene->id(), Framework::EffectTarget::Model, 0.25f);
    EXPECT_TRUE(correction->enabled());
    EXPECT_FLOAT_EQ(delegate->saturation(scene->id(), Framework::EffectTarget::Model), 0.25f);
    delegate->setBlendColor(scene->id(), Framework::EffectTarget::Model, QColor(255, 0, 0, 128));
    // The alpha of 128 must survive the round trip along with the colour.
    EXPECT_EQ(delegate->blendColor(scene->id(), Framework::EffectTarget::Model), QColor(255, 0, 0, 128));
    // An unknown scene is answered with neutral values, zero and an empty name, rather than with
    // an error.
    EXPECT_FLOAT_EQ(delegate->backgroundBlendOpacity(Framework::SceneId(999)), 0.0f);
    EXPECT_TRUE(delegate->blendMode(Framework::SceneId(999), Framework::EffectTarget::Model).isEmpty());

    // A negative window number is no window.
    const int current = delegate->currentWindow();
    delegate->setCurrentWindow(-1);
    EXPECT_EQ(delegate->currentWindow(), current);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
