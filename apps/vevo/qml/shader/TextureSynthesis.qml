// A picture, in grey, blended over the layer's picture; the built-in noise unless the user picks
// an image.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import "../effect"
import "../controls"

EffectLayer {
    id: texture
    shaderId: "TextureSynthesis"
    name: qsTr("テクスチャ合成")
    inputs: [textureItem]
    // As stored: the dialog's URL or the built-in picture's; resolved only to draw it.
    property string source: "qrc:/qml/images/noise.png"
    readonly property url drawnUrl: cpp ? cpp.resolvedUrl(source) : ""
    readonly property var fillModes: [Image.Stretch, Image.PreserveAspectCrop, Image.Tile]

    onCppParameterChanged: (name, value) => {
        if (name === "source" && typeof value === "string")
            source = value
    }

    uiList: [
        BlendModeComboBox { id: blendModeControl; defaultIndex: 6; layerItem: texture },
        EffectChoice {
            id: fillControl; name: qsTr("画像の表示方法"); defaultIndex: 2
            keys: ["Stretch", "PreserveAspectCrop", "Tile"]
            labels: [qsTr("引き伸ばし"), qsTr("最大化"), qsTr("タイル")]
            layerItem: texture; parameter: "fillMode"
        },
        Item {
            width: 280; height: 72
            Image {
                id: preview
                width: 64; height: 64
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: texture.drawnUrl
                asynchronous: true
            }
            SLText {
                anchors { left: preview.right; leftMargin: 8; right: parent.right; top: parent.top; topMargin: 4 }
                elide: Text.ElideMiddle
                text: texture.cpp ? texture.cpp.securedFileName(texture.source) : ""
            }
            Button {
                anchors { left: preview.right; leftMargin: 8; bottom: parent.bottom; bottomMargin: 4 }
                text: qsTr("画像を選択")
                onClicked: imageDialog.open()
            }
        },
        EffectSlider {
            id: opacityControl; name: qsTr("不透明度"); from: 0.01; defaultValue: 0.3
            layerItem: texture; parameter: "opacityParameter"
        },
        EffectSlider {
            id: scaleControl; name: qsTr("拡大率"); from: 0.01; to: 3; defaultValue: 1
            layerItem: texture; parameter: "scaleParameter"
        }
    ]

    FileDialog {
        id: imageDialog
        nameFilters: [qsTr("画像") + " (*.png *.jpg *.jpeg *.bmp)"]
        onAccepted: {
            if (texture.cpp)
                texture.cpp.setParameter("source", selectedFile.toString())
        }
    }

    // The picture at its natural size, to size the drawn one by.
    Image { id: natural; visible: false; source: texture.drawnUrl; asynchronous: true }

    // Hidden but drawn: the picture centred in the layer's frame, in grey. A picture that cannot be
    // loaded leaves it transparent, and the blend then changes nothing.
    property Item textureItem: Item {
        width: texture.width; height: texture.height
        opacity: 0.01
        clip: true
        layer.enabled: true
        layer.effect: ShaderEffect { fragmentShader: "qrc:/Main/src/shader/grayscale.frag.qsb" }
        Image {
            readonly property real scaleValue: scaleControl.value
            anchors.centerIn: parent
            width: parent.width; height: parent.height
            scale: Math.max(1, scaleValue)
            fillMode: texture.fillModes[fillControl.currentIndex]
            source: natural.status === Image.Ready ? texture.drawnUrl : ""
            sourceSize: Qt.size(Math.max(1, natural.implicitWidth * Math.min(scaleValue, 1)),
                                Math.max(1, natural.implicitHeight * Math.min(scaleValue, 1)))
            smooth: true
        }
    }

    layer.effect: BlendPass {
        reference: texture.textureItem
        blendOpacity: opacityControl.value
        fragmentShader: blendModeControl.shader
    }
}
