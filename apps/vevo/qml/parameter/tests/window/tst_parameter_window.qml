// The parameter settings window over a real context of the sample character ("mainContext"):
// its title and tabs, and a connection made through the add popup with its preview running.
import QtQuick
import QtTest
import "../.."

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
            verify(movementRow.visible)
            tabs.currentIndex = 1
            verify(!movementRow.visible)
            tabs.currentIndex = 3
            verify(!findChild(window.contentItem, "searchToggle").enabled)
            window.showLipsyncSettings()
            compare(tabs.currentIndex, 3)
            tabs.currentIndex = 0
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
