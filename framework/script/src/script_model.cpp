/*
 * Presents one model to scripts as a tree of wrapper objects, built once in the constructor and
 * owned by the ScriptModel. Calls reach the model along different routes: unlocked() gives a
 * default value while the wrapper is locked, guarded() alone ignores the lock, and askDelegate or
 * throughDelegate pass the request on with the model's id. Lists of ids and paths are read from
 * the model at each call, while lists of objects come from the wrappers. The file name getters
 * build on the path getters and so follow the same lock.
 */
#include "script_delegate_call.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/expression.hpp>
#include <framework/model/model.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_context.hpp>
#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_guard.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_move.hpp>
#include <framework/script/script_scene.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

namespace
{

// For example, "models/a/b.json" gives "b.json", and an empty path stays empty.
QString fileName(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

QStringList fileNames(const QStringList& paths)
{
    QStringList names;
    names.reserve(paths.size());
    // An empty path still adds an empty name, so entry i of the result belongs to entry i of the
    // input.
    for (const QString& path : paths)
    {
        names.append(fileName(path));
    }
    return names;
}

// One text of each object, in order.
template <typename Object, typename Text> QStringList textsOf(const QList<Object*>& objects, Text text)
{
    QStringList texts;
    texts.reserve(objects.size());
    for (const Object* object : objects)
    {
        texts.append(text(object));
    }
    return texts;
}

template <typename Object> QStringList idsOf(const QList<Object*>& objects)
{
    return textsOf(objects, [](const Object* object) { return object->id(); });
}

// Path before name: every path is compared before any name.
template <typename Wrapper> Wrapper* findByPathOrName(const QObject* binding, const QString& pathOrName)
{
    const QList<Wrapper*> wrappers = binding->findChildren<Wrapper*>();
    for (Wrapper* wrapper : wrappers)
    {
        // The path() of the motion and expression wrappers calls src() without a guard of its own,
        // so the guard is placed here, around each single wrapper.
        if (guarded([&] { return wrapper->path(); }) == pathOrName)
        {
            return wrapper;
        }
    }
    // Reached only when no path matches. If several wrappers share a name, the first child wins.
    for (Wrapper* wrapper : wrappers)
    {
        if (wrapper->name() == pathOrName)
        {
            return wrapper;
        }
    }
    return nullptr;
}

// Id (the object name) before name.
template <typename Wrapper> Wrapper* findByIdOrName(const QObject* binding, const QString& idOrName)
{
    // Works only for wrappers whose object name is set to their id.
    if (auto* byId = binding->findChild<Wrapper*>(idOrName))
    {
        return byId;
    }
    for (Wrapper* wrapper : binding->findChildren<Wrapper*>())
    {
        if (wrapper->name() == idOrName)
        {
            return wrapper;
        }
    }
    return nullptr;
}

} // namespace

// The parent doubles as the model. If it is null or not a Model, the cast gives null and the
// wrapper stays without children.
ScriptModel::ScriptModel(QObject* parent) : ScriptModel(qobject_cast<Model*>(parent), parent) {}

ScriptModel::ScriptModel(Model* model, QObject* parent)
    : QObject(parent), m_model(model), m_vevoParameters(new ScriptVevoParameterValues(this))
{
    // Lets scripts pass points such as {x: 1, y: 2} or [1, 2] to methods that take a QVector2D,
    // like zoom and rotate. Calling it for each model is fine, as it registers only once.
    registerScriptVectorConversion();
    // Without a model there is nothing to wrap; later calls meet the missing model in src().
    if (!model)
    {
        return;
    }
    // Each wrapper has this object as parent, which owns and deletes it; the member lists are only
    // shortcuts. They are filled here once, so something added to the model later gets no wrapper.
    for (Parameter* parameter : model->parameters())
    {
        m_parameters.append(new ScriptParameter(parameter, this));
    }
    for (Part* part : model->parts())
    {
        m_parts.append(new ScriptPart(part, this));
    }
    for (Drawable* drawable : model->drawables())
    {
        m_drawables.append(new ScriptDrawable(drawable, this));
    }
    for (Motion* motion : model->motions())
    {
        // No pointer is stored: being a child is enough, since motions() and motion() search the
        // children. The expression wrappers below work the same way.
        new ScriptMotion(motion, this);
    }
    for (Expression* expression : model->expressions())
    {
        new ScriptExpression(expression, this);
    }
    if (Physics* physics = model->physics())
    {
        m_physics = new ScriptPhysics(physics, this);
    }
    // With no parent given, the model becomes the owner, so the wrapper is deleted along with it.
    if (!parent)
    {
        setParent(model);
    }
}

Model* ScriptModel::src() const
{
    return requireObject(m_model, "Model is null");
}

// Hands out the pointer as it is, possibly null, unlike src(), which passes it through
// requireObject.
Model* ScriptModel::model() const
{
    return m_model;
}

ModelId ScriptModel::nativeId() const
{
    return src()->id();
}

QVariant ScriptModel::toVariant()
{
    // Stored as QObject*, so a reader of the variant has to ask for that type and not for
    // ScriptModel*.
    return QVariant::fromValue(static_cast<QObject*>(this));
}

void ScriptModel::setLocked(bool locked)
{
    m_locked = locked;
}

// Runs body with the model, or returns a default-built result while locked: an empty string or
// list, an invalid colour, or false. For a body that returns nothing, Result() is simply void(),
// so one template serves both kinds.
template <typename Body>
auto ScriptModel::unlocked(Body&& body) const -> decltype(body(std::declval<Model*>()))
{
    using Result = decltype(body(std::declval<Model*>()));
    // Tested before src(), so a locked wrapper answers with the default even when its model is
    // gone.
    if (m_locked)
    {
        return Result();
    }
    return guarded([&] { return body(src()); });
}

ScriptVevoParameterValues* ScriptModel::vevoParameters() const
{
    return m_vevoParameters;
}

// Maps the object name of each parameter wrapper to its script value. The map is empty while
// locked.
QHash<QString, float> ScriptModel::parameterValues() const
{
    QHash<QString, float> values;
    if (m_locked)
    {
        return values;
    }
    for (const ScriptParameter* parameter : m_parameters)
    {
        const float value = parameter->scriptValue();
        // A NaN or infinite value is left out, so callers must expect missing keys and should not
        // read a missing key as zero.
        if (std::isfinite(value))
        {
            values.insert(parameter->objectName(), value);
        }
    }
    return values;
}

void ScriptModel::refreshParameters()
{
    // Touches only parameters marked for automatic reset; the others keep their script value from
    // one refresh to the next. The lock has no effect here.
    for (ScriptParameter* parameter : m_parameters)
    {
        if (parameter->autoReset())
        {
            parameter->reset();
        }
    }
}

bool ScriptModel::rootEnabled() const
{
    // This is the global switch that ScriptManager::setEnabled sets, not the enabled flag of a
    // single context.
    return SharedData::enabled;
}

QString ScriptModel::scriptPath() const
{
    return unlocked(
        [](Model* model)
        {
            // The context is looked up among the children of the model at each call, so the path
            // is empty as long as none is attached there.
            const auto* context = model->findChild<ScriptContext*>();
            return context ? context->path() : QString();
        });
}

QString ScriptModel::scriptFilename() const
{
    return fileName(scriptPath());
}

QString ScriptModel::id() const
{
    return guarded([&] { return nativeId().toPrettyString(); });
}

QString ScriptModel::iconPath() const
{
    return askDelegate(QString(),
                       [&](ScriptDelegateInterface& delegate) { return delegate.iconPath(nativeId()); });
}

QList<QObject*> ScriptModel::items() const
{
    return guarded(
        [&]
        {
            // Read once before the loops, then compared with the attach target of each item in
            // each scene. The lock does not apply to this list.
            const ModelId own = nativeId();
            QList<QObject*> result;
            for (const ScriptScene* scene : ScriptScene::instances())
            {
                for (ScriptItem* item : scene->items())
                {
                    if (item->attachTarget() == own)
                    {
                        result.append(item);
                    }
                }
            }
            return result;
        });
}

QList<ScriptParameter*> ScriptModel::parameters() const
{
    // The wrappers built in the constructor, whereas parameterIds() below asks the model itself.
    // Parts and drawables follow the same pattern.
    return m_locked ? QList<ScriptParameter*>() : m_parameters;
}

QStringList ScriptModel::parameterIds() const
{
    return unlocked([](Model* model) { return idsOf(model->parameters()); });
}

QList<ScriptPart*> ScriptModel::parts() const
{
    return m_locked ? QList<ScriptPart*>() : m_parts;
}

QList<ScriptPart*> ScriptModel::rootParts() const
{
    QList<ScriptPart*> roots;
    // parts() is already empty while locked, so the lock needs no test of its own here.
    for (ScriptPart* part : parts())
    {
        // An empty parent id is what marks a root part.
        if (guarded([&] { return part->parentPartId(); }).isEmpty())
        {
            roots.append(part);
        }
    }
    return roots;
}

QStringList ScriptModel::partIds() const
{
    return unlocked([](Model* model) { return idsOf(model->parts()); });
}

QList<ScriptDrawable*> ScriptModel::drawables() const
{
    return m_locked ? QList<ScriptDrawable*>() : m_drawables;
}

QStringList ScriptModel::drawableIds() const
{
    return unlocked([](Model* model) { return idsOf(model->drawables()); });
}

QList<ScriptMotion*> ScriptModel::motions() const
{
    // Searches direct children only, which is where the constructor places these wrappers.
    return m_locked ? QList<ScriptMotion*>() : findChildren<ScriptMotion*>(Qt::FindDirectChildrenOnly);
}

QList<ScriptExpression*> ScriptModel::expressions() const
{
    return m_locked ? QList<ScriptExpression*>()
                    : findChildren<ScriptExpression*>(Qt::FindDirectChildrenOnly);
}

QObject* ScriptModel::physics() const
{
    // Set only for a model that has physics. The lock does not apply here.
    return m_physics;
}

QString ScriptModel::vevoJson() const
{
    return unlocked(
        [](Model* model)
        {
            // The settings are a child object of the model; a model without them gives an empty
            // string, the same answer as while locked.
            const auto* settings = model->findChild<VevoSettings*>();
            return settings ? QString::fromUtf8(settings->toJson()) : QString();
        });
}

QString ScriptModel::vevoJsonPath() const
{
    return unlocked(
        [](Model* model)
        {
            const auto* settings = model->findChild<VevoSettings*>();
            return settings ? settings->path() : QString();
        });
}

QString ScriptModel::modelJsonPath() const
{
    return unlocked([](Model* model) { return model->modelJsonPath(); });
}

QString ScriptModel::mocPath() const
{
    return unlocked([](Model* model) { return model->mocPath(); });
}

QStringList ScriptModel::texturePaths() const
{
    return unlocked([](Model* model) { return model->texturePaths(); });
}

QString ScriptModel::physicsJsonPath() const
{
    return unlocked([](Model* model) { return model->physicsPath(); });
}

QString ScriptModel::poseJsonPath() const
{
    return unlocked([](Model* model) { return model->posePath(); });
}

QString ScriptModel::vdiJsonPath() const
{
    return unlocked([](Model* model) { return model->displayInfoPath(); });
}

QString ScriptModel::vevoJsonFilename() const
{
    return fileName(vevoJsonPath());
}

QString ScriptModel::modelJsonFilename() const
{
    return fileName(modelJsonPath());
}

QString ScriptModel::mocFilename() const
{
    return fileName(mocPath());
}

QStringList ScriptModel::textureFilenames() const
{
    return fileNames(texturePaths());
}

QString ScriptModel::physicsJsonFilename() const
{
    return fileName(physicsJsonPath());
}

QString ScriptModel::poseJsonFilename() const
{
    return fileName(poseJsonPath());
}

QString ScriptModel::vdiJsonFilename() const
{
    return fileName(vdiJsonPath());
}

QString ScriptModel::homeDir() const
{
    return unlocked([](Model* model) { return model->homeDir(); });
}

QStringList ScriptModel::motionPaths() const
{
    return unlocked([](Model* model)
                    { return textsOf(model->motions(), [](const Motion* m) { return m->path(); }); });
}

QStringList ScriptModel::motionFilenames() const
{
    return unlocked([](Model* model)
                    { return textsOf(model->motions(), [](const Motion* m) { return m->fileName(); }); });
}

QStringList ScriptModel::expressionPaths() const
{
    return unlocked([](Model* model)
                    { return textsOf(model->expressions(), [](const Expression* e) { return e->path(); }); });
}

QStringList ScriptModel::expressionFilenames() const
{
    return unlocked(
        [](Model* model)
        { return textsOf(model->expressions(), [](const Expression* e) { return e->fileName(); }); });
}

QString ScriptModel::name() const
{
    // Uses guarded() and not unlocked(), so the name, like id(), stays readable while the model is
    // locked.
    return guarded([&] { return src()->name(); });
}

QColor ScriptModel::multiplyColor() const
{
    return firstDrawableColor(&Drawable::userMultiplyColor);
}

void ScriptModel::setMultiplyColor(const QColor& color)
{
    // The result is false while locked, so no signal is sent for a colour that was not applied.
    if (setDrawableColors(&Drawable::setUserMultiplyColor, color))
    {
        Q_EMIT multiplyColorEdited();
    }
}

QColor ScriptModel::screenColor() const
{
    return firstDrawableColor(&Drawable::userScreenColor);
}

void ScriptModel::setScreenColor(const QColor& color)
{
    if (setDrawableColors(&Drawable::setUserScreenColor, color))
    {
        Q_EMIT screenColorEdited();
    }
}

// The member pointer selects the colour to read, so the multiply and screen getters share this
// code. The first drawable speaks for the whole model, which holds as long as colours are set
// through setDrawableColors; a drawable coloured on its own can differ. With no drawables or no
// user colour the result is an invalid QColor.
QColor ScriptModel::firstDrawableColor(std::optional<QColor> (Drawable::*color)() const) const
{
    return unlocked(
        [&](Model* model)
        {
            const QList<Drawable*> drawables = model->drawables();
            return drawables.isEmpty() ? QColor() : (drawables.first()->*color)().value_or(QColor());
        });
}

bool ScriptModel::setDrawableColors(void (Drawable::*setColor)(const QColor&), const QColor& color)
{
    return unlocked(
        [&](Model* model)
        {
            for (Drawable* drawable : model->drawables())
            {
                (drawable->*setColor)(color);
            }
            // Also reached when the model has no drawables, so the setters then still emit their
            // signal.
            return true;
        });
}

QMatrix4x4 ScriptModel::matrix() const
{
    return guarded([&] { return src()->localMatrix(); });
}

QList<ScriptDrawable*> ScriptModel::userDataDrawables() const
{
    QList<ScriptDrawable*> result;
    // Starts from drawables(), so the list is empty while locked.
    for (ScriptDrawable* drawable : drawables())
    {
        if (!drawable->userData().isEmpty())
        {
            result.append(drawable);
        }
    }
    return result;
}

QString ScriptModel::interlayerTargetModel() const
{
    return guarded([&] { return src()->interlayerOption().targetModelId.toPrettyString(); });
}

void ScriptModel::setInterlayerTargetModel(const QString& id)
{
    guarded(
        [&]
        {
            // The signal follows after each call, even when the id is the same as before. It comes
            // after src(), so an exception there keeps it from being sent.
            src()->setInterlayerTargetModelId(ModelId::parseFuzzy(id));
            Q_EMIT interlayerTargetModelChanged();
        });
}

int ScriptModel::interlayerOrder() const
{
    return guarded([&] { return src()->interlayerOption().order; });
}

void ScriptModel::setInterlayerOrder(int order)
{
    guarded(
        [&]
        {
            src()->setInterlayerOrder(order);
            Q_EMIT interlayerOrderChanged();
        });
}

ScriptParameter* ScriptModel::parameter(const QString& idOrName) const
{
    // The id is tried before the name, so a parameter whose name equals another one's id does not
    // hide that other one. The wrapper stays owned by this object.
    return m_locked ? nullptr : findByIdOrName<ScriptParameter>(this, idOrName);
}

ScriptPart* ScriptModel::part(const QString& idOrName) const
{
    return m_locked ? nullptr : findByIdOrName<ScriptPart>(this, idOrName);
}

ScriptDrawable* ScriptModel::drawable(const QString& id) const
{
    // Drawables are found by id only; there is no second try by name as for parameters and parts.
    return m_locked ? nullptr : findChild<ScriptDrawable*>(id);
}

ScriptMotion* ScriptModel::motion(const QString& pathOrName) const
{
    // Accepts a full path or a name. A path match wins even if an earlier motion carries the same
    // text as its name.
    return m_locked ? nullptr : findByPathOrName<ScriptMotion>(this, pathOrName);
}

ScriptExpression* ScriptModel::expression(const QString& pathOrName) const
{
    return m_locked ? nullptr : findByPathOrName<ScriptExpression>(this, pathOrName);
}

void ScriptModel::stopAllMotions()
{
    // Acts on the model directly, while stopMotion() sends its request by way of the delegate.
    unlocked([](Model* model) { model->stopMotion(); });
}

void ScriptModel::stopAllExpressions()
{
    unlocked([](Model* model) { model->resetAllExpression(); });
}

void ScriptModel::translate(float x, float y)
{
    unlocked([&](Model* model)
             { model->userControlTransform().move(QVector2D(x, y), 0.0f, QEasingCurve::OutQuad); });
}

void ScriptModel::zoom(float value, const QVector2D& center)
{
    unlocked([&](Model* model)
             { model->userControlTransform().zoom(value, center, 0.0f, QEasingCurve::OutQuad); });
}

void ScriptModel::rotate(float value, const QVector2D& center)
{
    unlocked(
        [&](Model* model) {
            // The script gives degrees, so 90 is a quarter turn; Angle does the conversion.
            model->userControlTransform().rotate(Angle::fromDegrees(value), center, 0.0f,
                                                 QEasingCurve::OutQuad);
        });
}

bool ScriptModel::move(const QJSValue& json)
{
    return askDelegate(false,
                       [&](ScriptDelegateInterface& delegate)
                       {
                           const std::optional<ScriptMove> move = readScriptMove(json);
                           // If the JSON cannot be read as a move, the && ends here: the result is
                           // false and moveModel is not called. Otherwise the delegate's own
                           // answer is returned.
                           return move && delegate.moveModel(nativeId(), move->x, move->y, move->scale,
                                                             move->rotation, move->delay, move->absolute,
                                                             move->easing);
                       });
}

void ScriptModel::stopMotion() const
{
    // The second function is empty on purpose of the interface: on that route nothing is done and
    // the model is left as it is.
    throughDelegate([&](ScriptDelegateInterface& delegate) { delegate.stopMotion(nativeId()); }, [] {});
}

} // namespace Tavrin::Selvo::Framework
