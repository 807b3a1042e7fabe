/*
 * Carries out what scripts ask of the application: it finds models, images, scenes and effects by
 * id and passes the request on to them. Scene requests go through the core, where coreOrThrow
 * raises an exception once the core is gone. Effect requests go from the scene id through the
 * GUI's main context to the effect of the given target, and from there to its colour correction or
 * its list of shader layers. A missing link in that chain gives a neutral answer, such as null,
 * false, 0 or an empty list, so callers need no checks of their own. The object keeps no results
 * between calls and reads the present state each time.
 */
#include "script/script_delegate.hpp"

#include "core/vevo_core.hpp"
#include "effects/color_correction.hpp"
#include "effects/effect.hpp"
#include "effects/effect_layer.hpp"
#include "effects/shader_effect.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/main/main_context.hpp"
#include "scene/clear_actions.hpp"
#include "scene/expression_action.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/image.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_scene.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

ScriptDelegate::ScriptDelegate(VevoCore* core, QObject* gui, QObject* parent)
    : QObject(parent), m_core(core), m_gui(gui)
{
}

ScriptDelegate::~ScriptDelegate()
{
    using Framework::Script::Private::SharedData;
    // Cleared only if it still points here, so destroying an old delegate does not unhook a newer
    // one.
    if (SharedData::delegate == this)
    {
        SharedData::delegate = nullptr;
    }
}

VevoCore* ScriptDelegate::core() const
{
    return static_cast<VevoCore*>(m_core.data());
}

QObject* ScriptDelegate::gui() const
{
    return m_gui;
}

QStringList ScriptDelegate::builtInEffectTypes()
{
    // The answer of shaderEffectLayerIds when the current scene offers no shader ids. Scripts
    // receive these strings as ids, so their spelling is part of the interface.
    return {"Aberration",
            "AberrationCamera",
            "AfterImage",
            "AreaScaling",
            "Blur",
            "Backlight",
            "Binary",
            "BlendColor",
            "BlockTransition",
            "Bloom",
            "Brightness",
            "CameraShake",
            "Colorize",
            "Comet",
            "Confetti",
            "CRT",
            "Diffusion",
            "Dither",
            "Dust",
            "EditableParticle",
            "Fisheye",
            "Flare",
            "Gaming",
            "Glitch",
            "Glow",
            "Gradation",
            "Grain",
            "Halftone",
            "LightFilter",
            "Mosaic",
            "Outline",
            "Plexus",
            "Posterize",
            "RainWindow",
            "Saturation",
            "Shadow",
            "Sharpen",
            "SlideTransition",
            "Smoke",
            "Snow",
            "SwapColor",
            "TextureSynthesis",
            "TintTritone",
            "Transition",
            "Vignette",
            "Woble"};
}

