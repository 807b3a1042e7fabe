// Where the main window puts a tool window, for screens and main windows of several sizes and
// places: with room for its frame, wholly on the screen and clear of the main window's button
// columns wherever the screen leaves room, beside the main window where it can be, and where no
// clear place exists, the place that covers the least of the columns.
import QtQuick
import QtTest
import "../ToolWindowPlace.js" as ToolWindowPlace

TestCase {
    name: "ToolWindowPlace"

    readonly property var screen: ({ x: 0, y: 0, width: 1920, height: 1080 })

    // The button columns of a main window at (x, y) of width by height as the main view lays them
    // out: the main menu down the left, 52 wide under the 28-pixel title bar; the quick menu's five
    // buttons 40 wide, 10 from the right and the bottom.
    function columns(x, y, width, height) {
        return [{ x: x + 1, y: y + 29, width: 52, height: height - 30 },
                { x: x + width - 51, y: y + height - 235, width: 40, height: 224 }]
    }
    function main(x, y, width, height) {
        return { x: x, y: y, width: width, height: height }
    }

    // A main window of 1442 by 840 is what a first start shows (1440 by 810 inside its frame). The
    // room kept for a tool window's frame is 4 at the sides, 30 above and 8 below.
    function test_place_data() {
        const motion = { width: 520, height: 810 }
        const effect = { width: 481, height: 810 }
        return [
            { tag: "beside on the right where there is room", area: screen, main: main(0, 100, 1000, 840),
              size: motion, side: "right", x: 1000, y: 130 },
            { tag: "on the left where the right has no room", area: screen, main: main(600, 100, 1000, 840),
              size: motion, side: "right", x: 600 - 4 - 520, y: 130 },
            { tag: "moved up where its frame would end below the screen", area: screen,
              main: main(0, 400, 1000, 840), size: effect, side: "right", x: 1000, y: 1080 - 8 - 810 },
            // The main window of a first start on a common screen leaves no room beside it.
            { tag: "over the main window, left of its right-hand column", area: screen,
              main: main(0, 240, 1442, 840), size: motion, side: "right", x: 1391 - 4 - 520, y: 1080 - 8 - 810 },
            { tag: "partly beside, right of the column", area: screen, main: main(0, 240, 1442, 840),
              size: effect, side: "right", x: 1391 + 40 + 4, y: 1080 - 8 - 810 },
            { tag: "against the screen's edge, above the quick menu", area: screen, main: main(0, 240, 1442, 840),
              size: { width: 520, height: 600 }, side: "right", x: 1920 - 4 - 520, y: 845 - 8 - 600 },
            { tag: "on a second screen, over its main window", area: { x: 1920, y: 0, width: 1920, height: 1080 },
              main: main(1920, 240, 1442, 840), size: motion, side: "right", x: 1920 + 1391 - 4 - 520,
              y: 1080 - 8 - 810 },
            { tag: "against the screen's right edge while the columns are hidden", area: screen,
              main: main(0, 240, 1442, 840), size: motion, side: "right", hidden: true, x: 1920 - 4 - 520,
              y: 1080 - 8 - 810 },
            { tag: "centred where the middle has room", area: screen, main: main(0, 240, 1442, 840),
              size: { width: 800, height: 600 }, side: "centre", x: 321, y: 360 },
            // Wider than the room between the columns: beside the left one and above the quick menu.
            { tag: "centred window moved clear of both columns", area: screen, main: main(0, 240, 1000, 840),
              size: { width: 980, height: 600 }, side: "centre", x: 53 + 4, y: 845 - 8 - 600 },
            // No place clears the main menu: the window covers the least of it (at the top right,
            // where the menu starts below the main window's title bar), and none of the quick menu.
            { tag: "as little over the columns as may be where no place is clear", area: screen,
              main: main(0, 240, 1442, 840), size: { width: 1900, height: 600 }, side: "centre",
              x: 1920 - 4 - 1900, y: 30 },
            { tag: "at the top left of a screen it is larger than", area: screen, main: main(0, 240, 1442, 840),
              size: { width: 2000, height: 1200 }, side: "centre", x: 4, y: 30 },
        ]
    }

    function test_place(data) {
        const m = data.main
        const at = ToolWindowPlace.place(data.area, m, data.size, data.side, 30,
                                         data.hidden ? [] : columns(m.x, m.y, m.width, m.height))
        compare(at.x, data.x, "x")
        compare(at.y, data.y, "y")
    }
}
