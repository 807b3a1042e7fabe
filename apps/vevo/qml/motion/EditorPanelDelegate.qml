// One parameter row of the expression editor panel: the box switches the row on, the popup
// chooses its blend, the slider and the field set its value (an empty or unreadable field sets 0).
import QtQuick
import "../controls"

EditorPanelDelegateForm {
    id: row

    outputBox.onClicked: modelData.isOutput = outputBox.checked
    blendButton.onClicked: blendPopup.open()
    blendChoices.delegate: SLButton {
        required property string modelData
        required property int index
        objectName: "blend" + index
        text: modelData
        onClicked: {
            row.modelData.blendTypeIndex = index
            row.blendPopup.close()
        }
    }
    expressionSlider.onMoved: modelData.expressionValue = expressionSlider.value
    valueField.onTextEdited: {
        const value = parseFloat(valueField.text.replace(",", "."))
        modelData.expressionValue = isNaN(value) ? 0 : value
    }
}
