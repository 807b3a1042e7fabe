// The settings popup of the main menu. Its windows come with their features; until then their
// entries stay disabled, and help opens the help popup beside it.
import QtQuick
import QtQuick.Controls.Basic
import SLContext 1.0
import "../controls"

Popup {
    id: popup

    property bool screenshotStart: false

    signal helpRequested()
    signal motionRecorderRequested()

    width: 240
    padding: 0
    // Takes the keys while open, so that Escape closes it and reaches no shortcut.
    focus: true
    background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 6 }

    contentItem: ExtraMenuPopupForm {
        updateEntry.text: qsTr("アップデート") + (popup.parent && popup.parent.updateOffer && popup.parent.updateOffer.available ? " ●" : "")
        updateEntry.onClicked: { popup.close(); popup.parent.updateOffer.open() }
        accountEntry.onClicked: { popup.close(); popup.parent.openWindow("account") }
        optionEntry.onClicked: { popup.close(); popup.parent.openOptionWindow() }
        motionRecorderEntry.onClicked: { popup.close(); popup.motionRecorderRequested() }
        pluginEntry.onClicked: { popup.close(); popup.parent.openWindow("plugin") }
        scriptEntry.onClicked: { popup.close(); main.openWindow("script") }
        pluginEntry.dimmed: !VevoGui.apiPluginContext || !VevoGui.apiPluginContext.listening
        scriptEntry.dimmed: !VevoGui.scriptContext || !VevoGui.scriptContext.scriptEnabled
        editorLinkEntry.dimmed: !VevoGui.vantorContext || !VevoGui.vantorContext.active
        editorLinkEntry.onClicked: { popup.close(); popup.parent.openWindow("vantor") }
        helpEntry.onClicked: {
            popup.close()
            popup.helpRequested()
        }
    }
}
