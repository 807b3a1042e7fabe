// What the main view does about updates: it opens the update window from the menu, and by itself
// when the tool reports a newer version that the user did not skip; it keeps the skipped version
// and quits for an update.
import QtQuick
import Qt.labs.settings
import SLContext 1.0

QtObject {
    id: offer

    // The main view: its window opener, main context and quit.
    property var mainView: null
    readonly property var context: VevoGui.updaterContext ?? null
    readonly property bool available: !!context && context.latestVersionAvailable

    property Settings settings: Settings {
        category: "updateWindow"
        property string skipVersion: ""
    }

    // The update window once made, and whether it shows.
    property var window: null
    readonly property bool showing: !!window && window.visible
    // The offer has looked, once the main window showed, whether to open the window by itself.
    property bool looked: false

    function open() {
        if (!mainView)
            return null
        const made = !!mainView.windows["update"]
        const window = mainView.openWindow("update", { context: context,
                                                       versionUpdateEnabled: VevoGui.versionUpdateEnabled ?? false })
        if (window)
            offer.window = window
        if (window && !made) {
            window.skipButtonClicked.connect(() => {
                settings.skipVersion = context ? context.latestVersion : ""
                window.close()
            })
            window.updateButtonClicked.connect(() => {
                const mainContext = mainView.mainContext
                if (mainContext && mainContext.maintenanceTool)
                    mainContext.maintenanceTool.setupUpdate()
                if (mainContext)
                    mainContext.quit()
            })
        }
        return window
    }
    // The main window is on the screen. A window made for it while it is still being built (an
    // update found during the first sign-in) would become a part of it: placed outside it, never
    // drawn, and modal over the whole program.
    readonly property bool mainWindowShown: !!mainView && !!mainView.mainWindow && mainView.mainWindow.visible

    function offerIfNew() {
        if (available && mainWindowShown && settings.skipVersion !== context.latestVersion)
            open()
        if (mainWindowShown)
            looked = true
    }
    onAvailableChanged: offerIfNew()
    onMainWindowShownChanged: Qt.callLater(offerIfNew)
    Component.onCompleted: offerIfNew()
}
