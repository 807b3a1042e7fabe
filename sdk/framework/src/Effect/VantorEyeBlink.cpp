/*
 * Makes a model blink by writing one openness value, 1 for open and 0 for shut, to a list of eye
 * parameters on each update. A state machine runs from waiting through closing, closed and opening
 * back to waiting, timed by a clock that sums the frame times. Each wait has a random length,
 * drawn when the wait begins.
 */
#include "Effect/VantorEyeBlink.hpp"

#include <cstdlib>

#include "IVantorModelSetting.hpp"
#include "Model/VantorModel.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{

// Without a model setting the object is still returned, with no parameters; SetParameterIds can
// supply them later.
VantorEyeBlink* VantorEyeBlink::Create(IVantorModelSetting* modelSetting)
{
    VantorEyeBlink* eyeBlink = VTR_NEW VantorEyeBlink();
    if (eyeBlink == nullptr || modelSetting == nullptr)
    {
        return eyeBlink;
    }
    const vtrInt32 count = modelSetting->GetEyeBlinkParameterCount();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        eyeBlink->parameterIds.PushBack(modelSetting->GetEyeBlinkParameterId(i));
    }
    return eyeBlink;
}

void VantorEyeBlink::Delete(VantorEyeBlink* eyeBlink)
{
    VtrDelete(eyeBlink);
}

VantorEyeBlink::VantorEyeBlink()
    : blinkingState(EyeState_Initial), nextBlinkingTime(0.0f), stateStartTime(0.0f), blinkingInterval(4.0f),
      closingSeconds(0.1f), closedSeconds(0.05f), openingSeconds(0.15f), userTime(0.0f)
{
}

void VantorEyeBlink::SetBlinkingSettings(vtrFloat32 closing, vtrFloat32 closed, vtrFloat32 opening)
{
    closingSeconds = closing;
    closedSeconds = closed;
    openingSeconds = opening;
}

void VantorEyeBlink::SetParameterIds(const vtrVector<VantorIdHandle>& ids)
{
    parameterIds = ids;
}

vtrFloat32 VantorEyeBlink::DetermineNextBlinkingTiming() const
{
    // 2147483648 is rand's largest value rounded to a float, so r lies in [0, 1].
    const vtrFloat32 r = static_cast<vtrFloat32>(std::rand()) / 2147483648.0f;
    // With the interval at 4 and r at 0.5, the blink is due 0.5 * 7 = 3.5 seconds from now.
    return userTime + r * (2.0f * blinkingInterval - 1.0f);
}

void VantorEyeBlink::UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds)
{
    userTime += deltaTimeSeconds;
    vtrFloat32 value;
    vtrFloat32 t;

    // A NaN t (a zero duration with no time elapsed) fails every t >= 1 and keeps the state.
    switch (blinkingState)
    {
    case EyeState_Closing:
        t = (userTime - stateStartTime) / closingSeconds;
        // At most one state changes per call. A frame longer than the whole blink therefore still
        // shows the eye shut, and the time left over is dropped because the next state starts at
        // userTime.
        if (t >= 1.0f)
        {
            t = 1.0f;
            blinkingState = EyeState_Closed;
            stateStartTime = userTime;
        }
        value = 1.0f - t;
        break;
    case EyeState_Closed:
        t = (userTime - stateStartTime) / closedSeconds;
        if (t >= 1.0f)
        {
            blinkingState = EyeState_Opening;
            stateStartTime = userTime;
        }
        value = 0.0f;
        break;
    case EyeState_Opening:
        t = (userTime - stateStartTime) / openingSeconds;
        if (t >= 1.0f)
        {
            t = 1.0f;
            // Waiting compares the clock with nextBlinkingTime alone, so stateStartTime needs no
            // update here.
            blinkingState = EyeState_Waiting;
            nextBlinkingTime = DetermineNextBlinkingTiming();
        }
        value = t;
        break;
    case EyeState_Waiting:
        if (nextBlinkingTime < userTime)
        {
            blinkingState = EyeState_Closing;
            stateStartTime = userTime;
        }
        value = 1.0f;
        break;
    case EyeState_Initial:
    default:
        blinkingState = EyeState_Waiting;
        nextBlinkingTime = DetermineNextBlinkingTiming();
        value = 1.0f;
        break;
    }

    for (vtrInt32 i = 0; i < parameterIds.GetSize(); ++i)
    {
        model->SetParameterValue(parameterIds[i], value, 1.0f);
    }
}

} // namespace Framework
} // namespace Vantor
