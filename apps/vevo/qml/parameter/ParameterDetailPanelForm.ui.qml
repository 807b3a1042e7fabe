// The layout of one connection's settings: the input and the parameter it drives, then the
// motion scale, smoothing, repeat type, playback speed, invert switch and curve editor, each shown
// only where it applies to the detail item.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    // The detail panel object, or null.
    property var detailItem: null
    property string inputParamId
    property string inputParamName
    readonly property bool hasCurve: detailItem !== null && detailItem.hasCurve
    // The automation wave, 1 repeat or 2 loop (breath). Both modes are read every time, so that
    // either one's signal brings the two buttons up to date.
    readonly property int waveMode: detailItem === null ? 0 : (detailItem.repeatMode ? 1 : 0) + (detailItem.breathMode ? 2 : 0)
    // The typed speed is below the shortest allowed.
    property bool speedTooLow: false
    property alias weightSlider: weightSlider
    property alias weightField: weightField
    property alias delaySlider: delaySlider
    property alias delayField: delayField
    property alias loopButton: loopButton
    property alias repeatButton: repeatButton
    property alias speedField: speedField
    property alias speedError: speedError
    property alias speedFrame: speedFrame
    property alias invertSwitch: invertSwitch
    property alias curveMenuButton: curveMenuButton
    property alias curveMenu: curveMenu
    property alias copyItem: copyItem
    property alias pasteItem: pasteItem
    property alias undoItem: undoItem
    property alias redoItem: redoItem
    property alias showDefaultItem: showDefaultItem
    property alias snapItem: snapItem
    property alias resetItem: resetItem
    property alias curveArea: curveArea
    property alias linearButton: linearButton
    property alias stepButton: stepButton
    property alias bezierButton: bezierButton
    property alias invertStepButton: invertStepButton

    visible: detailItem !== null
    implicitWidth: 360
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4

        RowLayout {
            spacing: 8
            ColumnLayout {
                spacing: 0
                SLText {
                    objectName: "inputNameText"
                    text: root.inputParamName
                    font.pixelSize: SLStyle.fontExtraBig
                    font.bold: true
                }
                TextEdit {
                    objectName: "inputIdText"
                    text: root.inputParamId
                    readOnly: true
                    selectByMouse: true
                    color: SLStyle.noteTextColor
                    font.pixelSize: SLStyle.fontSmall
                }
            }
            SLText {
                text: "→"
                font.pixelSize: SLStyle.fontExtraBig
            }
            ColumnLayout {
                spacing: 0
                SLText {
                    objectName: "parameterNameText"
                    text: root.detailItem ? root.detailItem.name : ""
                    font.pixelSize: SLStyle.fontExtraBig
                    font.bold: true
                }
                TextEdit {
                    objectName: "parameterIdText"
                    text: root.detailItem ? root.detailItem.vantorId : ""
                    readOnly: true
                    selectByMouse: true
                    color: SLStyle.noteTextColor
                    font.pixelSize: SLStyle.fontSmall
                }
            }
        }

        Rectangle {
            objectName: "separator"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: root.detailItem !== null && root.detailItem.hasVantorId
            color: SLStyle.cardFrameColor
        }

        ColumnLayout {
            objectName: "weightSection"
            Layout.fillWidth: true
            visible: root.detailItem !== null && root.detailItem.hasWeight
            spacing: 2
            RowLayout {
                SLText {
                    text: qsTr("動きの倍率")
                }
                InfoButton {
                    text: qsTr("0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、") + "\n"
                          + qsTr("200% に近づけるほど大きく動くようになります。")
                }
            }
            RowLayout {
                spacing: 8
                ColumnLayout {
                    spacing: 0
                    SLInputSlider {
                        id: weightSlider
                        objectName: "weightSlider"
                        Layout.preferredWidth: 240
                        from: 0
                        to: 2
                        value: root.detailItem ? root.detailItem.weight : 0
                        ToolTip.visible: pressed
                        ToolTip.text: (value * 100).toFixed(1)
                    }
                    RowLayout {
                        Layout.preferredWidth: 240
                        SLText {
                            text: "0%"
                            color: SLStyle.noteTextColor
                            font.pixelSize: SLStyle.fontSmall
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        SLText {
                            text: "100%"
                            color: SLStyle.noteTextColor
                            font.pixelSize: SLStyle.fontSmall
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        SLText {
                            text: "200%"
                            color: SLStyle.noteTextColor
                            font.pixelSize: SLStyle.fontSmall
                        }
                    }
                }
                SuffixField {
                    id: weightField
                    objectName: "weightField"
                    suffix: "%"
                    placeholderText: "100"
                    externalText: root.detailItem ? (root.detailItem.weight * 100).toFixed(0) : ""
                    validator: RegularExpressionValidator {
                        regularExpression: /^[0-9]{0,3}$/
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "delaySection"
            Layout.fillWidth: true
            visible: root.detailItem !== null && root.detailItem.hasDelay
            spacing: 2
            RowLayout {
                SLText {
                    text: qsTr("スムージング")
                }
                InfoButton {
                    text: qsTr("0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。") + "\n"
                          + qsTr("100% に近づけるほど反応は遅くなりますが、") + "\n"
                          + qsTr("身体の細かい揺れなどを統合して補正し、なめらかに動かします。")
                }
            }
            RowLayout {
                spacing: 8
                ColumnLayout {
                    spacing: 0
                    SLInputSlider {
                        id: delaySlider
                        objectName: "delaySlider"
                        Layout.preferredWidth: 240
                        from: 0
                        to: 1
                        value: root.detailItem ? root.detailItem.delay : 0
                        ToolTip.visible: pressed
                        ToolTip.text: (value * 100).toFixed(1)
                    }
                    RowLayout {
                        Layout.preferredWidth: 240
                        SLText {
                            text: "0%"
                            color: SLStyle.noteTextColor
                            font.pixelSize: SLStyle.fontSmall
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        SLText {
                            text: "100%"
                            color: SLStyle.noteTextColor
                            font.pixelSize: SLStyle.fontSmall
                        }
                    }
                }
                SuffixField {
                    id: delayField
                    objectName: "delayField"
                    suffix: "%"
                    externalText: (delaySlider.value * 100).toFixed(0)
                    validator: RegularExpressionValidator {
                        regularExpression: /^[0-9]{0,3}$/
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "repeatSection"
            visible: root.detailItem !== null && root.detailItem.hasAutoType
            spacing: 2
            SLText {
                text: qsTr("リピートタイプ")
            }
            RowLayout {
                spacing: 8
                IconRadioButton {
                    id: loopButton
                    objectName: "loopButton"
                    Layout.preferredHeight: 40
                    text: qsTr("ループ")
                    imageSource: Qt.resolvedUrl("images/wave-loop.svg")
                    checked: root.waveMode === 2
                }
                IconRadioButton {
                    id: repeatButton
                    objectName: "repeatButton"
                    Layout.preferredHeight: 40
                    text: qsTr("リピート")
                    imageSource: Qt.resolvedUrl("images/wave-repeat.svg")
                    checked: root.waveMode === 1
                }
            }
        }

        ColumnLayout {
            objectName: "speedSection"
            visible: root.detailItem !== null && root.detailItem.hasSpeed
            spacing: 2
            SLText {
                text: qsTr("再生")
            }
            SuffixField {
                id: speedField
                objectName: "speedField"
                Layout.preferredWidth: 194
                Layout.preferredHeight: 36
                suffix: "ms"
                placeholderText: "3245"
                externalText: root.detailItem ? String(root.detailItem.speed) : ""
                validator: RegularExpressionValidator {
                    regularExpression: /^[0-9]{0,6}$/
                }
                Rectangle {
                    id: speedFrame
                    objectName: "speedFrame"
                    anchors.fill: parent
                    radius: 4
                    color: "transparent"
                    border.color: "#ff4869"
                    visible: root.speedTooLow
                }
            }
            SLText {
                id: speedError
                objectName: "speedError"
                visible: speedFrame.visible
                text: qsTr("※ 再生速度は %1 ms 以上に設定してください").arg(100)
                color: "#ff4869"
                font.pixelSize: SLStyle.fontSmall
            }
        }

        SLSwitch {
            id: invertSwitch
            objectName: "invertSwitch"
            visible: root.hasCurve
            text: qsTr("動きの反転")
            checked: root.detailItem !== null && root.detailItem.invert
            palette.windowText: SLStyle.textColor
        }

        ColumnLayout {
            objectName: "curveSection"
            visible: root.hasCurve
            spacing: 4
            RowLayout {
                SLText {
                    text: qsTr("カーブエディタ")
                }
                Item {
                    Layout.fillWidth: true
                }
                SLIconButton {
                    id: curveMenuButton
                    objectName: "curveMenuButton"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    imageSource: Qt.resolvedUrl("images/menu.svg")

                    SLMenu {
                        id: curveMenu
                        y: curveMenuButton.height
                        // Dark as its entries, also between them, where the separators lie.
                        palette.window: SLStyle.cardColor
                        palette.dark: SLStyle.cardFrameColor
                        palette.mid: SLStyle.cardFrameColor
                        ShortcutMenuItem {
                            id: copyItem
                            text: qsTr("カーブ全体をコピー")
                            shortcutText: Qt.platform.os === "osx" ? "⌘ C" : "Ctrl+C"
                        }
                        ShortcutMenuItem {
                            id: pasteItem
                            text: qsTr("カーブ全体を貼り付け")
                            shortcutText: Qt.platform.os === "osx" ? "⌘ V" : "Ctrl+V"
                        }
                        MenuSeparator {}
                        ShortcutMenuItem {
                            id: undoItem
                            text: qsTr("元に戻す")
                            shortcutText: Qt.platform.os === "osx" ? "⌘ Z" : "Ctrl+Z"
                        }
                        ShortcutMenuItem {
                            id: redoItem
                            text: qsTr("やり直す")
                            shortcutText: Qt.platform.os === "osx" ? "⇧ ⌘ Z" : "Ctrl+Y"
                        }
                        MenuSeparator {}
                        ShortcutMenuItem {
                            id: showDefaultItem
                            text: curveArea.curveEditor && curveArea.curveEditor.showDefault
                                  ? qsTr("デフォルト値を非表示") : qsTr("デフォルト値を表示")
                        }
                        ShortcutMenuItem {
                            id: snapItem
                            text: curveArea.curveEditor && curveArea.curveEditor.snapEnabled
                                  ? qsTr("スナップを無効化") : qsTr("スナップを有効化")
                        }
                        MenuSeparator {}
                        ShortcutMenuItem {
                            id: resetItem
                            text: qsTr("リセット")
                        }
                    }
                }
            }
            CurveEditor {
                id: curveArea
                objectName: "curveArea"
                curveEditor: root.detailItem ? root.detailItem.curveEditor : null
            }
            // The type of the selected point, or with none selected of the whole curve; the last
            // point starts no segment.
            GridLayout {
                columns: 2
                columnSpacing: 8
                rowSpacing: 8
                enabled: curveArea.curveEditor !== null
                         && (curveArea.curveEditor.selectedIndex <= 0 || curveArea.curveEditor.movable)
                IconRadioButton {
                    id: linearButton
                    objectName: "linearButton"
                    Layout.preferredWidth: Math.max(80, implicitWidth)
                    Layout.preferredHeight: 24
                    text: qsTr("Linear")
                    imageSource: Qt.resolvedUrl("images/curve-linear.svg")
                    checked: curveArea.curveEditor !== null && curveArea.curveEditor.linearMode
                }
                IconRadioButton {
                    id: stepButton
                    objectName: "stepButton"
                    Layout.preferredWidth: Math.max(70, implicitWidth)
                    Layout.preferredHeight: 24
                    text: qsTr("Step")
                    imageSource: Qt.resolvedUrl("images/curve-step.svg")
                    checked: curveArea.curveEditor !== null && curveArea.curveEditor.stepMode
                }
                IconRadioButton {
                    id: bezierButton
                    objectName: "bezierButton"
                    Layout.preferredWidth: Math.max(80, implicitWidth)
                    Layout.preferredHeight: 24
                    text: qsTr("Bezier")
                    imageSource: Qt.resolvedUrl("images/curve-bezier.svg")
                    checked: curveArea.curveEditor !== null && curveArea.curveEditor.bezierMode
                }
                IconRadioButton {
                    id: invertStepButton
                    objectName: "invertStepButton"
                    Layout.preferredWidth: Math.max(107, implicitWidth)
                    Layout.preferredHeight: 24
                    text: qsTr("Invert Step")
                    imageSource: Qt.resolvedUrl("images/curve-invert-step.svg")
                    checked: curveArea.curveEditor !== null && curveArea.curveEditor.invertStepMode
                }
            }
        }
    }
}
