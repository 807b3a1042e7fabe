// The create popup's layout: the template choice, the file name with its fixed suffix, the
// same-name warning and the two buttons.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: form

    property alias templateBox: templateBox
    property alias nameField: nameField
    property alias warning: warning
    property alias createButton: createButton
    property alias cancelButton: cancelButton
    property bool nameTaken: false

    color: SLStyle.cardColor
    radius: 6

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        SLText { text: qsTr("テンプレートを選択") }
        SLComboBox {
            id: templateBox
            objectName: "templateBox"
            Layout.fillWidth: true
            textRole: "display"
        }
        SLText { text: qsTr("ファイル名") }
        RowLayout {
            Layout.fillWidth: true
            SLTextField {
                id: nameField
                objectName: "fileNameField"
                Layout.fillWidth: true
                keepsTyped: true
                background: Rectangle {
                    radius: 4
                    color: SLStyle.controlColor
                    border.color: form.nameTaken ? "red" : SLStyle.cardFrameColor
                }
            }
            SLText { text: ".js" }
        }
        SLText {
            id: warning
            visible: form.nameTaken
            color: "red"
            text: qsTr("※ 同じ名前のファイルが存在します")
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            SLButton { id: cancelButton; text: qsTr("キャンセル") }
            SLButton { id: createButton; objectName: "createScriptButton"; text: qsTr("作成") }
        }
    }
}
