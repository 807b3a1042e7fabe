// Brightness and contrast; also the colour correction's brightness entry.
import QtQuick
import "../effect"

EffectLayer {
    id: brightnessLayer
    shaderId: "Brightness"
    name: qsTr("明るさ・コントラスト")
    uiList: [
        EffectSlider {
            id: brightnessControl; name: qsTr("明るさ"); from: -1; to: 1; layerItem: brightnessLayer; parameter: "brightness"
        },
        EffectSlider {
            id: contrastControl; name: qsTr("コントラスト"); from: -1; to: 1; layerItem: brightnessLayer; parameter: "contrast"
        }
    ]
    layer.effect: ShaderEffect {
        property real brightness: brightnessControl.value
        property real contrast: contrastControl.value
        fragmentShader: "qrc:/Main/src/shader/brightness.frag.qsb"
    }
}
