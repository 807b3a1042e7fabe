// The other settings of the parameter window: lip sync of the application's manager and of this
// model, the vowel scales, and the mouse input's reference. The eye settings belong to the input
// settings context.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"
import "ParameterFields.js" as Fields

ScrollView {
    id: panel

    property var context: null
    readonly property var lipSync: context ? context.lipSync : null
    property alias lipSyncSection: lipSyncSection

    clip: true

    ColumnLayout {
        width: panel.availableWidth
        spacing: 12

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
