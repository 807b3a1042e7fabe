// The scene's core: its renderer, effects and settings, the frame update, the selection and the
// background. Its models, items and snapshot are in the scene_*.cpp files beside it.
#include "scene/scene.hpp"

#include "core/vevo_core.hpp"
#include "effects/effect.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/image.hpp"
#include "scene/scene_private.hpp"

#include <framework/loading/image_load_manager.hpp>
#include <framework/pipeline/tracking_clock.hpp>
#include <framework/rendering/scene_renderer.hpp>
#include <framework/scene/items.hpp>

#include <QDebug>
#include <QImage>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

using namespace std::chrono;
using SceneDetail::idsByDrawOrder;

Scene::Scene(QObject* parent) : Framework::Scene(parent)
{
    // The renderer, the image loader and the effects are children of the scene; the QPointer
    // members only watch them and turn null once they are deleted, which is why later code tests
    // m_renderer before using it.
    m_imageLoadManager = new Framework::ImageLoadManager(this);
    m_renderer = new Framework::Rendering::SceneRenderer(this);
    m_renderer->setScene(this);
    m_backgroundEffect = new Qml::Effect(this);
    m_modelEffect = new Qml::Effect(this);
    m_overallEffect = new Qml::Effect(this);

    // The core creates every scene under its scene manager, so the core is the grandparent,
    // and its settings are its own child. Told by the meta-object's class name, the core needs
    // none of its code linked for that; a scene under another owner (a tool, a test) finds
    // settings held there the same way.
    QObject* owner = parent != nullptr ? parent->parent() : nullptr;
    // The cast is sound only because the class name was checked first; under any other owner
    // m_core stays null.
    if (owner != nullptr && owner->inherits("Tavrin::Selvo::Vevo::VevoCore"))
        m_core = static_cast<VevoCore*>(owner);
    // Looked up once, here: the settings must already be a direct child of the owner when the
    // scene is created, or settings() stays null for this scene.
    if (owner != nullptr)
        m_settings = owner->findChild<Settings*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_settings != nullptr)
    {
        // The current size is handed over by hand because the signal only reports later changes.
        m_renderer->setModelMaskSize(m_settings->maskTextureSize());
        connect(m_settings, &Settings::maskTextureSizeChanged, m_renderer.data(),
                &Framework::Rendering::SceneRenderer::setModelMaskSize);
    }
    setObjectName(QLatin1String(objectNameText));
}

Scene::~Scene()
{
    // The children go while this part still lives: the item list follows their destruction.
    const QObjectList children = this->children();
    // Walks a copy of the child list, since each deletion takes the child out of the live one.
    for (QObject* child : children)
        delete child;
}

VevoCore* Scene::core() const
{
    return m_core;
}

HotkeysManager* Scene::hotkeysManager() const
{
    if (m_core != nullptr)
        return m_core->hotkeysManager();
    QObject* owner = parent() != nullptr ? parent()->parent() : nullptr;
    // Unlike the settings, the manager is searched for on each call, so one added to the owner
    // after the scene was built is still found.
    return owner != nullptr ? owner->findChild<HotkeysManager*>(QString(), Qt::FindDirectChildrenOnly)
                            : nullptr;
}

Settings* Scene::settings() const
{
    return m_settings;
}

Framework::Rendering::SceneRenderer* Scene::renderer() const
{
    return m_renderer;
}

void Scene::update(steady_clock::time_point now)
{
    for (Model* model : modelsExcludeItem())
    {
        // Each model samples the wall clock just before its own update.
        model->update(now, Framework::TrackingClock::now());
    }
    bool remoteItems = false;
    for (Item* item : items())
    {
        item->update(now);
        remoteItems = remoteItems || item->collaborationParentModelId().isValid();
    }
    // Skipped when no item hangs on a peer's model, so that ordinary scenes keep their draw orders
    // as they are, gaps included.
    if (remoteItems)
        reorderRemoteItems();
    // Emitted last, so listeners see this frame's values and the final draw orders.
    Q_EMIT afterUpdating();
}

