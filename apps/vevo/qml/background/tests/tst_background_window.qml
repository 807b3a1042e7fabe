// The background window over a real background context and a stand-in scene view: a choice
// shows in the view, and the removal order picks the next background (another of the same kind,
// else a plain colour) and removes a video only once the view has switched away from it.
import QtQuick
import QtTest
import ".."

Item {
    width: 100
    height: 100

    QtObject {
        id: view
        property string backgroundState: "image"
        property url backgroundImageUrl
        property url backgroundVideoUrl
        property color backgroundColor: "#00ff00"
        property string underlayType: "checkerboard"
        function setBackgroundImage(url) { backgroundImageUrl = url; backgroundState = "image" }
        function setBackgroundVideo(url) { backgroundVideoUrl = url; backgroundState = "video" }
        function setBackgroundColor(color) { backgroundColor = color; backgroundState = "color" }
        function setBackgroundTransparent(type) { underlayType = type; backgroundState = "transparent" }
    }

    BackgroundWindow {
        id: backgroundWindow
        context: backgroundContext
        mainView: view
        visible: true

        TestCase {
            name: "BackgroundWindow"
            when: windowShown

            function rowOf(name) {
                for (let row = 0; row < backgroundContext.list.rowCount(); ++row) {
                    if (backgroundContext.list.get(row).name === name)
                        return row
                }
                return -1
            }
            function pathOf(name) { return String(backgroundContext.list.get(rowOf(name)).path) }

            function test_1_removing_the_shown_picture_shows_another() {
                library.add("a.png")
                library.add("b.png")
                backgroundWindow.choose(pathOf("a.png"), "image")
                compare(String(view.backgroundImageUrl), pathOf("a.png"))
                const b = pathOf("b.png")
                backgroundWindow.remove(rowOf("a.png"))
                compare(rowOf("a.png"), -1)
                compare(String(view.backgroundImageUrl), b)
                compare(backgroundWindow.selectedPath, b)
                // The last picture gone, the view falls back to a plain colour.
                backgroundWindow.remove(rowOf("b.png"))
                compare(view.backgroundState, "color")
                compare(backgroundWindow.backgroundState, "color")
            }

            function test_2_a_shown_video_goes_after_the_view_switched_away() {
                library.add("v1.mp4")
                library.add("v2.mp4")
                backgroundWindow.choose(pathOf("v1.mp4"), "video")
                const v2 = pathOf("v2.mp4")
                backgroundWindow.remove(rowOf("v1.mp4"))
                compare(String(view.backgroundVideoUrl), v2)
                compare(rowOf("v1.mp4"), -1)
                compare(backgroundWindow.pendingVideos.length, 0)
            }

            function test_3_the_tabs_and_the_underlays() {
                mouseClick(findChild(backgroundWindow.contentItem, "transparentTab"))
                compare(backgroundWindow.backgroundState, "transparent")
                const entries = findChild(backgroundWindow.contentItem, "transparentEntries")
                verify(entries.visible)
                backgroundWindow.chooseUnderlay("checkerboard")
                compare(view.backgroundState, "transparent")
                compare(view.underlayType, "checkerboard")
                backgroundContext.busy = true
                verify(findChild(backgroundWindow.contentItem, "downloadOverlay").visible)
                backgroundContext.busy = false
            }
        }
    }
}
