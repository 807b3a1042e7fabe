// Red and green shifted apart along an angle, as in illustrations.
import QtQuick
import "../effect"

EffectLayer {
    id: aberration
    shaderId: "Aberration"
    name: qsTr("色収差（イラスト）")
    uiList: [
        EffectSlider {
            id: distanceControl; name: qsTr("距離"); to: 5; defaultValue: 1; isPercentage: false
            layerItem: aberration; parameter: "distance"
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -180; to: 180; isPercentage: false
            layerItem: aberration; parameter: "radian"
            toStored: function(v) { return v * Math.PI / 180 }
            fromStored: function(v) { return v * 180 / Math.PI }
        }
    ]
    layer.effect: ShaderEffect {
        property size resolution: aberration.resolution
        property real aberrateDist: distanceControl.value
        property real radian: angleControl.value * Math.PI / 180
        fragmentShader: "qrc:/Main/src/shader/aberration.frag.qsb"
    }
}
