/*
 * Gives scripts their view of a scene, its images and its items. Reading a scene's state and
 * moving, zooming or rotating it go straight to the Scene inside guarded, while adding, changing
 * or removing models and items, moving a single image, loading effects and showing messages are
 * asked of the delegate. The painter and its size come from the current ScriptContext, not from
 * the scene. Bindings are found as QObject children of the object they wrap, so they must be
 * created beneath it. Each ScriptScene stays in one shared list from construction to destruction.
 */
#include "script_delegate_call.hpp"

#include <framework/model/model.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>
#include <framework/scene/scene.hpp>
#include <framework/script/image_painter.hpp>
#include <framework/script/script_context.hpp>
#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_effect.hpp>
#include <framework/script/script_guard.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_move.hpp>
#include <framework/script/script_scene.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QDebug>
#include <QMetaType>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

// Every scene binding alive, in the order they were made.
QList<ScriptScene*>& sceneInstances()
{
    // Built on first use, so it exists whenever the first scene binding is constructed.
    static QList<ScriptScene*> instances;
    return instances;
}

// Scripts name a scene by its text form ("Scene_3") or by its number.
SceneId toSceneId(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('_'));
    bool ok = false;
    // "Scene_3" gives id 3, and plain "3" reaches the same id below. "Scene_x" ends here with a
    // default SceneId, and "Scene_1_2" has three parts, fails as a number and ends the same way.
    if (parts.size() == 2 && parts.first() == QLatin1String("Scene"))
    {
        const uint number = parts.last().toUInt(&ok);
        return ok ? SceneId(number) : SceneId();
    }
    const uint number = text.toUInt(&ok);
    return ok ? SceneId(number) : SceneId();
}

void registerSceneIdConversion()
{
    // A static initializer runs once per process, however many scenes are made; Qt refuses a
    // second converter for the same pair of types. The && chain stops at the first registration
    // that fails.
    static const bool registered =
        QMetaType::registerConverter<double, SceneId>(
            [](double number) {
                // Fractions are cut off, so 2.7 becomes 2. Negative numbers and 10000 or more give
                // a default SceneId, and so does NaN, since both comparisons are false for it.
                return number >= 0 && number < 10000 ? SceneId(static_cast<std::uint64_t>(number))
                                                     : SceneId();
            }) &&
        QMetaType::registerConverter<int, SceneId>(
            [](int number)
            { return number >= 0 ? SceneId(static_cast<std::uint64_t>(number)) : SceneId(); }) &&
        QMetaType::registerConverter<QString, SceneId>(toSceneId);
    Q_UNUSED(registered);
}

} // namespace

// ---- image

ScriptImage::ScriptImage(Image* image, QObject* parent) : QObject(parent), m_image(image) {}

Image* ScriptImage::src() const
{
    return requireObject(m_image, "Image is null");
}

QString ScriptImage::id() const
{
    return guarded([&] { return src()->id().toPrettyString(); });
}

QString ScriptImage::name() const
{
    return guarded([&] { return src()->name(); });
}

int ScriptImage::width() const
{
    return guarded([&] { return src()->width(); });
}

int ScriptImage::height() const
{
    return guarded([&] { return src()->height(); });
}

bool ScriptImage::move(const QJSValue& json)
{
    return askDelegate(false,
                       [&](ScriptDelegateInterface& delegate)
                       {
                           const std::optional<ScriptMove> move = readScriptMove(json);
                           // A move that couldn't be read returns false before the delegate's
                           // moveImage is called, so a bad number moves nothing.
                           return move && delegate.moveImage(src()->id(), move->x, move->y, move->scale,
                                                             move->rotation, move->delay, move->absolute,
                                                             move->easing);
                       });
}

// ---- item

ScriptItem::ScriptItem(QObject* parent) : QObject(parent) {}

ScriptItem::ScriptItem(Image* image, QObject* parent) : QObject(parent), m_image(image) {}

ScriptItem::ScriptItem(Model* model, QObject* parent) : QObject(parent), m_model(model) {}

