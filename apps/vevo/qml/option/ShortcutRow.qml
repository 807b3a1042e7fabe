// One shortcut of the options window: its label over two thirds of the row, then a key selector
// for `item` (a shortcut item, or a list row with the same key, duplicate and backgroundEnabled
// roles) with its duplicate warning, a clear button and, where asked for, the button that lets the
// key work while the application is in the background.
import QtQuick
import QtQuick.Controls.Basic
import SLContext 1.0
import "../controls"

Row {
    id: row

    property string label
    property var item: null
    property bool backgroundButton: false
    readonly property bool duplicate: !!item && !!item.duplicate
    readonly property bool backgroundAllowed: !!VevoGui.optionContext && VevoGui.optionContext.backgroundHotkeyEnabled

    width: parent ? parent.width : 0
    height: 32
    spacing: 4

    Text {
        width: row.width * 2 / 3 - row.spacing
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        text: row.label
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontNormal
    }
    SLNativeKeySelector {
        id: selector
        objectName: "keySelector"
        width: row.width / 3 - (row.backgroundButton ? 2 : 1) * (28 + row.spacing)
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        keys: row.item ? row.item.key ?? "" : ""
        onSelected: keys => {
            if (row.item)
                row.item.key = keys
        }
        SLText {
            objectName: "duplicateWarning"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: row.duplicate
            text: "⚠"
            color: SLStyle.waitingColor
            ToolTip.visible: visible && duplicateArea.containsMouse
            ToolTip.text: qsTr("キーが重複しています")
            MouseArea {
                id: duplicateArea
                anchors.fill: parent
                hoverEnabled: true
            }
        }
    }
    SLButton {
        objectName: "clearKeyButton"
        width: 28
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        text: "×"
        onClicked: {
            if (row.item)
                row.item.key = ""
        }
    }
    SLIconButton {
        id: globe
        objectName: "backgroundButton"
        visible: row.backgroundButton
        width: 28
        height: 28
        anchors.verticalCenter: parent.verticalCenter
        imageSource: "qrc:/qml/images/globe.svg"
        enabled: row.backgroundAllowed
        highlighted: !!row.item && !!row.item.backgroundEnabled
        background: Rectangle {
            radius: 4
            color: globe.highlighted ? SLStyle.accentColor : (globe.down ? SLStyle.controlPressedColor : SLStyle.controlColor)
        }
        onClicked: {
            if (row.item)
                row.item.backgroundEnabled = !row.item.backgroundEnabled
        }
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: qsTr("画面非アクティブ時にショートカットを有効にする")
    }
}
