// Scales the saturation; also the colour correction's saturation entry.
import QtQuick
import "../effect"

EffectLayer {
    id: saturationLayer
    shaderId: "Saturation"
    name: qsTr("彩度")
    uiList: [
        EffectSlider {
            id: saturationControl; name: qsTr("彩度"); to: 2; defaultValue: 1
            layerItem: saturationLayer; parameter: "saturation"
        }
    ]
    layer.effect: ShaderEffect {
        property real saturationScale: saturationControl.value
        fragmentShader: "qrc:/Main/src/shader/saturation.frag.qsb"
    }
}
