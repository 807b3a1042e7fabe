// The device lists, the tracking menu and the camera window over the real camera context of a hub
// scene ("mainContext" and VevoGui, made by the test program, with the stand-in cameras
// "desk.avi" and "shelf.avi"), driven by clicks and typing as the user would.
import QtQuick
import QtTest
import SLContext 1.0
import "../../controls"
import ".."

Item {
    id: root

    readonly property var main: mainContext
    readonly property var camera: main.cameraContext

    width: 700
    height: 500

    DeviceList {
        id: list
        width: 294
        height: 212
    }
    SignalSpy {
        id: chosen
        target: list
        signalName: "selected"
    }

    CameraSettings {
        id: menu
        x: 320
        width: 240
        height: implicitHeight
        mainContext: root.main
        visible: false
    }
    SignalSpy {
        id: closeRequests
        target: menu
        signalName: "closeMenuRequested"
    }
    SignalSpy {
        id: lipSyncSettingsRequests
        target: menu
        signalName: "openLipSyncSettingsRequested"
    }
    SignalSpy {
        id: cameraWindowRequests
        target: menu
        signalName: "openCameraWindowRequested"
    }

    Component {
        id: windowComponent
        CameraWindow {
            mainContext: root.main
        }
    }

    function cameraIndex(name) {
        return camera.webCameraNames.indexOf(name)
    }

    function rowsOf(deviceList) {
        const view = deviceList.listView
        const rows = []
        for (let i = 0; i < view.count; ++i) {
            view.positionViewAtIndex(i, 0)
            const row = view.itemAtIndex(i)
            rows.push({ "name": row.nameText.text, "framed": row.framed, "item": row })
        }
        return rows
    }

    TestCase {
        name: "DeviceList"
        when: windowShown

        function init() {
            chosen.clear()
            list.mobileNames = []
            list.collaborationNames = []
            list.webCameraNames = []
            list.microphoneNames = []
            list.selectedType = "off"
            list.selectedIndex = 0
        }

        function test_rowsAndFrame_data() {
            return [
                { tag: "nothing but off", phones: [], partners: [], cameras: [], mics: [], type: "off", index: 0,
                  names: ["OFF"], framed: 0 },
                { tag: "phones, partners, then cameras", phones: ["Phone"], partners: ["Ann", "Bo"],
                  cameras: ["desk"], mics: [], type: "collab", index: 1,
                  names: ["OFF", "Phone", "Ann", "Bo", "desk"], framed: 3 },
                { tag: "a camera framed by its index", phones: [], partners: [], cameras: ["a", "b", "c"], mics: [],
                  type: "webcam", index: 2, names: ["OFF", "a", "b", "c"], framed: 3 },
                { tag: "an index of another kind frames nothing", phones: ["Phone"], partners: [], cameras: ["a"],
                  mics: [], type: "mobile", index: 4, names: ["OFF", "Phone", "a"], framed: -1 },
                { tag: "line breaks removed", phones: [], partners: [], cameras: [], mics: ["USB\nMic\r\n"],
                  type: "mic", index: 0, names: ["OFF", "USBMic"], framed: 1 },
            ]
        }

        function test_rowsAndFrame(data) {
            list.mobileNames = data.phones
            list.collaborationNames = data.partners
            list.webCameraNames = data.cameras
            list.microphoneNames = data.mics
            list.selectedType = data.type
            list.selectedIndex = data.index
            const rows = rowsOf(list)
            compare(rows.map(row => row.name), data.names)
            compare(rows.findIndex(row => row.framed), data.framed)
            compare(rows.filter(row => row.framed).length, data.framed < 0 ? 0 : 1)
        }

        function test_aClickTellsTheKindAndIndexOfTheRow() {
            list.mobileNames = ["Phone"]
            list.webCameraNames = ["a", "b"]
            const rows = rowsOf(list)
            mouseClick(rows[3].item)
            mouseClick(rows[0].item)
            compare(chosen.count, 2)
            compare(Array.from(chosen.signalArguments[0]), ["webcam", 1])
            compare(Array.from(chosen.signalArguments[1]), ["off", 0])
        }
    }

    TestCase {
        name: "TrackingMenu"
        when: windowShown

        readonly property var form: menu.form

        function init() {
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.window.active, 10000)
            mouseMove(root, 5, root.height - 5)
            menu.visible = true
            closeRequests.clear()
            cameraWindowRequests.clear()
            mainContext.userMessage = ""
        }

        function cleanup() {
            camera.clear()
            camera.handTrackingIndex = -1
            menu.visible = false
        }

        // Opens the entry's list with a click and chooses the row with that name.
        function choose(entry, name) {
            mouseClick(entry)
            tryVerify(() => form.listPopup.opened, 5000)
            const rows = rowsOf(form.deviceList)
            const row = rows.find(row => row.name === name)
            verify(row, name)
            mouseClick(row.item)
            tryVerify(() => !form.listPopup.visible, 5000)
        }

        function test_theFaceListChoosesACameraAndOffTurnsItOff() {
            verify(findChild(form.faceEntry, "crossedOut").visible)
            verify(!form.resetEntry.enabled)
            choose(form.faceEntry, "shelf.avi")
            verify(camera.usingWebCamera)
            compare(camera.webCameraIndex, cameraIndex("shelf.avi"))
            compare(closeRequests.count, 1)
            verify(!findChild(form.faceEntry, "crossedOut").visible)
            verify(form.resetEntry.enabled)

            mouseClick(form.faceEntry)
            tryVerify(() => form.listPopup.opened, 5000)
            const rows = rowsOf(form.deviceList)
            compare(rows.map(row => row.name), ["OFF"].concat(camera.mobileNames, camera.collaborationNames,
                                                              camera.webCameraNames))
            compare(rows.filter(row => row.framed).map(row => row.name), ["shelf.avi"])
            mouseClick(rows[0].item)
            verify(!camera.usingWebCamera)
            compare(camera.webCameraIndex, -1)
            compare(closeRequests.count, 2)
        }

        function test_aVideoPutIntoTheCamerasFolderIsListedWhenTheMenuOpensAgain() {
            mouseClick(form.faceEntry)
            tryVerify(() => form.listPopup.opened, 5000)
            verify(!rowsOf(form.deviceList).some(row => row.name === "attic.avi"))
            menu.visible = false
            verify(rowProbe.putCamera("attic.avi"))
            menu.visible = true
            mouseClick(form.faceEntry)
            tryVerify(() => form.listPopup.opened, 5000)
            verify(rowsOf(form.deviceList).some(row => row.name === "attic.avi"))
            menu.visible = false
            verify(rowProbe.takeCamera("attic.avi"))
            menu.visible = true
            mouseClick(form.faceEntry)
            tryVerify(() => form.listPopup.opened, 5000)
            verify(!rowsOf(form.deviceList).some(row => row.name === "attic.avi"))
        }

        function test_theHandListWritesTheCameraAndOffWritesMinusOne() {
            choose(form.handEntry, "desk.avi")
            verify(camera.usingHandTracking)
            compare(camera.handTrackingIndex, cameraIndex("desk.avi"))
            verify(!findChild(form.handEntry, "crossedOut").visible)
            mouseClick(form.handEntry)
            tryVerify(() => form.listPopup.opened, 5000)
            compare(rowsOf(form.deviceList).map(row => row.name), ["OFF"].concat(camera.webCameraNames))
            // Its rows fill the list: no empty rows below the last one.
            const view = form.deviceList.listView
            compare(view.height, view.count * form.deviceList.rowHeight)
            compare(rowsOf(form.deviceList).filter(row => row.framed).map(row => row.name), ["desk.avi"])
            mouseClick(rowsOf(form.deviceList)[0].item)
            verify(!camera.usingHandTracking)
            compare(camera.handTrackingIndex, -1)
        }

        function test_restingOnAnEntryOpensItsListAndHidesTheOther() {
            mouseMove(form.faceEntry, 20, 10)
            tryCompare(menu, "openList", "face", 5000)
            compare(form.listPopup.width, 294)
            // As tall as its rows, 212 at most.
            compare(form.listPopup.height, Math.min(212, 8 + form.deviceList.listView.count * form.deviceList.rowHeight))
            compare(form.listPopup.placeX, menu.width + 8)
            mouseMove(form.lipSyncEntry, 20, 10)
            tryCompare(menu, "openList", "lipSync", 5000)
            compare(rowsOf(form.deviceList).map(row => row.name),
                    ["OFF"].concat(VevoGui.lipSync.inputDevices))
            compare(form.listPopup.placeY, form.lipSyncEntry.mapToItem(menu, 0, 0).y)
            mouseMove(form.mocopiEntry, 20, 10)
            tryCompare(menu, "openList", "mocopi", 5000)
            compare(rowsOf(form.deviceList).map(row => row.name), ["OFF"].concat(VevoGui.mocopi.deviceList))
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "openList", "")
            compare(closeRequests.count, 0)
        }

        // The pointer that crosses the hand entry on its way up to the face entry, moving all the
        // while, opens no list there; resting on the face entry opens the face list. A crossing
        // held up by a busy machine for longer than the rest proves nothing and is made again.
        function test_aPointerPassingOverAnEntryOpensNoList() {
            const rest = findChild(menu, "listRest").interval
            let proven = false
            for (let round = 0; round < 5 && !proven; ++round) {
                mouseMove(root, 5, root.height - 5)
                tryCompare(menu, "openList", "")
                let opened = false
                let longest = 0
                let last = Date.now()
                const watch = () => { opened = opened || menu.openList === "hand" }
                menu.openListChanged.connect(watch)
                for (let y = form.handEntry.height - 1; y >= 0; y -= 2) {
                    mouseMove(form.handEntry, 30 + y, y)
                    wait(rest / 8)
                    const now = Date.now()
                    longest = Math.max(longest, now - last)
                    last = now
                }
                mouseMove(form.faceEntry, 30, form.faceEntry.height - 4)
                longest = Math.max(longest, Date.now() - last)
                tryCompare(menu, "openList", "face", 5000)
                menu.openListChanged.disconnect(watch)
                if (longest >= rest)
                    continue
                proven = true
                verify(!opened, "the hand list opened under a pointer that never rested on it")
            }
            verify(proven, "no crossing quicker than the rest in 5 rounds")
        }

        function test_theFaceResetAndTheWindowEntries() {
            camera.webCameraIndex = cameraIndex("desk.avi")
            tryVerify(() => form.resetEntry.enabled)
            mouseClick(form.resetEntry)
            compare(closeRequests.count, 1)
            // The reset takes once the monitoring source has seen a face.
            tryVerify(() => {
                if (mainContext.userMessage === "")
                    mouseClick(form.resetEntry)
                return mainContext.userMessage === "表情リセットしました"
            }, 20000)
            mouseClick(form.cameraWindowEntry)
            compare(cameraWindowRequests.count, 1)
            verify(!form.mobileEntry.enabled)
            verify(!form.lipSyncSettingsEntry.enabled)
            verify(form.mocopiSettingsEntry.enabled)
        }

        // Where the main window can open the parameter window, a click on the lip-sync entry asks
        // for its lip-sync page and closes the menu.
        function test_theLipSyncSettingsEntryAsksForThePage() {
            menu.lipSyncSettingsAvailable = true
            verify(form.lipSyncSettingsEntry.enabled)
            closeRequests.clear()
            mouseClick(form.lipSyncSettingsEntry)
            compare(lipSyncSettingsRequests.count, 1)
            compare(closeRequests.count, 1)
            menu.lipSyncSettingsAvailable = false
        }
    }

    TestCase {
        name: "CameraWindow"
        when: windowShown

        property var window: null

        function init() {
            SLSettings.cameraWindow.samplingNotice = true
            window = createTemporaryObject(windowComponent, root)
            verify(window)
        }

        function cleanup() {
            camera.clear()
            camera.handTrackingIndex = -1
        }

        function showWindow() {
            window.show()
            window.requestActivate()
            tryVerify(() => window.active, 10000)
        }

        // Replaces the field's text by typing, as the user would.
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // At the window's size the adjuster table shows several of its rows whole, not only the
        // first one.
        function test_theAdjusterTableShowsSeveralRowsAtTheWindowsSize() {
            showWindow()
            camera.webCameraIndex = cameraIndex("desk.avi")
            const list = window.form.adjusterPanel.listView
            tryVerify(() => list.count >= 4, 10000)
            function shown() {
                let whole = 0
                for (let i = 0; i < list.count; ++i) {
                    const row = list.itemAtIndex(i)
                    if (row && row.y >= list.contentY && row.y - list.contentY + row.height <= list.height)
                        ++whole
                }
                return whole
            }
            tryVerify(() => shown() >= 4, 10000, "rows shown whole at the height " + window.height)
        }

        function test_theLayoutTitleAndLandmarkLayer() {
            showWindow()
            compare(window.width, 800)
            verify(window.height >= 640, window.height)
            compare(window.title, "カメラ 【" + mainContext.modelName + "】")
            const form = window.form
            // Right hand at the left, left hand at the right.
            const right = form.resetRightHandButton.mapToItem(null, 0, 0).x
            const both = form.resetBothHandsButton.mapToItem(null, 0, 0).x
            const left = form.resetLeftHandButton.mapToItem(null, 0, 0).x
            verify(right < both && both < left, [right, both, left])
            compare(form.resetLeftHandButton.text, "左手リセット")
            compare(form.resetRightHandButton.text, "右手リセット")

            verify(!form.previewArea.visible)
            camera.webCameraIndex = cameraIndex("desk.avi")
            tryVerify(() => form.previewArea.visible)
            verify(!form.landmarkLayer.visible)
            verify(!findChild(form, "busyVeil").visible)
            mouseClick(form.previewArea)
            verify(form.landmarkLayer.visible)
            verify(form.landmarkSwitch.checked)
            mouseClick(form.landmarkSwitch)
            verify(!form.landmarkLayer.visible)
            mouseClick(form.previewArea)
            verify(form.landmarkSwitch.checked)
            verify(form.landmarkLayer.visible)
        }

        function test_theHandButtons() {
            showWindow()
            const form = window.form
            verify(!form.resetBothHandsButton.enabled)
            camera.handTrackingIndex = cameraIndex("desk.avi")
            tryVerify(() => form.resetBothHandsButton.enabled)
            mouseClick(form.resetLeftHandButton)
            verify(camera.calibratingLeftHand)
            compare(form.resetLeftHandButton.text, "キャンセル")
            verify(!camera.calibratingRightHand)
            mouseClick(form.resetLeftHandButton)
            verify(!camera.calibratingLeftHand)
            mouseClick(form.resetBothHandsButton)
            verify(camera.calibratingLeftHand && camera.calibratingRightHand)
            compare(form.resetRightHandButton.text, "キャンセル")
            mouseClick(form.resetRightHandButton)
            verify(!camera.calibratingRightHand)
            camera.calibratingLeftHand = false
        }

        function test_theDeviceBoxes() {
            showWindow()
            const form = window.form
            compare(form.faceBox.displayText, "OFF")
            mouseClick(form.faceBox)
            tryVerify(() => form.faceBox.popup.opened, 5000)
            const rows = rowsOf(form.faceBox.list)
            compare(rows.map(row => row.name), ["OFF"].concat(VevoGui.input.mobileNameList,
                                                              VevoGui.input.collaborationNameList,
                                                              VevoGui.input.webcamNameList))
            // Two margins and the rows, six at most.
            compare(form.faceBox.popup.height, 8 + Math.min(6, rows.length) * 36)
            mouseClick(rows.find(row => row.name === "shelf.avi").item)
            tryVerify(() => !form.faceBox.popup.visible, 5000)
            compare(camera.webCameraIndex, cameraIndex("shelf.avi"))
            compare(form.faceBox.displayText, "shelf.avi")

            mouseClick(form.handBox)
            tryVerify(() => form.handBox.popup.opened, 5000)
            mouseClick(rowsOf(form.handBox.list).find(row => row.name === "desk.avi").item)
            compare(camera.handTrackingIndex, cameraIndex("desk.avi"))
            compare(form.handBox.displayText, "desk.avi")
            mouseClick(form.handBox)
            tryVerify(() => form.handBox.popup.opened, 5000)
            mouseClick(rowsOf(form.handBox.list)[0].item)
            compare(camera.handTrackingIndex, -1)
            compare(form.handBox.displayText, "OFF")
        }

        function test_theCorrectionField_data() {
            return [
                { tag: "a level", text: "42", level: 42, shown: "42" },
                { tag: "above the highest", text: "250", level: 100, shown: "100" },
                { tag: "empty", text: "", level: 100, shown: "" },
                { tag: "the highest", text: "100", level: 100, shown: "100" },
            ]
        }

        function test_theCorrectionField(data) {
            showWindow()
            const form = window.form
            camera.inputCorrectionLevel = 30
            type(form.correctionField, data.text)
            compare(camera.inputCorrectionLevel, data.level)
            compare(form.correctionField.text, data.shown)
            compare(form.correctionSlider.value, data.level)
            form.forceActiveFocus()
            compare(form.correctionField.text, String(data.level))
        }

        function test_theSliderAndTheLaunchBoxWrite() {
            showWindow()
            const form = window.form
            camera.inputCorrectionLevel = 30
            mouseClick(form.correctionSlider, form.correctionSlider.width - 2, form.correctionSlider.height / 2)
            compare(camera.inputCorrectionLevel, 100)
            const before = camera.autoCamera
            mouseClick(form.autoCameraBox)
            compare(camera.autoCamera, !before)
            mouseClick(form.autoCameraBox)
            compare(camera.autoCamera, before)
            // Both follow writes from elsewhere after the user's.
            camera.inputCorrectionLevel = 55
            compare(form.correctionSlider.value, 55)
            camera.autoCamera = !before
            compare(form.autoCameraBox.checked, !before)
            camera.autoCamera = before
        }

        function test_theOfferShowsOncePerWindowOnlyWithACamera() {
            showWindow()
            wait(100)
            verify(!window.offer.visible, "no camera, no offer")
            window.hide()
            camera.webCameraIndex = cameraIndex("desk.avi")
            showWindow()
            tryVerify(() => window.offer.opened, 5000)
            mouseClick(findChild(window.offer.contentItem, "offerNo"))
            tryVerify(() => !window.offer.visible, 5000)
            verify(SLSettings.cameraWindow.samplingNotice)
            window.hide()
            showWindow()
            wait(100)
            verify(!window.offer.visible, "offered once per window")
        }

        function test_theOfferNeverAgainAfterTheBox_data() {
            return [ { tag: "no", button: "offerNo", adjusting: false },
                     { tag: "yes", button: "offerYes", adjusting: true } ]
        }

        function test_theOfferNeverAgainAfterTheBox(data) {
            camera.webCameraIndex = cameraIndex("desk.avi")
            showWindow()
            tryVerify(() => window.offer.opened, 5000)
            mouseClick(findChild(window.offer.contentItem, "notAgain"))
            mouseClick(findChild(window.offer.contentItem, data.button))
            tryVerify(() => !window.offer.visible, 5000)
            verify(!SLSettings.cameraWindow.samplingNotice)
            compare(window.adjustmentWindow.visible, data.adjusting)
            window.adjustmentWindow.close()

            const another = createTemporaryObject(windowComponent, root)
            another.show()
            another.requestActivate()
            tryVerify(() => another.active, 10000)
            wait(100)
            verify(!another.offer.visible)
        }

        function test_theAdjustmentPagesSampleAndTheLastApplies() {
            SLSettings.cameraWindow.samplingNotice = false
            camera.webCameraIndex = cameraIndex("desk.avi")
            showWindow()
            const adjustment = window.adjustmentWindow
            mouseClick(window.form.autoAdjustButton)
            tryVerify(() => adjustment.active, 10000)
            compare(adjustment.page, 0)
            const next = findChild(adjustment.contentItem, "nextButton")
            // Laid out once the window has been polished.
            tryVerify(() => next.width > 0, 5000)
            const rowSampling = id => rowProbe.sampling(camera.adjuster.find(row => row.id === id))
            const anySampling = () => camera.adjuster.some(row => rowProbe.sampling(row))
            mouseClick(next)
            compare(adjustment.page, 1)
            verify(rowSampling("Yaw"))
            for (let page = 2; page <= 5; ++page)
                mouseClick(next)
            compare(adjustment.page, 5)
            verify(rowSampling("EyeLookX"))
            verify(!rowSampling("Yaw"))
            compare(next.text, "次へ")
            mouseClick(next)
            compare(adjustment.page, 6)
            compare(next.text, "完了")
            verify(!anySampling(), "sampling stopped on the last page")
            mouseClick(next)
            tryVerify(() => !adjustment.visible, 5000)

            // Cancel only closes; the next opening starts again at the first page.
            mouseClick(window.form.autoAdjustButton)
            tryVerify(() => adjustment.visible, 5000)
            mouseClick(next)
            mouseClick(findChild(adjustment.contentItem, "cancelButton"))
            tryVerify(() => !adjustment.visible, 5000)
            verify(rowSampling("Yaw"), "cancel stops nothing")
            mouseClick(window.form.autoAdjustButton)
            tryVerify(() => adjustment.visible, 5000)
            compare(adjustment.page, 0)
            adjustment.close()
        }

        function test_theFaceResetMessage() {
            camera.webCameraIndex = cameraIndex("desk.avi")
            SLSettings.cameraWindow.samplingNotice = false
            showWindow()
            mainContext.userMessage = ""
            const button = window.form.resetFaceButton
            tryVerify(() => {
                mouseClick(button)
                return mainContext.userMessage === "表情リセットしました"
            }, 20000)
        }
    }
}
