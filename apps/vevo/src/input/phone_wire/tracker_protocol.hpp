#pragma once
// The phone tracker protocol: every address the phone and the application exchange, the order of
// the application's requests, and the two vocabularies that order the phone's face arrays.
// Every message from the phone begins with two int arguments, the protocol's major and minor
// version; messages from the application carry none. Qt Core only.

#include "input/phone_wire/osc_message.hpp"

#include <QObject>
#include <QString>
#include <array>

namespace Tavrin::Selvo::Mobile
{

namespace OSC::Address
{

#define VEVO_TRACKER_ADDRESS(suffix) "/Tavrin/Selvo/VEVO/Tracker/" suffix

inline constexpr char prefix[] = VEVO_TRACKER_ADDRESS("");

// From the phone.
namespace ARKit
{
// Version pair, 16 floats projection matrix, 16 floats view matrix (column-major).
inline constexpr char Camera[] = VEVO_TRACKER_ADDRESS("ARKit/Camera");
namespace FaceTracking
{
// Version pair, face identifier, 16 floats pose matrix.
inline constexpr char Pose[] = VEVO_TRACKER_ADDRESS("ARKit/FaceTracking/Pose");
// Version pair, face identifier, 52 floats in Index::BlendShape order.
inline constexpr char BlendShapeLocations[] = VEVO_TRACKER_ADDRESS("ARKit/FaceTracking/BlendShapeLocations");
// Version pair, face identifier, 18 floats in Index::Parameter order.
inline constexpr char CalculatedParameters[] =
    VEVO_TRACKER_ADDRESS("ARKit/FaceTracking/CalculatedParameters");
} // namespace FaceTracking
} // namespace ARKit
namespace Actions
{
// Version pair, then key texts.
inline constexpr char Pushed[] = VEVO_TRACKER_ADDRESS("Actions/Pushed");
inline constexpr char Released[] = VEVO_TRACKER_ADDRESS("Actions/Released");
inline constexpr char Clicked[] = VEVO_TRACKER_ADDRESS("Actions/Clicked");
// Version pair, then pairs of a name and a state as int (0 unchecked, anything else checked).
inline constexpr char Checked[] = VEVO_TRACKER_ADDRESS("Actions/Checked");
// Version pair, then pairs of a name and a float.
inline constexpr char ValueChanged[] = VEVO_TRACKER_ADDRESS("Actions/ValueChanged");
} // namespace Actions
// Version pair, the user name; further arguments are ignored.
inline constexpr char UserName[] = VEVO_TRACKER_ADDRESS("UserName");

// From the application.
// No arguments: the phone recalibrates its camera.
inline constexpr char CameraReset[] = VEVO_TRACKER_ADDRESS("CameraReset");
// One string, the full address of the message wanted (USB tunnel only).
inline constexpr char Request[] = VEVO_TRACKER_ADDRESS("Request");
// One int, the TCP port on which the application waits for the phone's model transfer.
inline constexpr char ModelTransferPort[] = VEVO_TRACKER_ADDRESS("ModelTransfer/Port");
// Model name, base name of the model file, the zipped model.
inline constexpr char ModelTransferData[] = VEVO_TRACKER_ADDRESS("ModelTransfer/Data");
// No arguments; broadcast so that phones on the network find this machine.
inline constexpr char BeaconMobile[] = VEVO_TRACKER_ADDRESS("Beacon/Mobile");

#undef VEVO_TRACKER_ADDRESS

} // namespace OSC::Address

namespace OSC
{
// What the application asks a phone on USB for on every poll, in this order.
inline constexpr std::array<const char*, 10> requestedAddresses = {
    Address::UserName,
    Address::ARKit::Camera,
    Address::ARKit::FaceTracking::Pose,
    Address::ARKit::FaceTracking::BlendShapeLocations,
    Address::ARKit::FaceTracking::CalculatedParameters,
    Address::Actions::Pushed,
    Address::Actions::Released,
    Address::Actions::Clicked,
    Address::Actions::Checked,
    Address::Actions::ValueChanged,
};

// The request for the message at `address`.
Message requestMessage(const char* address);

// The phone's default listening port on the network and its TCP port behind the USB daemon.
inline constexpr quint16 trackerPort = 54321;
// Where the application broadcasts its beacon.
inline constexpr quint16 beaconPort = 22020;
} // namespace OSC

// Carries the key texts of the phone's two face arrays; never instantiated.
class Index : public QObject
{
    Q_OBJECT

public:
    static constexpr int blendShapes = 52;
    static constexpr int parameters = 18;

    enum class BlendShape
    {
        EyeBlinkLeft,
        EyeLookDownLeft,
        EyeLookInLeft,
        EyeLookOutLeft,
        EyeLookUpLeft,
        EyeSquintLeft,
        EyeWideLeft,
        EyeBlinkRight,
        EyeLookDownRight,
        EyeLookInRight,
        EyeLookOutRight,
        EyeLookUpRight,
        EyeSquintRight,
        EyeWideRight,
        JawForward,
        JawLeft,
        JawRight,
        JawOpen,
        MouthClose,
        MouthFunnel,
        MouthPucker,
        MouthLeft,
        MouthRight,
        MouthSmileLeft,
        MouthSmileRight,
        MouthFrownLeft,
        MouthFrownRight,
        MouthDimpleLeft,
        MouthDimpleRight,
        MouthStretchLeft,
        MouthStretchRight,
        MouthRollLower,
        MouthRollUpper,
        MouthShrugLower,
        MouthShrugUpper,
        MouthPressLeft,
        MouthPressRight,
        MouthLowerDownLeft,
        MouthLowerDownRight,
        MouthUpperUpLeft,
        MouthUpperUpRight,
        BrowDownLeft,
        BrowDownRight,
        BrowInnerUp,
        BrowOuterUpLeft,
        BrowOuterUpRight,
        CheekPuff,
        CheekSquintLeft,
        CheekSquintRight,
        NoseSneerLeft,
        NoseSneerRight,
        TongueOut,
        None,
    };
    Q_ENUM(BlendShape)

    enum class Parameter
    {
        NormalizedX,
        NormalizedY,
        NormalizedZ,
        AngleX,
        AngleY,
        AngleZ,
        EyeLOpen,
        EyeROpen,
        EyeBallX,
        EyeBallY,
        EyeBallForm,
        EyeLSmile,
        EyeRSmile,
        BrowLForm,
        BrowRForm,
        MouthOpenY,
        MouthForm,
        TongueOut,
        None,
    };
    Q_ENUM(Parameter)

    // The key text of a value ("EyeBlinkLeft" for 0, "None" for 52); empty outside 0 to 52.
    static QString blendShapeName(int value);
    // The key text of a value ("NormalizedX" for 0, "None" for 18); empty outside 0 to 18.
    static QString parameterName(int value);

    Index() = delete;
};

static_assert(static_cast<int>(Index::BlendShape::None) == Index::blendShapes);
static_assert(static_cast<int>(Index::Parameter::None) == Index::parameters);

} // namespace Tavrin::Selvo::Mobile
