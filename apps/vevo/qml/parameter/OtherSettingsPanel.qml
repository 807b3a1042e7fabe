// The other settings of the parameter window: lip sync of the application's manager and of this
// model, the vowel scales, and the mouse input's reference. The eye settings belong to the input
// settings context.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SLContext 1.0
import "../controls"
import "ParameterFields.js" as Fields

ScrollView {
    id: panel

    property var context: null
    readonly property var lipSync: context ? context.lipSync : null
    property alias lipSyncSection: lipSyncSection
    property alias blinkSyncField: blinkSyncField
    readonly property var input: VevoGui.input

    clip: true

    ColumnLayout {
        width: panel.availableWidth
        spacing: 12

        ColumnLayout {
            objectName: "eyeSection"
            spacing: 8
            Layout.margins: 16

            SLText {
                text: qsTr("目のパーツ")
                font.bold: true
            }
            CheckBox {
                text: qsTr("左右の目パチと眉を揃える")
                checked: panel.input && panel.input.blinkSyncEnabled
                onToggled: panel.input.blinkSyncEnabled = checked
            }
            RowLayout {
                enabled: panel.input && panel.input.blinkSyncEnabled
                SLText {
                    text: qsTr("同期率")
                    Layout.preferredWidth: 120
                }
                SLInputSlider {
                    from: 0
                    to: 1
                    value: panel.input ? panel.input.blinkSyncRange : 0
                    onMoved: panel.input.blinkSyncRange = value
                    Layout.fillWidth: true
                }
                SLTextField {
                    id: blinkSyncField
                    objectName: "blinkSyncField"
                    externalText: panel.input ? (panel.input.blinkSyncRange * 100).toFixed(0) : ""
                    Layout.preferredWidth: 64
                    onTextEdited: {
                        const result = Fields.blinkSyncRate(text)
                        panel.input.blinkSyncRange = result.value
                        if (result.text !== undefined)
                            text = result.text
                    }
                }
                SLText {
                    text: "%"
                }
            }
            CheckBox {
                text: qsTr("自動目パチ")
                checked: panel.input && panel.input.autoBlinkEnabled
                onToggled: panel.input.autoBlinkEnabled = checked
            }
            RowLayout {
                enabled: panel.input && panel.input.autoBlinkEnabled
                SLText {
                    text: qsTr("自動目パチの頻度")
                    Layout.preferredWidth: 120
                }
                SLText {
                    text: qsTr("低")
                }
                SLInputSlider {
                    from: 0.1
                    to: 1
                    value: panel.input ? panel.input.autoBlinkFrequency : 0.1
                    onMoved: panel.input.autoBlinkFrequency = value
                    Layout.fillWidth: true
                }
                SLText {
                    text: qsTr("高")
                }
            }
            CheckBox {
                enabled: panel.input && panel.input.autoBlinkEnabled
                text: qsTr("トラッキング中は自動目パチをオフにする（ウェブカメラのみ）")
                checked: panel.input && panel.input.autoBlinkIfNoTracking
                onToggled: panel.input.autoBlinkIfNoTracking = checked
            }
        }
        ColumnLayout {
            id: lipSyncSection
            objectName: "lipSyncSection"
            spacing: 8
            Layout.margins: 16

            SLText {
                text: qsTr("リップシンク")
                font.bold: true
            }
            CheckBox {
                objectName: "lipSyncSwitch"
                text: qsTr("リップシンクを有効にする")
                enabled: panel.lipSync !== null && panel.lipSync.inputDevices.length > 0
                checked: panel.lipSync !== null && panel.lipSync.lipSyncEnabled
                onToggled: {
                    if (panel.lipSync)
                        panel.lipSync.lipSyncEnabled = checked
                }
            }
            SLText {
                objectName: "noDeviceNote"
                visible: panel.lipSync === null || panel.lipSync.inputDevices.length === 0
                color: SLStyle.noteTextColor
                text: qsTr("デバイスが見つかりません")
            }
            ColumnLayout {
                enabled: panel.lipSync !== null && panel.lipSync.lipSyncEnabled
                spacing: 8

                RowLayout {
                    SLText {
                        text: qsTr("入力ブースト")
                        Layout.preferredWidth: 120
                    }
                    SLInputSlider {
                        from: 0
                        to: 30
                        stepSize: 0.1
                        value: panel.lipSync ? panel.lipSync.scaleDB : 0
                        onMoved: panel.lipSync.scaleDB = value
                        Layout.fillWidth: true
                    }
                    SLTextField {
                        externalText: panel.lipSync ? panel.lipSync.scaleDB.toFixed(1) : ""
                        Layout.preferredWidth: 64
                        onTextEdited: panel.lipSync.scaleDB = Fields.inputBoost(text).value
                    }
                    SLText {
                        text: "dB"
                    }
                }
                RowLayout {
                    SLText {
                        text: qsTr("入力しきい値")
                        Layout.preferredWidth: 120
                    }
                    SLInputSlider {
                        from: -60
                        to: 0
                        value: panel.lipSync ? panel.lipSync.thresholdDB : -40
                        onMoved: panel.lipSync.thresholdDB = value
                        Layout.fillWidth: true
                    }
                    SLTextField {
                        externalText: panel.lipSync ? (-panel.lipSync.thresholdDB).toFixed(1) : ""
                        Layout.preferredWidth: 64
                        onTextEdited: panel.lipSync.thresholdDB = Fields.inputThreshold(text).value
                    }
                    SLText {
                        text: "dB"
                    }
                }
                SLText {
                    text: qsTr("入力値倍率")
                }
                Repeater {
                    model: ["( あ / A )", "( い / I )", "( う / U )", "( え / E )", "( お / O )"]
                    delegate: VowelScaleRow {
                        required property int index
                        required property string modelData
                        lipSync: panel.lipSync
                        vowel: index
                        label: modelData
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
