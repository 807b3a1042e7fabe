// A lens flare from a movable light source, blended over the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: lensFlare
    shaderId: "LensFlare"
    name: qsTr("レンズフレア")
    inputs: [flareItem]
    // Runs from 0 to 0.01 in 200 ms; times the shaking, it makes the flare tremble.
    property real shake: 0
    property bool animationRunning: true
    readonly property bool ringsShown: veilControl.checked || ghostControl.checked || edgeControl.checked
    uiList: [
        BlendModeComboBox { id: blendModeControl; defaultIndex: 4; layerItem: lensFlare },
        EffectColorButton { id: colorControl; color: "#ffffff"; layerItem: lensFlare; parameter: "flareColor" },
        EffectSlider {
            id: xControl; name: qsTr("光源の位置 X"); defaultValue: 0.08; isPercentage: false
            layerItem: lensFlare; parameter: "lightPosX"
        },
        EffectSlider {
            id: yControl; name: qsTr("光源の位置 Y"); to: 0.5; defaultValue: 0.12; isPercentage: false
            layerItem: lensFlare; parameter: "lightPosY"
        },
        EffectSlider { id: whitenessControl; name: qsTr("光度"); defaultValue: 0; layerItem: lensFlare; parameter: "whitenessAmount" },
        EffectSlider { id: wobleControl; name: qsTr("揺れ"); defaultValue: 0.5; layerItem: lensFlare; parameter: "woble" },
        EffectSlider {
            id: rotationControl; visible: lensFlare.ringsShown; name: qsTr("角度"); from: -0.5; to: 0.5
            isPercentage: false; layerItem: lensFlare; parameter: "lowLightRotationAngle"
        },
        EffectSwitch { id: spikeControl; name: qsTr("光条を表示"); checked: true; layerItem: lensFlare; parameter: "switchDiffractionSpike" },
        EffectSlider {
            id: raysControl; visible: spikeControl.checked; name: qsTr("光条の数"); from: 1; to: 11; defaultValue: 7
            isInteger: true; isPercentage: false; layerItem: lensFlare; parameter: "rays"
        },
        EffectSlider {
            id: lengthControl; visible: spikeControl.checked; name: qsTr("光条の長さ"); to: 5; defaultValue: 0.5
            isPercentage: false; layerItem: lensFlare; parameter: "lengthRay"
        },
        EffectSwitch { id: veilControl; name: qsTr("レンズフレア（ベール）を表示"); checked: true; layerItem: lensFlare; parameter: "switchVeilingFlare" },
        EffectSwitch { id: ghostControl; name: qsTr("ゴーストを表示"); checked: true; layerItem: lensFlare; parameter: "switchSensorFlare" },
        // One shape for ghosts and edge rings, stored under both names; loading either sets it.
        EffectSlider {
            id: shapeControl; visible: ghostControl.checked || edgeControl.checked; name: qsTr("ゴーストの形")
            from: 3; to: 20; defaultValue: 7; isInteger: true; isPercentage: false
            layerItem: lensFlare; parameter: "sensorFlareShape"
            onValueChanged: {
                if (lensFlare.cpp)
                    lensFlare.cpp.setParameter("sensorGhostingShape", Math.round(value))
            }
            Connections {
                target: lensFlare
                function onCppParameterChanged(name, value) {
                    if (name === "sensorGhostingShape")
                        shapeControl.load(value)
                }
            }
        },
        EffectSlider {
            id: ghostSizeControl; visible: ghostControl.checked; name: qsTr("ゴーストの大きさ"); to: 5; defaultValue: 1
            isPercentage: false; layerItem: lensFlare; parameter: "sensorFlareRadius"
        },
        EffectSwitch { id: edgeControl; name: qsTr("レンズフレア（エッジ）を表示"); checked: true; layerItem: lensFlare; parameter: "switchGhostingFlare" },
        EffectSlider {
            id: edgeSizeControl; visible: edgeControl.checked; name: qsTr("レンズフレア（エッジ）の大きさ"); defaultValue: 0.5
            isPercentage: false; layerItem: lensFlare; parameter: "ghostingFlareRadius"
        },
        EffectSlider {
            id: intensityControl; visible: edgeControl.checked; name: qsTr("レンズフレア（エッジ）の強さ"); to: 0.2
            defaultValue: 0.02; isPercentage: false; layerItem: lensFlare; parameter: "lightIntensity"
        }
    ]
    NumberAnimation on shake {
        from: 0; to: 0.01; duration: 200
        loops: Animation.Infinite
        running: lensFlare.layerEnabled && lensFlare.animationRunning
    }

    // Hidden but drawn: the flare alone, for the blend pass.
    property Item flareItem: Item {
        width: lensFlare.width; height: lensFlare.height
        opacity: 0
        layer.enabled: true
        ShaderEffect {
            anchors.fill: parent
            property size resolution: lensFlare.resolution
            property vector4d flareColor: colorControl.components
            property real lightPosX: xControl.value
            property real lightPosY: yControl.value
            property real whitenessAmount: whitenessControl.value
            property real time: wobleControl.value * lensFlare.shake
            property real lowLightRotationAngle: rotationControl.value
            property int rays: Math.round(raysControl.value)
            property real lengthRay: lengthControl.value
            property int switchDiffractionSpike: spikeControl.checked ? 1 : 0
            property int switchVeilingFlare: veilControl.checked ? 1 : 0
            property int switchSensorFlare: ghostControl.checked ? 1 : 0
            property int switchGhostingFlare: edgeControl.checked ? 1 : 0
            property real sensorFlareShape: Math.round(shapeControl.value)
            property real sensorGhostingShape: Math.round(shapeControl.value)
            property real sensorFlareRadius: ghostSizeControl.value
            property real ghostingFlareRadius: edgeSizeControl.value
            property real lightIntensity: intensityControl.value
            fragmentShader: "qrc:/Main/src/shader/lens_flare.frag.qsb"
        }
    }

    layer.effect: BlendPass {
        reference: lensFlare.flareItem
        blendOpacity: 1
        fragmentShader: blendModeControl.shader
    }
}
