// The room window of a running session. A close goes through only once closeEnable is set;
// otherwise the leave dialog asks first. Going through leaves the room.
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import SLContext 1.0
import "../controls"

Window {
    id: root

    property var collabCtx: VevoGui.collaboration
    property bool closeEnable: false
    property var joinWindow: null
    property var mainView: null
    readonly property alias content: room
    readonly property alias leaveDialog: leaveDialog
    readonly property alias leaveQuestion: leaveQuestion

    signal closeMainWindow()

    // The scene window is being closed during the session: it asks, as it asks its other questions
    // before it closes, over itself and above every window (this one may lie under another).
    function mainWindowClosing() {
        if (closeEnable)
            return
        leaveQuestion.open()
    }

    width: 406
    height: 384
    minimumWidth: 370
    minimumHeight: 300
    title: qsTr("コラボルーム")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    // Every showing starts masked, unlocked and asking before it closes.
    function prepare() {
        room.roomIdShown = false
        room.roomTransformLock = false
        closeEnable = false
        if (collabCtx)
            collabCtx.roomUiShowing = true
    }

    onClosing: (close) => {
        if (!closeEnable) {
            close.accepted = false
            leaveDialog.open()
            return
        }
        if (collabCtx) {
            collabCtx.finishCollaboration()
            collabCtx.roomUiShowing = false
        }
        if (mainView && joinWindow)
            mainView.windows["collaboration"] = joinWindow
    }

    CollaborationRoom {
        id: room
        objectName: "room"
        anchors.fill: parent
        collabCtx: root.collabCtx
        leaveButton.onClicked: leaveDialog.open()
    }

    CollaborationDialog {
        id: leaveDialog
        objectName: "leaveDialog"
        parent: room
        title: qsTr("退出確認")
        text: qsTr("コラボルームから退出しますか？\nルーム内に参加者がいる場合は、\n再入室できます。")
        acceptText: qsTr("退出")
        rejectText: qsTr("キャンセル")
        onAccepted: {
            root.closeEnable = true
            root.close()
        }
    }

    SLQuestion {
        id: leaveQuestion
        objectName: "leaveRoomQuestion"
        owner: root.mainView ? root.mainView.mainWindow : null
        modal: true
        title: leaveDialog.title
        Column {
            SLDialogText { text: leaveDialog.text }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "leaveButton"
                text: leaveDialog.acceptText
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                objectName: "cancelButton"
                text: leaveDialog.rejectText
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: {
            root.closeEnable = true
            root.close()
            root.closeMainWindow()
        }
    }

    Connections {
        target: root.collabCtx
        // The relay dropped the session: the window goes, and the scene window says why.
        function onDisconnectedUnexpectedly() {
            if (!root.visible)
                return
            root.closeEnable = true
            root.close()
            if (root.mainView && root.mainView.mainContext)
                root.mainView.mainContext.tellRoomLost()
        }
        function onMainWindowClosed(no) {
            console.log("close model window for userNo:", no)
            room.showModelButtons(no)
        }
    }
}
