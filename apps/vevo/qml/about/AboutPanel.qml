// One foldable licence panel of the about window: the component's name with an arrow, and its
// licence text in a scrolling area once opened.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Column {
    id: panel

    property string name: ""
    property string licence: ""
    property bool expanded: false
    default property alias headerExtras: headerRow.data

    width: parent ? parent.width : 0

    Rectangle {
        width: panel.width
        height: 44
        color: headerArea.containsMouse ? SLStyle.controlColor : SLStyle.cardColor
        MouseArea {
            id: headerArea
            objectName: "panelHeader"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: panel.expanded = !panel.expanded
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: panel.name
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
        }
        Row {
            id: headerRow
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BC"
            color: SLStyle.noteTextColor
            rotation: panel.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }
    ScrollView {
        objectName: "licenceArea"
        visible: panel.expanded
        width: panel.width
        height: panel.expanded ? 300 : 0
        clip: true
        TextArea {
            objectName: "licenceText"
            readOnly: true
            wrapMode: Text.Wrap
            text: panel.licence
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontSmall
            background: Rectangle { color: SLStyle.backgroundColor }
        }
    }
}
