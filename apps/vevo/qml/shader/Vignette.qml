// Darkened, blurred and colour-fringed borders.
import QtQuick
import "../effect"

EffectLayer {
    id: vignette
    shaderId: "Vignette"
    name: qsTr("ビネット")
    readonly property real inner: 1 - strengthControl.value
    uiList: [
        EffectColorButton { id: colorControl; color: "black"; layerItem: vignette; parameter: "color" },
        EffectSlider {
            id: strengthControl; name: qsTr("強さ"); defaultValue: 0.8; layerItem: vignette; parameter: "in"
            toStored: function(v) { return 1 - v }
            fromStored: function(v) { return 1 - v }
        },
        EffectSlider {
            id: blurControl; name: qsTr("最大ぼかし"); to: 64; isPercentage: false
            layerItem: vignette; parameter: "powerBlur"
            toStored: function(v) { return Math.round(v) }
        },
        EffectSlider {
            id: aberrationControl; name: qsTr("最大色収差"); from: -1; to: 1; isPercentage: false
            layerItem: vignette; parameter: "aberrate"
            toStored: function(v) { return v / 50 }
            fromStored: function(v) { return v * 50 }
        }
    ]
    layer.effect: ShaderEffect {
        id: aberrationPass
        property size resolution: vignette.resolution
        property vector4d vignetteColor: colorControl.components
        property real inner: vignette.inner
        property real aberrate: aberrationControl.value / 50
        property int powerBlur: Math.round(blurControl.value)
        readonly property int process: 1
        fragmentShader: "qrc:/Main/src/shader/vignette.frag.qsb"
        layer.enabled: true
        layer.effect: ShaderEffect {
            property size resolution: aberrationPass.resolution
            property vector4d vignetteColor: aberrationPass.vignetteColor
            property real inner: aberrationPass.inner
            property real aberrate: aberrationPass.aberrate
            property int powerBlur: aberrationPass.powerBlur
            readonly property int process: 2
            fragmentShader: "qrc:/Main/src/shader/vignette.frag.qsb"
            layer.enabled: true
            layer.effect: ShaderEffect {
                property size resolution: aberrationPass.resolution
                property vector4d vignetteColor: aberrationPass.vignetteColor
                property real inner: aberrationPass.inner
                property real aberrate: aberrationPass.aberrate
                property int powerBlur: aberrationPass.powerBlur
                readonly property int process: 3
                fragmentShader: "qrc:/Main/src/shader/vignette.frag.qsb"
            }
        }
    }
}
