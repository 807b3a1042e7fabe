// The expression and motion window over the real contexts of a copy of the sample character: a
// dropped motion becomes a card and starts from its name; a drop with a file of another kind is
// refused whole; a new expression made in the editor panel previews on the live model, lands in
// the model folder and shows as a card; closing while editing asks first; the shortcut filter and
// the key caps.
import QtQuick
import QtTest
import ".."
import "../KeyCaps.js" as KeyCaps

Item {
    id: root

    readonly property var hubContext: mainContext

    width: 200
    height: 200

    Component {
        id: windowComponent
        MotionListWindow {
            mainContext: root.hubContext
            height: 900
        }
    }

    TestCase {
        name: "MotionWindow"
        when: windowShown

        function found(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }
        function cards(window, prefix) {
            const result = []
            const list = window.content
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName && child.objectName.startsWith(prefix))
                        result.push(child)
                    walk(child)
                }
            }
            walk(list)
            return result
        }
        function openWindow() {
            const window = createTemporaryObject(windowComponent, root)
            window.show()
            window.requestActivate()
            tryVerify(() => window.active, 5000)
            waitForRendering(window.contentItem)
            return window
        }

        function test_keyCaps_data() {
            return [
                { tag: "empty", text: "", mac: false, caps: [] },
                { tag: "plus", text: "+", mac: false, caps: ["+"] },
                { tag: "plus key", text: "Ctrl++", mac: false, caps: ["Ctrl", "+"] },
                { tag: "plain", text: "Ctrl+Shift+A", mac: false, caps: ["Ctrl", "Shift", "A"] },
                { tag: "mac", text: "Ctrl+Alt+Shift+Meta+A", mac: true, caps: ["⌘", "⌥", "⇧", "⌃", "A"] },
            ]
        }
        function test_keyCaps(data) {
            compare(KeyCaps.caps(data.text, data.mac), data.caps)
        }

        function test_fadeAndDecimals() {
            compare(KeyCaps.fadeValue("", "300"), 300)
            compare(KeyCaps.fadeValue("0", "300"), 0)
            compare(KeyCaps.fadeValue("", "x"), 1000)
            compare(KeyCaps.decimals(0.5), "0.500")
            compare(KeyCaps.decimals(12.345), "12.3")
            compare(KeyCaps.decimals(250), "250")
            compare(KeyCaps.decimals(-20), "-20.000")
        }

        function test_dropStartCreateAndClose() {
            const window = openWindow()
            const motions = window.motionContext.motions
            const expressions = window.expressionContext.expressions
            compare(cards(window, "expressionCard_").length, expressions.rowCount())
            const before = motions.rowCount()
            tryCompare(cards(window, "motionCard_"), "length", before)
            compare(window.title, "表情・モーション 【" + window.motionContext.modelName + "】")

            // A motion together with a text file is refused whole; a motion alone is taken.
            const centre = Qt.point(window.width / 2, window.height / 2)
            verify(!fixture.drop(window, centre, [fixture.outsideCopy("motions/idle.motion3.json", "wave.motion3.json"), fixture.textFile()]))
            compare(motions.rowCount(), before)
            verify(fixture.drop(window, centre, [fixture.outsideCopy("motions/idle.motion3.json", "wave.motion3.json")]))
            tryVerify(() => motions.rowCount() === before + 1, 5000)
            // An expression and a motion dropped together are both taken.
            const expressionsBefore = expressions.rowCount()
            verify(fixture.drop(window, centre, [fixture.outsideCopy("expressions/Smile.exp3.json", "Wink.exp3.json"),
                                                 fixture.outsideCopy("motions/tap_body.motion3.json", "bow.motion3.json")]))
            tryVerify(() => expressions.rowCount() === expressionsBefore + 1 && motions.rowCount() === before + 2, 5000)

            let card = null
            tryVerify(() => (card = cards(window, "motionCard_wave.motion3.json")[0] ?? null) !== null, 5000)
            verify(card.canRemove)

            // Its name starts it.
            const flick = found(window.content, "cardScroll")
            flick.contentY = Math.max(0, card.mapToItem(flick.contentItem, 0, 0).y - 50)
            waitForRendering(window.contentItem)
            mouseClick(found(card, "nameArea"))
            tryVerify(() => card.running, 5000)

            // A new expression: one row on, previewed on the live model, saved in the model folder.
            flick.contentY = 0
            mouseClick(found(window.content, "createExpressionButton"))
            const panel = window.editorPanel
            tryVerify(() => panel.visible)
            const list = found(panel, "editableList")
            let mouthRow = null
            for (let i = 0; i < list.count && !mouthRow; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const item = list.itemAtIndex(i)
                if (item && item.modelData.name === "口　開閉")
                    mouthRow = item
            }
            verify(mouthRow, "the mouth row")
            waitForRendering(panel)
            mouseClick(found(mouthRow, "outputBox"))
            verify(mouthRow.modelData.isOutput)
            compare(mouthRow.height, 110)
            mouthRow.modelData.expressionValue = 1
            tryVerify(() => fixture.parameterValue("ParamMouthOpenY") > 0.99, 5000)

            mouseClick(found(panel, "editorCreate"))
            const dialog = panel.saveDialog
            tryVerify(() => dialog.opened, 5000)
            const accept = found(dialog.contentItem, "saveAccept")
            verify(!accept.enabled)
            const field = found(dialog.contentItem, "fileNameField")
            mouseClick(field)
            tryVerify(() => field.activeFocus, 5000)
            fixture.type(window, "happy")
            tryVerify(() => accept.enabled)
            const folder = fixture.modelFolder()
            compare(found(dialog.contentItem, "resultPath").text, folder.substring(folder.lastIndexOf("/") + 1) + "/happy.exp3.json")
            fixture.pressKey(window, Qt.Key_Return)
            tryVerify(() => !panel.visible, 5000)
            verify(fixture.exists(folder + "/happy.exp3.json"))
            tryVerify(() => expressions.rowCount() === expressionsBefore + 2, 5000)
            tryVerify(() => cards(window, "expressionCard_happy.exp3.json").length === 1, 5000)
            // Created: the rows are off again and the preview gone.
            verify(!mouthRow.modelData.isOutput)

            // Closing while editing asks; "いいえ" keeps both.
            mouseClick(found(window.content, "createExpressionButton"))
            tryVerify(() => panel.visible)
            window.close()
            tryVerify(() => window.closeDialog.opened, 5000)
            verify(window.visible)
            mouseClick(found(window.closeDialog.footer, "closeNo"))
            tryVerify(() => !window.closeDialog.visible, 5000)
            verify(window.visible)
            verify(panel.visible)
            window.close()
            tryVerify(() => window.closeDialog.opened, 5000)
            mouseClick(found(window.closeDialog.footer, "closeYes"))
            tryVerify(() => !window.visible, 5000)
            verify(!panel.visible)
        }

        function test_removalAsksAndOnlyAddedFilesCanGo() {
            const window = openWindow()
            const motions = window.motionContext.motions
            const centre = Qt.point(window.width / 2, window.height / 2)
            verify(fixture.drop(window, centre, [fixture.outsideCopy("motions/idle.motion3.json", "farewell.motion3.json")]))
            let card = null
            tryVerify(() => (card = cards(window, "motionCard_farewell.motion3.json")[0] ?? null) !== null, 5000)
            const rows = motions.rowCount()
            // A motion of the model file cannot be removed.
            const listed = cards(window, "motionCard_idle.motion3.json")[0]
            listed.folded = false
            verify(!found(listed, "deleteButton").enabled)

            window.content.setAllFolded(false)
            verify(!card.folded)
            waitForRendering(window.contentItem)
            const flick = found(window.content, "cardScroll")
            const remove = found(card, "deleteButton")
            flick.contentY = Math.max(0, remove.mapToItem(flick.contentItem, 0, 0).y - 100)
            waitForRendering(window.contentItem)
            mouseClick(remove)
            tryVerify(() => window.removeDialog.opened, 5000)
            compare(window.removeDialog.title, "モーションの削除")
            compare(found(window.removeDialog.contentItem, "removeText").text,
                    "farewellをselvo VEVOから削除します。\nよろしいですか？")
            mouseClick(found(window.removeDialog.footer, "removeYes"))
            tryVerify(() => motions.rowCount() === rows - 1, 5000)
            compare(window.removeDialog.path, "")
            window.content.setAllFolded(true)
        }

        function test_searchAndTheSameNameRefusal() {
            const window = openWindow()
            // A dropped outside expression is registered in the model folder itself.
            const expressions = window.expressionContext.expressions
            const rows = expressions.rowCount()
            verify(fixture.drop(window, Qt.point(window.width / 2, window.height / 2),
                                [fixture.outsideCopy("expressions/Angry.exp3.json", "Grumpy.exp3.json")]))
            tryVerify(() => expressions.rowCount() === rows + 1, 5000)
            mouseClick(found(window.content, "createExpressionButton"))
            const panel = window.editorPanel
            tryVerify(() => panel.visible)
            const list = found(panel, "editableList")
            const all = list.count
            mouseClick(found(panel, "searchToggle"))
            const search = found(panel, "searchField")
            tryVerify(() => search.visible)
            mouseClick(search)
            tryVerify(() => search.activeFocus, 5000)
            fixture.type(window, "zzz")
            tryCompare(list, "count", 0)
            mouseClick(found(panel, "searchToggle"))
            tryCompare(list, "count", all)

            // The same name: no create, and Enter does nothing.
            mouseClick(found(panel, "editorCreate"))
            const dialog = panel.saveDialog
            tryVerify(() => dialog.opened, 5000)
            const field = found(dialog.contentItem, "fileNameField")
            mouseClick(field)
            tryVerify(() => field.activeFocus, 5000)
            fixture.type(window, "Grumpy")
            tryVerify(() => panel.editor.existsSameFile, 5000)
            verify(found(dialog.contentItem, "sameFileWarning").visible)
            verify(!found(dialog.contentItem, "saveAccept").enabled)
            fixture.pressKey(window, Qt.Key_Return)
            verify(dialog.opened)
            verify(panel.visible)
            dialog.close()
            mouseClick(found(panel, "editorCancel"))
            tryVerify(() => !panel.visible)
            compare(panel.editor.fileName, "")
        }

        // A click on an unfolded card's "Shortcut" label gives its field the focus.
        function test_theShortcutLabelFocusesItsField() {
            const window = openWindow()
            const card = found(window.content, "clearMotionCard")
            if (card.folded)
                mouseClick(found(card, "foldButton"))
            const label = found(card, "shortcutLabel")
            tryVerify(() => label.visible && label.width > 0, 5000, "the label shows")
            waitForRendering(window.contentItem)
            mouseClick(label)
            tryVerify(() => found(card, "keySelector").activeFocus, 5000, "the shortcut field's focus")
        }

        function test_shortcutFilterHidesCardsWithoutAKey() {
            const window = openWindow()
            const clear = found(window.content, "clearMotionCard")
            const stop = found(window.content, "stopMotionCard")
            clear.cpp.key = "Ctrl+Shift+F9"
            stop.cpp.key = ""
            window.expressionContext.onlyShortcut = true
            verify(clear.visible)
            verify(!stop.visible)
            for (const card of cards(window, "expressionCard_"))
                verify(!card.visible || card.key.length > 0)
            window.expressionContext.onlyShortcut = false
            verify(stop.visible)

            // The menu entry shows the context's switch and flips it, also after the context moved.
            const item = found(window.menu.contentItem, "onlyShortcut")
            // Every entry, the long ones in English too, fits the menu.
            for (const name of ["expandAll", "closeAll", "backgroundHotkeys", "onlyShortcut"]) {
                const entry = found(window.menu.contentItem, name)
                verify(entry.implicitWidth <= window.menu.availableWidth, name)
                verify(entry.width >= entry.implicitWidth, name)
            }
            for (const wanted of [true, false, true]) {
                mouseClick(found(window.contentItem, "menuButton"))
                tryVerify(() => window.menu.opened, 5000)
                mouseClick(item)
                tryVerify(() => !window.menu.visible, 5000)
                compare(window.expressionContext.onlyShortcut, wanted)
                compare(item.checked, wanted)
                window.expressionContext.onlyShortcut = wanted
            }
            window.expressionContext.onlyShortcut = false
            compare(item.checked, false)
            // Not while the editor panel is shown.
            window.editorPanel.visible = true
            mouseClick(found(window.contentItem, "menuButton"))
            verify(!window.menu.visible)
            window.editorPanel.visible = false
            clear.cpp.key = ""
        }
    }
}
