/*
 * Simulates chains of particles that swing after model parameters and writes their motion back
 * into other parameters. Parse turns a physics file into a rig of flat input, output and particle
 * arrays, and each setting owns a slice of them. Evaluate cuts the frame time into fixed steps,
 * and each step gathers the inputs, moves the chains and records the outputs; Interpolate then
 * writes a blend of the last two steps into the model. Stabilization skips the motion and puts the
 * chains straight into their rest pose.
 */
#include "Physics/VantorPhysics.hpp"

#include <cmath>
#include <cstring>

#include "Math/VantorMath.hpp"
#include "Model/VantorModel.hpp"
#include "Physics/VantorPhysicsJson.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrChar* const PhysicsTypeTagX = "X";
const vtrChar* const PhysicsTypeTagY = "Y";
const vtrChar* const PhysicsTypeTagAngle = "Angle";

// Divides the angle by which a segment turns along with the pull in one step. When the pull turns
// by 30 degrees, the segments are turned by 6, and the rest is left to force and velocity.
const vtrFloat32 AirResistance = 5.0f;
// A particle whose X lies this close to the chain's axis (in units of the position
// normalization's maximum) is put on it, so that a hanging chain comes to rest.
const vtrFloat32 MovementThreshold = 0.001f;
// A frame longer than this is a stall (a debugger, a hidden window): its time is dropped
// instead of being simulated.
const vtrFloat32 MaximumRemainingTime = 5.0f;
// Five seconds at 240 steps per second. Only a file with an absurd rate reaches it, where
// the loop would otherwise run for ages, or for ever once a step is too short to lower the
// remaining time in single precision.
const vtrInt32 MaximumStepsPerEvaluate = 1200;

// Direction of v. The zero vector (a chain whose particles coincide, a particle with
// neither acceleration nor wind) stays zero instead of turning every later step into NaN.
VantorVector2 Direction(VantorVector2 v)
{
    if (v.X * v.X + v.Y * v.Y > 0.0f)
    {
        v.Normalize();
    }
    return v;
}

// The turn of the pull and of the chain segments. The second line uses the X it has just
// computed, not the X from before the turn: every physics file has been tuned against
// this form, so it stays.
void Turn(VantorVector2& v, vtrFloat32 radian)
{
    const vtrFloat32 c = VantorMath::CosF(radian);
    const vtrFloat32 s = VantorMath::SinF(radian);
    v.X = v.X * c - v.Y * s;
    // Because of the reused X, the length can change: a quarter turn takes (0, 1) to (-1, -1) and
    // not to (-1, 0). UpdateParticles sets the segment length again afterwards, while GatherInputs
    // uses the result as it is.
    v.Y = v.X * s + v.Y * c;
}

// Maps a parameter value from the parameter's range onto the normalization range, around
// the middle of the parameter's range (not its default). Inputs push the chain the other
// way unless they are reflected.
vtrFloat32 NormalizeParameterValue(vtrFloat32 value, vtrFloat32 parameterMinimum, vtrFloat32 parameterMaximum,
                                   vtrFloat32 parameterDefault,
                                   const VantorPhysicsNormalizationRange& normalization, vtrBool isInverted)
{
    (void)parameterDefault;
    // Minimum and maximum may arrive swapped; the larger one is taken as the upper bound, here and
    // for the normalization range below.
    const vtrFloat32 maxValue = VantorMath::Max(parameterMaximum, parameterMinimum);
    const vtrFloat32 minValue = VantorMath::Min(parameterMaximum, parameterMinimum);
    if (value > maxValue)
    {
        value = maxValue;
    }
    if (value < minValue)
    {
        value = minValue;
    }

    const vtrFloat32 minNormValue = VantorMath::Min(normalization.minimum, normalization.maximum);
    const vtrFloat32 maxNormValue = VantorMath::Max(normalization.minimum, normalization.maximum);
    // The middle of the target range is the default from the file, which need not lie halfway
    // between its ends.
    const vtrFloat32 middleNormValue = normalization.defaultValue;

    // For a parameter range of -30 to 30 the middle is 0, for 0 to 1 it is 0.5.
    const vtrFloat32 middleValue =
        VantorMath::Min(minValue, maxValue) +
        VantorMath::AbsF(VantorMath::Max(minValue, maxValue) - VantorMath::Min(minValue, maxValue)) / 2.0f;
    const vtrFloat32 paramValue = value - middleValue;

    vtrFloat32 result;
    // Each half has its own slope, so both ends of the parameter range meet the ends of the target
    // range even when its default is off centre. With -30 to 30 mapped onto -10 to 10 and a
    // default of 2, a value of 15 gives 15 * (8 / 30) + 2 = 6, and -15 gives -15 * (-12 / -30) + 2
    // = -4. Without reflection these leave as -6 and 4. When the parameter's minimum equals its
    // maximum, the clamped value is the middle and the default results.
    if (paramValue > 0.0f)
    {
        const vtrFloat32 parameterLength = maxValue - middleValue;
        result = parameterLength != 0.0f
                     ? paramValue * ((maxNormValue - middleNormValue) / parameterLength) + middleNormValue
                     : 0.0f;
    }
    else if (paramValue < 0.0f)
    {
        const vtrFloat32 parameterLength = minValue - middleValue;
        result = parameterLength != 0.0f
                     ? paramValue * ((minNormValue - middleNormValue) / parameterLength) + middleNormValue
                     : 0.0f;
    }
    else
    {
        result = middleNormValue; // also a NaN value: it compares neither way
    }
    return isInverted ? result : -result;
}

