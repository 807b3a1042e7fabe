// The layout of the expression and motion window: the header strip with the menu button, the
// cards, the expression editor panel over the whole content, the menu and the two questions.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    property var motionContext: null
    property var expressionContext: null
    property var optionContext: null
    property bool shown: true
    property alias background: background
    property alias menuButton: menuButton
    property alias content: content
    property alias editorPanel: editorPanel
    property alias menu: menu
    property alias expandAllItem: expandAllItem
    property alias closeAllItem: closeAllItem
    property alias backgroundHotkeysItem: backgroundHotkeysItem
    property alias onlyShortcutItem: onlyShortcutItem
    property alias removeDialog: removeDialog
    property alias closeDialog: closeDialog

    MouseArea {
        id: background
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            SLButton {
                id: menuButton
                objectName: "menuButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: "☰"
            }
        }
        MotionList {
            id: content
            objectName: "motionListContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            motionContext: root.motionContext
            expressionContext: root.expressionContext
            optionContext: root.optionContext
            shown: root.shown
        }
    }

    EditorPanel {
        id: editorPanel
        objectName: "editorPanel"
        anchors.fill: parent
        visible: false
        editor: root.expressionContext ? root.expressionContext.editor : null
    }

    SLMenu {
        id: menu
        objectName: "motionMenu"
        MenuItem {
            id: expandAllItem
            objectName: "expandAll"
            text: qsTr("全て展開")
        }
        MenuItem {
            id: closeAllItem
            objectName: "closeAll"
            text: qsTr("全て閉じる")
        }
        MenuSeparator {}
        MenuItem {
            id: backgroundHotkeysItem
            objectName: "backgroundHotkeys"
            text: qsTr("画面非アクティブ時にショートカットを有効にする")
            checkable: true
            checked: !!root.optionContext && root.optionContext.backgroundHotkeyEnabled
        }
        MenuItem {
            id: onlyShortcutItem
            objectName: "onlyShortcut"
            text: qsTr("ショートカット設定済みのみ表示")
            checkable: true
            checked: content.onlyShortcut
        }
    }

    SLDialog {
        id: removeDialog
        objectName: "removeDialog"
        property string path
        property string name
        property bool motion: false

        width: Math.min(360, root.width - 40)
        anchors.centerIn: parent
        modal: true
        title: qsTr("%1の削除").arg(motion ? qsTr("モーション") : qsTr("表情"))
        Label {
            objectName: "removeText"
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("%1をselvo VEVOから削除します。\nよろしいですか？").arg(removeDialog.name)
        }
        footer: DialogButtonBox {
            Button {
                objectName: "removeYes"
                text: qsTr("はい")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("キャンセル")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }

    SLDialog {
        id: closeDialog
        objectName: "closeDialog"
        width: Math.min(360, root.width - 40)
        anchors.centerIn: parent
        modal: true
        title: qsTr("表情編集中")
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("保存されていませんがウィンドウを閉じますか？")
        }
        footer: DialogButtonBox {
            Button {
                objectName: "closeYes"
                text: qsTr("はい")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                objectName: "closeNo"
                text: qsTr("いいえ")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
}
