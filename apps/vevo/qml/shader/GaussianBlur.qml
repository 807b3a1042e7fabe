// The two passes of the separable Gaussian blur, horizontal then vertical, each into its own
// texture; used as a layer's layer.effect.
import QtQuick

ShaderEffect {
    id: horizontalPass

    property size resolution: Qt.size(width, height)
    property int radius: 0
    property real deviation: 1
    readonly property int horizontal: 1

    fragmentShader: "qrc:/Main/src/shader/blur.frag.qsb"
    layer.enabled: true
    layer.effect: ShaderEffect {
        property size resolution: horizontalPass.resolution
        property int radius: horizontalPass.radius
        property real deviation: horizontalPass.deviation
        readonly property int horizontal: 0
        fragmentShader: "qrc:/Main/src/shader/blur.frag.qsb"
    }
}
