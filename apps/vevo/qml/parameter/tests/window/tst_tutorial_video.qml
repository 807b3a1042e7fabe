// The parameter window's tutorial: the question on the first showing of each window while it is
// wanted, its box that stops it, and the clip played from the answer and from the menu.
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import QtMultimedia
import SLContext 1.0
import "../.."
import "../../../controls"

Item {
    id: root

    readonly property var hubContext: mainContext

    width: 200
    height: 200

    Component {
        id: windowComponent
        ParameterSettingWindow {
            mainContext: root.hubContext
        }
    }

    TestCase {
        name: "TutorialVideo"
        when: windowShown

        function shown() {
            const window = createTemporaryObject(windowComponent, root)
            window.show()
            waitForRendering(window.contentItem)
            return window
        }

        function test_theQuestionComesOncePerWindowWhileWanted_data() {
            return [
                { tag: "wanted", wanted: true },
                { tag: "switched off", wanted: false },
            ]
        }

        // Whether the text lies wholly inside the dialog's box, in the window's coordinates.
        function insideDialog(text, dialog) {
            const box = dialog.background.mapToItem(null, 0, 0, dialog.background.width, dialog.background.height)
            const painted = text.mapToItem(null, 0, 0, text.paintedWidth, text.paintedHeight)
            return !text.truncated && text.paintedWidth <= text.width + 0.5 && painted.x >= box.x
                   && painted.y >= box.y && painted.x + painted.width <= box.x + box.width + 0.5
                   && painted.y + painted.height <= box.y + box.height + 0.5
        }

        function test_theQuestionComesOncePerWindowWhileWanted(data) {
            SLSettings.parameterWindow.visibleTutorialVideo = data.wanted
            const window = createTemporaryObject(windowComponent, root)
            const dialog = window.tutorialDialog
            const question = findChild(dialog.contentItem, "tutorialQuestion")
            // What the question says as it comes up: the clip's length, never a zero one.
            let firstText = ""
            dialog.aboutToShow.connect(() => firstText = question.text)
            window.show()
            waitForRendering(window.contentItem)
            verify(window.tutorialOffered)
            if (data.wanted) {
                tryVerify(() => dialog.opened, 10000)
                verify(firstText.endsWith("再生時間は0:03です。"), firstText)
                // The whole question inside the dialog.
                tryVerify(() => insideDialog(question, dialog), 5000,
                          "%1 x %2 inside %3 x %4".arg(question.paintedWidth).arg(question.paintedHeight)
                              .arg(dialog.width).arg(dialog.height))
                dialog.reject()
                tryVerify(() => !dialog.visible, 5000)
                // Declined without the box: still wanted, for the next window; nothing plays.
                verify(SLSettings.parameterWindow.visibleTutorialVideo)
                compare(window.tutorialVideo.player, null)
            }
            verify(!window.tutorialTimer.running)
            window.hide()
            window.show()
            waitForRendering(window.contentItem)
            verify(!window.tutorialTimer.running)
            verify(!dialog.visible)
            verify(!window.tutorialVideo.visible)
        }

        function test_theClipFollowsTheLanguage_data() {
            return [
                { tag: "Japanese", language: 0, clip: "qrc:/media/parameter/tutorial_ja.webm" },
                { tag: "English", language: 1, clip: "qrc:/media/parameter/tutorial_en.webm" },
                { tag: "another", language: 4, clip: "qrc:/media/parameter/tutorial_en.webm" },
            ]
        }

        function test_theClipFollowsTheLanguage(data) {
            SLSettings.parameterWindow.visibleTutorialVideo = false
            const window = createTemporaryObject(windowComponent, root)
            VevoGui.optionContext.languageIndex = data.language
            compare(String(window.tutorialUrl), data.clip)
            VevoGui.optionContext.languageIndex = 0
        }

        function test_closingTheWindowDuringTheQuestionLetsTheClipGo() {
            SLSettings.parameterWindow.visibleTutorialVideo = true
            const window = shown()
            const dialog = window.tutorialDialog
            tryVerify(() => dialog.opened, 5000)
            // The question reads the clip's length from its file: it makes no player.
            compare(window.tutorialVideo.player, null)
            window.close()
            tryVerify(() => !window.visible, 5000)
            compare(window.tutorialVideo.player, null)
            tryVerify(() => !dialog.visible, 5000)
            // Unanswered: still wanted, for the next window.
            verify(SLSettings.parameterWindow.visibleTutorialVideo)
        }

        function test_acceptingPlaysTheClipAndTheBoxStopsTheQuestion() {
            SLSettings.parameterWindow.visibleTutorialVideo = true
            const window = shown()
            const dialog = window.tutorialDialog
            tryVerify(() => dialog.opened, 5000)
            mouseClick(findChild(dialog.contentItem, "hideTutorial"))
            verify(dialog.hideNextTime)
            mouseClick(dialog.standardButton(Dialog.Ok))
            compare(SLSettings.parameterWindow.visibleTutorialVideo, false)

            const video = window.tutorialVideo
            tryVerify(() => video.opened, 5000)
            // Played from a copy of the resource in the cache folder.
            const played = String(video.player.source)
            verify(played.startsWith("file:///") && played.endsWith("/resources/media/parameter/tutorial_ja.webm"), played)
            compare(video.player.playbackState, MediaPlayer.PlayingState)
            tryVerify(() => video.player.position > 0, 10000, "the clip plays")
            // Centred, 160 narrower than the window's 16:9 width, with its bar.
            compare(video.width, Math.min(window.width, window.height * 16 / 9) - 160)
            compare(video.height, video.width * 9 / 16 + 32)

            // Closing the window stops it.
            window.close()
            tryVerify(() => !video.visible, 5000)
            compare(video.player, null)

            // The menu plays it again, without the question.
            window.show()
            waitForRendering(window.contentItem)
            verify(!dialog.visible)
            mouseClick(findChild(window.contentItem, "menuButton"))
            const entry = findChild(window.contentItem, "tutorialItem")
            tryVerify(() => entry.visible, 5000)
            mouseClick(entry)
            tryVerify(() => video.opened, 5000)
            compare(video.player.playbackState, MediaPlayer.PlayingState)
            tryVerify(() => video.player.position > 0, 10000, "the clip plays again")
            mouseClick(findChild(video.contentItem, "tutorialCloseButton"))
            tryVerify(() => !video.visible, 5000)
            compare(video.player, null)
        }
    }
}
