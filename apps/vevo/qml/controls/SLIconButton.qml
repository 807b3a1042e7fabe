// A button that shows a picture instead of a text.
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