namespace
{

// Runs the body; a standard exception is an internal failure of the application, which the
// script hears of as the neutral value.
template <typename Result, typename Body> Result guarded(Result neutral, Body&& body)
{
    // Catches what derives from std::exception, such as the runtime_error of coreOrThrow; anything
    // else passes through to the caller.
    try
    {
        return body();
    }
    catch (const std::exception&)
    {
        qWarning() << "Internal Script Error!!";
        return neutral;
    }
}

template <typename Binding> QObject* bindingOf(QObject* owner)
{
    // The script binding is found among the owner's children, nested ones included. No owner or no
    // such child gives null.
    return owner ? owner->findChild<Binding*>() : nullptr;
}

bool validLayer(const Qml::ShaderEffect* shaders, int index)
{
    // Accepts null, so the result of shaders() can be passed in unchecked. With three layers the
    // indexes 0 to 2 are valid.
    return shaders && index >= 0 && index < shaders->shaderList().size();
}

void sortByCodeUnits(QStringList& ids)
{
    // Compares case-sensitively and without regard to the locale, so the order is the same on
    // every machine: "Zoom" comes before "blur".
    std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
}

// The move of a model or an image: T is its user transform, M its view matrix without its own
// placement.
bool moveTransform(Framework::InterpolatedTransform2D& transform, const QMatrix4x4& view, float x, float y,
                   float scale, float rotation, float delay, bool absolute, QEasingCurve::Type easing)
{
    transform.stop();
    const Framework::Transform2D current = transform.get();
    // The angle is carried beside the matrices, because a matrix knows a rotation only up to whole
    // turns.
    float angle = current.rotation.radians();
    // The request is meant in view space, so the present transform is taken there first. The
    // factor k that comes out of the split is needed again for x and when the matrix is put
    // together.
    auto [target, k] = Framework::Transform2D::fromScaledMatrix(view * current.matrix());
    if (scale < 0.0f)
    {
        return false;
    }
    // With a present scale of 1.5, a scale of 2 gives 2 when absolute and 3 when relative.
    target.scale = absolute ? scale : target.scale * scale;
    const float r = target.rotation.radians();
    float a = Framework::Angle::fromDegrees(rotation).radians();
    if (!absolute)
    {
        // From here a is the wanted angle in view space, in both modes.
        a += r;
    }
    // Adds only the difference to the unwrapped angle. Relative 360 degrees: a - r is a full turn,
    // so angle grows by one. Absolute 90 degrees with both angles at 30 now: the difference is 60
    // and angle becomes 90.
    angle += a - r;
    target.rotation = Framework::Angle::fromRadians(a);
    // x is brought to the scaled units of the split matrix, where the present translation already
    // is; with k at 1.5 an x of 0.4 becomes 0.6. A relative move then adds the present position.
    float vx = x * k;
    float vy = y;
    if (!absolute)
    {
        vx += target.translation.x();
        vy += target.translation.y();
    }
    target.translation = QVector2D(vx, vy);
    Framework::Transform2D placed;
    // The inverse view takes the target back to the space of the user transform, the one that is
    // stored.
    placed.setMatrix(view.inverted() * target.scaledMatrix(k));
    // The requested turn, not the shortest way there: 360 degrees turns once.
    placed.rotation = Framework::Angle::fromRadians(angle);
    // A delay of 0.5 becomes 500 here; a negative one becomes 0.
    transform.set(placed, std::max(0.0f, 1000.0f * delay), easing);
    return true;
}

} // namespace

VevoCore* ScriptDelegate::coreOrThrow() const
{
    // registeredItems, moveModel and moveImage catch this through guarded; from the other methods
    // that call it the exception reaches their caller.
    if (!m_core)
    {
        throw std::runtime_error("Core is null");
    }
    return static_cast<VevoCore*>(m_core.data());
}

Qml::VevoGui* ScriptDelegate::vevoGui() const
{
    // Null when there is no GUI object or it is of another type; both callers check for it.
    return qobject_cast<Qml::VevoGui*>(m_gui.data());
}

Model* ScriptDelegate::model(Framework::ModelId id) const
{
    // Searches all scenes, not just the current one, and includes the models that were added as
    // items. The list may hold null entries, hence the check.
    for (Scene* scene : coreOrThrow()->scenes())
    {
        for (Model* candidate : scene->modelsIncludeItem())
        {
            if (candidate && candidate->id() == id)
            {
                return candidate;
            }
        }
    }
    return nullptr;
}

Image* ScriptDelegate::image(Framework::ImageId id) const
{
    for (Scene* scene : coreOrThrow()->scenes())
    {
        if (Framework::Image* found = scene->image(id))
        {
            // The first scene that knows the id ends the search; an image of another class than
            // ours then gives null.
            return qobject_cast<Image*>(found);
        }
    }
    return nullptr;
}

Qml::MainContext* ScriptDelegate::mainContext(Framework::SceneId id) const
{
    Qml::VevoGui* gui = vevoGui();
    if (!gui)
    {
        return nullptr;
    }
    for (Qml::MainContext* context : gui->mainContexts())
    {
        // A main context and its scene share one number, which is what links the GUI side to a
        // scene id.
        if (context && Framework::SceneId(context->id()) == id)
        {
            return context;
        }
    }
    return nullptr;
}

Qml::Effect* ScriptDelegate::effect(Framework::SceneId id, Framework::EffectTarget target) const
{
    Qml::MainContext* context = mainContext(id);
    Qml::EffectContext* effects = context ? context->effectContext() : nullptr;
    if (!effects)
    {
        return nullptr;
    }
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a target is added. A value outside the enumeration gets the null below.
    switch (target)
    {
    case Framework::EffectTarget::Overall:
        return effects->overallEffect();
    case Framework::EffectTarget::Model:
        return effects->modelEffect();
    case Framework::EffectTarget::Background:
        return effects->backgroundEffect();
    }
    return nullptr;
}

