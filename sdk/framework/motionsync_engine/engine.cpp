// The motion-sync analysis engine: the nine entry points that the framework binds, over
// the signal analysis of voice_analysis.cpp.
//
// A context analyses blocks of 10 ms, each together with the samples just before it (the
// analysis looks at a few periods of the voice). Each block's mouth-shape weights
// (voice_analysis) are smoothed over the blocks, scaled by each audio parameter's scale, and
// mixed into one value per model parameter: the sum over the audio parameters of weight ×
// the parameter's target value. Model parameters that no audio parameter maps come out NaN.
//
// Nothing here trusts its caller: handles are checked against the live contexts, counts
// and sizes before they drive a loop or an allocation, and no exception leaves the
// library.

#include <MotionSync/vtrMotionSyncEngine.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

#include "voice_analysis.h"

#define VTR_MSE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

using namespace motionsync_engine;

// 1.0.1: major in bits 24-31, minor 16-23, patch 0-7.
constexpr uint32_t EngineVersion = 0x01000001u;

constexpr int32_t MinimumSampleRate = 16000;
constexpr int32_t MaximumSampleRate = 128000;
constexpr int32_t BlocksPerSecond = 100;

// Far above any real setting; a record claiming more is broken.
constexpr int32_t MaximumMappings = 1024;
constexpr int32_t MaximumModelParameters = 4096;

struct Mapping
{
    int32_t shape = -1; // -1: an audio parameter this engine does not produce
    std::vector<float> values;
    float scale = 1.0f;
    bool enabled = false;
};

struct Context
{
    int32_t sampleRate = 0;
    uint32_t blockSize = 0;
    int32_t parameterCount = 0; // the longest mapping
    std::vector<Mapping> mappings;
    std::vector<float> recent;               // the last analysed samples, oldest first
    std::array<float, ShapeCount> weights{}; // smoothed over the blocks
};

bool g_initialized = false;
std::unordered_set<Context*>* g_contexts = nullptr; // the live contexts

bool isLive(void* handle)
{
    return g_contexts != nullptr && g_contexts->count(static_cast<Context*>(handle)) != 0;
}

std::array<float, ShapeCount> silence()
{
    std::array<float, ShapeCount> weights{};
    weights[ShapeSilence] = 1.0f;
    return weights;
}

