// The title centred with the recording time beside it, and three round window buttons on the
// left whose symbols show while the pointer is over them.
import QtQuick
import "../controls"

SLTitleBarContents {
    id: contents

    // A disabled button, or any while the window is inactive and not hovered, takes this colour.
    readonly property color idleButtonColor: Qt.tint(barColor, "#1affffff")

    Row {
        id: buttons
        objectName: "windowButtons"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 8

        Repeater {
            model: [
                { name: "close", colour: "#fe5e56", symbol: "×" },
                { name: "minimize", colour: "#febc2e", symbol: "−" },
                { name: "fullScreen", colour: "#26c740", symbol: "+" },
            ]
            delegate: Rectangle {
                id: windowButton
                required property var modelData
                readonly property bool usable: modelData.name !== "fullScreen" || contents.fullScreenEnabled
                objectName: modelData.name + "Button"
                width: 12
                height: 12
                radius: 6
                color: !windowButton.usable || (!contents.windowActive && !hover.hovered) ? contents.idleButtonColor
                                                                                : modelData.colour
                Text {
                    anchors.centerIn: parent
                    visible: hover.hovered && windowButton.usable
                    text: windowButton.modelData.symbol
                    font.pixelSize: 10
                    font.bold: true
                    color: "#80000000"
                }
                TapHandler {
                    enabled: windowButton.usable
                    onTapped: {
                        if (windowButton.modelData.name === "close")
                            contents.closeClicked()
                        else if (windowButton.modelData.name === "minimize")
                            contents.minimizeClicked()
                        else
                            contents.fullScreenClicked()
                    }
                }
            }
        }
        HoverHandler { id: hover }
    }

    Row {
        anchors.centerIn: parent
        spacing: 8
        Text {
            text: contents.title
            color: SLStyle.textColor
            opacity: contents.windowActive ? 1 : 0.7
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
            width: Math.min(implicitWidth, contents.width - 200)
        }
        Text {
            objectName: "recordingIndicator"
            visible: contents.recording
            text: contents.recordingText
            color: SLStyle.runningColor
            font.pixelSize: 13
            font.bold: true
        }
    }
}
