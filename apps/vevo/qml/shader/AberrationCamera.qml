// Red and green scaled apart about the centre, as a camera lens does.
import QtQuick
import "../effect"

EffectLayer {
    id: aberration
    shaderId: "AberrationCamera"
    name: qsTr("色収差（カメラ）")
    uiList: [
        EffectSlider {
            id: distanceControl; name: qsTr("距離"); from: -1; to: 1; defaultValue: 0.3; isPercentage: false
            layerItem: aberration; parameter: "aberrate"
            toStored: function(v) { return v / 50 }
            fromStored: function(v) { return v * 50 }
        },
        EffectSlider {
            id: curvatureControl; name: qsTr("曲率"); to: 2; defaultValue: 1; isPercentage: false
            layerItem: aberration; parameter: "gradient"
        }
    ]
    layer.effect: ShaderEffect {
        property real aberrate: distanceControl.value / 50
        property real gradient: curvatureControl.value
        fragmentShader: "qrc:/Main/src/shader/aberration_camera.frag.qsb"
    }
}
