// The expression editor panel over the motion window: a search narrows both lists, the physics
// bar shows and hides the physics rows, the fade fields set the user's fades, and the panel
// creates, saves under another name or overwrites. It leaves by finished() after a write and by
// canceled() otherwise, having reset the editor.
import QtQuick

EditorPanelForm {
    id: panel

    signal finished()
    signal canceled()

    function leaveAfter(written) {
        if (written) {
            finished()
            return
        }
        if (editor)
            editor.resetAllOutput()
        canceled()
    }

    function acceptSave() {
        const created = editor.createExpFile(resultPath)
        saveDialog.close()
        leaveAfter(created)
    }

    background.onClicked: panel.forceActiveFocus()
    background.onWheel: wheel => wheel.accepted = true
    searchToggle.onCheckedChanged: if (!searchToggle.checked) searchField.text = ""
    searchField.onTextChanged: {
        editableList.model = editor ? editor.filterEditableParamListByName(searchField.text) : []
        physicsList.model = editor ? editor.filterPhysicsParamListByName(searchField.text) : []
    }
    physicsBar.onClicked: physicsList.visible = !physicsList.visible
    fadeInField.onWritten: fade => editor.fadeInUserMillisec = fade
    fadeOutField.onWritten: fade => editor.fadeOutUserMillisec = fade
    cancelButton.onClicked: leaveAfter(false)
    createButton.onClicked: saveDialog.open()
    saveAsButton.onClicked: saveDialog.open()
    overwriteButton.onClicked: leaveAfter(!!editor && editor.overwriteExpFile())
    saveDialog.onOpened: folderBox.model = editor ? editor.directoryList : []
    fileNameField.onTextEdited: editor.fileName = fileNameField.text
    fileNameField.onAccepted: if (saveAcceptable) acceptSave()
    saveCancelButton.onClicked: saveDialog.close()
    saveAcceptButton.onClicked: acceptSave()
}
