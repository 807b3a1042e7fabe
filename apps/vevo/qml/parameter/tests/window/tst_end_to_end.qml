// The parameter window end to end, with clicks only: a point added on the plot of the first
// connection, dragged, undone and redone from the curve menu; two parameters chosen in the add
// popup (the second with Control) while the preview sweeps them, connected; then saved from the
// window's menu. The saved mapping file holds the point and both connections.
import QtQuick
import QtTest
import "../.."
import "../../../controls"

Item {
    id: root

    readonly property var hubContext: mainContext

    width: 200
    height: 200

    Component {
        id: windowComponent
        ParameterSettingWindow {
            mainContext: root.hubContext
        }
    }

    TestCase {
        name: "EndToEnd"
        when: windowShown

        function found(parent, name) {
            const item = findChild(parent, name)
            verify(item, name)
            return item
        }
        // The nearest item above item that has the property name.
        function above(item, name) {
            for (let at = item; at; at = at.parent) {
                if (at[name] !== undefined)
                    return at
            }
            fail("nothing above has " + name)
        }
        // Curve space to the pixels of the curve area.
        function px(x) { return 53 + 256 * x }
        function py(y) { return 275 - 256 * y }

        function chooseFromMenu(button, menu, item) {
            mouseClick(button)
            tryVerify(() => menu.opened, 5000)
            mouseClick(item)
            tryVerify(() => !menu.visible, 5000)
        }

        property bool tutorialWanted: true

        function initTestCase() {
            tutorialWanted = SLSettings.parameterWindow.visibleTutorialVideo
            SLSettings.parameterWindow.visibleTutorialVideo = false
        }
        function cleanupTestCase() {
            SLSettings.parameterWindow.visibleTutorialVideo = tutorialWanted
        }

        function test_plotPopupAndSave() {
            const window = createTemporaryObject(windowComponent, root)
            window.show()
            waitForRendering(window.contentItem)
            const context = window.paramCtx
            const tab = window.movementTab(0)
            tryVerify(() => tab.selectedControlId.length > 0 && context.currentDetailItem !== null, 5000)
            tryVerify(() => context.paintedItemParent !== null, 5000)
            const sourceId = tab.selectedSourceId
            const controlId = tab.selectedControlId
            const editor = context.currentDetailItem.curveEditor
            const area = found(tab, "curveArea")
            tryVerify(() => area.visible && area.width >= 300, 5000)
            waitForRendering(window.contentItem)

            // Add at (0.375, 0.125), drag to (0.625, 0.875).
            verify(!editor.trySelect(px(0.375), py(0.125)), "the spot is free")
            mousePress(area, px(0.375), py(0.125), Qt.LeftButton)
            mouseMove(area, px(0.5), py(0.5), -1, Qt.LeftButton)
            mouseMove(area, px(0.625), py(0.875), -1, Qt.LeftButton)
            mouseRelease(area, px(0.625), py(0.875), Qt.LeftButton)
            verify(editor.pointSelected)
            fuzzyCompare(editor.normalizedSelectedX, 0.625, 1e-3)
            fuzzyCompare(editor.normalizedSelectedY, 0.875, 1e-3)

            // Undo takes the press and its drag; redo brings the point back.
            const panel = above(found(tab, "curveMenuButton"), "undoItem")
            chooseFromMenu(panel.curveMenuButton, panel.curveMenu, panel.undoItem)
            verify(!editor.trySelect(px(0.625), py(0.875)), "undone")
            chooseFromMenu(panel.curveMenuButton, panel.curveMenu, panel.redoItem)
            verify(editor.trySelect(px(0.625), py(0.875)), "redone")

            // The first row's add cell opens the popup for its source.
            const addCell = found(tab, "addCell")
            const list = above(addCell, "controlList").controlList
            const before = list.rowCount()
            mouseClick(addCell)
            const popup = window.addSelector
            tryVerify(() => popup.opened, 5000)
            compare(context.currentSourceId, list.sourceId)
            if (!popup.previewBox.checked)
                mouseClick(popup.previewBox)
            verify(context.previewEnabled)
            const grid = found(popup.contentItem, "connectableGrid")
            tryVerify(() => grid.count >= 2, 5000)
            waitForRendering(window.contentItem)
            const first = grid.itemAtIndex(0)
            const second = grid.itemAtIndex(1)
            mouseClick(first)
            mouseClick(second, undefined, undefined, Qt.LeftButton, Qt.ControlModifier)
            compare(context.selectedParameterIds, [first.controlId, second.controlId])
            tryVerify(() => context.temporaryParameterValue !== 0, 5000, "the preview sweeps")
            const action = found(popup.contentItem, "actionButton")
            compare(action.text, "追加")
            mouseClick(action)
            tryVerify(() => !popup.visible, 5000)
            compare(list.rowCount(), before + 2)

            chooseFromMenu(found(window.contentItem, "menuButton"), found(window.contentItem, "menu"),
                           found(window.contentItem, "saveItem"))
            const saved = JSON.parse(root.hubContext.savedVevoJson())
            const connections = saved.parameter.trackingConnections
            const edited = connections.find(c => c.sourceId === sourceId && c.controlId === controlId)
            verify(edited, controlId)
            verify(edited.curve.keyframes.some(k => Math.abs(k.anchor.x - 0.625) < 1e-3
                                               && Math.abs(k.anchor.y - 0.875) < 1e-3),
                   JSON.stringify(edited.curve.keyframes))
            for (const id of [first.controlId, second.controlId])
                verify(connections.some(c => c.sourceId === list.sourceId && c.controlId === id), id)
        }
    }
}
