#include "MotionSync/VantorMotionSyncDataJson.hpp"

#include "Math/VantorMath.hpp"
#include "Utils/VantorDebug.hpp"
#include "Utils/VantorJson.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

namespace
{

// Keys go in as C strings: the vtrString look-up would add a missing key to the
// document, and a reader leaves the document as parsed.
const vtrChar* const Version = "Version";
const vtrChar* const Meta = "Meta";
const vtrChar* const SettingCount = "SettingCount";
const vtrChar* const Dictionary = "Dictionary";
const vtrChar* const Settings = "Settings";
const vtrChar* const Id = "Id";
const vtrChar* const Name = "Name";
const vtrChar* const AnalysisType = "AnalysisType";
const vtrChar* const UseCase = "UseCase";
const vtrChar* const VantorParameters = "VantorParameters";
const vtrChar* const AudioParameters = "AudioParameters";
const vtrChar* const Mappings = "Mappings";
const vtrChar* const Targets = "Targets";
const vtrChar* const Min = "Min";
const vtrChar* const Max = "Max";
const vtrChar* const Damper = "Damper";
const vtrChar* const Smooth = "Smooth";
const vtrChar* const Scale = "Scale";
const vtrChar* const Enabled = "Enabled";
const vtrChar* const Type = "Type";
const vtrChar* const Value = "Value";
const vtrChar* const PostProcessing = "PostProcessing";
const vtrChar* const BlendRatio = "BlendRatio";
const vtrChar* const Smoothing = "Smoothing";
const vtrChar* const SampleRate = "SampleRate";

vtrString TextOf(Utils::Value& node)
{
    return vtrString(node.GetRawString());
}

// The elements of a list; 0 for anything that is not one.
vtrInt32 ListSize(Utils::Value& node)
{
    return node.IsArray() ? node.GetSize() : 0;
}

VantorMotionSyncDataVantorParameter ReadVantorParameter(Utils::Value& node)
{
    VantorMotionSyncDataVantorParameter parameter;
    parameter.Name = TextOf(node[Name]);
    parameter.Id = TextOf(node[Id]);
    parameter.Min = node[Min].ToFloat();
    parameter.Max = node[Max].ToFloat();
    parameter.Damper = node[Damper].ToFloat();
    parameter.Smooth = node[Smooth].ToInt();
    return parameter;
}

VantorMotionSyncDataAudioParameter ReadAudioParameter(Utils::Value& node)
{
    VantorMotionSyncDataAudioParameter parameter;
    parameter.Name = TextOf(node[Name]);
    parameter.Id = TextOf(node[Id]);
    parameter.Min = node[Min].ToFloat();
    parameter.Max = node[Max].ToFloat();
    parameter.Scale = node[Scale].ToFloat();
    parameter.Enabled = node[Enabled].ToBoolean();
    return parameter;
}

VantorMotionSyncDataMapping ReadMapping(Utils::Value& node)
{
    VantorMotionSyncDataMapping mapping;
    mapping.Type = node[Type].Equals("Shape") ? MappingType_Shape : MappingType_Other;
    mapping.Id = TextOf(node[Id]);
    Utils::Value& targets = node[Targets];
    const vtrInt32 count = ListSize(targets);
    for (vtrInt32 t = 0; t < count; ++t)
    {
        VantorMotionSyncDataMappingTarget target;
        target.Id = TextOf(targets[t][Id]);
        target.Value = targets[t][Value].ToFloat();
        mapping.Targets.PushBack(target);
    }
    return mapping;
}

VantorMotionSyncDataSetting ReadSetting(Utils::Value& node)
{
    VantorMotionSyncDataSetting setting;
    setting.Id = TextOf(node[Id]);
    setting.AnalysisType = node[AnalysisType].Equals("CRI") ? EngineType::Cri : EngineType::Unknown;
    setting.UseCaseType = node[UseCase].Equals("Mouth") ? UseCase_Mouth : UseCase_Other;

    Utils::Value& parameters = node[VantorParameters];
    for (vtrInt32 l = 0, n = ListSize(parameters); l < n; ++l)
    {
        setting.VantorParameters.PushBack(ReadVantorParameter(parameters[l]));
    }
    Utils::Value& audioParameters = node[AudioParameters];
    for (vtrInt32 j = 0, n = ListSize(audioParameters); j < n; ++j)
    {
        setting.AudioParameters.PushBack(ReadAudioParameter(audioParameters[j]));
    }
    Utils::Value& mappings = node[Mappings];
    for (vtrInt32 i = 0, n = ListSize(mappings); i < n; ++i)
    {
        setting.Mappings.PushBack(ReadMapping(mappings[i]));
    }

    Utils::Value& postProcessing = node[PostProcessing];
    setting.BlendRatio = VantorMath::ClampF(postProcessing[BlendRatio].ToFloat(), 0.0f, 1.0f);
    setting.Smoothing = VantorMath::Clamp(postProcessing[Smoothing].ToInt(), 1, 100);
    setting.SampleRate = VantorMath::ClampF(postProcessing[SampleRate].ToFloat(), 1.0f, 120.0f);
    return setting;
}

} // namespace

VantorMotionSyncDataJson::VantorMotionSyncDataJson(const vtrByte* buffer, vtrUint32 size)
{
    CreateVantorJson(buffer, size);
}

VantorMotionSyncDataJson::~VantorMotionSyncDataJson()
{
    DeleteVantorJson();
}

vtrInt32 VantorMotionSyncDataJson::GetVersion() const
{
    return _json != nullptr ? _json->GetRoot()[Version].ToInt() : 0;
}

vtrInt32 VantorMotionSyncDataJson::GetSettingCount() const
{
    if (_json == nullptr)
    {
        return 0;
    }
    const vtrInt32 count = _json->GetRoot()[Meta][SettingCount].ToInt();
    if (count > MaxSettingCount)
    {
        VTR_LOG_WARNING("The motion-sync settings claim %d settings; only the first %d are read.", count,
                        MaxSettingCount);
        return MaxSettingCount;
    }
    return count < 0 ? 0 : count;
}

VantorMotionSyncDataMeta VantorMotionSyncDataJson::GetMeta() const
{
    VantorMotionSyncDataMeta meta;
    if (_json == nullptr)
    {
        return meta;
    }
    meta.SettingCount = GetSettingCount();
    Utils::Value& dictionary = _json->GetRoot()[Meta][Dictionary];
    for (vtrInt32 i = 0; i < meta.SettingCount; ++i)
    {
        VantorMotionSyncDataMetaDictionary entry;
        entry.Id = TextOf(dictionary[i][Id]);
        entry.Name = TextOf(dictionary[i][Name]);
        meta.Dictionary.PushBack(entry);
    }
    return meta;
}

vtrVector<VantorMotionSyncDataSetting> VantorMotionSyncDataJson::GetSettingList() const
{
    vtrVector<VantorMotionSyncDataSetting> list;
    if (_json == nullptr)
    {
        return list;
    }
    const vtrInt32 count = GetSettingCount();
    Utils::Value& settings = _json->GetRoot()[Settings];
    for (vtrInt32 k = 0; k < count; ++k)
    {
        list.PushBack(ReadSetting(settings[k]));
    }
    return list;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
