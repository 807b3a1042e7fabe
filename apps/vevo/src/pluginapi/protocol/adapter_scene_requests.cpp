// The decoding of the scene, model, part, drawable, motion, expression, item and effect requests
// (methods 22 to 58), after the envelope has passed.

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/request_decoding.hpp"

namespace Tavrin::Selvo::PluginApi
{
void Adapter::decodeSceneAndModelRequest(int id, const QString& token, Method::Enum method,
                                         const QJsonObject& data)
{
    const auto modelId = [&data] { return readId(data, dataKey("ModelId")); };
    const auto sceneId = [&data] { return readId(data, dataKey("SceneId")); };
    switch (method)
    {
    case Method::GetScenes:
        Q_EMIT getScenesRequested(id, token);
        break;
    case Method::GetCurrentSceneId:
        Q_EMIT getCurrentSceneIdRequested(id, token);
        break;
    case Method::GetRegisteredModels:
        Q_EMIT getRegisteredModelsRequested(id, token);
        break;
    case Method::GetRegisteredModelIcons:
        Q_EMIT getRegisteredModelIconsRequested(id, token, readTextList(data, dataKey("ModelPaths")));
        break;
    case Method::RegisterModel:
        Q_EMIT registerModelRequested(id, token, readText(data, dataKey("ModelPath")),
                                      readText(data, dataKey("IconPath")));
        break;
    case Method::AddModel:
        Q_EMIT addModelRequested(id, token, sceneId(), readText(data, dataKey("ModelPath")));
        break;
    case Method::ChangeModel:
        Q_EMIT changeModelRequested(id, token, modelId(), readText(data, dataKey("ModelPath")));
        break;
    case Method::RemoveModel:
        Q_EMIT removeModelRequested(id, token, modelId());
        break;
    case Method::GetModels:
        Q_EMIT getModelsRequested(id, token);
        break;
    case Method::GetCurrentModelId:
        Q_EMIT getCurrentModelIdRequested(id, token);
        break;
    case Method::SetModelColor:
        Q_EMIT setModelColorRequested(id, token, modelId(), readDrawableColor(data));
        break;
    case Method::GetPartsTree:
        Q_EMIT getPartsTreeRequested(id, token, modelId());
        break;
    case Method::GetParts:
        Q_EMIT getPartsRequested(id, token, modelId());
        break;
    case Method::SetPartsColor:
        Q_EMIT setPartsColorRequested(id, token, modelId(), readTextList(data, dataKey("PartIds")),
                                      readDrawableColor(data));
        break;
    case Method::GetDrawables:
        Q_EMIT getDrawablesRequested(id, token, modelId());
        break;
    case Method::SetDrawablesColor:
        Q_EMIT setDrawablesColorRequested(id, token, modelId(), readTextList(data, dataKey("DrawableIds")),
                                          readDrawableColor(data));
        break;
    case Method::TriggerModelHotkey:
        Q_EMIT triggerModelHotkeyRequested(id, token, modelId(), readKeySequence(data, dataKey("Key")));
        break;
    case Method::MoveModel:
        Q_EMIT moveModelRequested(id, token, modelId(), readTransition(data));
        break;
    case Method::ResetPose:
        Q_EMIT resetPoseRequested(id, token, modelId());
        break;
    case Method::GetMotions:
        Q_EMIT getMotionsRequested(id, token, modelId());
        break;
    case Method::StartMotion:
        Q_EMIT startMotionRequested(id, token, modelId(), readText(data, dataKey("MotionPath")));
        break;
    case Method::StopMotion:
        Q_EMIT stopMotionRequested(id, token, modelId());
        break;
    case Method::GetExpressions:
        Q_EMIT getExpressionsRequested(id, token, modelId());
        break;
    case Method::StartExpression:
        Q_EMIT startExpressionRequested(id, token, modelId(), readText(data, dataKey("ExpressionPath")));
        break;
    case Method::StopExpression:
        Q_EMIT stopExpressionRequested(id, token, modelId(), readText(data, dataKey("ExpressionPath")));
        break;
    case Method::StopAllExpressions:
        Q_EMIT stopAllExpressionsRequested(id, token, modelId());
        break;
    case Method::GetRegisteredItems:
        Q_EMIT getRegisteredItemsRequested(id, token);
        break;
    case Method::AddItem:
        Q_EMIT addItemRequested(id, token, sceneId(), readText(data, dataKey("ItemPath")));
        break;
    case Method::RemoveItem:
        Q_EMIT removeItemRequested(id, token, readId(data, dataKey("ItemId")));
        break;
    case Method::GetItems:
        Q_EMIT getItemsRequested(id, token);
        break;
    case Method::MoveItem:
        Q_EMIT moveItemRequested(id, token, readId(data, dataKey("ItemId")), readTransition(data));
        break;
    case Method::GetEffects:
        Q_EMIT getEffectsRequested(id, token);
        break;
    case Method::GetEffectParameters:
        Q_EMIT getEffectParametersRequested(id, token, readId(data, dataKey("EffectId")));
        break;
    case Method::SetEffectParameterValues:
        Q_EMIT setEffectParameterValuesRequested(id, token, readId(data, dataKey("EffectId")),
                                                 readEffectValues(data, dataKey("EffectParameterValues")));
        break;
    case Method::GetEffectGroups:
        Q_EMIT getEffectGroupsRequested(id, token);
        break;
    case Method::EnableEffectGroup:
        Q_EMIT enableEffectGroupRequested(id, token, readId(data, dataKey("GroupId")));
        break;
    case Method::DisableEffectGroup:
        Q_EMIT disableEffectGroupRequested(id, token, readId(data, dataKey("GroupId")));
        break;
    default:
        break;
    }
}

} // namespace Tavrin::Selvo::PluginApi
