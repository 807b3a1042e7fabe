// Dust drifting in the light, screened over the picture and glowing more where the picture is
// bright for itself.
import QtQuick
import QtQuick.Particles
import "../effect"

EffectLayer {
    id: dust
    shaderId: "Dust"
    name: qsTr("ほこり")
    targetList: ["background", "overall"]
    inputs: [meanColour, motes]
    uiList: [
        EffectColorButton { id: colorControl; color: "white"; layerItem: dust; parameter: "color" },
        EffectSlider { id: amountControl; name: qsTr("量"); to: 3; defaultValue: 1; layerItem: dust; parameter: "amount" },
        EffectSlider { id: scaleControl; name: qsTr("大きさ"); to: 3; defaultValue: 1; layerItem: dust; parameter: "scale" },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 1; layerItem: dust; parameter: "opacity" },
        EffectSwitch { id: smallControl; name: qsTr("表示 (小)"); checked: true; layerItem: dust; parameter: "smallEnabled" },
        EffectSwitch { id: middleControl; name: qsTr("表示 (中)"); checked: true; layerItem: dust; parameter: "middleEnabled" },
        EffectSwitch { id: largeControl; name: qsTr("表示 (大)"); checked: true; layerItem: dust; parameter: "largeEnabled" },
        EffectSlider { id: speedControl; visible: false; name: qsTr("速さ"); from: 1; to: 500; defaultValue: 30; isPercentage: false; layerItem: dust; parameter: "speed" },
        // Not stored.
        EffectSlider { id: intensityControl; visible: false; name: qsTr("強度"); from: 1; to: 999; defaultValue: 999; isPercentage: false }
    ]
    // Group, picture, shown, alpha, size, size limit (0: none), rate, rate limit (0: none).
    readonly property var groupTable: [
        { name: "dust1", picture: "dust_A", shown: largeControl.checked, alpha: 1, size: 4, sizeLimit: 8, rate: 8, rateLimit: 0 },
        { name: "dust2", picture: "dust_C", shown: middleControl.checked, alpha: 1, size: 12, sizeLimit: 15, rate: 8, rateLimit: 0 },
        { name: "dust3", picture: "dust_D", shown: smallControl.checked, alpha: 0.3, size: 50, sizeLimit: 0, rate: 1, rateLimit: 2 }
    ]
    readonly property var emitters: [groupRepeater.count > 0 ? groupRepeater.itemAt(0).emitter : null,
                                     groupRepeater.count > 1 ? groupRepeater.itemAt(1).emitter : null,
                                     groupRepeater.count > 2 ? groupRepeater.itemAt(2).emitter : null]

    function clear() { average.sourceItem = null }

    layer.mipmap: true
    layer.smooth: true

    // The picture's mean colour.
    property Item meanColour: Item {
        width: 10; height: 10
        opacity: 0.001
        layer.enabled: true
        AveragePicture {
            id: average
            anchors.fill: parent
            sourceItem: dust.inputs.length > 2 ? dust.inputs[0] : null
        }
    }
    property Item motes: Item {
        width: dust.width; height: dust.height
        opacity: 0.01
        layer.enabled: true
        ParticleSystem { id: particleSystem }
        Wander {
            anchors.fill: parent
            system: particleSystem
            xVariance: speedControl.value
            yVariance: speedControl.value
            pace: intensityControl.value
            affectedParameter: Wander.Acceleration
        }
        Repeater {
            id: groupRepeater
            model: 3
            Item {
                id: group
                readonly property var entry: dust.groupTable[index]
                property alias emitter: groupEmitter
                anchors.fill: parent
                SLParticle {
                    id: painter
                    anchors.fill: parent
                    visible: group.entry.shown
                    system: particleSystem
                    groups: [group.entry.name]
                    source: "qrc:/qml/images/" + group.entry.picture + ".png"
                    color: colorControl.color
                    alpha: group.entry.alpha * colorControl.color.a
                    rotationVariation: 360
                    rotationVelocityVariation: 60
                    size: group.entry.sizeLimit > 0 ? Math.min(group.entry.sizeLimit, group.entry.size * scaleControl.value)
                                                    : group.entry.size * scaleControl.value
                    sizeVariation: size / 2
                }
                Emitter {
                    id: groupEmitter
                    anchors.fill: parent
                    system: particleSystem
                    group: group.entry.name
                    enabled: dust.layerEnabled
                    emitRate: group.entry.rateLimit > 0 ? Math.min(group.entry.rateLimit, group.entry.rate * amountControl.value)
                                                        : group.entry.rate * amountControl.value
                    lifeSpan: 10000
                    lifeSpanVariation: 5000
                    startTime: 5000
                    size: painter.size
                    sizeVariation: painter.sizeVariation
                }
            }
        }
    }

    layer.effect: ShaderEffect {
        property var reference: dust.motes
        property var median: dust.meanColour
        property real blendOpacity: opacityControl.value
        readonly property real lod: 5
        fragmentShader: "qrc:/Main/src/shader/dust.frag.qsb"
    }
}
