// The model list's popup that sends a registered model to a phone on the phone link. The model's
// source is handed over as it is; the transfer's outcome is logged by the phone link.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import SLContext 1.0
import "../camera"
import "../controls"

Popup {
    id: popup

    property string modelName
    property url modelIcon
    // The model file's URL or path, as the model list holds it.
    property string modelSrc

    readonly property HelpOpener help: HelpOpener {}

    objectName: "sendModelToMobile"
    anchors.centerIn: parent
    modal: true
    padding: 0
    background: Rectangle {
        radius: 6
        color: SLStyle.cardColor
    }

    contentItem: SendModelToMobileForm {
        id: form
        modelName: popup.modelName
        modelIcon: popup.modelIcon
        modelPath: popup.modelSrc.replace(/^file:\/\//, "")
        destinations: VevoGui.input ? VevoGui.input.mobileNameList : []

        helpButton.onClicked: popup.help.open(popup.Window.window, "modelTransfer", qsTr("モデル送信機能"))
        cancelButton.onClicked: popup.close()
        sendButton.onClicked: {
            VevoGui.mobile.sendModel(form.destinationBox.currentIndex, popup.modelSrc)
            popup.close()
        }
    }
}
