// The model strip over a real strip context of a scene with three models: the selection gestures,
// the next-model step, drag reordering and the delete menu, locked and unlocked.
import QtQuick
import QtTest
import ".."

Item {
    id: root

    width: 400
    height: 120

    SceneModelStrip {
        id: modelStrip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: implicitHeight
        context: sceneModelContext
    }

    TestCase {
        name: "SceneModelStrip"
        when: windowShown

        function icon(row) { return findChild(modelStrip, "sceneModelIcon" + row) }

        function selectedRows() {
            const rows = []
            for (let row = 0; row < modelStrip.count; ++row) {
                if (icon(row).selected)
                    rows.push(row)
            }
            return rows
        }

        function order() {
            const ids = []
            for (let row = 0; row < modelStrip.count; ++row)
                ids.push(icon(row).model.modelId)
            return ids
        }

        function init() {
            strip.refill()
            modelStrip.locked = false
            tryCompare(modelStrip, "count", 3)
            waitForRendering(modelStrip)
        }

        function test_clicksSelectOneAddOrARange() {
            compare(modelStrip.visible, true)
            const cases = [
                { click: 1, modifiers: Qt.NoModifier, rows: [1] },
                { click: 2, modifiers: Qt.ControlModifier, rows: [1, 2] },
                { click: 2, modifiers: Qt.ControlModifier, rows: [1] },
                // Ctrl on the only selected model keeps it.
                { click: 1, modifiers: Qt.ControlModifier, rows: [1] },
                { click: 0, modifiers: Qt.NoModifier, rows: [0] },
                { click: 2, modifiers: Qt.ShiftModifier, rows: [0, 1, 2] },
            ]
            for (const c of cases) {
                mouseClick(icon(c.click), 26, 26, Qt.LeftButton, c.modifiers)
                tryVerify(() => JSON.stringify(selectedRows()) === JSON.stringify(c.rows), 5000,
                          "click " + c.click + " with " + c.modifiers + ": " + JSON.stringify(selectedRows()))
            }
        }

        function test_nextModelWrapsAround() {
            mouseClick(icon(1), 26, 26)
            modelStrip.selectNext()
            tryVerify(() => JSON.stringify(selectedRows()) === "[2]")
            modelStrip.selectNext()
            tryVerify(() => JSON.stringify(selectedRows()) === "[0]")
        }

        function test_dragOntoAnotherIconReorders() {
            const before = order()
            const from = icon(0)
            mousePress(from, 26, 26)
            for (let step = 1; step <= 12; ++step)
                mouseMove(from, 26 + step * 10, 26)
            mouseRelease(from, 26 + 120, 26)
            tryVerify(() => order()[2] === before[0], 5000, JSON.stringify(order()))
            compare(order()[0], before[1])
            compare(order()[1], before[2])

            // A drag released off every icon leaves the order and puts the icon back.
            const kept = order()
            const again = icon(1)
            mousePress(again, 26, 26)
            for (let step = 1; step <= 6; ++step)
                mouseMove(again, 26, 26 - step * 10)
            mouseRelease(again, 26, -40)
            compare(order(), kept)
            tryCompare(icon(1).children[0], "x", 0)
        }

        function test_deleteMenuRemovesTheSelectionUnlessLocked() {
            mouseClick(icon(0), 26, 26)
            // Right-click on an unselected model selects it alone and opens the menu.
            mouseClick(icon(2), 26, 26, Qt.RightButton)
            tryVerify(() => JSON.stringify(selectedRows()) === "[2]")
            const item = findChild(modelStrip, "deleteModelsItem")
            verify(item)
            tryCompare(item, "visible", true)
            compare(item.enabled, true)
            mouseClick(item)
            tryCompare(modelStrip, "count", 2)

            modelStrip.locked = true
            mouseClick(icon(0), 26, 26, Qt.RightButton)
            tryCompare(item, "visible", true)
            compare(item.enabled, false)
            mouseClick(item)
            compare(modelStrip.count, 2)
            keyClick(Qt.Key_Escape)
            tryCompare(item, "visible", false)

            // With one model left the strip hides.
            modelStrip.locked = false
            mouseClick(icon(1), 26, 26, Qt.RightButton)
            tryCompare(item, "visible", true)
            mouseClick(item)
            tryCompare(modelStrip, "count", 1)
            compare(modelStrip.visible, false)
        }
    }
}