Framework::ModelId ScriptDelegate::currentModelId()
{
    Model* current = coreOrThrow()->currentModel();
    // No current model is no error: the script gets a default-constructed id.
    return current ? current->id() : Framework::ModelId();
}

Framework::SceneId ScriptDelegate::currentSceneId()
{
    Scene* current = coreOrThrow()->currentScene();
    return current ? current->id() : Framework::SceneId();
}

QJsonArray ScriptDelegate::registeredModels()
{
    QJsonArray models;
    Settings* settings = coreOrThrow()->settings();
    // The settings are tested in the loop condition, so without them the list is simply empty.
    // Paths and icons are given as local file names, and a URL that is not a local file gives an
    // empty string.
    for (int i = 0; settings && i < settings->modelInfoCount(); ++i)
    {
        models.append(QJsonObject{{"Name", settings->modelName(i)},
                                  {"Path", settings->modelUrl(i).toLocalFile()},
                                  {"Icon", settings->modelIconUrl(i).toLocalFile()}});
    }
    return models;
}

QJsonArray ScriptDelegate::registeredItems()
{
    // Without the core the script gets an empty list here, whereas registeredModels lets the
    // exception out.
    return guarded(QJsonArray(),
                   [this]
                   {
                       QJsonArray items;
                       Settings* settings = coreOrThrow()->settings();
                       for (int i = 0; settings && i < settings->itemInfoCount(); ++i)
                       {
                           QJsonObject item{{"Name", settings->itemName(i)},
                                            {"Path", settings->itemUrl(i).toLocalFile()},
                                            {"Icon", settings->itemIconUrl(i).toLocalFile()},
                                            {"Type", settings->itemType(i)},
                                            {"Description", settings->itemDescription(i)},
                                            {"Favorite", settings->itemFavorite(i)},
                                            {"EffectorWeight", settings->itemEffectorWeight(i)}};
                           // Only an animated image has a frame rate of its own.
                           if (settings->itemType(i) == 2)
                           {
                               item.insert("Fps", settings->itemFps(i));
                           }
                           items.append(item);
                       }
                       return items;
                   });
}

int ScriptDelegate::fps()
{
    Settings* settings = coreOrThrow()->settings();
    return settings ? settings->animationFps() : 0;
}

QJsonArray ScriptDelegate::currentParameters(Framework::ModelId id)
{
    QJsonArray parameters;
    // An invalid id is answered with an empty list without asking the core.
    Model* found = id.isValid() ? coreOrThrow()->model(id) : nullptr;
    if (!found)
    {
        return parameters;
    }
    const QHash<QString, float> values = found->sourceValues().values();
    // The entries come in the order of the hash, which is unspecified; scripts have to look them
    // up by id.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
    {
        QJsonObject entry{{"value", value.value()}, {"id", value.key()}};
        if (Framework::SourceAttributes::contains(value.key()))
        {
            const Framework::SourceAttributes::Attribute attribute =
                Framework::SourceAttributes::attribute(value.key());
            entry.insert("createdBy", attribute.createdBy);
            entry.insert("group", attribute.group);
            entry.insert("max", attribute.max);
            entry.insert("min", attribute.min);
            entry.insert("base", attribute.base);
            entry.insert("repeat", attribute.repeat);
        }
        else
        {
            // An id without registered attributes gets no range or group. A value of 0.5 under
            // such an id gives just value, id and createdBy "Unknown".
            entry.insert("createdBy", "Unknown");
        }
        parameters.append(entry);
    }
    return parameters;
}

int ScriptDelegate::width()
{
    Scene* current = coreOrThrow()->currentScene();
    // Here and in height, -1 stands for no scene, which a real size never gives.
    return current ? current->viewportSize().width() : -1;
}

int ScriptDelegate::height()
{
    Scene* current = coreOrThrow()->currentScene();
    return current ? current->viewportSize().height() : -1;
}

