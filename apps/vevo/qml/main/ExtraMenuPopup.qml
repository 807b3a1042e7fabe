// The settings popup of the main menu, in a window of its own over the main window's view (`at`),
// whose windows it opens; help opens the help popup beside it.
import QtQuick
import QtQuick.Controls.Basic
import SLContext 1.0
import "../controls"

SLPopupWindow {
    id: popup

    property bool screenshotStart: false

    signal helpRequested()
    signal motionRecorderRequested()

    width: 240
    padding: 0
    background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 6 }

    contentItem: ExtraMenuPopupForm {
        updateEntry.text: qsTr("アップデート") + (popup.at && popup.at.updateOffer && popup.at.updateOffer.available ? " ●" : "")
        updateEntry.onClicked: { popup.close(); popup.at.updateOffer.open() }
        accountEntry.onClicked: { popup.close(); popup.at.openWindow("account") }
        optionEntry.onClicked: { popup.close(); popup.at.openOptionWindow() }
        motionRecorderEntry.onClicked: { popup.close(); popup.motionRecorderRequested() }
        pluginEntry.onClicked: { popup.close(); popup.at.openWindow("plugin") }
        scriptEntry.onClicked: { popup.close(); popup.at.openWindow("script") }
        pluginEntry.dimmed: !VevoGui.apiPluginContext || !VevoGui.apiPluginContext.listening
        scriptEntry.dimmed: !VevoGui.scriptContext || !VevoGui.scriptContext.scriptEnabled
        editorLinkEntry.dimmed: !VevoGui.vantorContext || !VevoGui.vantorContext.active
        editorLinkEntry.onClicked: { popup.close(); popup.at.openWindow("vantor") }
        helpEntry.onClicked: {
            popup.close()
            popup.helpRequested()
        }
    }
}
