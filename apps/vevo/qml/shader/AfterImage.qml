// A trail of the moving model: every frame draws the picture over a blurred, faded copy of what
// the trail showed one frame earlier, until the copy is too faint and is cut away.
import QtQuick
import "../effect"

EffectLayer {
    id: afterImage
    shaderId: "AfterImage"
    name: qsTr("残像")
    targetList: ["model"]
    inputs: [trail]
    readonly property real deviation: Math.max(1, radiusControl.value / 2)
    uiList: [
        EffectSlider { id: radiusControl; name: qsTr("ぼかし"); to: 4; defaultValue: 2; isPercentage: false; layerItem: afterImage; parameter: "radius" },
        // Not up to 1: a trail that never fades would never end.
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); to: 0.97; defaultValue: 0.9; layerItem: afterImage; parameter: "preOpacity" }
    ]

    function clear() {
        selfCopy.sourceItem = null
        pictureCopy.sourceItem = null
    }

    property Item trail: Item {
        width: afterImage.width
        height: afterImage.height
        visible: afterImage.layerEnabled
        Item {
            id: inner
            anchors.fill: parent
            // What this item showed one frame ago, blurred and faded: the trail.
            ShaderEffectSource {
                id: selfCopy
                anchors.fill: parent
                sourceItem: inner
                recursive: true
                layer.enabled: afterImage.layerEnabled
                layer.effect: ShaderEffect {
                    property size resolution: afterImage.resolution
                    readonly property int horizontal: 1
                    property real deviation: afterImage.deviation
                    property real radius: radiusControl.value
                    property real preOpacity: opacityControl.value
                    fragmentShader: "qrc:/Main/src/shader/after_image.frag.qsb"
                    layer.enabled: true
                    layer.effect: ShaderEffect {
                        property size resolution: afterImage.resolution
                        readonly property int horizontal: 0
                        property real deviation: afterImage.deviation
                        property real radius: radiusControl.value
                        property real preOpacity: opacityControl.value
                        fragmentShader: "qrc:/Main/src/shader/after_image.frag.qsb"
                    }
                }
            }
            // The picture of now, over the trail.
            ShaderEffectSource {
                id: pictureCopy
                anchors.fill: parent
                sourceItem: afterImage.inputs.length > 1 ? afterImage.inputs[0] : null
            }
        }
    }
}
