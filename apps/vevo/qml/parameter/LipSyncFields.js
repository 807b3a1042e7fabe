// What the lip-sync panel's time field writes for the text typed into it, in the form of the
// other number fields: the value to store and, where the field must show another text, that text.
.pragma library
.import "FieldRules.js" as FieldRules

// The time until the mouth closes after the sound stops, in whole milliseconds: 0 to 2000.
function closeTime(text) {
    const number = FieldRules.typed(text)
    if (isNaN(number))
        return { value: 300 }
    if (number > 2000)
        return { value: 2000, text: "2000" }
    return { value: Math.max(0, Math.round(number)) }
}
