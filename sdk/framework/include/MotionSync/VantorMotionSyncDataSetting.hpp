#pragma once

// The in-memory records of one motion-sync settings file: value types that copy every
// field and list.

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/** The kind of analysis engine a setting asks for. */
enum class EngineType : vtrInt32
{
    Cri = 0,
    Unknown = 1,
};

/** What a setting drives: 0 the mouth, 1 anything else. Stored only. */
enum UseCase : vtrInt32
{
    UseCase_Mouth = 0,
    UseCase_Other = 1,
};

/** How a mapping applies: 0 a shape, 1 anything else. Stored only. */
enum MappingType : vtrInt32
{
    MappingType_Shape = 0,
    MappingType_Other = 1,
};

struct VantorMotionSyncDataMetaDictionary
{
    vtrString Id;
    vtrString Name;
};

struct VantorMotionSyncDataMeta
{
    vtrInt32 SettingCount = 0;
    vtrVector<VantorMotionSyncDataMetaDictionary> Dictionary;
};

/** A model parameter that a setting drives. */
struct VantorMotionSyncDataVantorParameter
{
    vtrString Name;
    vtrString Id;
    vtrFloat32 Min = 0.0f;
    vtrFloat32 Max = 0.0f;
    vtrFloat32 Damper = 0.0f; ///< changes smaller than this are not applied
    vtrInt32 Smooth = 0;      ///< 0 to 100: share of the previous value kept per analysis

    /** The parameter's index in the bound model, -1 when the model lacks it. */
    vtrInt32 ParameterIndex = -1;
};

/** One output of the engine. */
struct VantorMotionSyncDataAudioParameter
{
    vtrString Name;
    vtrString Id;
    vtrFloat32 Min = 0.0f;
    vtrFloat32 Max = 0.0f;
    vtrFloat32 Scale = 0.0f;
    vtrBool Enabled = false;
};

struct VantorMotionSyncDataMappingTarget
{
    vtrString Id;            ///< model parameter id
    vtrFloat32 Value = 0.0f; ///< its value when the audio parameter is fully present
};

/** The model parameter values of one audio parameter. */
struct VantorMotionSyncDataMapping
{
    MappingType Type = MappingType_Other;
    vtrString Id; ///< the audio parameter id
    vtrVector<VantorMotionSyncDataMappingTarget> Targets;
};

struct VantorMotionSyncDataSetting
{
    vtrString Id;
    EngineType AnalysisType = EngineType::Unknown;
    UseCase UseCaseType = UseCase_Other;
    vtrVector<VantorMotionSyncDataVantorParameter> VantorParameters;
    vtrVector<VantorMotionSyncDataAudioParameter> AudioParameters;
    vtrVector<VantorMotionSyncDataMapping> Mappings;
    vtrFloat32 BlendRatio = 0.0f; ///< 0 to 1
    vtrInt32 Smoothing = 1;       ///< 1 to 100
    vtrFloat32 SampleRate = 1.0f; ///< analyses per second, 1 to 120
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
