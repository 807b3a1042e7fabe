// The window settings that several windows share, kept in the application's settings file under
// their own groups. The main window's size is its content size, without frame and title bar.
pragma Singleton
import QtQuick
import Qt.labs.settings

QtObject {
    // The one model editor export dialog of the run (not stored): a new export replaces it.
    property var vantorCopyDialog: null

    readonly property Settings mainWindow: Settings {
        id: mainWindowSettings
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

        // A size of 0 or less cannot be right (a file edited by hand or cut short): it takes its
        // default, as if it had never been stored.
        Component.onCompleted: {
            const defaults = { width: 1440, height: 810, renderWidth: 1920, renderHeight: 1080,
                               printDpi: 300, printWidthMm: 297, printHeightMm: 210 }
            for (const key in defaults) {
                if (!(mainWindowSettings[key] > 0))
                    mainWindowSettings[key] = defaults[key]
            }
        }
    }

    readonly property Settings parameterWindow: Settings {
        category: "parameterWindow"
        property bool visibleTutorialVideo: true
        property bool visibleSourceValue: true
        property bool displayBased: true
        property int displayIndex: 0
        // The categories and the source parameter ids whose panels the user folded.
        property var foldedCategories: []
        property var foldedParameters: []
    }

    readonly property Settings cameraWindow: Settings {
        category: "cameraWindow"
        // Whether the camera window still tells about the camera's sampling rate.
        property bool samplingNotice: true
    }

    // A stored list as a list: the store gives back one entry as a plain string and an empty list
    // as nothing.
    function storedList(value) {
        if (value === undefined || value === null || value === "")
            return []
        return typeof value === "string" ? [value] : Array.from(value)
    }
    // Whether `key` is among the folded entries of the parameter window's list `listName`.
    function isFolded(listName, key) {
        return storedList(parameterWindow[listName]).indexOf(key) >= 0
    }
    function setFolded(listName, key, folded) {
        const list = storedList(parameterWindow[listName])
        const at = list.indexOf(key)
        if (folded === (at >= 0))
            return
        if (folded)
            list.push(key)
        else
            list.splice(at, 1)
        parameterWindow[listName] = list
    }
}