void Scene::reorderRemoteItems()
{
    // A peer's items sit directly above the model they hang on, in their relative orders;
    // everything else keeps its place. Draw orders become 0, 1, 2, ...
    using Entry = std::pair<float, Framework::SceneObject>;
    QList<Entry> entries;
    for (Model* model : modelsExcludeItem())
        entries.append({static_cast<float>(model->drawOrder()), static_cast<Framework::Model*>(model)});
    for (Item* item : items())
    {
        const Model* parent = item->collaborationParentModelId().isValid() ? item->parentModel() : nullptr;
        // The thousandth keeps an item between its model and the next whole draw order: with the
        // model at 4, relative order 2 gives 4.002, which sorts after the model and before
        // anything at 5. This holds for relative orders from 1 to 999. An item whose parent model
        // can't be found falls back to its own draw order.
        const float key = parent != nullptr ? static_cast<float>(parent->drawOrder()) +
                                                  static_cast<float>(item->relativeOrder()) * 0.001f
                                            : static_cast<float>(item->drawOrder());
        entries.append({key, item->sceneObject()});
    }
    std::sort(entries.begin(), entries.end());
    int order = 0;
    for (const Entry& entry : std::as_const(entries))
        Framework::SceneObjectHelper::setDrawOrder(entry.second, order++);
}

void Scene::stopTracking()
{
    for (Model* model : modelsExcludeItem())
        model->clearTrackingSource();
}

// ---- Selection ------------------------------------------------------------------------------

int Scene::modelIndex(const Model* model) const
{
    // Counts within the filtered list: with models A, an unnamed peer's copy P, and B, the index
    // of B is 1 and that of P is -1.
    return static_cast<int>(savedModels().indexOf(model));
}

QList<Model*> Scene::savedModels() const
{
    QList<Model*> kept = modelsExcludeItem();
    kept.removeIf([](const Model* model)
                  { return model->isOtherUserModel() && model->collaborationUserName().isEmpty(); });
    return kept;
}

QList<Framework::ModelId> Scene::orderSortedModelIds() const
{
    return idsByDrawOrder<Framework::ModelId>(modelsExcludeItem());
}

namespace
{

// Throws at the first invalid id. An empty list passes, which is what lets the clear methods go
// through the setters.
template <typename Id> void checkIds(const QList<Id>& ids, const char* text)
{
    for (const Id& id : ids)
    {
        if (!id.isValid())
            throw std::logic_error(text);
    }
}

} // namespace

void Scene::setSelection(const QList<Framework::ModelId>& ids)
{
    // The comparison includes the order, so the same ids in another order count as a new
    // selection.
    if (ids == m_selection.modelIds)
        return;
    checkIds(ids, "Invalid model ID!!");
    m_selection.modelIds = ids;
    const QList<Model*> models = modelsExcludeItem();
    const Model* current = currentModel();
    // The current model stays if it is among the new ids; otherwise the first id takes over. An
    // empty selection makes the scene's first model current, even if another one was current
    // before.
    if (models.isEmpty())
        setCurrentModel(nullptr);
    else if (current == nullptr || !ids.contains(current->id()))
        setCurrentModel(ids.isEmpty() ? models.first() : model(ids.first()));
    Q_EMIT modelSelectionChanged(m_selection.modelIds);
}

void Scene::setSelection(const QList<Framework::SceneObjectId>& ids)
{
    if (ids == m_selection.sceneObjectIds)
        return;
    // Checked before storing, so that the scene and its listeners never disagree.
    checkIds(ids, "Invalid item ID!! (selection)");
    m_selection.sceneObjectIds = ids;
    Q_EMIT itemSelectionChanged(m_selection.sceneObjectIds);
}

void Scene::clearSelection()
{
    // The typed empty lists pick the overload; a part that is already empty emits nothing.
    setSelection(QList<Framework::ModelId>());
    setSelection(QList<Framework::SceneObjectId>());
}

void Scene::setPreSelection(const QList<Framework::ModelId>& ids)
{
    if (ids == m_preSelection.modelIds)
        return;
    checkIds(ids, "Invalid item ID!! (preSelection)");
    m_preSelection.modelIds = ids;
    Q_EMIT modelPreSelectionChanged(m_preSelection.modelIds);
}

void Scene::setPreSelection(const QList<Framework::SceneObjectId>& ids)
{
    if (ids == m_preSelection.sceneObjectIds)
        return;
    m_preSelection.sceneObjectIds = ids;
    Q_EMIT itemPreSelectionChanged(m_preSelection.sceneObjectIds);
}

void Scene::clearPreSelection()
{
    setPreSelection(QList<Framework::ModelId>());
    setPreSelection(QList<Framework::SceneObjectId>());
}

void Scene::updateSelect()
{
    if (!m_preSelection.modelIds.isEmpty())
        setSelection(m_preSelection.modelIds);
    setSelection(m_preSelection.sceneObjectIds);
}

