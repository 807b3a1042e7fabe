// The phone link's settings window ("モバイル接続"), opened from the tracking menu of a scene
// window; its title names that window's current model.
import QtQuick
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The scene window's main context (for the title); may be null.
    property var mainCtx: null
    readonly property string modelName: mainCtx ? mainCtx.modelName : ""

    objectName: "mobileSettingsWindow"
    minimumWidth: 406
    minimumHeight: 450
    width: 406
    height: 560
    title: modelName.length > 0 ? qsTr("モバイル接続 【%1】").arg(modelName) : qsTr("モバイル接続")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    MouseArea {
        anchors.fill: parent
        onClicked: settings.forceActiveFocus()
    }
    MobileSettings {
        id: settings
        objectName: "mobileSettings"
        anchors.fill: parent
        onHelpRequested: (type, header) => help.open(window, type, header)
    }
    HelpOpener {
        id: help
    }
}
