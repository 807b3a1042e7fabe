// What the parameter window's number fields write for the text typed into them. Each answers
// the value to store and, where the field must show something else than what was typed, the text
// to put back (empty to leave the typing alone).
.pragma library

function typed(text) {
    const number = Number(text)
    return text.length === 0 || isNaN(number) ? NaN : number
}

// Percent of the whole physics weight: 0 to 200 %.
function physicsWeight(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 1, text: "" }
    if (number > 200)
        return { value: 2, text: "200" }
    return { value: number / 100, text: "" }
}

// Percent of the left and right blink synchronisation: 0 to 100 %.
function blinkSyncRate(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 0.75, text: "" }
    if (number > 100)
        return { value: 1, text: "100" }
    return { value: number / 100, text: "" }
}

// The microphone's boost in dB: 0 to 30.
function inputBoost(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 0, text: "" }
    return { value: Math.min(number, 30), text: "" }
}

// The loudness threshold in dB, typed without its minus sign: -60 to 0.
function inputThreshold(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: -40, text: "" }
    return { value: number > 60 ? -60 : -number, text: "" }
}

// The time the mouth takes to close, in ms: 0 to 2000.
function closeDelay(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 300, text: "" }
    if (number > 2000)
        return { value: 2000, text: "2000" }
    return { value: number, text: "" }
}

// A vowel's input scale in percent: 10 to 1000 %.
function vowelScale(text) {
    const number = typed(text)
    if (isNaN(number))
        return { value: 1, text: "" }
    if (number > 1000)
        return { value: 10, text: "" }
    if (number < 10)
        return { value: 0.1, text: "" }
    return { value: number / 100, text: "" }
}

// The vowel slider runs over the scale's exponent: scale = 10^(slider - 2).
function vowelScaleOfSlider(position) {
    return Math.pow(10, position - 2)
}

function sliderOfVowelScale(scale) {
    return 2 + Math.log(scale) / Math.LN10
}