// The three input functions share one signature so that InputTypeOf can store any of them in an
// input; each ignores the arguments it has no use for. They add to the target instead of setting
// it, so several inputs of one setting sum up. The weight is a fraction here: GatherInputs has
// divided the file's percentage by 100.
void GetInputTranslationXFromNormalizedParameterValue(
    VantorVector2* targetTranslation, vtrFloat32* targetAngle, vtrFloat32 value,
    vtrFloat32 parameterMinimumValue, vtrFloat32 parameterMaximumValue, vtrFloat32 parameterDefaultValue,
    const VantorPhysicsNormalizationRange* normalizationPosition,
    const VantorPhysicsNormalizationRange* normalizationAngle, vtrBool isInverted, vtrFloat32 weight)
{
    (void)targetAngle;
    (void)normalizationAngle;
    targetTranslation->X +=
        NormalizeParameterValue(value, parameterMinimumValue, parameterMaximumValue, parameterDefaultValue,
                                *normalizationPosition, isInverted) *
        weight;
}

// Vertical inputs use the same position range as horizontal ones; a setting has no separate range
// for Y.
void GetInputTranslationYFromNormalizedParameterValue(
    VantorVector2* targetTranslation, vtrFloat32* targetAngle, vtrFloat32 value,
    vtrFloat32 parameterMinimumValue, vtrFloat32 parameterMaximumValue, vtrFloat32 parameterDefaultValue,
    const VantorPhysicsNormalizationRange* normalizationPosition,
    const VantorPhysicsNormalizationRange* normalizationAngle, vtrBool isInverted, vtrFloat32 weight)
{
    (void)targetAngle;
    (void)normalizationAngle;
    targetTranslation->Y +=
        NormalizeParameterValue(value, parameterMinimumValue, parameterMaximumValue, parameterDefaultValue,
                                *normalizationPosition, isInverted) *
        weight;
}

// Uses the angle range of the setting and adds degrees; the conversion to radians happens in
// GatherInputs and UpdateParticles.
void GetInputAngleFromNormalizedParameterValue(VantorVector2* targetTranslation, vtrFloat32* targetAngle,
                                               vtrFloat32 value, vtrFloat32 parameterMinimumValue,
                                               vtrFloat32 parameterMaximumValue,
                                               vtrFloat32 parameterDefaultValue,
                                               const VantorPhysicsNormalizationRange* normalizationPosition,
                                               const VantorPhysicsNormalizationRange* normalizationAngle,
                                               vtrBool isInverted, vtrFloat32 weight)
{
    (void)targetTranslation;
    (void)normalizationPosition;
    *targetAngle += NormalizeParameterValue(value, parameterMinimumValue, parameterMaximumValue,
                                            parameterDefaultValue, *normalizationAngle, isInverted) *
                    weight;
}

// Outputs negate when reflected; inputs when not.
vtrFloat32 GetOutputTranslationX(VantorVector2 translation, const VantorPhysicsParticle* particles,
                                 vtrInt32 particleIndex, vtrBool isInverted, VantorVector2 parentGravity)
{
    (void)particles;
    (void)particleIndex;
    (void)parentGravity;
    return isInverted ? -translation.X : translation.X;
}

vtrFloat32 GetOutputTranslationY(VantorVector2 translation, const VantorPhysicsParticle* particles,
                                 vtrInt32 particleIndex, vtrBool isInverted, VantorVector2 parentGravity)
{
    (void)particles;
    (void)particleIndex;
    (void)parentGravity;
    return isInverted ? -translation.Y : translation.Y;
}

// The segment's angle against the segment before it, or against the negated gravity
// option for the first segment.
vtrFloat32 GetOutputAngle(VantorVector2 translation, const VantorPhysicsParticle* particles,
                          vtrInt32 particleIndex, vtrBool isInverted, VantorVector2 parentGravity)
{
    // A preceding segment needs two earlier particles, so it exists from index 2 on. Index 0 must
    // not get here, which HasValue ensures. The gravity argument is a copy, so neither branch
    // changes the options.
    if (particleIndex >= 2)
    {
        parentGravity = particles[particleIndex - 1].position - particles[particleIndex - 2].position;
    }
    else
    {
        parentGravity *= -1.0f;
    }
    const vtrFloat32 outputValue = VantorMath::DirectionToRadian(parentGravity, translation);
    return isInverted ? -outputValue : outputValue;
}

// The scale functions pick the factor that fits the output's type. They share one signature so
// that OutputTypeOf can store the fitting one beside the value function.
vtrFloat32 GetOutputScaleTranslationX(VantorVector2 translationScale, vtrFloat32 angleScale)
{
    (void)angleScale;
    return translationScale.X;
}

vtrFloat32 GetOutputScaleTranslationY(VantorVector2 translationScale, vtrFloat32 angleScale)
{
    (void)angleScale;
    return translationScale.Y;
}

vtrFloat32 GetOutputScaleAngle(VantorVector2 translationScale, vtrFloat32 angleScale)
{
    (void)translationScale;
    return angleScale;
}

