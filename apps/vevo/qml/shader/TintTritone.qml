// Tones the picture towards one, two or three colours by its brightness.
import QtQuick
import "../effect"

EffectLayer {
    id: tint
    shaderId: "TintTritone"
    name: qsTr("カラートーン")
    uiList: [
        EffectChoice {
            id: toneCountControl; name: qsTr("トーン数"); keys: [1, 2, 3]; labels: ["1", "2", "3"]; defaultIndex: 2
            layerItem: tint; parameter: "toneCount"
        },
        EffectColorButton {
            id: highlightControl; name: qsTr("ハイライト"); color: "#ffffff"; opacityEnabled: false
            visible: toneCountControl.currentKey !== 1; layerItem: tint; parameter: "highlightColor"
        },
        EffectColorButton {
            id: midtoneControl; name: qsTr("中間色"); color: "#3c3c7f"; opacityEnabled: false
            visible: toneCountControl.currentKey !== 2; layerItem: tint; parameter: "midtoneColor"
        },
        EffectColorButton {
            id: shadowControl; name: qsTr("シャドウ"); color: "#000000"; opacityEnabled: false
            visible: toneCountControl.currentKey !== 1; layerItem: tint; parameter: "shadowColor"
        },
        EffectSlider { id: amountControl; name: qsTr("不透明度"); defaultValue: 1; layerItem: tint; parameter: "amount" }
    ]
    layer.effect: ShaderEffect {
        property int toneCount: toneCountControl.currentKey
        property vector4d highlightColor: highlightControl.components
        property vector4d midtoneColor: midtoneControl.components
        property vector4d shadowColor: shadowControl.components
        property real amount: amountControl.value
        fragmentShader: "qrc:/Main/src/shader/tintTritone.frag.qsb"
    }
}
