#pragma once
// A tracking frame's record: 78 tracking values, slot i named by enumerator i, whose name is also
// the id of the source parameter it carries. The order is the wire format of tracking frames.
// Values travel as floats, unquantised, in the source parameters' units.

#include "collaboration/beam/frame_coding.hpp"

#include <QObject>
#include <QString>

#include <array>

namespace Tavrin::Selvo::Framework
{
class SourceParameters;
}

namespace Tavrin::Selvo::Vevo::Collaboration
{

class TrackingData
{
    Q_GADGET

public:
    enum Type
    {
        Yaw,
        Pitch,
        Roll,
        PositionX,
        PositionY,
        PositionZ,
        BrowYLeft,
        BrowYRight,
        EyeOpenLeft,
        EyeOpenRight,
        EyeLookX,
        EyeLookY,
        MouthOpen,
        MouthSpread,
        EyeSmileLeft,
        EyeSmileRight,
        EyeWide,
        MouthX,
        ARKitEyeBlinkLeft,
        ARKitEyeLookDownLeft,
        ARKitEyeLookInLeft,
        ARKitEyeLookOutLeft,
        ARKitEyeLookUpLeft,
        ARKitEyeSquintLeft,
        ARKitEyeWideLeft,
        ARKitEyeBlinkRight,
        ARKitEyeLookDownRight,
        ARKitEyeLookInRight,
        ARKitEyeLookOutRight,
        ARKitEyeLookUpRight,
        ARKitEyeSquintRight,
        ARKitEyeWideRight,
        ARKitJawForward,
        ARKitJawLeft,
        ARKitJawRight,
        ARKitJawOpen,
        ARKitMouthClose,
        ARKitMouthFunnel,
        ARKitMouthPucker,
        ARKitMouthLeft,
        ARKitMouthRight,
        ARKitMouthSmileLeft,
        ARKitMouthSmileRight,
        ARKitMouthFrownLeft,
        ARKitMouthFrownRight,
        ARKitMouthDimpleLeft,
        ARKitMouthDimpleRight,
        ARKitMouthStretchLeft,
        ARKitMouthStretchRight,
        ARKitMouthRollLower,
        ARKitMouthRollUpper,
        ARKitMouthShrugLower,
        ARKitMouthShrugUpper,
        ARKitMouthPressLeft,
        ARKitMouthPressRight,
        ARKitMouthLowerDownLeft,
        ARKitMouthLowerDownRight,
        ARKitMouthUpperUpLeft,
        ARKitMouthUpperUpRight,
        ARKitBrowDownLeft,
        ARKitBrowDownRight,
        ARKitBrowInnerUp,
        ARKitBrowOuterUpLeft,
        ARKitBrowOuterUpRight,
        ARKitCheekPuff,
        ARKitCheekSquintLeft,
        ARKitCheekSquintRight,
        ARKitNoseSneerLeft,
        ARKitNoseSneerRight,
        ARKitTongueOut,
        LipSyncVolume,
        LipSyncMouthOpen,
        LipSyncMouthSpread,
        LipSyncMouthA,
        LipSyncMouthI,
        LipSyncMouthU,
        LipSyncMouthE,
        LipSyncMouthO,
        None,
    };
    Q_ENUM(Type)

    static constexpr int slotCount = None;

    TrackingData() = default;
    // Each slot from the parameter of its id, else the registry's default of that id. Defined
    // beside the parameter pipeline, in the application's collaboration library.
    explicit TrackingData(const Framework::SourceParameters& parameters);
    // The first float slots in order; int slots are ignored, missing slots stay 0.
    explicit TrackingData(const CommonData& data);

    // A tracking frame's record, stamped with the current time.
    CommonData toCommonData() const;
    int size() const { return slotCount; }
    // std::out_of_range ("No matching CameraParameters::Type") outside [0, 78).
    QString id(int index) const;
    float value(int index) const { return m_values.at(size_t(index)); }
    void setValue(int index, float value) { m_values.at(size_t(index)) = value; }
    // Empty for a value outside the enumeration.
    static QString toString(Type type);

private:
    std::array<float, slotCount> m_values{};
};

} // namespace Tavrin::Selvo::Vevo::Collaboration
