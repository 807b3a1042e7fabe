// The screenshot preview's layout: copy and help above, the picture under its crop frame, and the
// save buttons below.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: root

    property alias imageSource: previewImage.source
    property alias previewImage: previewImage
    property alias cropper: cropper
    property alias copyButton: copyButton
    property alias copyTip: copyTip
    property alias helpButton: helpButton
    property alias cancelButton: cancelButton
    property alias saveButton: saveButton

    color: SLStyle.backgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            SLIconButton {
                id: copyButton
                objectName: "copyButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                imageSource: "../images/copy.svg"
                ToolTip.visible: hovered && !copyTip.visible
                ToolTip.text: qsTr("クリップボードにコピー")

                ToolTip {
                    id: copyTip
                    objectName: "copyTip"
                }
            }
            SLButton {
                id: helpButton
                objectName: "helpButton"
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                text: "?"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12

            Image {
                id: previewImage
                objectName: "previewImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                cache: false
            }
            EdgeCropper {
                id: cropper
                objectName: "cropper"
                anchors.fill: parent
                visible: previewImage.status === Image.Ready
                areaX: (previewImage.width - previewImage.paintedWidth) / 2
                areaY: (previewImage.height - previewImage.paintedHeight) / 2
                areaWidth: previewImage.paintedWidth
                areaHeight: previewImage.paintedHeight
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 84
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            SLButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 36
                text: qsTr("保存しない")
            }
            SLButton {
                id: saveButton
                objectName: "saveButton"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 36
                text: qsTr("保存")
            }
        }
    }
}
