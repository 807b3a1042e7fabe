// The options window over the real options context: the user name's limit, the render size from
// print settings with its refusals and fall-backs, the custom size entry, the shortcut pages over
// the real shortcut table and stand-in motion, expression and scene lists, the support dialogs,
// and every page shown.
import QtQuick
import QtTest
import SLContext 1.0
import "../../controls"
import ".."

Item {
    id: root

    // Shortcut items as the motion, expression and scene contexts give them.
    component KeyItem: QtObject {
        property string key
        property bool duplicate
        property bool backgroundEnabled
    }

    QtObject {
        id: mainCtx
        readonly property QtObject motionContext: QtObject {
            readonly property KeyItem clearKeyItem: KeyItem { key: "Ctrl+0" }
            readonly property KeyItem stopKeyItem: KeyItem {}
            readonly property ListModel motions: ListModel {
                ListElement { displayName: "Wave"; key: "Ctrl+1"; duplicate: false; backgroundEnabled: true }
                ListElement { displayName: "Nod"; key: ""; duplicate: true; backgroundEnabled: false }
            }
        }
        readonly property QtObject expressionContext: QtObject {
            readonly property KeyItem clearKeyItem: KeyItem {}
            readonly property ListModel expressions: ListModel {
                ListElement { displayName: "Smile"; key: "Alt+S"; duplicate: false; backgroundEnabled: false }
            }
        }
        readonly property QtObject sceneContext: QtObject {
            readonly property ListModel scenes: ListModel {
                ListElement { displayName: "Stage"; key: ""; duplicate: false; backgroundEnabled: true }
                ListElement { displayName: "Desk"; key: ""; duplicate: false; backgroundEnabled: false }
            }
        }
    }

    AppOptionWindow {
        id: window
        mainCtx: mainCtx
    }

    TestCase {
        name: "OptionWindow"
        when: windowShown

        readonly property var stored: SLSettings.mainWindow
        // The print sizes as the window found them (the test program stores 0 and -5 first).
        property var printAtStart: ({})
        Component.onCompleted: printAtStart = { dpi: stored.printDpi, widthMm: stored.printWidthMm,
                                                heightMm: stored.printHeightMm }

        function test_printSizesOfZeroOrLessTakeTheirDefaults() {
            compare(printAtStart.dpi, 300)
            compare(printAtStart.widthMm, 297)
            compare(printAtStart.heightMm, 210)
        }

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
            // Scrolled to with the wheel and typed with real keys: the sizes stay when Apply
            // takes the focus.
            const apply = findNamed(window.contentItem, "millimetreApply")
            const page = findNamed(window.contentItem, "pageScroll")
            for (let turn = 0; turn < 40; ++turn) {
                const bottom = apply.mapToItem(page, 0, apply.height).y
                if (bottom <= page.height && apply.mapToItem(page, 0, 0).y >= 0)
                    break
                mouseWheel(page, page.width / 2, page.height / 2, 0, bottom > page.height ? -120 : 120)
                // The page scrolls in steps: wait until it stands still.
                let last = -1
                tryVerify(() => {
                    const still = page.contentY === last && !page.moving
                    last = page.contentY
                    return still
                }, 5000)
            }
            for (const field of [width, height]) {
                mouseClick(field)
                tryVerify(() => field.activeFocus)
                keySequence(StandardKey.SelectAll)
                keyClick("5")
                keyClick("0")
            }
            mouseClick(apply)
            compare(width.text, "50")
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

        // Every shortcut row under `page`, in order.
        function rowsOf(page) {
            const rows = []
            const walk = item => {
                if (item.hasOwnProperty("backgroundButton") && item.hasOwnProperty("item"))
                    rows.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(findNamed(window.contentItem, page))
            return rows
        }
        function selectorOf(row) { return findNamed(row, "keySelector") }

        function test_theApplicationShortcutsWriteTheTable() {
            const table = VevoGui.optionContext.generalShortcut
            const rows = rowsOf("appShortcutPage")
            compare(rows.length, 26)
            // Recording is not offered here, so its row stays hidden.
            compare(rows.filter(row => row.visible).length, 25)
            verify(!findNamed(window.contentItem, "shortcut_record").visible)
            verify(rows.every(row => !findNamed(row, "backgroundButton").visible))

            const face = findNamed(window.contentItem, "shortcut_resetFace")
            compare(face.label, "カメラリセット（顔）")
            selectorOf(face).select("Ctrl+Shift+F")
            compare(table.resetFace.key, "Ctrl+Shift+F")
            compare(selectorOf(face).keys, "Ctrl+Shift+F")
            // The same key on a second row marks both.
            selectorOf(findNamed(window.contentItem, "shortcut_openSceneWindow")).select("Ctrl+Shift+F")
            tryVerify(() => findNamed(face, "duplicateWarning").visible)
            findNamed(face, "clearKeyButton").clicked()
            compare(table.resetFace.key, "")
            tryVerify(() => !findNamed(face, "duplicateWarning").visible)
            table.openSceneWindow.key = ""
        }

        function test_theModelAndSceneRowsFollowTheirLists() {
            const context = VevoGui.optionContext
            context.backgroundHotkeyEnabled = false
            const model = rowsOf("modelShortcutPage")
            compare(model.map(row => row.label), ["表情クリア", "Smile", "モーションクリア", "モーション停止", "Wave", "Nod"])
            const scene = rowsOf("sceneShortcutPage")
            compare(scene.map(row => row.label), ["Stage", "Desk"])
            // Without background hotkeys the globes stand still and the rows keep their marks.
            for (const row of model.concat(scene)) {
                const globe = findNamed(row, "backgroundButton")
                verify(globe.visible)
                verify(!globe.enabled)
            }
            verify(findNamed(model[4], "backgroundButton").highlighted)
            verify(findNamed(model[5], "duplicateWarning").visible)
            verify(!findNamed(model[4], "duplicateWarning").visible)

            context.backgroundHotkeyEnabled = true
            const stage = findNamed(scene[0], "backgroundButton")
            verify(stage.enabled)
            stage.clicked()
            compare(mainCtx.sceneContext.scenes.get(0).backgroundEnabled, false)
            verify(!stage.highlighted)
            selectorOf(model[4]).select("Ctrl+9")
            compare(mainCtx.motionContext.motions.get(0).key, "Ctrl+9")
            findNamed(model[2], "clearKeyButton").clicked()
            compare(mainCtx.motionContext.clearKeyItem.key, "")
            findNamed(model[1], "backgroundButton").clicked()
            compare(mainCtx.expressionContext.expressions.get(0).backgroundEnabled, true)
            context.backgroundHotkeyEnabled = false
        }

        function test_theScreenshotPageSelectsTheScreenshotKey() {
            const table = VevoGui.optionContext.generalShortcut
            const row = findNamed(window.contentItem, "screenshotKeyRow")
            selectorOf(row).select("Ctrl+P")
            compare(table.screenshot.key, "Ctrl+P")
            findNamed(row, "clearKeyButton").clicked()
            compare(table.screenshot.key, "")
        }

        function test_theSupportDialogs() {
            findNamed(window.contentItem, "checkErrorButton").clicked()
            const check = option().consistencyWindow
            tryVerify(() => check.visible)
            compare(check.title, "整合性チェック")
            compare(findNamed(check.contentItem, "consistencyHeadline").text, "vdi3.json との不整合は検出されませんでした。")
            const report = findNamed(check.contentItem, "consistencyReport")
            compare(report.text, "")
            compare(report.placeholderText, "ここには vdi3.json との不整合について表示されます。")
            check.report = "Parameters\n - model"
            compare(findNamed(check.contentItem, "consistencyHeadline").text, "vdi3.json との不整合が検出されました。")
            check.close()

            findNamed(window.contentItem, "logZipButton").clicked()
            const consent = option().consentDialog
            tryVerify(() => consent.opened)
            compare(consent.title, "同意事項")
            compare(option().consentText.split("\n").length, 3)
            consent.reject()
            tryVerify(() => !consent.visible)
        }

        function test_everyPageCanBeShown_data() {
            return [0, 1, 2, 3, 4, 5, 6, 7].map(i => ({ tag: "page" + i, page: i }))
        }
        function test_everyPageCanBeShown(data) {
            const pages = option().pages
            const scroll = findNamed(window.contentItem, "pageScroll")
            const index = findNamed(window.contentItem, "pageIndex")
            compare(index.count, 8)
            option().showPage(data.page)
            compare(scroll.contentY, Math.min(pages[data.page].y, Math.max(0, scroll.contentHeight - scroll.height)))
            verify(pages[data.page].visible)
            const image = grabImage(window.contentItem)
            compare(image.width, window.contentItem.width)
        }
    }
}
