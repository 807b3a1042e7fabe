// The settings popup's entries; windows still to come show their entries disabled, and the
// entries of the plug-in server, the scripts and the editor link show whether each is on.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Column {
    id: form

    property alias updateEntry: updateEntry
    property alias accountEntry: accountEntry
    property alias optionEntry: optionEntry
    property alias motionRecorderEntry: motionRecorderEntry
    property alias pluginEntry: pluginEntry
    property alias scriptEntry: scriptEntry
    property alias editorLinkEntry: editorLinkEntry
    property alias helpEntry: helpEntry

    component Entry: ItemDelegate {
        id: entry
        // Whether the entry shows whether the service behind it is on: a mark at its right, lit
        // while it is on and dimmed while it is off. The entry opens its window either way, as
        // its shortcut does; only a disabled entry dims its name.
        property bool showsState: false
        property bool dimmed: false
        width: 240
        height: 36
        contentItem: Text {
            text: entry.text
            color: SLStyle.textColor
            opacity: entry.enabled ? 1 : 0.35
            font.pixelSize: SLStyle.fontNormal
            verticalAlignment: Text.AlignVCenter
            rightPadding: entry.showsState ? 20 : 0
        }
        background: Rectangle { color: entry.hovered ? SLStyle.controlColor : "transparent" }
        Rectangle {
            objectName: entry.objectName + "State"
            visible: entry.showsState
            anchors.right: parent.right
            anchors.rightMargin: entry.rightPadding + 4
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: entry.dimmed ? SLStyle.noteTextColor : SLStyle.accentColor
            opacity: entry.dimmed ? 0.5 : 1
        }
    }

    width: 240
    Entry { id: updateEntry; objectName: "updateEntry"; text: qsTr("アップデート") }
    Entry { id: accountEntry; objectName: "accountEntry"; text: qsTr("selvo アカウント") }
    Entry { id: optionEntry; objectName: "optionEntry"; text: qsTr("オプション") }
    Entry { id: motionRecorderEntry; objectName: "motionRecorderEntry"; text: qsTr("アニメーションデータ作成") }
    Entry { id: pluginEntry; objectName: "pluginEntry"; text: qsTr("プラグイン"); showsState: true }
    Entry { id: scriptEntry; objectName: "scriptEntry"; text: qsTr("スクリプト"); showsState: true }
    Entry { id: editorLinkEntry; objectName: "editorLinkEntry"; text: qsTr("Vantor 連携"); showsState: true }
    Entry { id: helpEntry; objectName: "helpEntry"; text: qsTr("ヘルプ") }
}
