// Light falling in from an edge and fading out, screened over the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: flare
    shaderId: "Flare"
    name: qsTr("フレア")
    inputs: [gradientItem]
    uiList: [
        EffectColorButton { id: colorControl; color: Qt.rgba(1, 1, 1, 0.7); layerItem: flare; parameter: "color" },
        EffectSlider {
            id: strengthControl; name: qsTr("強さ"); defaultValue: 0.5; isPercentage: false
            layerItem: flare; parameter: "endPosition"
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -90; to: 90; isPercentage: false
            layerItem: flare; parameter: "angle"
            // Stored as an integer: set only when the truncated value differs.
            toStored: function(v) { return Math.trunc(v) }
            fromStored: function(v) { return Math.trunc(v) === Math.trunc(angleControl.value) ? angleControl.value : v }
        },
        // Stored with the layer; the colour's alpha is the flare's strength.
        EffectSlider { visible: false; name: qsTr("透明度"); defaultValue: 0.7; layerItem: flare; parameter: "opacity" }
    ]

    property Item gradientItem: RotatedGradient {
        angle: angleControl.value
        begin: 0
        end: strengthControl.value
        beginColor: Qt.rgba(colorControl.color.r, colorControl.color.g, colorControl.color.b, 1)
        endColor: "black"
    }

    layer.effect: BlendPass {
        reference: flare.gradientItem
        blendOpacity: colorControl.color.a
        fragmentShader: "qrc:/Main/src/shader/screen.frag.qsb"
    }
}
