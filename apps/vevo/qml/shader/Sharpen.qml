// Sharpens with a 3-by-3 kernel; the stored amount runs from 17.1 (weakest) to 8.1.
import QtQuick
import "../effect"

EffectLayer {
    id: sharpen
    shaderId: "Sharpen"
    name: qsTr("シャープネス")
    uiList: [
        EffectSlider {
            id: strengthControl; name: qsTr("強さ"); from: 1; to: 10; defaultValue: 5; isPercentage: false
            layerItem: sharpen; parameter: "amount"
            toStored: function(v) { return 8.1 + (10 - v) }
            fromStored: function(v) { return 10 - (v - 8.1) }
        }
    ]
    layer.effect: ShaderEffect {
        property size resolution: sharpen.resolution
        property real amount: 8.1 + (10 - strengthControl.value)
        fragmentShader: "qrc:/Main/src/shader/sharpen.frag.qsb"
    }
}
