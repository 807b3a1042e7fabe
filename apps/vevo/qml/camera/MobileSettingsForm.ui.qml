// The phone link's settings: a Wi-Fi page (port, this machine's addresses, the beacon switch, the
// link's state and its switch) and a USB page (the phone on the cable, the link's state and its
// switch), chosen by a row of tabs.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SLContext 1.0
import "../controls"

Item {
    id: root

    readonly property var mobile: VevoGui.mobile
    readonly property bool wifiRunning: mobile ? mobile.wifiRunning : false
    readonly property bool usbRunning: mobile ? mobile.usbRunning : false
    readonly property var usbNames: mobile ? mobile.usbNameList : []

    property alias wifiTab: wifiTab
    property alias usbTab: usbTab
    property alias helpButton: helpButton
    property alias pages: pages
    property alias portField: portField
    property alias portResetButton: portResetButton
    property alias portResetHover: portResetHover
    property alias addressBox: addressBox
    property alias beaconSwitch: beaconSwitch
    property alias wifiStatusText: wifiStatusText
    property alias wifiButton: wifiButton
    property alias usbNameText: usbNameText
    property alias usbStatusText: usbStatusText
    property alias usbButton: usbButton

    state: "wifi"
    states: [
        State {
            name: "wifi"
            PropertyChanges {
                target: pages
                currentIndex: 0
            }
        },
        State {
            name: "usb"
            PropertyChanges {
                target: pages
                currentIndex: 1
            }
        }
    ]

    // A ring, with the accent dot inside for the chosen page.
    component TabRadio: RadioButton {
        id: radio
        indicator: Rectangle {
            objectName: radio.objectName + "Ring"
            x: radio.leftPadding
            y: radio.topPadding + (radio.availableHeight - height) / 2
            implicitWidth: 18
            implicitHeight: 18
            radius: 9
            color: "transparent"
            border.width: 2
            border.color: radio.checked ? SLStyle.accentColor : SLStyle.noteTextColor
            Rectangle {
                objectName: radio.objectName + "Dot"
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: SLStyle.accentColor
                visible: radio.checked
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        RowLayout {
            spacing: 8

            TabRadio {
                id: wifiTab
                objectName: "wifiTab"
                text: qsTr("Wi-Fi")
                palette.windowText: SLStyle.textColor
                checked: root.state === "wifi"
            }
            TabRadio {
                id: usbTab
                objectName: "usbTab"
                text: qsTr("USB (β版)")
                palette.windowText: SLStyle.textColor
                checked: root.state === "usb"
            }
            Item {
                Layout.fillWidth: true
            }
            SLButton {
                id: helpButton
                objectName: "helpButton"
                text: "?"
                Layout.preferredWidth: 28
            }
        }

        StackLayout {
            id: pages
            objectName: "pages"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                spacing: 8

                SLText {
                    text: qsTr("ポート")
                }
                RowLayout {
                    spacing: 4

                    SLTextField {
                        id: portField
                        objectName: "portField"
                        Layout.preferredWidth: 194
                        Layout.preferredHeight: 36
                        enabled: !root.wifiRunning
                        externalText: root.mobile ? String(root.mobile.port) : ""
                        placeholderText: "54321"
                        validator: RegularExpressionValidator {
                            regularExpression: SLDictionary.regex["uint5"]
                        }
                    }
                    SLIconButton {
                        id: portResetButton
                        objectName: "portResetButton"
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        enabled: !root.wifiRunning
                        imageSource: "../images/rotate-left-solid.svg"
                        ToolTip.visible: portResetHover.hovered
                        ToolTip.delay: 500
                        ToolTip.text: qsTr("初期値に戻す")

                        HoverHandler {
                            id: portResetHover
                        }
                    }
                }
                SLText {
                    text: qsTr("PC IPアドレス")
                }
                SLComboBox {
                    id: addressBox
                    objectName: "addressBox"
                    // As wide as the page: the text without an address runs longer than one.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 194
                    Layout.preferredHeight: 36
                    model: root.mobile ? root.mobile.ipAddressList : []
                    // With nothing but the loopback there is no address a phone could reach.
                    displayText: count > 0 ? currentText : qsTr("ネットワークアドレスがありません（ループバックのみ）")
                }
                SLText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: SLStyle.noteTextColor
                    text: qsTr("selvo VEVO TRACKERにポートとIPアドレスを入力してください。")
                }
                SLSwitch {
                    id: beaconSwitch
                    objectName: "beaconSwitch"
                    text: qsTr("TRACKERにIPアドレスを送信する")
                    palette.windowText: SLStyle.textColor
                    checked: root.mobile ? root.mobile.beaconEnabled : false
                }
                SLText {
                    text: qsTr("ステータス")
                }
                SLText {
                    id: wifiStatusText
                    objectName: "wifiStatusText"
                }
                Item {
                    Layout.fillHeight: true
                }
                SLButton {
                    id: wifiButton
                    objectName: "wifiButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    text: root.wifiRunning ? qsTr("接続停止") : qsTr("Wi-Fiで接続")
                    background: Rectangle {
                        radius: 4
                        color: root.wifiRunning ? SLStyle.runningColor : "transparent"
                        border.color: root.wifiRunning ? SLStyle.runningColor : SLStyle.textColor
                        opacity: wifiButton.down ? 0.7 : 1
                    }
                }
            }

            ColumnLayout {
                spacing: 8

                SLText {
                    text: qsTr("接続中のiPhone")
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    radius: 4
                    color: SLStyle.cardColor

                    SLText {
                        id: usbNameText
                        objectName: "usbNameText"
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: root.usbNames.length > 0 ? root.usbNames[0] : qsTr("接続を開始してください")
                    }
                }
                SLText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: SLStyle.noteTextColor
                    text: qsTr("USB接続機能はβ版での実装です。\n動作が安定しない場合がございます。")
                }
                SLText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: SLStyle.noteTextColor
                    text: qsTr("PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 > USB(β版)タブ > USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。")
                }
                SLText {
                    text: qsTr("ステータス")
                }
                SLText {
                    id: usbStatusText
                    objectName: "usbStatusText"
                }
                Item {
                    Layout.fillHeight: true
                }
                SLButton {
                    id: usbButton
                    objectName: "usbButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    text: root.usbRunning ? qsTr("接続停止") : qsTr("USBで接続")
                    background: Rectangle {
                        radius: 4
                        color: root.usbRunning ? SLStyle.runningColor : "transparent"
                        border.color: root.usbRunning ? SLStyle.runningColor : SLStyle.textColor
                        opacity: usbButton.down ? 0.7 : 1
                    }
                }
            }
        }
    }
}
