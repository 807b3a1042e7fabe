// The two passes of the separable Gaussian blur, horizontal then vertical, each into its own
// texture; used as a layer's layer.effect. textureSize, when set, is the size of both passes'
// textures (a reduced buffer); followedBy, when set, is a further pass over the vertical one.
import QtQuick

ShaderEffect {
    id: horizontalPass

    property size resolution: Qt.size(width, height)
    property int radius: 0
    property real deviation: 1
    property size textureSize: Qt.size(0, 0)
    property Component followedBy: null
    readonly property int horizontal: 1

    fragmentShader: "qrc:/Main/src/shader/blur.frag.qsb"
    layer.enabled: true
    layer.textureSize: textureSize
    layer.effect: ShaderEffect {
        property size resolution: horizontalPass.resolution
        property int radius: horizontalPass.radius
        property real deviation: horizontalPass.deviation
        readonly property int horizontal: 0
        fragmentShader: "qrc:/Main/src/shader/blur.frag.qsb"
        layer.enabled: horizontalPass.followedBy !== null
        layer.textureSize: horizontalPass.textureSize
        layer.effect: horizontalPass.followedBy
    }
}
