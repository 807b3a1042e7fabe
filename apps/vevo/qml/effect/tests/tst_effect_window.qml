// The effect window over three real chains: a tab per target with both cards; a preview leaves
// the chain and the list as they were once the picker closes; "Add" goes through the list; a card
// removes and resets its layer; a full card hides "Add effect". Driven by clicks and the wheel as
// a person does: the picker fits a short window and highlights the picked entry, and snow
// switched off on its card leaves no flake drawn, in the view or around it.
import QtQuick
import QtTest
import "../"

Item {
    id: root
    width: 160
    height: 160

    Component {
        id: managerComponent
        LayerManager { width: 64; height: 64 }
    }
    Component {
        id: windowComponent
        EffectWindow {}
    }
    Component {
        id: pictureComponent
        Rectangle { width: 64; height: 64; color: "gray" }
    }
    // A black frame around the overall view, where nothing of the view may be drawn.
    Component {
        id: frameComponent
        Rectangle { width: 160; height: 160; color: "black" }
    }

    TestCase {
        name: "EffectWindow"
        when: windowShown

        function init() { failOnWarning(/.*/) }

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
        function makeView(frame) {
            const view = {}
            const names = { "background": "backgroundEffectLayer", "model": "modelEffectLayer", "overall": "scene" }
            for (const target in names) {
                const inFrame = frame && target === "overall"
                const manager = createTemporaryObject(managerComponent, inFrame ? frame : root, {
                    targetType: target, sourceList: [createTemporaryObject(pictureComponent, root)],
                    x: inFrame ? 48 : 0, y: inFrame ? 48 : 0 })
                manager.cpp = EffectTargets.create()
                view[names[target]] = manager
            }
            return view
        }
        function openWindow(view, height) {
            const window = createTemporaryObject(windowComponent, root, { mainView: view })
            if (height)
                window.height = height
            window.show()
            tryVerify(function() { return window.visible && window.width > 0 })
            waitForRendering(window.contentItem, 5000)
            return window
        }
        function pageOf(item) {
            for (let p = item; p; p = p.parent) {
                if (p.objectName === "effectTargetPage")
                    return p
            }
            return null
        }
        // Turns the wheel over the item's page until the item is inside it, then clicks it.
        function clickInPage(item) {
            const page = pageOf(item)
            verify(page !== null, "a page holds " + item.objectName)
            for (let i = 0; i < 100; ++i) {
                const at = item.mapToItem(page, 0, 0)
                if (at.y >= 0 && at.y + item.height <= page.height)
                    break
                mouseWheel(page, page.width / 2, page.height / 2, 0, at.y < 0 ? 120 : -120)
                tryVerify(function() { return !page.moving }, 5000, "the page settles")
            }
            const at = item.mapToItem(page, 0, 0)
            verify(at.y >= 0 && at.y + item.height <= page.height, item.objectName + " is scrolled into sight: " + at.y + " " + item.height + " " + page.height + " " + page.contentY)
            mouseClick(item)
        }
        // Turns the wheel over the picker's list until the entry is inside it, then clicks it.
        function clickInGrid(grid, entryName) {
            for (let i = 0; i < 100; ++i) {
                const entry = find(grid, entryName)
                if (entry) {
                    const at = entry.mapToItem(grid, 0, 0)
                    if (at.y >= 0 && at.y + entry.height <= grid.height) {
                        mouseClick(entry)
                        return entry
                    }
                }
                mouseWheel(grid, grid.width / 2, grid.height / 2, 0, -120)
                tryVerify(function() { return !grid.moving }, 5000, "the list settles")
            }
            fail("no entry " + entryName + " in sight")
        }
        function openedPicker(window) {
            let grid = null
            tryVerify(function() {
                grid = find(window.contentItem, "effectGrid")
                return grid !== null && grid.visible && grid.height > 0
            }, 5000, "the picker opens")
            waitForRendering(window.contentItem, 5000)
            return grid
        }
        function inWindow(window, item) {
            const at = item.mapToItem(window.contentItem, 0, 0)
            return at.x >= 0 && at.y >= 0 && at.x + item.width <= window.width && at.y + item.height <= window.height
        }
        function grabbed(item) {
            waitForRendering(item, 5000)
            return grabImage(item)
        }
        // How many of the frame's pixels differ from the other picture, inside the view at
        // (48, 48) and around it.
        function changes(image, plain) {
            const counts = { inside: 0, outside: 0 }
            for (let y = 0; y < 160; y += 2) {
                for (let x = 0; x < 160; x += 2) {
                    const p = image.pixel(x, y), q = plain.pixel(x, y)
                    if (Math.abs(p.r - q.r) + Math.abs(p.g - q.g) + Math.abs(p.b - q.b) > 12 / 255) {
                        if (x >= 48 && x < 112 && y >= 48 && y < 112)
                            ++counts.inside
                        else
                            ++counts.outside
                    }
                }
            }
            return counts
        }

        // In a window as short as it may be, the picker fits in the window: its list scrolls to
        // the last entry, the picked entry is highlighted, and "Add" can be clicked.
        function test_pickerFitsAShortWindow() {
            const view = makeView()
            const window = openWindow(view, 415)
            compare(window.height, 415)
            const card = find(window.contentItem, "shaderController_overall")
            const list = view.scene.cpp.shaderEffect
            clickInPage(find(card, "shaderListSwitch"))
            verify(list.enabled)
            clickInPage(find(card, "addEffectButton"))
            const picker = openedPicker(window)
            const addButton = find(window.contentItem, "effectAddButton")
            waitForRendering(window.contentItem, 5000)
            verify(inWindow(window, addButton), "Add is inside the window")
            verify(inWindow(window, picker), "the list is inside the window")

            const last = clickInGrid(picker, "effectEntry_Woble")
            verify(inWindow(window, last))
            // The picked entry stands out from the other entries in sight.
            let other = null
            const entries = picker.contentItem.children
            for (let i = 0; i < entries.length && !other; ++i) {
                const at = entries[i].mapToItem(picker, 0, 0)
                if (entries[i] !== last && entries[i].visible && String(entries[i].objectName).indexOf("effectEntry_") === 0
                        && at.y >= 0 && at.y + entries[i].height <= picker.height)
                    other = entries[i]
            }
            verify(other !== null, "another entry in sight")
            const shot = grabbed(window.contentItem)
            const colourAt = function(item) {
                const at = item.mapToItem(window.contentItem, 4, item.height / 2)
                return shot.pixel(Math.round(at.x), Math.round(at.y))
            }
            const picked = colourAt(last), plain = colourAt(other)
            verify(Math.abs(picked.r - plain.r) + Math.abs(picked.g - plain.g) + Math.abs(picked.b - plain.b) > 0.1,
                   "the picked entry is highlighted: " + picked + " against " + plain)

            mouseClick(addButton)
            compare(list.list.map(function(l) { return l.shaderId }), ["Woble"])
            tryVerify(function() { return !picker.visible }, 5000, "the picker closes")
        }

        // Snow added by clicks falls only inside the view; its card's switch clicked off leaves no
        // flake drawn, at once.
        function test_snowSwitchedOffLeavesNothing() {
            const frame = createTemporaryObject(frameComponent, root)
            const view = makeView(frame)
            const window = openWindow(view)
            const card = find(window.contentItem, "shaderController_overall")
            clickInPage(find(card, "shaderListSwitch"))
            const plain = grabbed(frame)

            clickInPage(find(card, "addEffectButton"))
            const picker = openedPicker(window)
            mouseClick(find(window.contentItem, "effectGroup2"))
            clickInGrid(picker, "effectEntry_Snow")
            mouseClick(find(window.contentItem, "effectAddButton"))
            const list = view.scene.cpp.shaderEffect
            compare(list.list.map(function(l) { return l.shaderId }), ["Snow"])

            tryVerify(function() { return changes(grabbed(frame), plain).inside > 3 }, 30000, "snow falls")
            for (let i = 0; i < 5; ++i) {
                compare(changes(grabbed(frame), plain).outside, 0, "nothing drawn around the view")
                wait(50)
            }

            const layerCard = find(card, "layerController0")
            clickInPage(find(layerCard, "layerSwitch"))
            verify(!list.list[0].enabled)
            for (let i = 0; i < 5; ++i) {
                const counts = changes(grabbed(frame), plain)
                compare(counts.inside + counts.outside, 0, "no flake is left")
                wait(100)
            }
        }

        // Hue added with clicks, then two blending modes chosen in its card's box: each time its
        // parameter layer stores the key of the entry the box shows.
        function test_aBlendingModeChosenInTheBoxIsStored() {
            const view = makeView()
            const window = openWindow(view)
            const card = find(window.contentItem, "shaderController_overall")
            clickInPage(find(card, "shaderListSwitch"))
            clickInPage(find(card, "addEffectButton"))
            const picker = openedPicker(window)
            mouseClick(find(window.contentItem, "effectGroup3"))
            clickInGrid(picker, "effectEntry_Colorize")
            mouseClick(find(window.contentItem, "effectAddButton"))
            const layer = view.scene.cpp.shaderEffect.list[0]
            compare(layer.shaderId, "Colorize")
            const box = find(find(card, "layerController0"), "choiceBox")
            compare(box.currentIndex, 8)
            compare(layer.getParameter("blendMode"), "Colorize")

            const choices = [{ index: 4, key: "Screen" }, { index: 5, key: "Add" }]
            for (let i = 0; i < choices.length; ++i) {
                clickInPage(box)
                tryVerify(function() { return box.popup.opened }, 5000, "the box opens")
                const entry = box.popup.contentItem.itemAtIndex(choices[i].index)
                verify(entry !== null)
                mouseClick(entry)
                tryVerify(function() { return !box.popup.visible }, 5000, "the box closes")
                compare(box.currentIndex, choices[i].index, "the box shows the choice")
                compare(layer.getParameter("blendMode"), choices[i].key)
            }
        }

        function test_cardsFollowTheChain() {
            const view = makeView()
            const window = createTemporaryObject(windowComponent, root, { mainView: view })
            window.show()
            tryVerify(function() { return find(window.contentItem, "shaderController_model") !== null })
            // The model's page is the second tab.
            find(window.contentItem, "effectTargetTabs").currentIndex = 1
            const card = find(window.contentItem, "shaderController_model")
            const manager = view.modelEffectLayer
            const list = manager.cpp.shaderEffect
            list.enabled = true

            card.preview("Negation")
            compare(manager.layerList.length, 6)
            compare(list.list.length, 0)
            card.preview("Binary")
            compare(manager.layerList.length, 6, "one preview at a time")
            card.removePreview()
            compare(manager.layerList.length, 5)

            card.preview("Blur")
            card.add("Blur")
            compare(list.list.length, 1)
            compare(manager.layerList.length, 6)
            compare(card.layerItems.length, 1)
            compare(card.layerItems[0].shaderId, "Blur")

            // Reset puts the parameters back and pushes them to the controls again.
            list.list[0].setParameter("radius", 40)
            compare(card.layerItems[0].uiList[0].value, 40)
            card.resetCard(card.layerItems[0])
            compare(list.list[0].getParameter("radius"), 16)
            compare(card.layerItems[0].uiList[0].value, 16)

            // A card dragged down past the next two and let go moves its layer there.
            card.add("Negation")
            card.add("Binary")
            const first = find(card, "layerController0")
            first.moveBy(first.height * 2 + 20)
            first.dropped()
            compare(list.list.map(function(l) { return l.shaderId }), ["Negation", "Binary", "Blur"])
            compare(manager.layerList.slice(5).map(function(l) { return l.shaderId }), ["Negation", "Binary", "Blur"])
            card.removeCard(1)
            card.removeCard(0)

            card.removeCard(0)
            compare(list.list.length, 0)
            compare(manager.layerList.length, 5)
            ignoreWarning(/No matching controller found! :/)
            card.removeCard(3)

            const addButton = find(card, "addEffectButton")
            verify(addButton.visible)
            for (let i = 0; i < 10; ++i)
                card.add("Negation")
            compare(list.list.length, 10)
            verify(!addButton.visible)
            card.add("Negation")
            compare(list.list.length, 10, "a full card adds nothing")
        }
    }
}
