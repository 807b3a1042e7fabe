// The join window of one scene window: create a room or join one. It only hides when closed, and
// keeps what was typed for the next opening.
import QtQuick
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: root

    property bool createRoom: true
    property alias busy: join.busy
    // The scene window's main view that opened it.
    property var mainWindow: null
    readonly property alias content: join

    width: 406
    minimumWidth: 370
    minimumHeight: 476
    height: Math.max(minimumHeight, join.implicitHeight)
    title: qsTr("ルームに入る")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    onVisibleChanged: {
        if (visible)
            join.opened()
    }
    onClosing: join.closed()

    CollaborationJoin {
        id: join
        objectName: "join"
        anchors.fill: parent
        joinWindow: root
        mainView: root.mainWindow
        onClose: root.close()
    }
}
