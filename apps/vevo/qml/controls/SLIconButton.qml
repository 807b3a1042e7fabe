// A button that shows a picture instead of a text: pictures, unlike symbol letters, need no font
// that has them. Without a size of its own it is as large as a text button of one letter.
import QtQuick
import QtQuick.Controls.Basic

Button {
    id: control

    property real radius: 4
    property url imageSource
    property real imageWidth: 16
    property real imageHeight: 16

    padding: 0
    contentItem: Item {
        implicitWidth: control.imageWidth + 14
        implicitHeight: control.imageHeight + 13
        Image {
            anchors.centerIn: parent
            width: control.imageWidth
            height: control.imageHeight
            source: control.imageSource
            sourceSize: Qt.size(control.imageWidth, control.imageHeight)
            fillMode: Image.PreserveAspectFit
            opacity: control.enabled ? 1 : 0.4
        }
    }
    background: Rectangle {
        radius: control.radius
        color: control.down ? SLStyle.controlPressedColor : SLStyle.controlColor
    }
}
