/*
 * Keeps the hub's scenes: creates them, finds them and what they hold, tracks the current one and
 * stores a snapshot for the next start. The scene manager's children are the list itself, so a
 * scene joins or leaves it through its parent, and every lookup walks the list afresh. The current
 * scene is kept as an id and resolved on each call, so it becomes null once that scene is gone. A
 * new scene passes through addScene(Scene*), which connects it, makes it current and announces it,
 * in that order.
 */
#include "core/vevo_core.hpp"

#include "core/vevo_core_impl.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <stdexcept>
#include <utility>
#include <variant>

namespace Tavrin::Selvo::Vevo
{
namespace
{

template <typename Load> std::tuple<Scene*, Model*> addSceneWithModel(VevoCore& hub, Load&& load)
{
    auto* scene = new Scene(hub.sceneManager());
    // The guard is disarmed only once loadedModel() has returned. A failed load throws past it
    // while it is still armed, and the hub neither relays nor announces the scene.
    SceneRollback rollback(scene);
    Model* model = loadedModel(load(*scene));
    rollback.disarm();
    // The hub connects to the scene only here, after the load, so signals the scene sent while
    // loading were not relayed; listeners learn of the loaded model from what addScene() emits.
    hub.addScene(scene);
    return {scene, model};
}

// What the next start rebuilds: the scene's placement, models and items (with their tracking
// devices and lip-sync switches), and its effect. What the settings hold already is not written
// again.
void storeSnapshot(const VevoCore& hub, const Scene& scene)
{
    if (Settings* stored = hub.settings())
    {
        const Settings::SceneDisplayInfo info = scene.createDisplayInfo();
        stored->setSceneDisplayInfo(info);
        stored->setLastEffect(info.effect);
    }
}

// The first of the scenes' own models (items aside) with that id, scenes in list order.
std::pair<Scene*, Model*> findModel(const QList<Scene*>& scenes, Framework::ModelId id)
{
    for (Scene* candidate : scenes)
    {
        for (Model* found : candidate->modelsExcludeItem())
        {
            if (found->id() == id)
            {
                return {candidate, found};
            }
        }
    }
    return {};
}

} // namespace

// Turns a failed result into an exception, which ends addSceneWithModel() before the scene reaches
// the hub.
Model* loadedModel(const Scene::ModelResult& result)
{
    if (!result)
    {
        throw std::runtime_error("Failed to load model!");
    }
    return result.value();
}

std::string errorText(const Scene::ItemError& error)
{
    // The generic lambda is compiled for each alternative of the variant, so a new error type
    // needs an errorString() of its own or the build fails.
    return std::visit([](const auto& alternative) { return alternative.errorString(); }, error);
}

QList<Scene*> VevoCore::scenes() const
{
    QList<Scene*> list;
    const SceneManager* manager = sceneManager();
    if (!manager)
    {
        return list;
    }
    for (QObject* child : manager->children())
    {
        auto* scene = qobject_cast<Scene*>(child);
        // Other children of the manager are passed over; a scene counts only while it carries this
        // object name.
        if (scene && scene->objectName() == QLatin1String(Scene::objectNameText))
        {
            list.append(scene);
        }
    }
    return list;
}

Scene* VevoCore::addScene()
{
    return addScene(new Scene(sceneManager()));
}

std::tuple<Scene*, Model*> VevoCore::addScene(const QUrl& url)
{
    if (url.isEmpty())
    {
        throw std::runtime_error("Invalid URL!!");
    }
    // Only local files can be tested beforehand; other URLs go straight to the load. Both checks
    // come before a scene exists, so there is nothing to undo when they throw.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
    {
        throw std::runtime_error("File not found!!");
    }
    return addSceneWithModel(*this, [&](Scene& scene) { return scene.addModel(url); });
}

std::tuple<Scene*, Model*> VevoCore::addCollaborationScene(const QByteArray& data, int userNo,
                                                           const QMatrix4x4& matrix)
{
    qDebug() << "Add collaboration scene" << matrix;
    return addSceneWithModel(*this,
                             [&](Scene& scene) { return scene.addCollaborationModel(data, userNo, matrix); });
}

Scene* VevoCore::addScene(Scene* scene)
{
    relayScene(scene);
    // Set before sceneAdded, so a listener of that signal already finds the new scene as the
    // current one. Listeners of currentSceneChanged therefore hear of the scene first.
    setCurrentSceneId(scene->id());
    Q_EMIT sceneAdded(scene);
    return scene;
}

void VevoCore::storeScenesLeftOpen()
{
    const QList<Scene*> open = scenes();
    for (const Scene* scene : open)
    {
        for (const Model* model : scene->editedModels())
        {
            qWarning().noquote() << "Unsaved edits not kept!!" << model->vevoSettingsOrNull()->path()
                                 << model->name();
        }
    }
    if (open.isEmpty())
    {
        return;
    }
    // The current id may name a scene that was removed; the first open scene is then stored
    // instead. Only one scene is kept for the next start, however many are open.
    Scene* current = currentScene();
    storeSnapshot(*this, current ? *current : *open.constFirst());
}

void VevoCore::storeSceneWhenChanged()
{
    // While a SceneBuild lives, a scene may be only partly filled, and storing it would replace
    // the full snapshot with an incomplete one.
    if (!d || d->scenesBuilding > 0)
    {
        return;
    }
    const QList<Scene*> open = scenes();
    if (open.isEmpty())
    {
        return;
    }
    Scene* current = currentScene();
    storeSnapshot(*this, current ? *current : *open.constFirst());
}

VevoCore::SceneBuild::SceneBuild(VevoCore* hub) : m_hub(hub)
{
    if (m_hub && m_hub->d)
    {
        // A count, not a flag, so builds may nest: with two alive it is 2, and after the inner one
        // ends it is 1 and storing still waits.
        ++m_hub->d->scenesBuilding;
    }
}

VevoCore::SceneBuild::~SceneBuild()
{
    if (m_hub && m_hub->d)
    {
        --m_hub->d->scenesBuilding;
    }
}

bool VevoCore::removeScene(Scene* scene)
{
    const QList<Scene*> list = scenes();
    // The search compares pointers only, so a scene that is not listed is turned away before it is
    // used. A second call for the same scene also ends here, since the first took it off the list.
    if (!scene || !list.contains(scene))
    {
        return false;
    }
    // The last scene is stored before it leaves: with an empty list, storeScenesLeftOpen() and
    // storeSceneWhenChanged() have nothing to store.
    if (list.size() == 1)
    {
        storeSnapshot(*this, *scene);
    }
    const Framework::SceneId id = scene->id();
    // Losing its parent takes the scene out of scenes() at once, while the object lives on until
    // its deferred deletion, so a call made from one of its own signals can finish.
    scene->setParent(nullptr);
    scene->deleteLater();
    // Entries turn null once their scene is destroyed; clearing them on each removal keeps the
    // list from growing over the run.
    d->scenesLetGo.removeIf([](const QPointer<Scene>& gone) { return gone.isNull(); });
    d->scenesLetGo.append(scene);
    Q_EMIT sceneRemoved(id);
    return true;
}

void VevoCore::setCurrentSceneId(Framework::SceneId id)
{
    if (id == d->currentSceneId)
    {
        return;
    }
    // Stored before the signals, because currentScene() and currentModel() look the id up to fill
    // in their arguments.
    d->currentSceneId = id;
    Q_EMIT currentSceneChanged(currentScene());
    Q_EMIT currentModelChanged(currentModel());
}

Scene* VevoCore::currentScene() const
{
    return d && d->currentSceneId.isValid() ? scene(d->currentSceneId) : nullptr;
}

Model* VevoCore::currentModel() const
{
    const Scene* current = currentScene();
    return current ? current->currentModel() : nullptr;
}

Scene* VevoCore::scene(Framework::SceneId id) const
{
    for (Scene* candidate : scenes())
    {
        if (candidate->id() == id)
        {
            return candidate;
        }
    }
    return nullptr;
}

Scene* VevoCore::scene(Framework::ModelId id) const
{
    // An unknown id gives a pair of null pointers, so this and model() both return null for it.
    return findModel(scenes(), id).first;
}

Model* VevoCore::model(Framework::ModelId id) const
{
    return findModel(scenes(), id).second;
}

Item* VevoCore::item(Framework::SceneObjectId id) const
{
    for (Scene* candidate : scenes())
    {
        for (Item* found : candidate->items())
        {
            if (found->id() == id)
            {
                return found;
            }
        }
    }
    return nullptr;
}

void VevoCore::quit() const
{
    // The log line tells this end from the one after the last window closes. The call below only
    // asks for the end, so the caller goes on running.
    qInfo() << "The program's quit ends the run";
    QCoreApplication::quit();
}

} // namespace Tavrin::Selvo::Vevo
