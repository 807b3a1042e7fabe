// The parameter settings window over a real context of the sample character ("mainContext"):
// its title and tabs, and a connection made through the add popup with its preview running.
import QtQuick
import QtTest
import SLContext 1.0
import "../.."
import "../../../controls"

Item {
    id: root

    // The program's main context, under a name the window's own property does not hide.
    readonly property var hubContext: mainContext

    width: 200
    height: 200

    ParameterSettingWindow {
        id: window
        mainContext: root.hubContext
        visible: true
    }

    Component {
        id: groupComponent
        SourceGroupPanel {}
    }
    Component {
        id: rowComponent
        SourceParameterPanel {}
    }

    TestCase {
        name: "ParameterWindow"
        when: windowShown

        function test_titleAndTabs() {
            verify(window.paramCtx !== null)
            compare(window.title, "パラメータ設定 【%1】".arg(window.paramCtx.modelName))
            // The general tab opens on its first connection, whose curve area takes the painter.
            tryVerify(() => window.paramCtx.currentDetailItem !== null, 5000)
            tryVerify(() => window.paramCtx.paintedItemParent !== null, 5000)
            const tabs = findChild(window.contentItem, "topTabs")
            const movementRow = findChild(window.contentItem, "movementRow")
            tabs.currentIndex = 0
            verify(movementRow.visible)
            tabs.currentIndex = 1
            verify(!movementRow.visible)
            tabs.currentIndex = 3
            verify(!findChild(window.contentItem, "searchToggle").enabled)
            window.showLipsyncSettings()
            compare(tabs.currentIndex, 3)
            tabs.currentIndex = 0
        }

        // An edit of the field's text: keys go to the test's own window, not to this one, so the
        // typing itself is the number fields' test. Without the keyboard focus the field then
        // shows the stored value.
        function edit(field, text) {
            field.text = text
            field.textEdited()
        }

        function test_otherSettingsWriteTheInputSettingsAndShowAMissingMicrophone() {
            const tabs = findChild(window.contentItem, "topTabs")
            tabs.currentIndex = 3
            const switchBox = findChild(window.contentItem, "lipSyncSwitch")
            const note = findChild(window.contentItem, "noDeviceNote")
            // No microphone here.
            verify(!switchBox.enabled)
            verify(note.visible)
            compare(note.text, "デバイスが見つかりません")

            const field = findChild(window.contentItem, "blinkSyncField")
            const input = VevoGui.input
            input.blinkSyncEnabled = true
            const cases = [
                { typed: "40", rate: 0.4, shown: "40" },
                { typed: "150", rate: 1, shown: "100" },
                { typed: "", rate: 0.75, shown: "75" },
            ]
            for (const c of cases) {
                edit(field, c.typed)
                fuzzyCompare(input.blinkSyncRange, c.rate, 1e-6, c.typed)
                compare(field.text, c.shown, c.typed)
            }
            tabs.currentIndex = 0
        }

        // A folded group and a folded row stay folded in the groups and rows made after them, as in
        // the next run's window.
        function test_foldedGroupsAndRowsAreKept() {
            const groups = findChild(window.movementTab(0), "groups")
            tryVerify(() => groups.itemAtIndex(0) !== null, 5000)
            const group = groups.itemAtIndex(0)
            const category = group.category
            mouseClick(group.children[0])
            verify(group.folded)
            verify(createTemporaryObject(groupComponent, root, { category: category }).folded)
            mouseClick(group.children[0])
            verify(!group.folded)
            verify(!createTemporaryObject(groupComponent, root, { category: category }).folded)

            const physics = window.paramCtx.physics
            const row = createTemporaryObject(rowComponent, root, { controlList: physics })
            row.folded = true
            verify(createTemporaryObject(rowComponent, root, { controlList: physics }).folded)
            row.folded = false
            verify(!createTemporaryObject(rowComponent, root, { controlList: physics }).folded)
        }

        // What the store gives back for the lists: one entry as a string, none as nothing.
        function test_storedListsReadAsLists_data() {
            return [
                { tag: "nothing", stored: undefined, list: [] },
                { tag: "empty text", stored: "", list: [] },
                { tag: "one entry", stored: "Face", list: ["Face"] },
                { tag: "entries", stored: ["Face", "Eye"], list: ["Face", "Eye"] },
            ]
        }

        function test_storedListsReadAsLists(data) {
            compare(SLSettings.storedList(data.stored), data.list)
        }

        function test_theMainWindowsDrawablesFilterOrHighlightTheCandidates() {
            const context = window.paramCtx
            const popup = window.addSelector
            popup.filterBox.checked = true
            context.resetConnectableList()
            const all = context.connectableList.rowCount()
            verify(all > 0)
            // A drawable that some parameter moves narrows the candidates to those.
            let narrowing = ""
            for (const id of root.hubContext.drawableIds) {
                window.selectedDrawableIds = [id]
                if (context.connectableList.rowCount() < all) {
                    narrowing = id
                    break
                }
            }
            verify(narrowing.length > 0)
            const narrowed = context.connectableList.rowCount()
            compare(popup.drawableText, narrowing)
            // Hovering while something is selected changes nothing.
            window.hoveredDrawableId = root.hubContext.drawableIds[0]
            compare(context.connectableList.rowCount(), narrowed)
            // The filter box off shows everything; nothing selected clears the text.
            popup.filterBox.checked = false
            popup.filterBox.toggled()
            compare(context.connectableList.rowCount(), all)
            popup.filterBox.checked = true
            popup.filterBox.toggled()
            compare(context.connectableList.rowCount(), narrowed)
            window.selectedDrawableIds = []
            compare(context.connectableList.rowCount(), all)
            compare(popup.drawableText, "")
            window.hoveredDrawableId = ""
        }

        function test_addingThroughThePopupConnectsTheChosenParametersWithPreview() {
            const context = window.paramCtx
            const automation = context.automation
            const before = automation.rowCount()
            // What the automation panel's add button does.
            const popup = window.addSelector
            popup.previewBox.checked = true
            popup.openFor("自動再生", automation)
            tryVerify(() => popup.opened, 5000)
            compare(context.currentSourceId, "Auto")
            verify(context.previewEnabled)
            verify(context.connectableList.rowCount() >= 2)
            const first = context.connectableList.data(context.connectableList.index(0, 0), 256)
            const second = context.connectableList.data(context.connectableList.index(1, 0), 256)
            popup.choose(first, false)
            popup.additional = true
            popup.choose(second, false)
            popup.additional = false
            compare(context.selectedParameterIds, [first, second])
            // The preview sweeps the chosen parameters.
            tryVerify(() => context.temporaryParameterValue !== 0, 5000)
            popup.act()
            tryVerify(() => !popup.opened, 5000)
            compare(automation.rowCount(), before + 2)
            compare(context.selectedParameterIds, [])
        }
    }
}
