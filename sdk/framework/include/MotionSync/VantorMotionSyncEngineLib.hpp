#pragma once

#include "IVantorMotionSyncEngineLib.hpp"

class VantorMotionSyncEngineLoader;

/**
 * An engine in a dynamic library. Every operation forwards to the library's entry point
 * while it is bound and otherwise answers a neutral value (0, "", false, null) or does
 * nothing.
 */
class VantorMotionSyncEngineLib : public IVantorMotionSyncEngineLib
{
public:
    VantorMotionSyncEngineLib();
    ~VantorMotionSyncEngineLib() override; ///< unloads the library

    vtrBool LoadLibrary(const vtrChar* path) override;
    void UnloadLibrary() override;

    vtrUint32 GetEngineVersion() override;
    const vtrChar* GetEngineName() override; ///< "" also when the library answers null

    /** True exactly when the entry point answers 1. */
    vtrBool InitializeEngine(const void* configuration) override;

    void DisposeEngine() override;
    vtrMotionSync_Context CreateContext(const vtrMotionSync_ContextConfiguration* configuration,
                                        const vtrMotionSync_MappingInfo* mappingInfoList,
                                        vtrInt32 mappingInfoCount) override;
    void ClearContext(vtrMotionSync_Context context) override;
    void DeleteContext(vtrMotionSync_Context context) override;
    vtrUint32 GetRequireSampleCount(vtrMotionSync_Context context) override;

    /** True exactly when the entry point answers 1. */
    vtrBool Analyze(vtrMotionSync_Context context, const vtrFloat32* samples, vtrUint32 sampleCount,
                    vtrMotionSync_AnalysisResult* analysisResult,
                    const vtrMotionSync_AnalysisConfiguration* analysisConfiguration) override;

private:
    VantorMotionSyncEngineLoader* _loader;
};
