// Asks the user to sign in again after the saved sign-in was refused; accepting logs out, so the
// next sign-in starts afresh.
import QtQuick
import QtQuick.Window
import SLContext 1.0

Window {
    id: dialog
    objectName: "accountReauthDialog"
    title: qsTr("サインイン")
    width: 380
    height: 150
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    visible: true

    function accept() {
        if (VevoGui.account)
            VevoGui.account.logOut()
        dialog.close()
    }

    Text {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        wrapMode: Text.Wrap
        text: qsTr("サインインの有効期限が切れました。もう一度サインインしてください。")
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 8
        Repeater {
            model: [{ label: qsTr("サインイン"), accept: true }, { label: qsTr("キャンセル"), accept: false }]
            Rectangle {
                required property var modelData
                width: 96
                height: 28
                radius: 4
                color: modelData.accept ? "#3070d0" : "#d0d0d0"
                Text {
                    anchors.centerIn: parent
                    color: modelData.accept ? "white" : "black"
                    text: modelData.label
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: modelData.accept ? dialog.accept() : dialog.close()
                }
            }
        }
    }
}
