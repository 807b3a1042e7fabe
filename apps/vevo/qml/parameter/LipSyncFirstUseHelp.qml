// What lip sync does, shown the first time it is switched on; its box keeps it from showing again.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Window {
    id: help

    // The settings group that remembers the box.
    property var settings: null

    title: qsTr("リップシンク")
    minimumWidth: 600
    width: 600
    height: content.implicitHeight + 48
    color: SLStyle.backgroundColor
    flags: Qt.Dialog

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        SLText {
            text: qsTr("リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        SLText {
            text: qsTr("macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true

            SLCheckBox {
                objectName: "notAgainBox"
                text: qsTr("次回から表示しない")
                checked: help.settings !== null && help.settings.firstTimeHelpDisabled
                onToggled: {
                    if (help.settings)
                        help.settings.firstTimeHelpDisabled = checked
                }
            }
            Item {
                Layout.fillWidth: true
            }
            SLButton {
                objectName: "closeButton"
                text: qsTr("閉じる")
                onClicked: help.close()
            }
        }
    }
}
