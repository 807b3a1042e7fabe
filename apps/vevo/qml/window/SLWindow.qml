// A frameless, transparent top-level window that draws its own rounded frame and title bar. The
// children go into the content area below the title bar; full screen drops frame and title bar.
import QtQuick
import QtQuick.Window
import "../controls"

Window {
    id: window

    default property alias content: contentArea.data
    property alias contentArea: contentArea
    property alias titleBar: titleBarContents
    property bool recording: false
    // Minimum and maximum stay at the current size while set.
    property bool sizeFixed: false
    readonly property bool fullScreen: visibility === Window.FullScreen
    readonly property int frameWidth: fullScreen ? 0 : 1
    readonly property int titleBarHeight: fullScreen ? 0 : 28
    readonly property int radius: fullScreen ? 0 : 9
    readonly property color barColor: active ? SLStyle.titleBarColor
                                             : Qt.tint(SLStyle.titleBarColor, "#1a808080")

    // The close button's request; the window decides in onClosing whether to close.
    signal closeButtonClicked()
    // True while the close button's request is being served, for those who tell what closed it.
    property bool closingByButton: false

    flags: SLStyle.mainWindowFlags | Qt.FramelessWindowHint | Qt.NoDropShadowWindowHint
    color: "transparent"
    minimumWidth: sizeFixed ? width : SLStyle.mainWindowMinimumWidth
    minimumHeight: sizeFixed ? height : SLStyle.mainWindowMinimumHeight
    maximumWidth: sizeFixed ? width : 16777215
    maximumHeight: sizeFixed ? height : 16777215

    onCloseButtonClicked: {
        closingByButton = true
        close()
        closingByButton = false
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        radius: window.fullScreen ? 0 : window.radius + 1
        color: "transparent"
        border.width: window.frameWidth
        border.color: SLStyle.frameColor
    }

    Item {
        id: inside
        anchors { fill: parent; margins: window.frameWidth }

        SLTitleBarBackground {
            id: titleBarBackground
            objectName: "titleBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: window.titleBarHeight
            visible: !window.fullScreen
            radius: window.radius
            color: window.barColor

            SLTitleBarContentsMac {
                id: titleBarContents
                anchors.fill: parent
                title: window.title
                windowActive: window.active
                recording: window.recording
                barColor: window.barColor
                fullScreenEnabled: !window.sizeFixed
                fullScreen: window.fullScreen
                onCloseClicked: window.closeButtonClicked()
                onMinimizeClicked: window.showMinimized()
                onFullScreenClicked: {
                    if (window.visibility === Window.Maximized || window.fullScreen)
                        window.showNormal()
                    else
                        window.showFullScreen()
                }
            }
        }

        Item {
            id: contentArea
            objectName: "contentArea"
            anchors { left: parent.left; right: parent.right; top: titleBarBackground.bottom; bottom: parent.bottom }
            clip: true
        }
    }

    // The system resizes a framed window on macOS; elsewhere the drawn edges do.
    BorderMouseArea {
        anchors.fill: parent
        visible: Qt.platform.os !== "osx" && !window.fullScreen && !window.sizeFixed
    }
}
