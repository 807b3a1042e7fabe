// The model list window over a real model library context holding one registered copy of the
// sample character: the first model selected on opening, the favourite star, the download
// overlay, the menu's opening of the models folder, registering a model through the "+" tile and
// saving a new name.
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

        // Names whose URLs percent-encode them: each registered model is the one selected, so that
        // an "Add" made at once adds it. Chosen in the file dialog through the "+" tile; a name
        // with '"' goes the same way from the choice on, since the dialog's name field reads
        // quotes as a list of names. The copies go again afterwards.
        function test_registering_selects_the_registered_model() {
            const grid = findChild(listWindow.contentItem, "modelGrid")
            const chosen = ["fox 100%", "fox %22"]
            const names = chosen.concat(["fox \"quoted\""])
            for (const name of names) {
                const source = desktop.sampleCopy(name)
                const count = grid.count
                if (chosen.indexOf(name) >= 0) {
                    desktop.answerOpenDialog(source)
                    mouseClick(findChild(listWindow.contentItem, "registerTile"))
                } else {
                    listWindow.registerChosen(source)
                }
                tryCompare(grid, "count", count + 1, 30000)
                const src = decodeURIComponent(String(listWindow.selected.modelSrc))
                verify(src.endsWith("/" + name + "/" + name + ".model3.json"), name + " selected, not " + src)
                compare(findChild(listWindow.contentItem, "nameField").text, listWindow.selected.name)
            }
            for (let row = grid.count - 1; row >= 0; --row) {
                const src = String(modelContext.list.get(row).modelSrc)
                if (names.some(name => decodeURIComponent(src).endsWith("/" + name + ".model3.json")))
                    modelContext.unregisterModel(src)
            }
            tryCompare(grid, "count", 1)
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
