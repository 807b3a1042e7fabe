// The main window over a stand-in main context: a close with nothing edited, drops, the message
// area and a fixed render size on a 2x screen.
import QtQuick
import QtTest
import SLContext 1.0
import ".."
import "../controls"

Item {
    id: root

    width: 100
    height: 100

    // What a scene's main context offers the window, with nothing edited.
    component ContextStandIn: QtObject {
        property bool hasModel: true
        property bool hasLocalModel: true
        property bool hasItem: false
        property bool currentModelIsLocal: true
        property bool editedDocument: false
        property bool recording: false
        property string sceneName: "1 Orvel"
        property string modelName: "Orvel"
        property string userMessage: ""
        property string userMessageLink: ""
        property string userMessageKind: "success"
        property int vcamSaves: 0
        // Nothing is edited: the context's save questions let every close go on. What they ask
        // is tested with the real context (save_questions_test, scene_save_question_tests).
        property QtObject saveQuestions: QtObject {
            property bool open: false
            property var labels: []
            property var files: []
            property bool keysElsewhere: false
            signal questionChanged()
            function askBeforeClosing(then) { return false }
        }
        property QtObject vcam: QtObject { property bool active: true }
        property var effectContext: null
        property var sceneModelContext: null
        signal closeRequested()
        signal stayOnTopChanged(bool onTop)
        signal screenshotCaptured(string path)
        function saveVCamActive() { ++vcamSaves }
        function setCaptureItems(scene, area) {}
        function createRhiTextureItem(parent) {}
        function setCurrentScene() {}
        function close() {}
        property var fileExists: (url) => true
        function setBackgroundImageUrl(url) {}
        function setBackgroundColor(color) {}
        function setBackgroundInvisible() {}
        property bool objectUnderPointer: false
        property string highlightObject: ""
        property int presses: 0
        property int currentModelSelections: 0
        function hitTest(point) { return objectUnderPointer }
        function updateSelection() { ++presses }
        function resetHighlightObject() {}
        function detachSelectedItems() {}
        function updateItemAttach(point) {}
        function selectCurrentModel() { ++currentModelSelections }
        // A square of 20 pixels at (10, 10).
        function hitPolygonEdges() { return [[Qt.point(10, 10), Qt.point(30, 10), Qt.point(30, 30), Qt.point(10, 30)]] }
        function highlightPolygonEdges() { return hitPolygonEdges() }
        function move(current, last) {}
        property int quickCaptures: 0
        property int recordStarts: 0
        property int recordStops: 0
        property int resets: 0
        function quickCaptureImage() { return ++quickCaptures }
        function startRecord() { ++recordStarts }
        function stopRecord() { ++recordStops }
        function reset() { ++resets }
        function setNormalizedMouseX(x) {}
        function setNormalizedMouseY(y) {}
        // The link first, as the real context stores both before it tells.
        function say(message, link) {
            userMessageLink = link
            userMessage = message
        }
    }

    Component { id: contextComponent; ContextStandIn {} }
    // The strip's context: rows with the strip's roles, and the calls the icons make.
    component StripStandIn: QtObject {
        property ListModel list: ListModel {}
        property int removals: 0
        function fill(count) {
            list.clear()
            for (let i = 0; i < count; ++i)
                list.append({ modelId: 10000 + i, iconSrc: "", selected: false, userName: "" })
        }
        function removeSelectedModels() { ++removals }
        function selectAdditional(row) {}
        function selectRangeTo(row) {}
        function moveData(from, to) {}
        function reset() {}
    }
    Component { id: stripComponent; StripStandIn {} }
    Component { id: windowComponent; MainWindow {} }

    TestCase {
        id: test
        name: "MainWindow"
        when: windowShown

        property var context: null
        property var window: null

        SignalSpy { id: closedSpy; signalName: "closed" }

        function init() {
            // Any warning fails the case: the QML engine only logs what goes wrong in a binding.
            failOnWarning(/.*/)
            context = contextComponent.createObject(root)
            VevoGui.contexts = { "MainContext1": context }
            window = windowComponent.createObject(null, { contextId: "MainContext1", firstWindow: false })
            closedSpy.target = window
            closedSpy.clear()
            // The view takes the window's size once the window is laid out.
            tryVerify(() => window.visible && window.contents.width > 0)
        }

        function cleanup() {
            window.destroy()
            context.destroy()
            SLSettings.mainWindow.renderSizeFixed = false
        }

        function test_closingWithNothingEditedClosesAtOnce() {
            window.close()
            compare(closedSpy.count, 1)
            compare(window.visible, false)
            compare(context.vcamSaves, 1)
            compare(context.vcam.active, false)
        }

        function test_drops_data() {
            return [
                { tag: "pictures of every kind", urls: ["file:///a/b.PNG", "file:///a/c.jpeg", "file:///a/d.gif", "file:///e.JPG"], accepted: true },
                { tag: "a model file", urls: ["file:///m/orvel.model3.json"], accepted: true },
                { tag: "a folder", urls: ["file:///m/pictures"], accepted: true },
                { tag: "a text file with a picture", urls: ["file:///a/notes.txt", "file:///a/b.png"], accepted: false },
                { tag: "a plain json", urls: ["file:///a/settings.json"], accepted: false },
                { tag: "nothing", urls: [], accepted: false },
            ]
        }

        function test_drops(data) {
            compare(window.contents.acceptableDrop(data.urls), data.accepted)
        }

        function test_theMessageShowsItsLinkAndEmptiesItself() {
            const contents = window.contents
            const timer = findChild(contents, "messageTimer")
            compare(timer.interval, 3000)
            verify(!contents.messageArea.visible)
            context.say("Saved", "file:///tmp/shots")
            verify(contents.messageArea.visible)
            verify(contents.messageLinkIcon.visible)
            compare(contents.messageText.text, "Saved")
            verify(timer.running)
            // Once slid in, a click on the cross empties the message at once.
            tryCompare(contents.messageWindow, "placeY", 10)
            mouseClick(contents.messageCloseArea)
            compare(context.userMessage, "")
            verify(!contents.messageArea.visible)
            // Without a link no folder shows, and the timer empties the text.
            timer.interval = 50
            context.say("Copied", "")
            verify(!contents.messageLinkIcon.visible)
            tryCompare(context, "userMessage", "", 10000)
        }

        function test_aFixedRenderSizeOnA2xScreenIsFittedAndCentred() {
            const contents = window.contents
            contents.devicePixelRatio = 2
            SLSettings.mainWindow.renderWidth = 1920
            SLSettings.mainWindow.renderHeight = 1080
            SLSettings.mainWindow.renderSizeFixed = true
            window.width = 1000 + window.chromeWidth
            window.height = 800 + window.chromeHeight
            tryCompare(contents, "width", 1000)
            tryCompare(contents, "height", 800)
            const area = contents.scaledArea
            compare(area.width, 960)
            compare(area.height, 540)
            // The window is relatively taller: fit to its width, bars above and below.
            fuzzyCompare(area.scale, 1000 / 960, 1e-6)
            const shown = area.mapToItem(contents, 0, 0, area.width, area.height)
            fuzzyCompare(shown.x, 0, 0.5)
            fuzzyCompare(shown.y, (800 - 540 * 1000 / 960) / 2, 0.5)
            const top = findChild(contents, "leadingBar")
            const bottom = findChild(contents, "trailingBar")
            verify(top.visible && bottom.visible)
            fuzzyCompare(top.height, shown.y, 0.5)
            fuzzyCompare(bottom.y, shown.y + shown.height, 0.5)
        }

        function test_sceneSettingsApplyEachKeyPresent() {
            const contents = window.contents
            contents.backgroundState = "image"
            contents.applySceneSettings({ width: 900, height: 600, renderWidth: 1280, renderHeight: 720,
                                          color: "#123456", backgroundState: "color" })
            compare(window.width, 900 + window.chromeWidth)
            compare(window.height, 600 + window.chromeHeight)
            // The stored size is the content's, without frame and title bar.
            tryCompare(SLSettings.mainWindow, "width", 900)
            tryCompare(SLSettings.mainWindow, "height", 600)
            compare(SLSettings.mainWindow.renderWidth, 1280)
            compare(SLSettings.mainWindow.renderHeight, 720)
            compare(contents.backgroundState, "color")
            compare(String(contents.backgroundColor), "#123456")
            // A video file that is gone shows green instead.
            context.fileExists = () => false
            contents.applySceneSettings({ color: "#654321", video: "file:///gone.mp4", backgroundState: "video" })
            compare(contents.backgroundState, "color")
            compare(String(contents.backgroundColor), "#00ff00")
            SLSettings.mainWindow.renderWidth = 1920
            SLSettings.mainWindow.renderHeight = 1080
        }

        // The video output under the background is made only while a video is the background:
        // once drawn, the media framework drives OpenGL from a thread of its own.
        function test_aVideoOutputIsMadeForAVideoBackgroundOnly() {
            if (String(testVideo).length === 0)
                skip("ffmpeg is missing")
            const contents = window.contents
            const scene = findChild(contents, "backgroundScene")
            verify(scene)
            // A video output is the item with a content rectangle and an orientation.
            const videoOutput = (item = scene) => {
                if (item !== scene && item.contentRect !== undefined && item.orientation !== undefined)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = videoOutput(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            for (const state of ["image", "color"]) {
                contents.applySceneSettings({ color: "#123456", backgroundState: state })
                compare(videoOutput(), null, state)
            }
            contents.applySceneSettings({ video: String(testVideo), backgroundState: "video" })
            tryVerify(() => scene.videoPlaying, 10000)
            verify(videoOutput() !== null)
            contents.applySceneSettings({ backgroundState: "color" })
            tryVerify(() => videoOutput() === null)
            verify(!scene.videoPlaying)
        }

        function test_theMenusCarryTheirNamesAndUnbuiltWindowsStayDisabled() {
            const contents = window.contents
            const tips = [contents.modelListButton, contents.trackingButton, contents.backgroundButton,
                          contents.effectButton, contents.collaborationButton, contents.itemListButton,
                          contents.sceneObjectButton, contents.motionButton, contents.parameterButton,
                          contents.extraMenuButton].map(b => b.tip)
            compare(tips, ["モデル一覧", "カメラ設定", "背景設定", "エフェクト設定", "コラボ機能", "アイテム一覧",
                           "アイテム操作", "表情・モーション", "パラメータ設定", "設定・その他"])
            compare([contents.sceneSettingsButton, contents.screenshotButton, contents.saveButton,
                     contents.helpButton, contents.lockButton].map(b => b.tip),
                    ["シーン設定", "スクリーンショット", "モデルの設定を保存", "ヘルプ", "モデルを固定"])
            verify(contents.modelListButton.enabled)
            verify(contents.backgroundButton.enabled)
            verify(contents.itemListButton.enabled)
            verify(contents.trackingButton.enabled)
            verify(contents.sceneSettingsButton.enabled)
            verify(contents.saveButton.enabled)
            compare(window.minimumWidth, 720)
            compare(window.minimumHeight, 480)
            compare(findChild(window.contentItem, "titleBar").height, 28)
            compare(window.title, "1 Orvel")
            context.editedDocument = true
            compare(window.title, "1 Orvel*")
        }

        // The tracking menu offers the lip-sync page of the parameter window, which this window
        // can open (the tracking menu's own test clicks it).
        function test_theTrackingMenuOffersTheLipSyncSettings() {
            const contents = window.contents
            mouseClick(contents.trackingButton)
            const popup = findChild(contents, "trackingPopup")
            tryVerify(() => popup.opened)
            const entry = popup.menu.form.lipSyncSettingsEntry
            verify(entry.enabled)
            verify(popup.menu.lipSyncSettingsAvailable)
            popup.close()
        }

        function test_theOpenerMakesEachWindowOnceOverTheMainWindow() {
            const contents = window.contents
            const notice = contents.openWindow("copyrightHelp", { mainView: contents })
            verify(notice)
            tryVerify(() => notice.visible)
            compare(notice.transientParent, window)
            fuzzyCompare(notice.x + notice.width / 2, window.x + window.width / 2, 1)
            fuzzyCompare(notice.y + notice.height / 2, window.y + window.height / 2, 1)
            // Shown again it is the same window, left where the user put it.
            notice.x += 40
            compare(contents.openWindow("copyrightHelp"), notice)
            notice.close()
            compare(contents.openWindow("copyrightHelp"), notice)
            verify(notice.visible)
            notice.close()
            const models = contents.openWindow("modelList")
            verify(models)
            compare(models.title, "モデル一覧")
            models.close()
            const backgrounds = contents.openWindow("background")
            verify(backgrounds)
            compare(backgrounds.title, "背景設定")
            backgrounds.close()
            const items = contents.openWindow("itemList")
            verify(items)
            compare(items.title, "アイテム一覧")
            items.close()
        }

        function test_theExtraMenuOpensTheMotionRecorderOnce() {
            const contents = window.contents
            const menu = findChild(contents, "extraMenu")
            menu.open()
            tryVerify(() => menu.opened)
            const entry = findChild(menu.contentItem, "motionRecorderEntry")
            verify(entry.enabled)
            mouseClick(entry)
            tryVerify(() => !menu.visible)
            const recorder = contents.windows["motionRecorder"]
            verify(recorder)
            tryVerify(() => recorder.visible)
            compare(recorder.title, "アニメーションデータ作成")
            recorder.close()
            menu.open()
            tryVerify(() => menu.opened)
            mouseClick(findChild(menu.contentItem, "motionRecorderEntry"))
            compare(contents.windows["motionRecorder"], recorder)
            tryVerify(() => recorder.visible)
            recorder.close()
        }

        function test_theExtraMenusScriptEntryOpensTheScriptManagerOnce() {
            const contents = window.contents
            const menu = findChild(contents, "extraMenu")
            menu.open()
            const entry = findChild(menu.contentItem, "scriptEntry")
            verify(entry.enabled)
            entry.clicked()
            const scripts = contents.windows["script"]
            verify(scripts)
            tryVerify(() => scripts.visible)
            compare(scripts.title, "スクリプトマネージャー")
            verify(!menu.visible)
            compare(contents.openWindow("script"), scripts)
            scripts.close()
        }

        function test_theHelpMenusAboutEntryOpensTheAboutWindowOnce() {
            const contents = window.contents
            const menu = findChild(contents, "helpMenu")
            menu.open()
            const entry = findChild(menu.contentItem, "aboutEntry")
            verify(entry.enabled)
            entry.clicked()
            const about = contents.windows["about"]
            verify(about)
            tryVerify(() => about.visible)
            compare(about.title, "About " + Qt.application.name)
            verify(!menu.visible)
            compare(contents.openWindow("about"), about)
            about.close()
        }

        function test_stayOnTopGoesToEveryWindowsFlags() {
            context.stayOnTopChanged(true)
            verify(window.flags & Qt.WindowStaysOnTopHint)
            verify(SLStyle.dialogFlags & Qt.WindowStaysOnTopHint)
            verify(window.flags & Qt.FramelessWindowHint)
            context.stayOnTopChanged(false)
            verify(!(window.flags & Qt.WindowStaysOnTopHint))
            verify(!(SLStyle.dialogFlags & Qt.WindowStaysOnTopHint))
        }

        function test_fullScreenLiftsAFixedSizeForItsTime() {
            SLSettings.mainWindow.sizeFixed = true
            compare(window.minimumWidth, window.width)
            window.toggleFullScreen()
            tryVerify(() => window.fullScreen)
            compare(SLSettings.mainWindow.sizeFixed, false)
            verify(!findChild(window.contentItem, "titleBar").visible)
            window.toggleFullScreen()
            tryVerify(() => !window.fullScreen)
            compare(SLSettings.mainWindow.sizeFixed, true)
            SLSettings.mainWindow.sizeFixed = false
            compare(window.minimumWidth, 720)
        }

        function test_aDoubleClickHidesAndShowsTheMenus() {
            const contents = window.contents
            tryCompare(contents.mainMenu, "x", 0)
            mouseDoubleClickSequence(contents.canvas, contents.width / 2, contents.height / 2)
            compare(contents.menuVisible, false)
            tryCompare(contents.mainMenu, "x", -contents.mainMenu.width)
            tryCompare(contents.quickMenu, "x", contents.width)
            mouseDoubleClickSequence(contents.canvas, contents.width / 2, contents.height / 2)
            compare(contents.menuVisible, true)
            tryCompare(contents.mainMenu, "x", 0)
        }

        function test_theObjectUnderThePointerIsOutlined() {
            const contents = window.contents
            const hover = contents.hoverHighlight
            verify(!hover.visible)
            context.objectUnderPointer = true
            mouseMove(contents.canvas, contents.width / 2, contents.height / 2)
            tryVerify(() => hover.visible)
            compare(hover.svgPath, "M 10 30 L 10 10 L 30 10 L 30 30 L 10 30 ")
            // A press on it drags it: no fallback to the current model.
            mousePress(contents.canvas, contents.width / 2, contents.height / 2)
            verify(!hover.visible)
            mouseRelease(contents.canvas, contents.width / 2, contents.height / 2)
            compare(context.currentModelSelections, 0)
            // On empty canvas a press selects the current model, and the outline goes.
            context.objectUnderPointer = false
            mouseMove(contents.canvas, contents.width / 2 + 5, contents.height / 2)
            verify(!hover.visible)
            mouseClick(contents.canvas, contents.width / 2 + 5, contents.height / 2)
            compare(context.currentModelSelections, 1)
            // The highlighted object is outlined while the context names one.
            verify(!contents.itemHighlight.visible)
            context.highlightObject = "7"
            verify(contents.itemHighlight.visible)
            compare(contents.itemHighlight.svgPath, hover.pathOf(context.hitPolygonEdges()))
        }

        function activate() {
            window.requestActivate()
            tryVerify(() => window.active, 10000)
        }

        function test_theScreenshotShortcutCountsDownFirst() {
            activate()
            const shortcut = VevoGui.optionContext.generalShortcut
            const overlay = window.contents.screenshotTimerOverlay
            VevoGui.optionContext.screenshotTimer = 1
            shortcut.screenshotExecuted()
            verify(overlay.visible)
            verify(window.contents.screenshotStart)
            compare(context.quickCaptures, 0)
            // A second request while counting down is no second picture.
            shortcut.screenshotExecuted()
            tryCompare(context, "quickCaptures", 1, 5000)
            verify(!overlay.visible)
            compare(overlay.progress, 1)
            // Without a waiting time the picture is asked for at once.
            VevoGui.optionContext.screenshotTimer = 0
            shortcut.screenshotExecuted()
            compare(context.quickCaptures, 2)
        }

        function test_theRecordShortcutToggles() {
            activate()
            const shortcut = VevoGui.optionContext.generalShortcut
            shortcut.recordExecuted()
            compare(context.recordStarts, 1)
            context.recording = true
            shortcut.recordExecuted()
            compare(context.recordStops, 1)
            compare(context.recordStarts, 1)
        }

        function test_theResetShortcutAsksUnlessLockedOrToldNotTo() {
            activate()
            const shortcut = VevoGui.optionContext.generalShortcut
            const dialog = findChild(window.contents, "resetModelDialog")
            window.contents.locked = true
            shortcut.resetModelExecuted()
            verify(!dialog.visible)
            window.contents.locked = false
            SLSettings.mainWindow.resetModelNotice = true
            shortcut.resetModelExecuted()
            tryVerify(() => dialog.opened)
            findChild(dialog, "dontAskAgain").checked = true
            dialog.accept()
            compare(context.resets, 1)
            compare(SLSettings.mainWindow.resetModelNotice, false)
            tryVerify(() => !dialog.visible)
            // The question, which held the keys, gives them back to the main window.
            tryVerify(() => window.contents.windowActive, 10000)
            shortcut.resetModelExecuted()
            verify(!dialog.visible)
            compare(context.resets, 2)
            SLSettings.mainWindow.resetModelNotice = true
        }

        function test_theModelStripShowsWithTwoModelsAndStepsOnTheShortcut() {
            activate()
            const strip = window.contents.sceneModelStrip
            const models = stripComponent.createObject(root)
            models.fill(1)
            context.sceneModelContext = models
            compare(strip.context, models)
            compare(strip.count, 1)
            verify(!strip.visible)
            models.fill(3)
            tryVerify(() => strip.visible)
            compare(strip.height, 60)
            const shortcut = VevoGui.optionContext.generalShortcut
            shortcut.selectNextModelExecuted()
            compare(models.list.get(0).selected, true)
            models.list.setProperty(0, "selected", false)
            models.list.setProperty(2, "selected", true)
            shortcut.selectNextModelExecuted()
            compare(models.list.get(0).selected, true)
            // The lock reaches the strip's delete menu. The quick menu slides back in after an
            // earlier test's double click; a click while it moves misses the button.
            const menu = window.contents.quickMenu
            tryCompare(menu, "x", window.contents.width - menu.width - 10)
            mouseClick(window.contents.lockButton)
            verify(strip.locked)
            verify(!findChild(strip, "deleteModelsItem").enabled)
            mouseClick(window.contents.lockButton)
            verify(findChild(strip, "deleteModelsItem").enabled)
            context.sceneModelContext = null
            models.destroy()
        }

        function test_theFirstWindowShowsTheTipsUntilAClick() {
            const first = windowComponent.createObject(null, { contextId: "MainContext1", firstWindow: true })
            tryVerify(() => first.visible && first.contents.width > 0)
            const tips = first.contents.tips
            verify(tips.visible)
            verify(first.contents.dimLayer.visible)
            verify(!window.contents.tips.visible)
            // Ticking the box stores the choice for the next first window.
            mouseClick(tips.dontShowAgain)
            compare(first.contents.tipsInvisible, true)
            verify(tips.visible)
            mouseClick(first.contents, 200, 200)
            verify(!tips.visible)
            verify(!first.contents.dimLayer.visible)
            first.contents.tipsInvisible = false
            first.destroy()
        }

        function test_theTitleBarCountsTheRecordingTime() {
            const bar = window.titleBar
            const indicator = findChild(bar, "recordingIndicator")
            verify(!indicator.visible)
            context.recording = true
            verify(indicator.visible)
            compare(indicator.text, "●録画中 00:00")
            bar.recordingSeconds = 125
            compare(indicator.text, "●録画中 02:05")
            tryCompare(bar, "recordingSeconds", 126, 5000)
            context.recording = false
            context.recording = true
            compare(bar.recordingSeconds, 0)
        }
    }
}
