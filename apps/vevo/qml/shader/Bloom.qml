// Light bleeding from the brightest parts, blurred in a buffer of an eighth of the size.
import QtQuick
import "../effect"

EffectLayer {
    id: bloom
    shaderId: "Bloom"
    name: qsTr("ブルーム")
    readonly property size reducedSize: Qt.size(Math.max(1, Math.floor(resolution.width / 8)),
                                                Math.max(1, Math.floor(resolution.height / 8)))
    uiList: [
        EffectSlider {
            id: thresholdControl; name: qsTr("しきい値"); defaultValue: 0.9; isPercentage: false
            layerItem: bloom; parameter: "threshold"
        },
        // A range below 8 would show the reduced buffer's pixels.
        NestedBlurSlider { id: rangeControl; from: 8; to: 128; defaultValue: 64; owner: bloom },
        EffectSlider { id: opacityControl; name: qsTr("透明度"); defaultValue: 1; layerItem: bloom; parameter: "opacity" }
    ]
    layer.effect: ShaderEffect {
        property real lumThresh: thresholdControl.value
        fragmentShader: "qrc:/Main/src/shader/luminance.frag.qsb"
        layer.enabled: true
        layer.textureSize: bloom.reducedSize
        layer.effect: GaussianBlur {
            resolution: bloom.reducedSize
            textureSize: bloom.reducedSize
            radius: Math.floor(rangeControl.value / 8)
            deviation: Math.max(Math.floor(rangeControl.value / 8) / 2, 1)
            // The enlarged buffer smoothed at full size, made vivid, and added to the picture.
            followedBy: Component {
                GaussianBlur {
                    resolution: bloom.resolution
                    radius: 4
                    deviation: 4
                    followedBy: Component {
                        ShaderEffect {
                            property real saturationScale: 3
                            fragmentShader: "qrc:/Main/src/shader/saturation.frag.qsb"
                            layer.enabled: true
                            layer.effect: BlendPass {
                                reference: bloom
                                reverse: 1
                                blendOpacity: opacityControl.value
                                fragmentShader: "qrc:/Main/src/shader/add.frag.qsb"
                            }
                        }
                    }
                }
            }
        }
    }
}
