// A scroll bar in the application's colours.
import QtQuick
import QtQuick.Controls.Basic

ScrollBar {
    id: control

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: SLStyle.controlPressedColor
        opacity: control.active ? 1 : 0
    }
}
