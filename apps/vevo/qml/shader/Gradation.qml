// A two-colour gradient along an angle, blended over the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: gradation
    shaderId: "Gradation"
    name: qsTr("グラデーション")
    inputs: [gradientItem]
    uiList: [
        BlendModeComboBox { id: blendModeControl; layerItem: gradation },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.5; layerItem: gradation; parameter: "opacity" },
        EffectColorButton { id: beginColorControl; name: qsTr("開始色"); color: "white"; layerItem: gradation; parameter: "beginColor" },
        EffectColorButton { id: endColorControl; name: qsTr("終了色"); color: "black"; layerItem: gradation; parameter: "endColor" },
        EffectSlider { id: beginControl; name: qsTr("開始位置"); layerItem: gradation; parameter: "begin" },
        EffectSlider { id: endControl; name: qsTr("終了位置"); defaultValue: 1; layerItem: gradation; parameter: "end" },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -180; to: 180; isPercentage: false
            layerItem: gradation; parameter: "angle"
            // Stored as an integer: set only when the truncated value differs.
            toStored: function(v) { return Math.trunc(v) }
            fromStored: function(v) { return Math.trunc(v) === Math.trunc(angleControl.value) ? angleControl.value : v }
        }
    ]

    property Item gradientItem: RotatedGradient {
        angle: angleControl.value
        begin: beginControl.value
        end: endControl.value
        beginColor: beginColorControl.color
        endColor: endColorControl.color
    }

    layer.effect: BlendPass {
        reference: gradation.gradientItem
        blendOpacity: opacityControl.value
        fragmentShader: blendModeControl.shader
    }
}
