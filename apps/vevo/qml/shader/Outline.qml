// Line drawing: the edges of colour and alpha, alone or over the picture.
import QtQuick
import "../effect"

EffectLayer {
    id: outline
    shaderId: "Outline"
    name: qsTr("線画抽出")
    // Kept with the layer for stored scenes; the pass steps one texel of its own resolution.
    property real deltaX: 0.1
    readonly property real zoomScale: 13 - widthControl.value
    uiList: [
        EffectColorButton { id: colorControl; color: "black"; layerItem: outline; parameter: "color" },
        EffectSlider {
            id: widthControl; name: qsTr("線の太さ"); from: 1; to: 12; defaultValue: 12; isPercentage: false
            layerItem: outline; parameter: "zoomScale"
            toStored: function(v) { return 13 - v }
            fromStored: function(v) { return 13 - v }
        },
        EffectSwitch { id: originalControl; name: qsTr("元画像を表示"); layerItem: outline; parameter: "showOriginal" },
        // Stored with the layer; the colour's alpha is the line's opacity.
        EffectSlider { visible: false; name: qsTr("線の濃さ"); to: 3; defaultValue: 1; layerItem: outline; parameter: "lineOpacity" }
    ]
    layer.smooth: true
    layer.effect: ShaderEffect {
        property size resolution: Qt.size(outline.resolution.width * outline.zoomScale,
                                          outline.resolution.height * outline.zoomScale)
        property vector4d lineColor: colorControl.components
        property int showOriginal: originalControl.checked ? 1 : 0
        fragmentShader: "qrc:/Main/src/shader/outline.frag.qsb"
    }
}
