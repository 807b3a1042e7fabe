// The models' silhouettes grown by a margin in a colour.
import QtQuick
import "../effect"

EffectLayer {
    id: area
    shaderId: "AreaScaling"
    name: qsTr("縁取り")
    targetList: ["model"]
    uiList: [
        EffectColorButton { id: colorControl; color: "black"; layerItem: area; parameter: "color" },
        EffectSlider {
            id: rangeControl; name: qsTr("範囲"); from: 1; to: 5; defaultValue: 5; isPercentage: false
            layerItem: area; parameter: "delta"
            toStored: function(v) { return Math.round(v) }
        },
        EffectSlider { id: blurControl; name: qsTr("ぼかし"); defaultValue: 0; layerItem: area; parameter: "blurRate" },
        // Stored with the layer; the colour's alpha is the margin's opacity.
        EffectSlider { visible: false; name: qsTr("不透明度"); defaultValue: 1; layerItem: area; parameter: "opacity" }
    ]
    layer.effect: ShaderEffect {
        property size resolution: area.resolution
        property vector4d areaColor: colorControl.components
        property int delta: Math.round(rangeControl.value)
        property real blurRate: blurControl.value
        fragmentShader: "qrc:/Main/src/shader/area_scaling.frag.qsb"
    }
}
