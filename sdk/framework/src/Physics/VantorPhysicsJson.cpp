/*
 * Turns a physics settings JSON document into typed values. A getter walks down from the root by
 * key and index whenever it is called and converts the value it ends on; nothing is cached, so the
 * document has to stay loaded while the object is in use. The path runs from GetRoot through
 * GetSetting to an entry of its input, output or vertex list, and a getter adds the last key.
 * Indices are passed on unchecked, so callers bound their loops with the count getters that
 * measure the arrays.
 */
#include "Physics/VantorPhysicsJson.hpp"

#include "Id/VantorIdManager.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Keys are matched against the document's text, so the spelling and case here are part of the file
// format. Several serve more than one place: Type, Weight and Reflect are read from both inputs
// and outputs, and Position from both the normalization block and a vertex.
const vtrChar* const Position = "Position";
const vtrChar* const X = "X";
const vtrChar* const Y = "Y";
const vtrChar* const Angle = "Angle";
const vtrChar* const Type = "Type";
const vtrChar* const Id = "Id";

// Meta
const vtrChar* const Meta = "Meta";
const vtrChar* const EffectiveForces = "EffectiveForces";
const vtrChar* const TotalInputCount = "TotalInputCount";
const vtrChar* const TotalOutputCount = "TotalOutputCount";
const vtrChar* const PhysicsSettingCount = "PhysicsSettingCount";
const vtrChar* const Gravity = "Gravity";
const vtrChar* const Wind = "Wind";
const vtrChar* const VertexCount = "VertexCount";
const vtrChar* const Fps = "Fps";

// PhysicsSettings
const vtrChar* const PhysicsSettings = "PhysicsSettings";
const vtrChar* const Normalization = "Normalization";
const vtrChar* const Minimum = "Minimum";
const vtrChar* const Maximum = "Maximum";
const vtrChar* const Default = "Default";
const vtrChar* const Reflect = "Reflect";
const vtrChar* const Weight = "Weight";

// Input
const vtrChar* const Input = "Input";
const vtrChar* const Source = "Source";

// Output
const vtrChar* const Output = "Output";
const vtrChar* const Scale = "Scale";
const vtrChar* const VertexIndex = "VertexIndex";
const vtrChar* const Destination = "Destination";

// Particle
const vtrChar* const Vertices = "Vertices";
const vtrChar* const Mobility = "Mobility";
const vtrChar* const Delay = "Delay";
const vtrChar* const Radius = "Radius";
const vtrChar* const Acceleration = "Acceleration";

// Anything that is not an array counts as having 0 entries, so a loop bounded by this runs zero
// times instead of indexing a wrong kind of value.
vtrInt32 ListSize(Utils::Value& value)
{
    return value.IsArray() ? value.GetSize() : 0;
}

VantorVector2 ReadVector(Utils::Value& value)
{
    VantorVector2 result;
    // The X in brackets is the key string above, while result.X is the vector's member; the same
    // holds for Y.
    result.X = value[X].ToFloat();
    result.Y = value[Y].ToFloat();
    return result;
}

} // namespace

VantorPhysicsJson::VantorPhysicsJson(const vtrByte* buffer, vtrUint32 size)
{
    // The destructor's DeleteVantorJson is the counterpart of this call.
    CreateVantorJson(buffer, size);
}

VantorPhysicsJson::~VantorPhysicsJson()
{
    DeleteVantorJson();
}

// Without a document this yields the shared null value, so the getters can go on chaining keys
// from a real object and never go through a null _json.
Utils::Value& VantorPhysicsJson::GetRoot() const
{
    return _json != nullptr ? _json->GetRoot() : *Utils::Value::NullValue;
}

// The index counts from 0 and should stay below GetPhysicsSettingListSize; no range check happens
// here.
Utils::Value& VantorPhysicsJson::GetSetting(vtrInt32 physicsSettingIndex) const
{
    return GetRoot()[PhysicsSettings][physicsSettingIndex];
}

