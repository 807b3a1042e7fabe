// The model list window over a real model library context holding one registered copy of the
// sample character: the first model selected on opening, the favourite star, the download
// overlay, the menu's opening of the models folder and saving a new name.
import QtQuick
import QtTest
import ".."

Item {
    width: 100
    height: 100

ModelListWindow {
    id: listWindow

    context: modelContext
    visible: true

    // Inside the window, so that clicks reach it.
    TestCase {
        name: "ModelListWindow"
        when: windowShown

        function init() {
            listWindow.requestActivate()
            tryCompare(listWindow, "active", true)
            tryCompare(listWindow, "selectedRow", 0)
        }

        // The marketplace tab swaps the library for the marketplace page and back.
        function test_market_tab_shows_the_marketplace_page() {
            const page = findChild(listWindow.contentItem, "modelMarketplace")
            const grid = findChild(listWindow.contentItem, "modelGrid")
            verify(!page.visible)
            mouseClick(findChild(listWindow.contentItem, "marketTab"))
            tryVerify(() => page.visible)
            verify(!grid.visible)
            verify(!page.itemPage)
            mouseClick(findChild(listWindow.contentItem, "modelTab"))
            tryVerify(() => grid.visible)
            verify(!page.visible)
        }

        function test_opening_selects_the_first_model() {
            listWindow.hide()
            listWindow.selectedRow = -1
            listWindow.show()
            tryCompare(listWindow, "selectedRow", 0)
            compare(findChild(listWindow.contentItem, "modelGrid").count, 1)
            compare(findChild(listWindow.contentItem, "nameField").text, modelContext.list.get(0).name)
            verify(listWindow.installedSelected)
        }

        function test_star_toggles_the_favourite() {
            const before = modelContext.list.get(0).favorite
            mouseClick(findChild(listWindow.contentItem, "favoriteButton"))
            tryVerify(() => modelContext.list.get(0).favorite === !before)
            mouseClick(findChild(listWindow.contentItem, "favoriteButton"))
            tryVerify(() => modelContext.list.get(0).favorite === before)
        }

        function test_overlay_shows_the_batch_progress() {
            const overlay = findChild(listWindow.contentItem, "downloadOverlay")
            verify(!overlay.visible)
            modelContext.busy = true
            modelContext.progress = 0.5
            verify(overlay.visible)
            modelContext.busy = false
            modelContext.progress = 0
            verify(!overlay.visible)
        }

        function test_the_menu_opens_the_models_folder() {
            const entry = findChild(listWindow, "openModelFolderItem")
            verify(entry)
            entry.triggered()
            const opened = desktop.openedFolders()
            compare(opened.length, 1)
            verify(opened[0].startsWith("file:///") && opened[0].endsWith("/models"), opened[0])
        }

        function test_save_writes_the_name() {
            // Typed with real keys: the name stays when the Save button takes the focus.
            const field = findChild(listWindow.contentItem, "nameField")
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            keySequence(StandardKey.SelectAll)
            for (const c of "Renamed fox")
                keyClick(c)
            mouseClick(findChild(listWindow.contentItem, "saveButton"))
            tryVerify(() => modelContext.list.get(0).name === "Renamed fox")
            compare(listWindow.selectedRow, 0)
        }
    }
}
}
