// One scene's main window. Its main context (VevoGui.contexts[contextId]) holds the scene's state;
// this window keeps its own settings, asks to save edited documents before it closes, and hands
// everything else to the main view.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Qt.labs.settings
import SLContext 1.0
import "controls"
import "window"
import "main"
import "option" as OptionParts

SLWindow {
    id: root

    required property string contextId
    required property bool firstWindow
    readonly property var mainCtx: VevoGui.contexts[contextId] ?? null
    // The save questions the context asks before a step replaces edits not saved yet; this
    // window shows the one that is open and hands its answer back.
    readonly property var saveQuestions: mainCtx ? (mainCtx.saveQuestions ?? null) : null
    property alias saveCheckWindow: singleSaveCheckWindow
    property alias singleSaveCheckWindow: singleSaveCheckWindow
    property alias multiSaveCheckWindow: multiSaveCheckWindow
    property alias contents: contents
    // The sizes the frame and title bar add to the content size.
    readonly property int chromeWidth: 2 * frameWidth
    readonly property int chromeHeight: 2 * frameWidth + titleBarHeight
    // The "sizeFixed" setting kept while full screen overrides it.
    property bool sizeFixedBeforeFullScreen: false
    // Set once a close went through; the scene closes with the window then, not when the whole
    // application quits.
    property bool closeAccepted: false

    // A close was accepted.
    signal closed()

    // What closing asks first: null to go on, or the dialog that now waits for the user.
    function askBeforeClosing() {
        const collaboration = VevoGui.collaboration ?? null
        const roomWindow = contents.windows["collaboration"] ?? null
        if (roomWindow && roomWindow.visible && collaboration && collaboration.roomUiShowing) {
            roomWindow.mainWindowClosing()
            return roomWindow
        }
        // Once the user has saved or let go every edit, the close comes again and goes through.
        if (saveQuestions && saveQuestions.askBeforeClosing(() => root.close()))
            return saveQuestions.labels.length > 1 ? multiSaveCheckWindow : singleSaveCheckWindow
        return null
    }

    // The question the context asks now, or none: the dialog for one document or for a list shows
    // with the texts of its step. A dialog still closing after the last answer opens again once it
    // has closed. Asked while another program has the keys (a saved scene's key from the background
    // key hook while a game runs), the question waits, and the window asks for the user's attention
    // (its task bar entry flashes): shown then, the window manager would give it the game's keys,
    // which would answer it. It shows once the program has the keys again.
    function showSaveQuestion() {
        const question = saveQuestions
        if (!question || !question.open) {
            singleSaveCheckWindow.close()
            multiSaveCheckWindow.close()
            return
        }
        if (question.keysElsewhere) {
            root.alert(0)
            return
        }
        const step = question.step
        let dialog = singleSaveCheckWindow
        if (question.labels.length === 1) {
            const label = question.labels[0]
            if (question.aboutCurrentModel)
                singleSaveCheckWindow.text = (step === "scene"
                    ? qsTr("モデルが編集されました。\nシーンを切り替える前に\"%1\"の変更を保存しますか？")
                    : step === "model"
                    ? qsTr("モデルが編集されました。\nモデルを変更する前に\"%1\"の変更を保存しますか？")
                    : qsTr("モデルが編集されました。\n閉じる前に\"%1\"の変更を保存しますか？")).arg(label)
            else
                singleSaveCheckWindow.text = (step === "scene"
                    ? qsTr("ファイルが編集されました。\nシーンを切り替える前に\"%1\"を保存しますか？")
                    : qsTr("ファイルが編集されました。\n閉じる前に\"%1\"を保存しますか？")).arg(label)
            multiSaveCheckWindow.close()
        } else {
            dialog = multiSaveCheckWindow
            multiSaveCheckWindow.text = step === "scene"
                ? qsTr("ファイルが編集されました。\nシーンを切り替える前に以下のファイルを保存しますか？")
                : qsTr("ファイルが編集されました。\n閉じる前に以下のファイルを保存しますか？")
            singleSaveCheckWindow.close()
        }
        if (!dialog.visible)
            dialog.open()
    }
    Connections {
        target: root.saveQuestions
        function onQuestionChanged() { root.showSaveQuestion() }
        function onKeysElsewhereChanged() { root.showSaveQuestion() }
    }

    function toggleFullScreen() {
        if (fullScreen) {
            showNormal()
            SLSettings.mainWindow.sizeFixed = sizeFixedBeforeFullScreen
        } else {
            sizeFixedBeforeFullScreen = SLSettings.mainWindow.sizeFixed
            SLSettings.mainWindow.sizeFixed = false
            showFullScreen()
        }
    }

    title: mainCtx ? mainCtx.sceneName + (mainCtx.editedDocument ? "*" : "") : ""
    recording: mainCtx ? mainCtx.recording : false
    sizeFixed: SLSettings.mainWindow.sizeFixed
    width: SLSettings.mainWindow.width + chromeWidth
    height: SLSettings.mainWindow.height + chromeHeight
    visible: true

    // The settings below store the window's place a moment after it moves; a disk that refuses even
    // the lock file of that write gives no other sign than this look at the file.
    onXChanged: placeCheck.restart()
    onYChanged: placeCheck.restart()
    Timer {
        id: placeCheck
        interval: 2000
        onTriggered: if (root.mainCtx) root.mainCtx.checkWindowPlaceStored(root.x, root.y)
    }

    onWidthChanged: {
        if (!fullScreen && visibility !== Window.Maximized)
            SLSettings.mainWindow.width = width - chromeWidth
    }
    onHeightChanged: {
        if (!fullScreen && visibility !== Window.Maximized)
            SLSettings.mainWindow.height = height - chromeHeight
    }
    onActiveFocusItemChanged: {
        if (activeFocusItem && mainCtx)
            mainCtx.setCurrentScene()
    }
    onActiveChanged: console.log("MainWindow: active", active)

    onClosing: (close) => {
        if (askBeforeClosing() !== null) {
            close.accepted = false
            return
        }
        const collaborationWindow = contents.windows["collaboration"] ?? null
        if (collaborationWindow && collaborationWindow.visible)
            collaborationWindow.close()
        if (mainCtx) {
            mainCtx.saveVCamActive()
            if (mainCtx.vcam)
                mainCtx.vcam.active = false
        }
        closeAccepted = true
        root.closed()
    }

    Settings {
        id: windowSettings
        category: "mainWindow"
        property alias x: root.x
        property alias y: root.y
        property alias color: contents.backgroundColor
        property alias image: contents.backgroundImageUrl
        property alias video: contents.backgroundVideoUrl
        property alias underlayType: contents.underlayType
        property alias backgroundState: contents.backgroundState
        property alias tipsInvisible: contents.tipsInvisible
        property alias locked: contents.locked
        property alias modelCopyrightHelpDisabled: contents.modelCopyrightHelpDisabled
        property alias firstUseDrawableEditor: contents.firstUseDrawableEditor
        property bool imageVisible: true
        property bool colorVisible: true
    }

    Main {
        id: contents
        objectName: "contents"
        anchors.fill: parent
        mainWindow: root
        mainContext: root.mainCtx
    }

    Connections {
        target: root.mainCtx
        ignoreUnknownSignals: true
        function onCloseRequested() { root.close() }
        function onStayOnTopChanged(onTop) {
            const hint = Qt.WindowStaysOnTopHint
            SLStyle.mainWindowFlags = onTop ? (SLStyle.mainWindowFlags | hint) : (SLStyle.mainWindowFlags & ~hint)
            SLStyle.dialogFlags = onTop ? (SLStyle.dialogFlags | hint) : (SLStyle.dialogFlags & ~hint)
        }
    }
    Connections {
        target: VevoGui.optionContext ? VevoGui.optionContext.generalShortcut : null
        ignoreUnknownSignals: true
        enabled: root.contents.windowActive
        function onMaximizeWindowExecuted() { root.toggleFullScreen() }
    }

    // The question for one edited document: a model's of the scene, or an item's. Its answers go
    // to the context, which saves or lets go what it asked about.
    SLQuestion {
        id: singleSaveCheckWindow
        objectName: "singleSaveCheckWindow"
        owner: root
        property alias text: singleText.text
        modal: true
        title: qsTr("保存確認")
        Column {
            SLDialogText { id: singleText }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "saveButton"
                text: qsTr("保存")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                objectName: "discardButton"
                text: qsTr("保存しない")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: if (root.saveQuestions) root.saveQuestions.discard()
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("キャンセル")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: if (root.saveQuestions) root.saveQuestions.save([0])
        onRejected: if (root.saveQuestions) root.saveQuestions.cancel()
        onClosed: root.showSaveQuestion()
    }

    // The question for several edited documents: the ticked ones are saved, the others let go.
    SLQuestion {
        id: multiSaveCheckWindow
        objectName: "multiSaveCheckWindow"
        owner: root
        readonly property var labels: root.saveQuestions ? root.saveQuestions.labels : []
        readonly property var files: root.saveQuestions ? root.saveQuestions.files : []
        property alias text: multiText.text
        // The rows of the ticked entries, in list order.
        function tickedRows() {
            const result = []
            for (let i = 0; i < entries.count; ++i) {
                if (entries.itemAt(i).checked)
                    result.push(i)
            }
            return result
        }
        modal: true
        title: qsTr("保存確認")
        Column {
            spacing: 8
            SLDialogText { id: multiText }
            Repeater {
                id: entries
                objectName: "entries"
                model: multiSaveCheckWindow.labels
                delegate: SLCheckBox {
                    required property int index
                    required property string modelData
                    text: modelData
                    checked: true
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: root.multiSaveCheckWindow.files[index] ?? ""
                }
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "saveButton"
                text: qsTr("保存")
                // With nothing ticked the context keeps the question open.
                onClicked: if (root.saveQuestions) root.saveQuestions.save(multiSaveCheckWindow.tickedRows())
            }
            Button {
                objectName: "discardButton"
                text: qsTr("保存しない")
                onClicked: if (root.saveQuestions) root.saveQuestions.discard()
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("キャンセル")
                onClicked: multiSaveCheckWindow.reject()
            }
        }
        onRejected: if (root.saveQuestions) root.saveQuestions.cancel()
        onClosed: root.showSaveQuestion()
    }

    // The auto-fill question waits until the main window shows and the update window that opens by
    // itself then is closed again: under it the question could be neither read nor answered.
    property bool savePasswordPending: false
    function askSavePasswordWhenFree() {
        const offer = contents.updateOffer
        if (!savePasswordPending || !visible || !offer.looked || offer.showing)
            return
        savePasswordPending = false
        savePasswordDialog.open()
    }
    onVisibleChanged: Qt.callLater(askSavePasswordWhenFree)
    Connections {
        target: root.contents.updateOffer
        function onLookedChanged() { Qt.callLater(root.askSavePasswordWhenFree) }
        function onShowingChanged() { Qt.callLater(root.askSavePasswordWhenFree) }
    }

    SLQuestion {
        id: savePasswordDialog
        objectName: "savePasswordDialog"
        owner: root
        modal: true
        title: qsTr("次回ログイン時の自動入力設定")
        Column {
            SLDialogText {
                objectName: "savePasswordQuestion"
                text: qsTr("次回ログイン時にログイン情報を自動入力しますか？")
            }
        }
        footer: DialogButtonBox {
            Button { text: qsTr("はい"); DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole }
            Button { text: qsTr("いいえ"); DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
        }
        onAccepted: VevoGui.account.savePasswordEnabled = true
        onRejected: VevoGui.account.savePasswordEnabled = false
    }

    SLQuestion {
        id: crashOffer
        objectName: "crashOffer"
        owner: root
        modal: true
        title: qsTr("ログ送信のお願い")
        width: 640
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            text: [qsTr("[N000] 前回のセッションでアプリが異常終了しました。"), "",
                   qsTr("調査のため、<font color=\"%1\"><b>エラーログ送信にご協力をお願いします。</b></font>")
                       .arg(SLStyle.runningColor),
                   qsTr("※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。"), "",
                   crashConsent.text].join("<br>").replace(/\n/g, "<br>")
            OptionParts.ConsentText { id: crashConsent }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "sendButton"
                text: qsTr("同意して送信する")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("キャンセル")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: {
            if (VevoGui.optionContext)
                VevoGui.optionContext.uploadCrashLog()
        }
    }

    Component.onCompleted: {
        contents.tips.visible = firstWindow && !contents.tipsInvisible
        width = width
        height = height
        const account = VevoGui.account
        if (account && typeof account.savePasswordDialogVisible === "function" && account.savePasswordDialogVisible()) {
            savePasswordPending = true
            Qt.callLater(askSavePasswordWhenFree)
        }
        if (mainCtx)
            mainCtx.setCaptureItems(contents.scene, contents.captureArea)
        if (firstWindow && VevoGui.crashDetected)
            Qt.callLater(crashOffer.open)
    }
    Component.onDestruction: {
        if (closeAccepted && mainCtx)
            mainCtx.close()
    }
}
