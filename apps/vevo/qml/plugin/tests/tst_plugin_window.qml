// The plug-in window over the real plug-in context: the port field's rules and the disabled
// header while listening, approval before the first enabling, the launch states, removal, and the
// folded catalogue with its "new" mark; end to end, the sample plug-in connecting and approved
// through the popup, the online stand-in's catalogue with its update and "new" marks, and the
// folders the buttons open.
import QtQuick
import QtQuick.Controls.Basic
import QtTest
import SLContext 1.0
import ".."

Item {
    id: root

    width: 100
    height: 100

    readonly property var context: VevoGui.apiPluginContext

    Component { id: windowComponent; ApiPluginWindow {} }

    TestCase {
        name: "ApiPluginWindow"
        when: windowShown

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const children = item.children ?? []
            for (let i = 0; i < children.length; ++i) {
                const found = find(children[i], name)
                if (found)
                    return found
            }
            if (item.contentItem && item.contentItem !== item) {
                const inner = find(item.contentItem, name)
                if (inner)
                    return inner
            }
            return null
        }

        // What the window does next takes frames or other programs: on a loaded machine those
        // come late, so every wait is for what it checks, up to a minute.
        readonly property int loaded: 60000

        // The first row of a list once it holds count rows and shows the first: the list's
        // delegates are made when it is laid out, after its count has changed.
        function firstRow(list, count) {
            tryVerify(() => list.count === count && !!list.itemAtIndex(0), loaded, "the first row is shown")
            return list.itemAtIndex(0)
        }

        function makeWindow() {
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            window.show()
            verify(waitForRendering(window.contentItem, loaded))
            return window
        }

        function cleanup() {
            context.listening = false
            context.port = 22022
            if (context.list.rowCount() > 0)
                context.list.removeRows(0, context.list.rowCount())
        }

        function test_portField_data() {
            return [
                { tag: "emptied", text: "", expected: 22022 },
                { tag: "above the range", text: "99999", expected: 65535, shown: "65535" },
                { tag: "a port", text: "23456", expected: 23456, shown: "23456" },
            ]
        }
        function test_portField(data) {
            const window = makeWindow()
            const field = find(window.contentItem, "portField")
            field.forceActiveFocus()
            field.text = "1"
            field.text = data.text
            compare(context.port, data.expected)
            if (data.shown !== undefined)
                compare(field.text, data.shown)
            context.port = 23000
            mouseClick(find(window.contentItem, "resetButton"))
            compare(context.port, 22022)
        }

        function test_theHeaderIsLockedWhileListening() {
            const window = makeWindow()
            const field = find(window.contentItem, "portField")
            const reset = find(window.contentItem, "resetButton")
            context.port = 0 // any free port
            mouseClick(find(window.contentItem, "listeningSwitch"))
            tryVerify(() => context.listening, loaded)
            verify(!field.enabled)
            verify(!reset.enabled)
            mouseClick(find(window.contentItem, "listeningSwitch"))
            tryVerify(() => !context.listening, loaded)
            verify(field.enabled)
        }

        function test_aPluginIsApprovedBeforeItIsEnabled() {
            plugins.add("first", false)
            const window = makeWindow()
            const list = find(window.contentItem, "pluginList")
            const row = firstRow(list, 1)
            verify(row)
            verify(row)
            const enable = find(row, "enableSwitch")
            mouseClick(enable)
            tryVerify(() => !!findPopup(window) && findPopup(window).opened, loaded)
            verify(!enable.checked)
            mouseClick(find(findPopup(window).contentItem, "approvalConfirm"))
            tryVerify(() => enable.checked, loaded)
            // Approved now: the switch toggles directly.
            mouseClick(enable)
            tryVerify(() => !enable.checked, loaded)
            verify(!findPopup(window).opened)
        }

        function findPopup(window) {
            for (let i = 0; i < window.data.length; ++i) {
                if (window.data[i].objectName === "approvalPopup")
                    return window.data[i]
            }
            return null
        }

        function test_aChangedProgramCannotBeLaunchedAndRowsAreRemoved() {
            plugins.add("changed", true)
            plugins.add("other", true)
            const window = makeWindow()
            const list = find(window.contentItem, "pluginList")
            const row = firstRow(list, 2)
            const launch = find(row, "launchButton")
            verify(launch.visible)
            verify(!launch.enabled)
            verify(find(row, "changedNotice").visible)
            verify(!find(row, "folderButton").enabled)
            mouseClick(find(row, "removeButton"))
            tryCompare(list, "count", 1, loaded)
            window.removeAll()
            tryCompare(list, "count", 0, loaded)
        }

        function test_aLaunchWaitsForTheConnectionAtMostTheCoolDown() {
            plugins.addProgram("tool")
            const window = makeWindow()
            const list = find(window.contentItem, "pluginList")
            const row = firstRow(list, 1)
            const launch = find(row, "launchButton")
            verify(launch.visible)
            verify(launch.enabled)
            verify(!find(row, "changedNotice").visible)
            mouseClick(launch)
            verify(!launch.enabled)
            plugins.setConnected("tool", true)
            tryVerify(() => launch.enabled, loaded)
            // A connected plug-in hears of its button; no cool-down follows.
            mouseClick(launch)
            verify(launch.enabled)
        }

        function test_theSamplePluginIsApprovedThroughThePopup() {
            const window = makeWindow()
            context.port = 0 // any free port
            mouseClick(find(window.contentItem, "listeningSwitch"))
            tryVerify(() => context.listening, loaded)
            plugins.startSample(context.port)
            const list = find(window.contentItem, "pluginList")
            tryVerify(() => plugins.sampleSaid("disabled"), loaded)
            const row = firstRow(list, 1)
            compare(row.model.pluginName, "Sample plug-in")
            compare(row.model.pluginDeveloper, "selvo VEVO tests")
            verify(row.model.pluginConnected)
            // It started itself: there is no program to launch.
            verify(!find(row, "launchButton").visible)
            const enable = find(row, "enableSwitch")
            mouseClick(enable)
            tryVerify(() => !!findPopup(window) && findPopup(window).opened, loaded)
            compare(find(findPopup(window).contentItem, "approvalName").text, "Sample plug-in")
            verify(!plugins.sampleSaid("enabled"))
            mouseClick(find(findPopup(window).contentItem, "approvalConfirm"))
            tryVerify(() => enable.checked, loaded)
            tryVerify(() => plugins.sampleSaid("enabled"), loaded)
            plugins.stopSample()
            tryVerify(() => !list.itemAtIndex(0).model.pluginConnected, loaded)
        }

        function test_aLaunchedSamplePluginEndsTheCoolDownByConnecting() {
            const window = makeWindow()
            context.port = 0 // any free port
            context.listening = true
            tryVerify(() => context.listening, loaded)
            plugins.addSampleProgram()
            const list = find(window.contentItem, "pluginList")
            const row = firstRow(list, 1)
            const launch = find(row, "launchButton")
            verify(launch.enabled)
            verify(!row.model.pluginConnected)
            mouseClick(launch)
            verify(!launch.enabled)
            // The row on screen once connected, which need not be the one clicked.
            const shown = () => list.itemAtIndex(0)
            tryVerify(() => !!shown() && shown().model.pluginConnected, loaded)
            // Connected within the cool-down: the button is usable at once.
            verify(find(shown(), "launchButton").enabled)
            plugins.stopSample()
        }

        function test_theStandInCatalogueOffersAnUpdateAndOpensFolders() {
            const window = makeWindow()
            const downloads = find(window.contentItem, "downloadList")
            plugins.fetchCatalogue()
            mouseClick(find(window.contentItem, "downloadsToggle"))
            verify(downloads.visible)
            const row = () => downloads.itemAtIndex(0)
            const button = name => find(row(), name)
            tryVerify(() => downloads.count === 1 && !!row() && row().model.pluginName === "Sample tool", loaded)
            // The row's details come with the plug-in's own information file, a second download,
            // which may make the row anew: each look is at the row on screen then.
            tryVerify(() => !!row() && row().model.developer === "selvo VEVO stand-in", loaded, "the developer")
            tryVerify(() => !!row() && row().model.version === "1.0", loaded, "the version")
            // Installed by an earlier run and newer now: update, open and remove, and the mark.
            verify(button("updateButton").visible)
            verify(button("newMark").visible)
            verify(!button("downloadButton").visible)
            verify(button("openButton").visible)

            plugins.clearOpenedFolders()
            mouseClick(button("updateButton"))
            // The fresh install shows its folder.
            tryVerify(() => plugins.openedFolders().length === 1, loaded)
            verify(plugins.openedFolders()[0].endsWith("/plugins/selvo_official_SampleTool"))
            tryVerify(() => !button("updateButton").visible, loaded)
            verify(!button("newMark").visible)
            mouseClick(button("openButton"))
            compare(plugins.openedFolders().length, 2)
            compare(plugins.openedFolders()[1], plugins.openedFolders()[0])

            mouseClick(button("downloadRemoveButton"))
            tryVerify(() => button("downloadButton").visible, loaded)
            verify(button("newMark").visible)
            verify(!button("openButton").visible)
            mouseClick(button("downloadButton"))
            tryVerify(() => button("openButton").visible, loaded)
            verify(!button("newMark").visible)
            verify(!button("updateButton").visible)

            // A registered program's folder button opens the folder that holds it.
            plugins.addProgram("tool")
            const list = find(window.contentItem, "pluginList")
            tryVerify(() => list.count === 1 && !!list.itemAtIndex(0), loaded)
            plugins.clearOpenedFolders()
            mouseClick(find(list.itemAtIndex(0), "folderButton"))
            compare(plugins.openedFolders(), [plugins.homeFolder()])
        }

        function test_theCatalogueIsFoldedAndMarksNewRows() {
            verify(plugins.catalogue())
            const window = makeWindow()
            const downloads = find(window.contentItem, "downloadList")
            verify(!downloads.visible)
            mouseClick(find(window.contentItem, "downloadsToggle"))
            verify(downloads.visible)
            const row = firstRow(downloads, 1)
            verify(find(row, "downloadButton").visible)
            verify(!find(row, "openButton").visible)
            verify(!find(row, "updateButton").visible)
        }
    }
}
