// The phone settings window and the model list's send popup over the real phone link object
// (VevoGui.mobile, made by the test program): typed ports kept inside 1 to 65535 and refused
// while the link runs, the link's switch and state, the USB daemon's absence shown as an error
// with its dialog; the send popup without a phone, and with the tracker stand-in, which receives
// the registered model.
import QtQuick
import QtTest
import SLContext 1.0
import ".."
import "../../controls"
import "../../model_list"

Item {
    id: root

    width: 500
    height: 600

    MobileSettingsWindow {
        id: window
        mainCtx: mainContext
        visible: true
    }

    TestCase {
        name: "MobileSettingsWindow"
        when: windowShown

        readonly property var page: findChild(window.contentItem, "mobileSettings")
        readonly property var mobile: VevoGui.mobile

        function init() {
            window.requestActivate()
            tryVerify(() => window.active, 10000)
            // The Wi-Fi page, laid out before anything on it is clicked.
            page.state = "wifi"
            waitForItemPolished(page.pages.children[0])
        }

        function cleanup() {
            mobile.wifiRunning = false
            mobile.usbRunning = false
            mobile.port = 54321
        }

        // Replaces the field's text by typing, as the user would.
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_theWindowNamesTheSceneWindowsModel() {
            verify(page)
            compare(window.minimumWidth, 406)
            compare(window.minimumHeight, 450)
            compare(window.title, "モバイル接続 【" + mainContext.modelName + "】")
            compare(page.pages.currentIndex, 0)
            mouseClick(page.usbTab)
            compare(page.state, "usb")
            compare(page.pages.currentIndex, 1)
            compare(page.usbNameText.text, "接続を開始してください")
        }

        // The chosen page's radio is the ring with the dot, the other an empty ring; the address
        // box always says something, also when this machine has only its loopback.
        function test_theChosenRadioHasTheDotAndTheAddressBoxIsNeverBlank() {
            const dot = (name) => findChild(page, name + "Dot")
            const ring = (name) => findChild(page, name + "Ring")
            verify(ring("wifiTab") && ring("usbTab"))
            compare(String(ring("usbTab").color), String(Qt.rgba(0, 0, 0, 0)))
            mouseClick(page.wifiTab)
            verify(dot("wifiTab").visible)
            verify(!dot("usbTab").visible)
            mouseClick(page.usbTab)
            verify(dot("usbTab").visible)
            verify(!dot("wifiTab").visible)
            mouseClick(page.wifiTab)
            const box = findChild(page, "addressBox")
            verify(box.displayText.length > 0)
            if (mobile.ipAddressList.length === 0)
                compare(box.displayText, "ネットワークアドレスがありません（ループバックのみ）")
            else
                compare(box.displayText, box.currentText)
        }

        function test_thePortField_data() {
            return [
                { tag: "a port", text: "12400", port: 12400, shown: "12400" },
                { tag: "above the highest", text: "70000", port: 65535, shown: "65535" },
                { tag: "empty", text: "", port: 54321, shown: "" },
            ]
        }
        function test_thePortField(data) {
            mobile.port = 40000
            type(page.portField, data.text)
            compare(mobile.port, data.port)
            compare(page.portField.text, data.shown)
            mobile.port = 40000
            mouseClick(page.portResetButton)
            compare(mobile.port, 54321)
        }

        function test_theWifiLinkRunsAndKeepsItsPort() {
            compare(page.wifiStatusText.text, "● 未接続")
            compare(page.wifiButton.text, "Wi-Fiで接続")
            mouseClick(page.wifiButton)
            verify(mobile.wifiRunning)
            compare(page.wifiStatusText.text, "● 接続待機中")
            compare(page.wifiStatusText.color, SLStyle.waitingColor)
            compare(page.wifiButton.text, "接続停止")
            verify(!page.portField.enabled)
            const port = mobile.port
            mobile.port = port === 54321 ? 54322 : 54321
            compare(mobile.port, port)
            compare(page.portField.text, String(port))

            const beacon = mobile.beaconEnabled
            mouseClick(page.beaconSwitch)
            compare(mobile.beaconEnabled, !beacon)
            mouseClick(page.beaconSwitch)
            compare(mobile.beaconEnabled, beacon)

            mouseClick(page.wifiButton)
            verify(!mobile.wifiRunning)
            compare(page.wifiStatusText.text, "● 未接続")
            verify(page.portField.enabled)
        }

        function test_aMissingUsbDaemonShowsTheErrorDialog() {
            mouseClick(page.usbTab)
            waitForItemPolished(page.pages.children[1])
            mouseClick(page.usbButton)
            tryVerify(() => mobile.usbError, 20000)
            verify(mobile.usbRunning)
            compare(page.usbStatusText.text, "● エラー")
            compare(page.usbStatusText.color, SLStyle.errorTextColor)
            const dialog = findChild(page, "usbErrorDialog")
            tryVerify(() => dialog.opened, 10000)
            compare(dialog.title, "USB接続エラー")
            dialog.accept()
            tryVerify(() => !dialog.visible, 10000)
            mouseClick(page.usbButton)
            verify(!mobile.usbRunning)
            compare(page.usbStatusText.text, "● 未接続")
        }
    }

    Component {
        id: popupComponent
        SendModelToMobile {
            modelName: "Fox"
            modelSrc: "file:///models/fox/fox.model3.json"
        }
    }

    TestCase {
        name: "SendModelToMobile"
        when: windowShown

        function cleanup() {
            phone.stop()
            VevoGui.mobile.wifiRunning = false
        }

        function test_aWithoutAPhoneNothingCanBeSent() {
            const popup = createTemporaryObject(popupComponent, root)
            popup.open()
            tryVerify(() => popup.opened, 10000)
            const form = popup.contentItem
            compare(findChild(form, "modelNameText").text, "Fox")
            compare(findChild(form, "modelPathText").text, "/models/fox/fox.model3.json")
            verify(String(findChild(form, "modelIcon").source).endsWith("images/noimage.png"))
            compare(form.destinationBox.currentIndex, -1)
            verify(!form.destinationBox.enabled)
            verify(findChild(form, "noDeviceNote").visible)
            verify(!form.sendButton.enabled)
            mouseClick(form.cancelButton)
            tryVerify(() => !popup.visible, 10000)
        }

        function test_bTheChosenPhoneGetsTheModel() {
            VevoGui.mobile.wifiRunning = true
            verify(phone.start(VevoGui.mobile.port))
            tryVerify(() => VevoGui.input.mobileNameList.length === 1, 20000)
            const popup = createTemporaryObject(popupComponent, root,
                                                { modelName: "Character", modelSrc: registeredModelUrl })
            popup.open()
            tryVerify(() => popup.opened, 10000)
            const form = popup.contentItem
            verify(form.destinationBox.enabled)
            verify(!findChild(form, "noDeviceNote").visible)
            verify(!form.sendButton.enabled)
            form.destinationBox.currentIndex = 0
            verify(form.sendButton.enabled)
            mouseClick(form.sendButton)
            tryVerify(() => !popup.visible, 10000)
            tryVerify(() => phone.models().length === 1, 20000)
            verify(phone.models()[0].includes(" character "), phone.models()[0])
        }
    }
}
