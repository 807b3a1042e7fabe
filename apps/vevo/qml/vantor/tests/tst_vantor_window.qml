// The editor link window's fields and disabled states, and the export notice: two exports leave
// one dialog naming the second file, whose "はい" hands that file on.
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import SLContext 1.0
import ".."
import "../../controls"

Item {
    id: root

    width: 100
    height: 100

    readonly property var context: VevoGui.vantorContext

    Component { id: windowComponent; VantorWindow {} }
    Component { id: noticeComponent; ExportNotice {} }

    TestCase {
        name: "VantorWindow"
        when: windowShown

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children ?? []
            for (let i = 0; i < children.length; ++i) {
                const found = find(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function makeWindow() {
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            window.show()
            verify(waitForRendering(window.contentItem))
            return window
        }

        function init() {
            context.active = false
            context.port = 22033
            context.delayMs = 1000
            context.sendingParameters = false
            context.insertDelay = false
            context.forceOverwriting = false
        }

        function test_fieldsWriteTheirFallbackAndCap_data() {
            return [
                { tag: "port emptied", field: "portField", text: "", property: "port", expected: 22033 },
                { tag: "port above the range", field: "portField", text: "70000", property: "port", expected: 65535, shown: "65535" },
                { tag: "port", field: "portField", text: "23000", property: "port", expected: 23000, shown: "23000" },
                { tag: "delay emptied", field: "delayField", text: "", property: "delayMs", expected: 1000 },
                { tag: "delay above the maximum", field: "delayField", text: "9999", property: "delayMs", expected: 5000, shown: "5000" },
                { tag: "delay", field: "delayField", text: "250", property: "delayMs", expected: 250, shown: "250" },
            ]
        }
        function test_fieldsWriteTheirFallbackAndCap(data) {
            const window = makeWindow()
            const field = find(window.contentItem, data.field)
            verify(field)
            field.forceActiveFocus()
            field.text = "1"
            field.text = data.text
            compare(context[data.property], data.expected)
            if (data.shown !== undefined)
                compare(field.text, data.shown)
        }

        function test_fieldsTakeDigitsOnly() {
            const window = makeWindow()
            const port = find(window.contentItem, "portField")
            const delay = find(window.contentItem, "delayField")
            verify(port.validator.regularExpression.test("65535"))
            verify(!port.validator.regularExpression.test("123456"))
            verify(delay.validator.regularExpression.test("5000"))
            verify(!delay.validator.regularExpression.test("12345"))
            verify(!delay.validator.regularExpression.test("1a"))
        }

        function test_disabledStates() {
            const window = makeWindow()
            const port = find(window.contentItem, "portField")
            const physics = find(window.contentItem, "physicsSwitch")
            const delayRow = find(window.contentItem, "delayRow")
            verify(port.enabled)
            verify(!physics.enabled)
            verify(delayRow.enabled) // usable while the delay is off
            context.sendingParameters = true
            verify(physics.enabled)
            context.active = true
            verify(!port.enabled)
            context.active = false
            verify(port.enabled)
        }

        function test_switchesAndMenuWriteTheLink() {
            const window = makeWindow()
            const sending = find(window.contentItem, "sendingSwitch")
            mouseClick(sending)
            verify(context.sendingParameters)
            const slider = find(window.contentItem, "delaySlider")
            compare(slider.value, context.delayMs)
            context.delayMs = 3000
            compare(slider.value, 3000)
            compare(find(window.contentItem, "delayField").text, "3000")
            // Without a linked model: the stand-in picture and no name.
            compare(find(window.contentItem, "modelName").text, "")
            compare(String(find(window.contentItem, "modelIcon").source), "qrc:/qml/images/noimage.png")
            const lock = find(window.contentItem, "lockButton")
            mouseClick(lock)
            verify(context.modelLocked)
            compare(lock.opacity, 1)
            mouseClick(lock)
            verify(!context.modelLocked)
            compare(lock.opacity, 0.5)
        }

        function test_twoExportsLeaveOneDialogNamingTheSecond() {
            const notice = createTemporaryObject(noticeComponent, root)
            verify(notice)
            context.modelExported("/exports/first/A.moc3", false)
            const first = SLSettings.vantorCopyDialog
            verify(first)
            context.modelExported("/exports/second/B.moc3", true)
            const dialog = SLSettings.vantorCopyDialog
            verify(dialog)
            verify(dialog !== first)
            tryVerify(() => { try { return first.visible === undefined } catch (e) { return true } })
            compare(dialog.fileName, "B.moc3")
            const message = find(dialog.contentItem, "message")
            verify(message.text.indexOf("B.moc3") >= 0)
            verify(message.text.indexOf("/exports/second") < 0)
            verify(message.text.indexOf("上書き") >= 0)
            verify(waitForRendering(dialog.contentItem))
            const accepted = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"accepted\" }", root)
            accepted.target = dialog
            mouseClick(find(dialog.contentItem, "yesButton"))
            compare(accepted.count, 1)
            compare(accepted.signalArguments[0][0], "/exports/second/B.moc3")
            verify(!dialog.visible)
            dialog.destroy()
            SLSettings.vantorCopyDialog = null
        }

        function test_aNoticeOfAnotherWindowOffersNothing() {
            const notice = createTemporaryObject(noticeComponent, root, { isCurrent: () => false })
            verify(notice)
            context.modelExported("/exports/C.moc3", false)
            compare(SLSettings.vantorCopyDialog, null)
        }
    }
}
