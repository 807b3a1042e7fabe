// The screenshot countdown: a ring that fills clockwise as the waiting time passes.
import QtQuick
import QtQuick.Shapes
import "../controls"

Rectangle {
    id: overlay

    // 0 when the countdown starts, 1 when the picture is taken.
    property real progress: 0
    property int secondsLeft: 0

    width: 140
    height: 140
    radius: 70
    color: "#99000000"

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: SLStyle.accentColor
            strokeWidth: 8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 70
                centerY: 70
                radiusX: 60
                radiusY: 60
                startAngle: -90
                sweepAngle: 360 * overlay.progress
            }
        }
    }
    Text {
        anchors.centerIn: parent
        text: overlay.secondsLeft
        color: "white"
        font.pixelSize: 40
        font.bold: true
    }
}
