#pragma once

#include "../Math/VantorVector2.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorPhysicsInternal.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

/**
 * Moves hair, clothes and other hanging parts: selected model parameters pull and swing
 * chains of particles (pendulums), which are simulated at the file's fixed rate, and
 * angles and offsets read off the chains are written into other parameters.
 *
 * Parameter ids are resolved against the model of the first Evaluate (or Stabilization)
 * and kept, so one physics object serves one model. Calling order: Create, optionally
 * SetOptions, Evaluate once per frame, Reset whenever the chains should be put back,
 * Delete.
 */
class VantorPhysics
{
public:
    /** The forces that act on every chain. */
    struct Options
    {
        Options() : gravity(0.0f, -1.0f), wind(0.0f, 0.0f) {}

        VantorVector2 gravity; // only the reference direction of "Angle" outputs read at particle 1
        VantorVector2 wind;    // added to the force on every particle
    };

    /** One value per output of one setting. */
    struct PhysicsOutput
    {
        vtrVector<vtrFloat32> output;
    };

    /**
     * A physics object read from the physics file's bytes, from the framework allocator,
     * with its chains in the start pose; null when the bytes do not parse as JSON.
     */
    static VantorPhysics* Create(const vtrByte* buffer, vtrUint32 size);

    /** Destroys and frees a physics object; null is ignored. */
    static void Delete(VantorPhysics* physics);

    /**
     * Advances the simulation by deltaTimeSeconds in fixed steps and writes the outputs,
     * interpolated between the last two steps, into the model's parameters. A time step
     * that is not above 0 (or not finite) changes nothing.
     */
    void Evaluate(VantorModel* model, vtrFloat32 deltaTimeSeconds);

    /**
     * Writes every resolved output as previous × (1 − weight) + current × weight of its
     * last two step results into the model's parameters.
     */
    void Interpolate(VantorModel* model, vtrFloat32 weight);

    /**
     * Puts every chain into the rest pose that the current parameter values call for and
     * writes the outputs once, without time stepping.
     */
    void Stabilization(VantorModel* model);

    /** Lays out every chain in its start pose. */
    void Initialize();

    /**
     * Options back to their defaults and the chains to their start pose. The remaining
     * time, the caches and the stored outputs are kept.
     */
    void Reset();

    void SetOptions(const Options& options);
    const Options& GetOptions() const { return options; }

    /** The loaded rig; read-only, for callers that examine the chains. */
    const VantorPhysicsRig& GetRig() const { return *rig; }

    /** Seconds received by Evaluate and not yet simulated. */
    vtrFloat32 GetRemainingTime() const { return remainingTime; }

    virtual ~VantorPhysics();

private:
    VantorPhysics();
    VantorPhysics(const VantorPhysics&) = delete;
    VantorPhysics& operator=(const VantorPhysics&) = delete;

    // Reads the file into the rig; false when the bytes do not parse.
    vtrBool Parse(const vtrByte* buffer, vtrUint32 size);

    // Resolves the cached parameter indices of the setting's inputs and outputs once.
    void ResolveParameters(VantorModel* model, const VantorPhysicsSubRig& setting);

    // Sums the setting's inputs into a pull (translation, angle in degrees) and turns the
    // translation by the angle. values: the parameter values to read, count of them.
    void GatherInputs(const VantorPhysicsSubRig& setting, const vtrFloat32* values, vtrInt32 parameterCount,
                      const vtrFloat32* minimums, const vtrFloat32* maximums, const vtrFloat32* defaults,
                      VantorVector2& translation, vtrFloat32& angle) const;

    // Whether the output yields a value: it has a type function and reads a particle of its chain.
    vtrBool HasValue(const VantorPhysicsSubRig& setting, const VantorPhysicsOutput& output) const;

    // The unscaled value of an output that HasValue.
    vtrFloat32 ReadOutput(const VantorPhysicsSubRig& setting, const VantorPhysicsOutput& output) const;

    VantorPhysicsRig* rig; // owned
    Options options;
    vtrVector<PhysicsOutput> currentOutputs;  // per setting, the last step's outputs
    vtrVector<PhysicsOutput> previousOutputs; // per setting, the step before
    vtrFloat32 remainingTime;
    vtrVector<vtrFloat32> parameterCache;      // per model parameter, the values the steps work on
    vtrVector<vtrFloat32> parameterInputCache; // per model parameter, the smoothed input values
    vtrBool valid;
};

} // namespace Framework
} // namespace Vantor
