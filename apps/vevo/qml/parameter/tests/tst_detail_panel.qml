// The detail panel over real panels (made by the test program as "panels"): which sections each
// kind of connection shows, the rules of the weight, smoothing and speed fields, and a real click
// on the plot that adds a point, drags it and is undone.
import QtQuick
import QtTest
import ".."

Item {
    id: window

    width: 420
    height: 900

    ParameterDetailPanel {
        id: panel
        width: 400
        onCurveEditorCompleted: area => {
            if (detailItem)
                panels.attach(area, detailItem)
        }
    }

    TestCase {
        name: "ParameterDetailPanel"
        when: windowShown

        function child(name) {
            const found = findChild(panel, name)
            verify(found, name)
            return found
        }

        function polishPending(item) {
            if (isPolishScheduled(item))
                return true
            for (let i = 0; i < item.children.length; ++i) {
                if (polishPending(item.children[i]))
                    return true
            }
            return false
        }

        // Waits until the layouts have placed every section the detail item shows.
        function settle() {
            tryVerify(() => !polishPending(panel), 5000, "the layouts settle")
        }

        // Replaces the field's text by typing, as the user would.
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_sectionsFollowTheKind_data() {
            return [
                { tag: "tracking", kind: "tracking", shown: ["separator", "weightSection", "delaySection", "invertSwitch", "curveSection"],
                  hidden: ["repeatSection", "speedSection"] },
                { tag: "automation", kind: "automation", shown: ["separator", "repeatSection", "speedSection"],
                  hidden: ["weightSection", "delaySection", "invertSwitch", "curveSection"] },
                { tag: "physics", kind: "physics", shown: ["separator", "weightSection"],
                  hidden: ["delaySection", "repeatSection", "speedSection", "invertSwitch", "curveSection"] },
            ]
        }

        function test_sectionsFollowTheKind(data) {
            panel.detailItem = panels.make(data.kind)
            for (const name of data.shown)
                compare(child(name).visible, true, name)
            for (const name of data.hidden)
                compare(child(name).visible, false, name)
            panel.detailItem = null
            compare(panel.visible, false)
        }

        function test_theWeightField_data() {
            return [
                { tag: "above 200", text: "250", value: 2, shown: "200" },
                { tag: "empty", text: "", value: 1, shown: "" },
                { tag: "a number", text: "35", value: 0.35, shown: "35" },
            ]
        }

        function test_theWeightField(data) {
            panel.detailItem = panels.make("physics")
            type(panel.weightField, data.text)
            fuzzyCompare(panel.detailItem.weight, data.value, 1e-5)
            compare(panel.weightField.text, data.shown)
        }

        function test_theDelayField_data() {
            return [
                { tag: "above 100", text: "150", value: 1, stored: 0.99, shown: "100" },
                { tag: "empty takes the value shown before", text: "", value: 0.4, stored: 0.4, shown: "" },
                { tag: "a number", text: "25", value: 0.25, stored: 0.25, shown: "25" },
            ]
        }

        function test_theDelayField(data) {
            panel.detailItem = panels.make("tracking")
            panel.detailItem.delay = 0.4
            type(panel.delayField, data.text)
            fuzzyCompare(panel.detailItem.delay, data.value, 1e-5)
            fuzzyCompare(panels.storedDelay(panel.detailItem), data.stored, 1e-5)
            compare(panel.delayField.text, data.shown)
            compare(panel.delayField.placeholderText, "40")
        }

        function test_theSpeedField_data() {
            return [
                { tag: "below 100", text: "50", value: 100, error: true },
                { tag: "empty", text: "", value: 3245, error: true },
                { tag: "a number", text: "1500", value: 1500, error: false },
            ]
        }

        function test_theSpeedField(data) {
            panel.detailItem = panels.make("automation")
            type(panel.speedField, data.text)
            compare(panel.detailItem.speed, data.value)
            compare(panel.speedField.text, data.text)
            compare(panel.speedError.visible, data.error)
            compare(panel.speedFrame.visible, data.error)
        }

        function test_theInvertSwitchFollowsEachDetailItem() {
            const first = panels.make("tracking")
            first.invert = false
            panel.detailItem = first
            settle()
            mouseClick(panel.invertSwitch)
            compare(first.invert, true)
            const other = panels.make("physics")
            panel.detailItem = other
            compare(panel.invertSwitch.checked, false)
            panel.detailItem = first
            compare(panel.invertSwitch.checked, true)
        }

        function test_theArrowKeysAndTheNumericFieldsMoveThePickedPoint() {
            const detail = panels.make("tracking")
            panel.detailItem = detail
            const area = child("curveArea")
            settle()
            mouseClick(area, 53 + 128, 275 - 128, Qt.LeftButton)
            compare(detail.curveEditor.selectedIndex, 1)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Up)
            fuzzyCompare(panels.points(detail)[1].x, 0.51, 1e-4)
            fuzzyCompare(panels.points(detail)[1].y, 0.51, 1e-4)

            const xField = child("curveXField")
            type(xField, "30")
            keyClick(Qt.Key_Return)
            fuzzyCompare(panels.points(detail)[1].x, 0.3, 1e-4)
            // The vertical field takes the parameter's own units.
            const yField = child("curveYField")
            type(yField, "0")
            keyClick(Qt.Key_Return)
            fuzzyCompare(detail.curveEditor.selectedY, 0, 1e-4)
            // Each field records a state, the arrow keys none: two undos bring back where the click
            // put the point.
            area.forceActiveFocus()
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(panels.points(detail).length, 3)
            fuzzyCompare(panels.points(detail)[1].x, 0.5, 1e-4)
        }

        function test_theMenuAndTheTypeButtonsDriveTheCurveEditor() {
            const detail = panels.make("tracking")
            panel.detailItem = detail
            const editor = detail.curveEditor
            editor.snapEnabled = false
            settle()
            mouseClick(child("curveArea"), 53 + 64, 275 - 64, Qt.LeftButton)
            compare(child("linearButton").parent.enabled, true)
            mouseClick(panel.bezierButton)
            compare(editor.bezierMode, true)
            compare(panel.bezierButton.checked, true)
            compare(panel.linearButton.checked, false)

            mouseClick(panel.curveMenuButton)
            tryCompare(panel.curveMenu, "opened", true)
            // Dark from its top to its bottom, its separators and the gaps beside them too.
            const drawnMenu = panel.curveMenu.contentItem.parent
            waitForRendering(drawnMenu)
            const menuPicture = grabImage(drawnMenu)
            for (let y = 4; y < menuPicture.height - 4; ++y) {
                const shade = Qt.color(String(menuPicture.pixel(4, y)))
                verify(shade.r < 0.5 && shade.g < 0.5 && shade.b < 0.5, "a light line at " + y + ": " + shade)
            }
            compare(panel.snapItem.text, "スナップを有効化")
            mouseClick(panel.snapItem)
            compare(editor.snapEnabled, true)
            tryCompare(panel.curveMenu, "visible", false)
            compare(panel.snapItem.text, "スナップを無効化")

            mouseClick(panel.curveMenuButton)
            tryCompare(panel.curveMenu, "opened", true)
            mouseClick(panel.resetItem)
            tryCompare(panel.curveMenu, "visible", false)
            compare(panels.points(detail).length, 2)
        }

        // The type buttons act on the picked point, and with none picked on the whole curve; the
        // button of the type every segment has is lit.
        function test_theTypeButtonsChangeThePickedPointOrTheWholeCurve() {
            const detail = panels.make("tracking")
            panel.detailItem = detail
            const editor = detail.curveEditor
            const area = child("curveArea")
            settle()
            compare(editor.selectedIndex, -1)
            compare(panel.linearButton.checked, true, "a straight curve")
            // Two more points, each picked by its click; the right click on the second removes it
            // and leaves none picked.
            mouseClick(area, 53 + 64, 275 - 64, Qt.LeftButton)
            mouseClick(area, 53 + 192, 275 - 192, Qt.LeftButton)
            compare(panels.points(detail).length, 4)
            mouseClick(area, 53 + 192, 275 - 192, Qt.RightButton)
            compare(panels.points(detail).length, 3)
            compare(editor.selectedIndex, -1)

            compare(child("stepButton").parent.enabled, true)
            mouseClick(panel.stepButton)
            compare(panels.types(detail).slice(0, 2), [2, 2], "every segment steps")
            compare(panel.stepButton.checked, true)
            compare(panel.linearButton.checked, false)
            mouseClick(panel.invertStepButton)
            compare(panels.types(detail).slice(0, 2), [3, 3])

            // The inner point picked: only its segment changes.
            mouseClick(area, 53 + 64, 275 - 64, Qt.LeftButton)
            compare(editor.selectedIndex, 1)
            mouseClick(panel.bezierButton)
            compare(panels.types(detail).slice(0, 2), [3, 4])
            compare(panel.bezierButton.checked, true)
            compare(panel.invertStepButton.checked, false)
            // The last point starts no segment: its type stays, and with it picked the buttons rest.
            compare(panels.types(detail)[2], 0)
            mouseClick(area, 53 + 256, 275 - 256, Qt.LeftButton)
            compare(editor.selectedIndex, 2)
            compare(child("stepButton").parent.enabled, false)
        }

        function test_theRepeatButtonsChooseTheWave() {
            panel.detailItem = panels.make("automation")
            settle()
            mouseClick(panel.repeatButton)
            compare(panel.detailItem.repeatMode, true)
            compare(panel.repeatButton.checked, true)
            compare(panel.loopButton.checked, false)
            mouseClick(panel.loopButton)
            compare(panel.detailItem.breathMode, true)
            compare(panel.loopButton.checked, true)
            compare(panel.repeatButton.checked, false)
        }

        function test_aClickOnThePlotAddsAPointTheDragMovesItAndUndoTakesBoth() {
            const detail = panels.make("tracking")
            panel.detailItem = detail
            const area = child("curveArea")
            settle()
            // The shared painter draws in the area: its background at the corner, the plot inside.
            waitForRendering(window)
            const origin = area.mapToItem(window, 0, 0)
            const picture = grabImage(window)
            compare(String(picture.pixel(origin.x + 10, origin.y + 10)), "#222222")
            compare(String(picture.pixel(origin.x + 60, origin.y + 25)), "#343434")

            // (0.5, 0.25) in curve space, then dragged to (0.75, 0.5).
            mousePress(area, 53 + 128, 275 - 64, Qt.LeftButton)
            mouseMove(area, 53 + 160, 275 - 96, -1, Qt.LeftButton)
            mouseMove(area, 53 + 192, 275 - 128, -1, Qt.LeftButton)
            mouseRelease(area, 53 + 192, 275 - 128, Qt.LeftButton)
            let points = panels.points(detail)
            compare(points.length, 3)
            fuzzyCompare(points[1].x, 0.75, 1e-4)
            fuzzyCompare(points[1].y, 0.5, 1e-4)
            compare(detail.curveEditor.selectedIndex, 1)
            compare(child("curveXField").visible, true)
            compare(child("curveXField").text, "75")
            compare(panel.linearButton.checked, true)

            keyClick(Qt.Key_Z, Qt.ControlModifier)
            points = panels.points(detail)
            compare(points.length, 2)
            keyClick(Qt.Key_Y, Qt.ControlModifier)
            compare(panels.points(detail).length, 3)

            // A right click on the point removes it.
            mouseClick(area, 53 + 192, 275 - 128, Qt.RightButton)
            compare(panels.points(detail).length, 2)
        }
    }
}
