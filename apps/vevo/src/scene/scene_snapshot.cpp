// What the scene file keeps of the scene: the snapshot of its models and items, and its effects.
#include "effects/effect.hpp"
#include "scene/item.hpp"
#include "scene/scene.hpp"

#include <framework/model/drawable.hpp>

#include <utility>

namespace Tavrin::Selvo::Vevo
{

// ---- Snapshot -------------------------------------------------------------------------------

Settings::SceneDisplayInfo Scene::createDisplayInfo() const
{
    // Reads the scene and changes nothing in it. The models come through savedModels(), while the
    // items are walked directly and filtered further down.
    Settings::SceneDisplayInfo info;
    info.matrix = localMatrix();
    for (const Model* model : savedModels())
    {
        Ini::Model record;
        record.path = model->url().toLocalFile();
        record.matrix = model->localMatrix();
        record.order = model->drawOrder();
        record.actExpIndices = model->activeExpressionIndices();
        record.motions = model->motionRecords();
        record.actMtnIndices = model->runningLoopIndices();
        record.usingMobile = model->trackingType() == AbstractTrackingSource::MobileNetwork;
        record.cameraId = model->cameraDeviceId();
        record.handCameraId = model->handTrackingDeviceId();
        const QString mocopiAddress = model->mocopiAddress();
        // True while the model still waits for a connection, whatever the address says. Otherwise
        // the address decides: an empty one or "OFF" gives false, other text gives true.
        record.usingMocopi =
            model->isMocopiWaiting() || (!mocopiAddress.isEmpty() && mocopiAddress != QLatin1String("OFF"));
        for (const Framework::Drawable* drawable : model->drawables())
        {
            // One record per drawable, filled only where the user's state departs from the plain
            // one: visible and itemAttachEnabled are touched only to say false. A record for which
            // hasValue() is false is dropped, which keeps drawables without overrides out of the
            // list.
            Ini::Model::Drawable overrides;
            overrides.id = drawable->id();
            if (!drawable->isUserVisible())
                overrides.visible = false;
            if (!drawable->itemAttachEnabled())
                overrides.itemAttachEnabled = false;
            overrides.multiplyColor = drawable->userMultiplyColor();
            overrides.screenColor = drawable->userScreenColor();
            if (overrides.hasValue())
                record.drawables.append(overrides);
        }
        record.lipSyncEnabled = model->lipSyncEnabled();
        record.collaborationUserName = model->collaborationUserName();
        info.models.append(record);
    }
    for (const Item* item : m_items)
    {
        // A peer's items come back with the peer, not from the snapshot.
        if (!item->collaborationParentModelId().isValid())
            info.items.append(item->save());
    }
    info.effect = createEffectObject();
    return info;
}

QJsonObject Scene::createEffectObject() const
{
    // The three header entries go in before any group, so the result is not empty even when no
    // effect has anything to save.
    QJsonObject effect{{QStringLiteral("major"), 2},
                       {QStringLiteral("minor"), 1},
                       {QStringLiteral("type"), QStringLiteral("selvo VEVO Effect")}};
    const std::pair<const char*, Qml::Effect*> groups[] = {
        {"background", m_backgroundEffect}, {"model", m_modelEffect}, {"overall", m_overallEffect}};
    for (const auto& [key, group] : groups)
    {
        // A group that does not exist and a group that exports nothing end alike: their key is
        // left out, not written as an empty object.
        const QJsonObject object = group != nullptr ? group->exportObj() : QJsonObject();
        if (!object.isEmpty())
            effect.insert(QLatin1String(key), object);
    }
    return effect;
}

void Scene::restoreEffect(const QJsonObject& effect)
{
    // The signal goes out in both cases. The three effect objects are loaded from here only while
    // there is no m_effectLoader.
    Q_EMIT effectLoaded(effect);
    if (m_effectLoader == nullptr)
        Qml::loadSceneEffect(effect, m_backgroundEffect, m_modelEffect, m_overallEffect);
}

} // namespace Tavrin::Selvo::Vevo
