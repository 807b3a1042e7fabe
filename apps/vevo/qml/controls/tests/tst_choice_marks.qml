// The chosen radio button, the switch that is on and the selected tab of the join window are the
// ones drawn in the accent colour, and the mark moves with a click: the other radio button, the
// switch that is off and the other tab show none of it.
import QtQuick
import QtTest
import ".."
import "../../collaboration"

Rectangle {
    id: window

    width: 400
    height: 600
    color: SLStyle.backgroundColor

    Column {
        x: 10
        y: 10
        spacing: 10
        SLRadioButton { id: first; objectName: "first"; text: "First"; checked: true }
        SLRadioButton { id: second; objectName: "second"; text: "Second" }
        SLSwitch { id: lit; objectName: "lit"; text: "On"; checked: true }
        SLSwitch { id: dark; objectName: "dark"; text: "Off" }
    }
    CollaborationJoinForm {
        id: join
        y: 180
        width: 360
        height: 400
    }

    TestCase {
        name: "ChoiceMarks"
        when: windowShown

        function near(a, b) {
            return Math.abs(a.r - b.r) < 0.06 && Math.abs(a.g - b.g) < 0.06 && Math.abs(a.b - b.b) < 0.06
        }
        // The pixels of `item`'s picture in the accent colour or its darker shade (that of a
        // chosen button's face).
        function accentPixels(item) {
            const image = grabImage(window)
            const at = item.mapToItem(window, 0, 0)
            let count = 0
            for (let x = Math.floor(at.x); x < at.x + item.width; ++x) {
                for (let y = Math.floor(at.y); y < at.y + item.height; ++y) {
                    const c = image.pixel(x, y)
                    if (near(c, SLStyle.accentColor) || near(c, Qt.darker(SLStyle.accentColor, 1.5)))
                        ++count
                }
            }
            return count
        }

        function click(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function marked(chosen, other) {
            tryVerify(() => accentPixels(chosen) > 20, 5000, chosen.parent.objectName + "/" + chosen.objectName + " is not marked")
            compare(accentPixels(other), 0, other.parent.objectName + "/" + other.objectName + " is marked")
        }

        function test_theChosenRadioButtonIsMarked() {
            marked(first.indicator, second.indicator)
            click(second)
            tryCompare(second, "checked", true)
            marked(second.indicator, first.indicator)
        }

        function test_theSwitchThatIsOnIsMarked() {
            marked(lit.indicator, dark.indicator)
            click(dark)
            click(lit)
            tryCompare(lit, "checked", false)
            marked(dark.indicator, lit.indicator)
        }

        function test_theSelectedTabIsMarked() {
            join.createRoom = true
            marked(join.createTab, join.joinTab)
            join.createRoom = false
            marked(join.joinTab, join.createTab)
        }
    }
}
