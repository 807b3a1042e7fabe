// The expression and motion window of one model, over a motion and an expression context: the
// current model's window reads the main context's motionContext and expressionContext; with item
// set, the item contexts. Closing while the editor panel is shown asks first; a model change
// closes the panel, its save dialog and the menu.
import QtQuick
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
    readonly property alias editorPanel: form.editorPanel
    readonly property alias content: form.content
    readonly property alias menu: form.menu
    readonly property alias removeDialog: form.removeDialog
    readonly property alias closeDialog: form.closeDialog

    signal createExpressionButtonClicked()

    objectName: "motionListWindow"
    width: 520
    height: 640
    minimumWidth: 380
    minimumHeight: 480
    title: (item ? qsTr("アイテム 表情・モーション 【%1】") : qsTr("表情・モーション 【%1】"))
           .arg(motionContext ? motionContext.modelName : "")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    onCreateExpressionButtonClicked: if (mainView) mainView.openModelCopyrightHelp(false)
    onClosing: close => {
        if (form.editorPanel.visible) {
            close.accepted = false
            form.closeDialog.open()
        }
    }

    Connections {
        target: window.expressionContext
        function onModelNameChanged() {
            form.editorPanel.physicsList.visible = false
            form.editorPanel.visible = false
            form.editorPanel.saveDialog.close()
            form.menu.close()
        }
    }

    MotionListWindowForm {
        id: form
        anchors.fill: parent
        motionContext: window.motionContext
        expressionContext: window.expressionContext
        optionContext: window.optionContext
        shown: window.visible

        background.onClicked: form.forceActiveFocus()
        menuButton.onClicked: if (!editorPanel.visible) menu.popup(menuButton, 0, menuButton.height)
        content.onCreateExpressionClicked: {
            if (window.editor)
                window.editor.loadedFileName = ""
            window.expressionContext.clearExpressions()
            editorPanel.expName = ""
            editorPanel.visible = true
            window.createExpressionButtonClicked()
        }
        content.onEditExpressionClicked: (path, name) => {
            window.expressionContext.editExpression(path)
            editorPanel.expName = name
            editorPanel.visible = true
        }
        content.onRemoveClicked: (path, name, motion) => {
            removeDialog.path = path
            removeDialog.name = name
            removeDialog.motion = motion
            removeDialog.open()
        }
        editorPanel.onFinished: editorPanel.visible = false
        editorPanel.onCanceled: editorPanel.visible = false
        expandAllItem.onTriggered: content.setAllFolded(false)
        closeAllItem.onTriggered: content.setAllFolded(true)
        // An item's own toggle would break its binding; the setting decides what it shows.
        backgroundHotkeysItem.onTriggered: {
            const shown = window.optionContext.backgroundHotkeyEnabled
            window.optionContext.backgroundHotkeyEnabled = !shown
            backgroundHotkeysItem.checked = Qt.binding(() => !!window.optionContext && window.optionContext.backgroundHotkeyEnabled)
        }
        onlyShortcutItem.onTriggered: {
            window.expressionContext.onlyShortcut = !content.onlyShortcut
            onlyShortcutItem.checked = Qt.binding(() => content.onlyShortcut)
        }
        removeDialog.onAccepted: {
            if (removeDialog.motion)
                window.motionContext.removeMotion(removeDialog.path)
            else
                window.expressionContext.removeExpression(removeDialog.path)
            removeDialog.path = ""
        }
        closeDialog.onAccepted: {
            if (window.editor)
                window.editor.resetAllOutput()
            editorPanel.visible = false
            editorPanel.saveDialog.close()
            window.close()
        }
    }
}