Utils::Value& VantorPhysicsJson::GetInput(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const
{
    return GetSetting(physicsSettingIndex)[Input][inputIndex];
}

Utils::Value& VantorPhysicsJson::GetOutput(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const
{
    return GetSetting(physicsSettingIndex)[Output][outputIndex];
}

Utils::Value& VantorPhysicsJson::GetVertex(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const
{
    return GetSetting(physicsSettingIndex)[Vertices][vertexIndex];
}

// Gravity and wind sit under Meta, outside the settings array, so one pair applies to the document
// as a whole and no setting index is taken.
VantorVector2 VantorPhysicsJson::GetGravity() const
{
    return ReadVector(GetRoot()[Meta][EffectiveForces][Gravity]);
}

VantorVector2 VantorPhysicsJson::GetWind() const
{
    return ReadVector(GetRoot()[Meta][EffectiveForces][Wind]);
}

vtrFloat32 VantorPhysicsJson::GetFps() const
{
    // The one ToFloat call here that spells out its argument; the others rely on the declared
    // default.
    return GetRoot()[Meta][Fps].ToFloat(0.0f);
}

// Returns the number the document states in Meta, not a measured one. If Meta says 3 while the
// array holds 2 entries, this gives 3 and GetPhysicsSettingListSize gives 2.
vtrInt32 VantorPhysicsJson::GetSubRigCount() const
{
    return GetRoot()[Meta][PhysicsSettingCount].ToInt();
}

// A stated total as well: it is neither computed from nor compared with the GetInputCount results
// of the settings.
vtrInt32 VantorPhysicsJson::GetTotalInputCount() const
{
    return GetRoot()[Meta][TotalInputCount].ToInt();
}

vtrInt32 VantorPhysicsJson::GetTotalOutputCount() const
{
    return GetRoot()[Meta][TotalOutputCount].ToInt();
}

vtrInt32 VantorPhysicsJson::GetVertexCount() const
{
    return GetRoot()[Meta][VertexCount].ToInt();
}

// Measures the array itself, which makes it the right bound for a physicsSettingIndex.
vtrInt32 VantorPhysicsJson::GetPhysicsSettingListSize() const
{
    return ListSize(GetRoot()[PhysicsSettings]);
}

// The six normalization getters share one path, Normalization, then Position or Angle, then the
// bound. Values come back as stored; nothing here checks that the minimum lies below the maximum.
vtrFloat32 VantorPhysicsJson::GetNormalizationPositionMinimumValue(vtrInt32 physicsSettingIndex) const
{
    return GetSetting(physicsSettingIndex)[Normalization][Position][Minimum].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetNormalizationPositionMaximumValue(vtrInt32 physicsSettingIndex) const
{
    return GetSetting(physicsSettingIndex)[Normalization][Position][Maximum].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetNormalizationPositionDefaultValue(vtrInt32 physicsSettingIndex) const
{
    return GetSetting(physicsSettingIndex)[Normalization][Position][Default].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetNormalizationAngleMinimumValue(vtrInt32 physicsSettingIndex) const
{
    return GetSetting(physicsSettingIndex)[Normalization][Angle][Minimum].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetNormalizationAngleMaximumValue(vtrInt32 physicsSettingIndex) const
{
    return GetSetting(physicsSettingIndex)[Normalization][Angle][Maximum].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetNormalizationAngleDefaultValue(vtrInt32 physicsSettingIndex) const
{
    return GetSetting(physicsSettingIndex)[Normalization][Angle][Default].ToFloat();
}

// Counts the entries of one setting's list, so valid input indices run from 0 to this value minus
// 1.
vtrInt32 VantorPhysicsJson::GetInputCount(vtrInt32 physicsSettingIndex) const
{
    return ListSize(GetSetting(physicsSettingIndex)[Input]);
}

vtrInt32 VantorPhysicsJson::GetOutputCount(vtrInt32 physicsSettingIndex) const
{
    return ListSize(GetSetting(physicsSettingIndex)[Output]);
}

// Particles are the entries of the Vertices array; a vertexIndex in the particle getters counts
// through this same list.
vtrInt32 VantorPhysicsJson::GetParticleCount(vtrInt32 physicsSettingIndex) const
{
    return ListSize(GetSetting(physicsSettingIndex)[Vertices]);
}

vtrFloat32 VantorPhysicsJson::GetInputWeight(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const
{
    return GetInput(physicsSettingIndex, inputIndex)[Weight].ToFloat();
}

vtrBool VantorPhysicsJson::GetInputReflect(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const
{
    return GetInput(physicsSettingIndex, inputIndex)[Reflect].ToBoolean();
}

// Hands out the raw text without mapping it to a type, so the caller has to compare strings and
// deal with unknown ones.
const vtrChar* VantorPhysicsJson::GetInputType(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const
{
    return GetInput(physicsSettingIndex, inputIndex)[Type].GetRawString();
}

VantorIdHandle VantorPhysicsJson::GetInputSourceId(vtrInt32 physicsSettingIndex, vtrInt32 inputIndex) const
{
    // The id manager is used without a null check, so the framework must be able to supply one
    // before ids are read.
    return VantorFramework::GetIdManager()->GetId(GetInput(physicsSettingIndex, inputIndex)[Source][Id]);
}

// Returned as stored and not compared with GetParticleCount, so a caller using it as a list index
// has to check the range itself.
vtrInt32 VantorPhysicsJson::GetOutputVertexIndex(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const
{
    return GetOutput(physicsSettingIndex, outputIndex)[VertexIndex].ToInt();
}

vtrFloat32 VantorPhysicsJson::GetOutputAngleScale(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const
{
    return GetOutput(physicsSettingIndex, outputIndex)[Scale].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetOutputWeight(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const
{
    return GetOutput(physicsSettingIndex, outputIndex)[Weight].ToFloat();
}

VantorIdHandle VantorPhysicsJson::GetOutputsDestinationId(vtrInt32 physicsSettingIndex,
                                                          vtrInt32 outputIndex) const
{
    return VantorFramework::GetIdManager()->GetId(
        GetOutput(physicsSettingIndex, outputIndex)[Destination][Id]);
}

const vtrChar* VantorPhysicsJson::GetOutputType(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const
{
    return GetOutput(physicsSettingIndex, outputIndex)[Type].GetRawString();
}

vtrBool VantorPhysicsJson::GetOutputReflect(vtrInt32 physicsSettingIndex, vtrInt32 outputIndex) const
{
    return GetOutput(physicsSettingIndex, outputIndex)[Reflect].ToBoolean();
}

vtrFloat32 VantorPhysicsJson::GetParticleMobility(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const
{
    return GetVertex(physicsSettingIndex, vertexIndex)[Mobility].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetParticleDelay(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const
{
    return GetVertex(physicsSettingIndex, vertexIndex)[Delay].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetParticleAcceleration(vtrInt32 physicsSettingIndex,
                                                      vtrInt32 vertexIndex) const
{
    return GetVertex(physicsSettingIndex, vertexIndex)[Acceleration].ToFloat();
}

vtrFloat32 VantorPhysicsJson::GetParticleRadius(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const
{
    return GetVertex(physicsSettingIndex, vertexIndex)[Radius].ToFloat();
}

// Position is an object with X and Y here, unlike the key of the same name under Normalization,
// which holds Minimum, Maximum and Default.
VantorVector2 VantorPhysicsJson::GetParticlePosition(vtrInt32 physicsSettingIndex, vtrInt32 vertexIndex) const
{
    return ReadVector(GetVertex(physicsSettingIndex, vertexIndex)[Position]);
}

} // namespace Framework
} // namespace Vantor