// The chain's root follows the pull; every other particle swings behind the one before it.
void UpdateParticles(VantorPhysicsParticle* strand, vtrInt32 strandCount, VantorVector2 totalTranslation,
                     vtrFloat32 totalAngle, VantorVector2 windDirection, vtrFloat32 thresholdValue,
                     vtrFloat32 deltaTimeSeconds, vtrFloat32 airResistance)
{
    // The root has no inertia: it jumps to the summed input translation. This writes to the first
    // particle unconditionally, so callers skip settings without particles.
    strand[0].position = totalTranslation;

    const vtrFloat32 totalRadian = VantorMath::DegreesToRadian(totalAngle);
    // One direction of pull, of unit length, serves the whole chain in this step.
    VantorVector2 currentGravity = VantorMath::RadianToDirection(totalRadian);
    currentGravity.Normalize();

    for (vtrInt32 i = 1; i < strandCount; ++i)
    {
        VantorPhysicsParticle& particle = strand[i];
        const VantorPhysicsParticle& previous = strand[i - 1];

        // The particle's acceleration scales the pull only; the wind is added unscaled and acts on
        // every particle below the root alike.
        particle.force = currentGravity * particle.acceleration + windDirection;
        particle.lastPosition = particle.position;

        // The particle's own time step, in units of a thirtieth of a second. A delay of 0.8 at 60
        // steps per second gives 0.8 / 60 * 30 = 0.4.
        const vtrFloat32 delay = particle.delay * deltaTimeSeconds * 30.0f;

        VantorVector2 direction = particle.position - previous.position;
        // The angle by which the pull has turned since this particle's last step, damped by the
        // air resistance. The segment is turned by it before force and velocity act.
        const vtrFloat32 radian =
            VantorMath::DirectionToRadian(particle.lastGravity, currentGravity) / airResistance;
        Turn(direction, radian);

        particle.position = previous.position + direction;

        // Velocity enters with the time step and force with its square, as in motion under
        // constant acceleration. With a step of 0.4 the force counts 0.16.
        const VantorVector2 velocity = particle.velocity * delay;
        const VantorVector2 force = particle.force * delay * delay;
        particle.position = particle.position + velocity + force;

        // The free movement above may stretch or shorten the segment. Only its direction is kept,
        // and the particle is put back at exactly its radius from the one before it. If both
        // coincide, the direction is zero and the particle stays on its predecessor.
        const VantorVector2 newDirection = Direction(particle.position - previous.position);
        particle.position = previous.position + newDirection * particle.radius;

        // This comes after the length has been set, so a particle moved onto the axis can be
        // closer to its predecessor than its radius by a tiny amount.
        if (VantorMath::AbsF(particle.position.X) < thresholdValue)
        {
            particle.position.X = 0.0f;
        }

        // The velocity comes from the distance really covered, including the correction of the
        // length, so a chain does not build up speed that its radius forbids. Mobility scales how
        // much carries over to the next step: 1 keeps it all, 0 none. With a time step of 0 the
        // division is impossible and the old velocity stays.
        if (delay != 0.0f)
        {
            VantorVector2 moved = particle.position - particle.lastPosition;
            moved.X = moved.X / delay * particle.mobility;
            moved.Y = moved.Y / delay * particle.mobility;
            particle.velocity = moved;
        }

        particle.force = VantorVector2(0.0f, 0.0f);
        // The next step measures the turn of the pull from this direction.
        particle.lastGravity = currentGravity;
    }
}

// The rest pose for the pull: every particle hangs straight along its force.
void UpdateParticlesForStabilization(VantorPhysicsParticle* strand, vtrInt32 strandCount,
                                     VantorVector2 totalTranslation, vtrFloat32 totalAngle,
                                     VantorVector2 windDirection, vtrFloat32 thresholdValue)
{
    strand[0].position = totalTranslation;

    const vtrFloat32 totalRadian = VantorMath::DegreesToRadian(totalAngle);
    VantorVector2 currentGravity = VantorMath::RadianToDirection(totalRadian);
    currentGravity.Normalize();

    for (vtrInt32 i = 1; i < strandCount; ++i)
    {
        VantorPhysicsParticle& particle = strand[i];
        // The same force as in UpdateParticles, but used only for its direction, so no time step
        // is involved.
        particle.force = currentGravity * particle.acceleration + windDirection;
        particle.lastPosition = particle.position;
        particle.velocity = VantorVector2(0.0f, 0.0f);
        // Particles are placed from the root down, each relative to the final position of the one
        // before. When pull and wind cancel out, the direction is zero and the particle lands on
        // its predecessor.
        particle.position = strand[i - 1].position + Direction(particle.force) * particle.radius;

        if (VantorMath::AbsF(particle.position.X) < thresholdValue)
        {
            particle.position.X = 0.0f;
        }

        particle.force = VantorVector2(0.0f, 0.0f);
        // With the velocity at zero and the current pull remembered, a following Evaluate starts
        // from rest and sees no sudden turn.
        particle.lastGravity = currentGravity;
    }
}

// The write rule of every output: scale, clamp into the destination's range (recording
// the extremes that fell outside), then blend by the output's weight.
void UpdateOutputParameterValue(vtrFloat32* parameterValue, vtrFloat32 parameterValueMinimum,
                                vtrFloat32 parameterValueMaximum, vtrFloat32 translation,
                                VantorPhysicsOutput& output)
{
    // An output of 0.5 with a scale of 20 gives 10. If the parameter's maximum is 8, then 10 is
    // recorded as the excess and 8 is used. With a weight of 50 and a parameter standing at 2, the
    // value written is 2 * 0.5 + 8 * 0.5 = 5.
    vtrFloat32 value = translation * output.scaleFunction(output.translationScale, output.angleScale);

    // A NaN fails both comparisons, so it is not recorded as an extreme; the check before the
    // write stops it.
    if (value < parameterValueMinimum)
    {
        if (value < output.valueBelowMinimum)
        {
            output.valueBelowMinimum = value;
        }
        value = parameterValueMinimum;
    }
    else if (value > parameterValueMaximum)
    {
        if (value > output.valueExceededMaximum)
        {
            output.valueExceededMaximum = value;
        }
        value = parameterValueMaximum;
    }

    // The weight is a percentage. From 100 on the old parameter value has no share and the new one
    // replaces it.
    const vtrFloat32 weight = output.weight / 100.0f;
    if (weight < 1.0f)
    {
        value = *parameterValue * (1.0f - weight) + value * weight;
    }
    // A chain that a broken file drove into NaN must not carry it into the model.
    if (value != value)
    {
        return;
    }
    *parameterValue = value;
}

