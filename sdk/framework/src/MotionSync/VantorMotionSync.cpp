#include "MotionSync/VantorMotionSync.hpp"

#include <cmath>

#include "Math/VantorMath.hpp"
#include "Model/VantorModel.hpp"
#include "MotionSync/IVantorMotionSyncEngine.hpp"
#include "MotionSync/IVantorMotionSyncProcessor.hpp"
#include "MotionSync/VantorMotionSyncData.hpp"
#include "MotionSync/VantorMotionSyncEngineAnalysisResult.hpp"
#include "MotionSync/VantorMotionSyncEngineController.hpp"
#include "MotionSync/VantorMotionSyncEngineCri.hpp"
#include "MotionSync/VantorMotionSyncProcessorCri.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

namespace
{

// The engine library's place under the base path; Linux names shared objects lib*.so.
const vtrChar* const EngineLibraryPath = "motionsync_core/libTavrinVantorMotionSyncEngine_CRI.so";

} // namespace

// ---- Processor info ---------------------------------------------------------------------

VantorMotionSync::VantorProcessorInfo::VantorProcessorInfo(IVantorMotionSyncProcessor* processor,
                                                           VantorModel* model,
                                                           const VantorMotionSyncDataSetting& setting)
    : Processor(processor), Setting(setting), BlendRatio(0.0f), Smoothing(1), SampleRate(1.0f),
      AudioLevelEffectRatio(0.0f), AudioBuffer(nullptr), Model(model), AnalysisResult(nullptr),
      DeltaTime(0.0f)
{
    Init(setting);
}

void VantorMotionSync::VantorProcessorInfo::Init(const VantorMotionSyncDataSetting& setting)
{
    DeltaTime = 0.0f;
    CurrentRemainValues.Clear();
    LastRemainValues.Clear();
    for (vtrInt32 j = 0; j < setting.VantorParameters.GetSize(); ++j)
    {
        // A parameter the model lacks keeps its place so that positions stay aligned.
        const vtrInt32 index = setting.VantorParameters[j].ParameterIndex;
        const vtrFloat32 value = index >= 0 && Model != nullptr ? Model->GetParameterValue(index) : 0.0f;
        CurrentRemainValues.PushBack(value);
        LastRemainValues.PushBack(value);
    }
    BlendRatio = setting.BlendRatio;
    Smoothing = setting.Smoothing;
    SampleRate = setting.SampleRate;
}

// ---- Creation ---------------------------------------------------------------------------

vtrString VantorMotionSync::GetEngineLibraryPath(const vtrString& basePath)
{
    return basePath + EngineLibraryPath;
}

VantorMotionSync* VantorMotionSync::Create(VantorModel* model, const vtrByte* buffer, vtrUint32 size,
                                           vtrInt32 samplesRate, const vtrString& basePath)
{
    if (buffer == nullptr)
    {
        VTR_LOG_ERROR("Buffer is null in VantorMotionSync::Create().");
        return nullptr;
    }
    VantorMotionSyncData* data = VantorMotionSyncData::Create(model, buffer, size);
    if (data == nullptr)
    {
        return nullptr;
    }

    vtrVector<CreatedProcessor> processors;
    const vtrInt32 settingCount = data->GetMeta().SettingCount;
    for (vtrInt32 c = 0; c < settingCount && c < data->GetSettingCount(); ++c)
    {
        if (data->GetSetting(static_cast<vtrUint32>(c)).AnalysisType != EngineType::Cri)
        {
            continue;
        }
        const vtrString path = GetEngineLibraryPath(basePath);
        IVantorMotionSyncEngine* engine = VantorMotionSyncEngineController::GetEngine(EngineType::Cri);
        if (engine == nullptr)
        {
            engine = VantorMotionSyncEngineController::InstallEngine(path);
        }
        if (engine == nullptr)
        {
            VTR_LOG_ERROR("Failed Install Engine : %s", path.GetRawString());
            continue;
        }
        IVantorMotionSyncProcessor* processor =
            static_cast<VantorMotionSyncEngineCri*>(engine)->CreateProcessor(data->GetMappingInfo(c),
                                                                             samplesRate);
        if (processor != nullptr)
        {
            processors.PushBack(CreatedProcessor{processor, c});
        }
    }
    return VTR_NEW VantorMotionSync(model, data, processors);
}

VantorMotionSync::VantorMotionSync(VantorModel* model, VantorMotionSyncData* data,
                                   const vtrVector<CreatedProcessor>& processors)
    : _data(data)
{
    for (vtrInt32 i = 0; i < processors.GetSize(); ++i)
    {
        _processorInfoList.PushBack(
            VantorProcessorInfo(processors[i].processor, model,
                                _data->GetSetting(static_cast<vtrUint32>(processors[i].settingIndex))));
        _processorInfoList.Back().AnalysisResult = processors[i].processor->CreateAnalysisResult();
    }
}

