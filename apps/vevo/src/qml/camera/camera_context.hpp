#pragma once
// Everything the user does about tracking input in one scene window: which camera, phone or
// collaboration partner drives the face of the scene's current model, which camera its hands, the
// landmark previews, the tracking settings the camera window edits, the adjuster rows and the
// calibrations.
//
// Reads describe the scene's current model; writes go to every selected model through the models'
// own setters, and the context hears of each change through the scene's signals. The context
// drives no model itself: it keeps one monitoring source of each kind (face, hands, phone, motion
// capture) that follows the current model's choice and only feeds the previews and the rows' live
// values; a monitoring analyser on the model's plug-in and camera shares the model's worker.
// With its scene gone every read gives its fallback and every write changes nothing. GUI thread.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QQuickItem;

namespace Tavrin::Selvo::Vevo
{
class Scene;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class CameraContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool usingWebCamera READ usingWebCamera NOTIFY usingWebCameraChanged)
    Q_PROPERTY(QStringList webCameraNames READ webCameraNames NOTIFY webCameraNamesChanged)
    Q_PROPERTY(int webCameraIndex READ webCameraIndex WRITE setWebCameraIndex NOTIFY webCameraIndexChanged)
    Q_PROPERTY(bool usingHandTracking READ usingHandTracking NOTIFY usingHandTrackingChanged)
    Q_PROPERTY(int handTrackingIndex READ handTrackingIndex WRITE setHandTrackingIndex NOTIFY
                   handTrackingIndexChanged)
    Q_PROPERTY(QStringList pluginNames READ pluginNames CONSTANT)
    Q_PROPERTY(int currentPluginIndex READ currentPluginIndex WRITE setCurrentPluginIndex NOTIFY
                   currentPluginIndexChanged)
    Q_PROPERTY(int inputCorrectionLevel READ inputCorrectionLevel WRITE setInputCorrectionLevel NOTIFY
                   inputCorrectionLevelChanged)
    Q_PROPERTY(bool autoCamera READ autoCamera WRITE setAutoCamera NOTIFY autoCameraChanged)
    Q_PROPERTY(bool calibratingLeftHand READ calibratingLeftHand WRITE calibrateLeftHand NOTIFY
                   calibratingLeftHandChanged)
    Q_PROPERTY(bool calibratingRightHand READ calibratingRightHand WRITE calibrateRightHand NOTIFY
                   calibratingRightHandChanged)
    Q_PROPERTY(bool usingMobileNetwork READ usingMobileNetwork NOTIFY usingMobileNetworkChanged)
    Q_PROPERTY(bool mobileWaiting READ mobileWaiting NOTIFY mobileWaitingChanged)
    Q_PROPERTY(QStringList mobileNames READ mobileNames NOTIFY mobileNamesChanged)
    Q_PROPERTY(int mobileIndex READ mobileIndex WRITE setMobileIndex NOTIFY mobileIndexChanged)
    Q_PROPERTY(
        bool usingCollaborationNetwork READ usingCollaborationNetwork NOTIFY usingCollaborationNetworkChanged)
    Q_PROPERTY(bool otherUserModel READ otherUserModel NOTIFY isOtherUserModelChanged)
    Q_PROPERTY(QStringList collaborationNames READ collaborationNames NOTIFY collaborationNamesChanged)
    Q_PROPERTY(int collaborationIndex READ collaborationIndex WRITE setCollaborationIndex NOTIFY
                   collaborationIndexChanged)
    Q_PROPERTY(QList<QObject*> adjuster READ adjuster NOTIFY adjusterChanged)
    Q_PROPERTY(QList<QObject*> faceAdjusters READ faceAdjusters NOTIFY faceAdjustersChanged)
    Q_PROPERTY(QList<QObject*> handAdjusters READ handAdjusters NOTIFY handAdjustersChanged)
    Q_PROPERTY(QList<QObject*> bodyAdjusters READ bodyAdjusters NOTIFY bodyAdjustersChanged)
    Q_PROPERTY(QString videoFile READ videoFile NOTIFY videoFileChanged)

