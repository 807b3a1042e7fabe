#pragma once

#include "../Type/vtrType.hpp"
#include "vtrMotionSyncEngine.h"

/**
 * The operations of one motion-sync engine, whatever provides them. The engine classes
 * talk to the engine only through this.
 */
class IVantorMotionSyncEngineLib
{
public:
    virtual ~IVantorMotionSyncEngineLib() {}

    /** Makes the engine reachable; an engine that needs no loading answers true. */
    virtual vtrBool LoadLibrary(const vtrChar* path)
    {
        (void)path;
        return true;
    }

    virtual void UnloadLibrary() {}

    virtual vtrUint32 GetEngineVersion() = 0;
    virtual const vtrChar* GetEngineName() = 0;
    virtual vtrBool InitializeEngine(const void* configuration) = 0;
    virtual void DisposeEngine() = 0;
    virtual vtrMotionSync_Context CreateContext(const vtrMotionSync_ContextConfiguration* configuration,
                                                const vtrMotionSync_MappingInfo* mappingInfoList,
                                                vtrInt32 mappingInfoCount) = 0;
    virtual void ClearContext(vtrMotionSync_Context context) = 0;
    virtual void DeleteContext(vtrMotionSync_Context context) = 0;
    virtual vtrUint32 GetRequireSampleCount(vtrMotionSync_Context context) = 0;
    virtual vtrBool Analyze(vtrMotionSync_Context context, const vtrFloat32* samples, vtrUint32 sampleCount,
                            vtrMotionSync_AnalysisResult* analysisResult,
                            const vtrMotionSync_AnalysisConfiguration* analysisConfiguration) = 0;
};