// The type named by a text, with its input function; false for any other text.
vtrBool InputTypeOf(const vtrChar* text, VantorPhysicsInput& input)
{
    // The tags are compared exactly, upper and lower case included.
    if (std::strcmp(text, PhysicsTypeTagX) == 0)
    {
        input.type = VantorPhysicsValueType::X;
        input.valueFunction = GetInputTranslationXFromNormalizedParameterValue;
    }
    else if (std::strcmp(text, PhysicsTypeTagY) == 0)
    {
        input.type = VantorPhysicsValueType::Y;
        input.valueFunction = GetInputTranslationYFromNormalizedParameterValue;
    }
    else if (std::strcmp(text, PhysicsTypeTagAngle) == 0)
    {
        input.type = VantorPhysicsValueType::Angle;
        input.valueFunction = GetInputAngleFromNormalizedParameterValue;
    }
    else
    {
        // The null function marks the input as unusable, and GatherInputs passes over it.
        input.valueFunction = nullptr;
        return false;
    }
    return true;
}

// Same scheme as InputTypeOf, but an output needs two functions, one to read the chain and one to
// choose the scale. They are set together so that their types match.
vtrBool OutputTypeOf(const vtrChar* text, VantorPhysicsOutput& output)
{
    if (std::strcmp(text, PhysicsTypeTagX) == 0)
    {
        output.type = VantorPhysicsValueType::X;
        output.valueFunction = GetOutputTranslationX;
        output.scaleFunction = GetOutputScaleTranslationX;
    }
    else if (std::strcmp(text, PhysicsTypeTagY) == 0)
    {
        output.type = VantorPhysicsValueType::Y;
        output.valueFunction = GetOutputTranslationY;
        output.scaleFunction = GetOutputScaleTranslationY;
    }
    else if (std::strcmp(text, PhysicsTypeTagAngle) == 0)
    {
        output.type = VantorPhysicsValueType::Angle;
        output.valueFunction = GetOutputAngle;
        output.scaleFunction = GetOutputScaleAngle;
    }
    else
    {
        // HasValue turns down outputs without a value function, so the null scale function is not
        // called either.
        output.valueFunction = nullptr;
        output.scaleFunction = nullptr;
        return false;
    }
    return true;
}

} // namespace

// Returns a ready object or null; a half-parsed one does not get out. The object is given back
// through Delete, which uses the matching deallocation.
VantorPhysics* VantorPhysics::Create(const vtrByte* buffer, vtrUint32 size)
{
    VantorPhysics* physics = VTR_NEW VantorPhysics();
    if (physics == nullptr)
    {
        return nullptr;
    }
    if (!physics->Parse(buffer, size))
    {
        // The destructor also releases the rig that a failed Parse may have left behind.
        VtrDelete(physics);
        return nullptr;
    }
    return physics;
}

void VantorPhysics::Delete(VantorPhysics* physics)
{
    VtrDelete(physics);
}

VantorPhysics::VantorPhysics() : rig(nullptr), remainingTime(0.0f), valid(false) {}

VantorPhysics::~VantorPhysics()
{
    VtrDelete(rig);
}

