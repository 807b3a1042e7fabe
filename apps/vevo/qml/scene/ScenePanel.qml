// One saved scene in the scene window: its display name, shortcut and background flag (each edit
// stored in the file at once), the overwrite and delete buttons, and the file name. A click on the
// panel applies the scene; dragging it reorders the list.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: panel

    // The row's roles, from the saved-scene list.
    required property int index
    required property var model
    required property string path
    required property string file
    required property string displayName
    required property string key
    required property bool backgroundEnabled
    required property bool duplicate

    signal applyRequested(string path)
    signal overwriteRequested(int index)
    signal removeRequested(string path)
    // Released after a drag at this vertical position (of the panel's top).
    signal dropped(int index, real y)

    readonly property bool dragging: dragHandler.active

    height: 170
    radius: 6
    // Hovered, a shade lighter, but never the buttons' own colour, which would hide them.
    color: hover.hovered ? SLStyle.cardFrameColor : SLStyle.cardColor
    border.color: SLStyle.cardFrameColor
    z: dragging ? 10 : 0

    HoverHandler { id: hover }
    // A tap applies; moving past the drag threshold turns the press into a drag instead.
    TapHandler {
        onTapped: panel.applyRequested(panel.path)
    }
    DragHandler {
        id: dragHandler
        target: panel
        xAxis.enabled: false
        onActiveChanged: if (!active) panel.dropped(panel.index, panel.y)
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 8
        columns: 2
        columnSpacing: 8

        SLText { text: qsTr("表示名") }
        SLTextField {
            objectName: "displayNameField"
            Layout.fillWidth: true
            externalText: panel.displayName
            onTextEdited: panel.model.displayName = text
        }

        SLText {
            objectName: "shortcutLabel"
            text: qsTr("ショートカット")
            // The label names the field: a click on it gives the field the focus.
            MouseArea {
                anchors.fill: parent
                onClicked: keySelector.forceActiveFocus()
            }
        }
        RowLayout {
            SLNativeKeySelector {
                id: keySelector
                objectName: "keySelector"
                Layout.fillWidth: true
                keys: panel.key
                onSelected: keys => panel.model.key = keys
            }
            SLButton {
                objectName: "clearKeyButton"
                text: "×"
                onClicked: panel.model.key = ""
            }
            SLText {
                objectName: "duplicateWarning"
                visible: panel.duplicate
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

        SLCheckBox {
            objectName: "backgroundCheck"
            Layout.columnSpan: 2
            text: qsTr("画面非アクティブ時にショートカットを有効にする")
            checked: panel.backgroundEnabled
            onToggled: panel.model.backgroundEnabled = checked
        }

        SLText { text: qsTr("シーン") }
        RowLayout {
            // A file name longer than the room beside the buttons takes a second line, broken
            // after one of its dots (each followed by a zero-width space, where a line may break)
            // rather than inside a word.
            SLText {
                objectName: "fileText"
                Layout.fillWidth: true
                text: panel.file.replace(/\./g, ".\u200b")
                color: SLStyle.noteTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                // A name cut short shows whole while the pointer rests on it.
                HoverHandler { id: fileHover }
                ToolTip.visible: truncated && fileHover.hovered
                ToolTip.text: panel.file
                ToolTip.delay: 500
            }
            SLButton {
                objectName: "overwriteButton"
                text: qsTr("シーンの上書き")
                onClicked: panel.overwriteRequested(panel.index)
            }
            SLButton {
                objectName: "removeButton"
                text: qsTr("削除")
                onClicked: panel.removeRequested(panel.path)
            }
        }
    }
}
