// The lip-sync and mouse sections of the parameter window's other settings over the hub's real
// lip-sync manager, with two stand-in microphones ("mic", the default, and "headset") that speak
// the five vowels on request.
import QtQuick
import QtTest
import "../.."
import "../../../controls"

Item {
    id: root

    width: 700
    height: 1400

    OtherSettingsPanel {
        id: panel
        anchors.fill: parent
        context: panelContext
    }

    // The highest values the meter and the bars reached while the vowels were spoken.
    QtObject {
        id: peaks
        property real level: -100
        property real levelWidth: 0
        property real vowel: 0
        property real mouthOpen: 0
        property real mouthOpenFill: 0
        property int frames: 0

        function reset() {
            frames = 0
            level = -100
            levelWidth = 0
            vowel = 0
            mouthOpen = 0
            mouthOpenFill = 0
        }
    }
    Connections {
        target: panel.lipSync
        function onPreviewValuesChanged() {
            const meter = root.find("volumeLevel")
            peaks.level = Math.max(peaks.level, meter.level)
            peaks.levelWidth = Math.max(peaks.levelWidth, meter.width)
            for (let i = 0; i < 5; ++i)
                peaks.vowel = Math.max(peaks.vowel, root.find("previewBar" + i).value)
            ++peaks.frames
            peaks.mouthOpen = Math.max(peaks.mouthOpen, root.find("previewBar5").value)
            peaks.mouthOpenFill = Math.max(peaks.mouthOpenFill, root.find("previewFill5").width)
        }
    }

    function find(name) {
        return test.findChild(panel, name)
    }

    TestCase {
        id: test
        name: "LipSyncPanel"
        when: windowShown

        function cleanup() {
            panel.lipSync.lipSyncEnabled = false
            if (panel.firstUseHelp.visible)
                panel.firstUseHelp.close()
        }

        function clickSwitch() {
            const box = root.find("lipSyncSwitch")
            panel.contentItem.contentY = 0
            mouseClick(box)
        }

        function test_firstUseHelpShowsUntilItsBoxIsTicked() {
            panel.lipSyncSettings.firstTimeHelpDisabled = false
            verify(root.find("lipSyncSwitch").enabled)
            verify(!root.find("noDeviceNote").visible)
            clickSwitch()
            verify(panel.lipSync.lipSyncEnabled)
            tryVerify(() => panel.firstUseHelp.visible, 5000)
            const notAgain = findChild(panel.firstUseHelp.contentItem, "notAgainBox")
            notAgain.toggle()
            notAgain.toggled()
            verify(panel.lipSyncSettings.firstTimeHelpDisabled)
            mouseClick(findChild(panel.firstUseHelp.contentItem, "closeButton"))
            tryVerify(() => !panel.firstUseHelp.visible, 5000)
            // Off and on again: no help (it would show at once).
            clickSwitch()
            verify(!panel.lipSync.lipSyncEnabled)
            clickSwitch()
            verify(panel.lipSync.lipSyncEnabled)
            verify(!panel.firstUseHelp.visible)
        }

        function test_theChosenMicrophoneMovesTheMeterAndTheBars() {
            panel.lipSyncSettings.firstTimeHelpDisabled = true
            const chooser = root.find("inputDeviceChooser")
            verify(!chooser.enabled)
            clickSwitch()
            verify(panel.lipSync.lipSyncEnabled)
            verify(chooser.enabled)
            compare(chooser.count, panel.lipSync.inputDevices.length)
            const mic = microphones.indexOf("mic")
            const headset = microphones.indexOf("headset")
            verify(mic >= 0 && headset >= 0)
            compare(chooser.currentIndex, mic)

            // Picking the headset with the keyboard, as a user may.
            chooser.forceActiveFocus()
            for (let i = mic; i !== headset; i += headset > mic ? 1 : -1)
                keyClick(headset > mic ? Qt.Key_Down : Qt.Key_Up)
            compare(panel.lipSync.inputDeviceIndex, headset)
            compare(chooser.currentIndex, headset)
            compare(chooser.displayText, panel.lipSync.inputDevices[headset])

            // Once the headset's capture runs, it speaks until the meter and the bars have moved
            // (a loaded machine may start the capture late in the first sentence).
            peaks.reset()
            tryVerify(() => peaks.frames > 25, 20000, "the headset is captured")
            const moved = () => peaks.level > panel.lipSync.thresholdDB && peaks.levelWidth > 0
                          && peaks.vowel > 0.1 && peaks.mouthOpen > 0.1
            for (let attempt = 0; attempt < 5 && !moved(); ++attempt) {
                verify(microphones.speak("headset"))
                for (let waited = 0; waited < 6000 && !moved(); waited += 100)
                    wait(100)
            }
            verify(moved(), "level %1 dB, vowel %2, mouth %3".arg(peaks.level).arg(peaks.vowel).arg(peaks.mouthOpen))
            // The bar of the open mouth filled as far as the value went.
            const track = root.find("previewTrack5")
            fuzzyCompare(peaks.mouthOpenFill, peaks.mouthOpen * track.width, 1)
            // The width runs from -1 to 1; the bars stay within their ranges.
            compare(root.find("previewBar6").from, -1)
            for (let i = 0; i < 7; ++i) {
                const bar = root.find("previewBar" + i)
                verify(bar.value >= bar.from && bar.value <= bar.to, "bar " + i)
            }
        }

        // At rest every output bar is an empty dark track, as the other meters are; a value fills
        // it in the accent colour from the rest value, the middle for the width.
        function test_theOutputBarsAreEmptyAtRestAndFillInTheAccentColour() {
            compare(panel.lipSync.previewValues, [0, 0, 0, 0, 0, 0, 0])
            for (let i = 0; i < 7; ++i) {
                const track = root.find("previewTrack" + i)
                const fill = root.find("previewFill" + i)
                verify(track && fill, "bar " + i)
                verify(Qt.colorEqual(track.color, SLStyle.controlColor), "track " + i)
                verify(Qt.colorEqual(fill.color, SLStyle.accentColor), "fill " + i)
                verify(track.width > 0, "track " + i)
                compare(fill.width, 0, "fill " + i)
            }
            const widthFill = root.find("previewFill6")
            fuzzyCompare(widthFill.x, root.find("previewTrack6").width / 2, 1)
        }

        // An edit of the field's text; without the keyboard focus the field then shows the stored
        // value again, unless the rule rewrote it.
        function edit(field, text) {
            field.text = text
            field.textEdited()
        }

        function test_numberFieldsFollowTheirRules() {
            const lipSync = panel.lipSync
            const cases = [
                { field: "boostField", typed: "12.5", read: () => lipSync.scaleDB, value: 12.5 },
                { field: "boostField", typed: "45", read: () => lipSync.scaleDB, value: 30 },
                { field: "boostField", typed: "", read: () => lipSync.scaleDB, value: 0 },
                { field: "thresholdField", typed: "20", read: () => lipSync.thresholdDB, value: -20 },
                { field: "thresholdField", typed: "75", read: () => lipSync.thresholdDB, value: -60 },
                { field: "thresholdField", typed: "", read: () => lipSync.thresholdDB, value: -40 },
                { field: "closeTimeField", typed: "500", read: () => lipSync.offDelayMSecs, value: 500,
                  shown: "500" },
                { field: "closeTimeField", typed: "2500", read: () => lipSync.offDelayMSecs, value: 2000,
                  shown: "2000" },
                { field: "closeTimeField", typed: "", read: () => lipSync.offDelayMSecs, value: 300 },
            ]
            for (const c of cases) {
                const field = root.find(c.field)
                edit(field, c.typed)
                fuzzyCompare(c.read(), c.value, 1e-3, c.field + " " + c.typed)
                if (c.shown !== undefined)
                    compare(field.text, c.shown, c.field + " " + c.typed)
            }
            compare(root.find("boostField").externalText, "0.0")
            compare(root.find("thresholdField").externalText, "40.0")
            // The close time belongs with the model's own motion sync, which this platform lacks.
            verify(!root.find("closeTimeField").visible)
        }

        function test_theModelsOwnSwitchWritesTheOppositeAndStaysHiddenHere() {
            const box = root.find("modelLipSyncOffBox")
            verify(!box.visible)
            verify(panelContext.currentModelLipSyncEnabled)
            verify(!box.checked)
            box.toggle()
            box.toggled()
            verify(!panelContext.currentModelLipSyncEnabled)
            verify(box.checked)
            box.toggle()
            box.toggled()
            verify(panelContext.currentModelLipSyncEnabled)
        }

        function test_mouseReferenceAndScreen() {
            const box = root.find("displayBasedBox")
            const chooser = root.find("displayChooser")
            const settings = panel.viewSettings
            compare(chooser.count, Qt.application.screens.length)
            compare(chooser.displayText, Qt.application.screens[settings.displayIndex].name)
            box.checked = !settings.displayBased
            box.toggled()
            compare(settings.displayBased, box.checked)
            compare(chooser.enabled, box.checked)
            box.checked = true
            box.toggled()
            verify(settings.displayBased)
            verify(chooser.enabled)
            chooser.activated(0)
            compare(settings.displayIndex, 0)
        }
    }
}
