// Short usage hints beside the main menu and the lock button, with the choice not to show them
// again.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: tips

    property alias dontShowAgain: dontShowAgain
    property real menuRight: 60
    property point lockButton: Qt.point(width - 60, height - 60)

    Rectangle {
        x: tips.menuRight + 8
        y: 60
        width: menuText.implicitWidth + 24
        height: menuText.implicitHeight + 16
        radius: 6
        color: SLStyle.cardColor
        Text {
            id: menuText
            objectName: "menuTip"
            anchors.centerIn: parent
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
            text: qsTr("← モデル、カメラ、背景、エフェクトなどの設定はここから")
        }
    }
    Rectangle {
        x: tips.lockButton.x - width - 12
        y: tips.lockButton.y - height / 2
        width: lockText.implicitWidth + 24
        height: lockText.implicitHeight + 16
        radius: 6
        color: SLStyle.cardColor
        Text {
            id: lockText
            anchors.centerIn: parent
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
            text: qsTr("モデルを固定すると、マウスで動かなくなります →")
        }
    }
    Text {
        objectName: "tips"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        color: "white"
        font.pixelSize: SLStyle.fontExtraBig
        text: qsTr("ヒント: マウスホイールでモデルの大きさを変えられます")
    }
    SLCheckBox {
        id: dontShowAgain
        objectName: "tipsDontShowAgain"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        text: qsTr("次回から表示しない")
        palette.windowText: "white"
    }
}
