#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionSyncAudioBuffer.hpp"
#include "VantorMotionSyncDataSetting.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

namespace MotionSync
{

class IVantorMotionSyncProcessor;
class VantorMotionSyncData;
class VantorMotionSyncEngineAnalysisResult;

/**
 * Motion sync of one model: one analysis processor per usable setting, fed from an audio
 * buffer at the setting's analysis rate, whose smoothed and damped output drives the
 * setting's model parameters.
 *
 * Calling order: Create; SetSoundBuffer for processor 0; UpdateParameters once per frame,
 * with samples added to the buffer at any time; Delete, before the engines are deleted.
 */
class VantorMotionSync
{
public:
    /** What one processor knows besides its engine context. */
    class VantorProcessorInfo
    {
    public:
        VantorProcessorInfo(IVantorMotionSyncProcessor* processor, VantorModel* model,
                            const VantorMotionSyncDataSetting& setting);
        virtual ~VantorProcessorInfo() {}

        /** Starts the state from the setting and the model's current values. */
        void Init(const VantorMotionSyncDataSetting& setting);

        IVantorMotionSyncProcessor* Processor; // closed by ~VantorMotionSync
        VantorMotionSyncDataSetting Setting;   // the setting the processor was made for
        vtrFloat32 BlendRatio;
        vtrInt32 Smoothing;
        vtrFloat32 SampleRate;                                // analyses per second
        vtrFloat32 AudioLevelEffectRatio;                     // 0: nothing changes it
        VantorMotionSyncAudioBuffer<vtrFloat32>* AudioBuffer; // not owned
        VantorModel* Model;                                   // not owned
        VantorMotionSyncEngineAnalysisResult* AnalysisResult; // the processor's, reused
        vtrFloat32 DeltaTime;                                 // seconds since the last analysis
        vtrVector<vtrFloat32> CurrentRemainValues;            // smoothed output per model parameter
        vtrVector<vtrFloat32> LastRemainValues;               // damped values written to the model
    };

    /**
     * Reads the settings (buffer of size bytes) and, for every setting of the Cri type,
     * creates a processor for the audio rate samplesRate (Hz) on the Cri engine, which is
     * installed from basePath + "motionsync_core/" when none is. Returns null when the
     * buffer is null (logged) or the settings are unusable; a motion sync whose engine or
     * processors could not be had is still created, and then does nothing.
     */
    static VantorMotionSync* Create(VantorModel* model, const vtrByte* buffer, vtrUint32 size,
                                    vtrInt32 samplesRate, const vtrString& basePath);

    /** Destroys and frees, closing the processors; null is ignored. */
    static void Delete(VantorMotionSync* instance);

    /** The engine library's path under basePath. */
    static vtrString GetEngineLibraryPath(const vtrString& basePath);

    virtual ~VantorMotionSync();
    VantorMotionSync(const VantorMotionSync&) = delete;
    VantorMotionSync& operator=(const VantorMotionSync&) = delete;

    /** Feeds processor index from buffer (not owned); an unknown index is ignored. */
    void SetSoundBuffer(vtrUint32 processorIndex, VantorMotionSyncAudioBuffer<vtrFloat32>* buffer);

    /**
     * Runs every processor whose analysis interval has passed, then writes the last damped
     * values of every driven parameter into model. A negative time step counts as 0.
     */
    void UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds);

    /** One analysis pass of processor index over the samples buffered now. */
    void Analyze(VantorModel* model, vtrUint32 processorIndex);

    /** Stored in processor index without checks; an unknown index is ignored. */
    void SetBlendRatio(vtrUint32 processorIndex, vtrFloat32 blendRatio);
    void SetSmoothing(vtrUint32 processorIndex, vtrInt32 smoothing);

    /** The analysis rate, in analyses per second (not the audio rate). */
    void SetSampleRate(vtrUint32 processorIndex, vtrFloat32 sampleRate);

    /**
     * Moves every processor to a new audio sample rate (Hz): each gets a new engine
     * context at that rate, keeping its analysis rate, its smoothing state and its audio
     * buffer. Returns false, with every processor left as it was, when the engine refuses
     * the rate for any of them.
     */
    vtrBool SetAudioSampleRate(vtrInt32 samplesRate);

    vtrInt32 GetProcessorCount() const { return _processorInfoList.GetSize(); }

    /** Processor info index, or null. */
    const VantorProcessorInfo* GetProcessorInfo(vtrUint32 processorIndex) const;

    /** Cri for exactly "CRI", else Unknown. */
    static EngineType ToEngineType(const vtrString& analysisType);

private:
    struct CreatedProcessor
    {
        IVantorMotionSyncProcessor* processor;
        vtrInt32 settingIndex;
    };

    VantorMotionSync(VantorModel* model, VantorMotionSyncData* data,
                     const vtrVector<CreatedProcessor>& processors);

    VantorMotionSyncData* _data;
    vtrVector<VantorProcessorInfo> _processorInfoList;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
