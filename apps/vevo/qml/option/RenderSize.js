// The render size derived from print settings, stored in the main window's settings: a paper in
// millimetres at a resolution in dots per inch, kept within 100 to 9999 pixels a side.
.pragma library

// 0 when stored, 1 when a side would be 10000 pixels or more, -1 when one would be below 100;
// a refused size changes nothing. Arguments of 0 or less take the stored value.
function fromPrint(settings, widthMm, heightMm, dpi) {
    const w = widthMm > 0 ? widthMm : settings.printWidthMm
    const h = heightMm > 0 ? heightMm : settings.printHeightMm
    const d = dpi > 0 ? dpi : settings.printDpi
    const width = Math.floor(w * d / 25.4 + 0.5)
    const height = Math.floor(h * d / 25.4 + 0.5)
    if (width >= 10000 || height >= 10000)
        return 1
    if (width < 100 || height < 100)
        return -1
    settings.printWidthMm = w
    settings.printHeightMm = h
    settings.printDpi = d
    settings.renderWidth = width
    settings.renderHeight = height
    return 0
}

// A field's number, or `fallback` when it is empty, not a number or below `minimum`.
function sizeOr(text, minimum, fallback) {
    const value = parseInt(text, 10)
    return isNaN(value) || value < minimum ? fallback : value
}
