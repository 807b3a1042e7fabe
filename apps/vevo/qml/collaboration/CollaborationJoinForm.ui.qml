// The join window's layout: the two tabs, the room id (join) or the server (create), the user
// name, what to send, the buttons, and the busy layer.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property bool createRoom: true
    property bool busy: false
    property bool roomIdInvalid: false
    property bool userNameEmpty: false
    property bool userNameTooLong: false
    property bool sourceInvalid: false
    property bool roomIdShown: false
    property string selectedModelName
    property int maxUserName: 16

    property alias createTab: createTab
    property alias joinTab: joinTab
    property alias roomIdField: roomIdField
    property alias roomIdEye: roomIdEye
    property alias roomIdArea: roomIdArea
    property alias pasteMenu: pasteMenu
    property alias pasteItem: pasteItem
    property alias serverBox: serverBox
    property alias userNameField: userNameField
    property alias sendModel: sendModel
    property alias sendTracking: sendTracking
    property alias sourceBox: sourceBox
    property alias cancelButton: cancelButton
    property alias startButton: startButton
    property alias busyArea: busyArea
    property alias errorDialog: errorDialog

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            SLButton {
                id: createTab
                objectName: "createTab"
                Layout.fillWidth: true
                highlighted: root.createRoom
                text: qsTr("ルームを作る")
            }
            SLButton {
                id: joinTab
                objectName: "joinTab"
                Layout.fillWidth: true
                highlighted: !root.createRoom
                text: qsTr("ルームに参加")
            }
        }

        SLText {
            visible: !root.createRoom
            text: qsTr("ルームID")
        }
        RowLayout {
            visible: !root.createRoom
            Layout.fillWidth: true
            SLTextField {
                id: roomIdField
                objectName: "roomIdField"
                Layout.fillWidth: true
                placeholderText: qsTr("ルームID")
                keepsTyped: true
                echoMode: root.roomIdShown ? TextInput.Normal : TextInput.Password
                passwordCharacter: "*"
                MouseArea {
                    id: roomIdArea
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                }
                SLMenu {
                    id: pasteMenu
                    MenuItem {
                        id: pasteItem
                        text: qsTr("ペースト")
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "red"
                    visible: root.roomIdInvalid
                    radius: 4
                }
            }
            SLButton {
                id: roomIdEye
                objectName: "roomIdEye"
                text: root.roomIdShown ? "***" : "abc"
            }
        }
        SLText {
            objectName: "roomIdError"
            visible: !root.createRoom && root.roomIdInvalid
            color: "red"
            text: qsTr("※ ルームIDが不正な値です")
        }

        SLText {
            visible: root.createRoom
            text: qsTr("サーバー")
        }
        SLComboBox {
            id: serverBox
            objectName: "serverBox"
            visible: root.createRoom
            Layout.fillWidth: true
        }

        SLText {
            text: qsTr("ユーザー名")
        }
        SLTextField {
            id: userNameField
            objectName: "userNameField"
            Layout.fillWidth: true
            placeholderText: qsTr("ユーザー名")
            keepsTyped: true
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "red"
                visible: root.userNameEmpty || root.userNameTooLong
                radius: 4
            }
        }
        SLText {
            objectName: "userNameTooLong"
            visible: root.userNameTooLong
            color: "red"
            text: qsTr("※ ユーザー名は16文字以内である必要があります")
        }
        SLText {
            objectName: "userNameEmpty"
            visible: root.userNameEmpty && !root.userNameTooLong
            color: "red"
            text: qsTr("※ ユーザー名が設定されていません")
        }

        ButtonGroup {
            id: sendGroup
        }
        RowLayout {
            SLRadioButton {
                id: sendModel
                objectName: "sendModel"
                ButtonGroup.group: sendGroup
                text: qsTr("モデルデータ送信")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("コラボ相手にモデルとそのパラメータデータを送信します<br>（退出時に、送信したモデルデータは削除されます）")
            }
        }
        SLText {
            objectName: "selectedModelName"
            Layout.leftMargin: 24
            opacity: sendModel.checked ? 1 : 0.4
            text: root.selectedModelName
        }
        SLRadioButton {
            id: sendTracking
            objectName: "sendTracking"
            ButtonGroup.group: sendGroup
            checked: true
            text: qsTr("トラッキングデータ送信")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("コラボ相手にカメラのトラッキングデータを送信します<br>（モデルは送信されず、コラボ相手がモデルを設定します）")
        }
        SLText {
            Layout.leftMargin: 24
            text: qsTr("トラッキングを選択")
        }
        SLComboBox {
            id: sourceBox
            objectName: "sourceBox"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            textRole: "name"
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "red"
                visible: root.sourceInvalid
                radius: 4
            }
        }
        SLText {
            objectName: "sourceError"
            visible: root.sourceInvalid
            color: "red"
            text: qsTr("※ トラッキングが選択されていません")
        }

        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            SLButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: qsTr("キャンセル")
            }
            SLButton {
                id: startButton
                objectName: "startButton"
                Layout.fillWidth: true
                text: root.createRoom ? qsTr("ルーム作成") : qsTr("参加する")
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#4cffffff"
        visible: root.busy
        BusyIndicator {
            anchors.centerIn: parent
            running: root.busy
        }
        MouseArea {
            id: busyArea
            anchors.fill: parent
        }
    }

    CollaborationDialog {
        id: errorDialog
        objectName: "errorDialog"
    }
}
