// Digital glitches in bursts at random intervals.
import QtQuick
import "../effect"

EffectLayer {
    id: glitch
    shaderId: "Glitch"
    name: qsTr("グリッチ")
    // Runs from 0 to 1000 in 1,000,000 ms; each burst interval is drawn afresh from [0, 5) once
    // time has passed it. Both start afresh with the layer item.
    property real time: 0
    property real interval: 3.0
    property real lastChange: 0
    property bool animationRunning: true
    onTimeChanged: {
        if (time < lastChange)
            lastChange = time
        else if (time - lastChange > interval) {
            interval = Math.random() * 5
            lastChange = time
        }
    }
    uiList: [
        EffectSlider { id: strengthControl; name: qsTr("強さ"); defaultValue: 0.5; isPercentage: false; layerItem: glitch; parameter: "wavePower" },
        EffectSlider {
            id: aberrationControl; name: qsTr("色収差"); to: 8; defaultValue: 4; isPercentage: false
            layerItem: glitch; parameter: "aberrateDist"
        },
        // Stored with the layer and passed on; the drawing does not use them.
        EffectSlider { id: gapXControl; visible: false; name: qsTr("ずれ X"); from: -100; to: 100; defaultValue: 15; isPercentage: false; layerItem: glitch; parameter: "offsetX" },
        EffectSlider { id: gapYControl; visible: false; name: qsTr("ずれ Y"); from: -100; to: 100; defaultValue: 3; isPercentage: false; layerItem: glitch; parameter: "offsetY" }
    ]
    NumberAnimation on time {
        from: 0; to: 1000; duration: 1000000
        loops: Animation.Infinite
        running: glitch.layerEnabled && glitch.animationRunning
    }
    layer.effect: ShaderEffect {
        property size resolution: glitch.resolution
        property point offset: Qt.point(gapXControl.value, gapYControl.value)
        property real time: glitch.time
        property real interval: glitch.interval
        property real wavePower: strengthControl.value
        property real aberrateDist: aberrationControl.value
        fragmentShader: "qrc:/Main/src/shader/glitch.frag.qsb"
    }
}
