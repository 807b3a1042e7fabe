// The account form bound to VevoGui.account.
import QtQuick
import SLContext 1.0
import "../controls"

AccountManagementForm {
    id: form

    signal close()

    readonly property var account: VevoGui.account

    userName: account ? account.userName : ""
    userId: account ? account.userId : ""
    savePasswordEnabled: account ? account.savePasswordEnabled : false
    state: account && account.accountUpdateBusy ? "busy" : ""
    userNameLinkColor: userNameMouseArea.containsMouse ? SLStyle.lightThemeColor : SLStyle.noteTextColor

    userNameMouseArea.onClicked: {
        if (account)
            account.openAccountSettings()
    }
    updateButton.onClicked: {
        console.log("User: clicked to update account")
        if (account)
            account.updateAccount()
    }
    savePasswordCheckBox.onToggled: {
        console.log("User: checked to save passwoerd", savePasswordCheckBox.checked)
        if (account)
            account.savePasswordEnabled = savePasswordCheckBox.checked
    }
    logOutButton.onClicked: {
        console.log("User: clicked to log out ")
        if (account)
            account.logOut()
        form.close()
    }
}
