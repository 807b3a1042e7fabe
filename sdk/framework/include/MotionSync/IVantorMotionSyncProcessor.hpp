#pragma once

#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionSyncDataSetting.hpp"
#include "VantorMotionSyncEngineMappingInfo.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

class IVantorMotionSyncEngine;
class MotionSyncContext;
class VantorMotionSyncEngineAnalysisResult;

/**
 * One analysis context of an engine for one setting. Owned by its engine; ended by Close,
 * which also deletes the object.
 */
class IVantorMotionSyncProcessor
{
public:
    /** Takes ownership of context. */
    IVantorMotionSyncProcessor(IVantorMotionSyncEngine* engine, MotionSyncContext* context,
                               const vtrVector<VantorMotionSyncEngineMappingInfo>& mappingInfoList);

    /** Deletes the context if Close did not. */
    virtual ~IVantorMotionSyncProcessor();

    IVantorMotionSyncProcessor(const IVantorMotionSyncProcessor&) = delete;
    IVantorMotionSyncProcessor& operator=(const IVantorMotionSyncProcessor&) = delete;

    /**
     * A new result with one value per model parameter of the first mapping list; with 0
     * values for a closed processor or one without mapping lists. Give it back through
     * DeleteAnalysisResult.
     */
    VantorMotionSyncEngineAnalysisResult* CreateAnalysisResult() const;

    /** Frees a result of CreateAnalysisResult; null is ignored. */
    void DeleteAnalysisResult(VantorMotionSyncEngineAnalysisResult* result) const;

    vtrVector<VantorMotionSyncEngineMappingInfo> GetMappingInfoArray() const { return _mappingInfoList; }

    /** The engine's type. */
    EngineType GetType() const;

    /** The samples one analysis consumes, as the engine says; 0 when closed. */
    vtrUint32 GetRequireSampleCount() const;

    MotionSyncContext* GetContextHandle() const { return _contextHandle; }
    IVantorMotionSyncEngine* GetEngine() const { return _engine; }
    vtrBool IsClosed() const { return _contextHandle == nullptr; }

    /**
     * Deletes the engine context and its records, then deletes this object through its
     * engine: nothing may use the processor afterwards. Nothing on a closed processor.
     */
    void Close();

private:
    // Deletes the engine's context and the records behind it.
    void DeleteContext();

    IVantorMotionSyncEngine* _engine;
    vtrVector<VantorMotionSyncEngineMappingInfo> _mappingInfoList;
    MotionSyncContext* _contextHandle;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
