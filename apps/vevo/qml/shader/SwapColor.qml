// Replaces the colours near a chosen one; the "Before" colour can be picked from the layer's own
// picture with an eyedropper.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../effect"
import "../controls"

EffectLayer {
    id: swap
    shaderId: "SwapColor"
    name: qsTr("色置換")
    uiList: [
        EffectColorButton { id: subjectControl; name: qsTr("置換前"); layerItem: swap; parameter: "subjectColor" },
        SLButton {
            objectName: "eyedropperButton"
            text: qsTr("スポイト")
            enabled: swap.cpp !== null
            onClicked: swap.openEyedropper()
        },
        EffectColorButton { id: goalControl; name: qsTr("置換後"); layerItem: swap; parameter: "goalColor" },
        EffectSlider {
            id: hueRangeControl; name: qsTr("色相の許容範囲"); defaultValue: 0.05; isPercentage: false
            layerItem: swap; parameter: "hueRange"
        },
        EffectSlider {
            id: saturationRangeControl; name: qsTr("彩度の許容範囲"); defaultValue: 0.5; isPercentage: false
            layerItem: swap; parameter: "saturationRange"
        },
        EffectSlider {
            id: valueRangeControl; name: qsTr("明度の許容範囲"); defaultValue: 0.5; isPercentage: false
            layerItem: swap; parameter: "valueRange"
        }
    ]

    // The picture being picked from, and the colour to restore on cancel.
    property var pickedImage: null
    property color colorBeforePicking

    function openEyedropper() {
        colorBeforePicking = subjectControl.color
        swap.grabToImage(function(result) {
            swap.pickedImage = result
            eyedropper.show()
        })
    }
    function pick(x, y) {
        if (!pickedImage || !cpp)
            return
        const picked = cpp.grab(pickedImage.image, Math.round(x), Math.round(y))
        if (picked.valid)
            subjectControl.color = picked
    }

    property Window eyedropper: Window {
        objectName: "eyedropper"
        title: qsTr("スポイト")
        width: Math.max(200, picture.implicitWidth)
        height: Math.max(200, picture.implicitHeight) + 40
        Image {
            id: picture
            source: swap.pickedImage ? swap.pickedImage.url : ""
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.CrossCursor
                onPressed: (mouse) => swap.pick(mouse.x, mouse.y)
                onPositionChanged: (mouse) => swap.pick(mouse.x, mouse.y)
            }
        }
        Row {
            anchors { bottom: parent.bottom; right: parent.right; margins: 4 }
            spacing: 6
            SLButton { text: qsTr("OK"); onClicked: swap.eyedropper.close() }
            SLButton {
                text: qsTr("キャンセル")
                onClicked: {
                    subjectControl.color = swap.colorBeforePicking
                    swap.eyedropper.close()
                }
            }
        }
    }

    layer.effect: ShaderEffect {
        property vector3d subjectColor: Qt.vector3d(subjectControl.color.r, subjectControl.color.g, subjectControl.color.b)
        property vector3d goalColor: Qt.vector3d(goalControl.color.r, goalControl.color.g, goalControl.color.b)
        property real hueRange: hueRangeControl.value
        property real saturationRange: saturationRangeControl.value
        property real valueRange: valueRangeControl.value
        fragmentShader: "qrc:/Main/src/shader/swapcolor.frag.qsb"
    }
}
