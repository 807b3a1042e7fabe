// The other settings of the parameter window: lip sync of the application's manager and of this
// model, the vowel scales, and the mouse input's reference. The eye settings belong to the input
// settings context.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.settings
import SLContext 1.0
import "../controls"
import "ParameterFields.js" as Fields
import "LipSyncFields.js" as LipSyncFields

ScrollView {
    id: panel

    property var context: null
    readonly property var lipSync: context ? context.lipSync : null
    property alias lipSyncSection: lipSyncSection
    property alias blinkSyncField: blinkSyncField
    readonly property var input: VevoGui.input
    property alias firstUseHelp: firstUseHelp
    property alias lipSyncSettings: lipSyncSettings
    // The mouse's reference is a setting of the parameter window, shared with the main window that
    // reads the mouse.
    readonly property var viewSettings: SLSettings.parameterWindow
    // The switches that only make sense where the model's own motion sync can drive the mouth.
    readonly property bool windowsLayout: Qt.platform.os === "windows"
                                          && !(context && context.motionSyncSettings
                                               && context.motionSyncSettings.enabled)

    clip: true
    // The labels before the sliders and boxes are 120 wide, or as wide as their text where that
    // runs longer, which they would otherwise cut.

    Settings {
        id: lipSyncSettings
        category: "lipSync"
        property bool firstTimeHelpDisabled: false
    }
    LipSyncFirstUseHelp {
        id: firstUseHelp
        settings: lipSyncSettings
    }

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
            SLCheckBox {
                text: qsTr("左右の目パチと眉を揃える")
                checked: panel.input && panel.input.blinkSyncEnabled
                onToggled: panel.input.blinkSyncEnabled = checked
            }
            RowLayout {
                enabled: panel.input && panel.input.blinkSyncEnabled
                SLText {
                    text: qsTr("同期率")
                    Layout.preferredWidth: Math.max(120, implicitWidth)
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
            SLCheckBox {
                text: qsTr("自動目パチ")
                checked: panel.input && panel.input.autoBlinkEnabled
                onToggled: panel.input.autoBlinkEnabled = checked
            }
            RowLayout {
                enabled: panel.input && panel.input.autoBlinkEnabled
                SLText {
                    text: qsTr("自動目パチの頻度")
                    Layout.preferredWidth: Math.max(120, implicitWidth)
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
            SLCheckBox {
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
                objectName: "lipSyncHeading"
                text: qsTr("リップシンク")
                font.bold: true
            }
            // The user's choice, which a wait for the microphone keeps: it can be switched off
            // while no device is listed.
            SLCheckBox {
                objectName: "lipSyncSwitch"
                text: qsTr("リップシンクを有効にする")
                enabled: panel.lipSync !== null && (panel.lipSync.inputDevices.length > 0 || panel.lipSync.lipSyncWanted)
                checked: panel.lipSync !== null && panel.lipSync.lipSyncWanted
                onToggled: {
                    if (!panel.lipSync)
                        return
                    panel.lipSync.lipSyncEnabled = checked
                    if (checked && !lipSyncSettings.firstTimeHelpDisabled)
                        firstUseHelp.show()
                }
            }
            SLText {
                id: waitingNote
                objectName: "lipSyncWaitingNote"
                visible: panel.lipSync !== null && panel.lipSync.lipSyncWanted && panel.lipSync.waitingForMicrophone
                color: SLStyle.noteTextColor
                text: qsTr("マイクを待っています")
            }
            SLText {
                objectName: "noDeviceNote"
                visible: (panel.lipSync === null || panel.lipSync.inputDevices.length === 0) && !waitingNote.visible
                color: SLStyle.noteTextColor
                text: qsTr("デバイスが見つかりません")
            }
            SLCheckBox {
                objectName: "modelLipSyncOffBox"
                visible: panel.windowsLayout
                text: qsTr("このモデルのリップシンクを無効化する")
                checked: panel.context !== null && !panel.context.currentModelLipSyncEnabled
                onToggled: panel.context.currentModelLipSyncEnabled = !checked
            }
            SLCheckBox {
                visible: panel.windowsLayout
                text: qsTr("カメラトラッキングをリップシンクパラメータに合成する")
                checked: panel.lipSync !== null && panel.lipSync.blendWithCamera
                onToggled: panel.lipSync.blendWithCamera = checked
            }
            // Follows the switch: a choice that waits for its microphone can take another.
            ColumnLayout {
                enabled: panel.lipSync !== null && panel.lipSync.lipSyncWanted
                spacing: 8

                RowLayout {
                    SLText {
                        text: qsTr("入力デバイス")
                        Layout.preferredWidth: Math.max(120, implicitWidth)
                    }
                    SLComboBox {
                        objectName: "inputDeviceChooser"
                        model: panel.lipSync ? panel.lipSync.inputDevices : []
                        currentIndex: panel.lipSync ? panel.lipSync.inputDeviceIndex : -1
                        onActivated: index => panel.lipSync.inputDeviceIndex = index
                        Layout.fillWidth: true
                    }
                }

                RowLayout {
                    SLText {
                        text: qsTr("入力ブースト")
                        Layout.preferredWidth: Math.max(120, implicitWidth)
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
                        objectName: "boostField"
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
                        Layout.preferredWidth: Math.max(120, implicitWidth)
                    }
                    SLInputSlider {
                        id: thresholdSlider
                        from: -60
                        to: 0
                        value: panel.lipSync ? panel.lipSync.thresholdDB : -40
                        onMoved: panel.lipSync.thresholdDB = value
                        Layout.fillWidth: true

                        // The live loudness under the track: the mouth moves while it reaches the
                        // handle.
                        Rectangle {
                            objectName: "volumeLevel"
                            readonly property real level: panel.lipSync ? panel.lipSync.volumePreviewDB : -60
                            x: thresholdSlider.leftPadding
                            y: thresholdSlider.topPadding + thresholdSlider.availableHeight / 2 + 4
                            width: thresholdSlider.availableWidth
                                   * Math.max(0, Math.min(1, (level - thresholdSlider.from)
                                                             / (thresholdSlider.to - thresholdSlider.from)))
                            height: 3
                            radius: 1
                            color: level >= thresholdSlider.value ? SLStyle.accentColor : SLStyle.noteTextColor
                        }
                    }
                    SLTextField {
                        objectName: "thresholdField"
                        externalText: panel.lipSync ? (-panel.lipSync.thresholdDB).toFixed(1) : ""
                        Layout.preferredWidth: 64
                        onTextEdited: panel.lipSync.thresholdDB = Fields.inputThreshold(text).value
                    }
                    SLText {
                        text: "dB"
                    }
                }
                RowLayout {
                    visible: panel.windowsLayout
                    SLText {
                        text: qsTr("口を閉じるまでの時間")
                        Layout.preferredWidth: Math.max(120, implicitWidth)
                    }
                    SLInputSlider {
                        from: 0
                        to: 2000
                        stepSize: 1
                        value: panel.lipSync ? panel.lipSync.offDelayMSecs : 300
                        onMoved: panel.lipSync.offDelayMSecs = value
                        Layout.fillWidth: true
                    }
                    SLTextField {
                        objectName: "closeTimeField"
                        externalText: panel.lipSync ? panel.lipSync.offDelayMSecs.toFixed(0) : ""
                        Layout.preferredWidth: 64
                        onTextEdited: {
                            const result = LipSyncFields.closeTime(text)
                            panel.lipSync.offDelayMSecs = result.value
                            if (result.text !== undefined)
                                text = result.text
                        }
                    }
                    SLText {
                        text: "ms"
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
                SLText {
                    text: qsTr("リップシンク出力確認")
                }
                Repeater {
                    model: [
                        { label: "( あ / A )", from: 0 },
                        { label: "( い / I )", from: 0 },
                        { label: "( う / U )", from: 0 },
                        { label: "( え / E )", from: 0 },
                        { label: "( お / O )", from: 0 },
                        { label: qsTr("( 縦 / Mouth Open )"), from: 0 },
                        { label: qsTr("( 横 / Mouth Width )"), from: -1 },
                    ]
                    delegate: RowLayout {
                        required property int index
                        required property var modelData
                        spacing: 12
                        Layout.fillWidth: true

                        SLText {
                            text: modelData.label
                            Layout.preferredWidth: Math.max(120, implicitWidth)
                        }
                        // Drawn as the other meters: a dark track, filled in the accent colour
                        // from the rest value (0, the middle of the width's range) to the value.
                        ProgressBar {
                            id: bar
                            objectName: "previewBar" + index
                            from: modelData.from
                            to: 1
                            value: panel.lipSync && panel.lipSync.previewValues.length > index
                                   ? panel.lipSync.previewValues[index] : 0
                            readonly property real restPosition: (0 - from) / (to - from)
                            Layout.fillWidth: true
                            background: Rectangle {
                                objectName: "previewTrack" + index
                                implicitWidth: 200
                                implicitHeight: 4
                                radius: 2
                                color: SLStyle.controlColor
                            }
                            contentItem: Item {
                                implicitWidth: 200
                                implicitHeight: 4
                                Rectangle {
                                    objectName: "previewFill" + index
                                    x: parent.width * Math.min(bar.restPosition, bar.visualPosition)
                                    width: parent.width * Math.abs(bar.visualPosition - bar.restPosition)
                                    height: parent.height
                                    radius: 2
                                    color: SLStyle.accentColor
                                }
                            }
                        }
                    }
                }
            }
        }
        ColumnLayout {
            objectName: "mouseSection"
            spacing: 8
            Layout.margins: 16

            SLText {
                text: qsTr("マウス")
                font.bold: true
            }
            SLCheckBox {
                objectName: "displayBasedBox"
                text: qsTr("マウスの位置をウィンドウからディスプレイ基準に変更する")
                checked: panel.viewSettings.displayBased
                onToggled: panel.viewSettings.displayBased = checked
            }
            RowLayout {
                enabled: panel.viewSettings.displayBased
                SLText {
                    text: qsTr("ディスプレイ")
                    Layout.preferredWidth: Math.max(120, implicitWidth)
                }
                SLComboBox {
                    objectName: "displayChooser"
                    model: Array.from(Qt.application.screens, screen => screen.name)
                    currentIndex: panel.viewSettings.displayIndex
                    onActivated: index => panel.viewSettings.displayIndex = index
                    Layout.fillWidth: true
                }
            }
        }
    }
}
