// The options window over the real options context: the user name's limit, the render size from
// print settings with its refusals and fall-backs, the custom size entry, and every page shown.
import QtQuick
import QtTest
import SLContext 1.0
import "../../controls"
import ".."

Item {
    id: root

    AppOptionWindow {
        id: window
    }

    TestCase {
        name: "OptionWindow"
        when: windowShown

        readonly property var stored: SLSettings.mainWindow

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function option() { return findNamed(window.contentItem, "appOption") }
        function pick(boxName, index) {
            const box = findNamed(window.contentItem, boxName)
            box.currentIndex = index
            box.activated(index)
            return box
        }
        function closeDialogs() {
            option().tooLargeDialog.close()
            option().tooSmallDialog.close()
        }
        function printMode() {
            stored.renderSizeFixed = true
            stored.renderSizeFromPrint = true
            stored.printDpi = 300
            stored.printWidthMm = 297
            stored.printHeightMm = 210
            option().selectRenderSize()
            option().selectPrint()
        }

        function init() {
            window.show()
            window.requestActivate()
            tryVerify(() => window.active)
        }
        function cleanup() {
            closeDialogs()
        }

        function test_aLongUserNameIsCutAndWarned() {
            const field = findNamed(window.contentItem, "userNameField")
            const warning = findNamed(window.contentItem, "userNameWarning")
            field.forceActiveFocus()
            tryVerify(() => field.activeFocus)
            // As typed: each edit hands the whole text over.
            field.text = "abcdefghijklmnopqrst"
            field.textEdited()
            compare(VevoGui.optionContext.defaultUserName, "abcdefghijklmnop")
            verify(warning.visible)
            field.text = "abcdefghijklmnop"
            field.textEdited()
            verify(!warning.visible)
            compare(VevoGui.optionContext.defaultUserName, "abcdefghijklmnop")
            field.focus = false
        }

        function test_a4At600IsTakenAnd1200FallsBackTo600() {
            printMode()
            verify(findNamed(window.contentItem, "printColumn").visible)
            pick("paperBox", 0)
            pick("dpiBox", 4)
            compare(stored.printDpi, 600)
            compare(stored.renderWidth, 7016)
            compare(stored.renderHeight, 4961)
            pick("dpiBox", 5)
            verify(option().tooLargeDialog.visible)
            compare(stored.printDpi, 600)
            compare(stored.renderWidth, 7016)
            compare(findNamed(window.contentItem, "dpiBox").currentIndex, 4)
        }

        function test_customMillimetresAt72() {
            printMode()
            pick("dpiBox", 0)
            pick("paperBox", 10)
            verify(!stored.usingPrintPresets)
            verify(findNamed(window.contentItem, "millimetreRow").visible)
            const width = findNamed(window.contentItem, "printWidthField")
            const height = findNamed(window.contentItem, "printHeightField")
            width.text = "50"
            height.text = "50"
            findNamed(window.contentItem, "millimetreApply").clicked()
            compare(stored.renderWidth, 142)
            compare(stored.renderHeight, 142)
            width.text = "30"
            findNamed(window.contentItem, "millimetreApply").clicked()
            verify(option().tooSmallDialog.visible)
            compare(stored.printWidthMm, 50)
            compare(stored.renderWidth, 142)
            compare(width.text, "50")
        }

        function test_anUnlistedFixedSizeIsCustom() {
            stored.renderSizeFromPrint = false
            stored.renderSizeFixed = true
            stored.renderWidth = 1280
            stored.renderHeight = 720
            option().selectRenderSize()
            const box = findNamed(window.contentItem, "renderSizeBox")
            compare(box.currentText, "カスタム解像度")
            verify(findNamed(window.contentItem, "customSizeRow").visible)
            pick("renderSizeBox", 2)
            compare(stored.renderWidth, 1080)
            compare(stored.renderHeight, 1920)
            pick("renderSizeBox", 0)
            verify(!stored.renderSizeFixed)
            verify(!findNamed(window.contentItem, "customSizeRow").visible)
        }

        function test_theWindRowsFollowTheirBoxAndKeepTheValues() {
            const context = VevoGui.optionContext
            context.windEnabled = true
            context.windStrength = 0.5
            const row = findNamed(window.contentItem, "windStrengthRow")
            verify(row.visible)
            context.windEnabled = false
            verify(!row.visible)
            compare(context.windStrength, 0.5)
        }

        function test_everyPageCanBeShown_data() {
            return [0, 1, 2, 3, 4].map(i => ({ tag: "page" + i, page: i }))
        }
        function test_everyPageCanBeShown(data) {
            const pages = option().pages
            const scroll = findNamed(window.contentItem, "pageScroll")
            const index = findNamed(window.contentItem, "pageIndex")
            compare(index.count, 5)
            option().showPage(data.page)
            compare(scroll.contentY, Math.min(pages[data.page].y, Math.max(0, scroll.contentHeight - scroll.height)))
            verify(pages[data.page].visible)
            const image = grabImage(window.contentItem)
            compare(image.width, window.contentItem.width)
        }
    }
}
