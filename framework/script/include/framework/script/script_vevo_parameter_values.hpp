#pragma once
// A model's live tracking values as its scripts see them ("model.vevoParameters"): the frame's
// values, pushed in before the scripts' update, and every script write since the last take,
// which the live model lays over the tracking values. Values are kept as they come: no range,
// no clamping. GUI thread.

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

// The tracking ids that scripts reach as properties, in property order, each with the name of
// its getter (the id with its first letter in lower case). Every other id goes through value()
// and setValue().
// clang-format off
#define SFW_SCRIPT_VEVO_PARAMETER_IDS(X) \
    X(FaceFound, faceFound) \
    X(Yaw, yaw) \
    X(Pitch, pitch) \
    X(Roll, roll) \
    X(PositionX, positionX) \
    X(PositionY, positionY) \
    X(PositionZ, positionZ) \
    X(BrowYLeft, browYLeft) \
    X(BrowYRight, browYRight) \
    X(EyeOpenLeft, eyeOpenLeft) \
    X(EyeOpenRight, eyeOpenRight) \
    X(EyeLookX, eyeLookX) \
    X(EyeLookY, eyeLookY) \
    X(MouthOpen, mouthOpen) \
    X(MouthSpread, mouthSpread) \
    X(EyeSmileLeft, eyeSmileLeft) \
    X(EyeSmileRight, eyeSmileRight) \
    X(EyeWide, eyeWide) \
    X(MouthX, mouthX) \
    X(MouseX, mouseX) \
    X(MouseY, mouseY) \
    X(ARKitEyeBlinkLeft, aRKitEyeBlinkLeft) \
    X(ARKitEyeLookDownLeft, aRKitEyeLookDownLeft) \
    X(ARKitEyeLookInLeft, aRKitEyeLookInLeft) \
    X(ARKitEyeLookOutLeft, aRKitEyeLookOutLeft) \
    X(ARKitEyeLookUpLeft, aRKitEyeLookUpLeft) \
    X(ARKitEyeSquintLeft, aRKitEyeSquintLeft) \
    X(ARKitEyeWideLeft, aRKitEyeWideLeft) \
    X(ARKitEyeBlinkRight, aRKitEyeBlinkRight) \
    X(ARKitEyeLookDownRight, aRKitEyeLookDownRight) \
    X(ARKitEyeLookInRight, aRKitEyeLookInRight) \
    X(ARKitEyeLookOutRight, aRKitEyeLookOutRight) \
    X(ARKitEyeLookUpRight, aRKitEyeLookUpRight) \
    X(ARKitEyeSquintRight, aRKitEyeSquintRight) \
    X(ARKitEyeWideRight, aRKitEyeWideRight) \
    X(ARKitJawForward, aRKitJawForward) \
    X(ARKitJawLeft, aRKitJawLeft) \
    X(ARKitJawRight, aRKitJawRight) \
    X(ARKitJawOpen, aRKitJawOpen) \
    X(ARKitMouthClose, aRKitMouthClose) \
    X(ARKitMouthFunnel, aRKitMouthFunnel) \
    X(ARKitMouthPucker, aRKitMouthPucker) \
    X(ARKitMouthLeft, aRKitMouthLeft) \
    X(ARKitMouthRight, aRKitMouthRight) \
    X(ARKitMouthSmileLeft, aRKitMouthSmileLeft) \
    X(ARKitMouthSmileRight, aRKitMouthSmileRight) \
    X(ARKitMouthFrownLeft, aRKitMouthFrownLeft) \
    X(ARKitMouthFrownRight, aRKitMouthFrownRight) \
    X(ARKitMouthDimpleLeft, aRKitMouthDimpleLeft) \
    X(ARKitMouthDimpleRight, aRKitMouthDimpleRight) \
    X(ARKitMouthStretchLeft, aRKitMouthStretchLeft) \
    X(ARKitMouthStretchRight, aRKitMouthStretchRight) \
    X(ARKitMouthRollLower, aRKitMouthRollLower) \
    X(ARKitMouthRollUpper, aRKitMouthRollUpper) \
    X(ARKitMouthShrugLower, aRKitMouthShrugLower) \
    X(ARKitMouthShrugUpper, aRKitMouthShrugUpper) \
    X(ARKitMouthPressLeft, aRKitMouthPressLeft) \
    X(ARKitMouthPressRight, aRKitMouthPressRight) \
    X(ARKitMouthLowerDownLeft, aRKitMouthLowerDownLeft) \
    X(ARKitMouthLowerDownRight, aRKitMouthLowerDownRight) \
    X(ARKitMouthUpperUpLeft, aRKitMouthUpperUpLeft) \
    X(ARKitMouthUpperUpRight, aRKitMouthUpperUpRight) \
    X(ARKitBrowDownLeft, aRKitBrowDownLeft) \
    X(ARKitBrowDownRight, aRKitBrowDownRight) \
    X(ARKitBrowInnerUp, aRKitBrowInnerUp) \
    X(ARKitBrowOuterUpLeft, aRKitBrowOuterUpLeft) \
    X(ARKitBrowOuterUpRight, aRKitBrowOuterUpRight) \
    X(ARKitCheekPuff, aRKitCheekPuff) \
    X(ARKitCheekSquintLeft, aRKitCheekSquintLeft) \
    X(ARKitCheekSquintRight, aRKitCheekSquintRight) \
    X(ARKitNoseSneerLeft, aRKitNoseSneerLeft) \
    X(ARKitNoseSneerRight, aRKitNoseSneerRight) \
    X(ARKitTongueOut, aRKitTongueOut) \
    X(LipSyncVolume, lipSyncVolume) \
    X(LipSyncMouthOpen, lipSyncMouthOpen) \
    X(LipSyncMouthSpread, lipSyncMouthSpread) \
    X(LipSyncMouthA, lipSyncMouthA) \
    X(LipSyncMouthI, lipSyncMouthI) \
    X(LipSyncMouthU, lipSyncMouthU) \
    X(LipSyncMouthE, lipSyncMouthE) \
    X(LipSyncMouthO, lipSyncMouthO) \
    X(HandLeftFound, handLeftFound) \
    X(HandLeftAngleX, handLeftAngleX) \
    X(HandLeftAngleY, handLeftAngleY) \
    X(HandLeftAngleZ, handLeftAngleZ) \
    X(HandLeftPositionX, handLeftPositionX) \
    X(HandLeftPositionY, handLeftPositionY) \
    X(HandLeftPositionZ, handLeftPositionZ) \
    X(HandLeftOpen, handLeftOpen) \
    X(HandLeftFingerThumb, handLeftFingerThumb) \
    X(HandLeftFingerIndex, handLeftFingerIndex) \
    X(HandLeftFingerMiddle, handLeftFingerMiddle) \
    X(HandLeftFingerRing, handLeftFingerRing) \
    X(HandLeftFingerPinky, handLeftFingerPinky) \
    X(HandRightFound, handRightFound) \
    X(HandRightAngleX, handRightAngleX) \
    X(HandRightAngleY, handRightAngleY) \
    X(HandRightAngleZ, handRightAngleZ) \
    X(HandRightPositionX, handRightPositionX) \
    X(HandRightPositionY, handRightPositionY) \
    X(HandRightPositionZ, handRightPositionZ) \
    X(HandRightOpen, handRightOpen) \
    X(HandRightFingerThumb, handRightFingerThumb) \
    X(HandRightFingerIndex, handRightFingerIndex) \
    X(HandRightFingerMiddle, handRightFingerMiddle) \
    X(HandRightFingerRing, handRightFingerRing) \
    X(HandRightFingerPinky, handRightFingerPinky) \
    X(HandBothFound, handBothFound) \
    X(HandDistance, handDistance)
