// Film grain, still or moving.
import QtQuick
import "../effect"

EffectLayer {
    id: grain
    shaderId: "Grain"
    name: qsTr("フィルムグレイン")
    // Runs from 0 to 1 and repeats while the animation is on and the layer draws.
    property real time: 0
    uiList: [
        EffectSlider {
            id: amountControl; name: qsTr("不透明度"); defaultValue: 0.2; isPercentage: false
            layerItem: grain; parameter: "amount"
        },
        EffectSlider {
            id: sizeControl; name: qsTr("ノイズの大きさ"); from: 0.01; to: 4; defaultValue: 2; isPercentage: false
            layerItem: grain; parameter: "grainSize"
        },
        EffectSlider {
            id: luminanceControl; name: qsTr("明るさ補正"); defaultValue: 0; isPercentage: false
            layerItem: grain; parameter: "luminanceFactor"
        },
        EffectSwitch { id: animateControl; name: qsTr("アニメーション"); checked: true; layerItem: grain; parameter: "animateEnabled" }
    ]
    NumberAnimation on time {
        from: 0; to: 1; duration: 1000000
        loops: Animation.Infinite
        running: grain.layerEnabled && animateControl.checked
    }
    layer.effect: ShaderEffect {
        property size resolution: grain.resolution
        property real amount: amountControl.value
        property real grainSize: sizeControl.value
        property real luminanceFactor: luminanceControl.value
        property real time: grain.time
        property int animateEnabled: animateControl.checked ? 1 : 0
        fragmentShader: "qrc:/Main/src/shader/grain.frag.qsb"
    }
}
