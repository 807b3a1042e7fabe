#pragma once

// The contact surface of a motion-sync analysis engine library: the plain records that
// cross it and the nine entry points that the framework binds by name. Written once here;
// the framework's binding and the engine library both use this description.
//
// Every record is in native byte order with 64-bit pointers. Entry points use the
// platform's standard C calling convention and return 1 for success where they answer an
// int32.

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /** One audio parameter's mapping onto model parameters (40 bytes). */
    typedef struct vtrMotionSync_MappingInfo
    {
        const char* AudioParameterId;      /* NUL-terminated */
        const char** ModelParameterIds;    /* ModelParameterCount NUL-terminated texts */
        const float* ModelParameterValues; /* ModelParameterCount values */
        int32_t ModelParameterCount;
        float Scale;
        int32_t Enabled; /* 1 or 0 */
        int32_t Padding;
    } vtrMotionSync_MappingInfo;
    typedef vtrMotionSync_MappingInfo VantorMotionSyncMappingInfo;

    /** Where one analysis writes its output (16 bytes). */
    typedef struct vtrMotionSync_AnalysisResult
    {
        float* Values; /* the caller's array of ValuesCount floats */
        int32_t ValuesCount;
        int32_t ProcessedSampleCount; /* 0 on entry, set by the engine */
    } vtrMotionSync_AnalysisResult;
    typedef vtrMotionSync_AnalysisResult VantorMotionSyncAnalysisResult;

    /** Options of one analysis (12 bytes). */
    typedef struct vtrMotionSync_AnalysisConfiguration
    {
        float BlendRatio;            /* 0 to 1 */
        int32_t Smoothing;           /* 1 to 100 */
        float AudioLevelEffectRatio; /* 0 to 1 */
    } vtrMotionSync_AnalysisConfiguration;

    /** The audio format of one context (8 bytes). */
    typedef struct vtrMotionSync_ContextConfiguration
    {
        int32_t SampleRate; /* Hz */
        int32_t BitDepth;   /* always 32: samples are 32-bit floats */
    } vtrMotionSync_ContextConfiguration;

    typedef void* vtrMotionSync_Context;

    /* The entry points' types, in the order in which the framework looks them up. */
    typedef uint32_t (*vtrMotionSync_GetEngineVersionFunc)(void);
    typedef const char* (*vtrMotionSync_GetEngineNameFunc)(void);
    typedef int32_t (*vtrMotionSync_InitializeEngineFunc)(const void* configuration);
    typedef void (*vtrMotionSync_DisposeEngineFunc)(void);
    typedef vtrMotionSync_Context (*vtrMotionSync_CreateContextFunc)(
        const vtrMotionSync_ContextConfiguration* configuration,
        const vtrMotionSync_MappingInfo* mappingInfoList, int32_t mappingInfoCount);
    typedef void (*vtrMotionSync_ClearContextFunc)(vtrMotionSync_Context context);
    typedef void (*vtrMotionSync_DeleteContextFunc)(vtrMotionSync_Context context);
    typedef uint32_t (*vtrMotionSync_GetRequireSampleCountFunc)(vtrMotionSync_Context context);
    typedef int32_t (*vtrMotionSync_AnalyzeFunc)(
        vtrMotionSync_Context context, const float* samples, uint32_t sampleCount,
        vtrMotionSync_AnalysisResult* analysisResult,
        const vtrMotionSync_AnalysisConfiguration* analysisConfiguration);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(vtrMotionSync_MappingInfo) == 40, "mapping record layout");
static_assert(sizeof(vtrMotionSync_AnalysisResult) == 16, "analysis result layout");
static_assert(sizeof(vtrMotionSync_AnalysisConfiguration) == 12, "analysis configuration layout");
static_assert(sizeof(vtrMotionSync_ContextConfiguration) == 8, "context configuration layout");
#endif
