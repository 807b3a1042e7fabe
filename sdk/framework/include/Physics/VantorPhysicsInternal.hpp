#pragma once

// The run-time records of a physics rig: what VantorPhysics loads from a physics file
// and steps every frame. Inputs, outputs and particles of all settings lie in one flat
// list each; a setting addresses its own by a base index and a count.

#include "../Id/VantorId.hpp"
#include "../Math/VantorVector2.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

/** What an input feeds or an output reads off the chain. */
enum class VantorPhysicsValueType : vtrInt32
{
    X = 0,
    Y = 1,
    Angle = 2,
};

/** A range of normalised input values: the parameter's range maps onto it around defaultValue. */
struct VantorPhysicsNormalizationRange
{
    vtrFloat32 minimum;
    vtrFloat32 maximum;
    vtrFloat32 defaultValue;
};

struct VantorPhysicsParticle
{
    VantorVector2 initialPosition; // start pose, relative to the chain's root
    vtrFloat32 mobility;           // share of the last step's motion kept as velocity
    vtrFloat32 delay;              // time scale of the particle's reaction
    vtrFloat32 acceleration;       // pull along the gravity direction
    vtrFloat32 radius;             // distance to the previous particle
    VantorVector2 position;
    VantorVector2 lastPosition;
    VantorVector2 lastGravity;
    VantorVector2 force;
    VantorVector2 velocity;
};

/**
 * Adds one normalised parameter value into a setting's pull (translation, or angle in
 * degrees), weighted by weight (0 to 1).
 */
typedef void (*PhysicsNormalizedParameterValueGetter)(
    VantorVector2* targetTranslation, vtrFloat32* targetAngle, vtrFloat32 value,
    vtrFloat32 parameterMinimumValue, vtrFloat32 parameterMaximumValue, vtrFloat32 parameterDefaultValue,
    const VantorPhysicsNormalizationRange* normalizationPosition,
    const VantorPhysicsNormalizationRange* normalizationAngle, vtrBool isInverted, vtrFloat32 weight);

/**
 * Reads an output off the chain: translation is particles[particleIndex].position minus
 * the previous particle's; parentGravity is the gravity option, the reference of an angle
 * read at particle 1.
 */
typedef vtrFloat32 (*PhysicsValueGetter)(VantorVector2 translation, const VantorPhysicsParticle* particles,
                                         vtrInt32 particleIndex, vtrBool isInverted,
                                         VantorVector2 parentGravity);

/** The scale of an output's type. */
typedef vtrFloat32 (*PhysicsScaleGetter)(VantorVector2 translationScale, vtrFloat32 angleScale);

struct VantorPhysicsInput
{
    VantorIdHandle sourceId;
    vtrInt32 sourceParameterIndex; // -1 until resolved against a model
    vtrFloat32 weight;             // percent
    VantorPhysicsValueType type;
    vtrInt16 reflect;                                    // 0 or 1
    PhysicsNormalizedParameterValueGetter valueFunction; // null for an unknown type: the input is ignored
};

struct VantorPhysicsOutput
{
    VantorIdHandle destinationId;
    vtrInt32 destinationParameterIndex; // -1 until resolved against a model
    vtrInt32 vertexIndex;               // the particle whose segment is read
    VantorVector2 translationScale;     // scale of "X" and "Y" outputs
    vtrFloat32 angleScale;              // scale of "Angle" outputs
    vtrFloat32 weight;                  // percent
    VantorPhysicsValueType type;
    vtrInt16 reflect;                 // 0 or 1
    vtrFloat32 valueBelowMinimum;     // lowest scaled value that fell below the destination's range
    vtrFloat32 valueExceededMaximum;  // highest scaled value that rose above it
    PhysicsValueGetter valueFunction; // null for an unknown type: the output is ignored
    PhysicsScaleGetter scaleFunction;
};

/** One setting: one chain with its inputs and outputs. */
struct VantorPhysicsSubRig
{
    vtrInt32 inputCount;
    vtrInt32 outputCount;
    vtrInt32 particleCount;
    vtrInt32 baseInputIndex;
    vtrInt32 baseOutputIndex;
    vtrInt32 baseParticleIndex;
    VantorPhysicsNormalizationRange positionNormalization;
    VantorPhysicsNormalizationRange angleNormalization;
};

/** Everything one physics file describes. */
struct VantorPhysicsRig
{
    vtrInt32 settingCount;
    vtrVector<VantorPhysicsSubRig> settings;
    vtrVector<VantorPhysicsInput> inputs;
    vtrVector<VantorPhysicsOutput> outputs;
    vtrVector<VantorPhysicsParticle> particles;
    vtrFloat32 fps; // fixed steps per second; 0: one step per Evaluate, as long as its time step
};

} // namespace Framework
} // namespace Vantor
