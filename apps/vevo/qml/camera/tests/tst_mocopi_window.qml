// The motion-capture window over the real contexts (VevoGui.mocopi and "mainContext", made by the
// test program): typed port, weight and hand scale kept inside what the settings take, the
// link's switch and state, and the device list.
import QtQuick
import QtTest
import SLContext 1.0
import ".."

Item {
    id: root

    width: 100
    height: 100

    MocopiWindow {
        id: window
        mainCtx: mainContext
        visible: true
    }

    TestCase {
        name: "MocopiWindow"
        when: windowShown

        readonly property var form: findChild(window.contentItem, "form")
        // Activation and the link's socket come late on a loaded machine: waits are for what they
        // check, up to a minute.
        readonly property int loaded: 60000

        function init() {
            window.requestActivate()
            tryVerify(() => window.active, loaded)
        }

        function cleanup() {
            VevoGui.mocopi.listening = false
        }

        // Replaces the field's text by typing, as the user would.
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_theWindowShowsTheSceneWindowsModel() {
            verify(form)
            compare(window.minimumWidth, 432)
            compare(window.minimumHeight, 540)
            verify(window.title.startsWith("mocopi 設定 【"))
            verify(window.title.includes(mainContext.modelName))
            compare(form.mocopiSceneCtx, mainContext.mocopiSceneContext)
            verify(form.addressBox.count > 0)
            compare(form.addressBox.model.indexOf("127.0.0.1") >= 0, true)
        }

        function test_thePortField_data() {
            return [
                { tag: "a port", text: "12400", port: 12400, shown: "12400" },
                { tag: "above the highest", text: "70000", port: 65535, shown: "65535" },
                { tag: "empty", text: "", port: 12351, shown: "" },
            ]
        }

        function test_thePortField(data) {
            VevoGui.mocopi.port = 12000
            type(form.portField, data.text)
            compare(VevoGui.mocopi.port, data.port)
            compare(form.portField.text, data.shown)
            form.forceActiveFocus()
            compare(form.portField.text, String(data.port))
        }

        function test_theWeightField_data() {
            return [
                { tag: "below the lowest", text: "0.05", weight: 0.1 },
                { tag: "above the highest", text: "12", weight: 10 },
                { tag: "a weight", text: "2.5", weight: 2.5 },
                { tag: "empty", text: "", weight: 1 },
                { tag: "a lone point", text: ".", weight: 1 },
            ]
        }

        function test_theWeightField(data) {
            VevoGui.mocopi.weight = 3
            type(form.weightField, data.text)
            fuzzyCompare(VevoGui.mocopi.weight, data.weight, 1e-5)
            fuzzyCompare(form.weightSlider.value, Math.log10(data.weight), 1e-5)
        }

        function test_theHandScaleField_data() {
            return [
                { tag: "a percentage", text: "200", scale: 2, shown: "200" },
                { tag: "below the lowest", text: "10", scale: 0.25, shown: "10" },
                { tag: "above the highest", text: "999", scale: 4, shown: "400" },
                { tag: "empty", text: "", scale: 1, shown: "" },
            ]
        }

        function test_theHandScaleField(data) {
            mainContext.mocopiSceneContext.handPositionScale = 0.5
            type(form.handField, data.text)
            fuzzyCompare(mainContext.mocopiSceneContext.handPositionScale, data.scale, 1e-5)
            compare(form.handField.text, data.shown)
            fuzzyCompare(form.handSlider.value, Math.log2(data.scale), 1e-5)
        }

        function test_theButtonSwitchesListeningAndTheStatusFollows() {
            VevoGui.mocopi.port = freePort
            compare(form.statusText.text, "● 未接続")
            compare(form.connectButton.text, "接続開始")
            verify(form.portField.enabled)
            ignoreWarning("MocopiManager: invalid port 0")
            VevoGui.mocopi.port = 0 // refused: the port stays a usable one
            mouseClick(form.connectButton)
            tryCompare(VevoGui.mocopi, "listening", true, loaded)
            compare(form.connectButton.text, "接続停止")
            compare(form.statusText.text, "● 接続待機中")
            verify(!form.portField.enabled)
            mouseClick(form.connectButton)
            tryCompare(VevoGui.mocopi, "listening", false, loaded)
            compare(form.statusText.text, "● 未接続")
        }

        function test_theDeviceBoxOffersOffBeforeTheSenders() {
            compare(form.deviceBox.count, 1 + VevoGui.mocopi.deviceList.length)
            compare(form.deviceBox.currentText, "OFF")
            form.deviceBox.currentIndex = 0
            form.deviceBox.activated(0)
            compare(mainContext.mocopiSceneContext.device, "")
            compare(form.deviceBox.currentIndex, 0)
        }
    }
}
