#include "core/vevo_core.hpp"
#include "effects/effect.hpp"
#include "online/download_manager.hpp"
#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "scene/image.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"
#include "scene/scene.hpp"

#include <framework/geometry/interpolated_transform.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/part.hpp>
#include <framework/pipeline/source_parameters.hpp>
#include <framework/pipeline/tracking_clock.hpp>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <chrono>
#include <cmath>
#include <numbers>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::Angle;
using Framework::Transform2D;

// The three effect sets of a scene with the names plug-ins know them by, in search order.
struct EffectSet
{
    Qml::Effect* effect;
    const char* target;
};

QList<EffectSet> effectSets(const Scene* scene)
{
    return {{scene->backgroundEffect(), "background"},
            {scene->modelEffect(), "model"},
            {scene->overallEffect(), "overall"}};
}

// The layers of one set: the colour correction's four, then the shader list.
QList<Qml::EffectLayer*> layersOf(const Qml::Effect* effect)
{
    QList<Qml::EffectLayer*> layers;
    if (!effect)
    {
        return layers;
    }
    if (const Qml::ColorCorrection* correction = effect->colorCorrection())
    {
        for (Qml::EffectLayer* layer : {correction->colorize(), correction->blendColor(),
                                        correction->brightness(), correction->saturation()})
        {
            if (layer)
            {
                layers.append(layer);
            }
        }
    }
    if (const Qml::ShaderEffect* shader = effect->shaderEffect())
    {
        for (Qml::EffectLayer* layer : shader->shaderList())
        {
            if (layer)
            {
                layers.append(layer);
            }
        }
    }
    return layers;
}

QList<Qml::EffectGroup*> groupsOf(const Qml::Effect* effect)
{
    QList<Qml::EffectGroup*> groups;
    if (effect && effect->colorCorrection())
    {
        groups.append(effect->colorCorrection());
    }
    if (effect && effect->shaderEffect())
    {
        groups.append(effect->shaderEffect());
    }
    return groups;
}

QList<Scene*> scenesOf(const VevoCore* hub)
{
    return hub ? hub->scenes() : QList<Scene*>();
}

// An angle in radians turned into [−π, π).
float wrappedRadians(float radians)
{
    constexpr float turn = 2.0f * std::numbers::pi_v<float>;
    float wrapped = std::fmod(radians + std::numbers::pi_v<float>, turn);
    if (wrapped < 0)
    {
        wrapped += turn;
    }
    return wrapped - std::numbers::pi_v<float>;
}

template <typename Record> void place(Record& record, const ApiPluginManager::Private::Placement& p)
{
    record.positionX = p.x;
    record.positionY = p.y;
    record.scale = p.scale;
    record.rotation = p.rotation;
}

} // namespace

ApiPluginManager::Private::Placement
ApiPluginManager::Private::placement(const QMatrix4x4& mvp, const QMatrix4x4& local,
                                     const Framework::InterpolatedTransform2D& userControl)
{
    const QMatrix4x4 parent = mvp * local.inverted();
    const auto [t, k] = Transform2D::fromScaledMatrix(parent * userControl.matrix());
    return {t.translation.x() / k, t.translation.y(), t.scale,
            Angle::fromRadians(wrappedRadians(t.rotation.radians())).degrees()};
}

Model* ApiPluginManager::Private::model(int id, unsigned long long modelId, bool ownOnly) const
{
    const Framework::ModelId number(modelId);
    Model* found = number.isValid() && hub ? hub->model(number) : nullptr;
    if (found && ownOnly && found->isOtherUserModel())
    {
        found = nullptr;
    }
    if (!found && adapter)
    {
        adapter->sendInvalidModelIdError(id, modelId);
    }
    return found;
}

Model* ApiPluginManager::Private::tavrin(int id, unsigned long long modelId) const
{
    const Framework::ModelId number(modelId);
    Model* found = nullptr;
    if (number.isValid() && hub)
    {
        if (Model* model = hub->model(number))
        {
            found = model->isOtherUserModel() ? nullptr : model;
        }
        else if (const Item* item = hub->item(Framework::SceneObjectId(modelId));
                 item && item->isTavrinItem() && !item->collaborationParentModelId().isValid())
        {
            found = item->model();
        }
    }
    if (!found && adapter)
    {
        adapter->sendInvalidModelIdError(id, modelId);
    }
    return found;
}

