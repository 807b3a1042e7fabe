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

    property Item gradientItem: Item {
        width: 1000; height: 1000
        opacity: 0
        layer.enabled: true
        Rectangle {
            // Covers the rotated frame at any angle.
            readonly property real r: (((angleControl.value + 180) % 90) + 90) % 90 * Math.PI / 180
            width: 1000 * (Math.sin(r) + Math.cos(r))
            height: width
            anchors.centerIn: parent
            rotation: angleControl.value
            gradient: Gradient {
                // The end stop first, so that with both positions at 1 the start colour wins.
                GradientStop { position: endControl.value; color: endColorControl.color }
                GradientStop { position: beginControl.value; color: beginColorControl.color }
            }
        }
    }

    layer.effect: BlendPass {
        reference: gradation.gradientItem
        blendOpacity: opacityControl.value
        fragmentShader: blendModeControl.shader
    }
}
