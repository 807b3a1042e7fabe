// A hand-held camera: the picture, zoomed, wanders by smooth noise.
import QtQuick
import "../effect"

EffectLayer {
    id: shake
    shaderId: "CameraShake"
    name: qsTr("手ぶれ")
    inputs: [shakenItem]
    // The noise position, moved 60 times a second; it starts afresh with the layer item.
    property point offset: Qt.point(0, 5000)
    property bool animationRunning: true
    uiList: [
        EffectSlider { id: zoomControl; name: qsTr("ズーム"); from: 1; to: 2; defaultValue: 1; isPercentage: false; layerItem: shake; parameter: "scale" },
        EffectSlider { id: speedXControl; name: qsTr("揺れの速さ X"); to: 2; defaultValue: 1; isPercentage: false; layerItem: shake; parameter: "speedX" },
        EffectSlider { id: speedYControl; name: qsTr("揺れの速さ Y"); to: 2; defaultValue: 1; isPercentage: false; layerItem: shake; parameter: "speedY" },
        EffectSlider { id: amplitudeXControl; name: qsTr("揺れの大きさ X"); defaultValue: 0.05; isPercentage: false; layerItem: shake; parameter: "amplitudeX" },
        EffectSlider { id: amplitudeYControl; name: qsTr("揺れの大きさ Y"); defaultValue: 0.1; isPercentage: false; layerItem: shake; parameter: "amplitudeY" }
    ]
    Timer {
        interval: 1000 / 60
        repeat: true
        running: shake.layerEnabled && shake.animationRunning
        onTriggered: {
            let x = shake.offset.x
            let y = shake.offset.y
            if (x > 10000)
                x -= 10000
            if (y > 15000)
                y -= 10000
            const step = (10000 / 20000000) * (1000 / 60)
            shake.offset = Qt.point(x + step * speedXControl.value, y + step * speedYControl.value)
        }
    }

    // Hidden but drawn: the zoomed picture, shaken.
    property Item shakenItem: Item {
        width: shake.width; height: shake.height
        opacity: 0.001
        layer.enabled: true
        // The picture, once the layer is linked into a chain (its own item comes after it).
        ShaderEffectSource {
            id: copy
            anchors.fill: parent
            visible: false
            sourceItem: shake.inputs.length > 1 ? shake.inputs[0] : null
            textureSize: Qt.size(Math.min(shake.maxTextureSize, Math.max(1, shake.resolution.width * zoomControl.value)),
                                 Math.min(shake.maxTextureSize, Math.max(1, shake.resolution.height * zoomControl.value)))
        }
        ShaderEffect {
            anchors.fill: parent
            scale: zoomControl.value
            property var source: copy
            property point offset: shake.offset
            property real amplitudeX: amplitudeXControl.value
            property real amplitudeY: amplitudeYControl.value
            property real outerOpacity: shake.targetType === "model" ? 0 : 1
            fragmentShader: "qrc:/Main/src/shader/camerashake.frag.qsb"
        }
    }

    // Only the shaken copy shows.
    layer.effect: BlendPass {
        reference: shake.shakenItem
        blendOpacity: 0
        reverse: 1
    }
}
