// One parameter row of the expression editor panel: an editable row switches on with its box and
// sets a value and a blend; a physics row only shows its live value.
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

    height: on ? 110 : (isPhysics ? 76 : 50)
    color: SLStyle.cardColor
    radius: 4

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            CheckBox {
                objectName: "outputBox"
                visible: !row.isPhysics
                text: row.modelData ? row.modelData.name : ""
                checked: row.on
                opacity: checked ? 1 : 0.6
                onClicked: row.modelData.isOutput = checked
            }
            SLText {
                visible: row.isPhysics
                text: row.modelData ? row.modelData.name : ""
            }
            Item { Layout.fillWidth: true }
            SLText { visible: !row.isPhysics; text: qsTr("モード") }
            SLButton {
                id: blendButton
                objectName: "blendButton"
                visible: !row.isPhysics
                text: row.modelData ? row.blendTexts[row.modelData.blendTypeIndex] ?? "" : ""
                onClicked: blendPopup.open()
                Popup {
                    id: blendPopup
                    objectName: "blendPopup"
                    y: blendButton.height
                    Column {
                        Repeater {
                            model: row.blendTexts
                            delegate: SLButton {
                                required property string modelData
                                required property int index
                                objectName: "blend" + index
                                text: modelData
                                onClicked: {
                                    row.modelData.blendTypeIndex = index
                                    blendPopup.close()
                                }
                            }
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
                    objectName: "expressionSlider"
                    Layout.fillWidth: true
                    visible: !row.isPhysics
                    from: row.modelData ? row.modelData.min : 0
                    to: row.modelData ? row.modelData.max : 1
                    value: row.modelData ? row.modelData.expressionValue : 0
                    onMoved: row.modelData.expressionValue = value
                }
                Item {
                    id: bar
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    readonly property real min: row.modelData ? row.modelData.min : 0
                    readonly property real max: row.modelData ? row.modelData.max : 1
                    readonly property real defaultValue: row.modelData ? row.modelData.defaultValue : 0
                    function at(v) { return max > min ? (v - min) / (max - min) * width : 0 }
                    Rectangle { width: parent.width; height: 3; color: SLStyle.controlColor }
                    Rectangle {
                        width: Math.max(0, Math.min(bar.width, bar.at(row.modelData ? row.modelData.paramValue : 0)))
                        height: 3
                        color: SLStyle.accentColor
                    }
                    SLText { y: 5; text: bar.min.toFixed(1); font.pixelSize: SLStyle.fontSmall }
                    SLText {
                        y: 5; x: bar.at(0) - width / 2; text: "0.0"; font.pixelSize: SLStyle.fontSmall
                        visible: bar.min < 0 && 0 < bar.max
                    }
                    SLText {
                        y: 5; x: bar.at(bar.defaultValue) - width / 2; text: bar.defaultValue.toFixed(1)
                        font.pixelSize: SLStyle.fontSmall
                        visible: bar.min < bar.defaultValue && bar.defaultValue < bar.max && bar.defaultValue !== 0
                    }
                    SLText { y: 5; x: bar.width - width; text: bar.max.toFixed(1); font.pixelSize: SLStyle.fontSmall }
                }
            }
            SLTextField {
                objectName: "valueField"
                visible: !row.isPhysics
                Layout.preferredWidth: 70
                externalText: row.modelData ? KeyCaps.decimals(row.modelData.expressionValue) : ""
                validator: RegularExpressionValidator { regularExpression: /[-+]?[0-9]*[.,]?[0-9]*/ }
                onTextEdited: {
                    const value = parseFloat(text.replace(",", "."))
                    row.modelData.expressionValue = isNaN(value) ? 0 : value
                }
            }
            SLText {
                objectName: "paramValueLabel"
                text: row.modelData ? KeyCaps.decimals(row.modelData.paramValue) : ""
            }
        }
    }
}
