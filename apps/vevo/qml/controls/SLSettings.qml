// The window settings that several windows share, kept in the application's settings file under
// their own groups. The main window's size is its content size, without frame and title bar.
pragma Singleton
import QtQuick
import Qt.labs.settings

QtObject {
    readonly property Settings mainWindow: Settings {
        category: "mainWindow"
        property int width: 1440
        property int height: 810
        property bool sizeFixed: false
        property bool browseNotice: true
        property bool resetModelNotice: true
        property bool renderSizeFixed: false
        property int renderWidth: 1920
        property int renderHeight: 1080
        property bool renderSizeFromPrint: false
        property bool usingPrintPresets: true
        property int printDpi: 300
        property int printWidthMm: 297
        property int printHeightMm: 210
    }

    readonly property Settings cameraWindow: Settings {
        category: "cameraWindow"
        // Whether the camera window still tells about the camera's sampling rate.
        property bool samplingNotice: true
    }
}
