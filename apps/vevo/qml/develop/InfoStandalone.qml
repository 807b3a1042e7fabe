import QtQuick
import QtQuick.Controls

// The application, the platform, the graphics interface in use and every font family.
Item {
    id: info

    // By the graphics interface's value: the interfaces on QRhi share their values with the plain ones.
    readonly property var graphicsNames: ({
        0: "Unknown", 1: "Software", 2: "OpenVG", 3: "OpenGL on QRhi", 4: "D3D11 on QRhi",
        5: "Vulkan on QRhi", 6: "Metal on QRhi", 7: "Null", 8: "Direct3D 12"
    })

    Column {
        id: texts
        width: parent.width
        Label { text: "application: " + Qt.application.name }
        Label { text: "version: " + Qt.application.version }
        Label { text: "organization: " + Qt.application.organization }
        Label { text: "os: " + Qt.platform.os }
        Label { text: info.graphicsNames[info.GraphicsInfo.api] ?? "Unknown API(search Qt api)" }
        Label { text: "font: " + Qt.application.font }
        Label { text: "ui lang: " + Qt.uiLanguage }
    }

    ListView {
        anchors.top: texts.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: Qt.fontFamilies()
        delegate: Label {
            required property string modelData
            height: 40
            text: modelData
            font.family: modelData
        }
    }
}
