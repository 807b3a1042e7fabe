// A slow wobble of the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: woble
    shaderId: "Woble"
    name: qsTr("ゆらぎ")
    uiList: [
        EffectSlider {
            id: amplitudeControl; name: qsTr("強さ"); to: 0.1; defaultValue: 0.04; isPercentage: false
            layerItem: woble; parameter: "amplitude"
        },
        EffectSlider {
            id: frequencyControl; name: qsTr("複雑さ"); from: 1; to: 100; defaultValue: 20; isPercentage: false
            layerItem: woble; parameter: "frequency"
        }
    ]
    property real time: 0
    NumberAnimation on time {
        from: 0; to: 2 * Math.PI; duration: 6000
        loops: Animation.Infinite
        running: woble.layerEnabled
    }
    layer.effect: ShaderEffect {
        property real time: woble.time
        readonly property real time2: 0
        property real amplitude: amplitudeControl.value
        property real frequency: frequencyControl.value
        // Not offered: the noise term stays off.
        readonly property real complexity: 5
        readonly property real size: 0
        fragmentShader: "qrc:/Main/src/shader/woble.frag.qsb"
    }
}
