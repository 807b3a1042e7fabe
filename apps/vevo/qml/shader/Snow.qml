// Falling snow in three depths of flakes, drawn over the picture and only inside it. Switched off,
// the flakes vanish at once and the fall starts afresh when it is on again; a depth whose box is
// off shows none at once.
import QtQuick
import QtQuick.Particles
import "../effect"

EffectLayer {
    id: snow
    shaderId: "Snow"
    name: qsTr("雪")
    targetList: ["background", "overall"]
    inputs: [flakes]
    uiList: [
        EffectColorButton { id: colorControl; color: "white"; layerItem: snow; parameter: "color" },
        EffectSlider { id: speedControl; name: qsTr("速さ"); to: 4; defaultValue: 1; isPercentage: false; layerItem: snow; parameter: "speed" },
        EffectSlider { id: amountControl; name: qsTr("量"); to: 10; defaultValue: 1; isPercentage: false; layerItem: snow; parameter: "amount" },
        EffectSlider { id: scaleControl; name: qsTr("大きさ"); to: 5; defaultValue: 1; layerItem: snow; parameter: "scale" },
        EffectSwitch { id: smallControl; name: qsTr("表示 (小)"); checked: true; layerItem: snow; parameter: "smallEnabled" },
        EffectSwitch { id: middleControl; name: qsTr("表示 (中)"); checked: true; layerItem: snow; parameter: "middleEnabled" },
        EffectSwitch { id: largeControl; name: qsTr("表示 (大)"); checked: true; layerItem: snow; parameter: "largeEnabled" }
    ]
    // Near, middle and far flakes, each depth of the three flake pictures; one emitter drives one
    // painter, so each picture of a depth is a group of its own.
    readonly property var depths: [
        { name: "near", shown: largeControl.checked, alpha: 0.5, speedFactor: 3.5, size: 35, rateFactor: 2.5, starts: [2000, 3000, 4000] },
        { name: "middle", shown: middleControl.checked, alpha: 1, speedFactor: 1, size: 10, rateFactor: 10, starts: [5000, 5000, 5000] },
        { name: "far", shown: smallControl.checked, alpha: 0.5, speedFactor: 0.5, size: 5, rateFactor: 10, starts: [5000, 5000, 5000] }
    ]
    readonly property var pictures: ["snow_texA_UP", "snow_texB_UP", "snow_texC_UP"]
    // The emitters, for those who count what they emit.
    readonly property var emitters: {
        const list = []
        for (let i = 0; i < groupRepeater.count; ++i)
            list.push(groupRepeater.itemAt(i).emitter)
        return list
    }
    readonly property alias system: particleSystem
    onLayerEnabledChanged: if (!layerEnabled) particleSystem.restart()

    // Above the picture, which becomes a child after it.
    property Item flakes: Item {
        width: snow.width
        height: snow.height
        z: 1
        clip: true
        visible: snow.layerEnabled
        ParticleSystem { id: particleSystem }
        Turbulence {
            anchors.fill: parent
            system: particleSystem
            strength: Math.min(20 * speedControl.value, 40)
        }
        Repeater {
            id: groupRepeater
            model: 9
            Item {
                id: group
                readonly property var depth: snow.depths[Math.floor(index / 3)]
                readonly property string groupName: depth.name + String.fromCharCode(97 + index % 3)
                readonly property real ySpeed: speedControl.value * depth.speedFactor * 100 * scaleControl.value
                readonly property real ySpeedVariation: 40 * depth.speedFactor * scaleControl.value
                property alias emitter: groupEmitter
                anchors.fill: parent
                SLParticle {
                    id: painter
                    anchors.fill: parent
                    visible: group.depth.shown
                    system: particleSystem
                    groups: [group.groupName]
                    source: "qrc:/qml/images/" + snow.pictures[index % 3] + ".png"
                    color: colorControl.color
                    alpha: group.depth.alpha * colorControl.color.a
                    rotationVariation: 360
                    size: scaleControl.value * group.depth.size
                    sizeVariation: size / 2
                }
                Emitter {
                    id: groupEmitter
                    system: particleSystem
                    group: group.groupName
                    enabled: snow.layerEnabled
                    x: 0; y: -100; width: parent.width; height: 1
                    emitRate: amountControl.value * group.depth.rateFactor / 3
                    lifeSpan: (snow.height + 100) / Math.max(20, group.ySpeed - group.ySpeedVariation) * 1000
                    startTime: group.depth.starts[index % 3]
                    size: painter.size
                    sizeVariation: painter.sizeVariation
                    velocity: PointDirection { x: 0; xVariation: 10; y: group.ySpeed; yVariation: group.ySpeedVariation }
                    acceleration: PointDirection { y: 4 }
                }
            }
        }
    }
}
