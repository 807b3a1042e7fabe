#pragma once

#include "../Id/VantorId.hpp"
#include "../Math/VantorVector2.hpp"
#include "../Type/vtrType.hpp"
#include "../Utils/VantorJson.hpp"
#include "../Utils/VantorJsonHolder.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Reader of a model's physics file: "Meta" with the rate and the claimed counts, and one
 * entry of "PhysicsSettings" per chain with its normalization, inputs, outputs and
 * vertices. Created and deleted through the framework allocator (VTR_NEW / VtrDelete).
 *
 * Setting index i and element index j are not checked: a setting or element that is not
 * there reads as 0, false, or the text of the JSON parser's null or error value. The
 * "Meta" counts are the file's claims; the element counts (GetInputCount and its siblings,
 * GetPhysicsSettingListSize) are what the file really holds.
 */
class VantorPhysicsJson : public VantorJsonHolder
{
public:
    VantorPhysicsJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorPhysicsJson() override;

    /** Meta.EffectiveForces.Gravity and .Wind; offered, not used by the simulation. */
    VantorVector2 GetGravity() const;
    VantorVector2 GetWind() const;

    /** Meta.Fps: simulation steps per second, 0 when absent. */
    vtrFloat32 GetFps() const;

    /** Meta.PhysicsSettingCount: the number of settings the file claims. */
    vtrInt32 GetSubRigCount() const;

    /** Meta.TotalInputCount, TotalOutputCount and VertexCount: the claimed totals. */
    vtrInt32 GetTotalInputCount() const;
    vtrInt32 GetTotalOutputCount() const;
    vtrInt32 GetVertexCount() const;

    /** The number of entries "PhysicsSettings" really holds; 0 when it is no list. */
    vtrInt32 GetPhysicsSettingListSize() const;

    vtrFloat32 GetNormalizationPositionMinimumValue(vtrInt32 physicsSettingIndex) const;
    vtrFloat32 GetNormalizationPositionMaximumValue(vtrInt32 physicsSettingIndex) const;
    vtrFloat32 GetNormalizationPositionDefaultValue(vtrInt32 physicsSettingIndex) const;
    vtrFloat32 GetNormalizationAngleMinimumValue(vtrInt32 physicsSettingIndex) const;
    vtrFloat32 GetNormalizationAngleMaximumValue(vtrInt32 physicsSettingIndex) const;
    vtrFloat32 GetNormalizationAngleDefaultValue(vtrInt32 physicsSettingIndex) const;

    /** Lengths of the setting's "Input", "Output" and "Vertices" lists; 0 when not a list. */
    vtrInt32 GetInputCount(vtrInt32 physicsSettingIndex) const;
    vtrInt32 GetOutputCount(vtrInt32 physicsSettingIndex) const;
    vtrInt32 GetParticleCount(vtrInt32 physicsSettingIndex) const;

    vtrFloat32 GetInputWeight(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const;
    vtrBool GetInputReflect(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const;
    /** "X", "Y" or "Angle" in a sound file; owned by the document. */
    const vtrChar* GetInputType(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const;
    /** The interned Source.Id: a model parameter. */
    VantorIdHandle GetInputSourceId(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const;

    vtrInt32 GetOutputVertexIndex(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;
    /** The output's "Scale". */
    vtrFloat32 GetOutputAngleScale(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;
    vtrFloat32 GetOutputWeight(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;
    /** The interned Destination.Id: a model parameter. */
    VantorIdHandle GetOutputsDestinationId(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;
    const vtrChar* GetOutputType(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;
    vtrBool GetOutputReflect(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;

    vtrFloat32 GetParticleMobility(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const;
    vtrFloat32 GetParticleDelay(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const;
    vtrFloat32 GetParticleAcceleration(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const;
    vtrFloat32 GetParticleRadius(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const;
    VantorVector2 GetParticlePosition(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const;

private:
    // The document's root; the shared null value when the bytes did not parse.
    Utils::Value& GetRoot() const;
    Utils::Value& GetSetting(vtrInt32 physicsSettingIndex) const;
    Utils::Value& GetInput(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const;
    Utils::Value& GetOutput(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const;
    Utils::Value& GetVertex(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const;
};

} // namespace Framework
} // namespace Vantor
