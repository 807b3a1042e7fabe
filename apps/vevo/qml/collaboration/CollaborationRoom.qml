// The room window's logic: the room id as others type it, copying it, the send-source menu, the
// lock-all switch over every other user's row, and the rows' display requests.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

CollaborationRoomForm {
    id: room

    property var collabCtx: null

    // Writes the lock-all value into every other user's row; rows set one by one keep their value
    // until the next lock-all.
    function toggleLockAll() {
        roomTransformLock = !roomTransformLock
        const users = collabCtx.userList
        for (let row = 0; row < users.rowCount(); ++row)
            users.setData(users.index(row, 0), roomTransformLock, 262)
    }

    function showModelButtons(no) {
        for (let row = 0; row < userView.count; ++row) {
            const item = userView.itemAtIndex(row)
            if (item && item.userNo === no)
                item.modelDisplayVisible = true
        }
    }

    function copyRoomId() {
        const shown = roomIdShown
        roomIdShown = true
        roomIdField.selectAll()
        roomIdField.copy()
        roomIdField.deselect()
        roomIdShown = shown
        copiedAnimation.restart()
    }

    enabled: collabCtx ? collabCtx.collaborating : false
    roomIdText: !collabCtx ? "" : collabCtx.region === "jp" ? collabCtx.roomId : collabCtx.roomId + "-" + collabCtx.region
    localName: collabCtx ? collabCtx.localName : ""
    sourceButtonVisible: collabCtx ? collabCtx.sourceIndex >= 0 : false
    sourceIsMobile: collabCtx && collabCtx.sourceIndex >= 0 ? !!collabCtx.sourceList.get(collabCtx.sourceIndex).isMobile : false
    localNameText.ToolTip.text: collabCtx ? "no:" + collabCtx.localNo + "\nmodel:" + collabCtx.shareModelName : ""

    roomIdEye.onClicked: roomIdShown = !roomIdShown
    copyButton.onClicked: copyRoomId()
    lockAllButton.onClicked: toggleLockAll()
    sourceButton.onClicked: sourceMenu.open()

    userView.model: collabCtx ? collabCtx.userList : null
    userView.delegate: CollaborationUserDelegate {
        width: ListView.view.width
        onDisplayModelButtonClicked: (no, visible, newWindow) => room.collabCtx.displayCollaborationModel(no, visible, newWindow)
    }

    sourceView.model: collabCtx ? collabCtx.sourceList : null
    sourceView.delegate: ItemDelegate {
        required property int index
        required property string name
        width: ListView.view.width
        text: (room.collabCtx && room.collabCtx.sourceIndex === index ? "✓ " : "") + name
        onClicked: {
            console.log("User: Select collab src:", index, room.collabCtx.sourceList.get(index).name)
            room.collabCtx.sourceIndex = index
            room.sourceMenu.close()
        }
    }

    SequentialAnimation {
        id: copiedAnimation
        NumberAnimation { target: room.copiedText; property: "opacity"; to: 1; duration: 300 }
        NumberAnimation { target: room.copiedText; property: "opacity"; to: 0; duration: 1200 }
    }
}
