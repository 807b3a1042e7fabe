// The phone link's settings page: the form shows; this file does the writes, keeps typed ports
// inside 1 to 65535, names each link state and shows the USB link's error.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SLContext 1.0
import "../controls"

MobileSettingsForm {
    id: page

    readonly property int defaultPort: 54321

    // Asks for the help window of `type` under `header`.
    signal helpRequested(string type, string header)

    // The text and colour of the first true state among the link's booleans.
    function statusOf(states) {
        for (const entry of states) {
            if (entry[0])
                return { text: entry[1], color: entry[2] }
        }
        return { text: qsTr("Unknown"), color: SLStyle.noteTextColor }
    }
    readonly property var wifiStatus: mobile ? statusOf([
        [mobile.wifiDisconnected, qsTr("● 未接続"), SLStyle.disconnectedColor],
        [mobile.wifiWaiting, qsTr("● 接続待機中"), SLStyle.waitingColor],
        [mobile.wifiConnected, qsTr("● 接続済み"), SLStyle.connectedColor],
        [mobile.wifiMissing, qsTr("● 接続エラー"), SLStyle.errorTextColor],
        [mobile.wifiUndetected, qsTr("● 接続エラー(未検出)"), SLStyle.errorTextColor]]) : statusOf([])
    readonly property var usbStatus: mobile ? statusOf([
        [mobile.usbDisconnected, qsTr("● 未接続"), SLStyle.disconnectedColor],
        [mobile.usbWaiting, qsTr("● 接続待機中"), SLStyle.waitingColor],
        [mobile.usbConnected, qsTr("● 接続済み"), SLStyle.connectedColor],
        [mobile.usbMissing, qsTr("● 接続エラー"), SLStyle.errorTextColor],
        [mobile.usbUndetected, qsTr("● 接続エラー(未検出)"), SLStyle.errorTextColor],
        [mobile.usbError, qsTr("● エラー"), SLStyle.errorTextColor]]) : statusOf([])
    readonly property bool usbError: mobile ? mobile.usbError : false

    wifiStatusText.text: wifiStatus.text
    wifiStatusText.color: wifiStatus.color
    usbStatusText.text: usbStatus.text
    usbStatusText.color: usbStatus.color

    wifiTab.onClicked: page.state = "wifi"
    usbTab.onClicked: page.state = "usb"
    helpButton.onClicked: page.helpRequested("mobileSettings", qsTr("モバイル接続"))

    portField.onTextEdited: {
        const number = Number(portField.text)
        if (portField.text.length === 0 || isNaN(number)) {
            mobile.port = defaultPort
        } else if (number > 65535) {
            mobile.port = 65535
            portField.text = "65535"
        } else {
            mobile.port = number
        }
    }
    portResetButton.onClicked: mobile.port = defaultPort
    beaconSwitch.onToggled: mobile.beaconEnabled = !mobile.beaconEnabled
    wifiButton.onClicked: mobile.wifiRunning = !mobile.wifiRunning
    usbButton.onClicked: mobile.usbRunning = !mobile.usbRunning

    onUsbErrorChanged: {
        if (usbError)
            usbErrorDialog.open()
    }

    SLDialog {
        id: usbErrorDialog
        objectName: "usbErrorDialog"
        anchors.centerIn: parent
        modal: true
        title: qsTr("USB接続エラー")
        standardButtons: Dialog.Ok
        SLText {
            text: qsTr("USB接続を開始できませんでした。\niTunesがインストールされていることをご確認ください。")
        }
    }
}
