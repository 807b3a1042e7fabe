// The preview window of a captured frame; however it closes, the capture leaves the image
// provider.
import QtQuick
import QtQuick.Window
import "../controls"

Window {
    id: window

    property var mainContext: null
    property string path: ""

    title: qsTr("スクリーンショットプレビュー")
    width: 400
    height: 520
    minimumWidth: 400
    minimumHeight: 520
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    color: SLStyle.backgroundColor

    onClosing: {
        if (mainContext)
            mainContext.removeCaptureImage(path)
        path = ""
    }

    Screenshot {
        id: screenshot
        objectName: "screenshot"
        anchors.fill: parent
        mainContext: window.mainContext
        path: window.path
        onCloseRequested: window.close()
    }
}