QObject* ScriptDelegate::currentModel()
{
    // Tests the core itself, so a missing core gives null here and in currentScene, not an
    // exception as in currentModelId.
    return m_core ? bindingOf<Framework::ScriptModel>(core()->currentModel()) : nullptr;
}

QObject* ScriptDelegate::currentScene()
{
    return m_core ? bindingOf<Framework::ScriptScene>(core()->currentScene()) : nullptr;
}

QObject* ScriptDelegate::modelScene(Framework::ModelId id)
{
    // The scene the model is in, which need not be the current one.
    Model* found = model(id);
    return found ? bindingOf<Framework::ScriptScene>(found->scene()) : nullptr;
}

QString ScriptDelegate::iniPath()
{
    // Called only for its exception: Settings::path needs no core, but a script still gets the
    // same failure as elsewhere once the core is gone.
    coreOrThrow();
    return Settings::path();
}

bool ScriptDelegate::addModel(const QString& path)
{
    Scene* current = coreOrThrow()->currentScene();
    if (!current)
    {
        qWarning() << "No scene";
        return false;
    }
    // Scripts pass plain file paths while the scene takes URLs. The optional it returns holds a
    // value on success.
    return current->addModel(QUrl::fromLocalFile(path)).has_value();
}

bool ScriptDelegate::addItem(const QString& path)
{
    Scene* current = coreOrThrow()->currentScene();
    return current && current->addItem(QUrl::fromLocalFile(path)).has_value();
}

bool ScriptDelegate::changeModel(Framework::ModelId id, const QString& path)
{
    // Works on the current scene only, as do removeModel and removeItem, whereas the motion and
    // expression calls below find a model in any scene.
    Scene* current = coreOrThrow()->currentScene();
    return current && current->changeModel(id, QUrl::fromLocalFile(path)).has_value();
}

bool ScriptDelegate::removeModel(Framework::ModelId id)
{
    Scene* current = coreOrThrow()->currentScene();
    return current && current->removeModel(id);
}

bool ScriptDelegate::removeItem(Framework::SceneObjectId id)
{
    Scene* current = coreOrThrow()->currentScene();
    return current && current->removeItem(id);
}

bool ScriptDelegate::startMotion(Framework::ModelId id, const QString& path)
{
    Model* found = model(id);
    // The path leads to the framework's motion, and its index to the action that plays it. A
    // failed step leaves null for the next, so an unknown model, path or index ends in false.
    Framework::Motion* motion = found ? found->findMotionFromPath(path) : nullptr;
    MotionAction* action = motion ? found->motion(motion->index()) : nullptr;
    if (!action)
    {
        return false;
    }
    action->start();
    // True means the motion was started; the call does not wait for its end.
    return true;
}

void ScriptDelegate::stopMotion(Framework::ModelId id)
{
    Model* found = model(id);
    // Goes through the model's own stop action; a model without one is left alone.
    if (found && found->stopMotionAct())
    {
        found->stopMotionAct()->trigger();
    }
}

bool ScriptDelegate::startExpression(Framework::ModelId id, const QString& path)
{
    Model* found = model(id);
    Framework::Expression* expression = found ? found->findExpressionFromPath(path) : nullptr;
    ExpressionAction* action = expression ? found->expression(expression->index()) : nullptr;
    if (!action)
    {
        return false;
    }
    // Sets the state and does not toggle it, so asking twice does not switch the expression off
    // again.
    action->setActive(true);
    return true;
}

void ScriptDelegate::stopExpression(Framework::ModelId id, const QString& path)
{
    Model* found = model(id);
    Framework::Expression* expression = found ? found->findExpressionFromPath(path) : nullptr;
    // The same lookup as in startExpression; an unknown model or path changes nothing.
    if (ExpressionAction* action = expression ? found->expression(expression->index()) : nullptr)
    {
        action->setActive(false);
    }
}

int ScriptDelegate::currentWindow()
{
    Scene* current = coreOrThrow()->currentScene();
    // Windows are numbered by their scene ids, the numbers setCurrentWindow takes; -1 means there
    // is no scene.
    return current ? current->id().toInt() : -1;
}

void ScriptDelegate::setCurrentWindow(int window)
{
    // No scene has a negative number; such a request changes nothing.
    if (window < 0)
    {
        return;
    }
    const Framework::SceneId id(window);
    // A number without a scene is ignored. The call also proves that the core exists, so core() is
    // not null below.
    if (coreOrThrow()->scene(id))
    {
        core()->setCurrentSceneId(id);
    }
}