QList<PluginApi::SceneInfo> ApiPluginManager::Private::sceneInfoList() const
{
    QList<PluginApi::SceneInfo> list;
    for (Scene* scene : scenesOf(hub))
    {
        PluginApi::SceneInfo info;
        info.sceneId = scene->id().toInt();
        for (Model* model : scene->modelsExcludeItem())
        {
            info.models.append(modelInfo(model));
        }
        for (Item* item : scene->items())
        {
            if (!item->collaborationParentModelId().isValid())
            {
                info.items.append(itemInfo(item, scene));
            }
        }
        list.append(info);
    }
    return list;
}

QList<PluginApi::ModelInfo> ApiPluginManager::Private::modelInfoList() const
{
    QList<PluginApi::ModelInfo> list;
    for (const PluginApi::SceneInfo& scene : sceneInfoList())
    {
        list.append(scene.models);
    }
    return list;
}

QList<PluginApi::ItemInfo> ApiPluginManager::Private::itemInfoList() const
{
    QList<PluginApi::ItemInfo> list;
    for (const PluginApi::SceneInfo& scene : sceneInfoList())
    {
        list.append(scene.items);
    }
    return list;
}

PluginApi::FrameData ApiPluginManager::Private::frameData() const
{
    PluginApi::FrameData frame;
    for (const Scene* scene : scenesOf(hub))
    {
        for (Model* model : scene->modelsExcludeItem())
        {
            if (model->isOtherUserModel())
            {
                continue;
            }
            PluginApi::FrameData::Model entry;
            entry.modelId = quint64(model->id().toInt());
            entry.vevoParameterValues = model->sourceValues().values();
            for (const ControlParameter* parameter : model->controlParameters())
            {
                entry.vantorParameterValues.insert(parameter->id(), parameter->value());
            }
            frame.models.append(entry);
        }
    }
    return frame;
}

Scene* ApiPluginManager::Private::scene(int id, unsigned long long sceneId) const
{
    const Framework::SceneId number(sceneId);
    Scene* found = number.isValid() && hub ? hub->scene(number) : nullptr;
    if (!found && adapter)
    {
        adapter->sendInvalidSceneIdError(id, sceneId);
    }
    return found;
}

Item* ApiPluginManager::Private::item(int id, unsigned long long itemId) const
{
    const Framework::SceneObjectId number(itemId);
    Item* found = number.isValid() && hub ? hub->item(number) : nullptr;
    // An item hung on a collaboration peer's model is the peer's to move or remove.
    if (found && found->collaborationParentModelId().isValid())
    {
        found = nullptr;
    }
    if (!found && adapter)
    {
        adapter->sendInvalidItemIdError(id, itemId);
    }
    return found;
}

