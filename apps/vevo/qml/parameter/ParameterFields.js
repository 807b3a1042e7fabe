// What the parameter window's number fields outside the detail panel write for the text typed
// into them, in the detail panel's form: the value to store and, where the field must show another
// text than what was typed, that text.
.pragma library
.import "FieldRules.js" as FieldRules

const typed = FieldRules.typed

// Percent of the whole physics weight: 0 to 200 %, as a connection's scale.
const physicsWeight = FieldRules.weight

// Percent of the left and right blink synchronisation: 0 to 100 %.
function blinkSyncRate(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 0.75 }
    if (number > 100)
        return { value: 1, text: "100" }
    return { value: number / 100 }
}

// The microphone's boost in dB: 0 to 30.
function inputBoost(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 0 }
    return { value: Math.min(number, 30) }
}

// The loudness threshold in dB, typed without its minus sign: -60 to 0.
function inputThreshold(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: -40 }
    return { value: number > 60 ? -60 : -number }
}

// A vowel's input scale in percent: 10 to 1000 %.
function vowelScale(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 1 }
    if (number > 1000)
        return { value: 10 }
    if (number < 10)
        return { value: 0.1 }
    return { value: number / 100 }
}

// The vowel slider runs over the scale's exponent: scale = 10^(slider - 2).
function vowelScaleOfSlider(position) {
    return Math.pow(10, position - 2)
}

function sliderOfVowelScale(scale) {
    return 2 + Math.log(scale) / Math.LN10
}
