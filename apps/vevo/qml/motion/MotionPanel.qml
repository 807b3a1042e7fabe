// One foldable card of the motion window: a motion or an expression row of its list (read and
// written through the row's role names), or a clear or stop card over a shortcut item.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SLContext 1.0
import "../controls"
import "KeyCaps.js" as KeyCaps

Rectangle {
    id: card

    enum Type { Common, Motion, Expression }

    // The row (for Motion and Expression) or the shortcut item (for Common).
    property var cpp
    property int type: MotionPanel.Type.Common
    property string commonName
    property var optionContext: null
    readonly property bool isMotion: type === MotionPanel.Type.Motion
    readonly property bool isExpression: type === MotionPanel.Type.Expression
    readonly property bool running: !cpp ? false : isMotion ? !!cpp.mtnRunning : isExpression ? !!cpp.expActive : false
    readonly property real millisec: isMotion && cpp ? cpp.duration : 0
    readonly property int loops: isMotion && cpp ? cpp.loopCount : 0
    readonly property bool canRemove: type !== MotionPanel.Type.Common && !!cpp && cpp.modelJsonIndex < 0
    readonly property string displayName: type === MotionPanel.Type.Common ? commonName : (cpp ? cpp.displayName : "")
    readonly property string key: cpp ? (cpp.key ?? "") : ""
    readonly property bool backgroundHotkeys: !!optionContext && optionContext.backgroundHotkeyEnabled
    property bool folded: true

    signal selected()
    signal removeRequested()
    signal editRequested()

    implicitHeight: column.implicitHeight
    radius: 6
    color: SLStyle.cardColor
    border.color: running ? SLStyle.accentColor : (hover.hovered ? SLStyle.noteTextColor : SLStyle.cardFrameColor)
    clip: true
    onFoldedChanged: forceActiveFocus()
    onLoopsChanged: if (running) sweep.restart()
    onRunningChanged: if (running) sweep.restart()

    HoverHandler { id: hover }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 0

        Item {
            id: header

            Layout.fillWidth: true
            Layout.preferredHeight: 44
            clip: true

            Rectangle {
                id: sweepBar
                objectName: "sweepBar"
                visible: card.running
                width: 44
                height: parent.height
                x: -width
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: SLStyle.accentColor }
                }
                NumberAnimation on x {
                    id: sweep
                    running: false
                    from: -sweepBar.width
                    to: header.width
                    duration: Math.max(1, card.millisec)
                }
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                spacing: 8

                Image {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    source: "images/" + (card.isMotion ? (card.running ? "motion_play" : "motion_stop")
                                                 : card.isExpression ? (card.running ? "expression_on" : "expression_off")
                                                 : "motion_playback") + ".svg"
                    sourceSize: Qt.size(24, 24)
                }
                SLText {
                    objectName: "cardName"
                    Layout.fillWidth: true
                    text: card.displayName
                    elide: Text.ElideRight
                    MouseArea {
                        objectName: "nameArea"
                        anchors.fill: parent
                        onClicked: card.selected()
                    }
                }
                Row {
                    objectName: "keyCaps"
                    spacing: 2
                    Repeater {
                        model: KeyCaps.caps(card.key, SLKeyboard.macOS)
                        delegate: Row {
                            required property string modelData
                            required property int index
                            spacing: 2
                            SLText { visible: index > 0; text: "+"; color: SLStyle.noteTextColor }
                            Rectangle {
                                width: capText.implicitWidth + 10
                                height: 22
                                radius: 3
                                color: SLStyle.controlColor
                                SLText { id: capText; anchors.centerIn: parent; text: modelData }
                            }
                        }
                    }
                }
                Rectangle { Layout.preferredWidth: 1; Layout.preferredHeight: 24; color: SLStyle.cardFrameColor }
                SLButton {
                    objectName: "foldButton"
                    text: card.folded ? "▼" : "▲"
                    onClicked: card.folded = !card.folded
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            spacing: 16
            visible: !card.folded

            ColumnLayout {
                visible: card.type !== MotionPanel.Type.Common
                SLText { text: card.isMotion ? qsTr("モーション") : qsTr("表情") }
                SLText { text: card.cpp && card.type !== MotionPanel.Type.Common ? card.cpp.relativeFile : ""; color: SLStyle.noteTextColor }
            }
            ColumnLayout {
                visible: card.isMotion
                SLText { text: qsTr("モーションモード") }
                RowLayout {
                    ButtonGroup { id: modes }
                    Repeater {
                        model: [["Normal", qsTr("通常")], ["Loop", qsTr("ループ")], ["Idle", qsTr("Idle")]]
                        delegate: Button {
                            required property var modelData
                            objectName: "mode" + modelData[0]
                            text: modelData[1]
                            checkable: true
                            ButtonGroup.group: modes
                            checked: card.isMotion && card.cpp && card.cpp.eventName === modelData[0]
                            onClicked: card.cpp.eventName = modelData[0]
                        }
                    }
                }
            }
            ColumnLayout {
                visible: card.type !== MotionPanel.Type.Common
                SLText { text: qsTr("表示名") }
                SLTextField {
                    objectName: "nameField"
                    Layout.fillWidth: true
                    externalText: card.displayName
                    onTextEdited: card.cpp.displayName = text
                }
            }
            ColumnLayout {
                SLText { text: qsTr("ショートカット") }
                RowLayout {
                    SLNativeKeySelector {
                        objectName: "keySelector"
                        Layout.fillWidth: true
                        keys: card.key
                        onSelected: keys => card.cpp.key = keys
                    }
                    SLButton {
                        objectName: "clearKey"
                        text: "×"
                        onClicked: card.cpp.key = ""
                    }
                    SLButton {
                        objectName: "backgroundButton"
                        text: "🌐"
                        enabled: card.backgroundHotkeys
                        highlighted: !!card.cpp && !!card.cpp.backgroundEnabled
                        onClicked: card.cpp.backgroundEnabled = !card.cpp.backgroundEnabled
                        ToolTip.visible: hovered
                        ToolTip.delay: 500
                        ToolTip.text: qsTr("画面非アクティブ時にショートカットを有効にする")
                    }
                }
                SLText {
                    objectName: "duplicateWarning"
                    visible: !!card.cpp && !!card.cpp.duplicate
                    text: "⚠ " + qsTr("キーが重複しています")
                    color: SLStyle.waitingColor
                }
            }
            CheckBox {
                objectName: "holdBox"
                visible: card.type !== MotionPanel.Type.Common
                text: card.isMotion ? qsTr("キーを離すとストップ") : qsTr("キーを離すとオフ")
                checked: !!card.cpp && card.type !== MotionPanel.Type.Common && !card.cpp.toggle
                onClicked: card.cpp.toggle = !card.cpp.toggle
            }
            ColumnLayout {
                visible: card.type !== MotionPanel.Type.Common
                SLText { text: qsTr("フェード設定") }
                RowLayout {
                    SLText { text: qsTr("フェードイン") }
                    FadeField {
                        objectName: "fadeInField"
                        value: card.cpp && card.type !== MotionPanel.Type.Common ? card.cpp.fadeIn : 0
                        onWritten: fade => card.cpp.fadeIn = fade
                    }
                    SLText { text: qsTr("フェードアウト") }
                    FadeField {
                        objectName: "fadeOutField"
                        value: card.cpp && card.type !== MotionPanel.Type.Common ? card.cpp.fadeOut : 0
                        onWritten: fade => card.cpp.fadeOut = fade
                    }
                }
            }
            CheckBox {
                objectName: "physicsBox"
                visible: card.isMotion
                text: qsTr("物理演算を上書きする")
                checked: card.isMotion && !!card.cpp && !!card.cpp.overridingPhysics
                onClicked: card.cpp.overridingPhysics = !card.cpp.overridingPhysics
            }
            ColumnLayout {
                visible: card.type !== MotionPanel.Type.Common
                Rectangle { Layout.fillWidth: true; height: 1; color: SLStyle.cardFrameColor }
                RowLayout {
                    SLButton {
                        objectName: "editButton"
                        visible: card.isExpression
                        text: qsTr("表情編集")
                        onClicked: card.editRequested()
                    }
                    SLButton {
                        objectName: "deleteButton"
                        text: qsTr("削除")
                        enabled: card.canRemove
                        onClicked: card.removeRequested()
                    }
                }
            }
        }
    }
}
