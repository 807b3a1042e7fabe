// The adjuster row and panel over real row objects (made by the test program as "rows").
import QtQuick
import QtTest
import ".."

Item {
    id: window

    width: 800
    height: 400

    AdjusterItem {
        id: row
        width: 800
    }
    AdjusterItem {
        id: otherRow
        y: 40
        width: 800
    }
    AdjusterPanel {
        id: panel
        y: 100
        width: 800
        height: 300
    }

    TestCase {
        name: "AdjusterRow"
        when: windowShown

        function fieldOf(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        // Replaces the field's text by typing, as the user would.
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_setWritesTheLiveValueAsTheMinimumOrNothingFromTheWrongSide() {
            const yaw = rows.make(2, "Yaw")
            row.adjusterItem = yaw
            compare(row.setMinButton.visible, true)
            rows.feed(yaw, -12)
            mouseClick(row.setMinButton)
            fuzzyCompare(yaw.min, -12, 1e-4)
            rows.feed(yaw, 18)
            mouseClick(row.setMaxButton)
            fuzzyCompare(yaw.max, 18, 1e-4)
            // Above the neutral value a new minimum makes no sense: nothing changes.
            mouseClick(row.setMinButton)
            fuzzyCompare(yaw.min, -12, 1e-4)
            compare(row.minField.text, "-12.0")
            mouseClick(row.resetButton)
            fuzzyCompare(yaw.min, yaw.defaultMin, 1e-4)
            fuzzyCompare(yaw.max, yaw.defaultMax, 1e-4)
        }

        function test_theMinimumField_data() {
            return [
                { tag: "a number", text: "-10.5", expected: -10.5 },
                { tag: "a number with a leading point", text: "-.5", expected: -0.5 },
                { tag: "empty", text: "", expected: -30 },
                { tag: "a lone sign", text: "-", expected: -30 },
                { tag: "a decimal comma", text: "-10,5", expected: -30 },
            ]
        }

        function test_theMinimumField(data) {
            const yaw = rows.make(2, "Yaw")
            row.adjusterItem = yaw
            yaw.min = -20
            type(row.minField, data.text)
            compare(row.minField.text, data.text, "the typing stays while the field has focus")
            fuzzyCompare(yaw.min, data.expected, 1e-4)
            if (data.expected === -30)
                fuzzyCompare(rows.lowerScale(yaw), 1, 1e-6)
            row.forceActiveFocus()
            compare(row.minField.text, yaw.min.toFixed(1), "without focus the field shows the minimum")
        }

        function test_foundAndWrappingRowsOfferNoSettingButKeepTheColumns_data() {
            return [
                { tag: "FaceFound", id: "FaceFound" },
                { tag: "HandLeftFound", id: "HandLeftFound" },
                { tag: "a wrapping angle", id: "HandLeftAngleX" },
            ]
        }

        function test_foundAndWrappingRowsOfferNoSettingButKeepTheColumns(data) {
            row.adjusterItem = rows.make(1, "Yaw")
            otherRow.adjusterItem = rows.make(1, data.id)
            for (const name of ["setMinButton", "minField", "maxField", "setMaxButton"])
                compare(fieldOf(otherRow, name).visible, false, name)
            compare(otherRow.resetButton.visible, true)
            waitForRendering(otherRow)
            compare(otherRow.slider.mapToItem(window, 0, 0).x, row.slider.mapToItem(window, 0, 0).x)
            compare(otherRow.slider.width, row.slider.width)
            compare(fieldOf(otherRow, "nameText").text, data.id)
        }

        function test_onlyTheMinimumOfAnOpennessCanBeSet() {
            row.adjusterItem = rows.make(8, "HandLeftOpen")
            compare(row.setMinButton.visible, true)
            compare(row.minField.visible, true)
            compare(row.maxField.visible, false)
            compare(row.setMaxButton.visible, false)
        }

        function test_theProgramsResourcesHoldThePanelWithItsControls() {
            const component = Qt.createComponent("qrc:/qml/camera/AdjusterPanel.qml")
            compare(component.status, Component.Ready, component.errorString())
            const built = component.createObject(window, { adjuster: [rows.make(1, "Yaw")] })
            verify(built)
            built.destroy()
        }

        function test_thePanelListsOneRowPerObject() {
            panel.adjuster = [rows.make(1, "FaceFound"), rows.make(2, "Yaw"), rows.make(3, "Pitch")]
            const list = findChild(panel, "adjusterList")
            verify(list)
            compare(list.count, 3)
            tryVerify(function() { return list.itemAtIndex(1) !== null })
            const second = list.itemAtIndex(1)
            compare(second.height, 58)
            compare(second.children[0].adjusterItem.id, "Yaw")
            compare(second.children[0].height, 40)
        }
    }
}
