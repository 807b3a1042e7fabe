// The camera window of one scene window. The form shows; this file does the writes, keeps the
// landmark layer's veil, and offers the automatic adjustment once per window unless the user
// asked not to be offered it again.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    // The scene window's main context.
    property var mainContext: null
    readonly property var cameraContext: mainContext ? mainContext.cameraContext : null
    readonly property var input: VevoGui.input
    // Whether this window has offered the automatic adjustment since it was made.
    property bool offerShown: false
    readonly property alias form: form
    readonly property alias offer: offer
    readonly property alias adjustmentWindow: adjustmentWindow

    // A face reset that took.
    signal calibrated()

    // The typed correction level: empty, unreadable or above 100 is 100.
    function writeCorrection(text) {
        const level = parseInt(text, 10)
        if (!cameraContext)
            return
        if (text.length === 0 || isNaN(level)) {
            cameraContext.inputCorrectionLevel = 100
        } else if (level > 100) {
            cameraContext.inputCorrectionLevel = 100
            form.correctionField.text = "100"
        } else {
            cameraContext.inputCorrectionLevel = level
        }
    }

    function openAdjustment() {
        if (cameraContext && cameraContext.usingWebCamera)
            adjustmentWindow.start()
    }

    width: 800
    // Tall enough for five rows of the adjuster table below the two columns where the screen
    // allows it (at 640 the columns leave room for less than one); never below the minimum.
    height: Math.max(minimumHeight, Math.min(900, Screen.desktopAvailableHeight - 80))
    minimumWidth: 800
    minimumHeight: 640
    title: mainContext ? qsTr("カメラ 【%1】").arg(mainContext.modelName) : qsTr("カメラ")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    onCalibrated: {
        if (mainContext)
            mainContext.userMessage = qsTr("表情リセットしました")
    }
    onVisibleChanged: {
        if (visible)
            offerTimer.restart()
    }
    Component.onCompleted: {
        if (cameraContext)
            cameraContext.setVideoOutput(form.landmarkLayer)
    }

    TrackingChoice {
        id: choice
        cameraContext: window.cameraContext
    }

    Connections {
        target: window.cameraContext
        function onPreviewUpdated() {
            form.busy = false
            busyTimer.restart()
        }
    }
    Timer {
        id: busyTimer
        interval: 500
        onTriggered: form.busy = true
    }
    Timer {
        id: offerTimer
        interval: 10
        onTriggered: {
            if (SLSettings.cameraWindow.samplingNotice && !window.offerShown && window.cameraContext
                    && window.cameraContext.usingWebCamera) {
                window.offerShown = true
                offer.open()
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: form.forceActiveFocus()
    }
    CameraWindowForm {
        id: form
        objectName: "form"
        anchors.fill: parent
        cameraContext: window.cameraContext

        landmarkSwitch.onToggled: {
            landmarkLayer.visible = landmarkSwitch.checked
            // The switch follows the layer again, also when the preview area is clicked.
            landmarkSwitch.checked = Qt.binding(() => landmarkLayer.visible)
        }
        autoAdjustButton.onClicked: window.openAdjustment()
        resetFaceButton.onClicked: {
            if (window.cameraContext && window.cameraContext.calibrate())
                window.calibrated()
        }
        resetRightHandButton.onClicked: cameraContext.calibratingRightHand = !cameraContext.calibratingRightHand
        resetBothHandsButton.onClicked: {
            cameraContext.calibratingRightHand = true
            cameraContext.calibratingLeftHand = true
        }
        resetLeftHandButton.onClicked: cameraContext.calibratingLeftHand = !cameraContext.calibratingLeftHand

        faceBox.webCameraNames: window.input ? window.input.webcamNameList : []
        faceBox.mobileNames: window.input ? window.input.mobileNameList : []
        faceBox.collaborationNames: window.input ? window.input.collaborationNameList : []
        faceBox.selectedType: choice.faceType
        faceBox.selectedIndex: choice.faceIndex
        faceBox.onSelected: (type, index) => choice.chooseFace(type, index)
        handBox.webCameraNames: window.input ? window.input.webcamNameList : []
        handBox.selectedType: choice.handType
        handBox.selectedIndex: choice.handIndex
        handBox.onSelected: (type, index) => choice.chooseHand(type, index)

        correctionSlider.onMoved: {
            if (cameraContext)
                cameraContext.inputCorrectionLevel = Math.round(correctionSlider.value)
            // The slider and the box follow the context again, whoever writes it next.
            correctionSlider.value = Qt.binding(() => cameraContext ? cameraContext.inputCorrectionLevel : 0)
        }
        correctionField.onTextEdited: window.writeCorrection(correctionField.text)
        autoCameraBox.onToggled: {
            if (cameraContext)
                cameraContext.autoCamera = autoCameraBox.checked
            autoCameraBox.checked = Qt.binding(() => cameraContext ? cameraContext.autoCamera : false)
        }
    }

    SLDialog {
        id: offer
        objectName: "offer"
        anchors.centerIn: parent
        width: 500
        height: 240
        modal: true
        title: qsTr("自動設定を開始する")
        closePolicy: Popup.CloseOnEscape
        background: Rectangle {
            radius: 6
            color: SLStyle.cardColor
            border.color: SLStyle.cardFrameColor
        }
        header: SLText {
            padding: 16
            text: offer.title
            font.pixelSize: SLStyle.fontExtraBig
        }

        // Ticked: the camera windows stop offering the adjustment once either button is pressed.
        function answer(start) {
            SLSettings.cameraWindow.samplingNotice = !notAgain.checked
            offer.close()
            if (start) {
                console.log("start auto setting")
                window.openAdjustment()
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            SLText {
                Layout.fillWidth: true
                Layout.fillHeight: true
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                text: qsTr("フェイストラッキングの入力範囲について、自動設定を開始しますか？") + "\n"
                      + qsTr("設定すると、モデルがハキハキと動くようになります。") + "\n"
                      + qsTr("あとから再設定することも可能です。")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                SLCheckBox {
                    id: notAgain
                    objectName: "notAgain"
                    Layout.fillWidth: true
                    text: qsTr("次回から表示しない")
                    palette.windowText: SLStyle.textColor
                }
                SLButton {
                    objectName: "offerYes"
                    text: qsTr("はい")
                    onClicked: offer.answer(true)
                }
                SLButton {
                    objectName: "offerNo"
                    text: qsTr("いいえ")
                    onClicked: offer.answer(false)
                }
            }
        }
    }

    AdjustmentWindow {
        id: adjustmentWindow
        objectName: "adjustmentWindow"
        transientParent: window
        cameraContext: window.cameraContext
    }
}
