// One other user of the room: the lock, the name, the two display buttons and the download bar
// that covers them while the model arrives.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property int userNo: -1
    property string userName
    property bool loading: false
    property bool share: false
    property bool locked: false
    property real progressValue: 0
    property bool modelDisplayVisible: true

    property alias lockButton: lockButton
    property alias sameWindowButton: sameWindowButton
    property alias newWindowButton: newWindowButton
    property alias progressText: progressText
    property alias nameText: nameText

    height: 40

    RowLayout {
        anchors.fill: parent
        spacing: 6
        SLIconButton {
            id: lockButton
            objectName: "lockButton"
            opacity: root.locked ? 1 : 0.25
            imageSource: root.locked ? "qrc:/qml/images/lock.svg" : "qrc:/qml/images/unlock.svg"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("モデル移動の同期") + qsTr("：") + (root.locked ? qsTr("オン") : qsTr("オフ"))
        }
        SLText {
            id: nameText
            objectName: "userName"
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: SLStyle.lightThemeColor
            text: root.userName
            ToolTip.text: "no:" + root.userNo
        }
        Item {
            id: buttons
            Layout.preferredWidth: Math.max(100, Math.min(240, root.width / 2))
            Layout.fillHeight: true
            RowLayout {
                anchors.fill: parent
                visible: root.share && root.modelDisplayVisible
                enabled: !root.loading
                SLButton {
                    id: sameWindowButton
                    objectName: "sameWindowButton"
                    Layout.fillWidth: true
                    readonly property string name: qsTr("同じウィンドウ")
                    text: buttons.width > 200 ? name : "▣"
                    // Named on the pointer also where the row is too narrow for the name.
                    ToolTip.visible: hovered
                    ToolTip.text: name
                }
                SLButton {
                    id: newWindowButton
                    objectName: "newWindowButton"
                    Layout.fillWidth: true
                    readonly property string name: qsTr("別ウィンドウ")
                    text: buttons.width > 200 ? name : "❐"
                    // Named on the pointer also where the row is too narrow for the name.
                    ToolTip.visible: hovered
                    ToolTip.text: name
                }
            }
            ProgressBar {
                anchors.fill: parent
                visible: root.loading
                value: root.progressValue
                SLText {
                    id: progressText
                    objectName: "progressText"
                    anchors.centerIn: parent
                    text: Math.round(root.progressValue * 100) + "%"
                }
                MouseArea {
                    anchors.fill: parent
                }
            }
        }
    }
}
