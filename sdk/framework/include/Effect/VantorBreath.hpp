#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

/**
 * Adds a sine oscillation to a list of parameters once per frame, so that the model seems
 * to breathe. Holds no model: the model is passed to every update.
 */
class VantorBreath
{
public:
    /** One oscillated parameter: offset + amplitude × sin(2π t / cycle), added with weight. */
    struct BreathParameterData
    {
        BreathParameterData() : parameterId(nullptr), offset(0.0f), amplitude(0.0f), cycle(0.0f), weight(0.0f)
        {
        }
        BreathParameterData(VantorIdHandle id, vtrFloat32 offsetValue, vtrFloat32 amplitudeValue,
                            vtrFloat32 cycleSeconds, vtrFloat32 weightValue)
            : parameterId(id), offset(offsetValue), amplitude(amplitudeValue), cycle(cycleSeconds),
              weight(weightValue)
        {
        }

        VantorIdHandle parameterId;
        vtrFloat32 offset;    // constant part of the added value
        vtrFloat32 amplitude; // height of the wave
        vtrFloat32 cycle;     // period in seconds
        vtrFloat32 weight;    // weight of the parameter addition
    };

    /** A new breath with no parameters, from the framework allocator. */
    static VantorBreath* Create();

    /** Destroys and frees a breath; null is ignored. */
    static void Delete(VantorBreath* breath);

    /** Replaces the list with a copy of breathParameters. */
    void SetParameters(const vtrVector<BreathParameterData>& breathParameters);
    const vtrVector<BreathParameterData>& GetParameters() const { return breathParameters; }

    /** Advances the time by deltaTimeSeconds and adds each entry's wave value to its parameter. */
    void UpdateParameters(VantorModel* model, vtrFloat32 deltaTimeSeconds);

    virtual ~VantorBreath() {}

private:
    VantorBreath() : currentTime(0.0f) {}

    vtrVector<BreathParameterData> breathParameters;
    vtrFloat32 currentTime; // seconds over all updates
};

} // namespace Framework
} // namespace Vantor
