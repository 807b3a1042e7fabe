// The picture stretched towards a moved vanishing point, as a camera moving through a scene.
import QtQuick
import "../effect"

EffectLayer {
    id: cameraMap
    shaderId: "CameraMap"
    name: qsTr("簡易カメラマップ")
    beta: true
    uiList: [
        EffectSwitch { id: pointControl; name: qsTr("消失点を表示"); checked: true; layerItem: cameraMap; parameter: "vanishingPointVisible" },
        EffectSlider {
            id: pointXControl; name: qsTr("消失点 X"); defaultValue: 0.5; isPercentage: false
            layerItem: cameraMap; parameter: "vanishingPointX"
        },
        EffectSlider {
            id: pointYControl; name: qsTr("消失点 Y"); defaultValue: 0.5; isPercentage: false
            layerItem: cameraMap; parameter: "vanishingPointY"
        },
        EffectSlider {
            id: moveXControl; name: qsTr("移動 X"); from: -1; to: 1; isPercentage: false
            layerItem: cameraMap; parameter: "zurashiX"
        },
        EffectSlider {
            id: moveYControl; name: qsTr("移動 Y"); from: -1; to: 1; isPercentage: false
            layerItem: cameraMap; parameter: "zurashiY"
        }
    ]
    layer.effect: ShaderEffect {
        property real vanishingPointX: pointXControl.value
        property real vanishingPointY: pointYControl.value
        property real zurashiX: moveXControl.value
        property real zurashiY: moveYControl.value
        property int vanishingPointVisible: pointControl.checked ? 1 : 0
        fragmentShader: "qrc:/Main/src/shader/cameramap.frag.qsb"
    }
}
