// A switch in the application's colours: on, a light knob at the right of a track in the accent
// colour; off, a grey knob at the left of a dark track. The label takes the application's text
// colour (the basic style's dark grey label would all but vanish on the dark windows); a long one
// may wrap.
import QtQuick
import QtQuick.Controls.Basic

Switch {
    id: control

    // Whether a label longer than the switch's width goes on in further lines (the switch then
    // needs a width of its own, as a layout's filled one) instead of being cut short.
    property bool wraps: false

    palette.windowText: SLStyle.textColor

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.palette.windowText
        elide: control.wraps ? Text.ElideNone : Text.ElideRight
        wrapMode: control.wraps ? Text.Wrap : Text.NoWrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 40
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? SLStyle.accentColor : SLStyle.backgroundColor
        border.width: 1
        border.color: control.checked ? SLStyle.accentColor : SLStyle.noteTextColor
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 7
            color: control.checked ? "#ffffff" : SLStyle.noteTextColor
            Behavior on x { enabled: !control.pressed; SmoothedAnimation { velocity: 200 } }
        }
    }
}