namespace
{

// The first of the objects that of() gives for each effect set, scenes in the hub's order, whose
// serial number is the one asked for.
template <typename Object, typename Of, typename Number>
Object* findInSets(const VevoCore* hub, Of of, Number number, unsigned long long wanted)
{
    for (const Scene* scene : scenesOf(hub))
    {
        if (!scene)
        {
            continue;
        }
        for (const EffectSet& set : effectSets(scene))
        {
            for (Object* object : of(set.effect))
            {
                if (static_cast<unsigned long long>(number(object)) == wanted)
                {
                    return object;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

Qml::EffectLayer* ApiPluginManager::Private::effectLayer(int id, unsigned long long effectId) const
{
    Qml::EffectLayer* found = findInSets<Qml::EffectLayer>(
        hub, layersOf, [](const Qml::EffectLayer* layer) { return layer->layerId(); }, effectId);
    if (!found && adapter)
    {
        adapter->sendInvalidEffectIdError(id, effectId);
    }
    return found;
}

Qml::EffectGroup* ApiPluginManager::Private::effectGroup(int id, unsigned long long groupId) const
{
    Qml::EffectGroup* found = findInSets<Qml::EffectGroup>(
        hub, groupsOf, [](const Qml::EffectGroup* group) { return group->groupId(); }, groupId);
    if (!found && adapter)
    {
        adapter->sendInvalidEffectGroupIdError(id, groupId);
    }
    return found;
}

Scene* ApiPluginManager::Private::sceneOfItem(VevoCore* hub, Framework::SceneObjectId id)
{
    for (Scene* scene : scenesOf(hub))
    {
        const QList<Item*> items = scene->items();
        if (std::any_of(items.begin(), items.end(), [&](const Item* item) { return item->id() == id; }))
        {
            return scene;
        }
    }
    return nullptr;
}

PluginApi::ModelInfo ApiPluginManager::Private::modelInfo(Model* model) const
{
    PluginApi::ModelInfo info;
    info.local = !model->isOtherUserModel();
    info.modelId = model->id().toInt();
    info.sceneId = model->scene() ? model->scene()->id().toInt() : PluginApi::invalidId;
    info.name = model->name();
    // Another user's files are not ours to name.
    if (info.local)
    {
        // The file's own path: the address would only be made to be read back.
        info.modelPath = model->modelJsonPath();
        info.iconPath = model->iconUrl().toLocalFile();
    }
    place(info, placement(model->mvpMatrix(), model->localMatrix(), model->userControlTransform()));
    return info;
}

PluginApi::ItemInfo ApiPluginManager::Private::itemInfo(Item* item, Scene* scene) const
{
    PluginApi::ItemInfo info;
    info.itemId = item->id().toInt();
    info.sceneId = scene ? scene->id().toInt() : PluginApi::invalidId;
    if (item->isTavrinItem())
    {
        info.itemType = QStringLiteral("Tavrin");
    }
    else
    {
        info.itemType = item->image() && item->image()->isAnimation() ? QStringLiteral("Animated")
                                                                      : QStringLiteral("Still");
    }
    info.name = item->name();
    // The file's own path, as Item::url() holds it.
    if (const Model* tavrin = item->model())
    {
        info.itemPath = tavrin->modelJsonPath();
    }
    else if (const Image* image = item->image())
    {
        info.itemPath = image->imagePath();
    }
    if (item->isTavrinItem())
    {
        info.iconPath = item->model() ? item->model()->iconUrl().toLocalFile() : QString();
    }
    else
    {
        const QString icon = item->iconUrl().toLocalFile();
        info.iconPath = icon.isEmpty() ? icon : QFileInfo(info.itemPath).dir().absoluteFilePath(icon);
    }
    place(info, placement(item->mvpMatrix(), item->localMatrix(), item->userControlTransform()));
    return info;
}

QList<PluginApi::EffectInfo> ApiPluginManager::Private::effectInfoList() const
{
    QList<PluginApi::EffectInfo> list;
    for (const Scene* scene : scenesOf(hub))
    {
        for (const EffectSet& set : effectSets(scene))
        {
            for (const Qml::EffectLayer* layer : layersOf(set.effect))
            {
                PluginApi::EffectInfo info;
                info.effectId = quint64(layer->layerId());
                info.sceneId = scene->id().toInt();
                info.name = layer->id();
                info.target = QLatin1String(set.target);
                info.enabled = layer->enabled();
                list.append(info);
            }
        }
    }
    return list;
}

void ApiPluginManager::Private::appendEffectGroupInfos(QList<PluginApi::EffectGroupInfo>& groups,
                                                       Qml::Effect* effect, quint64 sceneId,
                                                       const QString& target)
{
    if (!effect)
    {
        return;
    }
    const auto append = [&](const Qml::EffectGroup* group, const char* name)
    {
        if (group)
        {
            groups.append(
                {quint64(group->groupId()), sceneId, QLatin1String(name), target, group->enabled()});
        }
    };
    append(effect->colorCorrection(), "colorCorrection");
    append(effect->shaderEffect(), "shaderEffect");
}

ApiPluginManager::Private::PartsChildren
ApiPluginManager::Private::partsChildren(const Framework::Model& model)
{
    PartsChildren children;
    const QList<Framework::Drawable*> drawables = model.drawables();
    for (auto it = drawables.crbegin(); it != drawables.crend(); ++it)
    {
        children[(*it)->parentPart()].append(*it);
    }
    const QList<Framework::Part*> parts = model.parts();
    for (auto it = parts.crbegin(); it != parts.crend(); ++it)
    {
        children[(*it)->parentPart()].append(*it);
    }
    return children;
}

namespace
{

PluginApi::PartsTreeNode buildNode(const ApiPluginManager::Private::PartsChildren& children,
                                   Framework::Part* part, QSet<Framework::Part*>& visited)
{
    PluginApi::PartsTreeNode node;
    if (part)
    {
        node.id = part->id();
        node.name = part->name();
        node.type = QStringLiteral("Part");
    }
    else
    {
        node.type = QStringLiteral("Model");
    }
    for (const auto& child : children.value(part))
    {
        if (const auto* drawable = std::get_if<Framework::Drawable*>(&child))
        {
            const QString id = (*drawable)->id();
            node.children.append({id, id, QStringLiteral("Drawable"), {}});
            continue;
        }
        Framework::Part* childPart = std::get<Framework::Part*>(child);
        // A damaged file may make parts each other's parents: each part is listed once.
        if (!visited.contains(childPart))
        {
            visited.insert(childPart);
            node.children.append(buildNode(children, childPart, visited));
        }
    }
    return node;
}

} // namespace

PluginApi::PartsTreeNode ApiPluginManager::Private::partsTreeNode(const PartsChildren& children,
                                                                  Framework::Part* part)
{
    QSet<Framework::Part*> visited;
    if (part)
    {
        visited.insert(part);
    }
    return buildNode(children, part, visited);
}

PluginApi::PartsTreeNode ApiPluginManager::Private::partsTree(Model* model)
{
    PluginApi::PartsTreeNode root = partsTreeNode(partsChildren(*model), nullptr);
    root.id = QString::number(model->id().toInt());
    root.name = model->name();
    return root;
}

bool ApiPluginManager::Private::applyTransition(Framework::InterpolatedTransform2D* transform,
                                                const QMatrix4x4& parent, const PluginApi::Transition& target)
{
    // Refused before anything stops, so that a bad request does not freeze a move under way. A
    // number too large for a float arrives as an infinity and would place the object nowhere.
    const auto finite = [](const std::optional<float>& v) { return !v || std::isfinite(*v); };
    if ((target.scale && !(*target.scale >= 0)) || !finite(target.scale) || !finite(target.rotation) ||
        !finite(target.positionX) || !finite(target.positionY) || !std::isfinite(target.delay))
    {
        return false;
    }
    transform->stop();
    Angle turned = transform->get().rotation;
    auto [t, k] = Transform2D::fromScaledMatrix(parent * transform->matrix());
    t.rotation = Angle::fromRadians(wrappedRadians(t.rotation.radians()));

    if (target.scale)
    {
        t.scale = target.absolute ? *target.scale : t.scale * *target.scale;
    }
    if (target.rotation)
    {
        Angle a = Angle::fromDegrees(*target.rotation);
        if (!target.absolute)
        {
            a += t.rotation;
        }
        // The plain difference, so that whole turns are made rather than the shortest way.
        turned += a - t.rotation;
        t.rotation = a;
    }
    if (target.positionX)
    {
        t.translation.setX(*target.positionX * k + (target.absolute ? 0.0f : t.translation.x()));
    }
    if (target.positionY)
    {
        t.translation.setY(*target.positionY + (target.absolute ? 0.0f : t.translation.y()));
    }
    t.setMatrix(parent.inverted() * t.scaledMatrix(k));
    t.rotation = turned;
    // Finite values can still run out of range on the way; the object then stays where it stopped.
    if (!std::isfinite(t.scale) || !std::isfinite(t.rotation.radians()) ||
        !std::isfinite(t.translation.x()) || !std::isfinite(t.translation.y()))
    {
        return false;
    }
    transform->set(t, std::max(0.0f, 1000.0f * target.delay), QEasingCurve::Type(target.interpolationType));
    return true;
}

void ApiPluginManager::Private::VevoParameterStep::operator()(Model* model) const
{
    if (!model || model->isOtherUserModel())
    {
        return;
    }
    if (overwrite)
    {
        model->setPluginSourceValues(values);
        return;
    }
    Model::TrackingOptions options;
    options.time = Framework::TrackingClock::TimePoint(std::chrono::milliseconds(time));
    options.weight = 1.0f;
    model->pushTrackingValues(pluginSourceName(token), Framework::SourceParameters(values), options);
}

QList<Model*> ApiPluginManager::Private::fedModels(VevoCore* hub)
{
    QList<Model*> models;
    for (const Scene* scene : scenesOf(hub))
    {
        models.append(scene->modelsExcludeItem());
        for (const Item* item : scene->items())
        {
            if (item->model() && !item->collaborationParentModelId().isValid())
            {
                models.append(item->model());
            }
        }
    }
    return models;
}

QString ApiPluginManager::Private::pluginSourceName(const QString& token)
{
    const QByteArray digest = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("Plugin") + QString::fromLatin1(digest.left(16));
}

void ApiPluginManager::Private::pluginDownloaded(const QUrl& url) const
{
    if (!hub || !hub->downloadManager() || !downloadList)
    {
        return;
    }
    const QString file = url.fileName(QUrl::FullyDecoded);
    const QList<PluginUpdateInfo> entries = hub->downloadManager()->pluginUpdateInfo();
    for (qsizetype row = 0; row < entries.size(); ++row)
    {
        if (entries.at(row).file == file)
        {
            downloadList->setDownloaded(row, true);
            downloadList->setHasUpdate(row, false);
            return;
        }
    }
}

} // namespace Tavrin::Selvo::Vevo
