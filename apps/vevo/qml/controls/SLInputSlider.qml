// A slider the user drags, from 0 to 1 unless given another range.
import QtQuick
import QtQuick.Controls.Basic

Slider {
    id: control

    from: 0
    to: 1
    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 4
        radius: 2
        color: SLStyle.controlColor

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: SLStyle.accentColor
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 14
        height: 14
        radius: 7
        color: control.pressed ? SLStyle.controlPressedColor : SLStyle.textColor
    }
}
