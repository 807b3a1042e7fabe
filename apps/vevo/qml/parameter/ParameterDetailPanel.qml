// One connection's settings: the fields and sliders write the detail item through the rules of
// FieldRules.js, the mode buttons choose the automation wave, the menu and the type buttons drive
// the curve editor.
import QtQuick
import "FieldRules.js" as FieldRules

ParameterDetailPanelForm {
    id: panel

    // The curve area is where the parameter window shows its painter.
    signal curveEditorCompleted(var curveEditor)

    speedTooLow: FieldRules.speedTooLow(speedField.text)
    onDetailItemChanged: curveEditorCompleted(curveArea)
    curveArea.onCompleted: curveEditorCompleted(curveArea)

    // A moved slider or a toggled switch sets its own value; each is bound to the detail item again
    // after writing it, so that it follows the next detail item too.
    weightSlider.onMoved: {
        if (!detailItem)
            return
        detailItem.weight = weightSlider.value
        weightSlider.value = Qt.binding(() => detailItem ? detailItem.weight : 0)
    }
    weightField.onTextEdited: {
        if (!detailItem)
            return
        const rule = FieldRules.weight(weightField.text)
        detailItem.weight = rule.value
        if (rule.text !== undefined)
            weightField.text = rule.text
    }

    delaySlider.onMoved: {
        if (!detailItem)
            return
        detailItem.delay = delaySlider.value
        delaySlider.value = Qt.binding(() => detailItem ? detailItem.delay : 0)
    }
    delayField.onActiveFocusChanged: {
        if (delayField.activeFocus)
            delayField.placeholderText = delayField.text
    }
    delayField.onTextEdited: {
        if (!detailItem)
            return
        const rule = FieldRules.delay(delayField.text, delayField.placeholderText)
        detailItem.delay = rule.value
        if (rule.text !== undefined)
            delayField.text = rule.text
    }

    loopButton.onClicked: {
        if (detailItem && detailItem.hasAutoType)
            detailItem.breathMode = true
    }
    repeatButton.onClicked: {
        if (detailItem && detailItem.hasAutoType)
            detailItem.repeatMode = true
    }

    speedField.onTextEdited: {
        if (detailItem)
            detailItem.speed = FieldRules.speed(speedField.text).value
    }

    invertSwitch.onToggled: {
        if (!detailItem)
            return
        console.log("Invert: before.", detailItem.invert)
        detailItem.invert = invertSwitch.checked
        console.log("Invert: after.", detailItem.invert)
        invertSwitch.checked = Qt.binding(() => detailItem !== null && detailItem.invert)
    }

    curveMenuButton.onClicked: curveMenu.open()
    copyItem.onTriggered: curveArea.curveEditor.copyCurveJson()
    pasteItem.onTriggered: curveArea.curveEditor.pasteCurveJson()
    undoItem.onTriggered: curveArea.curveEditor.undo()
    redoItem.onTriggered: curveArea.curveEditor.redo()
    showDefaultItem.onTriggered: curveArea.curveEditor.showDefault = !curveArea.curveEditor.showDefault
    snapItem.onTriggered: curveArea.curveEditor.snapEnabled = !curveArea.curveEditor.snapEnabled
    resetItem.onTriggered: curveArea.curveEditor.resetCurve()

    linearButton.onClicked: curveArea.curveEditor.linearMode = true
    stepButton.onClicked: curveArea.curveEditor.stepMode = true
    bezierButton.onClicked: curveArea.curveEditor.bezierMode = true
    invertStepButton.onClicked: curveArea.curveEditor.invertStepMode = true
}
