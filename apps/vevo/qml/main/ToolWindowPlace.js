// Where a tool window goes beside or over the main window: wholly on the screen and clear of the
// main window's button columns, so that no click meant for a button lands in the tool window.
.pragma library

// Room kept around a tool window for the frame a window manager puts around it once shown (openbox
// draws 1 pixel at the sides, a title bar of 20 above and 5 below): that frame must lie on the
// screen and off the button columns too.
var frame = { left: 4, top: 30, right: 4, bottom: 8 }

// The place {x, y} of a tool window of `size` {width, height} beside or over the main window
// `main` {x, y, width, height} on a screen whose area is `area` {x, y, width, height}, clear of
// the rectangles `keepClear` (the main window's button columns, in the same coordinates). `side`
// is where it is meant to go: "right", beside the main window `top` pixels below its top (else
// beside it on the left), or "centre", over the middle of the main window. The place and the size
// are those of the window without its frame.
//
// The first place meant for it that lies in the area and leaves the rectangles free; else, among
// the places in the area that leave them free, the nearest to the first place meant (over the
// main window's middle, say, or partly beside it); and where no place in the area leaves them free
// (the window is wider than any room they leave), the place in the area that covers the least of
// them, the nearest of those. A window larger than the area goes to the area's top or left edge;
// the caller shrinks it there.
function place(area, main, size, side, top, keepClear) {
    const wanted = side === "right"
        ? [{ x: main.x + main.width, y: main.y + top }, { x: main.x - size.width - frame.right, y: main.y + top }]
        : [{ x: Math.round(main.x + (main.width - size.width) / 2),
             y: Math.round(main.y + (main.height - size.height) / 2) }]
    // The rectangles that the window's top left corner must leave free.
    const clear = keepClear.map(rect => ({ left: rect.x - frame.right, top: rect.y - frame.bottom,
                                          right: rect.x + rect.width + frame.left,
                                          bottom: rect.y + rect.height + frame.top }))
    const minX = area.x + frame.left
    const minY = area.y + frame.top
    const maxX = Math.max(minX, area.x + area.width - frame.right - size.width)
    const maxY = Math.max(minY, area.y + area.height - frame.bottom - size.height)
    const covered = (x, y) => clear.reduce((sum, rect) => {
        const across = Math.min(x + size.width, rect.right) - Math.max(x, rect.left)
        const down = Math.min(y + size.height, rect.bottom) - Math.max(y, rect.top)
        return sum + (across > 0 && down > 0 ? across * down : 0)
    }, 0)
    const inArea = point => point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY
    for (const point of wanted) {
        if (inArea(point) && covered(point.x, point.y) === 0)
            return { x: point.x, y: point.y }
    }
    // The nearest place lies against an edge of the area or of a rectangle on each axis, unless it
    // keeps the wanted coordinate there.
    const first = wanted[0]
    const xs = [first.x, minX, maxX]
    const ys = [first.y, minY, maxY]
    for (const rect of clear) {
        xs.push(rect.left - size.width, rect.right)
        ys.push(rect.top - size.height, rect.bottom)
    }
    let best = null
    for (const candidateX of xs) {
        const x = Math.min(Math.max(candidateX, minX), maxX)
        for (const candidateY of ys) {
            const y = Math.min(Math.max(candidateY, minY), maxY)
            const cover = covered(x, y)
            const distance = Math.hypot(x - first.x, y - first.y)
            if (!best || cover < best.cover || (cover === best.cover && distance < best.distance))
                best = { x: x, y: y, cover: cover, distance: distance }
        }
    }
    return { x: best.x, y: best.y }
}
