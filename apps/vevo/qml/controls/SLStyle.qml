// The application's colours and sizes, shared by every window.
pragma Singleton
import QtQuick

QtObject {
    readonly property color backgroundColor: "#1f2023"
    readonly property color cardColor: "#2a2c30"
    readonly property color cardFrameColor: "#3b3e44"
    readonly property color controlColor: "#44474e"
    readonly property color controlPressedColor: "#565a62"
    readonly property color accentColor: "#4c8dff"
    readonly property color textColor: "#e6e8eb"
    readonly property color noteTextColor: "#9ba1a8"
    // A link's state: off, waiting for its peer, receiving; and a button whose link runs.
    readonly property color disconnectedColor: "#9ba1a8"
    readonly property color waitingColor: "#f0b429"
    readonly property color connectedColor: "#3ecf8e"
    readonly property color runningColor: "#d9534f"
    readonly property color errorTextColor: "#ff6b6b"
    // The flags of the tool windows: a tool window belongs to the main window it is opened from
    // (its transient parent), and the window manager keeps it above that window, as desktop tools
    // stay above their document; a plain window would be buried by any click on the main window.
    readonly property int windowFlags: Qt.Tool
    // The main windows' and dialogs' flags; the stay-on-top option adds its hint to both.
    property int mainWindowFlags: Qt.Window
    property int dialogFlags: Qt.Dialog
    readonly property int mainWindowMinimumWidth: 720
    readonly property int mainWindowMinimumHeight: 480
    // The drawn frame and title bar of the main windows.
    readonly property color titleBarColor: "#2b2d31"
    readonly property color frameColor: "#80808080"
    readonly property color lightThemeColor: "#8fb8ff"
    readonly property int fontSmall: 12
    readonly property int fontNormal: 14
    readonly property int fontExtraBig: 20
}
