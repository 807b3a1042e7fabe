// The tracking menu of a scene window, shown by the main window beside its menu. It chooses the
// devices through the scene's camera and motion-capture contexts and the application's lip sync;
// the windows it names are opened by the main window on its requests.
import QtQuick
import SLContext 1.0

Item {
    id: root

    property var mainWindow: null
    property var mainContext: null
    // The pop-up the menu is shown in, which its device lists open from.
    property var menuPopup: null
    // The phone connection and lip-sync pages exist only where the main window can open them.
    property bool mobileConnectionAvailable: false
    property bool lipSyncSettingsAvailable: false

    readonly property var cameraContext: mainContext ? mainContext.cameraContext : null
    readonly property var mocopiSceneContext: mainContext ? mainContext.mocopiSceneContext : null
    readonly property var mocopi: VevoGui.mocopi
    readonly property var lipSync: VevoGui.lipSync
    readonly property var senders: mocopi ? mocopi.deviceList : []
    readonly property string sender: mocopiSceneContext ? mocopiSceneContext.device : ""
    // The user's choice, which a wait for the microphone keeps.
    readonly property bool lipSyncWanted: lipSync ? lipSync.lipSyncWanted : false
    readonly property bool lipSyncWaiting: lipSyncWanted && lipSync.waitingForMicrophone
    // The device list shown: "face", "hand", "mocopi", "lipSync", or empty.
    readonly property string openList: form.listPopup.visible ? shownList : ""
    property string shownList: ""
    readonly property alias form: form

    signal closeMenuRequested()
    signal openCameraWindowRequested()
    signal openMobileWindowRequested()
    signal openMocopiWindowRequested()
    signal openLipSyncSettingsRequested()

    function entryOf(list) {
        return list === "face" ? form.faceEntry : list === "hand" ? form.handEntry
                                                                  : list === "mocopi" ? form.mocopiEntry : form.lipSyncEntry
    }

    function showList(list) {
        hoverTimer.stop()
        shownList = list
        form.listPopup.placeY = entryOf(list).y + form.faceEntry.parent.y
        form.listPopup.open()
        // The list is as tall as the rows of the list shown, and a view resized while its pop-up
        // was closed would keep the rows it made for the last size: made anew for this one.
        form.deviceList.listView.forceLayout()
    }

    function choose(type, index) {
        if (shownList === "face") {
            choice.chooseFace(type, index)
        } else if (shownList === "hand") {
            choice.chooseHand(type, index)
        } else if (shownList === "mocopi") {
            if (mocopiSceneContext)
                mocopiSceneContext.device = type === "off" ? "" : senders[index]
        } else if (shownList === "lipSync" && lipSync) {
            if (type === "off") {
                lipSync.lipSyncEnabled = false
            } else {
                lipSync.inputDeviceIndex = index
                lipSync.lipSyncEnabled = true
            }
        }
        form.listPopup.close()
        root.closeMenuRequested()
    }

    component ListEntryHover: Connections {
        required property string list
        function onHoveredChanged() {
            if (target.hovered) {
                hoverTimer.list = list
                hoverTimer.restart()
            } else if (hoverTimer.list === list) {
                hoverTimer.stop()
            }
        }
        // Still moving: the pointer is on its way across the entry, to another one.
        function onPointerMoved() {
            if (target.hovered && hoverTimer.list === list && hoverTimer.running)
                hoverTimer.restart()
        }
        function onClicked() {
            root.showList(list)
        }
    }

    implicitWidth: form.implicitWidth
    implicitHeight: form.implicitHeight
    onVisibleChanged: {
        if (!visible) {
            hoverTimer.stop()
            form.listPopup.close()
        } else if (cameraContext) {
            // Videos put into the cameras folder meanwhile are listed.
            cameraContext.refreshCameras()
        }
    }

    TrackingChoice {
        id: choice
        cameraContext: root.cameraContext
    }

    // A list opens when the pointer rests on its entry for a moment, as a desktop menu's sub-menu
    // does: a pointer that only passes over the entry on its way to the next one opens nothing.
    Timer {
        id: hoverTimer
        objectName: "listRest"
        property string list
        interval: 200
        onTriggered: root.showList(list)
    }

    CameraSettingsForm {
        id: form
        anchors.fill: parent
        listPopup.opensFrom: root.menuPopup

        faceEntry.active: choice.faceActive
        handEntry.active: choice.usingHandTracking
        mocopiEntry.active: root.sender !== "" && root.senders.indexOf(root.sender) >= 0
        lipSyncEntry.active: root.lipSyncWanted
        lipSyncEntry.note: root.lipSyncWaiting ? qsTr("マイク待ち") : ""
        resetEntry.enabled: choice.faceResettable
        mobileEntry.enabled: root.mobileConnectionAvailable
        lipSyncSettingsEntry.enabled: root.lipSyncSettingsAvailable

        deviceList.microphone: root.shownList === "lipSync"
        deviceList.mobileNames: root.shownList === "face" ? (root.cameraContext ? root.cameraContext.mobileNames : [])
                                                          : root.shownList === "mocopi" ? root.senders : []
        deviceList.collaborationNames: root.shownList === "face" && root.cameraContext ? root.cameraContext.collaborationNames : []
        deviceList.webCameraNames: (root.shownList === "face" || root.shownList === "hand") && root.cameraContext
                                   ? root.cameraContext.webCameraNames : []
        deviceList.microphoneNames: root.shownList === "lipSync" && root.lipSync ? root.lipSync.inputDevices : []
        deviceList.selectedType: {
            if (root.shownList === "face")
                return choice.faceType
            if (root.shownList === "hand")
                return choice.handType
            if (root.shownList === "mocopi")
                return root.sender !== "" && root.senders.indexOf(root.sender) >= 0 ? "mobile" : "off"
            if (root.shownList === "lipSync")
                return root.lipSyncWanted ? "mic" : "off"
            return "off"
        }
        deviceList.selectedIndex: {
            if (root.shownList === "face")
                return choice.faceIndex
            if (root.shownList === "hand")
                return choice.handIndex
            if (root.shownList === "mocopi")
                return Math.max(0, root.senders.indexOf(root.sender))
            if (root.shownList === "lipSync")
                return root.lipSyncWanted ? root.lipSync.inputDeviceIndex : 0
            return 0
        }
        deviceList.onSelected: (type, index) => root.choose(type, index)

        resetEntry.onClicked: {
            console.log("clicked reset camera")
            if (root.cameraContext && root.cameraContext.calibrate() && root.mainContext)
                root.mainContext.userMessage = qsTr("表情リセットしました")
            root.closeMenuRequested()
        }
        // The menu closes before the window opens, which then keeps the keys the menu gives back.
        cameraWindowEntry.onClicked: {
            console.log("clicked open camera window")
            root.closeMenuRequested()
            root.openCameraWindowRequested()
        }
        mobileEntry.onClicked: {
            console.log("clicked mobile settings")
            root.closeMenuRequested()
            root.openMobileWindowRequested()
        }
        mocopiSettingsEntry.onClicked: {
            console.log("clicked open mocopi window")
            root.closeMenuRequested()
            root.openMocopiWindowRequested()
        }
        lipSyncSettingsEntry.onClicked: {
            root.closeMenuRequested()
            root.openLipSyncSettingsRequested()
        }

        ListEntryHover {
            target: form.faceEntry
            list: "face"
        }
        ListEntryHover {
            target: form.handEntry
            list: "hand"
        }
        ListEntryHover {
            target: form.mocopiEntry
            list: "mocopi"
        }
        ListEntryHover {
            target: form.lipSyncEntry
            list: "lipSync"
        }
    }
}
