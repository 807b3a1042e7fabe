// The developer window over a real controller: its tabs, the operation page's limits, the
// console's history and drops, the FPS counter's count and the model structure tree window.
import QtQuick
import QtTest
import ".."

Item {
    width: 100
    height: 100

    Component {
        id: developerWindow
        DevTools {}
    }
    Component {
        id: operationWindow
        Window {
            width: 480
            height: 320
            visible: true
            OperationTab { anchors.fill: parent }
        }
    }
    Component {
        id: developerConsole
        DeveloperConsole { visible: true }
    }
    Component {
        id: mainWindow
        Window {
            property QtObject mainCtx: QtObject {
                signal afterSceneUpdating
            }
            width: 100
            height: 80
        }
    }
    Component {
        id: fpsCounter
        FpsCounter {}
    }
    Component {
        id: treeWindow
        ModelStructureTreeWindow { visible: true }
    }

    TestCase {
        name: "DeveloperWindow"
        when: windowShown

        function test_tabs_select_their_pages() {
            const window = createTemporaryObject(developerWindow, null)
            verify(window)
            compare(window.objectName, "DevTools")
            compare(window.width, 720)
            compare(window.height, 480)
            const tabs = findChild(window.contentItem, "developerTabs")
            const pages = findChild(window.contentItem, "developerPages")
            compare(tabs.count, 5)
            compare(tabs.itemAt(3).text, "操作")
            tabs.setCurrentIndex(3)
            compare(pages.currentIndex, 3)
            verify(findChild(window.contentItem, "operationPage").visible)
            verify(!findChild(window.contentItem, "performancePage").visible)
        }

        function test_operation_fields_and_sliders_keep_their_limits() {
            const window = createTemporaryObject(operationWindow, null)
            const field = findChild(window.contentItem, "animationFpsField")
            // The page hands on at most 1000, which the settings themselves refuse above 200.
            const before = devTools.animationFps
            ignoreWarning("Invalid FPS!! 1000")
            field.text = "5000"
            field.editingFinished()
            compare(devTools.animationFps, before)
            compare(field.text, String(before))
            for (const [text, value] of [["0", 1], ["150", 150]]) {
                field.text = text
                field.editingFinished()
                compare(devTools.animationFps, value, text)
                compare(field.text, String(value))
            }
            const physics = findChild(window.contentItem, "physicsFpsField")
            physics.text = "-3"
            physics.editingFinished()
            compare(devTools.physicsFps, 1)
            compare(findChild(window.contentItem, "animationFpsSlider").to, 120)
            compare(findChild(window.contentItem, "animationFpsSlider").from, 1)

            const height = devTools.maskHeight
            const slider = findChild(window.contentItem, "maskWidthSlider")
            compare(slider.from, 6)
            compare(slider.to, 14)
            slider.value = 10
            slider.moved()
            compare(devTools.maskWidth, 1024)
            compare(devTools.maskHeight, height)
            // The mask fields take any number.
            const maskField = findChild(window.contentItem, "maskHeightField")
            maskField.text = "100000"
            maskField.editingFinished()
            compare(devTools.maskHeight, 100000)
            compare(devTools.maskWidth, 1024)
        }

        function test_console_walks_its_history_within_its_range() {
            const window = createTemporaryObject(developerConsole, null)
            window.requestActivate()
            tryCompare(window, "active", true)
            const field = findChild(window.contentItem, "consoleField")
            field.forceActiveFocus()
            for (const program of ["1 + 1", "2 + 2", "3 + 3"]) {
                field.text = program
                keyClick(Qt.Key_Return)
                compare(field.text, "")
            }
            for (const expected of ["3 + 3", "2 + 2", "1 + 1", "1 + 1"]) {
                keyClick(Qt.Key_Up)
                compare(field.text, expected)
            }
            for (const expected of ["2 + 2", "3 + 3", "3 + 3"]) {
                keyClick(Qt.Key_Down)
                compare(field.text, expected)
            }
            // An empty program is not kept.
            field.text = ""
            keyClick(Qt.Key_Return)
            compare(window.history.length, 3)
            verify(findChild(window.contentItem, "consoleResults").text.split("\n").length >= 3)
        }

        function test_console_takes_one_qml_or_js_file() {
            const window = createTemporaryObject(developerConsole, null)
            const cases = [
                [["file:///tmp/a.js", "file:///tmp/b.js"], ""],
                [["file:///tmp/notes.txt"], ""],
                [["file:///tmp/tool.js"], "js"],
                [["file:///tmp/Tool.qml"], "qml"],
                [[], ""]
            ]
            for (const [urls, kind] of cases)
                compare(window.acceptedKind(urls), kind, urls.join(" "))
        }

        function test_fps_counter_counts_scene_updated_frames_of_the_last_second() {
            const target = createTemporaryObject(mainWindow, null)
            const counter = createTemporaryObject(fpsCounter, null, { target: target })
            verify(counter)
            compare(counter.width, 32)
            compare(counter.transientParent, target)
            // Frames without a scene update count nothing.
            counter.frameSwapped(1000)
            counter.frameSwapped(1010)
            compare(counter.rate, 0)
            const frames = [[1000, 1], [1500, 2], [1990, 3], [2600, 2], [100, 1]]
            for (const [time, rate] of frames) {
                target.mainCtx.afterSceneUpdating()
                counter.frameSwapped(time)
                compare(counter.rate, rate, "at " + time)
            }
            const rate = findChild(counter.contentItem, "rate")
            compare(rate.color, "#ff0000")
            for (let i = 0; i < 29; ++i) {
                target.mainCtx.afterSceneUpdating()
                counter.frameSwapped(200 + i)
            }
            compare(counter.rate, 30)
            compare(rate.color, "#00ff00")
        }

        function test_model_structure_tree_window_shows_the_current_model_expanded() {
            verify(devTools.currentModel)
            const window = createTemporaryObject(treeWindow, null)
            compare(window.width, 1400)
            compare(window.title, "Model Structure Tree")
            const tree = devTools.modelStructureTree
            const view = findChild(window.contentItem, "structureTreeView")
            tryVerify(() => tree.rowCount() > 0)
            // Every row expanded by the timer, then collapsed at once.
            tryVerify(() => view.rows > tree.rowCount(), 5000)
            findChild(window.contentItem, "modelStructureTree").collapseAllNodes()
            tryCompare(view, "rows", tree.rowCount())
        }
    }
}
