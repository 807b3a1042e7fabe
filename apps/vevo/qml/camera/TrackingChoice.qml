// What the face and hand device lists show as chosen for the scene's current model, and what
// choosing a row does, shared by the tracking menu and the camera window.
import QtQuick

QtObject {
    // The scene window's camera context.
    property var cameraContext: null

    readonly property bool usingWebCamera: cameraContext ? cameraContext.usingWebCamera : false
    readonly property bool usingMobileNetwork: cameraContext ? cameraContext.usingMobileNetwork : false
    readonly property bool mobileWaiting: cameraContext ? cameraContext.mobileWaiting : false
    readonly property bool usingCollaborationNetwork: cameraContext ? cameraContext.usingCollaborationNetwork : false
    readonly property bool usingHandTracking: cameraContext ? cameraContext.usingHandTracking : false
    // A phone counts once it is connected; a camera or a partner as soon as it is chosen.
    readonly property bool faceActive: usingWebCamera || (usingMobileNetwork && !mobileWaiting)
                                       || usingCollaborationNetwork
    readonly property bool faceResettable: usingWebCamera || (usingMobileNetwork && !mobileWaiting)

    readonly property string faceType: usingWebCamera ? "webcam" : usingMobileNetwork ? "mobile"
                                                                  : usingCollaborationNetwork ? "collab" : "off"
    readonly property int faceIndex: !cameraContext ? 0 : usingWebCamera ? cameraContext.webCameraIndex
                                                      : usingMobileNetwork ? cameraContext.mobileIndex
                                                      : usingCollaborationNetwork ? cameraContext.collaborationIndex : 0
    readonly property string handType: usingHandTracking ? "webcam" : "off"
    readonly property int handIndex: usingHandTracking ? cameraContext.handTrackingIndex : 0

    function chooseFace(type, index) {
        if (!cameraContext)
            return
        if (type === "webcam")
            cameraContext.webCameraIndex = index
        else if (type === "mobile")
            cameraContext.mobileIndex = index
        else if (type === "collab")
            cameraContext.collaborationIndex = index
        else
            cameraContext.clear()
    }

    function chooseHand(type, index) {
        if (cameraContext)
            cameraContext.handTrackingIndex = type === "webcam" ? index : -1
    }
}