// Setting a model doesn't clear the image. With both set, the model decides the id, type and name.
void ScriptItem::setModel(Model* model)
{
    m_model = model;
}

void ScriptItem::setImage(Image* image)
{
    m_image = image;
}

QObject* ScriptItem::abstractObject() const
{
    if (m_model)
    {
        return m_model;
    }
    return m_image;
}

// The lookup takes several steps: the item's object, its ItemBehavior child, the target and the
// target's model. Should one be missing, the result is a default ModelId.
ModelId ScriptItem::attachTarget() const
{
    const QObject* object = abstractObject();
    const auto* behavior = object ? object->findChild<ItemBehavior*>() : nullptr;
    const std::optional<ItemAttachTarget> target = behavior ? behavior->attachTarget() : std::nullopt;
    return target && target->model ? target->model->id() : ModelId();
}

QString ScriptItem::id() const
{
    return guarded(
        [&]
        {
            if (m_model)
            {
                return m_model->id().toPrettyString();
            }
            if (m_image)
            {
                return m_image->id().toPrettyString();
            }
            // An item with neither model nor image is an error here and in type(), while name()
            // answers "Unknown" for it.
            throw std::runtime_error("Item is null");
        });
}

QString ScriptItem::type() const
{
    return guarded(
        [&]
        {
            if (m_model)
            {
                return QStringLiteral("Tavrin");
            }
            if (m_image)
            {
                return m_image->isAnimation() ? QStringLiteral("Animated") : QStringLiteral("Still");
            }
            throw std::runtime_error("Item is null");
        });
}

ScriptModel* ScriptItem::model() const
{
    // Null both when there is no model and when the model has no script binding among its
    // descendants.
    return m_model ? m_model->findChild<ScriptModel*>() : nullptr;
}

ScriptImage* ScriptItem::image() const
{
    return m_image ? m_image->findChild<ScriptImage*>() : nullptr;
}

QString ScriptItem::name() const
{
    if (m_model)
    {
        return m_model->name();
    }
    if (m_image)
    {
        return m_image->name();
    }
    return QStringLiteral("Unknown");
}

bool ScriptItem::move(const QJSValue& json)
{
    // The image binding is tried before the model binding, the reverse of the order in id() and
    // type(). If neither exists, the move is logged and refused.
    if (ScriptImage* binding = image())
    {
        return binding->move(json);
    }
    if (ScriptModel* binding = model())
    {
        return binding->move(json);
    }
    qDebug() << "invalid item" << image() << model();
    return false;
}

// ---- scene

ScriptScene::ScriptScene(QObject* parent) : ScriptScene(qobject_cast<Scene*>(parent), parent) {}

// A scene given without a parent becomes the parent itself, so the binding is destroyed along with
// the scene. The one-argument constructor arrives here with a null scene if its parent isn't a
// Scene.
ScriptScene::ScriptScene(Scene* scene, QObject* parent)
    : QObject(parent), m_scene(scene), m_effect(new ScriptSceneEffect(scene, this))
{
    registerScriptVectorConversion();
    registerSceneIdConversion();
    sceneInstances().append(this);
    if (scene && !parent)
    {
        setParent(scene);
    }
}

ScriptScene::~ScriptScene()
{
    // Without this, instances() would go on handing out a pointer to a destroyed binding.
    sceneInstances().removeOne(this);
}

QList<ScriptScene*> ScriptScene::instances()
{
    // Returned by value, so bindings made or destroyed later don't alter a list the caller is
    // walking.
    return sceneInstances();
}

Scene* ScriptScene::src() const
{
    return requireObject(m_scene, "Scene is null");
}

SceneId ScriptScene::nativeId() const
{
    return guarded([&] { return src()->id(); });
}

QString ScriptScene::id() const
{
    return guarded([&] { return src()->id().toPrettyString(); });
}

