// The options window's content: an index of the page titles beside one tall scrolling column of
// pages over the options context. Render, print and window sizes live in SLSettings.mainWindow.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"
import "RenderSize.js" as RenderSize

Rectangle {
    id: root

    property var mainWindow: null
    property bool screenshotStart: false
    property var mainCtx: null
    readonly property var opt: VevoGui.optionContext
    readonly property var stored: SLSettings.mainWindow
    readonly property var renderSizes: [qsTr("ウィンドウに合わせる"), "1920 x 1080", "1080 x 1920", qsTr("カスタム解像度"),
                                         qsTr("印刷用解像度")]
    readonly property var paperValues: ["297 x 210", "210 x 297", "257 x 182", "182 x 257", "210 x 148", "148 x 210",
                                        "182 x 128", "128 x 182", "148 x 105", "105 x 148", "custom"]
    readonly property var paperLabels: [qsTr("A4・横 (297 x 210mm)"), qsTr("A4・縦 (210 x 297mm)"),
                                        qsTr("B5・横 (257 x 182mm)"), qsTr("B5・縦 (182 x 257mm)"),
                                        qsTr("A5・横 (210 x 148mm)"), qsTr("A5・縦 (148 x 210mm)"),
                                        qsTr("B6・横 (182 x 128mm)"), qsTr("B6・縦 (128 x 182mm)"),
                                        qsTr("A6・横 (148 x 105mm)"), qsTr("A6・縦 (105 x 148mm)"), qsTr("カスタム")]
    readonly property var dpiValues: [72, 144, 300, 350, 600, 1200]
    readonly property var dpiLabels: [qsTr("72 (Web表示用推奨)"), "144", qsTr("300 (印刷用推奨)"), "350", "600", "1200"]
    readonly property var pages: [profilePage, advancedPage, appShortcutPage, modelShortcutPage, sceneShortcutPage,
                                  screenshotPage, filePage, supportPage]
    readonly property var shortcuts: opt ? opt.generalShortcut : null
    readonly property var motionContext: mainCtx ? mainCtx.motionContext : null
    readonly property var expressionContext: mainCtx ? mainCtx.expressionContext : null
    readonly property var sceneContext: mainCtx ? mainCtx.sceneContext : null
    // The application shortcuts by group, each with its label.
    readonly property var shortcutGroups: [
        { title: qsTr("一般"), rows: [
            { key: "screenshot", label: qsTr("スクリーンショット") },
            { key: "record", label: qsTr("録画"), recordOnly: true },
            { key: "resetModel", label: qsTr("リセット") },
            { key: "resetScene", label: qsTr("全体リセット") },
            { key: "selectNextModel", label: qsTr("次のモデルを選択") },
            { key: "selectNextSceneObject", label: qsTr("次のアイテムを選択") },
            { key: "maximizeWindow", label: qsTr("画面最大化") }] },
        { title: qsTr("カメラ"), rows: [
            { key: "resetFace", label: qsTr("カメラリセット（顔）") },
            { key: "resetLeftHand", label: qsTr("カメラリセット（左手）") },
            { key: "resetRightHand", label: qsTr("カメラリセット（右手）") },
            { key: "resetBothHand", label: qsTr("カメラリセット（両手）") }] },
        { title: qsTr("ウィンドウ"), rows: [
            { key: "openModelWindow", label: qsTr("モデルウィンドウを開く") },
            { key: "openCameraWindow", label: qsTr("カメラウィンドウを開く") },
            { key: "openBackgroundWindow", label: qsTr("背景ウィンドウを開く") },
            { key: "openEffectWindow", label: qsTr("エフェクトウィンドウを開く") },
            { key: "openCollabWindow", label: qsTr("コラボウィンドウを開く") },
            { key: "openItemWindow", label: qsTr("アイテム一覧ウィンドウを開く") },
            { key: "openSceneObjWindow", label: qsTr("アイテム操作ウィンドウを開く") },
            { key: "openMotionExpWindow", label: qsTr("表情・モーションウィンドウを開く") },
            { key: "openParameterWindow", label: qsTr("パラメータ設定ウィンドウを開く") },
            { key: "openAccountWindow", label: qsTr("selvo アカウント設定を開く") },
            { key: "openOptionWindow", label: qsTr("オプションウィンドウを開く") },
            { key: "openPluginWindow", label: qsTr("プラグインウィンドウを開く") },
            { key: "openScriptWindow", label: qsTr("スクリプトウィンドウを開く") },
            { key: "openVantorWindow", label: qsTr("Vantor ウィンドウを開く") },
            { key: "openSceneWindow", label: qsTr("シーンウィンドウを開く") }] }]
    readonly property alias tooLargeDialog: tooLargeDialog
    readonly property alias tooSmallDialog: tooSmallDialog
    readonly property alias consentDialog: consentDialog
    readonly property alias consistencyWindow: consistencyWindow
    // The terms a user agrees to before logs leave the machine.
    readonly property string consentText: consent.text
    readonly property ConsentText consent: ConsentText {}

    // Scrolls the content to the page at `index` of the index list.
    function showPage(index) {
        scroll.contentY = Math.min(pages[index].y, Math.max(0, scroll.contentHeight - scroll.height))
    }

    // The render-size entry the stored values stand for.
    function renderSizeIndex() {
        if (stored.renderSizeFromPrint)
            return 4
        if (!stored.renderSizeFixed)
            return 0
        const at = renderSizes.indexOf(stored.renderWidth + " x " + stored.renderHeight)
        return at >= 0 ? at : 3
    }
    function selectRenderSize() {
        renderSizeBox.currentIndex = renderSizeIndex()
    }
    function selectPrint() {
        const paper = paperValues.indexOf(stored.printWidthMm + " x " + stored.printHeightMm)
        paperBox.currentIndex = paper >= 0 && paper < paperValues.length - 1 ? paper : paperValues.length - 1
        stored.usingPrintPresets = paperBox.currentIndex !== paperValues.length - 1
        const dpi = dpiValues.indexOf(stored.printDpi)
        dpiBox.currentIndex = dpi >= 0 ? dpi : dpiValues.length - 1
    }
    // Reports a refused print size; true when it was stored.
    function printAccepted(result) {
        if (result === 1) {
            console.log("render size is too big.")
            tooLargeDialog.open()
        } else if (result === -1) {
            console.log("render size is too small.")
            tooSmallDialog.open()
        }
        return result === 0
    }
    function chooseRenderSize(index) {
        stored.renderSizeFixed = index !== 0
        if (index === 1 || index === 2) {
            const parts = renderSizes[index].split(" x ")
            stored.renderWidth = parseInt(parts[0], 10)
            stored.renderHeight = parseInt(parts[1], 10)
        } else if (index === 4) {
            RenderSize.fromPrint(stored, 0, 0, 0)
        }
        stored.renderSizeFromPrint = index === 4
    }
    function choosePaper(index) {
        if (paperValues[index] === "custom") {
            stored.usingPrintPresets = false
            return
        }
        stored.usingPrintPresets = true
        const mm = paperValues[index].split(" x ")
        if (!printAccepted(RenderSize.fromPrint(stored, parseInt(mm[0], 10), parseInt(mm[1], 10), 0)))
            selectPrint()
    }
    function chooseDpi(index) {
        const result = RenderSize.fromPrint(stored, 0, 0, dpiValues[index])
        if (printAccepted(result))
            return
        // The nearest resolution that fits, from the end the refused one overshot.
        const order = result === 1 ? dpiValues.slice().reverse() : dpiValues.slice()
        for (let i = 0; i < order.length; ++i) {
            if (RenderSize.fromPrint(stored, 0, 0, order[i]) === 0)
                break
        }
        selectPrint()
    }
    function applyPrintMillimetres() {
        const result = RenderSize.fromPrint(stored, RenderSize.sizeOr(printWidthField.text, 1, 0),
                                            RenderSize.sizeOr(printHeightField.text, 1, 0), 0)
        if (!printAccepted(result)) {
            printWidthField.text = String(stored.printWidthMm)
            printHeightField.text = String(stored.printHeightMm)
        }
    }
    function applyCustomSize() {
        stored.renderWidth = RenderSize.sizeOr(renderWidthField.text, 101, 100)
        stored.renderHeight = RenderSize.sizeOr(renderHeightField.text, 101, 100)
        selectRenderSize()
    }
    function frameWidth() {
        return mainWindow && mainWindow.contentItem ? mainWindow.width - mainWindow.contentItem.width : 0
    }
    function frameHeight() {
        return mainWindow && mainWindow.contentItem ? mainWindow.height - mainWindow.contentItem.height : 0
    }
    function applyWindowSize() {
        if (!mainWindow)
            return
        stored.sizeFixed = false
        mainWindow.width = RenderSize.sizeOr(windowWidthField.text, 720, 720) + frameWidth()
        mainWindow.height = RenderSize.sizeOr(windowHeightField.text, 480, 480) + frameHeight()
        stored.sizeFixed = true
    }

    color: SLStyle.backgroundColor
    Component.onCompleted: {
        selectRenderSize()
        selectPrint()
    }

    component OptionLabel: Text {
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontNormal
        wrapMode: Text.Wrap
    }
    component Note: Text {
        color: SLStyle.noteTextColor
        font.pixelSize: SLStyle.fontSmall
        wrapMode: Text.WrapAnywhere
    }
    component Check: SLCheckBox {
        id: check
        contentItem: Text {
            leftPadding: check.indicator.width + 6
            text: check.text
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
            verticalAlignment: Text.AlignVCenter
        }
    }
    component Digits: SLTextField {
        property int digits: 4
        implicitWidth: 80
        height: 32
        validator: RegularExpressionValidator { regularExpression: new RegExp("^[0-9]{0," + digits + "}$") }
    }
    component OptionPage: Column {
        property string title
        default property alias content: card.data
        width: parent ? parent.width : 0
        spacing: 8
        Text {
            text: parent.title
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontExtraBig
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: card.implicitHeight + 24 + 16
            radius: 8
            color: SLStyle.cardColor
            border.color: SLStyle.cardFrameColor
            border.width: 1
            Column {
                id: card
                x: 16
                y: 24
                width: parent.width - 32
                spacing: 24
            }
        }
    }
    component GroupTitle: Text {
        color: SLStyle.textColor
        font.pixelSize: SLStyle.fontNormal
        font.bold: true
    }
    // Of a width of its own, which the message wraps in: a width that followed the button box
    // would follow itself, since the box sizes its button to the width it gets.
    component PrintDialog: SLDialog {
        id: printDialog
        property string message
        title: qsTr("印刷用設定")
        width: Math.min(460, parent ? parent.width - 40 : 460)
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        modal: true
        standardButtons: Dialog.Ok
        OptionLabel { width: printDialog.availableWidth; text: printDialog.message }
    }

    SplitView {
        anchors.fill: parent

        ListView {
            id: pageList
            objectName: "pageIndex"
            SplitView.minimumWidth: 120
            SplitView.preferredWidth: 160
            model: root.pages
            clip: true
            delegate: ItemDelegate {
                // The list's own width: the rows wrap their titles in it.
                width: pageList.width
                height: Math.max(36, implicitContentHeight + topPadding + bottomPadding)
                contentItem: OptionLabel { text: modelData.title }
                onClicked: root.showPage(index)
            }
        }

        Flickable {
            id: scroll
            objectName: "pageScroll"
            SplitView.minimumWidth: 460
            SplitView.fillWidth: true
            contentHeight: column.height + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                x: 16
                y: 16
                width: scroll.width - 32
                spacing: 32

                OptionPage {
                    id: profilePage
                    title: qsTr("プロフィール")
                    Column {
                        width: parent.width
                        spacing: 6
                        OptionLabel { text: qsTr("ユーザー名") }
                        SLTextField {
                            id: userNameField
                            objectName: "userNameField"
                            width: parent.width
                            height: 36
                            placeholderText: qsTr("ユーザー名")
                            externalText: root.opt ? root.opt.defaultUserName : ""
                            onTextEdited: {
                                if (root.opt)
                                    root.opt.defaultUserName = text.substring(0, root.opt.maxUserName)
                            }
                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                radius: 4
                                border.color: SLStyle.runningColor
                                visible: userNameWarning.visible
                            }
                        }
                        Text {
                            id: userNameWarning
                            objectName: "userNameWarning"
                            visible: !!root.opt && userNameField.text.length > root.opt.maxUserName
                            text: qsTr("※ ユーザー名は16文字以内である必要があります")
                            color: SLStyle.runningColor
                            font.pixelSize: SLStyle.fontSmall
                        }
                    }
                    Column {
                        spacing: 6
                        OptionLabel { text: "言語 / Language" }
                        SLComboBox {
                            objectName: "languageBox"
                            width: Math.max(300, implicitWidth)
                            model: ["日本語", "English", "简体中文", "한국어", "繁體中文", "ภาษาไทย", "Bahasa Indonesia",
                                    "Español", "Português", "Tiếng Việt"]
                            currentIndex: root.opt ? root.opt.languageIndex : 0
                            onActivated: index => root.opt.languageIndex = index
                        }
                    }
                }

                OptionPage {
                    id: advancedPage
                    title: qsTr("詳細設定")
                    Row {
                        spacing: 24
                        Column {
                            spacing: 6
                            OptionLabel { text: qsTr("描画FPS") }
                            SLComboBox {
                                width: Math.max(140, implicitWidth)
                                model: ["30FPS", "60FPS"]
                                currentIndex: root.opt ? root.opt.animationFpsIndex : 0
                                onActivated: index => root.opt.animationFpsIndex = index
                            }
                        }
                        Column {
                            spacing: 6
                            OptionLabel { text: qsTr("物理演算FPS") }
                            SLComboBox {
                                width: Math.max(140, implicitWidth)
                                model: ["30FPS", "60FPS"]
                                currentIndex: root.opt ? root.opt.physicsFpsIndex : 0
                                onActivated: index => root.opt.physicsFpsIndex = index
                            }
                        }
                    }
                    Column {
                        spacing: 6
                        OptionLabel { text: qsTr("マスクテクスチャの大きさ") }
                        Note {
                            width: parent.parent.width
                            text: qsTr("マスクテクスチャの大きさを変更します。") + "\n"
                                  + qsTr("マスクが綺麗に描画される代わりに、GPU への負荷が高まります。")
                        }
                        SLComboBox {
                            width: Math.max(240, implicitWidth)
                            model: [qsTr("ウィンドウに合わせる（推奨）"), "512 x 512", "1024 x 1024", "2048 x 2048",
                                    "4096 x 4096", "8192 x 8192", "16384 x 16384"]
                            currentIndex: root.opt ? root.opt.maskTextureSizeIndex : 0
                            onActivated: index => root.opt.maskTextureSizeIndex = index
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        OptionLabel { text: qsTr("レンダリング解像度") }
                        Note {
                            width: parent.width
                            text: qsTr("OBSやスクリーンショットに出力する画像の解像度を設定します。")
                        }
                        SLComboBox {
                            id: renderSizeBox
                            objectName: "renderSizeBox"
                            width: Math.max(200, implicitWidth)
                            model: root.renderSizes
                            onActivated: index => root.chooseRenderSize(index)
                        }
                        Row {
                            objectName: "customSizeRow"
                            visible: root.stored.renderSizeFixed && !root.stored.renderSizeFromPrint
                            spacing: 6
                            Digits {
                                id: renderWidthField
                                keepsTyped: true
                                objectName: "renderWidthField"
                                externalText: String(root.stored.renderWidth)
                                onEditingFinished: text = String(RenderSize.sizeOr(text, 100, 100))
                            }
                            OptionLabel { text: "x"; anchors.verticalCenter: parent.verticalCenter }
                            Digits {
                                id: renderHeightField
                                keepsTyped: true
                                objectName: "renderHeightField"
                                externalText: String(root.stored.renderHeight)
                                onEditingFinished: text = String(RenderSize.sizeOr(text, 100, 100))
                            }
                            SLButton {
                                objectName: "customSizeApply"
                                text: qsTr("適用")
                                height: 32
                                enabled: renderWidthField.text !== String(root.stored.renderWidth)
                                         || renderHeightField.text !== String(root.stored.renderHeight)
                                onClicked: root.applyCustomSize()
                            }
                        }
                        Column {
                            objectName: "printColumn"
                            visible: root.stored.renderSizeFixed && root.stored.renderSizeFromPrint
                            spacing: 8
                            SLComboBox {
                                id: paperBox
                                objectName: "paperBox"
                                width: Math.max(200, implicitWidth)
                                model: root.paperLabels
                                onActivated: index => root.choosePaper(index)
                            }
                            Row {
                                objectName: "millimetreRow"
                                visible: !root.stored.usingPrintPresets
                                spacing: 6
                                Digits {
                                    id: printWidthField
                                    keepsTyped: true
                                    objectName: "printWidthField"
                                    externalText: String(root.stored.printWidthMm)
                                }
                                OptionLabel { text: "x"; anchors.verticalCenter: parent.verticalCenter }
                                Digits {
                                    id: printHeightField
                                    keepsTyped: true
                                    objectName: "printHeightField"
                                    externalText: String(root.stored.printHeightMm)
                                }
                                OptionLabel { text: "mm"; anchors.verticalCenter: parent.verticalCenter }
                                SLButton {
                                    objectName: "millimetreApply"
                                    text: qsTr("適用")
                                    height: 32
                                    enabled: printWidthField.text !== String(root.stored.printWidthMm)
                                             || printHeightField.text !== String(root.stored.printHeightMm)
                                    onClicked: root.applyPrintMillimetres()
                                }
                            }
                            Row {
                                spacing: 6
                                SLComboBox {
                                    id: dpiBox
                                    objectName: "dpiBox"
                                    width: Math.max(200, implicitWidth)
                                    model: root.dpiLabels
                                    onActivated: index => root.chooseDpi(index)
                                }
                                OptionLabel { text: "dpi"; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                    }
                    Check {
                        visible: !!root.opt && root.opt.obsPluginAvailable
                        text: qsTr("OBSプラグインを有効にする")
                        checked: !!root.opt && root.opt.obsPluginEnabled
                        onClicked: root.opt.obsPluginEnabled = checked
                    }
                    Check {
                        visible: !!root.opt && root.opt.spout2Available
                        text: qsTr("Spout2 を有効にする")
                        checked: !!root.opt && root.opt.spout2Enabled
                        onClicked: root.opt.spout2Enabled = !root.opt.spout2Enabled
                    }
                    Check {
                        visible: !!root.opt && root.opt.syphonAvailable
                        text: qsTr("Syphon を有効にする")
                        checked: !!root.opt && root.opt.syphonEnabled
                        onClicked: root.opt.syphonEnabled = !root.opt.syphonEnabled
                    }
                    Check {
                        text: qsTr("ウィンドウを最前面で固定する")
                        checked: !!root.opt && root.opt.staysOnTop
                        onCheckedChanged: {
                            if (root.opt && root.opt.staysOnTop !== checked) {
                                root.opt.staysOnTop = checked
                                console.log("staysOnTop checked", checked)
                            }
                        }
                    }
                    Column {
                        spacing: 6
                        Check {
                            id: sizeFixedBox
                            objectName: "sizeFixedBox"
                            text: qsTr("ウィンドウサイズを固定する")
                            checked: root.stored.sizeFixed
                            onClicked: root.stored.sizeFixed = checked
                        }
                        Row {
                            enabled: sizeFixedBox.checked
                            spacing: 6
                            Digits {
                                id: windowWidthField
                                keepsTyped: true
                                digits: 5
                                placeholderText: "720"
                                externalText: root.mainWindow ? String(root.mainWindow.width - root.frameWidth()) : ""
                                onEditingFinished: text = String(RenderSize.sizeOr(text, 720, 720))
                            }
                            OptionLabel { text: "x"; anchors.verticalCenter: parent.verticalCenter }
                            Digits {
                                id: windowHeightField
                                keepsTyped: true
                                digits: 5
                                placeholderText: "480"
                                externalText: root.mainWindow ? String(root.mainWindow.height - root.frameHeight()) : ""
                                onEditingFinished: text = String(RenderSize.sizeOr(text, 480, 480))
                            }
                            SLButton {
                                text: qsTr("適用")
                                height: 32
                                onClicked: root.applyWindowSize()
                            }
                        }
                    }
                    Column {
                        spacing: 4
                        Check {
                            text: qsTr("ドラッグ時に物理演算を適用")
                            checked: !!root.opt && root.opt.physicsWind
                            onClicked: {
                                root.opt.physicsWind = checked
                                console.log("physicsWind", checked)
                            }
                        }
                        Check {
                            text: qsTr("物理演算に重力を適用")
                            checked: !!root.opt && root.opt.physicsGravity
                            onClicked: {
                                root.opt.physicsGravity = checked
                                console.log("physicsGravity", checked)
                            }
                        }
                        Check {
                            id: windBox
                            objectName: "windBox"
                            text: qsTr("物理演算に風を適用")
                            checked: !!root.opt && root.opt.windEnabled
                            onClicked: {
                                root.opt.windEnabled = checked
                                console.log("windEnabled", checked)
                            }
                        }
                        Repeater {
                            model: [{ label: qsTr("強さ"), from: 0, key: "windStrength" },
                                    { label: qsTr("向き"), from: -1, key: "windDirection" }]
                            delegate: Row {
                                objectName: modelData.key + "Row"
                                visible: windBox.checked
                                leftPadding: 24
                                spacing: 8
                                OptionLabel { text: modelData.label; width: 48; anchors.verticalCenter: parent.verticalCenter }
                                OptionLabel { visible: modelData.from < 0; text: "L"; anchors.verticalCenter: parent.verticalCenter }
                                Slider {
                                    id: windSlider
                                    width: 180
                                    from: modelData.from
                                    to: 1
                                    value: root.opt ? root.opt[modelData.key] ?? 0 : 0
                                    onMoved: root.opt[modelData.key] = isNaN(value) ? 0 : value
                                }
                                OptionLabel { visible: modelData.from < 0; text: "R"; anchors.verticalCenter: parent.verticalCenter }
                                SLTextField {
                                    width: 72
                                    height: 32
                                    placeholderText: "0.000"
                                    externalText: windSlider.value.toFixed(3)
                                    validator: RegularExpressionValidator { regularExpression: /^[0-9]*([.,][0-9]*)?$/ }
                                    onTextEdited: {
                                        const value = parseFloat(text.replace(",", "."))
                                        windSlider.value = isNaN(value) ? 0 : value
                                        root.opt[modelData.key] = isNaN(windSlider.value) ? 0 : windSlider.value
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        spacing: 6
                        OptionLabel { text: qsTr("移動ディレイ") }
                        Row {
                            spacing: 6
                            Digits {
                                objectName: "moveDelayField"
                                placeholderText: "100"
                                externalText: root.opt ? String(root.opt.moveDelayMs) : ""
                                onTextEdited: root.opt.moveDelayMs = RenderSize.sizeOr(text, 0, 100)
                            }
                            OptionLabel { text: "ms"; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }

                OptionPage {
                    id: appShortcutPage
                    objectName: "appShortcutPage"
                    title: qsTr("ショートカット (アプリ)")
                    Repeater {
                        model: root.shortcutGroups
                        delegate: Column {
                            width: appShortcutPage.width - 32
                            spacing: 8
                            GroupTitle { text: modelData.title }
                            Repeater {
                                model: modelData.rows
                                delegate: ShortcutRow {
                                    objectName: "shortcut_" + modelData.key
                                    visible: !modelData.recordOnly || (!!root.opt && root.opt.recordEnabled)
                                    label: modelData.label
                                    item: root.shortcuts ? root.shortcuts[modelData.key] : null
                                }
                            }
                        }
                    }
                }

                OptionPage {
                    id: modelShortcutPage
                    objectName: "modelShortcutPage"
                    title: qsTr("ショートカット (モデル)")
                    Column {
                        width: parent.width
                        spacing: 4
                        Row {
                            spacing: 6
                            Check {
                                objectName: "backgroundHotkeyBox"
                                text: qsTr("画面非アクティブ時にショートカットを有効にする")
                                checked: !!root.opt && root.opt.backgroundHotkeyEnabled
                                onCheckedChanged: {
                                    if (root.opt && root.opt.backgroundHotkeyEnabled !== checked)
                                        root.opt.backgroundHotkeyEnabled = checked
                                }
                            }
                            SLText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "ⓘ"
                                ToolTip.visible: backgroundInfo.containsMouse
                                ToolTip.text: qsTr("selvo VEVOが非アクティブ時でもショートカットが反応するようになります。") + "\n"
                                              + qsTr("一部のショートカットはアクティブ時のみ反応します。") + "\n"
                                              + qsTr("個別に設定することもできます。")
                                MouseArea {
                                    id: backgroundInfo
                                    anchors.fill: parent
                                    hoverEnabled: true
                                }
                            }
                        }
                        Note {
                            visible: Qt.platform.os === "osx"
                            text: "  " + (root.opt && root.opt.backgroundHotkeyPermission ? qsTr("※ アクセシビリティの許可有効")
                                                                                           : qsTr("※ OSの設定から許可が必要です"))
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        GroupTitle { text: qsTr("表情") }
                        ShortcutRow {
                            objectName: "expressionClearRow"
                            label: qsTr("表情クリア")
                            item: root.expressionContext ? root.expressionContext.clearKeyItem : null
                            backgroundButton: true
                        }
                        Repeater {
                            objectName: "expressionRows"
                            model: root.expressionContext ? root.expressionContext.expressions : null
                            delegate: ShortcutRow {
                                required property var model
                                label: model.displayName ?? ""
                                item: model
                                backgroundButton: true
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        GroupTitle { text: qsTr("モーション") }
                        ShortcutRow {
                            objectName: "motionClearRow"
                            label: qsTr("モーションクリア")
                            item: root.motionContext ? root.motionContext.clearKeyItem : null
                            backgroundButton: true
                        }
                        ShortcutRow {
                            objectName: "motionStopRow"
                            label: qsTr("モーション停止")
                            item: root.motionContext ? root.motionContext.stopKeyItem : null
                            backgroundButton: true
                        }
                        Repeater {
                            objectName: "motionRows"
                            model: root.motionContext ? root.motionContext.motions : null
                            delegate: ShortcutRow {
                                required property var model
                                label: model.displayName ?? ""
                                item: model
                                backgroundButton: true
                            }
                        }
                    }
                }

                OptionPage {
                    id: sceneShortcutPage
                    objectName: "sceneShortcutPage"
                    title: qsTr("ショートカット (シーン)")
                    Repeater {
                        objectName: "sceneRows"
                        model: root.sceneContext ? root.sceneContext.scenes : null
                        delegate: ShortcutRow {
                            required property var model
                            width: sceneShortcutPage.width - 32
                            label: model.displayName ?? ""
                            item: model
                            backgroundButton: true
                        }
                    }
                }

                OptionPage {
                    id: screenshotPage
                    title: qsTr("スクリーンショット")
                    Column {
                        width: parent.width
                        spacing: 6
                        ShortcutRow {
                            objectName: "screenshotKeyRow"
                            label: qsTr("ショートカット")
                            item: root.shortcuts ? root.shortcuts.screenshot : null
                        }
                    }
                    Column {
                        spacing: 6
                        OptionLabel { text: qsTr("タイマー設定") }
                        Row {
                            spacing: 12
                            Repeater {
                                model: [{ label: qsTr("オフ"), seconds: 0 }, { label: qsTr("3秒"), seconds: 3 },
                                        { label: qsTr("10秒"), seconds: 10 }]
                                delegate: SLRadioButton {
                                    id: radio
                                    objectName: "timer" + modelData.seconds
                                    // With a text the ring stands before the label, not over it.
                                    text: modelData.label
                                    enabled: !root.screenshotStart
                                    checked: !!root.opt && root.opt.screenshotTimer === modelData.seconds
                                    onClicked: root.opt.screenshotTimer = modelData.seconds
                                    contentItem: OptionLabel { leftPadding: radio.indicator.width + 4; text: radio.text }
                                }
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 6
                        OptionLabel { text: qsTr("スクリーンショットの保存場所") }
                        Note { width: parent.width; text: root.opt ? root.opt.screenshotDir : "" }
                        Row {
                            spacing: 8
                            SLButton { text: qsTr("フォルダを開く"); height: 32; onClicked: root.opt.openScreenshotDir() }
                            SLButton { text: qsTr("参照"); height: 32; onClicked: root.opt.setScreenshotDir() }
                        }
                    }
                }

                OptionPage {
                    id: filePage
                    title: qsTr("ファイルの場所")
                    Repeater {
                        model: [{ label: qsTr("モデルの場所"), path: "modelListPath", open: "openModelList" },
                                { label: qsTr("背景画像の場所"), path: "backgroundListPath", open: "openBackgroundList" },
                                { label: qsTr("アイテムの場所"), path: "itemListPath", open: "openItemList" },
                                { label: qsTr("エフェクトの場所"), path: "effectListPath", open: "openEffectList" }]
                        delegate: Column {
                            width: filePage.width - 32
                            spacing: 6
                            OptionLabel { text: modelData.label }
                            Note { width: parent.width; text: root.opt ? root.opt[modelData.path] ?? "" : "" }
                            SLButton { text: qsTr("フォルダを開く"); height: 32; onClicked: root.opt[modelData.open]() }
                        }
                    }
                }

                OptionPage {
                    id: supportPage
                    title: qsTr("サポート")
                    SLButton {
                        objectName: "checkErrorButton"
                        text: qsTr("vdi3.json との整合性をチェックする")
                        height: 32
                        onClicked: {
                            consistencyWindow.report = root.opt.checkError()
                            if (!consistencyWindow.visible) {
                                consistencyWindow.x = Screen.virtualX + (Screen.width - consistencyWindow.width) / 2
                                consistencyWindow.y = Screen.virtualY + (Screen.height - consistencyWindow.height) / 2
                            }
                            consistencyWindow.show()
                            consistencyWindow.raise()
                        }
                    }
                    SLButton {
                        objectName: "logZipButton"
                        text: qsTr("提出用のログ情報を作成")
                        height: 32
                        onClicked: consentDialog.open()
                    }
                }
            }
        }
    }

    PrintDialog {
        id: tooLargeDialog
        objectName: "tooLargeDialog"
        message: qsTr("解像度が設定できません。\n設定可能な最大値を上回っています。")
    }
    PrintDialog {
        id: tooSmallDialog
        objectName: "tooSmallDialog"
        message: qsTr("解像度が設定できません。\n設定可能な最小値を下回っています。")
    }
    ConsistencyWindow {
        id: consistencyWindow
        objectName: "consistencyWindow"
    }
    SLDialog {
        id: consentDialog
        objectName: "consentDialog"
        title: qsTr("同意事項")
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: 640
        modal: true
        OptionLabel {
            width: parent.width
            text: root.consentText
        }
        footer: DialogButtonBox {
            Button {
                objectName: "agreeButton"
                text: qsTr("同意する")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("キャンセル")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: root.opt.createLogZip()
    }
}
