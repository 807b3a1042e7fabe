// A small round "i" that shows its text while hovered or pressed.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

AbstractButton {
    id: control

    implicitWidth: 16
    implicitHeight: 16
    hoverEnabled: true
    ToolTip.visible: hovered || pressed
    ToolTip.text: control.text
    contentItem: Text {
        text: "i"
        color: SLStyle.textColor
        font.pixelSize: 11
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: width / 2
        color: SLStyle.controlColor
    }
}
