// The main view's logic: the tool window openers, the shortcuts, the background, the canvas's
// pointer handling, the screenshot countdown, the message area, the drops and the dialogs.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import SLContext 1.0
import "../controls"
import "../update"
import "../vantor"
import "ToolWindowPlace.js" as ToolWindowPlace

MainForm {
    id: main

    // The window this view fills; tool windows are parented to it.
    property var mainWindow: null
    readonly property var optionContext: VevoGui.optionContext
    readonly property var generalShortcut: optionContext ? optionContext.generalShortcut : null
    // Whether the main window itself has the keys. Its `active` is true also while one of its tool
    // windows has them, where a key such as Escape belongs to that window (it closes a list or a
    // dialog there) and not to the main window's shortcuts; only the window with the keys keeps an
    // item with the active focus.
    readonly property bool windowActive: mainWindow ? mainWindow.active && mainWindow.activeFocusItem !== null
                                                    : false
    // Whether one of the reset questions is open. The key that asks for them (Escape by default)
    // reaches the shortcuts before the open question, which it closes: it must not open it again.
    function resetQuestionOpen() {
        return resetModelDialog.visible || resetSceneDialog.visible
    }
    // The preview capture the screenshot button asked for and still waits on.
    property bool screenshotRequested: false
    // The settings files whose saves fail now: a mark stays under the message area while there are any.
    readonly property var unsavedSettingsFiles: mainContext && mainContext.unsavedSettingsFiles
                                                ? mainContext.unsavedSettingsFiles : []
    readonly property var unsavedSettingsReasons: mainContext && mainContext.unsavedSettingsReasons
                                                  ? mainContext.unsavedSettingsReasons : []
    property string helpTutorialUrl: "https://vevo.selvo.example/tutorial"
    property string helpScreenUrl: "https://vevo.selvo.example/screen"
    // Each tool window once created, by its key in the table below.
    property var windows: ({})

    // How each tool window opens: its QML, whether it can open yet, and where it goes when shown.
    // A window of a feature still to come has no URL and stays unavailable.
    readonly property var windowTable: ({
        "screenshot": { url: "qrc:/qml/screenshot/ScreenshotWindow.qml", available: true, place: "centre" },
        "mocopi": { url: "qrc:/qml/camera/MocopiWindow.qml", available: true, place: "centre" },
        "camera": { url: "qrc:/qml/camera/CameraWindow.qml", available: true, place: "centre" },
        "copyrightHelp": { url: "qrc:/qml/main/ModelCopyrightHelp.qml", available: true, place: "centre" },
        "modelList": { url: "qrc:/qml/model_list/ModelListWindow.qml", available: modelListAvailable, place: "centre" },
        "background": { url: "qrc:/qml/background/BackgroundWindow.qml", available: backgroundAvailable, place: "centre" },
        "effect": { url: "qrc:/qml/effect/EffectWindow.qml", available: effectAvailable, place: "right", top: 30, fullHeight: true },
        "collaboration": { url: "qrc:/qml/collaboration/CollaborationJoinWindow.qml", available: collaborationAvailable, place: "centre" },
        // Made by the join window once in a room; it stays open beside the window during the session.
        "collaborationRoom": { url: "qrc:/qml/collaboration/CollaborationRoomWindow.qml", available: collaborationAvailable, place: "right", top: 30 },
        "itemList": { url: "qrc:/qml/item_list/ItemListWindow.qml", available: itemListAvailable, place: "right", top: 30 },
        "sceneObject": { url: "qrc:/qml/sceneobject/SceneObjectListWindow.qml", available: sceneObjectListAvailable, place: "right", top: 60 },
        "motion": { url: "qrc:/qml/motion/MotionListWindow.qml", available: motionListAvailable, place: "right", top: 30, fullHeight: true },
        "parameter": { url: "qrc:/qml/parameter/ParameterSettingWindow.qml", available: parameterAvailable, place: "centre" },
        // A model item's own windows, opened from the item layer window.
        "itemParameter": { url: "qrc:/qml/parameter/ParameterSettingWindow.qml", available: parameterAvailable, place: "centre" },
        "itemMotion": { url: "qrc:/qml/motion/MotionListWindow.qml", available: motionListAvailable, place: "right", top: 30, fullHeight: true },
        "scene": { url: "qrc:/qml/scene/SceneWindow.qml", available: sceneAvailable, place: "centre" },
        "mobile": { url: "qrc:/qml/camera/MobileSettingsWindow.qml", available: true, place: "centre" },
        "motionRecorder": { url: "qrc:/qml/motion_recorder/MotionRecorderWindow.qml", available: true, place: "centre" },
        "script": { url: "qrc:/qml/script/ScriptWindow.qml", available: scriptAvailable, place: "centre" },
        "account": { url: "qrc:/qml/account/AccountManagementWindow.qml", available: true, place: "centre" },
        "about": { url: "qrc:/qml/about/AboutWindow.qml", available: true, place: "centre" },
        "update": { url: "qrc:/qml/update/UpdateWindow.qml", available: true, place: "centre" },
        "option": { url: "qrc:/qml/option/AppOptionWindow.qml", available: true, place: "centre" },
        "vantor": { url: "qrc:/qml/vantor/VantorWindow.qml", available: true, place: "centre" },
        "plugin": { url: "qrc:/qml/plugin/ApiPluginWindow.qml", available: true, place: "centre" },
    })

    // Creates the window of `key` once (parented to the main window), places and shows it when
    // hidden, and raises and activates it. Null when it is unavailable or cannot be made.
    function openWindow(key, properties) {
        const entry = windowTable[key]
        let window = windows[key] ?? null
        if (!window) {
            if (!entry || !entry.available || !entry.url)
                return null
            window = createObject(entry.url, mainWindow, properties ?? {})
            if (!window)
                return null
            windows[key] = window
        }
        if (!window.visible) {
            place(window, entry)
            window.show()
            VevoGui.keepOnScreen(window)
        }
        window.raise()
        window.requestActivate()
        return window
    }

    // An object of the component at `url`, or null after logging why not.
    function createObject(url, parent, properties) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("Error creating object", component.errorString())
            return null
        }
        const object = component.createObject(parent, properties)
        if (!object)
            console.warn("Error creating object", component.errorString())
        return object
    }

    // Places `window` beside or over the main window on the main window's screen: a window meant
    // for the right goes there, else to the left, else over the main window where it leaves the
    // button columns free (ToolWindowPlace.place); a window meant for the centre goes over the main
    // window's middle, or as near to it as the columns leave room. keepOnScreen then keeps its
    // frame wholly in the screen's available area.
    function place(window, entry) {
        if (!mainWindow || !entry)
            return
        if (entry.place === "right" && entry.fullHeight)
            window.height = mainWindow.height - 30
        const main = { x: mainWindow.x, y: mainWindow.y, width: mainWindow.width, height: mainWindow.height }
        // Without a screen's size there are no edges to keep to.
        const screen = mainWindow.screen
        const area = screen && screen.width > 0 && screen.height > 0
            ? { x: screen.virtualX, y: screen.virtualY, width: screen.width, height: screen.height }
            : { x: -1e6, y: -1e6, width: 2e6, height: 2e6 }
        const at = ToolWindowPlace.place(area, main, { width: window.width, height: window.height }, entry.place,
                                         entry.top ?? 0, buttonColumns())
        window.x = at.x
        window.y = at.y
    }

    // The main window's button columns on the screen, while they show: where the main menu and the
    // quick menu (10 from the right edge) stand once they have slid in.
    function buttonColumns() {
        if (!menuVisible)
            return []
        const left = mapToGlobal(0, mainMenu.y)
        const right = mapToGlobal(width - quickMenu.width - 10, quickMenu.y)
        return [{ x: left.x, y: left.y, width: mainMenu.width, height: mainMenu.height },
                { x: right.x, y: right.y, width: quickMenu.width, height: quickMenu.height }]
    }

    // What a click on an enabled button of the menu columns does.
    function pressButton(button) {
        if (button.enabled)
            button.clicked()
    }

    // The options window follows the screenshot countdown for as long as it lives.
    function openOptionWindow() {
        const made = !!windows["option"]
        const window = openWindow("option", { mainWindow: mainWindow, mainCtx: mainContext })
        if (window && !made)
            window.screenshotStart = Qt.binding(() => main.screenshotStart)
        return window
    }

    // The update window from the menu, and by itself for a newer version.
    readonly property UpdateOffer updateOffer: UpdateOffer { mainView: main }

    function openItemListWindow() {
        return openWindow("itemList", { context: VevoGui.registeredItemContext, mainView: main, optionContext: main.optionContext,
                                        marketContext: VevoGui.selvoApiContext })
    }

    // The item layer window, wired once: its "+" opens the item list, an item row's buttons the
    // item's own windows, and its drawable editor hears the drawables clicked on the canvas.
    function openSceneObjectWindow() {
        const made = !!windows["sceneObject"]
        const window = openWindow("sceneObject", { mainContext: main.mainContext })
        if (!window || made)
            return window
        window.selectedDrawableIds = Qt.binding(() => main.selectedDrawableIds)
        window.hitDrawableIds = Qt.binding(() => main.hitDrawableIds)
        window.addItemRequested.connect(main.openItemListWindow)
        window.itemParametersRequested.connect(modelId => {
            if (!main.mainContext)
                return
            main.mainContext.setCurrentItemModelId(modelId)
            main.openWindow("itemParameter", { mainContext: main.mainContext, itemWindow: true })
        })
        window.itemMotionsRequested.connect(modelId => {
            if (!main.mainContext)
                return
            main.mainContext.setCurrentItemModelId(modelId)
            main.openWindow("itemMotion", { mainContext: main.mainContext, mainView: main, item: true })
        })
        window.drawableEditorOpened.connect(() => {
            main.openModelCopyrightHelp(main.firstUseDrawableEditor)
            main.firstUseDrawableEditor = false
        })
        return window
    }

    function openModelCopyrightHelp(always) {
        if (modelCopyrightHelpDisabled && !always)
            return
        openWindow("copyrightHelp", { mainView: main })
    }

    // ---- Background
    // Shows the background of `state` from the stored values; a picture or video file that is gone
    // shows green instead. The renderer draws a plain colour or picture itself; under a video or a
    // transparent background its own is switched off.
    function showBackground(state) {
        const url = state === "image" ? backgroundImageUrl : state === "video" ? backgroundVideoUrl : ""
        const missing = (state === "image" || state === "video") && String(url).length > 0
                        && mainContext && !mainContext.fileExists(url)
        if (missing || (state === "video" && String(url).length === 0)) {
            backgroundColor = "#00FF00"
            state = "color"
        }
        backgroundState = state
        if (!mainContext)
            return
        if (state === "color")
            mainContext.setBackgroundColor(backgroundColor)
        else if (state === "image")
            mainContext.setBackgroundImageUrl(backgroundImageUrl)
        else
            mainContext.setBackgroundInvisible()
    }
    function setBackgroundColor(color) {
        backgroundColor = color
        showBackground("color")
    }
    function setBackgroundImage(url) {
        backgroundImageUrl = url ?? ""
        showBackground("image")
    }
    function setBackgroundTransparent(type) {
        underlayType = type
        showBackground("transparent")
    }
    function setBackgroundVideo(url) {
        backgroundVideoUrl = url
        showBackground("video")
    }
    function applyBackground() {
        showBackground(backgroundState)
    }

    // ---- Drops: pictures, model files and folders; anything else refuses the whole drag.
    function acceptableDrop(urls) {
        if (!urls || urls.length === 0)
            return false
        for (let i = 0; i < urls.length; ++i) {
            const name = urls[i].toString()
            const lower = name.toLowerCase()
            const picture = /\.(jpg|jpeg|png|gif)$/.test(lower)
            const folder = name.substring(name.lastIndexOf("/") + 1).indexOf(".") < 0
            if (!picture && !lower.endsWith("model3.json") && !folder)
                return false
        }
        return true
    }

    // ---- Screenshots
    function startScreenshot(quick) {
        if (!mainContext || screenshotStart)
            return
        const seconds = optionContext ? optionContext.screenshotTimer : 0
        if (!quick)
            screenshotRequested = true
        if (seconds > 0) {
            screenshotCountdown.quick = quick
            screenshotCountdown.total = seconds
            screenshotCountdown.elapsed = 0
            screenshotStart = true
            screenshotCountdown.start()
        } else {
            takeScreenshot(quick)
        }
    }
    function takeScreenshot(quick) {
        if (!mainContext)
            return
        if (quick)
            mainContext.quickCaptureImage()
        else
            mainContext.captureImage()
    }

    function toggleRecording() {
        if (!mainContext)
            return
        if (mainContext.recording)
            mainContext.stopRecord()
        else
            mainContext.startRecord()
    }

    function normalized(x, y) {
        return Qt.point(2 * x / canvas.width - 1, 1 - 2 * y / canvas.height)
    }

    recording: mainContext ? mainContext.recording : false
    sceneModelStrip.context: mainContext ? mainContext.sceneModelContext ?? null : null
    renderSizeFixed: SLSettings.mainWindow.renderSizeFixed
    renderWidth: SLSettings.mainWindow.renderWidth
    renderHeight: SLSettings.mainWindow.renderHeight
    devicePixelRatio: Screen.devicePixelRatio
    updateAvailable: VevoGui.updateStatus === 1 || updateOffer.available

    // ---- Menus
    effectAvailable: true
    modelListAvailable: true
    backgroundAvailable: true
    itemListAvailable: true
    trackingButton.enabled: !mainContext || !mainContext.hasModel || mainContext.hasLocalModel
    saveButton.enabled: !!mainContext && (!mainContext.hasModel || mainContext.hasLocalModel)
    modelListButton.enabled: modelListAvailable
    modelListButton.marked: !!VevoGui.registeredModelContext && VevoGui.registeredModelContext.hasNewModel
    backgroundButton.enabled: backgroundAvailable
    effectButton.enabled: effectAvailable
    // One scene window at a time shows the collaboration windows.
    collaborationButton.enabled: collaborationAvailable && (!VevoGui.collaboration || (!VevoGui.collaboration.joinUiShowing && !VevoGui.collaboration.roomUiShowing) || (!!windows["collaboration"] && windows["collaboration"].visible))
    itemListButton.enabled: itemListAvailable
    itemListButton.marked: !!VevoGui.registeredItemContext && (VevoGui.registeredItemContext.hasNewTavrinItem || VevoGui.registeredItemContext.hasNewAnimatedItem || VevoGui.registeredItemContext.hasNewStillItem)
    sceneObjectButton.enabled: sceneObjectListAvailable && !!mainContext && (mainContext.hasModel || mainContext.hasItem)
    motionButton.enabled: motionListAvailable && !!mainContext && mainContext.currentModelIsLocal
    parameterButton.enabled: parameterAvailable && !!mainContext && mainContext.currentModelIsLocal
    sceneSettingsButton.enabled: sceneAvailable

    modelListButton.onClicked: openWindow("modelList", { context: VevoGui.registeredModelContext, mainContext: main.mainContext,
                                                                marketContext: VevoGui.selvoApiContext })
    trackingButton.onClicked: {
        if (!trackingPopup.menu) {
            trackingPopup.menu = createObject("qrc:/qml/camera/CameraSettings.qml", trackingPopup.contentItem,
                                              { mainWindow: main.mainWindow, mainContext: main.mainContext,
                                                menuPopup: trackingPopup,
                                                mobileConnectionAvailable: windowTable["mobile"].available,
                                                lipSyncSettingsAvailable: windowTable["parameter"].available })
            if (!trackingPopup.menu)
                return
            trackingPopup.menu.closeMenuRequested.connect(trackingPopup.close)
            trackingPopup.menu.openCameraWindowRequested.connect(() => openWindow("camera", { mainContext: main.mainContext }))
            trackingPopup.menu.openMocopiWindowRequested.connect(() => openWindow("mocopi", { mainCtx: main.mainContext }))
            trackingPopup.menu.openMobileWindowRequested.connect(() => openWindow("mobile", { mainCtx: main.mainContext }))
            trackingPopup.menu.openLipSyncSettingsRequested.connect(() => {
                const window = openWindow("parameter", { mainContext: main.mainContext })
                if (window)
                    window.showLipsyncSettings()
            })
        }
        // Placed on each opening: the button's place is only known once the menu column is laid out.
        trackingPopup.placeY = main.trackingButton.mapToItem(main, 0, 0).y
        trackingPopup.open()
    }
    backgroundButton.onClicked: openWindow("background", { context: VevoGui.backgroundContext, mainView: main })
    effectButton.onClicked: {
        if (mainContext && mainContext.effectContext)
            mainContext.effectContext.hasNewEffect = false
        if (openWindow("effect", { mainView: main }))
            openModelCopyrightHelp(false)
    }
    collaborationButton.onClicked: openWindow("collaboration", { mainWindow: main })
    itemListButton.onClicked: openItemListWindow()
    sceneObjectButton.onClicked: openSceneObjectWindow()
    motionButton.onClicked: openWindow("motion", { mainContext: main.mainContext, mainView: main })
    parameterButton.onClicked: openWindow("parameter", { mainContext: main.mainContext })
    extraMenuButton.onClicked: extraMenu.open()
    // A menu that opens hides its button's tooltip, which would lie over its first entries.
    trackingButton.menu: trackingPopup
    extraMenuButton.menu: extraMenu

    sceneSettingsButton.onClicked: openWindow("scene", { mainContext: main.mainContext })
    screenshotButton.onClicked: startScreenshot(false)
    saveButton.onClicked: {
        if (mainContext)
            mainContext.saveVevoSettings()
    }
    helpButton.onClicked: Qt.openUrlExternally(helpTutorialUrl)
    lockButton.onClicked: locked = !locked

    // ---- Canvas
    // A press commits what the pointer hovered, then picks what it is on: a hit drags the
    // selection, anything else selects the current model.
    property point lastPointer
    property bool movingScene: false
    property bool movingModel: false
    canvas.onPressed: (mouse) => {
        lastPointer = normalized(mouse.x, mouse.y)
        if (!mainContext || locked)
            return
        mainContext.updateSelection()
        mainContext.resetHighlightObject()
        mainContext.detachSelectedItems()
        const hit = mainContext.hitTest(lastPointer)
        if (!hit)
            mainContext.selectCurrentModel()
        movingScene = mouse.button === Qt.MiddleButton || (mouse.modifiers & Qt.ShiftModifier)
        movingModel = !movingScene && mouse.button === Qt.LeftButton && hit
    }
    canvas.onPositionChanged: (mouse) => {
        const current = normalized(mouse.x, mouse.y)
        if (mainContext) {
            mainContext.setNormalizedMouseX(current.x)
            mainContext.setNormalizedMouseY(current.y)
        }
        if (mainContext && !canvas.pressed)
            mouseOnMovableObject = mainContext.hitTest(current)
        if (!mainContext || locked || !canvas.pressed)
            return
        if (movingScene)
            mainContext.moveScene(current, lastPointer)
        else if (movingModel)
            mainContext.move(current, lastPointer)
        lastPointer = current
    }
    // A release hangs the dragged item on the model under the pointer, or leaves it free.
    canvas.onReleased: (mouse) => {
        movingScene = false
        movingModel = false
        if (mainContext && !locked)
            mainContext.updateItemAttach(normalized(mouse.x, mouse.y))
    }
    canvas.onDoubleClicked: menuVisible = !menuVisible
    canvas.onWheel: (wheel) => {
        if (!mainContext || locked)
            return
        const dx = Math.abs(wheel.angleDelta.x)
        const dy = wheel.angleDelta.y
        if (dy === 0 || dx >= Math.abs(dy))
            return
        const centre = normalized(wheel.x, wheel.y)
        mainContext.hitTest(centre)
        mainContext.updateSelection()
        if (wheel.modifiers & Qt.ControlModifier)
            mainContext.rotate(dy > 0 ? 5 : -5, centre)
        else if (wheel.modifiers & Qt.ShiftModifier)
            mainContext.zoomScene(dy > 0 ? 1.05 : 0.95, centre)
        else
            mainContext.zoom(dy > 0 ? 1.05 : 0.95, centre)
    }

    // ---- Drawable picks: while the item layer window's drawable editor is shown, a click on the
    // canvas (not a drag) names the current model's drawables under the pointer: the front-most
    // one as selected, every one as hit.
    property var selectedDrawableIds: []
    property var hitDrawableIds: []
    Connections {
        target: main.canvas
        property point pressedAt
        function onPressed(mouse) { pressedAt = Qt.point(mouse.x, mouse.y) }
        function onClicked(mouse) {
            const window = main.windows["sceneObject"] ?? null
            if (!main.mainContext || !window || !window.drawableEditorShown)
                return
            if (Math.abs(mouse.x - pressedAt.x) >= 8 || Math.abs(mouse.y - pressedAt.y) >= 8)
                return
            const point = main.normalized(mouse.x, mouse.y)
            const front = main.mainContext.hitTestDrawable(point)
            main.selectedDrawableIds = front.length > 0 ? [front] : []
            main.hitDrawableIds = main.mainContext.hitTestDrawables(point)
        }
    }

    itemHighlight.visible: !!mainContext && mainContext.highlightObject.length > 0
    itemHighlight.source: () => mainContext ? mainContext.highlightPolygonEdges() : []
    hoverHighlight.visible: mouseOnMovableObject && canvas.containsMouse && !canvas.pressed && !locked
    hoverHighlight.source: () => mainContext ? mainContext.hitPolygonEdges() : []
    canvas.onExited: mouseOnMovableObject = false

    // ---- Drops
    dropArea.onEntered: (drag) => {
        drag.accepted = acceptableDrop(drag.urls)
    }
    dropArea.onDropped: (drop) => {
        if (!acceptableDrop(drop.urls)) {
            drop.accepted = false
            return
        }
        const items = VevoGui.registeredItemContext
        for (let i = 0; i < drop.urls.length; ++i) {
            if (items)
                items.addTemporaryItem(drop.urls[i])
            else
                console.warn("No item list to add the dropped file to:", drop.urls[i])
        }
        drop.acceptProposedAction()
    }

    // ---- Messages
    messageWindow.visible: !!mainContext && mainContext.userMessage.length > 0
    messageText.text: mainContext ? mainContext.userMessage : ""
    messageArea.state: {
        const kind = mainContext ? mainContext.userMessageKind : ""
        return kind && kind !== "success" ? kind : ""
    }
    messageLinkIcon.visible: !!mainContext && mainContext.userMessageLink.length > 0
    messageClickArea.onClicked: {
        if (mainContext && mainContext.userMessageLink.length > 0)
            Qt.openUrlExternally(mainContext.userMessageLink)
    }
    messageCloseArea.onClicked: {
        if (mainContext)
            mainContext.userMessage = ""
    }
    unsavedSettingsMark.visible: unsavedSettingsFiles.length > 0
    // Each file with why its saves fail, one to a line.
    unsavedSettingsText.text: unsavedSettingsFiles.map((file, i) => "⚠ " + qsTr("設定を保存できていません: %1（%2）")
                                                       .arg(file).arg(unsavedSettingsReasons[i] ?? "")).join("\n")

    // A short result goes by itself; a failure stays until its cross is clicked, so that it is read.
    Timer {
        id: messageTimer
        objectName: "messageTimer"
        interval: 3000
        onTriggered: {
            if (main.mainContext)
                main.mainContext.userMessage = ""
        }
    }
    function messageStays() {
        return !!mainContext && mainContext.userMessageKind === "failure"
    }
    ParallelAnimation {
        id: messageAppear
        NumberAnimation { target: main.messageWindow; property: "placeY"; from: -40; to: 10; duration: 300 }
        NumberAnimation { target: main.messageArea; property: "opacity"; from: 0; to: 1; duration: 300 }
    }

    // ---- Tips
    dimLayer.visible: tips.visible
    tips.dontShowAgain.checked: tipsInvisible
    tips.dontShowAgain.onToggled: tipsInvisible = tips.dontShowAgain.checked
    dimLayerArea.onClicked: tips.visible = false

    Connections {
        target: main.mainContext
        ignoreUnknownSignals: true
        function onUserMessageChanged() {
            if (main.mainContext.userMessage.length > 0) {
                messageAppear.restart()
                if (main.messageStays())
                    messageTimer.stop()
                else
                    messageTimer.restart()
            } else {
                messageTimer.stop()
            }
        }
        function onScreenshotCaptured(path) {
            if (!main.screenshotRequested)
                return
            const previous = main.windows["screenshot"] ?? null
            if (previous && previous.path.length > 0)
                main.mainContext.removeCaptureImage(previous.path)
            main.screenshotRequested = false
            const window = main.openWindow("screenshot", { mainContext: main.mainContext })
            if (window)
                window.path = path
        }
        function onCurrentModelIsLocalChanged() {
            const window = main.windows["parameter"] ?? null
            if (window && !main.mainContext.currentModelIsLocal)
                window.close()
        }
    }

    // The scene panel's settings: each key present is applied; background values are kept even
    // while another background shows.
    function applySceneSettings(settings) {
        if (mainWindow && settings.width !== undefined)
            mainWindow.width = settings.width + mainWindow.chromeWidth
        if (mainWindow && settings.height !== undefined)
            mainWindow.height = settings.height + mainWindow.chromeHeight
        if (settings.renderWidth !== undefined)
            SLSettings.mainWindow.renderWidth = settings.renderWidth
        if (settings.renderHeight !== undefined)
            SLSettings.mainWindow.renderHeight = settings.renderHeight
        if (settings.renderSizeFixed !== undefined)
            SLSettings.mainWindow.renderSizeFixed = settings.renderSizeFixed
        if (settings.color !== undefined)
            backgroundColor = settings.color
        if (settings.image !== undefined)
            backgroundImageUrl = settings.image
        if (settings.video !== undefined)
            backgroundVideoUrl = settings.video
        if (settings.underlayType !== undefined)
            underlayType = settings.underlayType
        if (settings.backgroundState !== undefined)
            showBackground(settings.backgroundState)
    }

    Connections {
        target: main.mainContext ? (main.mainContext.sceneContext ?? null) : null
        ignoreUnknownSignals: true
        function onRequestUpdateSettings(settings) { main.applySceneSettings(settings) }
        function onSceneActionTriggered(path) { main.applySceneFile(path) }
        // The scene would replace edits not saved yet: the window's save question first, as its
        // close asks it. Once they are saved or let go the file is applied again; a cancel, or a
        // save that failed, leaves the scene as it is, edits and all.
        function onSaveQuestionRequested(path) {
            const questions = main.mainContext ? (main.mainContext.saveQuestions ?? null) : null
            if (questions && !questions.askBeforeApplyingScene(() => main.applySceneFile(path)))
                main.applySceneFile(path)
        }
    }

    // Applies a scene file through the scene window, which shows its busy overlay first, or at
    // once.
    function applySceneFile(path) {
        const window = main.windows["scene"] ?? null
        if (window && typeof window.applyScene === "function")
            window.applyScene(path)
        else if (main.mainContext && main.mainContext.sceneContext)
            main.mainContext.sceneContext.applyScene(path)
    }

    Connections {
        target: main.generalShortcut
        ignoreUnknownSignals: true
        enabled: main.windowActive
        function onScreenshotExecuted() { main.startScreenshot(true) }
        function onRecordExecuted() { main.toggleRecording() }
        // The questions open once the key that asks for them has been handled: open at once, they
        // would take that key themselves, and Escape, the default, closes them again.
        function onResetModelExecuted() {
            if (main.locked || !main.mainContext || main.resetQuestionOpen())
                return
            if (SLSettings.mainWindow.resetModelNotice)
                Qt.callLater(resetModelDialog.open)
            else
                main.mainContext.reset()
        }
        function onResetSceneExecuted() {
            if (main.mainContext && !main.resetQuestionOpen())
                Qt.callLater(resetSceneDialog.open)
        }
        // A window's shortcut opens it as its button does, with the context the button passes,
        // and not while the button is disabled: the windows are kept, so a window opened bare
        // would stay bare for the rest of the run.
        function onOpenModelWindowExecuted() { main.pressButton(main.modelListButton) }
        function onOpenCameraWindowExecuted() { main.openWindow("camera", { mainContext: main.mainContext }) }
        function onOpenBackgroundWindowExecuted() { main.pressButton(main.backgroundButton) }
        function onOpenEffectWindowExecuted() { main.pressButton(main.effectButton) }
        function onOpenCollabWindowExecuted() { main.pressButton(main.collaborationButton) }
        function onOpenItemWindowExecuted() { main.pressButton(main.itemListButton) }
        function onOpenAccountWindowExecuted() { main.openWindow("account") }
        function onOpenOptionWindowExecuted() { main.openOptionWindow() }
        function onOpenSceneObjWindowExecuted() { main.pressButton(main.sceneObjectButton) }
        function onSelectNextModelExecuted() { main.sceneModelStrip.selectNext() }
        function onSelectNextSceneObjectExecuted() {
            const window = main.windows["sceneObject"] ?? null
            if (window)
                window.selectNextSceneObject()
        }
        function onOpenMotionExpWindowExecuted() { main.pressButton(main.motionButton) }
        function onOpenParameterWindowExecuted() { main.pressButton(main.parameterButton) }
        function onOpenSceneWindowExecuted() { main.pressButton(main.sceneSettingsButton) }
        function onOpenVantorWindowExecuted() { main.openWindow("vantor") }
        function onOpenPluginWindowExecuted() { main.openWindow("plugin") }
        function onOpenScriptWindowExecuted() { main.openWindow("script") }
    }

    // A model the editor exported is offered by the window of the current scene only.
    ExportNotice {
        isCurrent: () => !!main.mainContext && main.mainContext.isCurrent()
        window: main.mainWindow
    }

    // The countdown before a screenshot, ticking ten times a second for the ring.
    Timer {
        id: screenshotCountdown
        property bool quick: false
        property real total: 3
        property real elapsed: 0
        interval: 100
        repeat: true
        onTriggered: {
            elapsed += 0.1
            if (elapsed + 0.001 >= total) {
                stop()
                main.screenshotStart = false
                main.takeScreenshot(quick)
            }
        }
    }
    screenshotTimerOverlay.visible: screenshotStart
    screenshotTimerOverlay.progress: screenshotCountdown.total > 0 ? Math.min(1, screenshotCountdown.elapsed / screenshotCountdown.total) : 0
    screenshotTimerOverlay.secondsLeft: Math.max(0, Math.ceil(screenshotCountdown.total - screenshotCountdown.elapsed - 0.001))

    // The menus show in windows of their own, above the tool windows; they take the keys while
    // open, so that Escape closes them and reaches no shortcut.
    SLPopupWindow {
        id: trackingPopup
        objectName: "trackingPopup"
        property var menu: null
        at: main
        placeX: main.mainMenu.width + 4
        width: menu ? menu.implicitWidth : 0
        height: menu ? menu.implicitHeight : 0
        padding: 0
    }

    ExtraMenuPopup {
        id: extraMenu
        objectName: "extraMenu"
        at: main
        placeX: main.mainMenu.width + 4
        placeY: main.height - height - 10
        screenshotStart: main.screenshotStart
        onMotionRecorderRequested: main.openWindow("motionRecorder", { ctx: main.mainContext?.motionRecorder ?? null })
        onHelpRequested: helpMenu.open()
    }
    HelpMenuPopup {
        id: helpMenu
        objectName: "helpMenu"
        at: main
        placeX: extraMenu.placeX + extraMenu.width + 4
        placeY: main.height - height - 10
        tutorialUrl: main.helpTutorialUrl
        screenUrl: main.helpScreenUrl
        onTipsToggled: main.tips.visible = !main.tips.visible
        onAboutRequested: main.openWindow("about")
    }

    SLQuestion {
        id: resetModelDialog
        objectName: "resetModelDialog"
        owner: main.mainWindow
        modal: true
        title: qsTr("位置、拡縮、回転のリセット")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Column {
            spacing: 8
            SLDialogText { text: qsTr("選択されたモデル/アイテムの位置をリセットします。") + "\n" + qsTr("よろしいですか？") }
            SLCheckBox { id: dontAskReset; objectName: "dontAskAgain"; text: qsTr("次回から表示しない") }
        }
        onAccepted: {
            if (dontAskReset.checked)
                SLSettings.mainWindow.resetModelNotice = false
            if (main.mainContext)
                main.mainContext.reset()
        }
    }
    SLQuestion {
        id: resetSceneDialog
        objectName: "resetSceneDialog"
        owner: main.mainWindow
        modal: true
        title: qsTr("位置、拡縮、回転のリセット")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Column {
            SLDialogText { text: qsTr("モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。\nよろしいですか？") }
        }
        onAccepted: {
            if (main.mainContext)
                main.mainContext.resetAll()
        }
    }

    // The scripts hear the canvas's pointer and show their canvases on the script layer.
    Connections {
        readonly property var scriptContext: VevoGui.scriptContext
        target: scriptContext ? main.canvas : null
        function onPressed(mouse) { scriptContext.onMousePressed(mouse.x, mouse.y, mouse.button) }
        function onPositionChanged(mouse) { scriptContext.onMouseMoved(mouse.x, mouse.y) }
        function onReleased(mouse) { scriptContext.onMouseReleased(mouse.x, mouse.y, mouse.button) }
        function onWheel(wheel) { scriptContext.onMouseWheel(wheel.angleDelta.x, wheel.angleDelta.y) }
        Component.onCompleted: if (scriptContext) scriptContext.onCompleteLayer(main.scriptLayer)
    }

    Component.onCompleted: applyBackground()
}
