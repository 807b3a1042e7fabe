// Drifting smoke in a wandering light, screened over the whole picture.
import QtQuick
import "../effect"

EffectLayer {
    id: smoke
    shaderId: "Smoke"
    name: qsTr("煙")
    targetList: ["overall"]
    property real time: 0
    property bool animationRunning: true
    // Grows with every step of time for the life of the item; not stored.
    property point smokeDelta: Qt.point(0, 0)
    readonly property real speed: speedControl.value / 10000
    readonly property real rotate: angleControl.value * Math.PI / 180
    uiList: [
        EffectColorButton { id: colorControl; color: "white"; layerItem: smoke; parameter: "color" },
        EffectSlider {
            id: speedControl; name: qsTr("速さ"); to: 10; defaultValue: 5; isPercentage: false; layerItem: smoke; parameter: "speed"
            toStored: function(v) { return v / 10000 }
            fromStored: function(v) { return v * 10000 }
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -180; to: 180; defaultValue: 90; isPercentage: false; layerItem: smoke; parameter: "rotate"
            toStored: function(v) { return v * Math.PI / 180 }
            fromStored: function(v) { return v * 180 / Math.PI }
        }
    ]
    onTimeChanged: smokeDelta = Qt.point(smokeDelta.x - speed * Math.cos(rotate), smokeDelta.y + speed * Math.sin(rotate))
    NumberAnimation on time {
        from: 0; to: 10000; duration: 20000000
        loops: Animation.Infinite
        running: smoke.layerEnabled && smoke.animationRunning
    }
    layer.effect: ShaderEffect {
        property size resolution: smoke.resolution
        property real time: smoke.time
        property vector4d color: colorControl.components
        property point smokeDelta: smoke.smokeDelta
        fragmentShader: "qrc:/Main/src/shader/smoke.frag.qsb"
    }
}
