// Confetti fluttering down over the picture and only inside it. Switched off, the pieces vanish
// at once.
import QtQuick
import QtQuick.Particles
import "../effect"

EffectLayer {
    id: confetti
    shaderId: "Confetti"
    name: qsTr("紙吹雪")
    targetList: ["background", "overall"]
    inputs: [pieces]
    readonly property real fall: 3 * speedControl.value
    readonly property real ySpeed: 100 * fall
    readonly property real ySpeedVariation: 40 * fall
    readonly property var emitter: pieceEmitter
    uiList: [
        EffectColorButton { id: colorControl; color: "#aaffffff"; layerItem: confetti; parameter: "color" },
        EffectSlider { id: speedControl; name: qsTr("速さ"); to: 4; defaultValue: 1; layerItem: confetti; parameter: "speed" },
        EffectSlider { id: amountControl; name: qsTr("量"); to: 5; defaultValue: 1; layerItem: confetti; parameter: "amount" },
        EffectSlider { id: scaleControl; name: qsTr("大きさ"); to: 5; defaultValue: 1; layerItem: confetti; parameter: "scale" },
        // Neither shown nor stored.
        EffectSlider { id: widthControl; visible: false; name: qsTr("幅"); to: 50; defaultValue: 1 },
        EffectSlider { id: rotationSpeedControl; visible: false; name: qsTr("回転の速さ"); to: 10; defaultValue: 1 }
    ]
    // A move in the chain gives the layer a new parent; the pieces start afresh there.
    onParentChanged: particleSystem.restart()
    onLayerEnabledChanged: if (!layerEnabled) particleSystem.restart()

    // Above the picture, which becomes a child after it.
    property Item pieces: Item {
        width: confetti.width; height: confetti.height
        z: 1
        clip: true
        visible: confetti.layerEnabled
        ParticleSystem { id: particleSystem }
        Wander {
            anchors.fill: parent
            system: particleSystem
            groups: ["confetti2"]
            xVariance: 300
            pace: 700
        }
        SLParticle {
            id: painter
            anchors.fill: parent
            state: "sprite"
            system: particleSystem
            groups: ["confetti2"]
            source: "qrc:/qml/images/confetti_B.png"
            frameDuration: 65 * rotationSpeedControl.value
            color: colorControl.color
            alpha: colorControl.color.a
            rotationVariation: 360
            rotationVelocityVariation: 100
            size: scaleControl.value * 70
            sizeVariation: size * 0.4
            fade: false
        }
        Emitter {
            id: pieceEmitter
            system: particleSystem
            group: "confetti2"
            enabled: confetti.layerEnabled
            x: 0; y: -100; width: parent.width; height: 1
            emitRate: amountControl.value * 5
            lifeSpan: confetti.height / Math.max(1, confetti.ySpeed - confetti.ySpeedVariation) * 1000
            size: painter.size
            sizeVariation: painter.sizeVariation
            velocity: PointDirection { x: 0; xVariation: 20 * confetti.fall * 2; y: confetti.ySpeed; yVariation: confetti.ySpeedVariation }
            acceleration: PointDirection { x: 0; xVariation: 15 * confetti.fall * 2; y: -1 }
        }
    }
}
