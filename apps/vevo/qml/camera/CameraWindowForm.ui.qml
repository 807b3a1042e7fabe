// The camera window's face: the landmark preview with its switch, the automatic adjustment, the
// face and hand resets, the tracking devices, the tracking correction, the camera at launch, and
// the adjuster table below.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

Item {
    id: root

    component Note: SLText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: SLStyle.noteTextColor
        font.pixelSize: SLStyle.fontSmall
    }

    // The scene window's camera context.
    property var cameraContext: null
    readonly property bool usingWebCamera: cameraContext ? cameraContext.usingWebCamera : false
    readonly property bool usingHandTracking: cameraContext ? cameraContext.usingHandTracking : false
    readonly property bool hasInput: usingWebCamera || usingHandTracking
                                     || (cameraContext ? cameraContext.videoFile !== "" : false)
    // Each translated text is a binding of its own, as Qt finds its translation under this form's
    // context only there.
    readonly property string cancelText: qsTr("キャンセル")
    // No landmark preview has been painted for half a second.
    property bool busy: true

    property alias previewArea: previewArea
    property alias landmarkLayer: landmarkLayer
    property alias landmarkSwitch: landmarkSwitch
    property alias autoAdjustButton: autoAdjustButton
    property alias resetFaceButton: resetFaceButton
    property alias resetRightHandButton: resetRightHandButton
    property alias resetBothHandsButton: resetBothHandsButton
    property alias resetLeftHandButton: resetLeftHandButton
    property alias faceBox: faceBox
    property alias handBox: handBox
    property alias correctionSlider: correctionSlider
    property alias correctionField: correctionField
    property alias autoCameraBox: autoCameraBox
    property alias adjusterPanel: adjusterPanel

    RowLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 24

        ColumnLayout {
            Layout.preferredWidth: 320
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Rectangle {
                Layout.preferredWidth: 320
                Layout.preferredHeight: 240
                radius: 4
                color: SLStyle.cardColor
                border.color: SLStyle.cardFrameColor

                SLText {
                    anchors.centerIn: parent
                    text: qsTr("No Display")
                    color: SLStyle.noteTextColor
                }
                Rectangle {
                    id: previewArea
                    objectName: "previewArea"
                    anchors.fill: parent
                    color: "black"
                    visible: root.hasInput

                    SLText {
                        anchors.centerIn: parent
                        visible: !landmarkLayer.visible
                        text: qsTr("クリックでランドマークを表示する")
                    }
                    Item {
                        id: landmarkLayer
                        objectName: "landmarkLayer"
                        anchors.fill: parent
                        visible: false
                    }
                    Rectangle {
                        objectName: "busyVeil"
                        anchors.fill: parent
                        visible: landmarkLayer.visible && root.busy
                        color: "#a0000000"

                        BusyIndicator {
                            anchors.centerIn: parent
                            running: parent.visible
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: landmarkLayer.visible = !landmarkLayer.visible
                    }
                }
            }
            SLSwitch {
                id: landmarkSwitch
                objectName: "landmarkSwitch"
                text: qsTr("ランドマークの表示")
                checked: landmarkLayer.visible
                palette.windowText: SLStyle.textColor
            }
            SLButton {
                id: autoAdjustButton
                objectName: "autoAdjustButton"
                Layout.fillWidth: true
                text: qsTr("自動設定")
                enabled: root.usingWebCamera
            }
            Note {
                objectName: "autoAdjustNote"
                readonly property string first: qsTr("ユーザーの顔に合わせたトラッキング調整を自動で行います。")
                readonly property string second: qsTr("設定すると、モデルがハキハキと動くようになります。")
                text: first + "\n" + second
            }
            SLButton {
                id: resetFaceButton
                objectName: "resetFaceButton"
                Layout.fillWidth: true
                text: qsTr("表情リセット")
                enabled: root.usingWebCamera || (root.cameraContext ? root.cameraContext.usingMobileNetwork
                                                                      && !root.cameraContext.mobileWaiting : false)
            }
            Note {
                readonly property string first: qsTr("各トラッキングパラメータの基準の値をリセットします。")
                readonly property string second: qsTr("初めて使うときや、モデルが上手く動かないときに使用してください。")
                text: first + "\n" + second
            }
            // Side by side while the three names fit whole, else one above the other.
            GridLayout {
                Layout.fillWidth: true
                columnSpacing: 8
                rowSpacing: 8
                columns: resetRightHandButton.implicitWidth + resetBothHandsButton.implicitWidth
                         + resetLeftHandButton.implicitWidth + 2 * columnSpacing <= width ? 3 : 1

                SLButton {
                    id: resetRightHandButton
                    objectName: "resetRightHandButton"
                    Layout.fillWidth: true
                    enabled: root.usingHandTracking
                    readonly property string resetText: qsTr("右手リセット")
                    text: root.cameraContext && root.cameraContext.calibratingRightHand ? root.cancelText : resetText
                }
                SLButton {
                    id: resetBothHandsButton
                    objectName: "resetBothHandsButton"
                    Layout.fillWidth: true
                    enabled: root.usingHandTracking
                    text: qsTr("両手リセット")
                }
                SLButton {
                    id: resetLeftHandButton
                    objectName: "resetLeftHandButton"
                    Layout.fillWidth: true
                    enabled: root.usingHandTracking
                    readonly property string resetText: qsTr("左手リセット")
                    text: root.cameraContext && root.cameraContext.calibratingLeftHand ? root.cancelText : resetText
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 8

            SLText {
                text: qsTr("フェイストラッキングカメラ")
            }
            DeviceComboBox {
                id: faceBox
                objectName: "faceBox"
                Layout.fillWidth: true
            }
            SLText {
                text: qsTr("ハンドトラッキングカメラ")
            }
            DeviceComboBox {
                id: handBox
                objectName: "handBox"
                Layout.fillWidth: true
            }
            SLText {
                Layout.topMargin: 8
                text: qsTr("トラッキング補正")
            }
            Note {
                readonly property string first: qsTr("トラッキング補正の強さを設定できます。")
                readonly property string second: qsTr("値を大きくすると補正が強くなり、振動が抑制されます。")
                readonly property string third: qsTr("値を小さくすると補正が弱くなり、入力の遅延が少なくなります。")
                text: first + "\n" + second + "\n" + third
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                SLInputSlider {
                    id: correctionSlider
                    objectName: "correctionSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    value: root.cameraContext ? root.cameraContext.inputCorrectionLevel : 0
                }
                SLTextField {
                    id: correctionField
                    objectName: "correctionField"
                    Layout.preferredWidth: 56
                    externalText: root.cameraContext ? String(root.cameraContext.inputCorrectionLevel) : ""
                    placeholderText: "100"
                    validator: RegularExpressionValidator {
                        regularExpression: SLDictionary.regex["uint3"]
                    }
                }
            }
            SLCheckBox {
                id: autoCameraBox
                objectName: "autoCameraBox"
                text: qsTr("起動時にカメラを有効にする")
                checked: root.cameraContext ? root.cameraContext.autoCamera : false
                palette.windowText: SLStyle.textColor
            }
        }
    }

    AdjusterPanel {
        id: adjusterPanel
        objectName: "adjusterPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: columns.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 16
        adjuster: root.cameraContext ? root.cameraContext.adjuster : []
    }
}
