// The account window of the extra menu: the signed-in user, the account refresh, the saving of
// the sign-in credential and logging out.
import QtQuick
import QtQuick.Window
import "../controls"

Window {
    id: window

    title: qsTr("selvo アカウント")
    width: 395
    height: 360
    minimumWidth: 395
    minimumHeight: 360
    flags: Qt.Dialog
    color: SLStyle.backgroundColor

    AccountManagement {
        id: view
        objectName: "accountManagement"
        anchors.fill: parent
        onClose: window.close()
    }
}
