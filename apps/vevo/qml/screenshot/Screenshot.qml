// The screenshot preview's behaviour over a stored capture of the main context: copy or save the
// cropped part.
import QtQuick
import QtQuick.Window

ScreenshotForm {
    id: root

    // The window's main context, which keeps the capture.
    property var mainContext: null
    // The capture's id in the image provider; empty for none.
    property string path: ""

    // The screenshot help page, made on first use.
    property var helpWindow: null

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

    function openHelp() {
        if (!helpWindow) {
            const component = Qt.createComponent(Qt.resolvedUrl("../about/HelpWindow.qml"))
            helpWindow = component.createObject(root.Window.window,
                                                { type: "screenshot", headerText: qsTr("スクリーンショット") })
            if (!helpWindow) {
                console.warn("Failed to open the help window:", component.errorString())
                return
            }
        }
        if (!helpWindow.visible) {
            helpWindow.x = Screen.virtualX + (Screen.width - helpWindow.width) / 2
            helpWindow.y = Screen.virtualY + (Screen.height - helpWindow.height) / 2
        }
        helpWindow.show()
        helpWindow.raise()
    }

    Component.onCompleted: {
        helpButton.clicked.connect(openHelp)
        copyButton.clicked.connect(copy)
        saveButton.clicked.connect(save)
        cancelButton.clicked.connect(closeRequested)
    }
}
