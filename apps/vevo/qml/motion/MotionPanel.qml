// One foldable card of the motion window: its name selects it (starts or stops a motion, switches
// an expression, runs a clear or stop), and each control writes the row or shortcut item it shows.
import QtQuick
import QtQuick.Controls

MotionPanelForm {
    id: card

    signal selected()
    signal removeRequested()
    signal editRequested()

    onFoldedChanged: forceActiveFocus()
    onLoopsChanged: if (running) sweep.restart()
    onRunningChanged: if (running) sweep.restart()

    nameArea.onClicked: selected()
    foldButton.onClicked: folded = !folded
    modeButtons.delegate: Button {
        required property var modelData
        objectName: "mode" + modelData[0]
        text: modelData[1]
        checkable: true
        ButtonGroup.group: card.modeGroup
        checked: card.isMotion && !!card.cpp && card.cpp.eventName === modelData[0]
        onClicked: card.cpp.eventName = modelData[0]
    }
    nameField.onTextEdited: cpp.displayName = nameField.text
    keySelector.onSelected: keys => cpp.key = keys
    // The label names the field: a click on it gives the field the focus.
    shortcutLabelArea.onClicked: keySelector.forceActiveFocus()
    clearKeyButton.onClicked: cpp.key = ""
    backgroundButton.onClicked: cpp.backgroundEnabled = !cpp.backgroundEnabled
    holdBox.onClicked: cpp.toggle = !cpp.toggle
    fadeInField.onWritten: fade => cpp.fadeIn = fade
    fadeOutField.onWritten: fade => cpp.fadeOut = fade
    physicsBox.onClicked: cpp.overridingPhysics = !cpp.overridingPhysics
    editButton.onClicked: editRequested()
    deleteButton.onClicked: removeRequested()
}
