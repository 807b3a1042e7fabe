// The room window's layout: the room id with its copy and show buttons, the lock-all header, the
// local user, the other users, and the leave button.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property bool roomIdShown: false
    property bool roomTransformLock: false
    property string roomIdText
    property string localName
    property bool sourceButtonVisible: false
    property bool sourceIsMobile: false

    property alias roomIdField: roomIdField
    property alias roomIdEye: roomIdEye
    property alias copyButton: copyButton
    property alias copiedText: copiedText
    property alias lockAllButton: lockAllButton
    property alias localNameText: localNameText
    property alias sourceButton: sourceButton
    property alias sourceMenu: sourceMenu
    property alias sourceView: sourceView
    property alias userView: userView
    property alias leaveButton: leaveButton
    property alias contentColumn: column

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        SLText {
            text: qsTr("ルームID")
        }
        RowLayout {
            Layout.fillWidth: true
            SLTextField {
                id: roomIdField
                objectName: "roomIdField"
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                text: root.roomIdText
                echoMode: root.roomIdShown ? TextInput.Normal : TextInput.Password
                passwordCharacter: "*"
                SLIconButton {
                    id: copyButton
                    objectName: "copyButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: height
                    height: parent.height - 4
                    imageSource: "qrc:/qml/images/copy.svg"
                }
                SLText {
                    id: copiedText
                    objectName: "copiedText"
                    anchors.centerIn: parent
                    opacity: 0
                    text: qsTr("コピーしました")
                }
            }
            SLButton {
                id: roomIdEye
                objectName: "roomIdEye"
                text: root.roomIdShown ? "***" : "abc"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            SLIconButton {
                id: lockAllButton
                objectName: "lockAllButton"
                opacity: root.roomTransformLock ? 1 : 0.25
                imageSource: root.roomTransformLock ? "qrc:/qml/images/lock.svg" : "qrc:/qml/images/unlock.svg"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("モデル移動の同期") + qsTr("(全体)") + qsTr("：") + (root.roomTransformLock ? qsTr("オン") : qsTr("オフ"))
            }
            SLText {
                text: qsTr("ユーザー名")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            SLText {
                id: localNameText
                objectName: "localName"
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.localName
            }
            SLIconButton {
                id: sourceButton
                objectName: "sourceButton"
                visible: root.sourceButtonVisible
                imageSource: root.sourceIsMobile ? "qrc:/qml/images/device-phone.svg" : "qrc:/qml/images/device-camera.svg"
            }
        }

        ListView {
            id: userView
            objectName: "userView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
        }

        SLButton {
            id: leaveButton
            objectName: "leaveButton"
            Layout.fillWidth: true
            text: qsTr("コラボルームからの退出")
        }
    }

    SLMenu {
        id: sourceMenu
        objectName: "sourceMenu"
        height: root.height - 100
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        ListView {
            id: sourceView
            objectName: "sourceView"
            width: parent.width
            height: parent.height
            clip: true
        }
    }
}
