// SLComboBox as a person sees it: as wide as it makes itself, its longest entry, chosen with
// clicks, shows whole and ends just short of the indicator instead of an indicator's width before
// it; and given new texts (as a language change gives them) it shows the choice in force: the one
// its binding names, evaluated anew, and without a binding the entry it showed, where the entries
// are as many as before; its binding still follows what it names.
import QtQuick
import QtTest
import ".."

Rectangle {
    id: root

    width: 400
    height: 300
    color: SLStyle.backgroundColor

    property var texts: ["Normal", "Multiply", "Screen"]
    property int chosen: 1

    SLComboBox {
        id: box
        x: 10
        y: 10
        model: ["Short", "A much longer entry", "Mid entry"]
    }
    SLComboBox { id: bound; y: 80; model: root.texts; currentIndex: root.chosen }
    SLComboBox { id: unbound; y: 130; model: root.texts }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function init() {
            root.texts = ["Normal", "Multiply", "Screen"]
            root.chosen = 1
            unbound.currentIndex = 2
        }

        function test_newTextsKeepTheChoiceInForce() {
            root.texts = ["Normal", "Multiplicar", "Trama"]
            compare(bound.currentIndex, 1)
            compare(bound.displayText, "Multiplicar")
            compare(unbound.currentIndex, 2)
            compare(unbound.displayText, "Trama")
            root.chosen = 2
            compare(bound.currentIndex, 2, "the binding still follows")
        }

        function test_otherEntriesStartAtTheFirstWithoutABinding() {
            root.texts = ["One", "Two"]
            compare(bound.currentIndex, 1)
            compare(unbound.currentIndex, 0)
        }

        function test_theLongestEntryEndsNextToTheIndicator() {
            mouseClick(box)
            tryVerify(() => box.popup.opened, 5000)
            const list = box.popup.contentItem
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(1)) !== null && entry.height > 0, 5000)
            waitForRendering(list)
            mouseClick(entry)
            tryVerify(() => !box.popup.visible, 5000)
            compare(box.currentIndex, 1)
            // In the list it shows whole too, in the heavier weight of the current entry.
            mouseClick(box)
            tryVerify(() => box.popup.opened, 5000)
            tryVerify(() => (entry = list.itemAtIndex(1)) !== null && entry.height > 0, 5000)
            verify(entry.implicitContentWidth <= entry.availableWidth,
                   "the entry is cut in the list: " + entry.implicitContentWidth + " in " + entry.availableWidth)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !box.popup.visible, 5000)
            const text = box.contentItem
            verify(!text.truncated, "the entry is cut: " + text.paintedWidth + " in " + text.width)
            const textEnd = text.x + text.leftPadding + text.contentWidth
            const gap = box.indicator.x - textEnd
            verify(gap >= 0, "the entry runs under the indicator by " + -gap)
            verify(gap < box.indicator.width, "a blank of " + gap + " before the indicator of " + box.indicator.width)
        }
    }
}
