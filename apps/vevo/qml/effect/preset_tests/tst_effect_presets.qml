// The effect window's presets over the real effect context of a hub scene: Brightness on the
// overall target saved through a capture as "p1" gives the preset file and a 200-pixel icon; after
// a reset a click on the card brings the same chain back. Saving under a taken name asks first,
// the delete mark removes the preset, the menu opens the effect folder, and the download overlay
// follows busy.
import QtQuick
import QtTest
import ".."

Item {
    id: root
    width: 64
    height: 64

    Component {
        id: managerComponent
        LayerManager { width: 64; height: 64 }
    }
    Component {
        id: pictureComponent
        Rectangle { width: 64; height: 64; color: "gray" }
    }
    QtObject {
        id: view
        property var backgroundEffectLayer: null
        property var modelEffectLayer: null
        property var scene: null
        // Set from the program's objects when the test starts.
        property var effectContext: null
        property var mainContext: null
        property var optionContext: null
    }
    Component {
        id: windowComponent
        EffectWindow { mainView: view }
    }

    TestCase {
        name: "EffectPresets"
        when: windowShown

        property var window: null

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function initTestCase() {
            const targets = { "background": "backgroundEffectLayer", "model": "modelEffectLayer", "overall": "scene" }
            const cpp = { "background": effectContext.backgroundEffect, "model": effectContext.modelEffect,
                          "overall": effectContext.overallEffect }
            for (const target in targets) {
                // Made once for every case: temporary objects would go with the first case.
                const manager = managerComponent.createObject(root, {
                    targetType: target, sourceList: [pictureComponent.createObject(root)] })
                manager.cpp = cpp[target]
                view[targets[target]] = manager
            }
            view.effectContext = effectContext
            view.mainContext = captureStandIn
            view.optionContext = optionContext
            window = windowComponent.createObject(root)
            window.show()
            tryVerify(() => find(window.contentItem, "shaderController_overall") !== null)
        }
        function init() { failOnWarning(/.*/) }

        function area() { return find(window.contentItem, "effectPresetArea") }
        // Asks for a save, waits for the capture's dialog and types the name.
        function startSave(name) {
            area().requestSave()
            const save = findChild(area(), "presetSaveDialog")
            tryVerify(() => save.opened)
            const field = findChild(save.contentItem, "presetNameField")
            // The keys of the test go to the test's own window: the edit as the field reports it.
            field.text = name
            field.textEdited()
            compare(effectContext.fileName, name)
            verify(effectContext.imagePath.length > 0)
            return save
        }

        function test_1_aSavedPresetClickedAfterAResetRestoresTheChain() {
            compare(find(window.contentItem, "effectTargetTabs").currentIndex, 2, "the overall tab opens")
            const card = find(window.contentItem, "shaderController_overall")
            const list = effectContext.overallEffect.shaderEffect
            list.enabled = true
            card.add("Brightness")
            list.list[0].setParameter("brightness", 0.5)
            const before = presets.exportEffect()
            verify(before.indexOf("Brightness") >= 0)

            const save = startSave("p1")
            const key = effectContext.imagePath
            mouseClick(findChild(save.contentItem, "presetSaveButton"))
            tryVerify(() => !save.visible)
            const folder = presets.effectFolder() + "/p1"
            verify(presets.exists(folder + "/p1.effect.json"))
            const icon = presets.imageSize(folder + "/ico_p1.png")
            compare(Math.min(icon.width, icon.height), 200)
            // The closed dialog gave the capture back and forgot the name.
            verify(presets.released().indexOf(key) >= 0)
            compare(effectContext.imagePath, "")
            compare(effectContext.fileName, "")

            effectContext.resetAllEffect()
            verify(presets.exportEffect() !== before)
            const grid = find(window.contentItem, "presetGrid")
            tryCompare(grid, "count", 1)
            const preset = find(grid, "presetCard0")
            verify(preset)
            mouseClick(preset)
            compare(presets.exportEffect(), before)
        }

        function test_2_aTakenNameAsksBeforeOverwriting() {
            const save = startSave("p1")
            mouseClick(findChild(save.contentItem, "presetSaveButton"))
            const overwrite = findChild(area(), "presetOverwriteDialog")
            tryVerify(() => overwrite.opened)
            verify(save.visible)
            overwrite.accept()
            tryVerify(() => !save.visible)
            compare(effectContext.list.rowCount(), 1)
        }

        function test_3_theDeleteMarkRemovesThePreset() {
            const grid = find(window.contentItem, "presetGrid")
            const preset = find(grid, "presetCard0")
            mouseMove(preset, 10, 10)
            const mark = find(preset, "presetDeleteButton")
            tryVerify(() => mark.visible)
            mouseClick(mark)
            const question = findChild(area(), "presetDeleteDialog")
            tryVerify(() => question.opened)
            question.accept()
            tryCompare(grid, "count", 0)
            verify(!presets.exists(presets.effectFolder() + "/p1"))
        }

        function test_4_theMenuOpensTheEffectFolderAndTheOverlayFollowsBusy() {
            const menu = findChild(area(), "presetMenu")
            menu.itemAt(4).triggered()
            verify(presets.opened().some(url => url.endsWith("/effects")), presets.opened().join(" "))

            const overlay = find(window.contentItem, "presetDownloadOverlay")
            verify(!overlay.visible)
            effectContext.busy = true
            effectContext.progress = 0.5
            verify(overlay.visible)
            effectContext.busy = false
            effectContext.progress = 0
            verify(!overlay.visible)
        }
    }
}
