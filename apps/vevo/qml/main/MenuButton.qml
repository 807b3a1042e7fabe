// A square menu button with a symbol; its name shows as a tooltip while hovered.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Button {
    id: control

    property string symbol: ""
    property string tip: ""
    // A dot in the corner, for news behind the button.
    property bool marked: false

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 300
    contentItem: Text {
        text: control.symbol
        color: SLStyle.textColor
        opacity: control.enabled ? 1 : 0.35
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 6
        color: control.down || control.checked ? SLStyle.controlPressedColor
                                                : control.hovered ? SLStyle.controlColor : "transparent"
        Rectangle {
            visible: control.marked
            anchors { right: parent.right; top: parent.top; margins: 3 }
            width: 8
            height: 8
            radius: 4
            color: SLStyle.runningColor
        }
    }
}
