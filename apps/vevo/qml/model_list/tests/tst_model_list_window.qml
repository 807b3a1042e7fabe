// The model list window over a real model library context holding one registered copy of the
// sample character: the first model selected on opening, the favourite star, the download
// overlay, the menu's opening of the models folder, registering a model through the "+" tile and
// saving a new name, the cards' names after the marketplace tab, the folders that tell copies of
// one model apart, and the word on a model registered without its moc file.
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

        // The model tiles of the grid, in the order of the list.
        function tiles() {
            const grid = findChild(listWindow.contentItem, "modelGrid")
            const found = []
            const children = grid.contentItem.children
            for (let i = 0; i < children.length; ++i)
                if (children[i].objectName === "modelTile")
                    found.push(children[i])
            return found.sort((a, b) => a.index - b.index)
        }
        function textOf(tile, name) {
            return findChild(tile, name)
        }
        // Registers the copy at `source` through the "+" tile and the file dialog.
        function registerThroughTheTile(source) {
            const grid = findChild(listWindow.contentItem, "modelGrid")
            const count = grid.count
            desktop.answerOpenDialog(source)
            mouseClick(findChild(listWindow.contentItem, "registerTile"))
            tryCompare(grid, "count", count + 1, 30000)
        }
        function unregisterFolders(folders) {
            const grid = findChild(listWindow.contentItem, "modelGrid")
            const count = grid.count
            for (let row = grid.count - 1; row >= 0; --row) {
                const src = decodeURIComponent(String(modelContext.list.get(row).modelSrc))
                if (folders.some(folder => src.indexOf("/models/" + folder + "/") >= 0))
                    modelContext.unregisterModel(String(modelContext.list.get(row).modelSrc))
            }
            tryCompare(grid, "count", count - folders.length)
        }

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

        // Back from the marketplace tab, every card shows its name laid out whole, as before.
        function test_the_cards_keep_their_names_after_the_marketplace_tab() {
            const grid = findChild(listWindow.contentItem, "modelGrid")
            mouseClick(findChild(listWindow.contentItem, "marketTab"))
            tryVerify(() => findChild(listWindow.contentItem, "modelMarketplace").visible)
            mouseClick(findChild(listWindow.contentItem, "modelTab"))
            tryVerify(() => grid.visible)
            waitForRendering(grid)
            const shown = tiles()
            verify(shown.length > 0)
            for (const tile of shown) {
                const name = textOf(tile, "modelName")
                verify(tile.width > 0 && name.width > 0, tile.name + ": " + tile.width + ", " + name.width)
                verify(!name.truncated && name.paintedWidth > 0, tile.name + " is cut: " + name.paintedWidth)
            }
        }

        // Two copies of the character carry one name in their model files: their cards tell them
        // apart by their folders, shown whole under the name.
        function test_copies_of_one_model_show_their_folders() {
            const folders = ["fox copy", "fox other"]
            for (const folder of folders)
                registerThroughTheTile(desktop.sampleCopy(folder))
            const copies = tiles().filter(tile => folders.indexOf(textOf(tile, "modelFolder").text) >= 0)
            compare(copies.length, 2)
            compare(copies[0].name, copies[1].name)
            verify(textOf(copies[0], "modelFolder").text !== textOf(copies[1], "modelFolder").text)
            for (const tile of copies) {
                const folder = textOf(tile, "modelFolder")
                verify(folder.visible && folder.paintedWidth > 0 && !folder.truncated, folder.text)
                verify(folder.y >= textOf(tile, "modelName").y + textOf(tile, "modelName").height,
                       "the folder is not under the name")
            }
            unregisterFolders(folders)
        }

        // A model whose folder lacks the moc file that its model file names is registered, and
        // the window says at once which file is missing.
        function test_registering_a_model_without_its_moc_names_the_missing_file() {
            const before = desktop.messages().length
            registerThroughTheTile(desktop.sampleCopyWithoutMoc("fox without moc"))
            tryVerify(() => desktop.messages().length > before, 10000)
            const message = desktop.messages()[before]
            verify(/\/models\/fox without moc\/[^\/]+\.moc3/.test(message), message)
            verify(tiles().some(tile => textOf(tile, "modelFolder").text === "fox without moc"))
            unregisterFolders(["fox without moc"])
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
