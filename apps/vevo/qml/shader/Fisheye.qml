// A fish-eye lens about a movable centre, with magnification into that centre.
import QtQuick
import "../effect"

EffectLayer {
    id: fisheye
    shaderId: "Fisheye"
    name: qsTr("魚眼レンズ")
    uiList: [
        EffectSlider {
            id: distortionControl; name: qsTr("強さ"); from: -1; to: 1; defaultValue: 0.6; isPercentage: false
            layerItem: fisheye; parameter: "distortion"
        },
        EffectSlider {
            id: centerXControl; name: qsTr("中心位置") + " X"; defaultValue: 0.5; isPercentage: false
            layerItem: fisheye; parameter: "distortionCenterX"
        },
        EffectSlider {
            id: centerYControl; name: qsTr("中心位置") + " Y"; defaultValue: 0.5; isPercentage: false
            layerItem: fisheye; parameter: "distortionCenterY"
        },
        EffectSlider {
            id: scaleControl; name: qsTr("拡大率"); from: 1; to: 4; defaultValue: 1; isPercentage: false
            layerItem: fisheye; parameter: "scale"
        }
    ]
    // Not offered and not stored.
    property bool centerPointVisible: false
    property bool screenProportion: true
    layer.effect: ShaderEffect {
        property size resolution: fisheye.resolution
        property real distortion: distortionControl.value
        property real distortionCenterX: centerXControl.value
        property real distortionCenterY: centerYControl.value
        property real resolutionScale: scaleControl.value
        property int centerPointVisible: fisheye.centerPointVisible ? 1 : 0
        property int screenProportion: fisheye.screenProportion ? 1 : 0
        fragmentShader: "qrc:/Main/src/shader/fisheye.frag.qsb"
    }
}