void VantorMotionSync::Delete(VantorMotionSync* instance)
{
    VtrDelete(instance);
}

VantorMotionSync::~VantorMotionSync()
{
    VantorMotionSyncData::Delete(_data);
    _data = nullptr;
    for (vtrInt32 i = 0; i < _processorInfoList.GetSize(); ++i)
    {
        VantorProcessorInfo& info = _processorInfoList[i];
        if (info.Processor == nullptr)
        {
            continue;
        }
        info.Processor->DeleteAnalysisResult(info.AnalysisResult);
        info.AnalysisResult = nullptr;
        info.Processor->Close();
        info.Processor = nullptr;
    }
}

// ---- Per frame --------------------------------------------------------------------------

void VantorMotionSync::SetSoundBuffer(vtrUint32 processorIndex,
                                      VantorMotionSyncAudioBuffer<vtrFloat32>* buffer)
{
    if (processorIndex < static_cast<vtrUint32>(_processorInfoList.GetSize()))
    {
        _processorInfoList[static_cast<vtrInt32>(processorIndex)].AudioBuffer = buffer;
    }
}

void VantorMotionSync::UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds)
{
    if (!(deltaTimeSeconds > 0.0f))
    {
        deltaTimeSeconds = 0.0f;
    }
    for (vtrInt32 i = 0; i < _processorInfoList.GetSize(); ++i)
    {
        VantorProcessorInfo& info = _processorInfoList[i];
        info.DeltaTime += deltaTimeSeconds;
        const vtrFloat32 interval = 1.0f / info.SampleRate;
        if (!(interval > info.DeltaTime))
        {
            Analyze(model, static_cast<vtrUint32>(i));
            info.DeltaTime = VantorMath::ModF(info.DeltaTime, interval);
        }

        if (model == nullptr || info.AnalysisResult == nullptr)
        {
            continue;
        }
        // Every update rewrites the driven parameters, analysed or not: the motions that
        // ran before would otherwise leave the mouth where they put it.
        const vtrVector<VantorMotionSyncDataVantorParameter>& parameters = info.Setting.VantorParameters;
        for (vtrInt32 j = 0; j < parameters.GetSize(); ++j)
        {
            const vtrFloat32 value = info.AnalysisResult->GetValue(j);
            if (std::isnan(value) || parameters[j].ParameterIndex < 0)
            {
                continue;
            }
            model->SetParameterValue(parameters[j].ParameterIndex, info.LastRemainValues[j], 1.0f);
        }
    }
}

void VantorMotionSync::Analyze(VantorModel* model, vtrUint32 processorIndex)
{
    (void)model;
    if (processorIndex >= static_cast<vtrUint32>(_processorInfoList.GetSize()))
    {
        return;
    }
    VantorProcessorInfo& info = _processorInfoList[static_cast<vtrInt32>(processorIndex)];
    IVantorMotionSyncProcessor* processor = info.Processor;
    VantorMotionSyncAudioBuffer<vtrFloat32>* buffer = info.AudioBuffer;
    if (processor == nullptr || buffer == nullptr)
    {
        return;
    }

    const vtrUint32 available = buffer->GetSize();
    // 64 bits: an engine asking for huge blocks must not wrap the count back below the
    // number of samples and loop for ever.
    vtrUint64 consumed = processor->GetRequireSampleCount();
    if (consumed == 0)
    {
        VTR_LOG_ERROR("The motion-sync engine asks for no samples per analysis; the analysis is skipped.");
        return;
    }
    const vtrVector<VantorMotionSyncDataVantorParameter>& parameters = info.Setting.VantorParameters;
    while (consumed < available)
    {
        VantorMotionSyncEngineAnalysisResult* result = nullptr;
        if (processor->GetType() == EngineType::Cri)
        {
            result = static_cast<VantorMotionSyncProcessorCri*>(processor)->Analyze(
                buffer, info.BlendRatio, info.Smoothing, info.AudioLevelEffectRatio, info.AnalysisResult);
        }
        if (result == nullptr)
        {
            break;
        }

        // The engine's count is a claim: a negative one removes nothing, and Remove never
        // takes more than the buffer holds.
        const vtrInt32 processed = result->GetProcessedSampleCount();
        buffer->Remove(processed > 0 ? static_cast<vtrUint32>(processed) : 0u);

        for (vtrInt32 j = 0; j < parameters.GetSize(); ++j)
        {
            const vtrFloat32 value = result->GetValue(j);
            if (!std::isfinite(value))
            {
                continue;
            }
            // Outside 0 to 100 the blend would extrapolate and run away to infinity.
            const vtrFloat32 smooth =
                static_cast<vtrFloat32>(VantorMath::Clamp(parameters[j].Smooth, 0, 100));
            const vtrFloat32 damper = parameters[j].Damper;
            const vtrFloat32 smoothed =
                ((100.0f - smooth) * value + info.CurrentRemainValues[j] * smooth) / 100.0f;
            info.CurrentRemainValues[j] = smoothed;
            if (!(damper > VantorMath::AbsF(smoothed - info.LastRemainValues[j])))
            {
                info.LastRemainValues[j] = smoothed;
            }
        }

        const vtrUint32 next = processor->GetRequireSampleCount();
        if (next == 0)
        {
            VTR_LOG_ERROR(
                "The motion-sync engine asks for no samples per analysis; the analysis is skipped.");
            break;
        }
        consumed += next;
    }
}

