// The colour picker of the drawable editor. Every change of the colour, and every switch of the
// mode, is handed on at once (colourPicked); the reset writes no colour (colourCleared). Closing
// it any way but by "変更" is a dismissal, which the editor answers by restoring the colours.
import QtQuick
import QtQuick.Controls
import "../controls"

Popup {
    id: picker

    // 0 multiply, 1 screen.
    property int mode: 0
    property color colour: "white"
    property string targetName
    property bool accepted: false

    signal colourPicked(color colour, int mode)
    signal colourCleared()
    signal dismissed()

    function pick(c) {
        colour = c
        colourPicked(colour, mode)
    }
    function setMode(m) {
        if (mode === m)
            return
        mode = m
        colourPicked(colour, mode)
    }

    modal: true
    width: 280
    padding: 12
    onOpened: accepted = false
    onClosed: if (!accepted) dismissed()

    background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 6 }

    contentItem: Column {
        spacing: 8
        Row {
            spacing: 6
            SLButton { objectName: "multiplyMode"; text: qsTr("乗算"); highlighted: picker.mode === 0; onClicked: picker.setMode(0) }
            SLButton { objectName: "screenMode"; text: qsTr("スクリーン"); highlighted: picker.mode === 1; onClicked: picker.setMode(1) }
            SLText { text: picker.targetName; anchors.verticalCenter: parent.verticalCenter }
        }
        Grid {
            columns: 8
            spacing: 4
            Repeater {
                model: ["#ffffff", "#c0c0c0", "#808080", "#000000", "#ff0000", "#ff8000", "#ffff00", "#80ff00",
                        "#00ff00", "#00ff80", "#00ffff", "#0080ff", "#0000ff", "#8000ff", "#ff00ff", "#ff0080"]
                Rectangle {
                    required property color modelData
                    width: 28
                    height: 20
                    color: modelData
                    border.width: Qt.colorEqual(picker.colour, modelData) ? 2 : 0
                    border.color: SLStyle.accentColor
                    MouseArea { anchors.fill: parent; onClicked: picker.pick(modelData) }
                }
            }
        }
        Slider {
            objectName: "lightness"
            width: parent.width
            from: 0
            to: 1
            value: picker.colour.hslLightness
            onMoved: picker.pick(Qt.hsla(picker.colour.hslHue < 0 ? 0 : picker.colour.hslHue,
                                         picker.colour.hslSaturation, value, 1))
        }
        Row {
            spacing: 6
            SLButton { objectName: "resetColour"; text: qsTr("リセット"); onClicked: picker.colourCleared() }
            SLButton { objectName: "cancelColour"; text: qsTr("キャンセル"); onClicked: picker.close() }
            SLButton {
                objectName: "acceptColour"
                text: qsTr("変更")
                onClicked: {
                    picker.accepted = true
                    picker.close()
                }
            }
        }
    }
}
