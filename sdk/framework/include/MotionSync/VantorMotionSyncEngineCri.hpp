#pragma once

#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "IVantorMotionSyncEngine.hpp"
#include "VantorMotionSyncEngineMappingInfo.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/** The engine of type Cri, the only kind there is. */
class VantorMotionSyncEngineCri : public IVantorMotionSyncEngine
{
public:
    using IVantorMotionSyncEngine::IVantorMotionSyncEngine;

    /** The fewest mapping lists (audio parameters) the engine analyses for. */
    static constexpr vtrInt32 MinimumMappingInfoCount = 6;

    /** The audio sample rates the engine accepts, in Hz. */
    static constexpr vtrInt32 MinimumSampleRate = 16000;
    static constexpr vtrInt32 MaximumSampleRate = 128000;

    /**
     * A new processor over an engine context for the mapping lists and the audio sample
     * rate, owned by this engine. Null for a closed engine, fewer than six mapping lists or
     * a rate outside 16000 to 128000 Hz (without a message), and, with an error line, when
     * the engine refuses the context or asks for no samples per analysis.
     */
    IVantorMotionSyncProcessor*
    CreateProcessor(const vtrVector<VantorMotionSyncEngineMappingInfo>& mappingInfoList,
                    vtrInt32 samplesRate);
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
