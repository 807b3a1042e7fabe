#pragma once
// The tracking-input options for QML, over the application settings: correction level, automatic
// camera, blink sync, automatic blinking, move delay, wind and gravity; the face analysers, cameras,
// phones and collaboration partners that can be chosen; and which key selector or text field has
// the keyboard. GUI thread.

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Tavrin::Selvo::QtEx
{
class CameraWatch;
}

namespace Tavrin::Selvo::Vevo
{
class Settings;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class InputSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        int correctionLevel READ correctionLevel WRITE setCorrectionLevel NOTIFY correctionLevelChanged)
    Q_PROPERTY(bool autoCamera READ autoCamera WRITE setAutoCamera NOTIFY autoCameraChanged)
    Q_PROPERTY(
        bool blinkSyncEnabled READ blinkSyncEnabled WRITE setBlinkSyncEnabled NOTIFY blinkSyncEnabledChanged)
    Q_PROPERTY(float blinkSyncRange READ blinkSyncRange WRITE setBlinkSyncRange NOTIFY blinkSyncRangeChanged)
    Q_PROPERTY(
        bool autoBlinkEnabled READ autoBlinkEnabled WRITE setAutoBlinkEnabled NOTIFY autoBlinkEnabledChanged)
    Q_PROPERTY(float autoBlinkFrequency READ autoBlinkFrequency WRITE setAutoBlinkFrequency NOTIFY
                   autoBlinkFrequencyChanged)
    Q_PROPERTY(bool autoBlinkIfNoTracking READ autoBlinkIfNoTracking WRITE setAutoBlinkIfNoTracking NOTIFY
                   autoBlinkIfNoTrackingChanged)
    Q_PROPERTY(int moveDelayMs READ moveDelayMs WRITE setMoveDelayMs NOTIFY moveDelayMsChanged)
    Q_PROPERTY(int windDirection READ windDirection WRITE setWindDirection NOTIFY windDirectionChanged)
    Q_PROPERTY(int windStrength READ windStrength WRITE setWindStrength NOTIFY windStrengthChanged)
    Q_PROPERTY(bool physicsWindEnabled READ physicsWindEnabled WRITE setPhysicsWindEnabled NOTIFY
                   physicsWindEnabledChanged)
    Q_PROPERTY(bool physicsGravityEnabled READ physicsGravityEnabled WRITE setPhysicsGravityEnabled NOTIFY
                   physicsGravityEnabledChanged)
    Q_PROPERTY(bool windEnabled READ windEnabled WRITE setWindEnabled NOTIFY windEnabledChanged)
    Q_PROPERTY(QStringList faceAnalyzerNameList READ faceAnalyzerNameList NOTIFY faceAnalyzerNameListChanged)
    Q_PROPERTY(int faceAnalyzerIndex READ faceAnalyzerIndex WRITE setFaceAnalyzerIndex NOTIFY
                   faceAnalyzerIndexChanged)
    Q_PROPERTY(QStringList webcamNameList READ webcamNameList NOTIFY webcamNameListChanged)
    Q_PROPERTY(QStringList mobileNameList READ mobileNameList NOTIFY mobileNameListChanged)
    Q_PROPERTY(
        QStringList collaborationNameList READ collaborationNameList NOTIFY collaborationNameListChanged)

public:
    explicit InputSettings(VevoCore* core, QObject* parent = nullptr);

    int correctionLevel() const;
    void setCorrectionLevel(int value);
    bool autoCamera() const;
    void setAutoCamera(bool value);
    bool blinkSyncEnabled() const;
    void setBlinkSyncEnabled(bool value);
    float blinkSyncRange() const;
    void setBlinkSyncRange(float value);
    bool autoBlinkEnabled() const;
    void setAutoBlinkEnabled(bool value);
    float autoBlinkFrequency() const;
    void setAutoBlinkFrequency(float value);
    bool autoBlinkIfNoTracking() const;
    void setAutoBlinkIfNoTracking(bool value);
    int moveDelayMs() const;
    void setMoveDelayMs(int value);
    // Whole numbers over the stored floats: a read truncates toward zero.
    int windDirection() const;
    void setWindDirection(int value);
    int windStrength() const;
    void setWindStrength(int value);
    bool physicsWindEnabled() const;
    void setPhysicsWindEnabled(bool value);
    bool physicsGravityEnabled() const;
    void setPhysicsGravityEnabled(bool value);
    bool windEnabled() const;
    void setWindEnabled(bool value);
    QStringList faceAnalyzerNameList() const;
    int faceAnalyzerIndex() const;
    void setFaceAnalyzerIndex(int index);
    // The descriptions of the camera devices, in order.
    QStringList webcamNameList() const;
    // Each phone's name, or its identifier when it has none; empty without a phone link.
    QStringList mobileNameList() const;
    // The partners in the room that share no model; empty without a collaboration.
    QStringList collaborationNameList() const;

    // The key selector or text field that has the keyboard. A key selector switches the hotkeys
    // to key selection (its combinations come to its QML "select"), a text field to text entry
    // (no hotkey fires while the user types); unsetting another control than the active one
    // changes nothing, so the control that took the keyboard keeps it.
    Q_INVOKABLE void setActiveKeySelector(QObject* control);
    Q_INVOKABLE void unsetActiveKeySelector(QObject* control);
    Q_INVOKABLE void setActiveTextField(QObject* control);
    Q_INVOKABLE void unsetActiveTextField(QObject* control);
    // Null once the control is destroyed.
    QObject* activeControl() const;

Q_SIGNALS:
    void correctionLevelChanged();
    void autoCameraChanged();
    void blinkSyncEnabledChanged();
    void blinkSyncRangeChanged();
    void autoBlinkEnabledChanged();
    void autoBlinkFrequencyChanged();
    void autoBlinkIfNoTrackingChanged();
    void moveDelayMsChanged();
    void physicsWindEnabledChanged();
    void physicsGravityEnabledChanged();
    void windEnabledChanged();
    void windDirectionChanged();
    void windStrengthChanged();
    void faceAnalyzerNameListChanged();
    void faceAnalyzerIndexChanged();
    void webcamNameListChanged();
    void mobileNameListChanged();
    void collaborationNameListChanged();

protected:
    // While a key selector records, a press anywhere but on it ends the recording.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeKeyboard(QObject* control, int mode);
    void releaseKeyboard(QObject* control);
    // Hands a complete combination from key selection to the active control; Escape records
    // nothing and ends the recording.
    void handOver(QKeyCombination combination);
    // The key selector that records gives the keyboard back, recording nothing.
    void endKeySelection();

    QPointer<VevoCore> m_core;
    QPointer<Settings> m_settings;
    // Only for its camera-list announcements.
    QtEx::CameraWatch* m_cameraWatch;
    QPointer<QObject> m_active;
    // Whether m_active is a key selector, which hears the presses of every window.
    bool m_selecting = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
