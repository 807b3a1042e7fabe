import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: form

    property string userName: ""
    property string userId: ""
    property bool savePasswordEnabled: false
    property color userNameLinkColor: SLStyle.noteTextColor
    property alias userNameMouseArea: userNameMouseArea
    property alias updateButton: updateButton
    property alias savePasswordCheckBox: savePasswordCheckBox
    property alias logOutButton: logOutButton

    color: SLStyle.backgroundColor

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.leftMargin: 44
        anchors.rightMargin: 44
        anchors.topMargin: 22
        anchors.bottomMargin: 27
        spacing: 12

        Label {
            text: qsTr("selvo ユーザー名:")
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: userNameRow.implicitHeight
            Row {
                id: userNameRow
                spacing: 6
                Label {
                    id: userNameLink
                    objectName: "userNameLink"
                    text: form.userName + (form.userId !== "" ? " ( ID:" + form.userId + " )" : "")
                    color: form.userNameLinkColor
                    font.pixelSize: SLStyle.fontExtraBig
                }
                Image {
                    width: 14
                    height: 14
                    anchors.verticalCenter: userNameLink.verticalCenter
                    source: "external-link.svg"
                    sourceSize: Qt.size(14, 14)
                }
            }
            MouseArea {
                id: userNameMouseArea
                objectName: "userNameMouseArea"
                anchors.fill: userNameRow
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 2
            color: SLStyle.frameColor
            opacity: 0.4
        }
        Button {
            id: updateButton
            objectName: "updateButton"
            text: qsTr("更新")
            Layout.preferredHeight: 28
        }
        SLCheckBox {
            id: savePasswordCheckBox
            objectName: "savePasswordCheckBox"
            text: qsTr("ログイン情報を保存する")
            checked: form.savePasswordEnabled
        }
        Item {
            Layout.fillHeight: true
        }
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 84
        color: SLStyle.cardColor

        Button {
            id: logOutButton
            objectName: "logOutButton"
            anchors.centerIn: parent
            height: 27
            text: qsTr("ログアウト")
            icon.source: "log-out.svg"
            icon.width: 14
            icon.height: 14
            icon.color: "#ffffff"
            palette.buttonText: "#ffffff"
            background: Rectangle {
                radius: 5
                color: logOutButton.down ? Qt.darker(SLStyle.runningColor, 1.2) : SLStyle.runningColor
            }
        }
    }

    Rectangle {
        id: busyCover
        objectName: "busyCover"
        anchors.fill: parent
        color: "#4cffffff"
        visible: false

        BusyIndicator {
            anchors.centerIn: parent
            running: busyCover.visible
        }
        MouseArea {
            anchors.fill: parent
        }
    }

    states: [
        State {
            name: "busy"
            PropertyChanges {
                target: busyCover
                visible: true
            }
        }
    ]
}
