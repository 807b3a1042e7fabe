// One cell of an input's list: the control parameter's name, framed in the accent colour while it
// is the current cell, with a round remove button while hovered when the list allows removal.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Rectangle {
    id: cell

    property string displayName
    property bool current: false
    property bool deletable: true

    signal selectButtonClicked
    signal removeButtonClicked

    width: 137
    height: 36
    radius: 6
    color: SLStyle.cardColor
    border.width: 1
    border.color: current ? SLStyle.accentColor : area.containsMouse ? SLStyle.controlPressedColor : SLStyle.cardFrameColor

    SLText {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: cell.displayName
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            cell.forceActiveFocus()
            cell.selectButtonClicked()
        }
    }
    Rectangle {
        objectName: "removeButton"
        visible: cell.deletable && (area.containsMouse || removeArea.containsMouse)
        width: 18
        height: 18
        radius: 9
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        color: SLStyle.controlColor

        SLText {
            anchors.centerIn: parent
            text: "×"
        }
        MouseArea {
            id: removeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: cell.removeButtonClicked()
        }
    }
}
