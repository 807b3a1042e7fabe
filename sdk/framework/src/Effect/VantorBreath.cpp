/*
 * Adds a slow sine wave to a set of model parameters, each with its own offset, amplitude, cycle
 * and weight. The waves share one running clock, which advances by the frame time on each update.
 */
#include "Effect/VantorBreath.hpp"

#include "Math/VantorMath.hpp"
#include "Model/VantorModel.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{

VantorBreath* VantorBreath::Create()
{
    return VTR_NEW VantorBreath();
}

void VantorBreath::Delete(VantorBreath* breath)
{
    VtrDelete(breath);
}

void VantorBreath::SetParameters(const vtrVector<BreathParameterData>& parameters)
{
    breathParameters = parameters;
}

void VantorBreath::UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds)
{
    currentTime += deltaTimeSeconds;
    const vtrFloat32 phase = (2.0f * currentTime) * VantorMath::Pi;
    for (vtrInt32 i = 0; i < breathParameters.GetSize(); ++i)
    {
        const BreathParameterData& entry = breathParameters[i];
        // Dividing by cycle makes it the period in seconds: with a cycle of 4, one second gives
        // sin(π/2) = 1, the peak.
        model->AddParameterValue(entry.parameterId,
                                 entry.offset + entry.amplitude * VantorMath::SinF(phase / entry.cycle),
                                 entry.weight);
    }
}

} // namespace Framework
} // namespace Vantor
