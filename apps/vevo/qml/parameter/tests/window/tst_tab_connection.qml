// The movement tabs each keep their own connection, with clicks only: the hand tab's connection
// chosen, Yaw → 角度X chosen on the general tab, then the hand tab's button; the detail names,
// shows and edits the hand tab's connection (a point dragged onto its curve lands there in the
// saved mapping, Yaw → 角度X keeps its curve), and the general tab's button brings Yaw → 角度X
// back, also after a physics connection was chosen on the physics page.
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
        name: "TabConnection"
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
        // The first item under parent whose object name starts with prefix.
        function firstCell(parent, prefix) {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (String(child.objectName).startsWith(prefix))
                    return child
                const below = firstCell(child, prefix)
                if (below)
                    return below
            }
            return null
        }
        // Curve space to the pixels of the curve area.
        function px(x) { return 53 + 256 * x }
        function py(y) { return 275 - 256 * y }

        // The tracking connections of the mapping file, saved from the window's menu.
        function saved(window) {
            const menu = found(window.contentItem, "menu")
            mouseClick(found(window.contentItem, "menuButton"))
            tryVerify(() => menu.opened, 5000)
            mouseClick(found(window.contentItem, "saveItem"))
            tryVerify(() => !menu.visible, 5000)
            return JSON.parse(root.hubContext.savedVevoJson()).parameter.trackingConnections
        }
        function curveOf(connections, sourceId, controlId) {
            const connection = connections.find(c => c.sourceId === sourceId && c.controlId === controlId)
            verify(connection, sourceId + " → " + controlId)
            return JSON.stringify(connection.curve)
        }
        // What the tab's detail names and shows: the input id of its header, the parameter id.
        function shownIds(tab) {
            const detail = found(tab, "connectionDetail")
            return [found(detail, "inputIdText").text, found(detail, "parameterIdText").text]
        }

        property bool tutorialWanted: true

        function initTestCase() {
            tutorialWanted = SLSettings.parameterWindow.visibleTutorialVideo
            SLSettings.parameterWindow.visibleTutorialVideo = false
        }
        function cleanupTestCase() {
            SLSettings.parameterWindow.visibleTutorialVideo = tutorialWanted
        }

        function test_aTabShowsAndEditsItsOwnConnection() {
            const window = createTemporaryObject(windowComponent, root)
            window.show()
            waitForRendering(window.contentItem)
            const context = window.paramCtx
            const movementRow = found(window.contentItem, "movementRow")
            const general = window.movementTab(0)
            const hands = window.movementTab(1)

            // The hand tab's own connection: the first one it opened on, else one made with its
            // first row's add cell and then clicked.
            mouseClick(movementRow.itemAt(1))
            tryVerify(() => hands.visible && found(hands, "addCell").visible, 5000)
            waitForRendering(window.contentItem)
            if (hands.selectedControlId.length === 0) {
                const addCell = found(hands, "addCell")
                const sourceId = above(addCell, "controlList").controlList.sourceId
                mouseClick(addCell)
                const popup = window.addSelector
                tryVerify(() => popup.opened, 5000)
                const grid = found(popup.contentItem, "connectableGrid")
                tryVerify(() => grid.count >= 1, 5000)
                waitForRendering(window.contentItem)
                const controlId = grid.itemAtIndex(0).controlId
                mouseClick(grid.itemAtIndex(0))
                mouseClick(found(popup.contentItem, "actionButton"))
                tryVerify(() => !popup.visible, 5000)
                const cell = found(hands, "cell:" + sourceId + ":" + controlId)
                tryVerify(() => cell.visible && cell.width > 0, 5000)
                waitForRendering(window.contentItem)
                mouseClick(cell)
                tryCompare(hands, "selectedControlId", controlId, 5000)
            }
            const sourceId = hands.selectedSourceId
            const controlId = hands.selectedControlId
            verify(controlId !== "ParamAngleX", controlId)

            // Yaw → 角度X chosen on the general tab, then back to the hand tab.
            mouseClick(movementRow.itemAt(0))
            const yawCell = found(general, "cell:Yaw:ParamAngleX")
            tryVerify(() => general.visible && yawCell.visible && yawCell.width > 0, 5000)
            waitForRendering(window.contentItem)
            mouseClick(yawCell)
            tryCompare(general, "selectedControlId", "ParamAngleX", 5000)
            tryVerify(() => String(shownIds(general)) === "Yaw,ParamAngleX", 5000, String(shownIds(general)))
            mouseClick(movementRow.itemAt(1))
            const area = found(hands, "curveArea")
            tryVerify(() => hands.visible && area.visible && area.width >= 300, 5000)
            waitForRendering(window.contentItem)
            compare(shownIds(hands), [sourceId, controlId])
            compare(context.currentDetailItem.vantorId, controlId)
            compare(context.paintedItemParent, area)

            // A point dragged onto the hand tab's plot goes into the hand tab's connection.
            const before = saved(window)
            mousePress(area, px(0.375), py(0.125), Qt.LeftButton)
            mouseMove(area, px(0.5), py(0.5), -1, Qt.LeftButton)
            mouseMove(area, px(0.625), py(0.875), -1, Qt.LeftButton)
            mouseRelease(area, px(0.625), py(0.875), Qt.LeftButton)
            const after = saved(window)
            compare(curveOf(after, "Yaw", "ParamAngleX"), curveOf(before, "Yaw", "ParamAngleX"))
            const edited = JSON.parse(curveOf(after, sourceId, controlId))
            verify(edited.keyframes.some(k => Math.abs(k.anchor.x - 0.625) < 1e-3
                                         && Math.abs(k.anchor.y - 0.875) < 1e-3),
                   JSON.stringify(edited.keyframes))

            // Back on the general tab, its own connection is the one shown and edited again.
            mouseClick(movementRow.itemAt(0))
            tryVerify(() => general.visible, 5000)
            tryVerify(() => String(shownIds(general)) === "Yaw,ParamAngleX", 5000, String(shownIds(general)))
            compare(context.currentDetailItem.vantorId, "ParamAngleX")
            tryCompare(context, "paintedItemParent", found(general, "curveArea"), 5000)

            // A physics connection chosen on its page does not follow the general tab back.
            const topTabs = found(window.contentItem, "topTabs")
            mouseClick(topTabs.itemAt(1))
            const physicsPanel = found(window.contentItem, "physicsPanel")
            tryVerify(() => physicsPanel.visible, 5000)
            const physicsCell = firstCell(found(physicsPanel, "physicsList"), "cell:Physics:")
            verify(physicsCell, "a physics cell")
            tryVerify(() => physicsCell.visible && physicsCell.width > 0, 5000)
            waitForRendering(window.contentItem)
            mouseClick(physicsCell)
            const physicsId = physicsCell.objectName.slice("cell:Physics:".length)
            tryCompare(context.currentDetailItem, "vantorId", physicsId, 5000)
            mouseClick(topTabs.itemAt(0))
            tryVerify(() => general.visible, 5000)
            tryVerify(() => String(shownIds(general)) === "Yaw,ParamAngleX", 5000, String(shownIds(general)))
            compare(context.currentDetailItem.vantorId, "ParamAngleX")
        }
    }
}
