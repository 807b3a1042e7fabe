// The scene window over a real scene context of a scene with the sample character: creating a
// saved scene under the proposed name and asking before replacing one, editing a panel's display
// name, key and background flag into the file, the shortcut label that focuses its field and the
// buttons that stay drawn meanwhile, a full disk that keeps the saved scene and says so, the
// overlay around applying a scene, removing and reordering by drag.
import QtQuick
import QtQuick.Controls
import QtTest
import SLContext 1.0
import ".."

Item {
    id: root

    width: 100
    height: 100

    readonly property var mainContextObject: mainContext

    SignalSpy {
        id: messages
        target: mainContext.sceneContext
        signalName: "userMessageRequested"
    }

    SceneWindow {
        id: sceneWindow
        mainContext: root.mainContextObject
        visible: true

        // Inside the window, so that typed keys reach it.
        TestCase {
            name: "SceneWindow"
            when: windowShown

            readonly property var scenes: mainContext.sceneContext.scenes

            function panel(row) {
                const flickable = findChild(sceneWindow.contentItem, "sceneFlickable")
                const children = flickable.contentItem.children
                for (let i = 0; i < children.length; ++i)
                    if (children[i].index === row && children[i].path !== undefined)
                        return children[i]
                return null
            }
            function files() {
                const names = []
                for (let r = 0; r < scenes.rowCount(); ++r)
                    names.push(scenes.data(scenes.index(r, 0), Qt.UserRole + 1))
                return names
            }
            function create(name) {
                mouseClick(findChild(sceneWindow.contentItem, "createButton"))
                const field = findChild(sceneWindow.contentItem, "nameField")
                tryVerify(() => field.visible)
                if (name !== undefined)
                    field.text = name
                return field
            }

            function init() {
                sceneWindow.requestActivate()
                tryCompare(sceneWindow, "active", true)
                sceneFiles.reset()
                VevoGui.optionContext.languageIndex = 0
                tryCompare(sceneWindow, "waiting", false)
            }

            function test_createProposesTheNextNumberAndAsksBeforeReplacing() {
                const field = create()
                compare(field.text, "シーン1")
                compare(findChild(sceneWindow.contentItem, "savePlace").text, "scenes/シーン1.scene.json")
                // Typed with real keys: the name stays when the Create button takes the focus.
                mouseClick(field)
                keySequence(StandardKey.SelectAll)
                keyClick(Qt.Key_Backspace)
                compare(findChild(sceneWindow.contentItem, "confirmCreateButton").enabled, false)
                for (const c of "stage1")
                    keyClick(c)
                mouseClick(findChild(sceneWindow.contentItem, "confirmCreateButton"))
                compare(files(), ["stage1.scene.json"])

                sceneFiles.write("シーン3.scene.json")
                sceneFiles.write("シーンx.scene.json")
                scenes.fetchMore(scenes.index(-1, -1))
                compare(create().text, "シーン4")
                findChild(sceneWindow.contentItem, "cancelButton").clicked()
                VevoGui.optionContext.languageIndex = 1
                compare(create().text, "Scene1")
                findChild(sceneWindow.contentItem, "cancelButton").clicked()

                // The same name again asks first; cancelling keeps the file and its properties.
                scenes.setData(scenes.index(0, 0), "Kept", Qt.UserRole + 5)
                create("stage1")
                findChild(sceneWindow.contentItem, "confirmCreateButton").clicked()
                const ask = findChild(sceneWindow.contentItem, "overwriteDialog")
                tryCompare(ask, "opened", true)
                ask.reject()
                compare(sceneFiles.property("stage1.scene.json").name, "Kept")
                findChild(sceneWindow.contentItem, "confirmCreateButton").clicked()
                tryCompare(ask, "opened", true)
                ask.accept()
                compare(sceneFiles.property("stage1.scene.json").name, undefined)
            }

            // A file name longer than the room beside the panel's buttons shows whole on two
            // lines inside its panel.
            function test_aLongFileNameShowsWholeInItsPanel() {
                const field = create()
                mouseClick(field)
                keySequence(StandardKey.SelectAll)
                keyClick(Qt.Key_Backspace)
                for (const c of "Opening night rehearsal")
                    keyClick(c)
                mouseClick(findChild(sceneWindow.contentItem, "confirmCreateButton"))
                tryVerify(() => panel(0) !== null)
                const file = findChild(panel(0), "fileText")
                tryVerify(() => shownName(file) === "Opening night rehearsal.scene.json")
                waitForRendering(file)
                verify(!file.truncated, "the file name is cut: " + file.paintedWidth + " in " + file.width)
                verify(file.lineCount > 1)
                const bottom = file.mapToItem(panel(0), 0, file.height).y
                verify(bottom <= panel(0).height, "the file name runs out of its panel: " + bottom)
            }

            // A file name too long for its two lines is cut short in its panel; the pointer
            // resting on it shows the whole name.
            function test_aFileNameCutShortShowsWholeUnderThePointer() {
                VevoGui.optionContext.languageIndex = 1
                const field = create()
                mouseClick(field)
                tryVerify(() => field.activeFocus)
                keySequence(StandardKey.SelectAll)
                keyClick(Qt.Key_Backspace)
                const typed = "Quiet.sunset.longtakewiththewholebandandthestringsectionbehindthem"
                for (const c of typed)
                    keyClick(c)
                mouseClick(findChild(sceneWindow.contentItem, "confirmCreateButton"))
                tryVerify(() => panel(0) !== null)
                const file = findChild(panel(0), "fileText")
                const name = typed + ".scene.json"
                tryVerify(() => shownName(file) === name)
                waitForRendering(file)
                verify(file.truncated, "the name is not cut short, the case shows nothing")
                const tip = file.ToolTip.toolTip
                verify(!tip.visible)
                mouseMove(file, file.width / 2, file.height / 2)
                tryCompare(tip, "visible", true)
                compare(tip.text, name)
                mouseMove(sceneWindow.contentItem, 2, 2)
                tryCompare(tip, "visible", false)
            }

            // The file name as a person reads it (the breaks the name allows are not drawn).
            function shownName(file) {
                return file.text.replace(/\u200b/g, "")
            }

            // A file name without spaces breaks after one of its dots where it takes more than its
            // line: its widest line is as wide as the name up to a dot, never a line cut inside a
            // word; one that fits keeps one line.
            function test_aFileNameBreaksAtItsDots_data() {
                return [{ tag: "a name that fits", name: "Opening" },
                        { tag: "a name that takes two lines", name: "OpeningNight" }]
            }
            function test_aFileNameBreaksAtItsDots(data) {
                VevoGui.optionContext.languageIndex = 1
                const field = create()
                mouseClick(field)
                tryVerify(() => field.activeFocus)
                keySequence(StandardKey.SelectAll)
                keyClick(Qt.Key_Backspace)
                for (const c of data.name)
                    keyClick(c)
                mouseClick(findChild(sceneWindow.contentItem, "confirmCreateButton"))
                tryVerify(() => panel(0) !== null)
                const file = findChild(panel(0), "fileText")
                const name = data.name + ".scene.json"
                tryVerify(() => shownName(file) === name)
                waitForRendering(file)
                const metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", file)
                metrics.font = file.font
                const widths = []
                for (let at = name.indexOf("."); at >= 0; at = name.indexOf(".", at + 1)) {
                    metrics.text = name.substring(0, at + 1)
                    widths.push(metrics.advanceWidth)
                }
                metrics.text = name
                const whole = metrics.advanceWidth
                metrics.destroy()
                verify(!file.truncated, "the file name is cut: " + file.paintedWidth + " in " + file.width)
                if (whole <= file.width)
                    compare(file.lineCount, 1)
                else
                    verify(widths.some(w => Math.abs(w - file.paintedWidth) < 1.5),
                           "\"" + name + "\" breaks inside a word: its widest line is " + file.paintedWidth
                           + " wide in " + file.width + ", the name up to each dot " + widths.join(", "))
            }

            function test_panelEditsAreStoredInTheFile() {
                mainContext.sceneContext.exportScene("edit")
                tryVerify(() => panel(0) !== null)
                const name = findChild(panel(0), "displayNameField")
                mouseClick(name)
                name.selectAll()
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_B)
                compare(sceneFiles.property("edit.scene.json").name, "ab")
                // Left with Tab, the field shows the stored name.
                keyClick(Qt.Key_Tab)
                tryVerify(() => !name.activeFocus)
                compare(name.text, "ab")
                findChild(panel(0), "keySelector").select("Ctrl+1")
                compare(sceneFiles.property("edit.scene.json").shortcut, "Ctrl+1")
                mouseClick(findChild(panel(0), "backgroundCheck"))
                compare(sceneFiles.property("edit.scene.json").backgroundEnabled, true)
                mouseClick(findChild(panel(0), "clearKeyButton"))
                compare(sceneFiles.property("edit.scene.json").shortcut, "")
            }

            // A click on the "Shortcut" label gives its field the focus; with the pointer on the
            // panel and the field focused, the panel's buttons still stand out from the panel.
            function test_theShortcutLabelFocusesItsFieldAndTheButtonsStayDrawn() {
                mainContext.sceneContext.exportScene("keys")
                tryVerify(() => panel(0) !== null)
                const card = panel(0)
                const selector = findChild(card, "keySelector")
                const label = findChild(card, "shortcutLabel")
                verify(label, "the shortcut label")
                mouseClick(label)
                tryVerify(() => selector.activeFocus, 5000, "the shortcut field's focus")
                mouseMove(card, 4, 4)
                waitForRendering(card)
                // The whole window's picture, read at window points.
                const picture = grabImage(sceneWindow.contentItem)
                const colourAt = (item, x, y) => {
                    const point = item.mapToItem(sceneWindow.contentItem, x, y)
                    return picture.pixel(point.x, point.y)
                }
                // Within the panel's margin, where nothing but the panel is drawn.
                const panelColour = colourAt(card, card.width / 2, 4)
                for (const name of ["clearKeyButton", "overwriteButton", "removeButton"]) {
                    const button = findChild(card, name)
                    verify(!Qt.colorEqual(colourAt(button, 3, button.height / 2), panelColour),
                           name + " is drawn in the panel's colour " + panelColour)
                }
                keyClick(Qt.Key_Escape)
            }

            // Typed as a person types, into a field that is already on the screen.
            function typeName(field, text) {
                const dialog = findChild(sceneWindow.contentItem, "createDialog")
                if (dialog.visible)
                    tryCompare(dialog, "opened", true)
                mouseClick(field)
                tryVerify(() => field.activeFocus)
                keyClick(Qt.Key_End)
                while (field.text.length > 0)
                    keyClick(Qt.Key_Backspace)
                for (const c of text)
                    keyClick(c)
            }

            // The box of a failed write may take the focus, and then the field gives the keyboard
            // up; once the box is closed a person clicks back into the field and goes on at its
            // end. The box's focus comes from the display a moment after it closes; this display
            // has no window manager to give the window the focus back: it asks itself.
            function clickBackInto(field) {
                wait(1000)
                if (field.activeFocus)
                    return
                sceneWindow.requestActivate()
                tryVerify(() => sceneWindow.active)
                mouseClick(field)
                tryVerify(() => field.activeFocus)
                keyClick(Qt.Key_End)
            }

            function test_aFullDiskKeepsTheSavedSceneAndSaysSo() {
                typeName(create(), "stage")
                mouseClick(findChild(sceneWindow.contentItem, "confirmCreateButton"))
                tryVerify(() => panel(0) !== null)
                const name = findChild(panel(0), "displayNameField")
                typeName(name, "k")
                compare(sceneFiles.property("stage.scene.json").name, "k")
                const saved = sceneFiles.text("stage.scene.json")
                verify(saved.length > 200)
                messages.clear()
                sceneFiles.takeBoxTexts()

                // Overwrite Scene: the saved scene stays whole and the box gives the reason.
                sceneFiles.limitFileSize(64)
                mouseClick(findChild(panel(0), "overwriteButton"))
                sceneFiles.liftFileSizeLimit()
                compare(sceneFiles.text("stage.scene.json"), saved)
                compare(sceneFiles.takeBoxTexts(),
                        ["Error: シーンを上書きできませんでした。 ファイルがシステムで許される大きさを超えています。"])
                compare(messages.count, 0)

                // Create Scene: no file is left, and the box says why.
                sceneFiles.limitFileSize(64)
                typeName(create(), "fresh")
                mouseClick(findChild(sceneWindow.contentItem, "confirmCreateButton"))
                sceneFiles.liftFileSizeLimit()
                verify(!sceneFiles.exists("fresh.scene.json"))
                compare(sceneFiles.takeBoxTexts(),
                        ["Error: [X000] Failed to create scene. ファイルがシステムで許される大きさを超えています。"])

                // A file emptied before is not rewritten into a stub when its panel changes.
                sceneFiles.write("stage.scene.json", "")
                tryVerify(() => panel(0) !== null)
                const field = findChild(panel(0), "displayNameField")
                mouseClick(field)
                keyClick(Qt.Key_End)
                keyClick(Qt.Key_M)
                compare(sceneFiles.text("stage.scene.json"), "")
                compare(sceneFiles.takeBoxTexts(), ["Error: シーンの設定を保存できませんでした。 ファイルが空です。"])

                // With room on the disk, the overwrite says it is done.
                mouseClick(findChild(panel(0), "overwriteButton"))
                tryCompare(messages, "count", 1)
                compare(messages.signalArguments[0][0], "シーンを上書きしました")
                compare(sceneFiles.property("stage.scene.json").name, "km")
                compare(sceneFiles.takeBoxTexts(), [])
            }

            // A name typed on a full disk fails at every key: one box for the run of failures, the
            // typed name kept, and the first key with room on the disk stores the whole name.
            function test_aNameTypedOnAFullDiskIsToldOnceAndStoredLater() {
                mainContext.sceneContext.exportScene("typed")
                tryVerify(() => panel(0) !== null)
                const name = findChild(panel(0), "displayNameField")
                typeName(name, "a")
                compare(sceneFiles.property("typed.scene.json").name, "a")
                sceneFiles.takeBoxTexts()

                sceneFiles.limitFileSize(64)
                keyClick("b")
                clickBackInto(name)
                keyClick("c")
                keyClick("d")
                sceneFiles.liftFileSizeLimit()
                compare(sceneFiles.property("typed.scene.json").name, "a")
                compare(sceneFiles.takeBoxTexts(),
                        ["Error: シーンの設定を保存できませんでした。 ファイルがシステムで許される大きさを超えています。"])
                compare(name.text, "abcd")

                keyClick(Qt.Key_E)
                compare(sceneFiles.property("typed.scene.json").name, "abcde")
                compare(sceneFiles.takeBoxTexts(), [])

                // A later run of failures is told again.
                sceneFiles.limitFileSize(64)
                keyClick(Qt.Key_F)
                clickBackInto(name)
                keyClick(Qt.Key_G)
                sceneFiles.liftFileSizeLimit()
                compare(sceneFiles.takeBoxTexts().length, 1)
                compare(name.text, "abcdefg")
            }

            function test_clickAppliesBehindTheOverlay() {
                mainContext.sceneContext.exportScene("one")
                sceneFiles.setModelCount(2)
                tryVerify(() => panel(0) !== null)
                const overlay = findChild(sceneWindow.contentItem, "busyOverlay")
                mouseClick(panel(0), 4, 4)
                // Shown at once, before the scene is applied.
                compare(overlay.visible, true)
                compare(sceneFiles.modelCount(), 2)
                tryVerify(() => sceneFiles.modelCount() === 1, 10000)
                tryCompare(overlay, "visible", false, 10000)
                compare(sceneFiles.modelCount(), 1)
            }

            // A file in the scene folder that is no scene: a click on its panel says so in one
            // box, and the stage stays as it was.
            function test_aFileThatIsNoSceneSaysSoOnce() {
                const cases = [
                    ["garbage.scene.json", "not a scene at all", "JSON ではありません"],
                    ["deep.scene.json", "[".repeat(3000) + "]".repeat(3000), "JSON ではありません"],
                    ["blank.scene.json", "", "ファイルが空です"],
                ]
                for (const [name, content, reason] of cases) {
                    sceneFiles.reset()
                    sceneFiles.write(name, content)
                    scenes.fetchMore(scenes.index(-1, -1))
                    tryVerify(() => panel(0) !== null)
                    mouseClick(panel(0), 4, 4)
                    tryCompare(sceneWindow, "waiting", false, 10000)
                    const texts = sceneFiles.takeBoxTexts()
                    compare(texts.length, 1, name)
                    verify(texts[0].startsWith("Error: 読み込めるシーンファイルではありません: " + reason + "\n"), texts[0])
                    verify(texts[0].endsWith("/" + name), texts[0])
                    compare(sceneFiles.modelCount(), 1)
                }
            }

            function test_removeAndDragReorder() {
                for (const name of ["a", "b", "c"])
                    mainContext.sceneContext.exportScene(name)
                tryVerify(() => panel(2) !== null)
                mouseClick(findChild(panel(1), "removeButton"))
                compare(files(), ["a.scene.json", "c.scene.json"])
                verify(!sceneFiles.exists("b.scene.json"))

                // A short drag snaps back; one past the next panel's middle moves the panel there.
                const first = panel(0)
                mouseDrag(first, 5, 5, 0, 20)
                compare(files(), ["a.scene.json", "c.scene.json"])
                tryCompare(first, "y", 0)
                mouseDrag(first, 5, 5, 0, 140)
                compare(files(), ["c.scene.json", "a.scene.json"])
            }
        }
    }
}
