// The item list window over a real item library context whose hub's current scene holds the
// sample character: kinds, marks and search; each kind's remembered selection; the property
// editor's rules and saving; removal; the download overlay; and an item placed through the
// window appearing in the scene, after which the scene object list is asked for; and the file
// dialog of the "+" tile, which offers no file name of its own.
import QtQuick
import QtTest
import ".."

Item {
    width: 100
    height: 100

    QtObject {
        id: view
        property var mainContext: null
        property var opened: []
        function openWindow(key, properties) { opened = opened.concat([key]); return null }
    }

    ItemListWindow {
        id: itemWindow

        context: itemContext
        mainView: view
        visible: true

        TestCase {
            name: "ItemListWindow"
            when: windowShown

            property string still: ""
            property string animated: ""

            function initTestCase() {
                still = library.add("Sun.png")
                library.add("moon.png")
                animated = library.add("spin.gif")
            }
            function init() {
                itemWindow.requestActivate()
                tryCompare(itemWindow, "active", true)
                findChild(itemWindow.contentItem, "searchField").text = ""
            }
            function tiles() {
                const shown = []
                const repeater = findChild(itemWindow.contentItem, "itemRepeater")
                for (let i = 0; i < repeater.count; ++i) {
                    if (repeater.itemAt(i).visible)
                        shown.push(repeater.itemAt(i).name)
                }
                return shown.sort()
            }
            function tileOf(name) {
                const repeater = findChild(itemWindow.contentItem, "itemRepeater")
                for (let i = 0; i < repeater.count; ++i) {
                    if (repeater.itemAt(i).name === name)
                        return repeater.itemAt(i)
                }
                return null
            }
            function showKind(tab) {
                mouseClick(findChild(itemWindow.contentItem, tab))
            }

            function test_kinds_marks_and_search() {
                itemContext.hasNewStillItem = true
                const stillTab = findChild(itemWindow.contentItem, "stillTab")
                verify(stillTab.text.endsWith("●"))
                showKind("stillTab")
                compare(itemWindow.kind, "still")
                verify(!itemContext.hasNewStillItem)
                verify(!stillTab.text.endsWith("●"))
                compare(tiles(), ["Sun.png", "moon.png"])
                verify(findChild(itemWindow.contentItem, "registerFileButton").visible)
                verify(!findChild(itemWindow.contentItem, "registerFolderButton").visible)
                // The search ignores case and surrounding blanks.
                findChild(itemWindow.contentItem, "searchField").text = "  SU "
                compare(tiles(), ["Sun.png"])
                findChild(itemWindow.contentItem, "searchField").text = ""
                showKind("animatedTab")
                compare(tiles().length, 1)
                verify(findChild(itemWindow.contentItem, "registerFolderButton").visible)
                showKind("tavrinTab")
                compare(tiles(), [])
                // Chosen by the window itself, the kind's tab follows.
                itemWindow.showKind("still")
                compare(findChild(itemWindow.contentItem, "kindTabs").currentIndex, 2)
            }

            // The dialog opens in a folder that exists, with the file name left to the user: a
            // start folder that is not there (a home without a desktop) is not offered as a name.
            function test_the_register_dialog_offers_no_file_name() {
                showKind("stillTab")
                library.readNextDialog()
                mouseClick(findChild(itemWindow.contentItem, "registerFileButton"))
                tryVerify(() => library.dialogRead(), 10000)
                compare(library.dialog().name, "")
                verify(library.dialog().folder.length > 0)
            }

            function test_each_kind_remembers_its_item() {
                showKind("stillTab")
                mouseClick(tileOf("moon.png"))
                compare(itemWindow.selected.name, "moon.png")
                showKind("tavrinTab")
                compare(itemWindow.selected, null)
                verify(!findChild(itemWindow.contentItem, "addButton").enabled)
                showKind("stillTab")
                compare(itemWindow.selected.name, "moon.png")
                compare(findChild(itemWindow.contentItem, "nameField").text, "moon.png")
            }

            function test_editor_rules_and_saving() {
                showKind("animatedTab")
                mouseClick(tileOf("spin.gif"))
                const fps = findChild(itemWindow.contentItem, "fpsField")
                verify(fps.visible)
                fps.text = "0"
                fps.editingFinished()
                compare(fps.text, "1")
                fps.text = "x"
                fps.editingFinished()
                compare(fps.text, String(itemWindow.selected.fps))
                fps.text = "24"
                const percent = findChild(itemWindow.contentItem, "smoothingField")
                percent.text = "250"
                percent.editingFinished()
                compare(findChild(itemWindow.contentItem, "smoothingSlider").value, 1)
                percent.text = "30"
                percent.editingFinished()
                findChild(itemWindow.contentItem, "nameField").text = "Spinner"
                mouseClick(findChild(itemWindow.contentItem, "saveButton"))
                const row = itemContext.list.itemIndex(animated)
                const entry = itemContext.list.get(row)
                compare(entry.name, "Spinner")
                compare(entry.fps, 24)
                fuzzyCompare(entry.effectorWeight, 0.7, 0.0001)
                compare(itemWindow.selected.name, "Spinner")
                // An empty name cannot be saved; still pictures have no frame rate.
                findChild(itemWindow.contentItem, "nameField").text = ""
                verify(!findChild(itemWindow.contentItem, "saveButton").enabled)
                showKind("stillTab")
                mouseClick(tileOf("Sun.png"))
                verify(!fps.visible)
            }

            function test_overlay_shows_the_batch_progress() {
                const overlay = findChild(itemWindow.contentItem, "downloadOverlay")
                verify(!overlay.visible)
                itemContext.busy = true
                itemContext.progress = 0.25
                verify(overlay.visible)
                compare(findChild(itemWindow.contentItem, "progressText").text, "25%")
                itemContext.busy = false
                itemContext.progress = 0
                verify(!overlay.visible)
            }

            function test_placed_item_shows_in_the_scene() {
                showKind("stillTab")
                mouseClick(tileOf("Sun.png"))
                const before = library.sceneItemCount()
                view.opened = []
                mouseClick(findChild(itemWindow.contentItem, "addButton"))
                compare(library.sceneItemCount(), before + 1)
                compare(view.opened, ["sceneObject"])
                // A double click places as well.
                mouseDoubleClickSequence(tileOf("Sun.png"))
                compare(library.sceneItemCount(), before + 2)
            }

            function test_loaded_settings_are_offered_for_saving() {
                showKind("stillTab")
                mouseClick(tileOf("Sun.png"))
                const path = String(itemWindow.selected.path)
                const row = itemContext.list.itemIndex(path)
                itemContext.list.setData(itemContext.list.index(row, 0), "kept description", 261)
                itemContext.itemLoaded()
                const dialog = findChild(itemWindow, "saveLoadedDialog")
                tryCompare(dialog, "opened", true)
                dialog.accept()
                tryCompare(dialog, "visible", false)
                verify(library.savedDocument(path).indexOf("kept description") >= 0)
            }

            function test_z_removal_asks_first() {
                showKind("stillTab")
                const tile = tileOf("moon.png")
                mouseClick(findChild(tile, "removeButton"))
                const dialog = findChild(itemWindow, "removeDialog")
                tryCompare(dialog, "opened", true)
                dialog.accept()
                tryCompare(itemWindow, "kind", "still")
                tryVerify(() => tiles().indexOf("moon.png") < 0)
                compare(itemContext.list.itemIndex(still) >= 0, true)
            }
        }
    }
}
