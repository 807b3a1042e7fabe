// A read-only slider that shows a live value against an input range: the track spans min to max
// with a tenth of the range added on each side, with marks at min, max and (strictly between
// them) base, and the value with one decimal above its handle. Values outside the track are
// shown at its ends.
import QtQuick

Item {
    id: slider

    property real base: 0
    property real min: 0
    property real max: 1
    property real _value: 0

    readonly property real margin: (max - min) * 0.1
    readonly property real from: min - margin
    readonly property real to: max + margin

    function position(v) {
        if (!(to > from))
            return width / 2
        return Math.max(0, Math.min(1, (v - from) / (to - from))) * width
    }

    implicitHeight: 28

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 6
        width: parent.width
        height: 4
        radius: 2
        color: SLStyle.controlColor
    }
    Rectangle {
        x: slider.position(slider.min)
        width: Math.max(0, slider.position(slider.max) - x)
        anchors.verticalCenter: track.verticalCenter
        height: 4
        color: SLStyle.accentColor
        opacity: 0.5
    }
    Repeater {
        model: [slider.min, slider.max]
        Rectangle {
            x: slider.position(modelData) - width / 2
            anchors.verticalCenter: track.verticalCenter
            width: 2
            height: 12
            color: SLStyle.noteTextColor
        }
    }
    Rectangle {
        objectName: "baseMark"
        visible: slider.base > slider.min && slider.base < slider.max
        x: slider.position(slider.base) - width / 2
        anchors.verticalCenter: track.verticalCenter
        width: 2
        height: 8
        color: SLStyle.textColor
    }
    Rectangle {
        id: handle
        x: slider.position(slider._value) - width / 2
        anchors.verticalCenter: track.verticalCenter
        width: 10
        height: 10
        radius: 5
        color: SLStyle.textColor
    }
    Text {
        objectName: "valueText"
        anchors.horizontalCenter: handle.horizontalCenter
        anchors.bottom: handle.top
        text: slider._value.toFixed(1)
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontSmall
    }
}
