// The motion recorder window over the real recorder context ("recorderContext") of a scene with
// the sample character, moved frame by frame by the test program ("driver"): record, stop, play
// and save pressed by object name, a file name typed into the save dialog, the drop filter, the
// time text and the typed speed.
import QtQuick
import QtTest
import ".."

Item {
    id: root

    width: 100
    height: 100

    MotionRecorderWindow {
        id: window
        ctx: recorderContext
        visible: true
    }

    TestCase {
        name: "MotionRecorderWindow"
        when: windowShown

        function button(name) {
            const item = findChild(window.contentItem, name)
            verify(item, name)
            return item
        }

        // The layouts around a button place it when they are polished; a click before that lands
        // where the button stood before the last change of the window.
        function press(name) {
            const item = button(name)
            verify(item.enabled, name + " is enabled")
            for (let up = item.parent; up; up = up.parent)
                waitForItemPolished(up)
            mouseClick(item)
        }

        function init() {
            window.requestActivate()
            tryVerify(() => window.active, 10000)
        }

        function test_aRecordingPlaysBackAndIsSaved() {
            compare(button("graph").hasPoints, false)
            verify(!button("zoomRow").visible)
            verify(!button("saveButton").enabled)
            verify(!button("playAllButton").enabled)

            press("recordButton")
            verify(recorderContext.recording)
            verify(button("recordingText").visible)
            driver.frames(90)
            press("recordButton")
            verify(!recorderContext.recording)
            verify(recorderContext.hasData)

            // The shown parameter's graph has the recorded points.
            compare(window.selectedParameterIndex, 0)
            window.showParameter(recorderContext.parameterList.rowCount() > 0 ? 0 : -1)
            verify(button("saveButton").enabled)
            verify(button("graph").hasPoints)
            verify(button("zoomRow").visible)

            press("playAllButton")
            verify(recorderContext.playing)
            verify(button("timeline").visible)
            compare(button("playAllButton").text, "■")
            press("timelinePlayButton") // pauses
            verify(!recorderContext.playing)
            press("toEndButton")
            compare(recorderContext.playbackPositionMs, recorderContext.durationMs)
            press("playAllButton") // stop: back to the start, overrides off, timeline hidden
            verify(!button("timeline").visible)
            compare(recorderContext.playbackPositionMs, 0)

            const path = driver.answerSaveDialog("take.motion3.json")
            press("saveButton")
            tryVerify(() => driver.fileText(path).length > 0, 30000)
            const file = JSON.parse(driver.fileText(path))
            compare(file.Version, 3)
            verify(file.Curves.some(curve => curve.Id === "ParamAngleX"))
            compare(driver.openedFolders(), 1)
        }

        // A name typed without a suffix is saved with the motion suffix of the dialog's filter.
        function test_aTypedNameGetsTheMotionSuffix() {
            if (!recorderContext.hasData) {
                press("recordButton")
                driver.frames(30)
                press("recordButton")
            }
            verify(recorderContext.hasData)
            const typed = driver.typeIntoSaveDialog("rec1")
            press("saveButton")
            tryVerify(() => driver.fileText(typed + ".motion3.json").length > 0, 30000)
            compare(JSON.parse(driver.fileText(typed + ".motion3.json")).Version, 3)
            compare(driver.fileText(typed), "")
        }

        function test_theDropFilter_data() {
            return [
                { tag: "one video", urls: ["file:///tmp/clip.mp4"], accepted: true },
                { tag: "one sound", urls: ["file:///tmp/voice.wav"], accepted: true },
                { tag: "capitals", urls: ["file:///tmp/CLIP.MP4"], accepted: false },
                { tag: "two files", urls: ["file:///tmp/a.mp4", "file:///tmp/b.mp4"], accepted: false },
                { tag: "a picture", urls: ["file:///tmp/a.png"], accepted: false },
                { tag: "nothing", urls: [], accepted: false },
            ]
        }
        function test_theDropFilter(data) {
            compare(window.acceptsDrop(data.urls), data.accepted)
        }

        function test_formatTime_data() {
            return [
                { tag: "zero", ms: 0, frames: false, text: "00:00" },
                { tag: "minutes", ms: 754000, frames: false, text: "12:34" },
                { tag: "frames", ms: 61500, frames: true, text: "01:01:" + (recorderContext.animationFps / 2 < 10 ? "0" : "") + Math.floor(recorderContext.animationFps / 2) },
            ]
        }
        function test_formatTime(data) {
            compare(window.formatTime(data.ms, data.frames), data.text)
        }

        function test_theSpeedFieldClampsWhatIsTyped() {
            press("recordButton")
            driver.frames(10)
            press("recordButton")
            press("playAllButton")
            const field = button("speedField")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            keyClick("5")
            keyClick(Qt.Key_Return)
            compare(recorderContext.playbackSpeed, 0.1)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const key of "1000")
                keyClick(key)
            verify(field.text !== "1000")
            keyClick(Qt.Key_Return)
            verify(recorderContext.playbackSpeed <= 5)
            recorderContext.playbackSpeed = 1
            recorderContext.stopPlayback()
        }

        function test_closingDuringARecordingStopsIt() {
            press("recordButton")
            verify(recorderContext.recording)
            window.close()
            verify(!recorderContext.recording)
            window.show()
        }
    }
}
