// The options window of a main window: made once from its extra menu, hidden on close.
import QtQuick
import QtQuick.Window
import "../controls"

Window {
    id: window

    property var mainWindow: null
    property bool screenshotStart: false
    property var mainCtx: null

    title: qsTr("オプション")
    width: 760
    height: 560
    minimumWidth: 720
    flags: Qt.platform.os === "windows" ? Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
                                          | Qt.WindowCloseButtonHint : SLStyle.dialogFlags
    color: SLStyle.backgroundColor

    AppOption {
        id: option
        objectName: "appOption"
        anchors.fill: parent
        mainWindow: window.mainWindow
        screenshotStart: window.screenshotStart
        mainCtx: window.mainCtx
    }
}