QList<Model*> Scene::selectedModels() const
{
    QList<Model*> selected;
    // Keeps the order of the selection and skips ids whose model is gone, so the result can be
    // shorter than selectedModelIds().
    for (const Framework::ModelId& id : m_selection.modelIds)
    {
        if (Model* found = model(id))
            selected.append(found);
    }
    return selected;
}

QList<Item*> Scene::selectedItems() const
{
    QList<Item*> selected;
    for (Item* item : items())
    {
        if (m_selection.contains(item->id()))
            selected.append(item);
    }
    return selected;
}

void Scene::resetHighlightObjectId()
{
    m_highlight.reset();
    // Emitted even when nothing changed and without a value; listeners read highlightObjectId()
    // themselves.
    Q_EMIT highlightObjectIdChanged();
}

void Scene::resetHighlightObjectId(Framework::SceneObjectId id)
{
    m_highlight = id;
    Q_EMIT highlightObjectIdChanged();
}

QString Scene::name() const
{
    if (!m_name.isEmpty())
        return m_name;
    const Model* current = currentModel();
    return current != nullptr ? current->name() : QStringLiteral("Empty Scene");
}

void Scene::setName(const QString& name)
{
    // Compares with the name as shown, fallback included: giving an unnamed scene its current
    // model's name stores nothing, and the scene goes on following that model.
    if (this->name() == name)
        return;
    m_name = name;
    Q_EMIT nameChanged(name);
}

// ---- Background ----------------------------------------------------------------------------

void Scene::setBackgroundMode(BackgroundMode mode)
{
    // Set before the early return, so the optional always holds a value when the signal
    // dereferences it.
    m_lastBackgroundMode = m_backgroundMode;
    if (mode == m_backgroundMode)
        return;
    // Only Invisible changes the picture at once. For Color and Image the old background stays
    // until setBackgroundColor or setBackgroundImagePath is called, and both ignore calls made
    // before their mode is set.
    if (mode == BackgroundMode::Invisible)
    {
        m_lastBackgroundImagePath = m_backgroundImagePath;
        // Must be read before the renderer's colour is overwritten below.
        m_lastBackgroundColor = backgroundColor();
        m_backgroundImagePath.clear();
        if (m_renderer != nullptr)
        {
            m_renderer->setBackgroundImageVisible(false);
            m_renderer->setBackgroundColor(Qt::transparent);
        }
    }
    m_backgroundMode = mode;
    Q_EMIT backgroundModeChanged(mode, *m_lastBackgroundMode);
}

// Half-transparent red, held as about (128, 0, 0, 128), comes back as (255, 0, 0, 128); passing
// the held form back in would darken it each time. Without a renderer the colour is invalid.
QColor Scene::backgroundColor() const
{
    // The renderer keeps the colour premultiplied for drawing; what comes back here goes back
    // into setBackgroundColor, so it is the colour as given.
    return m_renderer != nullptr ? QColor(qUnpremultiply(m_renderer->backgroundColor().rgba64())) : QColor();
}

void Scene::setBackgroundColor(const QColor& color)
{
    if (m_backgroundMode != BackgroundMode::Color)
        return;
    // The memory is one step deep: after a picture, setting red remembers the picture's path, and
    // then setting blue remembers an empty path and red.
    m_lastBackgroundImagePath = m_backgroundImagePath;
    m_lastBackgroundColor = backgroundColor();
    m_backgroundImagePath.clear();
    if (m_renderer != nullptr)
    {
        m_renderer->setBackgroundImageVisible(false);
        m_renderer->setBackgroundColor(color);
    }
}

void Scene::setBackgroundImagePath(const QString& path)
{
    // The same path is not read again, even if the file has changed on disk.
    if (m_backgroundMode != BackgroundMode::Image || path == m_backgroundImagePath)
        return;
    // Decoded before any member changes, so a failure leaves the old background whole.
    const QImage picture(path);
    if (picture.isNull())
    {
        qWarning().noquote() << "Failed to load background image from path:" << path;
        return;
    }
    m_lastBackgroundImagePath = m_backgroundImagePath;
    m_lastBackgroundColor = backgroundColor();
    m_backgroundImagePath = path;
    if (m_renderer != nullptr)
    {
        // The picture is replaced before it is shown, so the previous one doesn't reappear; the
        // transparent colour keeps the old one from showing through.
        m_renderer->setBackgroundImage(picture);
        m_renderer->setBackgroundImageVisible(true);
        m_renderer->setBackgroundColor(Qt::transparent);
    }
    Q_EMIT backgroundImagePathChanged(path);
}

} // namespace Tavrin::Selvo::Vevo
