// Streaks away from the picture's centre.
import QtQuick
import "../effect"

EffectLayer {
    id: radial
    shaderId: "RadialBlur"
    name: qsTr("ぼかし（放射）")
    uiList: [
        EffectSlider {
            id: radiusControl; name: qsTr("ぼかしの強さ"); from: 1; to: 64; defaultValue: 32; isPercentage: false
            isInteger: true; layerItem: radial; parameter: "radius"
        }
    ]
    layer.effect: ShaderEffect {
        property size resolution: radial.resolution
        property int radius: Math.round(radiusControl.value)
        fragmentShader: "qrc:/Main/src/shader/radial_blur.frag.qsb"
    }
}
