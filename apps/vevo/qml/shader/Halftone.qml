// Half-tone dots in black, in the cells' colours, or in three inks.
import QtQuick
import "../effect"

EffectLayer {
    id: halftone
    shaderId: "Halftone"
    name: qsTr("ハーフトーン")
    readonly property int mode: modeControl.currentIndex
    uiList: [
        EffectColorButton { id: baseControl; color: "#ffffff"; opacityEnabled: false; layerItem: halftone; parameter: "baseColor" },
        EffectChoice {
            id: modeControl; name: qsTr("モード"); keys: [0, 1, 2]; labels: ["Mono", "Color", "CMYK"]
            layerItem: halftone; parameter: "checkPoint"
        },
        EffectSlider {
            id: sizeControl; name: qsTr("サイズ"); from: 2; to: 20; defaultValue: 5; isInteger: true; isPercentage: false
            layerItem: halftone; parameter: "size"
        },
        EffectSlider {
            id: cyanControl; visible: halftone.mode === 2; name: qsTr("シアンの量"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "amountC"
        },
        EffectSlider {
            id: magentaControl; visible: halftone.mode === 2; name: qsTr("マゼンタの量"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "amountM"
        },
        EffectSlider {
            id: yellowControl; visible: halftone.mode === 2; name: qsTr("イエローの量"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "amountY"
        },
        EffectSlider {
            id: blackControl; visible: halftone.mode === 2; name: qsTr("ブラックの量"); to: 10; isPercentage: false
            layerItem: halftone; parameter: "amountK"
        },
        EffectSlider {
            id: brightRgbControl; visible: halftone.mode === 1; name: qsTr("明るい範囲"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "brightAreaRGB"
        },
        EffectSlider {
            id: darkRgbControl; visible: halftone.mode === 1; name: qsTr("暗い範囲"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "darkAreaRGB"
        },
        EffectSlider {
            id: brightControl; visible: halftone.mode === 0; name: qsTr("明るい範囲"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "brightArea"
        },
        EffectSlider {
            id: darkControl; visible: halftone.mode === 0; name: qsTr("暗い範囲"); from: -1; to: 1; isPercentage: false
            layerItem: halftone; parameter: "darkArea"
        }
    ]
    layer.effect: ShaderEffect {
        property size resolution: halftone.resolution
        property vector4d baseColor: baseControl.components
        property int checkPoint: halftone.mode
        property int size: Math.round(sizeControl.value)
        property real amountC: cyanControl.value
        property real amountM: magentaControl.value
        property real amountY: yellowControl.value
        property real amountK: blackControl.value
        property real brightArea: brightControl.value
        property real darkArea: darkControl.value
        property real brightAreaRGB: brightRgbControl.value
        property real darkAreaRGB: darkRgbControl.value
        fragmentShader: "qrc:/Main/src/shader/halftone.frag.qsb"
    }
}
