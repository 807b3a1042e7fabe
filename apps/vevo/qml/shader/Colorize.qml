// Tints by a colour through a blend mode, the colour's alpha being the strength; also the colour
// correction's hue entry.
import QtQuick
import "../effect"

EffectLayer {
    id: colorize
    shaderId: "Colorize"
    name: qsTr("色相")
    inputs: [colorRect]
    uiList: [
        EffectColorButton { id: colorControl; color: "#80ff8c40"; layerItem: colorize; parameter: "color" },
        BlendModeComboBox { id: blendModeControl; defaultIndex: 8; layerItem: colorize }
    ]

    // The colour at full alpha, used only as a texture.
    property Item colorRect: Rectangle {
        width: 10; height: 10
        opacity: 0
        layer.enabled: true
        color: Qt.rgba(colorControl.color.r, colorControl.color.g, colorControl.color.b, 1)
    }

    layer.effect: BlendPass {
        reference: colorize.colorRect
        blendOpacity: colorControl.color.a
        fragmentShader: blendModeControl.shader
    }
}