// Builds the rig from the file's content and puts the chains into their starting pose. The parser
// object is needed only while this runs and is deleted on each way out. The rig stays with this
// object even on failure, and the destructor deletes it.
vtrBool VantorPhysics::Parse(const vtrByte* buffer, vtrUint32 size)
{
    rig = VTR_NEW VantorPhysicsRig();
    VantorPhysicsJson* json = VTR_NEW VantorPhysicsJson(buffer, size);
    if (rig == nullptr || json == nullptr)
    {
        VtrDelete(json);
        return false;
    }
    valid = json->IsValid();
    if (!valid)
    {
        VtrDelete(json);
        return false;
    }

    rig->fps = json->GetFps();

    // The Meta counts are only the file's claims. The lists are sized by what the file
    // holds, so a count that is too large allocates nothing and one that is too small
    // cannot send a setting past the end of a list. The settings themselves stay limited
    // by the claimed count: those beyond it are not part of the rig.
    const vtrInt32 claimedSettingCount = json->GetSubRigCount();
    // The smaller of the claimed and the real count wins. With 5 settings in the file, a claim of
    // 3 gives 3, a claim of 7 gives 5 and a negative one gives 0.
    vtrInt32 settingCount = json->GetPhysicsSettingListSize();
    if (claimedSettingCount < settingCount)
    {
        settingCount = claimedSettingCount < 0 ? 0 : claimedSettingCount;
    }
    // The parser takes at most 2^31 bytes and every element takes two of them, so the
    // totals fit.
    vtrInt32 inputTotal = 0;
    vtrInt32 outputTotal = 0;
    vtrInt32 particleTotal = 0;
    // The totals cover just the settings that are kept, so they match the slices handed out in the
    // loop below.
    for (vtrInt32 i = 0; i < settingCount; ++i)
    {
        inputTotal += json->GetInputCount(i);
        outputTotal += json->GetOutputCount(i);
        particleTotal += json->GetParticleCount(i);
    }
    if (claimedSettingCount != json->GetPhysicsSettingListSize() ||
        json->GetTotalInputCount() != inputTotal || json->GetTotalOutputCount() != outputTotal ||
        json->GetVertexCount() != particleTotal)
    {
        VTR_LOG_WARNING(
            "[VantorPhysics] Meta counts (settings %d, inputs %d, outputs %d, vertices %d) differ from "
            "the file's content (%d, %d, %d, %d); the content is used.",
            claimedSettingCount, json->GetTotalInputCount(), json->GetTotalOutputCount(),
            json->GetVertexCount(), settingCount, inputTotal, outputTotal, particleTotal);
    }

    rig->settingCount = settingCount;
    // All lists get their full size before anything is filled in, so the loop below writes by
    // index and never has to grow one.
    rig->settings.UpdateSize(settingCount, VantorPhysicsSubRig());
    rig->inputs.UpdateSize(inputTotal, VantorPhysicsInput());
    rig->outputs.UpdateSize(outputTotal, VantorPhysicsOutput());
    rig->particles.UpdateSize(particleTotal, VantorPhysicsParticle());
    // These two lists hold one entry per setting, in the same order as the rig's settings. They
    // are emptied first because the loop appends to them.
    currentOutputs.Clear();
    previousOutputs.Clear();
    currentOutputs.PrepareCapacity(settingCount);
    previousOutputs.PrepareCapacity(settingCount);

    vtrInt32 inputIndex = 0;
    vtrInt32 outputIndex = 0;
    vtrInt32 particleIndex = 0;
    vtrInt32 unknownTypes = 0;
    for (vtrInt32 i = 0; i < settingCount; ++i)
    {
        VantorPhysicsSubRig& setting = rig->settings[i];
        setting.positionNormalization.minimum = json->GetNormalizationPositionMinimumValue(i);
        setting.positionNormalization.maximum = json->GetNormalizationPositionMaximumValue(i);
        setting.positionNormalization.defaultValue = json->GetNormalizationPositionDefaultValue(i);
        setting.angleNormalization.minimum = json->GetNormalizationAngleMinimumValue(i);
        setting.angleNormalization.maximum = json->GetNormalizationAngleMaximumValue(i);
        setting.angleNormalization.defaultValue = json->GetNormalizationAngleDefaultValue(i);

        setting.inputCount = json->GetInputCount(i);
        // Each setting owns a run of consecutive elements in the shared array, given by a base
        // index and a count. If the first setting has 2 inputs and the second 3, their bases are 0
        // and 2 and the next base is 5. Outputs and particles are divided up in the same way.
        setting.baseInputIndex = inputIndex;
        for (vtrInt32 j = 0; j < setting.inputCount; ++j)
        {
            VantorPhysicsInput& input = rig->inputs[inputIndex + j];
            // -1 means that the ID has not been looked up yet. No model is at hand during parsing,
            // so ResolveParameters does it on first use.
            input.sourceParameterIndex = -1;
            input.weight = json->GetInputWeight(i, j);
            input.reflect = json->GetInputReflect(i, j) ? 1 : 0;
            // An input of unknown type keeps its place in the slice, so the indices of the others
            // do not shift.
            if (!InputTypeOf(json->GetInputType(i, j), input))
            {
                ++unknownTypes;
            }
            input.sourceId = json->GetInputSourceId(i, j);
        }
        inputIndex += setting.inputCount;

        setting.outputCount = json->GetOutputCount(i);
        setting.baseOutputIndex = outputIndex;
        // Both lists start with zeros and the setting's full output count, so the copying in
        // Evaluate and the blending in Interpolate can use one index for both.
        PhysicsOutput zeros;
        zeros.output.UpdateSize(setting.outputCount, 0.0f);
        currentOutputs.PushBack(zeros);
        previousOutputs.PushBack(zeros);
        for (vtrInt32 j = 0; j < setting.outputCount; ++j)
        {
            VantorPhysicsOutput& output = rig->outputs[outputIndex + j];
            output.destinationParameterIndex = -1;
            output.vertexIndex = json->GetOutputVertexIndex(i, j);
            output.angleScale = json->GetOutputAngleScale(i, j);
            // No key sets the translation scale, which left every "X" and "Y" output
            // multiplied by zero: "Scale" scales them as it scales angles.
            output.translationScale = VantorVector2(output.angleScale, output.angleScale);
            output.weight = json->GetOutputWeight(i, j);
            output.destinationId = json->GetOutputsDestinationId(i, j);
            if (!OutputTypeOf(json->GetOutputType(i, j), output))
            {
                ++unknownTypes;
            }
            output.reflect = json->GetOutputReflect(i, j) ? 1 : 0;
        }
        outputIndex += setting.outputCount;

        setting.particleCount = json->GetParticleCount(i);
        setting.baseParticleIndex = particleIndex;
        for (vtrInt32 j = 0; j < setting.particleCount; ++j)
        {
            VantorPhysicsParticle& particle = rig->particles[particleIndex + j];
            particle.mobility = json->GetParticleMobility(i, j);
            particle.delay = json->GetParticleDelay(i, j);
            particle.acceleration = json->GetParticleAcceleration(i, j);
            particle.radius = json->GetParticleRadius(i, j);
            // Only the root keeps this position. Initialize replaces it for the other particles
            // with one computed from their radii.
            particle.position = json->GetParticlePosition(i, j);
        }
        particleIndex += setting.particleCount;
    }

    if (unknownTypes > 0)
    {
        VTR_LOG_WARNING(
            "[VantorPhysics] %d inputs or outputs have a type other than \"X\", \"Y\" or \"Angle\" "
            "and are ignored.",
            unknownTypes);
    }

    // Needs the counts, base indices and radii filled in above, so it comes after the loop.
    Initialize();
    VtrDelete(json);
    return true;
}

