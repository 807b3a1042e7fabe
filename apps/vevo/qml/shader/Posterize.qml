// Quantises the colours to a number of tones.
import QtQuick
import "../effect"

EffectLayer {
    id: posterize
    shaderId: "Posterize"
    name: qsTr("ポスタリゼーション")
    uiList: [
        EffectSlider {
            id: toneControl; name: qsTr("階調"); from: 2; to: 40; defaultValue: 5; isPercentage: false
            layerItem: posterize; parameter: "tone"
        },
        EffectSlider {
            id: gammaControl; name: qsTr("明るさ補正"); to: 5; defaultValue: 2.2; isPercentage: false
            layerItem: posterize; parameter: "gamma"
        }
    ]
    layer.effect: ShaderEffect {
        property real tone: toneControl.value
        property real gamma: gammaControl.value
        fragmentShader: "qrc:/Main/src/shader/posterize.frag.qsb"
    }
}
