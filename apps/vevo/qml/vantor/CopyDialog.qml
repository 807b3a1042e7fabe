// Asks whether a model that the model editor has just exported is to be imported: registered
// and added, or written over the registered one of its name and reloaded.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../controls"

Window {
    id: dialog

    property string filePath
    property bool overwrite: false
    readonly property string fileName: filePath.substring(filePath.lastIndexOf("/") + 1)

    signal accepted(string filePath)

    title: qsTr("Vantor Editor 書き出し通知")
    modality: Qt.ApplicationModal
    flags: SLStyle.dialogFlags
    color: SLStyle.backgroundColor
    width: 500
    height: minimumHeight
    minimumWidth: 500
    minimumHeight: message.height + 148

    SLText {
        id: message
        objectName: "message"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 32
        wrapMode: Text.Wrap
        text: dialog.overwrite
              ? qsTr("Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？").arg(dialog.fileName)
              : qsTr("Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？").arg(dialog.fileName)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 84
        color: SLStyle.cardColor

        Row {
            anchors.centerIn: parent
            spacing: 32

            Button {
                id: noButton
                objectName: "noButton"
                width: 100
                height: 43
                text: qsTr("いいえ")
                onClicked: dialog.close()
                contentItem: SLText { text: noButton.text; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                background: Rectangle { radius: 12; color: noButton.hovered ? SLStyle.controlPressedColor : SLStyle.controlColor }
            }
            Button {
                id: yesButton
                objectName: "yesButton"
                width: 100
                height: 43
                text: qsTr("はい")
                onClicked: {
                    dialog.close()
                    dialog.accepted(dialog.filePath)
                }
                contentItem: SLText { text: yesButton.text; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                background: Rectangle { radius: 12; color: yesButton.hovered ? SLStyle.lightThemeColor : SLStyle.accentColor }
            }
        }
    }
}