float ratioOrZero(float value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

VTR_MSE_EXPORT uint32_t vtrMotionSync_GetEngineVersion(void)
{
    return EngineVersion;
}

VTR_MSE_EXPORT const char* vtrMotionSync_GetEngineName(void)
{
    return "TavrinVantorMotionSyncEngine_CRI";
}

VTR_MSE_EXPORT int32_t vtrMotionSync_InitializeEngine(const void* configuration)
{
    (void)configuration; // nothing to configure
    if (g_contexts == nullptr)
    {
        g_contexts = new (std::nothrow) std::unordered_set<Context*>();
        if (g_contexts == nullptr)
        {
            return 0;
        }
    }
    g_initialized = true;
    return 1;
}

VTR_MSE_EXPORT void vtrMotionSync_DisposeEngine(void)
{
    if (g_contexts != nullptr)
    {
        for (Context* context : *g_contexts)
        {
            delete context;
        }
        delete g_contexts;
        g_contexts = nullptr;
    }
    g_initialized = false;
}

VTR_MSE_EXPORT void* vtrMotionSync_CreateContext(const vtrMotionSync_ContextConfiguration* configuration,
                                                 const vtrMotionSync_MappingInfo* mappingInfoList,
                                                 int32_t mappingInfoCount)
{
    if (!g_initialized || configuration == nullptr || mappingInfoList == nullptr)
    {
        return nullptr;
    }
    if (configuration->SampleRate < MinimumSampleRate || configuration->SampleRate > MaximumSampleRate ||
        configuration->BitDepth != 32)
    {
        return nullptr;
    }
    if (mappingInfoCount < 1 || mappingInfoCount > MaximumMappings)
    {
        return nullptr;
    }
    try
    {
        auto* context = new Context();
        context->sampleRate = configuration->SampleRate;
        context->blockSize = static_cast<uint32_t>(configuration->SampleRate / BlocksPerSecond);
        context->recent.assign(std::max(analysisWindowSamples(context->sampleRate), context->blockSize),
                               0.0f);
        context->weights = silence();
        for (int32_t i = 0; i < mappingInfoCount; ++i)
        {
            const vtrMotionSync_MappingInfo& record = mappingInfoList[i];
            const int32_t count = record.ModelParameterCount;
            if (count < 0 || count > MaximumModelParameters ||
                (count > 0 && record.ModelParameterValues == nullptr))
            {
                delete context;
                return nullptr;
            }
            Mapping mapping;
            mapping.shape = shapeOfId(record.AudioParameterId);
            mapping.values.assign(record.ModelParameterValues, record.ModelParameterValues + count);
            mapping.scale = std::isfinite(record.Scale) ? std::clamp(record.Scale, 0.1f, 10.0f) : 1.0f;
            mapping.enabled = record.Enabled == 1;
            context->parameterCount = std::max(context->parameterCount, count);
            context->mappings.push_back(std::move(mapping));
        }
        g_contexts->insert(context);
        return context;
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

VTR_MSE_EXPORT void vtrMotionSync_ClearContext(void* handle)
{
    if (isLive(handle))
    {
        Context& context = *static_cast<Context*>(handle);
        context.weights = silence();
        std::fill(context.recent.begin(), context.recent.end(), 0.0f);
    }
}

VTR_MSE_EXPORT void vtrMotionSync_DeleteContext(void* handle)
{
    if (!isLive(handle))
    {
        return;
    }
    g_contexts->erase(static_cast<Context*>(handle));
    delete static_cast<Context*>(handle);
}

VTR_MSE_EXPORT uint32_t vtrMotionSync_GetRequireSampleCount(void* handle)
{
    return isLive(handle) ? static_cast<Context*>(handle)->blockSize : 0;
}

VTR_MSE_EXPORT int32_t vtrMotionSync_Analyze(void* handle, const float* samples, uint32_t sampleCount,
                                             vtrMotionSync_AnalysisResult* result,
                                             const vtrMotionSync_AnalysisConfiguration* configuration)
{
    if (result == nullptr)
    {
        return 0;
    }
    result->ProcessedSampleCount = 0;
    if (!isLive(handle) || samples == nullptr || configuration == nullptr || result->ValuesCount < 0 ||
        (result->ValuesCount > 0 && result->Values == nullptr))
    {
        return 0;
    }
    Context& context = *static_cast<Context*>(handle);
    if (sampleCount < context.blockSize)
    {
        return 0; // wait for a whole block
    }

    ShapeOptions options;
    options.blendRatio = ratioOrZero(configuration->BlendRatio);
    options.audioLevelEffectRatio = ratioOrZero(configuration->AudioLevelEffectRatio);
    std::array<float, ShapeCount> target;
    try
    {
        std::copy(context.recent.begin() + context.blockSize, context.recent.end(), context.recent.begin());
        std::copy(samples, samples + context.blockSize, context.recent.end() - context.blockSize);
        target =
            shapeWeights(measureBlock(context.recent.data(), static_cast<uint32_t>(context.recent.size()),
                                      context.blockSize, context.sampleRate),
                         options);
    }
    catch (const std::exception&)
    {
        return 0;
    }

    // Smoothing n moves the weights 1/n of the way to the block's each time.
    const float smoothing = static_cast<float>(std::clamp(configuration->Smoothing, 1, 100));
    for (int32_t k = 0; k < ShapeCount; ++k)
    {
        context.weights[k] += (target[k] - context.weights[k]) / smoothing;
    }

    for (int32_t j = 0; j < result->ValuesCount; ++j)
    {
        float value = 0.0f;
        bool mapped = false;
        for (const Mapping& mapping : context.mappings)
        {
            if (j >= static_cast<int32_t>(mapping.values.size()))
            {
                continue;
            }
            mapped = true;
            if (mapping.enabled && mapping.shape >= 0)
            {
                const float weight = std::min(1.0f, context.weights[mapping.shape] * mapping.scale);
                value += weight * mapping.values[j];
            }
        }
        result->Values[j] = mapped ? value : std::numeric_limits<float>::quiet_NaN();
    }

    result->ProcessedSampleCount = static_cast<int32_t>(context.blockSize);
    return 1;
}
