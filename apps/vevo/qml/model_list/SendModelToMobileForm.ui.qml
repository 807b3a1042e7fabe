// The send-to-phone popup's content: the model's icon, name and path, the destination phone,
// and the cancel and send buttons.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property string modelName
    property url modelIcon
    property string modelPath
    property var destinations: []

    property alias destinationBox: destinationBox
    property alias helpButton: helpButton
    property alias cancelButton: cancelButton
    property alias sendButton: sendButton

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            SLText {
                Layout.fillWidth: true
                font.pixelSize: SLStyle.fontExtraBig
                text: qsTr("モデルをiPhoneに送信")
            }
            SLButton {
                id: helpButton
                objectName: "helpButton"
                text: "?"
                Layout.preferredWidth: 28
            }
        }
        RowLayout {
            spacing: 12

            Image {
                objectName: "modelIcon"
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                fillMode: Image.PreserveAspectFit
                source: root.modelIcon.toString().length > 0 ? root.modelIcon : "../images/noimage.png"
            }
            ColumnLayout {
                Layout.fillWidth: true

                SLText {
                    color: SLStyle.noteTextColor
                    text: qsTr("モデル名")
                }
                SLText {
                    objectName: "modelNameText"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.modelName
                }
                SLText {
                    color: SLStyle.noteTextColor
                    text: qsTr("ファイルパス")
                }
                SLText {
                    objectName: "modelPathText"
                    Layout.fillWidth: true
                    wrapMode: Text.WrapAnywhere
                    text: root.modelPath
                }
            }
        }
        SLText {
            text: qsTr("送信先")
        }
        SLComboBox {
            id: destinationBox
            objectName: "destinationBox"
            Layout.fillWidth: true
            model: root.destinations
            currentIndex: -1
            enabled: root.destinations.length > 0
        }
        SLText {
            objectName: "noDeviceNote"
            visible: root.destinations.length === 0
            color: SLStyle.noteTextColor
            text: qsTr("接続中のデバイスが見つかりません")
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            SLButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("キャンセル")
            }
            SLButton {
                id: sendButton
                objectName: "sendButton"
                text: qsTr("送信")
                enabled: destinationBox.currentIndex >= 0
            }
        }
    }
}
