// Bokeh: a reduced copy of the picture, softened, then spread by three hexagon or disk passes; the
// layer shows only that copy, stretched back to full size.
import QtQuick
import "../effect"

EffectLayer {
    id: lens
    shaderId: "LensBlur"
    name: qsTr("レンズぼかし")
    inputs: [copyHolder]
    uiList: [
        EffectChoice {
            id: shapeControl; name: qsTr("形状"); keys: ["Hexagon", "Disk"]; labels: [qsTr("六角形"), qsTr("円形")]
            layerItem: lens; parameter: "shape"
        },
        EffectSlider {
            id: sizeControl; name: qsTr("サイズ"); from: 0.1; to: 1; defaultValue: 0.5; isPercentage: false
            layerItem: lens; parameter: "size"
            toStored: function(v) { return 1 - v }
            fromStored: function(v) { return 1 - v }
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); to: 60; isPercentage: false
            visible: shapeControl.currentKey === "Hexagon"; layerItem: lens; parameter: "angle"
        },
        EffectSlider {
            id: blurControl; name: qsTr("ぼかし"); from: 0.32; to: 1; defaultValue: 0.32; isPercentage: false
            layerItem: lens; parameter: "blur"
        },
        EffectSlider {
            id: scaleControl; name: qsTr("テクスチャサイズを縮小"); from: 1; to: 4; defaultValue: 2; isInteger: true
            visible: false; layerItem: lens; parameter: "scale"
        },
        EffectSlider {
            id: brightnessControl; name: qsTr("明るさ"); from: 4; to: 10; defaultValue: 4.8; isPercentage: false
            visible: false; layerItem: lens; parameter: "brightness"
        }
    ]

    readonly property real s: Math.min(1, Math.max(0, sizeControl.value))
    readonly property size reducedSize: Qt.size(Math.max(1, Math.min(maxTextureSize, resolution.width / scaleControl.value)),
                                                Math.max(1, Math.min(maxTextureSize, resolution.height / scaleControl.value)))
    // The bokeh keeps its apparent size at any resolution.
    readonly property size gridSize: Qt.size(Math.min(480, 480 * reducedSize.width / reducedSize.height),
                                             Math.min(480, 480 * reducedSize.height / reducedSize.width))
    readonly property real angle: angleControl.value * Math.PI / 180

    function clear() { copy.sourceItem = null }

    property Item copyHolder: Item {
        width: lens.reducedSize.width
        height: lens.reducedSize.height
        opacity: 0
        layer.enabled: true
        ShaderEffectSource {
            id: copy
            anchors.fill: parent
            sourceItem: lens.inputs.length > 0 ? lens.inputs[0] : null
            textureSize: lens.reducedSize
            smooth: true
        }
        layer.effect: ShaderEffect {
            property vector2d direction: Qt.vector2d(1, 0)
            property size gridSize: lens.gridSize
            property real blur: blurControl.value
            property real size: lens.s
            fragmentShader: "qrc:/Main/src/shader/gaussian_blur.frag.qsb"
            layer.enabled: true
            layer.effect: ShaderEffect {
                property vector2d direction: Qt.vector2d(0, 1)
                property size gridSize: lens.gridSize
                property real blur: blurControl.value
                property real size: lens.s
                fragmentShader: "qrc:/Main/src/shader/gaussian_blur.frag.qsb"
                layer.enabled: true
                layer.effect: shapeControl.currentKey === "Disk" ? diskPasses : hexagonPasses
            }
        }
    }

    property Component hexagonPasses: Component {
        HexagonPass {
            direction: Qt.vector2d(Math.cos(lens.angle + Math.PI / 3), Math.sin(lens.angle + Math.PI / 3))
            layer.enabled: true
            layer.effect: HexagonPass {
                direction: Qt.vector2d(Math.cos(lens.angle - Math.PI / 3), Math.sin(lens.angle - Math.PI / 3))
                layer.enabled: true
                layer.effect: HexagonPass { direction: Qt.vector2d(Math.cos(lens.angle), Math.sin(lens.angle)) }
            }
        }
    }
    property Component diskPasses: Component {
        DiskPass {
            rings: 1
            layer.enabled: true
            layer.effect: DiskPass {
                rings: 2
                layer.enabled: true
                layer.textureSize: lens.reducedSize
                layer.effect: DiskPass { rings: 3 }
            }
        }
    }

    component HexagonPass: ShaderEffect {
        property vector2d direction
        property size gridSize: lens.gridSize
        property real size: lens.s
        property real brightness: brightnessControl.value
        fragmentShader: "qrc:/Main/src/shader/hexagonal_blur.frag.qsb"
    }
    component DiskPass: ShaderEffect {
        property real rings: 1
        property size gridSize: lens.gridSize
        readonly property int samples: 16
        property real size: lens.s
        property real brightness: brightnessControl.value
        fragmentShader: "qrc:/Main/src/shader/circular_blur.frag.qsb"
    }

    layer.effect: BlendPass {
        reference: lens.copyHolder
        blendOpacity: 0
        reverse: 1
    }
}
