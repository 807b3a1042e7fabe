// A blend-mode pass of a layer: the layer's picture as source, a second picture as reference.
// The shader takes the reverse flag as an integer; a bool assigned to it becomes 0 or 1.
import QtQuick

ShaderEffect {
    property var reference: null
    property real blendOpacity: 1
    property int reverse: 0
    fragmentShader: "qrc:/Main/src/shader/mix.frag.qsb"
}
