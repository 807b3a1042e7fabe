// The screenshot preview's behaviour over a stored capture of the main context: copy or save the
// cropped part.
import QtQuick

ScreenshotForm {
    id: root

    // The window's main context, which keeps the capture.
    property var mainContext: null
    // The capture's id in the image provider; empty for none.
    property string path: ""

    signal closeRequested

    imageSource: path !== "" ? "image://ruvadovi/" + path : ""
    saveButton.enabled: path !== ""
    copyButton.enabled: path !== "" && !copyTip.visible

    function copy() {
        const copied = mainContext && mainContext.copyCaptureImage(path, cropper.cropX, cropper.cropY,
                                                                   cropper.cropW, cropper.cropH)
        copyTip.show(copied ? qsTr("コピーしました") : qsTr("コピーに失敗しました"), 1000)
    }

    function save() {
        if (mainContext)
            mainContext.saveCaptureImage(path, cropper.cropX, cropper.cropY, cropper.cropW, cropper.cropH)
        closeRequested()
    }

    Component.onCompleted: {
        copyButton.clicked.connect(copy)
        saveButton.clicked.connect(save)
        cancelButton.clicked.connect(closeRequested)
    }
}
