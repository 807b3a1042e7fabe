// The layout of one parameter row of the expression editor panel: the box with the name (the name
// alone on a physics row), the blend selector and its popup, and while the row is on (always on a
// physics row) the value slider, the parameter's live bar with its ticks, the value field and the
// live value.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"
import "KeyCaps.js" as KeyCaps

Rectangle {
    id: row

    required property var modelData
    property bool isPhysics: false
    readonly property bool on: !isPhysics && !!modelData && modelData.isOutput
    readonly property var blendTexts: [qsTr("(+) 加算"), qsTr("(*) 乗算"), qsTr("(=) 上書き")]
    readonly property real min: modelData ? modelData.min : 0
    readonly property real max: modelData ? modelData.max : 1
    readonly property real defaultValue: modelData ? modelData.defaultValue : 0
    property alias outputBox: outputBox
    property alias blendButton: blendButton
    property alias blendPopup: blendPopup
    property alias blendChoices: blendChoices
    property alias expressionSlider: expressionSlider
    property alias valueField: valueField

    height: on ? 110 : (isPhysics ? 76 : 50)
    color: SLStyle.cardColor
    radius: 4

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            SLCheckBox {
                id: outputBox
                objectName: "outputBox"
                visible: !row.isPhysics
                text: row.modelData ? row.modelData.name : ""
                checked: row.on
                opacity: checked ? 1 : 0.6
            }
            SLText {
                visible: row.isPhysics
                text: row.modelData ? row.modelData.name : ""
            }
            Item {
                Layout.fillWidth: true
            }
            SLText {
                visible: !row.isPhysics
                text: qsTr("モード")
            }
            SLButton {
                id: blendButton
                objectName: "blendButton"
                visible: !row.isPhysics
                text: row.modelData ? row.blendTexts[row.modelData.blendTypeIndex] ?? "" : ""
                Popup {
                    id: blendPopup
                    objectName: "blendPopup"
                    y: blendButton.height
                    Column {
                        Repeater {
                            id: blendChoices
                            model: row.blendTexts
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: row.on || row.isPhysics
            ColumnLayout {
                Layout.fillWidth: true
                Slider {
                    id: expressionSlider
                    objectName: "expressionSlider"
                    Layout.fillWidth: true
                    visible: !row.isPhysics
                    from: row.min
                    to: row.max
                    value: row.modelData ? row.modelData.expressionValue : 0
                }
                Item {
                    id: bar
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Rectangle {
                        width: parent.width
                        height: 3
                        color: SLStyle.controlColor
                    }
                    Rectangle {
                        width: row.max > row.min ? Math.max(0, Math.min(bar.width, (row.modelData ? row.modelData.paramValue - row.min : 0) / (row.max - row.min) * bar.width)) : 0
                        height: 3
                        color: SLStyle.accentColor
                    }
                    SLText {
                        y: 5
                        text: row.min.toFixed(1)
                        font.pixelSize: SLStyle.fontSmall
                    }
                    SLText {
                        y: 5
                        x: (0 - row.min) / (row.max - row.min) * bar.width - width / 2
                        text: "0.0"
                        font.pixelSize: SLStyle.fontSmall
                        visible: row.min < 0 && 0 < row.max
                    }
                    SLText {
                        y: 5
                        x: (row.defaultValue - row.min) / (row.max - row.min) * bar.width - width / 2
                        text: row.defaultValue.toFixed(1)
                        font.pixelSize: SLStyle.fontSmall
                        visible: row.min < row.defaultValue && row.defaultValue < row.max && row.defaultValue !== 0
                    }
                    SLText {
                        y: 5
                        x: bar.width - width
                        text: row.max.toFixed(1)
                        font.pixelSize: SLStyle.fontSmall
                    }
                }
            }
            SLTextField {
                id: valueField
                objectName: "valueField"
                visible: !row.isPhysics
                Layout.preferredWidth: 70
                externalText: row.modelData ? KeyCaps.decimals(row.modelData.expressionValue) : ""
                validator: RegularExpressionValidator {
                    regularExpression: SLDictionary.regex["float"]
                }
            }
            SLText {
                objectName: "paramValueLabel"
                text: row.modelData ? KeyCaps.decimals(row.modelData.paramValue) : ""
            }
        }
    }
}
