// The key caps of a hotkey text ("Ctrl+Shift+A"): one cap per part between "+" signs, where a
// "+" key of its own ("+", "Ctrl++") stays one cap. With mac set the modifier names show as the
// platform's symbols first.
.pragma library

function caps(text, mac) {
    if (!text)
        return []
    let shown = text
    if (mac)
        shown = shown.split("+").map(part => ({ "Ctrl": "⌘", "Alt": "⌥", "Shift": "⇧", "Meta": "⌃" })[part] ?? part).join("+")
    if (shown === "+")
        return ["+"]
    if (shown.endsWith("++"))
        return shown.slice(0, -2).split("+").concat(["+"])
    return shown.split("+")
}

// What a fade field writes for its text: the typed number, else what it showed before the edit,
// else 1000.
function fadeValue(text, before) {
    const typed = parseInt(text, 10)
    if (text.length > 0 && !isNaN(typed))
        return typed
    const shown = parseInt(before, 10)
    return isNaN(shown) ? 1000 : shown
}

// A value with 3 decimals below 1, 2 below 10, 1 below 100 and none from 100 on; negative values
// keep 3.
function decimals(value) {
    if (value < 1)
        return value.toFixed(3)
    if (value < 10)
        return value.toFixed(2)
    if (value < 100)
        return value.toFixed(1)
    return value.toFixed(0)
}
