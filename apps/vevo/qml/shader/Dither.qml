// Ordered dithering into black and white.
import QtQuick
import "../effect"

EffectLayer {
    id: dither
    shaderId: "Dither"
    name: qsTr("ディザ")
    uiList: [
        EffectSlider {
            id: sizeControl; name: qsTr("粗さ"); from: 1; to: 10; defaultValue: 2; isInteger: true; isPercentage: false
            layerItem: dither; parameter: "pixelsize"
        },
        // Kept with the layer for stored scenes; the pass does not read it.
        EffectSlider {
            visible: false; name: qsTr("不透明度"); defaultValue: 0.5
            layerItem: dither; parameter: "ditherOpacity"
        }
    ]
    layer.effect: ShaderEffect {
        property size resolution: dither.resolution
        property real pixelsize: Math.round(sizeControl.value)
        fragmentShader: "qrc:/Main/src/shader/dither.frag.qsb"
    }
}