void ScriptDelegate::showMessage(const QString& text)
{
    Qml::VevoGui* gui = vevoGui();
    // The GUI's current window is asked, not the core, so this works without a core; with no
    // window the message is dropped.
    if (Qml::MainContext* context = gui ? gui->currentMainContext() : nullptr)
    {
        context->setUserMessage(text, QString());
    }
}

bool ScriptDelegate::moveModel(Framework::ModelId id, float x, float y, float scale, float rotation,
                               float delay, bool absolute, QEasingCurve::Type easing)
{
    return guarded(false,
                   [&]
                   {
                       // A value that is no number would leave the model nowhere.
                       if (!allFinite({x, y, scale, rotation, delay}))
                       {
                           return false;
                       }
                       Model* found = model(id);
                       // The user transform is changed in place. Multiplying by the inverse of the
                       // local matrix cancels the model's own placement at the right end of the
                       // full matrix, leaving the view part moveTransform expects.
                       return found && moveTransform(found->userControlTransform(),
                                                     found->mvpMatrix() * found->localMatrix().inverted(), x,
                                                     y, scale, rotation, delay, absolute, easing);
                   });
}

bool ScriptDelegate::moveImage(Framework::ImageId id, float x, float y, float scale, float rotation,
                               float delay, bool absolute, QEasingCurve::Type easing)
{
    return guarded(false,
                   [&]
                   {
                       // The same order as in moveModel: first the numbers, then the lookup, then
                       // the move.
                       if (!allFinite({x, y, scale, rotation, delay}))
                       {
                           return false;
                       }
                       Image* found = image(id);
                       return found && moveTransform(found->userControlTransform(),
                                                     found->mvpMatrix() * found->localMatrix().inverted(), x,
                                                     y, scale, rotation, delay, absolute, easing);
                   });
}