// Lays each chain out along positive Y from the origin, at rest. Each particle lies its own radius
// beyond the one before it: radii of 10 and 5 below the root give Y positions of 10 and 15. The
// root's radius plays no part. Settings without particles are skipped, as they have no root to
// set.
void VantorPhysics::Initialize()
{
    for (vtrInt32 settingIndex = 0; settingIndex < rig->settingCount; ++settingIndex)
    {
        const VantorPhysicsSubRig& setting = rig->settings[settingIndex];
        if (setting.particleCount <= 0)
        {
            continue;
        }
        VantorPhysicsParticle* strand = rig->particles.GetPtr() + setting.baseParticleIndex;

        // The root keeps the position loaded from the file until the first step moves it.
        strand[0].initialPosition = VantorVector2(0.0f, 0.0f);
        strand[0].lastPosition = strand[0].initialPosition;
        strand[0].lastGravity = VantorVector2(0.0f, 1.0f);
        strand[0].velocity = VantorVector2(0.0f, 0.0f);
        strand[0].force = VantorVector2(0.0f, 0.0f);

        for (vtrInt32 i = 1; i < setting.particleCount; ++i)
        {
            VantorPhysicsParticle& particle = strand[i];
            particle.initialPosition = strand[i - 1].initialPosition + VantorVector2(0.0f, particle.radius);
            particle.position = particle.initialPosition;
            particle.lastPosition = particle.initialPosition;
            particle.lastGravity = VantorVector2(0.0f, 1.0f);
            particle.velocity = VantorVector2(0.0f, 0.0f);
            particle.force = VantorVector2(0.0f, 0.0f);
        }
    }
}

// The options return to their defaults as well, so a caller with its own gravity or wind has to
// set them again.
void VantorPhysics::Reset()
{
    options = Options();
    Initialize();
}

void VantorPhysics::SetOptions(const Options& newOptions)
{
    options = newOptions;
}

// Looks up the parameter indices that are still missing. A found index is kept for as long as this
// object lives and is not tied to the model it came from, so the object has to be used with models
// that have the same parameter order.
void VantorPhysics::ResolveParameters(VantorModel* model, const VantorPhysicsSubRig& setting)
{
    for (vtrInt32 i = 0; i < setting.inputCount; ++i)
    {
        VantorPhysicsInput& input = rig->inputs[setting.baseInputIndex + i];
        if (input.sourceParameterIndex == -1)
        {
            input.sourceParameterIndex = model->GetParameterIndex(input.sourceId);
        }
    }
    for (vtrInt32 i = 0; i < setting.outputCount; ++i)
    {
        VantorPhysicsOutput& output = rig->outputs[setting.baseOutputIndex + i];
        if (output.destinationParameterIndex == -1)
        {
            output.destinationParameterIndex = model->GetParameterIndex(output.destinationId);
        }
    }
}

// Sums the setting's inputs into one translation and one angle in degrees. The values come from
// the array passed in: Evaluate gives its working cache, Stabilization the model's own parameters.
// The indices must have been resolved before.
void VantorPhysics::GatherInputs(const VantorPhysicsSubRig& setting, const vtrFloat32* values,
                                 vtrInt32 parameterCount, const vtrFloat32* minimums,
                                 const vtrFloat32* maximums, const vtrFloat32* defaults,
                                 VantorVector2& translation, vtrFloat32& angle) const
{
    translation = VantorVector2(0.0f, 0.0f);
    angle = 0.0f;
    for (vtrInt32 i = 0; i < setting.inputCount; ++i)
    {
        const VantorPhysicsInput& input = rig->inputs[setting.baseInputIndex + i];
        const vtrInt32 index = input.sourceParameterIndex;
        // An id the model lacks resolves past the core's arrays: such an input adds nothing.
        if (input.valueFunction == nullptr || index < 0 || index >= parameterCount)
        {
            continue;
        }
        input.valueFunction(&translation, &angle, values[index], minimums[index], maximums[index],
                            defaults[index], &setting.positionNormalization, &setting.angleNormalization,
                            input.reflect != 0, input.weight / 100.0f);
    }
    // The summed translation is turned by the opposite of the summed angle. This has to wait until
    // the loop is done, since any input may still add to either. The angle itself is returned
    // unturned.
    Turn(translation, VantorMath::DegreesToRadian(-angle));
}

// An output reads the segment between its particle and the one before it, so index 0, the root,
// has none. The upper bound keeps an index from the file inside the setting's own slice.
vtrBool VantorPhysics::HasValue(const VantorPhysicsSubRig& setting, const VantorPhysicsOutput& output) const
{
    return output.valueFunction != nullptr && output.vertexIndex >= 1 &&
           output.vertexIndex < setting.particleCount;
}

// Call it only when HasValue holds: it uses the particle at vertexIndex - 1 and the value function
// without checking either.
vtrFloat32 VantorPhysics::ReadOutput(const VantorPhysicsSubRig& setting,
                                     const VantorPhysicsOutput& output) const
{
    const VantorPhysicsParticle* strand = rig->particles.GetPtr() + setting.baseParticleIndex;
    const vtrInt32 k = output.vertexIndex;
    // The segment as a vector from the preceding particle to this one; each output type takes its
    // value from it.
    const VantorVector2 translation = strand[k].position - strand[k - 1].position;
    return output.valueFunction(translation, strand, k, output.reflect != 0, options.gravity);
}

