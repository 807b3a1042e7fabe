// Inverts the colours.
import QtQuick

EffectLayer {
    shaderId: "Negation"
    name: qsTr("ネガポジ反転")
    icon: "qrc:/qml/images/effect.svg"
    layer.effect: ShaderEffect { fragmentShader: "qrc:/Main/src/shader/negation.frag.qsb" }
}
