// A box showing the chosen device's picture and name, or "OFF", that opens a device list as its
// pop-up, tall enough for six rows at most.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: root

    property alias mobileNames: list.mobileNames
    property alias collaborationNames: list.collaborationNames
    property alias webCameraNames: list.webCameraNames
    property alias microphoneNames: list.microphoneNames
    property alias microphone: list.microphone
    property alias selectedType: list.selectedType
    property alias selectedIndex: list.selectedIndex
    readonly property alias popup: popup
    readonly property alias list: list
    readonly property string displayText: shown ? shown.name : "OFF"
    // The row that matches the selection, when the lists have it.
    readonly property var shown: {
        const rows = list.rows()
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (row.type === list.selectedType && (row.type === "off" || row.index === list.selectedIndex))
                return row
        }
        return rows[0]
    }

    signal selected(string type, int index)

    implicitWidth: 194
    implicitHeight: 36

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: SLStyle.backgroundColor
        border.color: popup.visible ? SLStyle.accentColor : SLStyle.cardFrameColor
        opacity: root.enabled ? 1 : 0.5
    }
    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        sourceSize.width: 18
        sourceSize.height: 18
        source: root.shown ? root.shown.icon : ""
    }
    SLText {
        objectName: "displayText"
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.displayText
    }
    SLText {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "▾"
        color: SLStyle.noteTextColor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: popup.visible ? popup.close() : popup.open()
    }

    Popup {
        id: popup
        objectName: "devicePopup"
        y: root.height + 2
        width: Math.max(root.width, 294, list.implicitWidth + leftPadding + rightPadding)
        height: topPadding + bottomPadding + Math.min(6 * list.rowHeight, list.contentHeight)
        padding: 4
        background: Rectangle {
            radius: 4
            color: SLStyle.cardColor
            border.color: SLStyle.cardFrameColor
        }

        DeviceList {
            id: list
            anchors.fill: parent
            onSelected: (type, index) => {
                popup.close()
                root.selected(type, index)
            }
        }
    }
}