public:
    // The scene must exist: the monitoring sources are made with its hub and the hub's settings.
    CameraContext(Scene* scene, QObject* parent);
    ~CameraContext() override;

    bool usingWebCamera() const;
    QStringList webCameraNames() const;
    // Reads the cameras again (the tracking menu, as it opens, shows files put into the cameras
    // folder meanwhile) and tells of the names and indexes.
    Q_INVOKABLE void refreshCameras();
    // -1 unless the current model's face follows a camera that is connected.
    int webCameraIndex() const;
    // Gives every selected model the camera; an index outside the list gives the empty id.
    void setWebCameraIndex(int index);
    bool usingHandTracking() const;
    int handTrackingIndex() const;
    // -1 (or any index outside the list) turns the selected models' hand tracking off.
    void setHandTrackingIndex(int index);

    QStringList pluginNames() const;
    int currentPluginIndex() const;
    void setCurrentPluginIndex(int index);
    int inputCorrectionLevel() const;
    void setInputCorrectionLevel(int level);
    bool autoCamera() const;
    void setAutoCamera(bool on);

    bool calibratingLeftHand() const;
    bool calibratingRightHand() const;
    // Start or cancel a hand reset; asking for the state the hand is in changes nothing.
    void calibrateLeftHand(bool on);
    void calibrateRightHand(bool on);

    bool usingMobileNetwork() const;
    bool mobileWaiting() const;
    // Each phone's display name, or its identifier when it has none.
    QStringList mobileNames() const;
    int mobileIndex() const;
    void setMobileIndex(int index);

    bool usingCollaborationNetwork() const;
    bool otherUserModel() const;
    // The room's other users that share no model, in the room's order.
    QStringList collaborationNames() const;
    int collaborationIndex() const;
    // An index outside the partner list is ignored with a warning.
    void setCollaborationIndex(int index);

    // The rows the camera window shows: face rows while the face analyser runs, phone rows while a
    // phone is chosen, hand rows while the hands analyser runs. Built afresh on every read.
    QList<QObject*> adjuster() const;
    QList<QObject*> faceAdjusters() const;
    QList<QObject*> handAdjusters() const;
    QList<QObject*> bodyAdjusters() const;

    QString videoFile() const;

    // The current model's face tracking goes off, for every selected model.
    Q_INVOKABLE void clear();
    // Puts both landmark previews into the item; a null item changes nothing.
    Q_INVOKABLE void setVideoOutput(QQuickItem* item);
    // The face reset: a camera's current pose becomes the neutral of every face row, or a phone
    // is asked to reset its own tracking. False when neither is in use (or the phone waits).
    Q_INVOKABLE bool calibrate();
    // The automatic input range over the rows shown: "Yaw", "Pitch", "Roll", "Brow" or "Look"
    // choose the rows that collect live values; any other text changes no row.
    Q_INVOKABLE void startSampling(const QString& category);
    Q_INVOKABLE void stopSampling();
    Q_INVOKABLE void resetSamples();
    Q_INVOKABLE void applySamples();

Q_SIGNALS:
    void usingWebCameraChanged(bool using_);
    void webCameraNamesChanged(QStringList names);
    void webCameraIndexChanged(int index);
    void usingHandTrackingChanged(bool using_);
    void handTrackingIndexChanged(int index);
    void currentPluginIndexChanged(int index);
    void inputCorrectionLevelChanged(int level);
    void autoCameraChanged(bool on);
    void calibratingLeftHandChanged(bool calibrating);
    void calibratingRightHandChanged(bool calibrating);
    void usingMobileNetworkChanged(bool using_);
    void mobileWaitingChanged(bool waiting);
    void mobileNamesChanged(QStringList names);
    void mobileIndexChanged(int index);
    void usingCollaborationNetworkChanged(bool using_);
    void isOtherUserModelChanged(bool other);
    void collaborationNamesChanged(QStringList names);
    void collaborationIndexChanged(int index);
    void adjusterChanged(QList<QObject*> rows);
    void faceAdjustersChanged();
    void handAdjustersChanged();
    void bodyAdjustersChanged();
    void videoFileChanged(QString path);
    // After each repaint of a landmark preview that is on screen.
    void previewUpdated();

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
