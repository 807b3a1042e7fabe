// Square blocks of one colour each.
import QtQuick
import "../effect"

EffectLayer {
    id: mosaic
    shaderId: "Mosaic"
    name: qsTr("モザイク")
    uiList: [
        EffectSlider {
            id: sizeControl; name: qsTr("サイズ"); from: 2; to: 100; defaultValue: 25; isPercentage: false
            layerItem: mosaic; parameter: "divide"
            toStored: function(v) { return Math.round(v) }
        }
    ]
    layer.effect: ShaderEffect {
        property size resolution: mosaic.resolution
        property real divide: Math.round(sizeControl.value)
        fragmentShader: "qrc:/Main/src/shader/mosaic.frag.qsb"
    }
}