// ---- Settings of a running motion sync --------------------------------------------------

void VantorMotionSync::SetBlendRatio(vtrUint32 processorIndex, vtrFloat32 blendRatio)
{
    if (processorIndex < static_cast<vtrUint32>(_processorInfoList.GetSize()))
    {
        _processorInfoList[static_cast<vtrInt32>(processorIndex)].BlendRatio = blendRatio;
    }
}

void VantorMotionSync::SetSmoothing(vtrUint32 processorIndex, vtrInt32 smoothing)
{
    if (processorIndex < static_cast<vtrUint32>(_processorInfoList.GetSize()))
    {
        _processorInfoList[static_cast<vtrInt32>(processorIndex)].Smoothing = smoothing;
    }
}

void VantorMotionSync::SetSampleRate(vtrUint32 processorIndex, vtrFloat32 sampleRate)
{
    if (processorIndex < static_cast<vtrUint32>(_processorInfoList.GetSize()))
    {
        _processorInfoList[static_cast<vtrInt32>(processorIndex)].SampleRate = sampleRate;
    }
}

vtrBool VantorMotionSync::SetAudioSampleRate(vtrInt32 samplesRate)
{
    // All or nothing: the replacements are made first, so that a refusal leaves every
    // processor at the rate it had.
    vtrVector<IVantorMotionSyncProcessor*> replacements;
    vtrVector<VantorMotionSyncEngineAnalysisResult*> results;
    vtrBool refused = false;
    for (vtrInt32 i = 0; i < _processorInfoList.GetSize() && !refused; ++i)
    {
        IVantorMotionSyncProcessor* old = _processorInfoList[i].Processor;
        IVantorMotionSyncProcessor* replacement = nullptr;
        if (old != nullptr && old->GetType() == EngineType::Cri && old->GetEngine() != nullptr)
        {
            replacement = static_cast<VantorMotionSyncEngineCri*>(old->GetEngine())
                              ->CreateProcessor(old->GetMappingInfoArray(), samplesRate);
            refused = replacement == nullptr;
        }
        replacements.PushBack(replacement);
        results.PushBack(replacement != nullptr ? replacement->CreateAnalysisResult() : nullptr);
        refused = refused || (replacement != nullptr && results.Back() == nullptr);
    }

    for (vtrInt32 i = 0; i < replacements.GetSize(); ++i)
    {
        IVantorMotionSyncProcessor* replacement = replacements[i];
        if (replacement == nullptr)
        {
            continue;
        }
        VantorProcessorInfo& info = _processorInfoList[i];
        // The one that goes is closed, its result handed back first.
        IVantorMotionSyncProcessor* leaving = refused ? replacement : info.Processor;
        VantorMotionSyncEngineAnalysisResult* leavingResult = refused ? results[i] : info.AnalysisResult;
        if (!refused)
        {
            info.Processor = replacement;
            info.AnalysisResult = results[i];
        }
        leaving->DeleteAnalysisResult(leavingResult);
        leaving->Close();
    }
    return !refused;
}

const VantorMotionSync::VantorProcessorInfo*
VantorMotionSync::GetProcessorInfo(vtrUint32 processorIndex) const
{
    if (processorIndex >= static_cast<vtrUint32>(_processorInfoList.GetSize()))
    {
        return nullptr;
    }
    return &_processorInfoList[static_cast<vtrInt32>(processorIndex)];
}

EngineType VantorMotionSync::ToEngineType(const vtrString& analysisType)
{
    return analysisType == "CRI" ? EngineType::Cri : EngineType::Unknown;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
