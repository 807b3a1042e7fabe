// The parameter settings window of one model: movement tabs over the context's source trees, the
// physics and automation lists, and the other settings, with the menu for the whole mapping
// document and the add popup. The main window gives it its main context; itemWindow picks the
// selected item's model instead of the current one.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    property var mainContext: null
    property bool itemWindow: false
    readonly property var paramCtx: mainContext ? (itemWindow ? mainContext.itemParameterSettingsContext
                                                              : mainContext.parameterSettingsContext) : null
    // The main window's drawable highlight: the selected ids and the hovered one.
    property var selectedDrawableIds: []
    property string hoveredDrawableId: ""
    property int lastMovementTab: 0
    property alias addSelector: addSelector
    readonly property var categoryNames: ({
        "Face": qsTr("顔"), "Eye": qsTr("目"), "Mouth": qsTr("口"), "LipSync": qsTr("リップシンク"),
        "HandLeft": qsTr("左手"), "HandRight": qsTr("右手"), "HandBoth": qsTr("両手"),
        "ARKitEye": qsTr("目"), "ARKitJaw": qsTr("顎"), "ARKitMouth": qsTr("口"), "ARKitBrow": qsTr("眉"),
        "ARKitCheek": qsTr("頬"), "ARKitNose": qsTr("鼻"), "ARKitTongue": qsTr("舌"),
        "mocopiFace": qsTr("顔"), "mocopiBody": qsTr("体"), "mocopiArmLeft": qsTr("左腕"),
        "mocopiArmRight": qsTr("右腕"), "mocopiHandLeft": qsTr("左手"), "mocopiHandRight": qsTr("右手"),
        "mocopiLegLeft": qsTr("左脚"), "mocopiLegRight": qsTr("右脚"), "mocopiFootLeft": qsTr("左足"),
        "mocopiFootRight": qsTr("右足")
    })
    // Whether this window already offered its tutorial clip in this run.
    property bool tutorialOffered: false
    property alias tutorialDialog: tutorialDialog
    property alias tutorialVideo: tutorialVideo
    property alias tutorialTimer: tutorialTimer
    // The Japanese clip for the first language, the English one for every other.
    readonly property url tutorialUrl: VevoGui.optionContext && VevoGui.optionContext.languageIndex !== 0
                                       ? "qrc:/media/parameter/tutorial_en.webm" : "qrc:/media/parameter/tutorial_ja.webm"
    readonly property bool onMovement: topTabs.currentIndex === 0
    readonly property bool onOtherSettings: topTabs.currentIndex === 3

    function showLipsyncSettings() {
        topTabs.currentIndex = 3
        // With the section's margin above it: scrolled to its very top, its heading would touch
        // the tab bar.
        otherSettings.contentItem.contentY = Math.max(0, otherSettings.lipSyncSection.y
                                                         - otherSettings.lipSyncSection.Layout.topMargin)
    }
    // The movement tab at index, once made.
    function movementTab(index) {
        return movementRepeater.itemAt(index)
    }
    function playTutorial() {
        tutorialVideo.source = tutorialUrl
        tutorialVideo.play()
    }
    function expandAll(expanded) {
        if (onMovement && movementTab(movementRow.currentIndex))
            movementTab(movementRow.currentIndex).expandAll(expanded)
    }

    width: 856
    height: 737
    minimumWidth: 500
    minimumHeight: 440
    flags: SLStyle.windowFlags
    color: SLStyle.backgroundColor
    title: (itemWindow ? qsTr("アイテム パラメータ設定 【%1】") : qsTr("パラメータ設定 【%1】"))
           .arg(paramCtx ? paramCtx.modelName : "")

    onParamCtxChanged: addSelector.close()
    // A closed window keeps no player: an unanswered offer goes, and the clip stops.
    onClosing: {
        addSelector.close()
        tutorialDialog.close()
        tutorialVideo.close()
        tutorialVideo.unload()
    }
    onVisibleChanged: {
        if (!visible || tutorialOffered)
            return
        tutorialOffered = true
        if (SLSettings.parameterWindow.visibleTutorialVideo)
            tutorialTimer.start()
    }
    onSelectedDrawableIdsChanged: {
        if (!paramCtx)
            return
        if (selectedDrawableIds.length === 0) {
            paramCtx.updateDrawableIds([], true)
            addSelector.drawableText = ""
        } else {
            if (addSelector.filterBox.checked)
                paramCtx.updateDrawableIds(selectedDrawableIds, true)
            addSelector.drawableText = selectedDrawableIds.join(",")
        }
    }
    onHoveredDrawableIdChanged: {
        if (paramCtx && selectedDrawableIds.length === 0)
            paramCtx.updateDrawableIds(hoveredDrawableId.length > 0 ? [hoveredDrawableId] : [], false)
    }

    Connections {
        target: addSelector.filterBox
        function onToggled() {
            if (window.paramCtx)
                window.paramCtx.updateDrawableIds(addSelector.filterBox.checked ? window.selectedDrawableIds : [], true)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The tabs of both bars as wide as their texts: a bar that shares its width evenly
            // cuts the longer ones.
            TabBar {
                id: topTabs
                objectName: "topTabs"
                Layout.fillWidth: true
                TabButton { width: implicitWidth; text: qsTr("動きの設定") }
                TabButton { width: implicitWidth; text: qsTr("物理演算") }
                TabButton { width: implicitWidth; text: qsTr("自動再生") }
                TabButton { width: implicitWidth; text: qsTr("その他設定") }
            }
            SLButton {
                id: searchToggle
                objectName: "searchToggle"
                checkable: true
                enabled: !window.onOtherSettings
                text: qsTr("検索")
                onCheckedChanged: {
                    if (checked)
                        return
                    for (let i = 0; i < movementRepeater.count; ++i)
                        window.movementTab(i).keyword = ""
                    physicsSearch.text = ""
                    automationSearch.text = ""
                }
            }
            SLButton {
                objectName: "menuButton"
                text: "…"
                onClicked: menu.popup()
            }
        }
        TabBar {
            id: movementRow
            objectName: "movementRow"
            visible: window.onMovement
            Layout.fillWidth: true
            currentIndex: window.lastMovementTab
            onCurrentIndexChanged: window.lastMovementTab = currentIndex
            TabButton { width: implicitWidth; text: qsTr("一般") }
            TabButton { width: implicitWidth; text: qsTr("ハンドトラッキング") }
            TabButton { width: implicitWidth; text: qsTr("パーフェクトシンク") }
            TabButton { width: implicitWidth; text: "mocopi" }
            TabButton { width: implicitWidth; text: qsTr("ユーザー定義") }
        }
        StackLayout {
            currentIndex: topTabs.currentIndex
            Layout.fillWidth: true
            Layout.fillHeight: true

            StackLayout {
                currentIndex: movementRow.currentIndex

                Repeater {
                    id: movementRepeater
                    model: window.paramCtx ? [window.paramCtx.generalSourceTree, window.paramCtx.handsSourceTree,
                                              window.paramCtx.arkitSourceTree, window.paramCtx.mocopiSourceTree,
                                              window.paramCtx.userSourceTree] : []
                    delegate: MovementPanel {
                        required property var modelData
                        required property int index
                        tree: modelData
                        context: window.paramCtx
                        categoryNames: window.categoryNames
                        searchVisible: searchToggle.checked
                        showSourceValue: SLSettings.parameterWindow.visibleSourceValue
                        mouthCaution: context && context.lipSync && context.lipSync.lipSyncEnabled
                                      && !context.motionSyncSettings.enabled ? qsTr("【リップシンク対応中】") : ""
                        onAddRequested: (title, list) => addSelector.openFor(title, list)

                        SLText {
                            visible: index === 4 && (!tree || tree.rowCount() === 0)
                            width: 320
                            height: 100
                            wrapMode: Text.Wrap
                            anchors.centerIn: parent
                            text: qsTr("ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。")
                        }
                    }
                }
            }
            RowLayout {
                id: physicsPanel
                objectName: "physicsPanel"
                property string selectedControlId

                ColumnLayout {
                    // Never squeezed by the detail beside it, whose texts run long in some
                    // languages.
                    Layout.preferredWidth: 367
                    Layout.minimumWidth: 367
                    Layout.alignment: Qt.AlignTop
                    SLTextField {
                        id: physicsSearch
                        keepsTyped: true
                        visible: searchToggle.checked
                        placeholderText: qsTr("検索")
                        Layout.fillWidth: true
                    }
                    SLButton {
                        text: qsTr("全体倍率")
                        highlighted: parent.parent.selectedControlId.length === 0
                        onClicked: parent.parent.selectedControlId = ""
                    }
                    SourceParameterPanel {
                        objectName: "physicsList"
                        controlList: window.paramCtx ? window.paramCtx.physics : null
                        displayName: qsTr("物理演算")
                        addable: false
                        deletable: false
                        selectedSourceId: "Physics"
                        keyword: physicsSearch.text
                        selectedControlId: parent.parent.selectedControlId
                        Layout.fillWidth: true
                        onSelected: (source, control) => parent.parent.selectedControlId = control
                    }
                }
                StackLayout {
                    currentIndex: parent.selectedControlId.length === 0 ? 0 : 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    PhysicsWeightPage {
                        context: window.paramCtx
                    }
                    ConnectionDetail {
                        context: window.paramCtx
                        controlId: physicsPanel.selectedControlId
                        shown: physicsPanel.visible
                        inputParamId: "Physics"
                        inputParamName: qsTr("物理演算")
                    }
                }
            }
            RowLayout {
                id: automationPanel
                objectName: "automationPanel"
                property string selectedControlId

                ColumnLayout {
                    // Never squeezed by the detail beside it, whose texts run long in some
                    // languages; as high as the page, its list at the top. A column only as high
                    // as its rows, beside no detail, leaves the page no height while the list is
                    // still empty, and the page keeps none, its list laid out with no width.
                    Layout.preferredWidth: 367
                    Layout.minimumWidth: 367
                    Layout.fillHeight: true
                    SLTextField {
                        id: automationSearch
                        keepsTyped: true
                        visible: searchToggle.checked
                        placeholderText: qsTr("検索")
                        Layout.fillWidth: true
                    }
                    SourceParameterPanel {
                        controlList: window.paramCtx ? window.paramCtx.automation : null
                        displayName: qsTr("自動再生")
                        selectedSourceId: "Auto"
                        selectedControlId: parent.parent.selectedControlId
                        keyword: automationSearch.text
                        Layout.fillWidth: true
                        onSelected: (source, control) => parent.parent.selectedControlId = control
                        onAddRequested: (title, list) => addSelector.openFor(title, list)
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
                ConnectionDetail {
                    visible: detailItem !== null
                    context: window.paramCtx
                    controlId: automationPanel.selectedControlId
                    shown: automationPanel.visible
                    inputParamId: "Auto"
                    inputParamName: qsTr("自動再生")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
            OtherSettingsPanel {
                id: otherSettings
                context: window.paramCtx
            }
        }
    }

    SLMenu {
        id: menu
        objectName: "menu"
        MenuItem {
            text: qsTr("全て展開")
            enabled: !window.onOtherSettings
            onTriggered: window.expandAll(true)
        }
        MenuItem {
            text: qsTr("全て閉じる")
            enabled: !window.onOtherSettings
            onTriggered: window.expandAll(false)
        }
        MenuSeparator {}
        MenuItem {
            text: SLSettings.parameterWindow.visibleSourceValue ? qsTr("入力値を非表示") : qsTr("入力値を表示")
            onTriggered: SLSettings.parameterWindow.visibleSourceValue = !SLSettings.parameterWindow.visibleSourceValue
        }
        MenuItem {
            text: qsTr("手の左右を入れ替える")
            enabled: window.onMovement && movementRow.currentIndex === 1
            onTriggered: {
                window.paramCtx.swapModelHands()
                window.movementTab(1).clearSelection()
                window.movementTab(3).clearSelection()
            }
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("設定全体をコピー")
            onTriggered: window.paramCtx.copyVevoSettings()
        }
        MenuItem {
            text: qsTr("設定全体を貼り付け")
            onTriggered: window.paramCtx.pasteVevoSettings()
        }
        MenuItem {
            text: qsTr("パラメータ設定の読込")
            onTriggered: window.paramCtx.loadVevoSettings()
        }
        MenuItem {
            objectName: "saveItem"
            text: qsTr("上書保存")
            onTriggered: window.paramCtx.saveVevoSettings()
        }
        MenuItem {
            text: qsTr("別名で保存")
            onTriggered: window.paramCtx.saveAsVevoSettings()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "tutorialItem"
            text: qsTr("チュートリアル動画を見る")
            onTriggered: window.playTutorial()
        }
    }

    // The offer comes with the window's first frames, before a person can click anything in it.
    Timer {
        id: tutorialTimer
        objectName: "tutorialTimer"
        interval: 10
        onTriggered: tutorialDialog.offer()
    }
    // The offer of the tutorial clip. It holds nothing: the window's controls take their clicks and
    // keys beside it, and a click elsewhere in the window declines it for now, as Cancel does. Its
    // length is read from the clip's file, without a player, so that it comes whole at once.
    SLDialog {
        id: tutorialDialog
        objectName: "tutorialDialog"
        // The clip's length in milliseconds.
        property int duration: 0
        property alias hideNextTime: hideTutorial.checked

        // A clip whose length cannot be read is not offered.
        function offer() {
            duration = VevoGui.clipLength(window.tutorialUrl)
            if (duration <= 0) {
                console.warn("The tutorial clip cannot be played: its length cannot be read", window.tutorialUrl)
                return
            }
            open()
        }

        anchors.centerIn: parent
        modal: false
        dim: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: qsTr("再生確認")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Column {
            spacing: 8
            SLDialogText {
                objectName: "tutorialQuestion"
                text: qsTr("パラメータ設定についてのチュートリアル動画があります。再生しますか？\n再生時間は%1:%2です。")
                      .arg(Math.floor(tutorialDialog.duration / 60000))
                      .arg(String(Math.floor(tutorialDialog.duration / 1000) % 60).padStart(2, "0"))
            }
            SLCheckBox {
                id: hideTutorial
                objectName: "hideTutorial"
                text: qsTr("次回から表示しない")
            }
        }
        onAccepted: {
            SLSettings.parameterWindow.visibleTutorialVideo = !hideTutorial.checked
            window.playTutorial()
        }
        onRejected: SLSettings.parameterWindow.visibleTutorialVideo = !hideTutorial.checked
    }
    TutorialVideo {
        id: tutorialVideo
        objectName: "tutorialVideo"
    }

    ParameterAddSelector {
        id: addSelector
        objectName: "addSelector"
        context: window.paramCtx
    }
}
