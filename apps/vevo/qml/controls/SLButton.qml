// A push button with rounded corners; a highlighted or checked one (the chosen of a group, the
// selected tab) is drawn in the accent colour.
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
        color: control.down ? SLStyle.controlPressedColor
                            : control.highlighted || control.checked ? Qt.darker(SLStyle.accentColor, 1.5)
                                                                     : SLStyle.controlColor
        border.width: control.highlighted || control.checked ? 1 : 0
        border.color: SLStyle.accentColor
    }
}
