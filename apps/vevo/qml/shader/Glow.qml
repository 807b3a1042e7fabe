// The bright parts, blurred and screened over the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: glow
    shaderId: "Glow"
    name: qsTr("グロー")
    // Kept with the layer for stored scenes; the level pass uses fixed values for them.
    readonly property real inputMax: 1
    readonly property real outputMin: 0
    readonly property real outputMax: 1
    readonly property real median: 0.5
    uiList: [
        EffectSlider {
            id: brightnessControl; name: qsTr("明るさ"); defaultValue: 0.2
            layerItem: glow; parameter: "inputMin"
            toStored: function(v) { return 1 - v }
            fromStored: function(v) { return 1 - v }
        },
        NestedBlurSlider { id: rangeControl; to: 16; defaultValue: 16; owner: glow },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.5; layerItem: glow; parameter: "blendOpacity" }
    ]
    layer.effect: ShaderEffect {
        property real inputMin: 1 - brightnessControl.value
        property real inputMax: glow.inputMax
        property real outputMin: glow.outputMin
        property real outputMax: glow.outputMax
        property real median: glow.median
        fragmentShader: "qrc:/Main/src/shader/level.frag.qsb"
        layer.enabled: true
        layer.effect: GaussianBlur {
            resolution: glow.resolution
            radius: Math.floor(rangeControl.value)
            deviation: Math.max(rangeControl.value / 2, 1)
            followedBy: Component {
                BlendPass {
                    reference: glow
                    reverse: 1
                    blendOpacity: opacityControl.value
                    fragmentShader: "qrc:/Main/src/shader/screen.frag.qsb"
                }
            }
        }
    }
}
