#include "MotionSync/VantorMotionSyncData.hpp"

#include "Id/VantorId.hpp"
#include "Model/VantorModel.hpp"
#include "MotionSync/VantorMotionSyncDataJson.hpp"
#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

namespace
{

// The first parameter of the model whose id text is id, or -1.
vtrInt32 FindParameterIndex(const VantorModel* model, const vtrString& id)
{
    if (model == nullptr)
    {
        return -1;
    }
    const vtrInt32 count = model->GetParameterCount();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        const VantorIdHandle parameterId = model->GetParameterId(static_cast<vtrUint32>(i));
        if (parameterId != nullptr && parameterId->GetString() == id)
        {
            return i;
        }
    }
    return -1;
}

} // namespace

VantorMotionSyncData* VantorMotionSyncData::Create(VantorModel* model, const vtrByte* buffer, vtrUint32 size)
{
    VantorMotionSyncDataJson* json = VTR_NEW VantorMotionSyncDataJson(buffer, size);
    if (json == nullptr)
    {
        return nullptr;
    }
    if (!json->IsValid())
    {
        VtrDelete(json);
        return nullptr;
    }
    const vtrInt32 version = json->GetVersion();
    const VantorMotionSyncDataMeta meta = json->GetMeta();
    vtrVector<VantorMotionSyncDataSetting> settings = json->GetSettingList();
    VtrDelete(json);

    if (meta.Dictionary.GetSize() == 0 || settings.GetSize() == 0)
    {
        // Valid JSON, but nothing to drive: say so, or the model silently has no motion sync.
        VTR_LOG_WARNING("The motion-sync settings name no setting.");
        return nullptr;
    }

    for (vtrInt32 k = 0; k < settings.GetSize(); ++k)
    {
        vtrVector<VantorMotionSyncDataVantorParameter>& parameters = settings[k].VantorParameters;
        for (vtrInt32 l = 0; l < parameters.GetSize(); ++l)
        {
            parameters[l].ParameterIndex = FindParameterIndex(model, parameters[l].Id);
            if (parameters[l].ParameterIndex < 0)
            {
                VTR_LOG_WARNING("Parameter ID [%s] is not found in the model.",
                                parameters[l].Id.GetRawString());
            }
        }
    }
    return VTR_NEW VantorMotionSyncData(version, meta, settings);
}

void VantorMotionSyncData::Delete(VantorMotionSyncData* instance)
{
    VtrDelete(instance);
}

VantorMotionSyncData::VantorMotionSyncData(vtrInt32 version, const VantorMotionSyncDataMeta& meta,
                                           const vtrVector<VantorMotionSyncDataSetting>& settings)
    : _version(version), _meta(meta), _settings(settings)
{
}

VantorMotionSyncDataSetting VantorMotionSyncData::GetSetting(vtrUint32 index) const
{
    if (index >= static_cast<vtrUint32>(_settings.GetSize()))
    {
        index = 0;
    }
    return _settings[static_cast<vtrInt32>(index)];
}

vtrVector<VantorMotionSyncEngineMappingInfo> VantorMotionSyncData::GetMappingInfo(vtrInt32 index) const
{
    vtrVector<VantorMotionSyncEngineMappingInfo> list;
    if (index < 0 || index >= _settings.GetSize())
    {
        return list;
    }
    const VantorMotionSyncDataSetting& setting = _settings[index];
    const vtrInt32 parameterCount = setting.VantorParameters.GetSize();
    for (vtrInt32 j = 0; j < setting.AudioParameters.GetSize(); ++j)
    {
        const VantorMotionSyncDataAudioParameter& audio = setting.AudioParameters[j];
        vtrVector<vtrString> ids;
        vtrVector<vtrFloat32> values;
        for (vtrInt32 i = 0; i < setting.Mappings.GetSize(); ++i)
        {
            const VantorMotionSyncDataMapping& mapping = setting.Mappings[i];
            if (!(mapping.Id == audio.Id))
            {
                continue;
            }
            // Targets are parallel to the setting's model parameters. A short list reads
            // like any short list of the format: the missing values are the default 0, for
            // the model parameter at that position, so that the engine still gets one
            // value per model parameter.
            if (mapping.Targets.GetSize() < parameterCount)
            {
                VTR_LOG_WARNING(
                    "The mapping [%s] has %d targets for %d parameters; the missing values are 0.",
                    mapping.Id.GetRawString(), mapping.Targets.GetSize(), parameterCount);
            }
            for (vtrInt32 t = 0; t < parameterCount; ++t)
            {
                if (t < mapping.Targets.GetSize())
                {
                    ids.PushBack(mapping.Targets[t].Id);
                    values.PushBack(mapping.Targets[t].Value);
                }
                else
                {
                    ids.PushBack(setting.VantorParameters[t].Id);
                    values.PushBack(0.0f);
                }
            }
            break;
        }
        list.PushBack(VantorMotionSyncEngineMappingInfo(audio.Id, ids, values, audio.Enabled, audio.Scale));
    }
    return list;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
