// The requests on items and on the scenes' visual effects.

#include "core/vevo_core.hpp"
#include "effects/effect.hpp"
#include "effects/effect_layer.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "scene/item.hpp"
#include "scene/scene.hpp"
#include "settings/content_info.hpp"
#include "settings/settings.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{
namespace
{

QString itemTypeText(int type)
{
    switch (type)
    {
    case ModelItem:
        return QStringLiteral("Tavrin");
    case StillImageItem:
        return QStringLiteral("Still");
    case AnimatedImageItem:
        return QStringLiteral("Animated");
    default:
        return QStringLiteral("Invalid");
    }
}

} // namespace

void ApiPluginManager::getRegisteredItems(int id, const QString& token)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    QList<PluginApi::RegisteredItemInfo> items;
    Settings* settings = d->hub ? d->hub->settings() : nullptr;
    for (int i = 0; settings && i < settings->itemInfoCount(); ++i)
    {
        items.append({settings->itemName(i), settings->itemUrl(i).toLocalFile(),
                      settings->itemIconUrl(i).toLocalFile(), itemTypeText(settings->itemType(i)),
                      settings->itemDescription(i), settings->itemFavorite(i),
                      settings->itemEffectorWeight(i), settings->itemFps(i)});
    }
    d->adapter->respondGetRegisteredItems(id, items);
}

void ApiPluginManager::addItem(int id, const QString& token, quint64 sceneId, const QString& path)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    Scene* scene = d->scene(id, sceneId);
    if (!scene)
    {
        return;
    }
    const Scene::ItemResult added = scene->addItem(QUrl::fromLocalFile(path));
    if (!added || !added.value())
    {
        if (!added)
        {
            std::visit([](const auto& error) { qWarning() << error.errorString().c_str(); }, added.error());
        }
        d->adapter->sendInvalidItemPathError(id, path);
        return;
    }
    d->adapter->respondAddItem(id, QString::number(added.value()->id().toInt()));
}

void ApiPluginManager::removeItem(int id, const QString& token, quint64 itemId)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    Item* item = d->item(id, itemId);
    if (!item)
    {
        return;
    }
    Scene* scene = Private::sceneOfItem(d->hub, item->id());
    if (!scene)
    {
        d->adapter->sendInvalidItemIdError(id, itemId);
        return;
    }
    scene->removeItem(item);
    d->adapter->respondRemoveItem(id);
}

void ApiPluginManager::getItems(int id, const QString& token)
{
    if (d->isEnabled(id, token))
    {
        d->adapter->respondGetItems(id, d->itemInfoList());
    }
}

void ApiPluginManager::moveItem(int id, const QString& token, quint64 itemId,
                                const PluginApi::Transition& transition)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    Item* item = d->item(id, itemId);
    if (!item)
    {
        return;
    }
    if (!Private::applyTransition(&item->userControlTransform(),
                                  item->mvpMatrix() * item->localMatrix().inverted(), transition))
    {
        d->adapter->sendInvalidDataError(id);
        return;
    }
    d->adapter->respondMoveItem(id);
}

void ApiPluginManager::getEffects(int id, const QString& token)
{
    if (d->isEnabled(id, token))
    {
        d->adapter->respondGetEffects(id, d->effectInfoList());
    }
}

void ApiPluginManager::getEffectParameters(int id, const QString& token, quint64 effectId)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    if (const Qml::EffectLayer* layer = d->effectLayer(id, effectId))
    {
        QList<PluginApi::EffectParameterInfo> parameters;
        for (const Qml::ParameterInfo& p : layer->parameterInfoList())
        {
            parameters.append({p.name, p.defaultValue});
        }
        d->adapter->respondGetEffectParameters(id, parameters);
    }
}

void ApiPluginManager::setEffectParameterValues(int id, const QString& token, quint64 effectId,
                                                const QHash<QString, QJsonValue>& values)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    if (Qml::EffectLayer* layer = d->effectLayer(id, effectId))
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
        {
            layer->setParameter(it.key(), it.value());
        }
        d->adapter->respondSetEffectParameterValues(id);
    }
}

void ApiPluginManager::getEffectGroups(int id, const QString& token)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    QList<PluginApi::EffectGroupInfo> groups;
    for (const Scene* scene : d->hub ? d->hub->scenes() : QList<Scene*>())
    {
        if (!scene)
        {
            continue;
        }
        const quint64 sceneId = quint64(scene->id().toInt());
        Private::appendEffectGroupInfos(groups, scene->backgroundEffect(), sceneId,
                                        QStringLiteral("background"));
        Private::appendEffectGroupInfos(groups, scene->modelEffect(), sceneId, QStringLiteral("model"));
        Private::appendEffectGroupInfos(groups, scene->overallEffect(), sceneId, QStringLiteral("overall"));
    }
    d->adapter->respondGetEffectGroups(id, groups);
}

void ApiPluginManager::enableEffectGroup(int id, const QString& token, quint64 groupId)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    if (Qml::EffectGroup* group = d->effectGroup(id, groupId))
    {
        group->setEnabled(true);
        d->adapter->respondEnableEffectGroup(id);
    }
}

void ApiPluginManager::disableEffectGroup(int id, const QString& token, quint64 groupId)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    if (Qml::EffectGroup* group = d->effectGroup(id, groupId))
    {
        group->setEnabled(false);
        d->adapter->respondDisableEffectGroup(id);
    }
}

} // namespace Tavrin::Selvo::Vevo
