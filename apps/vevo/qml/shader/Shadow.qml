// A drop shadow: a blurred silhouette of the picture, moved and scaled, under the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: shadow
    shaderId: "Shadow"
    name: qsTr("影")
    targetList: ["background", "model"]
    inputs: [shadowItem]
    readonly property real blurRadius: rangeControl.value
    readonly property real angle: angleControl.value * Math.PI / 180
    uiList: [
        EffectColorButton { id: colorControl; color: "black"; layerItem: shadow; parameter: "color" },
        EffectSlider {
            id: distanceControl; name: qsTr("距離"); to: 500; defaultValue: 100; isPercentage: false
            layerItem: shadow; parameter: "distance"
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -180; to: 180; isPercentage: false
            layerItem: shadow; parameter: "radian"
            toStored: function(v) { return v * Math.PI / 180 }
            fromStored: function(v) { return v * 180 / Math.PI }
        },
        EffectSlider { id: scaleControl; name: qsTr("拡大率"); to: 2; defaultValue: 1; layerItem: shadow; parameter: "scale" },
        NestedBlurSlider { id: rangeControl; to: 16; defaultValue: 2; owner: shadow },
        // Stored with the layer; the colour's alpha is the shadow's opacity.
        EffectSlider { visible: false; name: qsTr("不透明度"); defaultValue: 1; layerItem: shadow; parameter: "opacity" }
    ]

    // Hidden but drawn, so that its texture is there for the main pass: the picture's silhouette,
    // blurred, then moved and scaled.
    property Item shadowItem: Item {
        width: shadow.width; height: shadow.height
        opacity: 0.001
        clip: true
        layer.enabled: true
        layer.textureSize: Qt.size(Math.min(shadow.maxTextureSize, Math.max(1, shadow.resolution.width)),
                                   Math.min(shadow.maxTextureSize, Math.max(1, shadow.resolution.height)))
        // The picture, once the layer is linked into a chain (its own item comes after it).
        ShaderEffectSource {
            id: copy
            width: parent.width; height: parent.height
            visible: false
            sourceItem: shadow.inputs.length > 1 ? shadow.inputs[0] : null
            smooth: true
            textureSize: silhouette.copyResolution
        }
        ShaderEffect {
            id: silhouette
            width: parent.width; height: parent.height
            scale: scaleControl.value
            x: distanceControl.value * Math.cos(shadow.angle)
            y: distanceControl.value * Math.sin(shadow.angle)
            readonly property size copyResolution: Qt.size(
                Math.min(shadow.maxTextureSize, Math.max(1, width * scale * shadow.dpiRate)),
                Math.min(shadow.maxTextureSize, Math.max(1, height * scale * shadow.dpiRate)))
            property var source: copy
            // Not read by the silhouette pass.
            property var reference: copy
            property vector4d shadowColor: colorControl.components
            property int isMainProcess: 0
            fragmentShader: "qrc:/Main/src/shader/shadow.frag.qsb"
            layer.enabled: true
            layer.textureSize: copyResolution
            layer.effect: GaussianBlur {
                resolution: silhouette.copyResolution
                radius: Math.floor(shadow.blurRadius)
                deviation: Math.max(shadow.blurRadius / 2, 1)
            }
        }
    }

    layer.effect: ShaderEffect {
        property var reference: shadow.shadowItem
        property vector4d shadowColor: colorControl.components
        property int isMainProcess: 1
        fragmentShader: "qrc:/Main/src/shader/shadow.frag.qsb"
    }
}
