// The layout of one foldable card of the motion window: the header with the icon, the name, the
// key caps and the fold button, and the folded-out groups (file, mode, display name, shortcut,
// hold, fades, physics, buttons), each shown on the card types it belongs to.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"
import "KeyCaps.js" as KeyCaps

Rectangle {
    id: card

    // The row (for "Motion" and "Expression") or the shortcut item (for "Common").
    property var cpp
    // "Common" (a clear or stop card), "Motion" or "Expression".
    property string type: "Common"
    property string commonName
    property var optionContext: null
    readonly property bool isMotion: type === "Motion"
    readonly property bool isExpression: type === "Expression"
    readonly property bool isRow: isMotion || isExpression
    readonly property bool running: !cpp ? false : isMotion ? !!cpp.mtnRunning : isExpression ? !!cpp.expActive : false
    readonly property real millisec: isMotion && cpp ? cpp.duration : 0
    readonly property int loops: isMotion && cpp ? cpp.loopCount : 0
    readonly property bool canRemove: isRow && !!cpp && cpp.modelJsonIndex < 0
    readonly property string displayName: isRow ? (cpp ? cpp.displayName : "") : commonName
    readonly property string key: cpp ? (cpp.key ?? "") : ""
    readonly property bool backgroundHotkeys: !!optionContext && optionContext.backgroundHotkeyEnabled
    property bool folded: true
    property alias sweep: sweep
    property alias nameArea: nameArea
    property alias foldButton: foldButton
    property alias modeGroup: modeGroup
    property alias modeButtons: modeButtons
    property alias nameField: nameField
    property alias keySelector: keySelector
    property alias shortcutLabelArea: shortcutLabelArea
    property alias clearKeyButton: clearKeyButton
    property alias backgroundButton: backgroundButton
    property alias holdBox: holdBox
    property alias fadeInField: fadeInField
    property alias fadeOutField: fadeOutField
    property alias physicsBox: physicsBox
    property alias editButton: editButton
    property alias deleteButton: deleteButton

    implicitHeight: column.implicitHeight
    radius: 6
    color: SLStyle.cardColor
    border.color: running ? SLStyle.accentColor : (hover.hovered ? SLStyle.noteTextColor : SLStyle.cardFrameColor)
    clip: true

    HoverHandler {
        id: hover
    }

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
                    GradientStop {
                        position: 0
                        color: "transparent"
                    }
                    GradientStop {
                        position: 1
                        color: SLStyle.accentColor
                    }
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
                    source: "images/" + (card.isMotion ? (card.running ? "motion_play" : "motion_stop") : card.isExpression ? (card.running ? "expression_on" : "expression_off") : "motion_playback") + ".svg"
                    sourceSize: Qt.size(24, 24)
                }
                SLText {
                    objectName: "cardName"
                    Layout.fillWidth: true
                    text: card.displayName
                    elide: Text.ElideRight
                    MouseArea {
                        id: nameArea
                        objectName: "nameArea"
                        anchors.fill: parent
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
                            SLText {
                                visible: index > 0
                                text: "+"
                                color: SLStyle.noteTextColor
                            }
                            Rectangle {
                                width: capText.implicitWidth + 10
                                height: 22
                                radius: 3
                                color: SLStyle.controlColor
                                SLText {
                                    id: capText
                                    anchors.centerIn: parent
                                    text: modelData
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 24
                    color: SLStyle.cardFrameColor
                }
                SLButton {
                    id: foldButton
                    objectName: "foldButton"
                    text: card.folded ? "▼" : "▲"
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
                visible: card.isRow
                SLText {
                    text: card.isMotion ? qsTr("モーション") : qsTr("表情")
                }
                SLText {
                    text: card.cpp && card.isRow ? card.cpp.relativeFile : ""
                    color: SLStyle.noteTextColor
                }
            }
            ColumnLayout {
                visible: card.isMotion
                SLText {
                    text: qsTr("モーションモード")
                }
                ButtonGroup {
                    id: modeGroup
                }
                RowLayout {
                    Repeater {
                        id: modeButtons
                        model: [["Normal", qsTr("通常")], ["Loop", qsTr("ループ")], ["Idle", qsTr("Idle")]]
                    }
                }
            }
            ColumnLayout {
                visible: card.isRow
                SLText {
                    text: qsTr("表示名")
                }
                SLTextField {
                    id: nameField
                    objectName: "nameField"
                    Layout.fillWidth: true
                    externalText: card.displayName
                }
            }
            ColumnLayout {
                SLText {
                    objectName: "shortcutLabel"
                    text: qsTr("ショートカット")
                    MouseArea {
                        id: shortcutLabelArea
                        anchors.fill: parent
                    }
                }
                RowLayout {
                    SLNativeKeySelector {
                        id: keySelector
                        objectName: "keySelector"
                        Layout.fillWidth: true
                        keys: card.key
                    }
                    SLButton {
                        id: clearKeyButton
                        objectName: "clearKey"
                        text: "×"
                    }
                    SLIconButton {
                        id: backgroundButton
                        objectName: "backgroundButton"
                        imageSource: "qrc:/qml/images/globe.svg"
                        enabled: card.backgroundHotkeys
                        highlighted: !!card.cpp && !!card.cpp.backgroundEnabled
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
            SLCheckBox {
                id: holdBox
                objectName: "holdBox"
                visible: card.isRow
                text: card.isMotion ? qsTr("キーを離すとストップ") : qsTr("キーを離すとオフ")
                checked: !!card.cpp && card.isRow && !card.cpp.toggle
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: card.isRow
                SLText {
                    text: qsTr("フェード設定")
                }
                // The fade out goes below the fade in where the card is too narrow for both
                // (the longer texts of some languages).
                Flow {
                    objectName: "fadeFlow"
                    Layout.fillWidth: true
                    spacing: 8
                    RowLayout {
                        SLText {
                            text: qsTr("フェードイン")
                        }
                        FadeField {
                            id: fadeInField
                            objectName: "fadeInField"
                            value: card.cpp && card.isRow ? card.cpp.fadeIn : 0
                        }
                    }
                    RowLayout {
                        SLText {
                            text: qsTr("フェードアウト")
                        }
                        FadeField {
                            id: fadeOutField
                            objectName: "fadeOutField"
                            value: card.cpp && card.isRow ? card.cpp.fadeOut : 0
                        }
                    }
                }
            }
            SLCheckBox {
                id: physicsBox
                objectName: "physicsBox"
                visible: card.isMotion
                text: qsTr("物理演算を上書きする")
                checked: card.isMotion && !!card.cpp && !!card.cpp.overridingPhysics
            }
            ColumnLayout {
                visible: card.isRow
                Rectangle {
                    Layout.fillWidth: true
                    height: 1
                    color: SLStyle.cardFrameColor
                }
                RowLayout {
                    SLButton {
                        id: editButton
                        objectName: "editButton"
                        visible: card.isExpression
                        text: qsTr("表情編集")
                    }
                    SLButton {
                        id: deleteButton
                        objectName: "deleteButton"
                        text: qsTr("削除")
                        enabled: card.canRemove
                    }
                }
            }
        }
    }
}
