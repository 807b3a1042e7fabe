// A soft, bright haze: the picture multiplied by itself, blurred, and screened over it.
import QtQuick
import "../effect"

EffectLayer {
    id: diffusion
    shaderId: "Diffusion"
    name: qsTr("ディフュージョン")
    uiList: [
        EffectSlider {
            id: brightnessControl; name: qsTr("明るさ"); defaultValue: 0
            layerItem: diffusion; parameter: "multiplyOpacity"
            toStored: function(v) { return 1 - v }
            fromStored: function(v) { return 1 - v }
        },
        NestedBlurSlider { id: rangeControl; to: 16; defaultValue: 16; owner: diffusion },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.8; layerItem: diffusion; parameter: "screenOpacity" }
    ]
    layer.effect: BlendPass {
        reference: diffusion
        blendOpacity: 1 - brightnessControl.value
        fragmentShader: "qrc:/Main/src/shader/multiply.frag.qsb"
        layer.enabled: true
        layer.effect: GaussianBlur {
            resolution: diffusion.resolution
            radius: Math.floor(rangeControl.value)
            deviation: Math.max(rangeControl.value / 2, 1)
            followedBy: Component {
                ShaderEffect {
                    property var reference: diffusion
                    property real multiplyOpacity: 1 - brightnessControl.value
                    property real screenOpacity: opacityControl.value
                    fragmentShader: "qrc:/Main/src/shader/diffusion.frag.qsb"
                }
            }
        }
    }
}
