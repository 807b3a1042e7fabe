// A push button with rounded corners.
import QtQuick
import QtQuick.Controls.Basic

Button {
    id: control

    property real radius: 4

    font.pixelSize: SLStyle.fontNormal
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? SLStyle.textColor : SLStyle.noteTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: control.radius
        color: control.down ? SLStyle.controlPressedColor : SLStyle.controlColor
    }
}
