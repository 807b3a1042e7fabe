// The effect window ("エフェクト設定") of one scene window: the effect presets above a movable
// divider, and below it a tab per effect target, each with the target's colour-correction card
// and its shader-list card. While a download of every preset runs, an overlay blocks the window.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Window {
    id: window
    flags: SLStyle.windowFlags

    // The scene window's main view, which holds the three layer managers.
    property var mainView: null
    readonly property var managers: mainView ? [mainView.backgroundEffectLayer, mainView.modelEffectLayer,
                                                mainView.scene] : []
    readonly property var targetNames: [qsTr("背景"), qsTr("モデル"), qsTr("全体")]
    // The scene window's contexts, when the main view carries them.
    readonly property var effectContext: mainView ? mainView.effectContext ?? null : null
    readonly property var mainContext: mainView ? mainView.mainContext ?? null : null

    objectName: "effectWindow"
    title: qsTr("エフェクト設定")
    width: 481
    height: 720
    minimumWidth: 481
    minimumHeight: 415
    color: SLStyle.backgroundColor

    SplitView {
        anchors.fill: parent
        orientation: Qt.Vertical
        EffectPresetArea {
            objectName: "effectPresetArea"
            SplitView.preferredHeight: 300
            SplitView.minimumHeight: 100
            context: window.effectContext
            mainContext: window.mainContext
            optionContext: window.mainView ? window.mainView.optionContext ?? null : null
        }
        Item {
            SplitView.fillHeight: true
            SplitView.minimumHeight: 100
            RowLayout {
                id: targetHeader
                anchors { left: parent.left; right: parent.right; top: parent.top }
                TabBar {
                    id: tabs
                    objectName: "effectTargetTabs"
                    Layout.fillWidth: true
                    currentIndex: 2
                    // One button per target, kept when the language changes: new buttons would
                    // take the bar back to its first tab.
                    Repeater {
                        model: 3
                        TabButton {
                            required property int index
                            readonly property var target: window.managers.length > index ? window.managers[index].cpp : null
                            text: window.targetNames[index]
                            Rectangle {
                                objectName: "targetDot"
                                anchors { right: parent.right; top: parent.top; margins: 6 }
                                width: 6
                                height: 6
                                radius: 3
                                color: parent.target && parent.target.enabled ? SLStyle.accentColor : SLStyle.controlColor
                            }
                        }
                    }
                }
                SLButton {
                    objectName: "resetMenuButton"
                    text: "…"
                    onClicked: resetMenu.popup()
                }
            }
            // One page per target; only the current tab's is shown.
            Item {
                anchors { left: parent.left; right: parent.right; top: targetHeader.bottom; bottom: parent.bottom }
                Repeater {
                    model: window.managers.length
                    Flickable {
                        required property int index
                        objectName: "effectTargetPage"
                        anchors.fill: parent
                        visible: index === tabs.currentIndex
                        contentHeight: column.height
                        clip: true
                        ScrollBar.vertical: ScrollBar {}
                        Column {
                            id: column
                            width: parent.width
                            spacing: 8
                            padding: 8
                            ColorCorrectionController {
                                width: column.width - 16
                                manager: window.managers[index]
                                targetName: window.targetNames[index]
                            }
                            ShaderController {
                                width: column.width - 16
                                manager: window.managers[index]
                                targetName: window.targetNames[index]
                            }
                        }
                    }
                }
            }
        }
    }

    SLMenu {
        id: resetMenu
        objectName: "resetMenu"
        MenuItem { text: qsTr("全てリセット"); onTriggered: if (window.effectContext) window.effectContext.resetAllEffect() }
        MenuSeparator {}
        MenuItem { text: qsTr("背景をリセット"); onTriggered: if (window.effectContext) window.effectContext.resetBackgroundEffect() }
        MenuItem { text: qsTr("モデルをリセット"); onTriggered: if (window.effectContext) window.effectContext.resetModelEffect() }
        MenuItem { text: qsTr("全体をリセット"); onTriggered: if (window.effectContext) window.effectContext.resetOverallEffect() }
    }

    Rectangle {
        objectName: "presetDownloadOverlay"
        anchors.fill: parent
        visible: !!window.effectContext && window.effectContext.busy
        color: "#80000000"
        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; onWheel: wheel => wheel.accepted = true }
        ColumnLayout {
            anchors.centerIn: parent
            ProgressBar { from: 0; to: 1; value: window.effectContext ? window.effectContext.progress : 0 }
            SLText {
                Layout.alignment: Qt.AlignHCenter
                text: Math.round((window.effectContext ? window.effectContext.progress : 0) * 100) + "%"
            }
        }
    }
}
