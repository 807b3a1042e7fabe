// The expression and motion window of one model: foldable cards of its expressions and motions
// over a motion and an expression context, their menu, the removal question and the expression
// editor panel over the whole content. The current model's window reads the main context's
// motionContext and expressionContext; with item set, the item contexts.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    property var mainContext
    // The main window, which shows its notes on the use of models when a new expression starts.
    property var mainView: null
    property bool item: false
    property var motionContext: mainContext ? (item ? mainContext.itemMotionContext : mainContext.motionContext) : null
    property var expressionContext: mainContext ? (item ? mainContext.itemExpressionContext : mainContext.expressionContext) : null
    readonly property var optionContext: VevoGui.optionContext ?? null
    readonly property var editor: expressionContext ? expressionContext.editor : null
    property alias editorPanel: editorPanel
    property alias content: content
    property alias menu: menu
    property alias removeDialog: removeDialog
    property alias closeDialog: closeDialog

    signal createExpressionButtonClicked()

    onCreateExpressionButtonClicked: if (mainView) mainView.openModelCopyrightHelp(false)

    width: 520
    height: 640
    minimumWidth: 380
    minimumHeight: 480
    title: (item ? qsTr("アイテム 表情・モーション 【%1】") : qsTr("表情・モーション 【%1】"))
           .arg(motionContext ? motionContext.modelName : "")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    onClosing: close => {
        if (editorPanel.visible) {
            close.accepted = false
            closeDialog.open()
        }
    }

    Connections {
        target: window.expressionContext
        function onModelNameChanged() {
            editorPanel.physicsList.visible = false
            editorPanel.visible = false
            editorPanel.saveDialog.close()
            menu.close()
        }
    }

    Item {
        id: root
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
            onClicked: root.forceActiveFocus()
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
                    onClicked: if (!editorPanel.visible) menu.popup(menuButton, 0, menuButton.height)
                }
            }
            MotionList {
                id: content
                objectName: "motionListContent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                motionContext: window.motionContext
                expressionContext: window.expressionContext
                optionContext: window.optionContext
                shown: window.visible
                onCreateExpressionClicked: {
                    if (window.editor) {
                        window.editor.loadedFileName = ""
                    }
                    window.expressionContext.clearExpressions()
                    editorPanel.expName = ""
                    editorPanel.visible = true
                    window.createExpressionButtonClicked()
                }
                onEditExpressionClicked: (path, name) => {
                    window.expressionContext.editExpression(path)
                    editorPanel.expName = name
                    editorPanel.visible = true
                }
                onRemoveClicked: (path, name, motion) => {
                    removeDialog.path = path
                    removeDialog.name = name
                    removeDialog.motion = motion
                    removeDialog.open()
                }
            }
        }

        EditorPanel {
            id: editorPanel
            objectName: "editorPanel"
            anchors.fill: parent
            visible: false
            editor: window.editor
            onFinished: visible = false
            onCanceled: visible = false
        }
    }

    Menu {
        id: menu
        objectName: "motionMenu"
        MenuItem {
            objectName: "expandAll"
            text: qsTr("全て展開")
            onTriggered: content.setAllFolded(false)
        }
        MenuItem {
            objectName: "closeAll"
            text: qsTr("全て閉じる")
            onTriggered: content.setAllFolded(true)
        }
        MenuSeparator {}
        MenuItem {
            objectName: "backgroundHotkeys"
            text: qsTr("画面非アクティブ時にショートカットを有効にする")
            checkable: true
            readonly property bool shown: !!window.optionContext && window.optionContext.backgroundHotkeyEnabled
            checked: shown
            // The item's own toggle would break the binding; the option decides what it shows.
            onTriggered: {
                window.optionContext.backgroundHotkeyEnabled = !shown
                checked = Qt.binding(() => shown)
            }
        }
        MenuItem {
            objectName: "onlyShortcut"
            text: qsTr("ショートカット設定済みのみ表示")
            checkable: true
            readonly property bool shown: content.onlyShortcut
            checked: shown
            onTriggered: {
                window.expressionContext.onlyShortcut = !shown
                checked = Qt.binding(() => shown)
            }
        }
    }

    Dialog {
        id: removeDialog
        objectName: "removeDialog"
        property string path
        property string name
        property bool motion: false

        width: Math.min(360, window.width - 40)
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
            Button { objectName: "removeYes"; text: qsTr("はい"); DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole }
            Button { text: qsTr("キャンセル"); DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
        }
        onAccepted: {
            if (motion)
                window.motionContext.removeMotion(path)
            else
                window.expressionContext.removeExpression(path)
            path = ""
        }
    }

    Dialog {
        id: closeDialog
        objectName: "closeDialog"
        width: Math.min(360, window.width - 40)
        anchors.centerIn: parent
        modal: true
        title: qsTr("表情編集中")
        Label { width: parent.width; wrapMode: Text.Wrap; text: qsTr("保存されていませんがウィンドウを閉じますか？") }
        footer: DialogButtonBox {
            Button { objectName: "closeYes"; text: qsTr("はい"); DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole }
            Button { objectName: "closeNo"; text: qsTr("いいえ"); DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
        }
        onAccepted: {
            if (window.editor)
                window.editor.resetAllOutput()
            editorPanel.visible = false
            editorPanel.saveDialog.close()
            window.close()
        }
    }
}
