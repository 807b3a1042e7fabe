// Light from behind the model: its rim on the lit side brightens in the light's colour.
import QtQuick
import "../effect"

EffectLayer {
    id: backlight
    shaderId: "Backlight"
    name: qsTr("バックライト")
    targetList: ["model"]
    inputs: [lightMap]
    readonly property real radian: angleControl.value * Math.PI / 180
    uiList: [
        EffectColorButton { id: colorControl; color: Qt.rgba(1, 1, 1, 0.8); layerItem: backlight; parameter: "color" },
        EffectSlider {
            id: strengthControl; name: qsTr("強さ"); to: 0.3; defaultValue: 0.1; isPercentage: false
            layerItem: backlight; parameter: "delta"
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -180; to: 180; defaultValue: 60; isPercentage: false
            layerItem: backlight; parameter: "radian"
            toStored: function(v) { return v * Math.PI / 180 }
            fromStored: function(v) { return v * 180 / Math.PI }
        },
        NestedBlurSlider { id: rangeControl; to: 16; defaultValue: 2; owner: backlight },
        // Stored with the layer; the colour's alpha is the light's opacity.
        EffectSlider { visible: false; name: qsTr("不透明度"); defaultValue: 0.8; layerItem: backlight; parameter: "opacity" }
    ]

    // Hidden but drawn: the map of where the rays towards the light leave the picture, blurred.
    property Item lightMap: Item {
        width: backlight.width; height: backlight.height
        opacity: 0.001
        layer.enabled: true
        // The picture, once the layer is linked into a chain (its own item comes after it).
        ShaderEffectSource {
            id: copy
            anchors.fill: parent
            visible: false
            sourceItem: backlight.inputs.length > 1 ? backlight.inputs[0] : null
        }
        ShaderEffect {
            anchors.fill: parent
            property var source: copy
            // Not read by the map pass.
            property var reference: copy
            property vector4d lightColor: colorControl.components
            property real delta: strengthControl.value
            property real radian: backlight.radian
            property int isMainProcess: 0
            fragmentShader: "qrc:/Main/src/shader/backlight.frag.qsb"
            layer.enabled: true
            layer.effect: GaussianBlur {
                resolution: Qt.size(backlight.lightMap.width, backlight.lightMap.height)
                radius: Math.floor(rangeControl.value)
                deviation: Math.max(rangeControl.value / 2, 1)
            }
        }
    }

    layer.effect: ShaderEffect {
        property var reference: backlight.lightMap
        property vector4d lightColor: colorControl.components
        property real delta: strengthControl.value
        property real radian: backlight.radian
        property int isMainProcess: 1
        fragmentShader: "qrc:/Main/src/shader/backlight.frag.qsb"
    }
}