// clang-format on

namespace Tavrin::Selvo::Framework
{

class ScriptVevoParameterValues : public QObject
{
    Q_OBJECT
#define SFW_SCRIPT_VEVO_PROPERTY(Id, getter)                                                                 \
    Q_PROPERTY(float Id READ getter WRITE set##Id NOTIFY getter##Changed)
    SFW_SCRIPT_VEVO_PARAMETER_IDS(SFW_SCRIPT_VEVO_PROPERTY)
#undef SFW_SCRIPT_VEVO_PROPERTY

public:
    explicit ScriptVevoParameterValues(QObject* parent = nullptr);

    Q_INVOKABLE bool contains(const QString& key) const;
    // 0 for an id that is not among the current values.
    Q_INVOKABLE float value(const QString& key) const;
    // Stored as a write, without a signal; any id.
    Q_INVOKABLE void setValue(const QString& key, float value);

    // The current values as a whole; the writes stay pending. No signal.
    void setValues(const QHash<QString, float>& values);
    // The writes since the last take, which leaves none.
    QHash<QString, float> takeEditedValues();
    QVariant toVariant();

#define SFW_SCRIPT_VEVO_ACCESSORS(Id, getter)                                                                \
    float getter() const;                                                                                    \
    void set##Id(float v);
    SFW_SCRIPT_VEVO_PARAMETER_IDS(SFW_SCRIPT_VEVO_ACCESSORS)
#undef SFW_SCRIPT_VEVO_ACCESSORS

Q_SIGNALS:
#define SFW_SCRIPT_VEVO_SIGNAL(Id, getter) void getter##Changed(float v);
    SFW_SCRIPT_VEVO_PARAMETER_IDS(SFW_SCRIPT_VEVO_SIGNAL)
#undef SFW_SCRIPT_VEVO_SIGNAL

private:
    void write(const QString& key, float value);

    QHash<QString, float> m_values;
    QHash<QString, float> m_editedValues;
};

} // namespace Tavrin::Selvo::Framework
