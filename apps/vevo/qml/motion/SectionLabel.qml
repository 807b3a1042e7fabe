// A section title of the motion window, centred on a dashed line (3 pixels drawn, 5 left out).
import QtQuick
import "../controls"

Item {
    property alias text: label.text

    implicitHeight: 24

    Canvas {
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.strokeStyle = SLStyle.cardFrameColor
            ctx.setLineDash([3, 5])
            ctx.beginPath()
            ctx.moveTo(0, height / 2)
            ctx.lineTo(width, height / 2)
            ctx.stroke()
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: label.implicitWidth + 16
        height: parent.height
        color: SLStyle.backgroundColor
        SLText {
            id: label
            anchors.centerIn: parent
        }
    }
}
