// The effect window over three real chains: a tab per target with both cards; a preview leaves
// the chain and the list as they were once the picker closes; "Add" goes through the list; a card
// removes and resets its layer; a full card hides "Add effect".
import QtQuick
import QtTest
import "../"

Item {
    id: root
    width: 64
    height: 64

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
        function makeView() {
            const view = {}
            const names = { "background": "backgroundEffectLayer", "model": "modelEffectLayer", "overall": "scene" }
            for (const target in names) {
                const manager = createTemporaryObject(managerComponent, root, {
                    targetType: target, sourceList: [createTemporaryObject(pictureComponent, root)] })
                manager.cpp = EffectTargets.create()
                view[names[target]] = manager
            }
            return view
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
