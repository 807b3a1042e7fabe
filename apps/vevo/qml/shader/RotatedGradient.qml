// A two-colour gradient along an angle over a 1000-by-1000 frame, used only as a texture: the
// square behind it is large enough to cover the frame at any angle.
import QtQuick

Item {
    property real angle: 0
    property real begin: 0
    property real end: 1
    property color beginColor: "white"
    property color endColor: "black"

    width: 1000; height: 1000
    opacity: 0
    layer.enabled: true
    Rectangle {
        readonly property real r: (((parent.angle + 180) % 90) + 90) % 90 * Math.PI / 180
        width: 1000 * (Math.sin(r) + Math.cos(r))
        height: width
        anchors.centerIn: parent
        rotation: parent.angle
        gradient: Gradient {
            // The end stop first, so that with both positions at 1 the start colour wins.
            GradientStop { position: end; color: endColor }
            GradientStop { position: begin; color: beginColor }
        }
    }
}
