// Shooting stars with glowing tails, coloured by a drifting rainbow and blended over the picture.
import QtQuick
import QtQuick.Particles
import "../effect"

EffectLayer {
    id: comet
    shaderId: "Comet"
    name: qsTr("流れ星")
    targetList: ["background", "overall"]
    inputs: [stars]
    readonly property real angle: angleControl.value * Math.PI / 180
    property real time: 0
    property bool animationRunning: true
    readonly property var emitter: cometEmitter
    uiList: [
        EffectSlider { id: speedControl; name: qsTr("速さ"); from: 0.1; to: 3; defaultValue: 1; layerItem: comet; parameter: "speed" },
        EffectSlider { id: amountControl; name: qsTr("量"); from: 0.1; to: 2; defaultValue: 1; layerItem: comet; parameter: "amount" },
        EffectSlider { id: scaleControl; name: qsTr("大きさ"); from: 0.1; to: 2; defaultValue: 1; isPercentage: false; layerItem: comet; parameter: "scale" },
        EffectSlider { id: angleControl; name: qsTr("角度"); to: 360; defaultValue: 45; isPercentage: false; layerItem: comet; parameter: "angle" },
        // Not stored: a loaded layer always starts with "Mix".
        BlendModeComboBox { id: blendControl; parameter: "" },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.9; layerItem: comet; parameter: "opacity" },
        EffectSlider { id: saturationControl; visible: false; name: qsTr("彩度"); defaultValue: 0.4; layerItem: comet; parameter: "saturation" },
        EffectSlider { id: brightnessControl; visible: false; name: qsTr("明るさ"); defaultValue: 1; layerItem: comet; parameter: "brightness" }
    ]
    NumberAnimation on time {
        from: 0; to: 10000; duration: 20000000
        loops: Animation.Infinite
        running: comet.layerEnabled && comet.animationRunning
    }

    property Item stars: Item {
        width: comet.width; height: comet.height
        opacity: 0.001
        layer.enabled: true
        Item {
            id: particles
            anchors.fill: parent
            ParticleSystem { id: particleSystem }
            SLParticle {
                anchors.fill: parent
                system: particleSystem
                groups: ["Comet"]
                source: "qrc:/qml/images/star.png"
                autoRotation: true
                rotation: 30
                rotationVelocityVariation: 120 * speedControl.value
                alpha: 1
            }
            SLParticle {
                anchors.fill: parent
                system: particleSystem
                groups: ["tail"]
                source: "qrc:/qml/images/circle.png"
                autoRotation: true
                rotation: 30
                alpha: 0.3
            }
            Emitter {
                id: cometEmitter
                system: particleSystem
                group: "Comet"
                enabled: comet.layerEnabled
                width: parent.width; height: parent.height
                x: parent.width / 8 * 1.41 * Math.cos(comet.angle)
                y: -parent.height / 8 * 1.41 * Math.sin(comet.angle)
                emitRate: 3 * amountControl.value
                lifeSpan: 1500
                lifeSpanVariation: 500
                size: 40 * scaleControl.value
                endSize: 10 * scaleControl.value
                velocity: AngleDirection {
                    angle: 180 - angleControl.value
                    angleVariation: 15
                    magnitude: 450 * speedControl.value
                }
            }
            TrailEmitter {
                system: particleSystem
                group: "tail"
                follow: "Comet"
                emitRatePerParticle: 10
                lifeSpan: 1000
                emitShape: EllipseShape {}
                emitWidth: TrailEmitter.ParticleSize
                emitHeight: TrailEmitter.ParticleSize
                size: 5 * scaleControl.value
                sizeVariation: 2 * scaleControl.value
                endSize: 20 * scaleControl.value
            }
            layer.enabled: true
            layer.effect: ShaderEffect {
                property size resolution: comet.resolution
                property real time: comet.time
                property real speed: speedControl.value
                property real angle: comet.angle
                property real saturation: saturationControl.value
                property real brightness: brightnessControl.value
                fragmentShader: "qrc:/Main/src/shader/comet.frag.qsb"
            }
        }
    }

    layer.effect: BlendPass {
        reference: comet.stars
        blendOpacity: opacityControl.value
        fragmentShader: blendControl.shader
    }
}