// Advances the simulation by the frame time and writes the outcome into the model. The time is
// added to what the last call left over and used up in steps of fixed length, so the motion does
// not depend on the frame rate. What is too short for another step stays for the next call and
// meanwhile sets the blend between the last two steps.
void VantorPhysics::Evaluate(VantorModel* model, vtrFloat32 deltaTimeSeconds)
{
    // The negated comparison turns away NaN together with zero and negative times. An infinite
    // time needs its own test.
    if (model == nullptr || !(deltaTimeSeconds > 0.0f) || !std::isfinite(deltaTimeSeconds))
    {
        return;
    }

    remainingTime += deltaTimeSeconds;
    // After a stall no step runs in this call. The blend weight at the end becomes 0, and the
    // outputs of the previous step are written.
    if (remainingTime > MaximumRemainingTime)
    {
        remainingTime = 0.0f;
    }

    vtrModel* core = model->GetModel();
    // These arrays are the model's own, so a write through parameterValues changes the model
    // directly.
    vtrFloat32* parameterValues = vtrGetParameterValues(core);
    const vtrFloat32* parameterMaximumValues = vtrGetParameterMaximumValues(core);
    const vtrFloat32* parameterMinimumValues = vtrGetParameterMinimumValues(core);
    const vtrFloat32* parameterDefaultValues = vtrGetParameterDefaultValues(core);
    const vtrInt32 parameterCount = model->GetParameterCount();

    if (parameterCache.GetSize() < parameterCount)
    {
        parameterCache.UpdateSize(parameterCount, 0.0f);
    }
    // The input cache remembers where the inputs stood at the last step. When it is created it
    // takes the current values; starting from 0 would make the first step swing the chains without
    // cause. On later calls it is left as it is.
    if (parameterInputCache.GetSize() < parameterCount)
    {
        parameterInputCache.UpdateSize(parameterCount, 0.0f);
        for (vtrInt32 j = 0; j < parameterCount; ++j)
        {
            parameterInputCache[j] = parameterValues[j];
        }
    }

    // A file without a positive rate is simulated in steps as long as the frame.
    vtrFloat32 physicsDeltaTime = rig->fps > 0.0f ? 1.0f / rig->fps : deltaTimeSeconds;
    // An infinite rate would make the step 0 and the loop endless.
    if (!(physicsDeltaTime > 0.0f))
    {
        physicsDeltaTime = deltaTimeSeconds;
    }

    vtrInt32 steps = 0;
    // At 50 steps per second and 0.05 seconds remaining, two steps of 0.02 run and 0.01 is left.
    // The input weights are 0.02 / 0.05 = 0.4 and 0.02 / 0.03 = 0.67. An input going from 0 to 1
    // stands at 0.4 after the first step and at 0.4 * 0.33 + 0.67 = 0.8 after the second, so it
    // moves evenly. The final blend weight is 0.01 / 0.02 = 0.5.
    while (remainingTime >= physicsDeltaTime)
    {
        if (steps == MaximumStepsPerEvaluate)
        {
            remainingTime = 0.0f;
            break;
        }
        ++steps;

        // The outputs of the last step are saved before this step overwrites them. Interpolate
        // needs the pair.
        for (vtrInt32 settingIndex = 0; settingIndex < rig->settingCount; ++settingIndex)
        {
            vtrVector<vtrFloat32>& previous = previousOutputs[settingIndex].output;
            const vtrVector<vtrFloat32>& current = currentOutputs[settingIndex].output;
            for (vtrInt32 i = 0; i < current.GetSize(); ++i)
            {
                previous[i] = current[i];
            }
        }

        // Inputs move towards the frame's values by the share of the remaining time that
        // this step covers, so that several steps of one frame do not jump at once.
        const vtrFloat32 inputWeight = physicsDeltaTime / remainingTime;
        for (vtrInt32 j = 0; j < parameterCount; ++j)
        {
            vtrFloat32 value =
                parameterInputCache[j] * (1.0f - inputWeight) + parameterValues[j] * inputWeight;
            // A NaN or infinity once written into a parameter would stay in the cache for good.
            if (!std::isfinite(value))
            {
                value = parameterValues[j];
            }
            // The two caches part ways after this. Outputs are written into parameterCache during
            // the step, while parameterInputCache keeps the pure input for the next blend.
            parameterCache[j] = value;
            parameterInputCache[j] = value;
        }

        // The order of the settings matters: a later one reads parameterCache after earlier ones
        // have written their outputs to it, so one chain can drive the next within the same step.
        for (vtrInt32 settingIndex = 0; settingIndex < rig->settingCount; ++settingIndex)
        {
            const VantorPhysicsSubRig& setting = rig->settings[settingIndex];
            ResolveParameters(model, setting);

            VantorVector2 totalTranslation;
            vtrFloat32 totalAngle;
            GatherInputs(setting, parameterCache.GetPtr(), parameterCount, parameterMinimumValues,
                         parameterMaximumValues, parameterDefaultValues, totalTranslation, totalAngle);

            if (setting.particleCount <= 0)
            {
                continue; // no chain: none of its outputs has a particle to read
            }
            // The threshold grows with the position range: a maximum of 10 puts particles within
            // 0.01 of the axis onto it.
            UpdateParticles(rig->particles.GetPtr() + setting.baseParticleIndex, setting.particleCount,
                            totalTranslation, totalAngle, options.wind,
                            MovementThreshold * setting.positionNormalization.maximum, physicsDeltaTime,
                            AirResistance);

            vtrVector<vtrFloat32>& current = currentOutputs[settingIndex].output;
            for (vtrInt32 i = 0; i < setting.outputCount; ++i)
            {
                VantorPhysicsOutput& output = rig->outputs[setting.baseOutputIndex + i];
                if (!HasValue(setting, output))
                {
                    continue;
                }
                const vtrFloat32 outputValue = ReadOutput(setting, output);
                // The raw value is stored, before scale, clamp and weight, because Interpolate
                // applies those itself after blending. It is stored even when the destination is
                // not a parameter of the model.
                current[i] = outputValue;

                const vtrInt32 destination = output.destinationParameterIndex;
                if (destination < 0 || destination >= parameterCount)
                {
                    continue;
                }
                // Goes to the working cache and not to the model, so that the intermediate steps
                // of a frame remain invisible there.
                UpdateOutputParameterValue(&parameterCache[destination], parameterMinimumValues[destination],
                                           parameterMaximumValues[destination], outputValue, output);
            }
        }

        remainingTime -= physicsDeltaTime;
    }

    // The loop ends with less than one step remaining or with 0, so the weight is at least 0 and
    // below 1. This also runs when no step was taken, which keeps the output moving on frames
    // shorter than a step.
    Interpolate(model, remainingTime / physicsDeltaTime);
}

