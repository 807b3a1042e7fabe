// The settings popup's entries; windows still to come show their entries disabled.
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
        // Dimmed while the service behind the entry is off.
        property bool dimmed: false
        width: 240
        height: 36
        contentItem: Text {
            text: entry.text
            color: SLStyle.textColor
            opacity: !entry.enabled ? 0.35 : entry.dimmed ? 0.6 : 1
            font.pixelSize: SLStyle.fontNormal
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: entry.hovered ? SLStyle.controlColor : "transparent" }
    }

    width: 240
    Entry { id: updateEntry; objectName: "updateEntry"; text: qsTr("アップデート") }
    Entry { id: accountEntry; objectName: "accountEntry"; text: qsTr("selvo アカウント") }
    Entry { id: optionEntry; objectName: "optionEntry"; text: qsTr("オプション") }
    Entry { id: motionRecorderEntry; objectName: "motionRecorderEntry"; text: qsTr("アニメーションデータ作成") }
    Entry { id: pluginEntry; objectName: "pluginEntry"; text: qsTr("プラグイン") }
    Entry { id: scriptEntry; objectName: "scriptEntry"; text: qsTr("スクリプト") }
    Entry { id: editorLinkEntry; objectName: "editorLinkEntry"; text: qsTr("Vantor 連携") }
    Entry { id: helpEntry; objectName: "helpEntry"; text: qsTr("ヘルプ") }
}
