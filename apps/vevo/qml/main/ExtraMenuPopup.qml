// The settings popup of the main menu. Its windows come with their features; until then their
// entries stay disabled, and help opens the help popup beside it.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Popup {
    id: popup

    property bool screenshotStart: false

    signal helpRequested()

    width: 240
    padding: 0
    background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 6 }

    contentItem: ExtraMenuPopupForm {
        updateEntry.enabled: false
        accountEntry.onClicked: { popup.close(); popup.parent.openWindow("account") }
        optionEntry.enabled: false
        motionRecorderEntry.enabled: false
        pluginEntry.enabled: false
        scriptEntry.enabled: false
        editorLinkEntry.enabled: false
        helpEntry.onClicked: {
            popup.close()
            popup.helpRequested()
        }
    }
}
