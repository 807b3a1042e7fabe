// A square menu button with a symbol, or a picture for what no font draws; its name shows as a
// tooltip while hovered (in the view's ButtonNames), unless the menu it opens shows.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Button {
    id: control

    property string symbol: ""
    // A picture shown instead of the symbol.
    property url image
    property string tip: ""
    // A dot in the corner, for news behind the button.
    property bool marked: false
    // The menu the button opens, if any.
    property Popup menu: null

    // Where the name shows: the one window for the names of the view's buttons.
    property ButtonNames names: null

    // Whether the name is asked for, and whether it shows: 300 ms after the pointer came to rest on
    // the button, and at once no more once it left.
    readonly property bool tipWanted: hovered && tip.length > 0 && !(menu && menu.visible)
    property bool tipShown: false
    onTipWantedChanged: {
        if (!tipWanted)
            tipShown = false
    }
    onTipShownChanged: {
        if (!names)
            return
        if (tipShown)
            names.show(control)
        else
            names.hide(control)
    }
    Component.onDestruction: if (names) names.hide(control)
    Timer {
        interval: 300
        running: control.tipWanted && !control.tipShown
        onTriggered: control.tipShown = true
    }

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    contentItem: Text {
        text: control.image.toString().length > 0 ? "" : control.symbol
        color: SLStyle.textColor
        opacity: control.enabled ? 1 : 0.35
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        Image {
            anchors.centerIn: parent
            visible: control.image.toString().length > 0
            width: 18
            height: 18
            source: control.image
            sourceSize: Qt.size(18, 18)
        }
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