bool ScriptDelegate::allFinite(std::initializer_list<float> values)
{
    // Rejects NaN and both infinities.
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

QString ScriptDelegate::iconPath(Framework::ModelId id)
{
    Model* found = model(id);
    // An unknown model and an icon that is not a local file both give an empty string.
    return found ? found->iconUrl().toLocalFile() : QString();
}

Qml::ColorCorrection* ScriptDelegate::colorCorrection(Framework::SceneId id, Framework::EffectTarget target,
                                                      bool switchOn) const
{
    Qml::Effect* found = effect(id, target);
    Qml::ColorCorrection* correction = found ? found->colorCorrection() : nullptr;
    // Writers pass switchOn, so that a value set by a script takes effect at once; readers pass
    // false, so that a query changes nothing.
    if (correction && switchOn && !correction->enabled())
    {
        correction->setEnabled(true);
    }
    return correction;
}

namespace
{
// A stored number, its default when the layer lacks it; 0 without the layer.
float numberOf(const std::optional<QJsonValue>& value, double fallback)
{
    return value ? static_cast<float>(value->toDouble(fallback)) : 0.0f;
}

QString textOf(const std::optional<QJsonValue>& value)
{
    // A stored value that is not a string gives an empty text too.
    return value ? value->toString() : QString();
}
} // namespace

std::optional<QJsonValue> ScriptDelegate::correctionValue(Framework::SceneId id,
                                                          Framework::EffectTarget target,
                                                          CorrectionLayer layer, const char* name) const
{
    Qml::ColorCorrection* correction = colorCorrection(id, target, false);
    // The layer is chosen by a pointer to a member function, which lets one lookup serve the
    // saturation, brightness, colorize and blendColor layers.
    Qml::EffectLayer* found = correction ? (correction->*layer)() : nullptr;
    if (!found)
    {
        // No value means there is no such layer. A layer that lacks the parameter still gives a
        // QJsonValue, and numberOf tells the two apart.
        return std::nullopt;
    }
    return found->getParameter(QLatin1String(name));
}

void ScriptDelegate::setCorrectionValue(Framework::SceneId id, Framework::EffectTarget target,
                                        CorrectionLayer layer, const char* name, const QJsonValue& value)
{
    // Writing a value also switches the correction on: setSaturation on a disabled correction
    // enables it and then stores the number.
    Qml::ColorCorrection* correction = colorCorrection(id, target, true);
    if (Qml::EffectLayer* found = correction ? (correction->*layer)() : nullptr)
    {
        found->setParameter(QLatin1String(name), value);
    }
}

float ScriptDelegate::saturation(Framework::SceneId id, Framework::EffectTarget target)
{
    return numberOf(correctionValue(id, target, &Qml::ColorCorrection::saturation, "saturation"), 0);
}

void ScriptDelegate::setSaturation(Framework::SceneId id, Framework::EffectTarget target, float value)
{
    setCorrectionValue(id, target, &Qml::ColorCorrection::saturation, "saturation", value);
}

float ScriptDelegate::brightness(Framework::SceneId id, Framework::EffectTarget target)
{
    return numberOf(correctionValue(id, target, &Qml::ColorCorrection::brightness, "brightness"), 0);
}

void ScriptDelegate::setBrightness(Framework::SceneId id, Framework::EffectTarget target, float value)
{
    setCorrectionValue(id, target, &Qml::ColorCorrection::brightness, "brightness", value);
}

float ScriptDelegate::contrast(Framework::SceneId id, Framework::EffectTarget target)
{
    // Contrast is a second parameter of the brightness layer and has no layer of its own;
    // setContrast writes to the same place.
    return numberOf(correctionValue(id, target, &Qml::ColorCorrection::brightness, "contrast"), 0);
}

void ScriptDelegate::setContrast(Framework::SceneId id, Framework::EffectTarget target, float value)
{
    setCorrectionValue(id, target, &Qml::ColorCorrection::brightness, "contrast", value);
}

QColor ScriptDelegate::blendColor(Framework::SceneId id, Framework::EffectTarget target)
{
    const auto value = correctionValue(id, target, &Qml::ColorCorrection::colorize, "color");
    // The colour is stored as text. Without the layer, or with text that names no colour, the
    // result is an invalid QColor.
    return value ? QColor::fromString(value->toString()) : QColor();
}

void ScriptDelegate::setBlendColor(Framework::SceneId id, Framework::EffectTarget target, const QColor& color)
{
    // The form with alpha keeps transparency through storing and reading: red at alpha 128 is
    // stored as "#80ff0000". The plain form would drop the alpha.
    setCorrectionValue(id, target, &Qml::ColorCorrection::colorize, "color", color.name(QColor::HexArgb));
}

QString ScriptDelegate::blendMode(Framework::SceneId id, Framework::EffectTarget target)
{
    // The mode of the colorize layer, which goes with blendColor. The mode of the background blend
    // is kept in another layer under the same parameter name.
    return textOf(correctionValue(id, target, &Qml::ColorCorrection::colorize, "blendMode"));
}

void ScriptDelegate::setBlendMode(Framework::SceneId id, Framework::EffectTarget target, const QString& mode)
{
    setCorrectionValue(id, target, &Qml::ColorCorrection::colorize, "blendMode", mode);
}

bool ScriptDelegate::backgroundBlend(Framework::SceneId id)
{
    // The background blend is a setting of the model target's correction, so the background
    // functions down to the opacity setter all use that target.
    Qml::ColorCorrection* correction = colorCorrection(id, Framework::EffectTarget::Model, false);
    return correction && correction->blendColorEnabled();
}

void ScriptDelegate::setBackgroundBlend(Framework::SceneId id, bool on)
{
    // The correction is enabled for either value of on; what on sets is the separate flag for the
    // blend.
    if (Qml::ColorCorrection* correction = colorCorrection(id, Framework::EffectTarget::Model, true))
    {
        correction->setBlendColorEnabled(on);
    }
}

QString ScriptDelegate::backgroundBlendMode(Framework::SceneId id)
{
    return textOf(
        correctionValue(id, Framework::EffectTarget::Model, &Qml::ColorCorrection::blendColor, "blendMode"));
}

void ScriptDelegate::setBackgroundBlendMode(Framework::SceneId id, const QString& mode)
{
    setCorrectionValue(id, Framework::EffectTarget::Model, &Qml::ColorCorrection::blendColor, "blendMode",
                       mode);
}

float ScriptDelegate::backgroundBlendOpacity(Framework::SceneId id)
{
    // The fallback is 1, unlike 0 for the other numbers: a layer that has no opacity stored reads
    // as 1, while a missing layer still reads as 0.
    return numberOf(
        correctionValue(id, Framework::EffectTarget::Model, &Qml::ColorCorrection::blendColor, "opacity"), 1);
}

void ScriptDelegate::setBackgroundBlendOpacity(Framework::SceneId id, float opacity)
{
    setCorrectionValue(id, Framework::EffectTarget::Model, &Qml::ColorCorrection::blendColor, "opacity",
                       opacity);
}

Qml::ShaderEffect* ScriptDelegate::shaders(Framework::SceneId id, Framework::EffectTarget target) const
{
    Qml::Effect* found = effect(id, target);
    // The common entry of the layer functions below; null means the scene has no window, effects
    // or shader part for this target.
    return found ? found->shaderEffect() : nullptr;
}

QStringList ScriptDelegate::shaderEffectLayerIds()
{
    const QStringList available = currentSceneAvailableShaderIds();
    // Scripts get a usable list even when there is no window to ask.
    return available.isEmpty() ? builtInEffectTypes() : available;
}

QStringList ScriptDelegate::layerParameterIds(Framework::SceneId id, Framework::EffectTarget target,
                                              int index)
{
    Qml::ShaderEffect* found = shaders(id, target);
    QStringList names;
    // A bad index gives the same empty list as a layer without parameters.
    if (validLayer(found, index))
    {
        for (const Qml::ParameterInfo& info : found->shaderList().at(index)->parameterInfoList())
        {
            names.append(info.name);
        }
    }
    return names;
}

QStringList ScriptDelegate::shaderIds(Framework::SceneId id, Framework::EffectTarget target)
{
    QStringList ids;
    if (Qml::ShaderEffect* found = shaders(id, target))
    {
        // In the order of the layers, so the position of an id here is the index the layer
        // functions take. Two layers with the same id appear twice.
        for (const Qml::EffectLayer* layer : found->shaderList())
        {
            ids.append(layer->id());
        }
    }
    return ids;
}

QStringList ScriptDelegate::currentSceneAvailableShaderIds()
{
    // Without the core there is no current scene either.
    const Framework::SceneId id = m_core ? currentSceneId() : Framework::SceneId();
    QStringList ids;
    for (const Framework::EffectTarget target :
         {Framework::EffectTarget::Background, Framework::EffectTarget::Model,
          Framework::EffectTarget::Overall})
    {
        if (Qml::ShaderEffect* found = shaders(id, target))
        {
            ids.append(found->availableShaderIds());
        }
    }
    if (ids.isEmpty())
    {
        return ids;
    }
    // The targets may offer the same shader: an id found for both Background and Model is listed
    // once. Sorting afterwards makes the result independent of the order in which the targets were
    // asked.
    ids.removeDuplicates();
    sortByCodeUnits(ids);
    return ids;
}

QStringList ScriptDelegate::availableShaderIds(Framework::SceneId id, Framework::EffectTarget target)
{
    Qml::ShaderEffect* found = shaders(id, target);
    QStringList ids = found ? found->availableShaderIds() : QStringList();
    // Sorted like the list for the whole scene, but for one target and without removing repeats.
    sortByCodeUnits(ids);
    return ids;
}

std::optional<int> ScriptDelegate::addShader(Framework::SceneId id, Framework::EffectTarget target,
                                             const QString& shaderId)
{
    Qml::ShaderEffect* found = shaders(id, target);
    if (!found)
    {
        return std::nullopt;
    }
    const int count = static_cast<int>(found->shaderList().size());
    // At most ten layers per target can be added this way. The check comes before the switch-on
    // below, so a refused request does not enable the shaders.
    if (count >= 10)
    {
        return std::nullopt;
    }
    if (!found->enabled())
    {
        found->setEnabled(true);
    }
    // The new layer goes to the end, so the old count is its index: with three layers present the
    // script gets 3.
    Qml::EffectLayer* layer = found->addShader(count, shaderId);
    qDebug() << "add shader" << (layer ? layer->id() : QString());
    return count;
}

bool ScriptDelegate::removeShader(Framework::SceneId id, Framework::EffectTarget target, int index)
{
    Qml::ShaderEffect* found = shaders(id, target);
    // Rejects a bad index before the shader list is touched; false tells the script that nothing
    // was removed.
    if (!validLayer(found, index))
    {
        return false;
    }
    found->removeShader(index);
    return true;
}

void ScriptDelegate::setColorCollectionEnabled(Framework::SceneId id, Framework::EffectTarget target, bool on)
{
    // Passes false for switchOn because the state is set right here; with true, switching off
    // would first switch on.
    if (Qml::ColorCorrection* correction = colorCorrection(id, target, false))
    {
        correction->setEnabled(on);
    }
}

bool ScriptDelegate::colorCollectionEnabled(Framework::SceneId id, Framework::EffectTarget target)
{
    Qml::ColorCorrection* correction = colorCorrection(id, target, false);
    // A scene without a correction counts as off.
    return correction && correction->enabled();
}

void ScriptDelegate::setShaderEffectEnabled(Framework::SceneId id, Framework::EffectTarget target, bool on)
{
    // Switches the whole shader part of the target; setLayerEnabled below does the same for a
    // single layer.
    if (Qml::ShaderEffect* found = shaders(id, target))
    {
        found->setEnabled(on);
    }
}

bool ScriptDelegate::shaderEffectEnabled(Framework::SceneId id, Framework::EffectTarget target)
{
    Qml::ShaderEffect* found = shaders(id, target);
    return found && found->enabled();
}

void ScriptDelegate::setLayerEnabled(Framework::SceneId id, Framework::EffectTarget target, int index,
                                     bool on)
{
    Qml::ShaderEffect* found = shaders(id, target);
    // An index out of range is ignored without a word, whereas setLayerParameter answers false.
    if (validLayer(found, index))
    {
        found->shaderList().at(index)->setEnabled(on);
    }
}

bool ScriptDelegate::layerEnabled(Framework::SceneId id, Framework::EffectTarget target, int index)
{
    Qml::ShaderEffect* found = shaders(id, target);
    // The check on the left guards the access on the right, so the order of the two matters.
    return validLayer(found, index) && found->shaderList().at(index)->enabled();
}

bool ScriptDelegate::setLayerParameter(Framework::SceneId id, Framework::EffectTarget target, int index,
                                       const QString& name, const QJsonValue& value)
{
    Qml::ShaderEffect* found = shaders(id, target);
    if (!validLayer(found, index))
    {
        return false;
    }
    found->shaderList().at(index)->setParameter(name, value);
    // True says that the index was valid and the value was handed to the layer, not that the layer
    // knows the name.
    return true;
}

QJsonValue ScriptDelegate::layerParameter(Framework::SceneId id, Framework::EffectTarget target, int index,
                                          const QString& name)
{
    Qml::ShaderEffect* found = shaders(id, target);
    // A bad index gives a null JSON value.
    return validLayer(found, index) ? found->shaderList().at(index)->getParameter(name) : QJsonValue();
}

bool ScriptDelegate::loadEffect(Framework::SceneId id, const QString& name)
{
    Qml::MainContext* context = mainContext(id);
    Qml::EffectContext* effects = context ? context->effectContext() : nullptr;
    if (!effects)
    {
        return false;
    }
    // The first library entry of that name; an unknown name changes nothing.
    Settings* settings = coreOrThrow()->settings();
    const QList<EffectInfo> library = settings ? settings->effectInfoList() : QList<EffectInfo>();
    // Names are compared exactly, including case.
    const auto entry = std::find_if(library.cbegin(), library.cend(),
                                    [&name](const EffectInfo& info) { return info.name == name; });
    if (entry != library.cend())
    {
        QFile file(entry->jsonPath);
        // A file that cannot be opened or parsed gives an empty document, which is no object, so
        // the effects in use stay as they are.
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
        if (document.isObject())
        {
            effects->loadEffect(document.object());
        }
    }
    return true;
}

ScriptDelegate* createScriptDelegate(VevoCore* core, QObject* gui, QObject* parent)
{
    // The parent owns the delegate; without a parent the caller has to delete it.
    return new ScriptDelegate(core, gui, parent);
}

} // namespace Tavrin::Selvo::Vevo
