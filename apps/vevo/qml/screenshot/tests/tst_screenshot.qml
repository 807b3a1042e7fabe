// The screenshot preview window over a stored capture (put under "screenshot/3/1" by the test
// program, 200 by 100 pixels) and a stand-in main context that records what it is asked.
import QtQuick
import QtTest
import ".."

Item {
    id: root

    QtObject {
        id: context

        property bool copyResult: true
        property var calls: []

        function copyCaptureImage(path, x, y, w, h) {
            calls.push(["copy", path, x, y, w, h])
            return copyResult
        }
        function saveCaptureImage(path, x, y, w, h) {
            calls.push(["save", path, x, y, w, h])
        }
        function removeCaptureImage(path) {
            calls.push(["remove", path])
        }
    }

    ScreenshotWindow {
        id: preview
        mainContext: context
    }

    TestCase {
        name: "ScreenshotWindow"
        when: windowShown

        function child(name) {
            const found = findChild(preview.contentItem, name)
            verify(found, name)
            return found
        }

        // The edge moves with the drag, so the drag is given in the cropper's points.
        function dragEdge(cropper, name, dx, dy) {
            const edge = child(name)
            const start = edge.mapToItem(cropper, edge.width / 2, edge.height / 2)
            mouseDrag(cropper, start.x, start.y, dx, dy)
        }

        function open() {
            context.calls = []
            context.copyResult = true
            preview.path = "screenshot/3/1"
            preview.show()
            verify(waitForRendering(preview.contentItem))
            tryCompare(child("previewImage"), "status", Image.Ready)
            child("cropper").reset()
        }

        function cleanup() {
            if (preview.visible)
                preview.close()
        }

        function test_theDraggedEdgesGiveTheCropAsFractionsAndSaveClosesAndRemoves() {
            open()
            compare(preview.minimumWidth, 400)
            compare(preview.minimumHeight, 520)
            const cropper = child("cropper")
            compare([cropper.cropX, cropper.cropY, cropper.cropW, cropper.cropH], [0, 0, 1, 1])
            // The 2:1 picture fills the width.
            fuzzyCompare(cropper.areaWidth, 2 * cropper.areaHeight, 1)

            const quarter = cropper.areaWidth / 4
            dragEdge(cropper, "leftEdge", quarter, 0)
            fuzzyCompare(cropper.cropX, 0.25, 0.02)
            fuzzyCompare(cropper.cropW, 0.75, 0.02)
            // Past the other edge the frame keeps 50 pixels.
            dragEdge(cropper, "rightEdge", -cropper.areaWidth, 0)
            fuzzyCompare(cropper.frame.width, 50, 0.5)
            // Beyond the picture the edge stops at its border.
            dragEdge(cropper, "topEdge", 0, -200)
            compare(cropper.cropY, 0)

            mouseClick(child("saveButton"))
            compare(context.calls.length, 2)
            compare(context.calls[0][0], "save")
            compare(context.calls[0][1], "screenshot/3/1")
            fuzzyCompare(context.calls[0][2], cropper.cropX, 1e-6)
            fuzzyCompare(context.calls[0][4], 50 / cropper.areaWidth, 0.01)
            compare(context.calls[1], ["remove", "screenshot/3/1"])
            compare(preview.visible, false)
            compare(preview.path, "")
            compare(child("saveButton").enabled, false)
        }

        function test_copyTellsItsResultForASecondWithTheButtonDisabled_data() {
            return [{
                    "tag": "copied",
                    "result": true,
                    "text": "コピーしました"
                }, {
                    "tag": "failed",
                    "result": false,
                    "text": "コピーに失敗しました"
                }]
        }

        function test_copyTellsItsResultForASecondWithTheButtonDisabled(data) {
            open()
            context.copyResult = data.result
            const button = child("copyButton")
            mouseClick(button)
            compare(context.calls[0].slice(0, 2), ["copy", "screenshot/3/1"])
            compare(context.calls[0].slice(2), [0, 0, 1, 1])
            const tip = child("screenshot").copyTip
            tryCompare(tip, "visible", true)
            compare(tip.text, data.text)
            compare(button.enabled, false)
            tryCompare(button, "enabled", true, 5000)
            compare(preview.visible, true)
        }

        function test_closingWithoutSavingRemovesTheCapture() {
            open()
            mouseClick(child("cancelButton"))
            compare(context.calls, [["remove", "screenshot/3/1"]])
            compare(preview.visible, false)

            open()
            preview.close()
            compare(context.calls, [["remove", "screenshot/3/1"]])
            compare(preview.path, "")
        }

        function test_theHelpButtonOpensTheScreenshotHelpOnce() {
            open()
            const button = child("helpButton")
            verify(button.enabled)
            mouseClick(button)
            let screenshot = button
            while (screenshot && screenshot.helpWindow === undefined)
                screenshot = screenshot.parent
            verify(screenshot)
            const help = screenshot.helpWindow
            tryVerify(() => !!help && help.visible)
            compare(help.type, "screenshot")
            compare(help.headerText, "スクリーンショット")
            mouseClick(button)
            compare(screenshot.helpWindow, help)
            help.close()
        }
    }
}
