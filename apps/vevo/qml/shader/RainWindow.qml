// Rain on a window: the picture fogged behind the glass, and sharp drops and streaks on it that
// refract the picture.
import QtQuick
import QtQuick.Particles
import "../effect"

EffectLayer {
    id: rain
    shaderId: "RainWindow"
    name: qsTr("雨の窓")
    targetList: ["background", "overall"]
    inputs: [fogged, dropMap]
    readonly property real dropScale: scaleControl.value
    readonly property real streakSpeed: Math.max(150, 350 * dropScale)
    readonly property real streakSpeedVariation: Math.max(30, 100 * dropScale)
    property real time2: 0
    property bool animationRunning: true
    readonly property var emitters: [streakEmitter, bigEmitter, smallEmitter]
    uiList: [
        EffectSlider { id: amountControl; name: qsTr("量"); to: 5; defaultValue: 1; layerItem: rain; parameter: "amount" },
        EffectSlider { id: scaleControl; name: qsTr("大きさ"); from: 0.1; to: 2; defaultValue: 1; layerItem: rain; parameter: "sizeScale" },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 1; layerItem: rain; parameter: "intensity" },
        EffectSlider { id: radiusControl; name: qsTr("ぼかし"); to: 8; defaultValue: 3; isPercentage: false; layerItem: rain; parameter: "radius" }
    ]
    NumberAnimation on time2 {
        from: 0; to: 10; duration: 3600000
        loops: Animation.Infinite
        running: rain.layerEnabled && rain.animationRunning
    }

    function clear() { pictureCopy.sourceItem = null }

    // The picture behind fogged glass.
    property Item fogged: Item {
        width: rain.width; height: rain.height
        opacity: 0.001
        visible: rain.layerEnabled
        layer.enabled: true
        ShaderEffectSource {
            id: pictureCopy
            anchors.fill: parent
            sourceItem: rain.inputs.length > 2 ? rain.inputs[0] : null
        }
        layer.effect: GaussianBlur {
            resolution: rain.resolution
            radius: Math.round(radiusControl.value)
            deviation: Math.max(1, radiusControl.value / 2)
        }
    }
    // Where the drops are and how they slope, softened.
    property Item dropMap: Item {
        width: rain.width; height: rain.height
        opacity: 0.001
        layer.enabled: true
        layer.effect: GaussianBlur { resolution: rain.resolution; radius: 4; deviation: 2 }
        ParticleSystem { id: particleSystem }
        Item {
            anchors.fill: parent
            SLParticle {
                anchors.fill: parent
                system: particleSystem
                groups: ["rain"]
                source: "qrc:/qml/images/raindrip.png"
                autoRotation: true
                rotation: -90
            }
            layer.enabled: true
            layer.effect: ShaderEffect {
                readonly property real time: 0
                readonly property real time2: 0
                readonly property real amplitude: 0.005
                readonly property real frequency: 0.2
                readonly property real complexity: 2
                readonly property real size: 0.1
                fragmentShader: "qrc:/Main/src/shader/woble.frag.qsb"
            }
        }
        Item {
            anchors.fill: parent
            Item {
                anchors.fill: parent
                SLParticle {
                    anchors.fill: parent
                    system: particleSystem
                    groups: ["big"]
                    source: "qrc:/qml/images/raindrop_large.png"
                }
                layer.enabled: true
                layer.effect: GaussianBlur { resolution: rain.resolution; radius: 4; deviation: 2 }
            }
            SLParticle {
                anchors.fill: parent
                system: particleSystem
                groups: ["small"]
                source: "qrc:/qml/images/raindrop.png"
                fade: false
            }
            layer.enabled: true
            layer.effect: ShaderEffect {
                readonly property real time: 0
                property real time2: rain.time2
                readonly property real amplitude: 0
                readonly property real frequency: 0
                readonly property real complexity: 3.32
                readonly property real size: 0.125
                fragmentShader: "qrc:/Main/src/shader/woble.frag.qsb"
            }
        }
        Emitter {
            id: streakEmitter
            system: particleSystem
            group: "rain"
            enabled: rain.layerEnabled
            width: parent.width * 1.2; height: parent.height * 2
            x: (parent.width - width) / 2; y: (parent.height - height) / 2
            emitRate: Math.min(6 * amountControl.value, 12)
            lifeSpan: 2 * rain.height / Math.max(1, rain.streakSpeed - rain.streakSpeedVariation) * 1000
            size: 250 * rain.dropScale
            velocity: PointDirection {
                x: 0; xVariation: 75 * rain.dropScale
                y: rain.streakSpeed; yVariation: rain.streakSpeedVariation
            }
        }
        Emitter {
            id: bigEmitter
            anchors.fill: parent
            system: particleSystem
            group: "big"
            enabled: rain.layerEnabled
            emitRate: 14 * amountControl.value
            lifeSpan: 10000
            lifeSpanVariation: 2000
            size: 30 * rain.dropScale
            sizeVariation: 10 * rain.dropScale
            velocity: PointDirection { y: 3; yVariation: 1 }
        }
        Emitter {
            id: smallEmitter
            anchors.fill: parent
            system: particleSystem
            group: "small"
            enabled: rain.layerEnabled
            emitRate: 100 * amountControl.value
            lifeSpan: 3000
            lifeSpanVariation: 2000
            size: Math.max(5, 10 * rain.dropScale)
            sizeVariation: Math.max(1, 2 * rain.dropScale)
            endSize: 0
        }
    }

    layer.effect: ShaderEffect {
        property size resolution: rain.resolution
        property var reference: rain.fogged
        property var bump: rain.dropMap
        readonly property real delta: 5
        readonly property real shadow: 0
        property real linear: opacityControl.value
        readonly property real s: 20
        fragmentShader: "qrc:/Main/src/shader/rain_window.frag.qsb"
    }
}
