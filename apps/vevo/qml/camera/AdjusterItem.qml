// One adjuster row: the buttons and fields write the row object's input range. Writes go through
// the object's own rules, so a minimum at or above the neutral value changes nothing.
import QtQuick

AdjusterItemForm {
    id: row

    // The typed number, or the registered bound when the text is empty or no number yet (a lone
    // sign, a decimal comma).
    function typedOr(text, fallback) {
        const number = Number(text)
        return text.length === 0 || isNaN(number) ? fallback : number
    }

    backgroundArea.onClicked: row.forceActiveFocus()
    setMinButton.onClicked: {
        if (adjusterItem)
            adjusterItem.min = adjusterItem.value
    }
    setMaxButton.onClicked: {
        if (adjusterItem)
            adjusterItem.max = adjusterItem.value
    }
    minField.onTextEdited: {
        if (adjusterItem)
            adjusterItem.min = typedOr(minField.text, adjusterItem.defaultMin)
    }
    maxField.onTextEdited: {
        if (adjusterItem)
            adjusterItem.max = typedOr(maxField.text, adjusterItem.defaultMax)
    }
    resetButton.onClicked: {
        console.log("reset adjuster.")
        if (adjusterItem)
            adjusterItem.reset()
    }
}