QList<ScriptModel*> ScriptScene::models() const
{
    return guarded(
        [&]
        {
            QList<ScriptModel*> bindings;
            for (const Model* model : src()->findModels(Scene::Unsorted, Scene::ExcludeItems))
            {
                // A model that has no binding is skipped, so the result can be shorter than the
                // scene's own list.
                if (auto* binding = model->findChild<ScriptModel*>())
                {
                    bindings.append(binding);
                }
            }
            return bindings;
        });
}

QList<ScriptItem*> ScriptScene::items() const
{
    return guarded([&] { return src()->findChildren<ScriptItem*>(); });
}

QMatrix4x4 ScriptScene::matrix() const
{
    return guarded([&] { return src()->localMatrix(); });
}

QString ScriptScene::currentModelId() const
{
    // This is the bare number as text, for example "3", unlike id(), which returns the pretty
    // form.
    return askDelegate(QString(), [](ScriptDelegateInterface& delegate)
                       { return QString::number(delegate.currentModelId().toInt()); });
}

QObject* ScriptScene::effect() const
{
    return m_effect;
}

QObject* ScriptScene::painter() const
{
    ScriptContext* context = ScriptContext::current();
    return context ? context->painter() : nullptr;
}

int ScriptScene::width() const
{
    ScriptContext* context = ScriptContext::current();
    // -1 tells a script that there is no current context or that the context has no painter. A
    // real width of 0 remains distinguishable.
    return context && context->painter() ? context->painter()->width() : -1;
}

int ScriptScene::height() const
{
    ScriptContext* context = ScriptContext::current();
    return context && context->painter() ? context->painter()->height() : -1;
}

bool ScriptScene::addModel(const QString& path)
{
    return askDelegate(false, [&](ScriptDelegateInterface& delegate) { return delegate.addModel(path); });
}

bool ScriptScene::addItem(const QString& path)
{
    return askDelegate(false, [&](ScriptDelegateInterface& delegate) { return delegate.addItem(path); });
}

bool ScriptScene::changeModel(const QString& modelId, const QString& path)
{
    const ModelId id = ModelId::parseFuzzy(modelId);
    // Text that doesn't parse to a valid id returns false without the delegate being asked. The
    // two remove methods follow the same pattern.
    return id.isValid() && askDelegate(false, [&](ScriptDelegateInterface& delegate)
                                       { return delegate.changeModel(id, path); });
}

bool ScriptScene::removeModel(const QString& modelId)
{
    const ModelId id = ModelId::parseFuzzy(modelId);
    return id.isValid() &&
           askDelegate(false, [&](ScriptDelegateInterface& delegate) { return delegate.removeModel(id); });
}

bool ScriptScene::removeItem(const QString& itemId)
{
    const SceneObjectId id = SceneObjectId::parseFuzzy(itemId);
    return id.isValid() &&
           askDelegate(false, [&](ScriptDelegateInterface& delegate) { return delegate.removeItem(id); });
}

void ScriptScene::translate(float x, float y)
{
    // Shifts the scene itself by x and y; the models inside keep their own positions.
    guarded([&] { src()->move(QVector2D(x, y)); });
}

void ScriptScene::zoom(float value, const QVector2D& center)
{
    guarded([&] { src()->zoom(value, center); });
}

void ScriptScene::rotate(float degree, const QVector2D& center)
{
    guarded([&] { src()->rotate(degree, center); });
}

bool ScriptScene::loadEffectTemplate(SceneId id, const QString& path)
{
    return askDelegate(false,
                       [&](ScriptDelegateInterface& delegate) { return delegate.loadEffect(id, path); });
}

bool ScriptScene::loadEffectPreset(SceneId id, const QString& path)
{
    // Presets and templates take the same path to the delegate's loadEffect, so both names behave
    // alike.
    return loadEffectTemplate(id, path);
}

void ScriptScene::showMessage(const QString& text)
{
    throughDelegate([&](ScriptDelegateInterface& delegate) { delegate.showMessage(text); }, [] {});
}

} // namespace Tavrin::Selvo::Framework
