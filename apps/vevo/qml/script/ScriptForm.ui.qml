// The script window's layout: the master switch and the menu button, one foldable panel per
// script group, and the log button.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: form

    property alias enableSwitch: enableSwitch
    property alias menuButton: menuButton
    property alias groupList: groupList
    property alias logButton: logButton

    color: SLStyle.backgroundColor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            SLSwitch {
                id: enableSwitch
                objectName: "enableScriptSwitch"
                text: qsTr("スクリプトを有効にする")
                contentItem: SLText { text: enableSwitch.text; leftPadding: enableSwitch.indicator.width + 6; verticalAlignment: Text.AlignVCenter }
            }
            Item { Layout.fillWidth: true }
            SLButton {
                id: menuButton
                objectName: "scriptMenuButton"
                text: "…"
            }
        }

        ListView {
            id: groupList
            objectName: "scriptGroupList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
        }

        SLButton {
            id: logButton
            objectName: "scriptLogButton"
            text: "Log"
        }
    }
}