// Writes the outputs into the model as a mix of the last two steps: weight 0 gives the previous
// one, and values towards 1 approach the current one. What is shown therefore trails the
// simulation by up to one step, in exchange for smooth motion between steps.
void VantorPhysics::Interpolate(VantorModel* model, vtrFloat32 weight)
{
    if (model == nullptr)
    {
        return;
    }
    vtrModel* core = model->GetModel();
    vtrFloat32* parameterValues = vtrGetParameterValues(core);
    const vtrFloat32* parameterMaximumValues = vtrGetParameterMaximumValues(core);
    const vtrFloat32* parameterMinimumValues = vtrGetParameterMinimumValues(core);
    const vtrInt32 parameterCount = model->GetParameterCount();

    for (vtrInt32 settingIndex = 0; settingIndex < rig->settingCount; ++settingIndex)
    {
        const VantorPhysicsSubRig& setting = rig->settings[settingIndex];
        const vtrVector<vtrFloat32>& previous = previousOutputs[settingIndex].output;
        const vtrVector<vtrFloat32>& current = currentOutputs[settingIndex].output;
        for (vtrInt32 i = 0; i < setting.outputCount; ++i)
        {
            VantorPhysicsOutput& output = rig->outputs[setting.baseOutputIndex + i];
            const vtrInt32 destination = output.destinationParameterIndex;
            // An output without a value of its own must not pull its parameter to 0.
            if (!HasValue(setting, output) || destination < 0 || destination >= parameterCount)
            {
                continue;
            }
            // With a previous value of 0.2, a current one of 0.6 and a weight of 0.25, the raw
            // output is 0.2 * 0.75 + 0.6 * 0.25 = 0.3. Scale, clamp and the output's own weight
            // are applied to this mix.
            UpdateOutputParameterValue(&parameterValues[destination], parameterMinimumValues[destination],
                                       parameterMaximumValues[destination],
                                       previous[i] * (1.0f - weight) + current[i] * weight, output);
        }
    }
}

// Puts the chains at once into the pose they would hang in under the model's present parameters,
// with no time passing. The outputs go straight into the model, without Interpolate.
void VantorPhysics::Stabilization(VantorModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    vtrModel* core = model->GetModel();
    vtrFloat32* parameterValues = vtrGetParameterValues(core);
    const vtrFloat32* parameterMaximumValues = vtrGetParameterMaximumValues(core);
    const vtrFloat32* parameterMinimumValues = vtrGetParameterMinimumValues(core);
    const vtrFloat32* parameterDefaultValues = vtrGetParameterDefaultValues(core);
    const vtrInt32 parameterCount = model->GetParameterCount();

    if (parameterCache.GetSize() < parameterCount)
    {
        parameterCache.UpdateSize(parameterCount, 0.0f);
    }
    if (parameterInputCache.GetSize() < parameterCount)
    {
        parameterInputCache.UpdateSize(parameterCount, 0.0f);
    }
    // Both caches are overwritten on every call, unlike in Evaluate, so the next step blends its
    // inputs from the values present here and not from older ones.
    for (vtrInt32 j = 0; j < parameterCount; ++j)
    {
        parameterCache[j] = parameterValues[j];
        parameterInputCache[j] = parameterValues[j];
    }

    for (vtrInt32 settingIndex = 0; settingIndex < rig->settingCount; ++settingIndex)
    {
        const VantorPhysicsSubRig& setting = rig->settings[settingIndex];
        ResolveParameters(model, setting);

        // Inputs read the model itself, which earlier settings have just written to.
        VantorVector2 totalTranslation;
        vtrFloat32 totalAngle;
        GatherInputs(setting, parameterValues, parameterCount, parameterMinimumValues, parameterMaximumValues,
                     parameterDefaultValues, totalTranslation, totalAngle);
        for (vtrInt32 i = 0; i < setting.inputCount; ++i)
        {
            const vtrInt32 source = rig->inputs[setting.baseInputIndex + i].sourceParameterIndex;
            if (source >= 0 && source < parameterCount)
            {
                // An earlier setting may have changed this parameter since the copy at the start,
                // so the cache is brought up to date.
                parameterCache[source] = parameterValues[source];
            }
        }

        if (setting.particleCount <= 0)
        {
            continue;
        }
        // Takes neither a time step nor an air resistance, since the rest pose depends only on
        // pull, wind and radii.
        UpdateParticlesForStabilization(rig->particles.GetPtr() + setting.baseParticleIndex,
                                        setting.particleCount, totalTranslation, totalAngle, options.wind,
                                        MovementThreshold * setting.positionNormalization.maximum);

        vtrVector<vtrFloat32>& current = currentOutputs[settingIndex].output;
        vtrVector<vtrFloat32>& previous = previousOutputs[settingIndex].output;
        for (vtrInt32 i = 0; i < setting.outputCount; ++i)
        {
            VantorPhysicsOutput& output = rig->outputs[setting.baseOutputIndex + i];
            if (!HasValue(setting, output))
            {
                continue;
            }
            const vtrFloat32 outputValue = ReadOutput(setting, output);
            // Both steps get the same value, so a following Interpolate gives this raw output
            // whatever its weight is.
            current[i] = outputValue;
            previous[i] = outputValue;

            const vtrInt32 destination = output.destinationParameterIndex;
            if (destination < 0 || destination >= parameterCount)
            {
                continue;
            }
            // Writing to the model here is what lets later settings in this loop pick the value up
            // as an input.
            UpdateOutputParameterValue(&parameterValues[destination], parameterMinimumValues[destination],
                                       parameterMaximumValues[destination], outputValue, output);
            // Reads the parameter back after clamping and weighting, so the cache holds what the
            // model really has.
            parameterCache[destination] = parameterValues[destination];
        }
    }
}

} // namespace Framework
} // namespace Vantor
