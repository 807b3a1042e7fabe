// A drop-down list in the application's colours.
import QtQuick
import QtQuick.Controls.Basic

ComboBox {
    id: control

    property real radius: 4

    font.pixelSize: SLStyle.fontNormal
    contentItem: Text {
        leftPadding: 8
        rightPadding: control.indicator.width + 4
        text: control.displayText
        font: control.font
        color: control.enabled ? SLStyle.textColor : SLStyle.noteTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: control.radius
        color: SLStyle.backgroundColor
        border.color: control.activeFocus ? SLStyle.accentColor : SLStyle.cardFrameColor
    }
}
