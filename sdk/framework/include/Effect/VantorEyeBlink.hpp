#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

class IVantorModelSetting;
class VantorModel;

/**
 * Drives the eye-open parameters through a blink (closing, closed, opening) at random
 * intervals. The intervals come from the process-wide rand generator, which this class
 * never seeds. Holds no model: the model is passed to every update.
 */
class VantorEyeBlink
{
public:
    enum EyeState : vtrInt32
    {
        EyeState_Initial = 0, ///< no blink scheduled yet
        EyeState_Waiting = 1, ///< waiting for the next blink
        EyeState_Closing = 2,
        EyeState_Closed = 3,
        EyeState_Opening = 4,
    };

    /**
     * A new eye blink with the default timing. With model settings, it writes the settings'
     * eye-blink parameters; without, none until SetParameterIds.
     */
    static VantorEyeBlink* Create(IVantorModelSetting* modelSetting = nullptr);

    /** Destroys and frees an eye blink; null is ignored. */
    static void Delete(VantorEyeBlink* eyeBlink);

    /**
     * The interval setting in seconds: the next blink starts a uniformly drawn time between
     * 0 and 2 × interval − 1 seconds after the end of the last one.
     */
    void SetBlinkingInterval(vtrFloat32 blinkingInterval) { this->blinkingInterval = blinkingInterval; }

    /** Durations of the closing, closed and opening phases, in seconds. */
    void SetBlinkingSettings(vtrFloat32 closing, vtrFloat32 closed, vtrFloat32 opening);

    void SetParameterIds(const vtrVector<VantorIdHandle>& parameterIds);
    const vtrVector<VantorIdHandle>& GetParameterIds() const { return parameterIds; }

    /** Advances the blink by deltaTimeSeconds and writes the eye-open value (1 open, 0 shut). */
    void UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds);

    /** The start time of the next blink, drawn with rand. */
    vtrFloat32 DetermineNextBlinkingTiming() const;

    /** The current state (an EyeState value). */
    vtrInt32 GetBlinkingState() const { return blinkingState; }

    virtual ~VantorEyeBlink() {}

private:
    VantorEyeBlink();

    vtrInt32 blinkingState;
    vtrVector<VantorIdHandle> parameterIds;
    vtrFloat32 nextBlinkingTime;
    vtrFloat32 stateStartTime;
    vtrFloat32 blinkingInterval;
    vtrFloat32 closingSeconds;
    vtrFloat32 closedSeconds;
    vtrFloat32 openingSeconds;
    vtrFloat32 userTime; // seconds over all updates
};

} // namespace Framework
} // namespace Vantor
