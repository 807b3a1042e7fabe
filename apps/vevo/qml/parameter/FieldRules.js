// How the parameter window's fields turn typed text into values, and values into text.
.pragma library

// A curve value: two decimals below 1, two significant digits below 100, else a whole number.
function valueText(value) {
    const size = Math.abs(value)
    if (size < 1)
        return value.toFixed(2)
    if (size < 100)
        return String(Number(value.toPrecision(2)))
    return value.toFixed(0)
}

// The typed number, or NaN for an empty text or one that is no number.
function typed(text) {
    return text.length === 0 ? NaN : Number(text)
}

// Each rule answers the value to store and, when the field must show another text, that text.
// The motion scale in percent, at most 200; 100 % when nothing usable is typed.
function weight(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 1 }
    if (number > 200)
        return { value: 2, text: "200" }
    return { value: number / 100 }
}

// The smoothing in percent, at most 100; without a usable number, the one shown before editing.
function delay(text, shownBefore) {
    const number = typed(text)
    if (isNaN(number)) {
        const before = typed(shownBefore)
        return { value: isNaN(before) ? 0.1 : before / 100 }
    }
    if (number > 100)
        return { value: 1, text: "100" }
    return { value: number / 100 }
}

// The shortest cycle of an automation wave, in milliseconds.
const minimumSpeed = 100
const fallbackSpeed = 3245

function speed(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: fallbackSpeed }
    return { value: Math.max(number, minimumSpeed) }
}

// Whether the speed field shows its error: an empty text counts as 0.
function speedTooLow(text) {
    const number = text.length === 0 ? 0 : Number(text)
    return isNaN(number) || number < minimumSpeed
}
