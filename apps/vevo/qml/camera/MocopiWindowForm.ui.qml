// The motion-capture settings: port, this machine's addresses, the link's state and its switch,
// the sender the scene's current model follows, the blend weight against the other tracking
// inputs, and the input scale of the hand positions.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SLContext 1.0
import "../controls"

Item {
    id: root

    // The scene window's motion-capture context.
    property var mocopiSceneCtx: null
    readonly property var mocopi: VevoGui.mocopi
    readonly property bool listening: mocopi ? mocopi.listening : false
    readonly property var deviceEntries: [qsTr("OFF")].concat(mocopi ? mocopi.deviceList : [])
    readonly property string device: mocopiSceneCtx ? mocopiSceneCtx.device : ""
    readonly property real weight: mocopi ? mocopi.weight : 1
    readonly property real handPositionScale: mocopiSceneCtx ? mocopiSceneCtx.handPositionScale : 1

    property alias portField: portField
    property alias addressBox: addressBox
    property alias statusText: statusText
    property alias connectButton: connectButton
    property alias deviceBox: deviceBox
    property alias weightSlider: weightSlider
    property alias weightField: weightField
    property alias handSlider: handSlider
    property alias handField: handField

    implicitWidth: 432
    implicitHeight: column.implicitHeight + 64

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 32
        spacing: 8

        SLText {
            text: qsTr("ポート")
        }
        SLTextField {
            id: portField
            objectName: "portField"
            Layout.preferredWidth: 194
            Layout.preferredHeight: 36
            enabled: !root.listening
            externalText: root.mocopi ? String(root.mocopi.port) : ""
            placeholderText: "12351"
            validator: RegularExpressionValidator {
                regularExpression: SLDictionary.regex["uint5"]
            }
        }
        SLText {
            text: qsTr("PC IPアドレス")
        }
        SLComboBox {
            id: addressBox
            objectName: "addressBox"
            Layout.preferredWidth: 194
            Layout.preferredHeight: 36
            model: root.mocopi ? root.mocopi.ipAddressList : []
        }
        SLText {
            text: qsTr("ステータス")
        }
        SLText {
            id: statusText
            objectName: "statusText"
            text: !root.listening ? qsTr("● 未接続") : root.mocopi.receiving ? qsTr("● 接続中") : qsTr("● 接続待機中")
            color: !root.listening ? SLStyle.disconnectedColor : root.mocopi.receiving ? SLStyle.connectedColor :
                                                                                         SLStyle.waitingColor
        }
        SLButton {
            id: connectButton
            objectName: "connectButton"
            Layout.preferredWidth: 300
            Layout.preferredHeight: 52
            text: root.listening ? qsTr("接続停止") : qsTr("接続開始")
            background: Rectangle {
                radius: 4
                color: root.listening ? SLStyle.runningColor : "transparent"
                border.color: root.listening ? SLStyle.runningColor : SLStyle.textColor
                opacity: connectButton.down ? 0.7 : 1
            }
        }
        Item {
            Layout.preferredHeight: 40 - 2 * column.spacing
        }
        SLText {
            text: qsTr("使用するデバイス")
        }
        SLComboBox {
            id: deviceBox
            objectName: "deviceBox"
            Layout.preferredWidth: 194
            Layout.preferredHeight: 36
            model: root.deviceEntries
            currentIndex: root.device !== "" ? root.deviceEntries.indexOf(root.device) : 0
        }
        RowLayout {
            spacing: 8

            SLText {
                Layout.preferredWidth: 100
                text: qsTr("ブレンド割合")
            }
            ColumnLayout {
                spacing: 0

                SLInputSlider {
                    id: weightSlider
                    objectName: "weightSlider"
                    Layout.fillWidth: true
                    from: -1
                    to: 1
                    value: Math.log10(root.weight)
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: cameraFirst.implicitHeight

                    SLText {
                        id: cameraFirst
                        anchors.left: parent.left
                        font.pixelSize: 11
                        text: qsTr("カメラ優先")
                    }
                    SLText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: 11
                        text: qsTr("バランス")
                    }
                    SLText {
                        anchors.right: parent.right
                        font.pixelSize: 11
                        text: qsTr("mocopi優先")
                    }
                }
            }
            SLTextField {
                id: weightField
                objectName: "weightField"
                Layout.preferredWidth: 56
                externalText: root.weight.toFixed(2)
                placeholderText: "1"
                validator: RegularExpressionValidator {
                    regularExpression: SLDictionary.regex["ufloat"]
                }
            }
        }
        SLText {
            text: qsTr("入力倍率")
            font.pixelSize: SLStyle.fontExtraBig
        }
        RowLayout {
            spacing: 8

            SLText {
                Layout.preferredWidth: 100
                text: qsTr("手の位置")
            }
            SLInputSlider {
                id: handSlider
                objectName: "handSlider"
                Layout.fillWidth: true
                from: -2
                to: 2
                value: Math.log2(root.handPositionScale)
            }
            SLTextField {
                id: handField
                objectName: "handField"
                Layout.preferredWidth: 56
                rightPadding: percent.implicitWidth + 8
                externalText: String(Math.round(root.handPositionScale * 100))
                placeholderText: "100"
                validator: RegularExpressionValidator {
                    regularExpression: SLDictionary.regex["uint3"]
                }

                SLText {
                    id: percent
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: "%"
                    color: SLStyle.noteTextColor
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
