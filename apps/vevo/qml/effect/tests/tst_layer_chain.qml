// The chain manager over real effect targets: shader layers follow the target's list (with
// placeholders keeping positions), moves re-link the chain, the switches decide what draws, and
// every layer type draws without a warning.
import QtQuick
import QtTest
import "../"
import "../singleton"

Item {
    id: root
    width: 64
    height: 64

    Component {
        id: managerComponent
        LayerManager {
            width: 64
            height: 64
        }
    }
    Component {
        id: backgroundComponent
        Item {
            x: 64; width: 64; height: 64
            Rectangle { width: 32; height: 64; color: Qt.rgba(0, 1, 0, 1) }
            Rectangle { x: 32; width: 32; height: 64; color: "black" }
        }
    }
    Component {
        id: whiteComponent
        Rectangle { width: 64; height: 64; color: "white" }
    }
    Component {
        id: pictureComponent
        Rectangle { width: 64; height: 64; color: Qt.rgba(0.2, 0.4, 0.6, 1) }
    }

    TestCase {
        name: "LayerChain"
        when: windowShown

        function init() { failOnWarning(/.*/) }

        function makeManager(target, withCpp, pictureOf) {
            const picture = createTemporaryObject(pictureOf || pictureComponent, root)
            const manager = createTemporaryObject(managerComponent, root, { targetType: target, sourceList: [picture] })
            if (withCpp)
                manager.cpp = EffectTargets.create()
            return manager
        }
        function ids(manager) {
            return manager.layerList.map(function(layer) { return layer.shaderId })
        }
        function checkLinks(manager) {
            for (let i = 1; i < manager.layerList.length; ++i) {
                compare(manager.layerList[i].inputs[0], manager.layerList[i - 1], "input of " + i)
                compare(manager.layerList[i - 1].parent, manager.layerList[i], "parent of " + (i - 1))
            }
            const last = manager.layerList[manager.layerList.length - 1]
            compare(last.parent, manager)
            for (let k = 0; k < manager.children.length; ++k)
                verify(manager.children[k] === last || manager.layerList.indexOf(manager.children[k]) < 0)
        }

        function test_offsetsAndColourCorrection() {
            const model = makeManager("model", true)
            compare(model.offset, 5)
            compare(ids(model), ["Source", "BlendColor", "Colorize", "Saturation", "Brightness"])
            const background = makeManager("background", true)
            compare(ids(background), ["Source", "Colorize", "Saturation", "Brightness"])
            checkLinks(model)
            // Nothing draws until the colour correction is on.
            for (let i = 1; i < model.layerList.length; ++i)
                verify(!model.layerList[i].layerEnabled)
            const correction = model.cpp.colorCorrection
            correction.enabled = true
            verify(!model.layerList[1].layerEnabled)
            verify(model.layerList[2].layerEnabled)
            correction.blendColorEnabled = true
            verify(model.layerList[1].layerEnabled, "BlendColor draws for the model")
            verify(!model.layerList[2].layerEnabled, "Colorize stops")
            verify(model.layerList[3].layerEnabled && model.layerList[4].layerEnabled)
            background.cpp.colorCorrection.enabled = true
            ignoreWarning("BlendColor is not available for background/overall!")
            background.cpp.colorCorrection.blendColorEnabled = true
        }

        function test_offeredIds() {
            const manager = makeManager("model", true)
            const offered = manager.cpp.shaderEffect.availableShaderIds
            verify(offered.indexOf("Blur") >= 0)
            compare(offered.length, LayerFactory.idList().filter(function(id) {
                return LayerFactory.layerTargetList(id).indexOf("model") >= 0 }).length)
        }

        function test_moveAndBack() {
            const manager = makeManager("overall", false)
            const names = ["Negation", "Binary", "Sharpen", "Blur", "Woble", "Posterize"]
            for (let i = 0; i < names.length; ++i)
                manager.addLayer(names[i])
            const original = manager.layerList.slice()
            manager.moveLayer(2, 5)
            compare(ids(manager), ["Source", "Negation", "Sharpen", "Blur", "Woble", "Binary", "Posterize"])
            checkLinks(manager)
            manager.moveLayer(5, 2)
            compare(manager.layerList, original)
            checkLinks(manager)
            manager.removeLayer(0)
            compare(manager.layerList.length, 7, "the source stays")
            manager.removeLayer(3)
            compare(ids(manager), ["Source", "Negation", "Binary", "Blur", "Woble", "Posterize"])
            checkLinks(manager)
        }

        function test_followsTheShaderList() {
            const manager = makeManager("overall", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            // An id with no drawing type keeps its place with a placeholder.
            list.addShader(0, "Transition")
            list.addShader(1, "Blur")
            list.addShader(2, "Negation")
            compare(ids(manager).slice(4), ["Transition", "Blur", "Negation"])
            verify(manager.layerList[4].placeholder)
            verify(manager.layerList[5].cpp === list.list[1])
            list.moveShader(2, 0)
            compare(ids(manager).slice(4), ["Negation", "Transition", "Blur"])
            checkLinks(manager)
            list.removeShader(1)
            compare(ids(manager).slice(4), ["Negation", "Blur"])
            // The switch of the list stops every shader layer; on again, each follows its own.
            list.list[0].enabled = false
            list.enabled = false
            verify(!manager.layerList[4].layerEnabled && !manager.layerList[5].layerEnabled)
            list.enabled = true
            verify(!manager.layerList[4].layerEnabled)
            verify(manager.layerList[5].layerEnabled)
            list.removeShader(0)
            list.removeShader(0)
            compare(manager.layerList.length, 4)
        }

        // A restored target whose layer at a position is of another type: the chain draws a layer
        // of the stored type there, bound to it; a layer of the stored type keeps its item.
        function test_restoreReplacesALayerOfAnotherType() {
            const manager = makeManager("overall", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            list.addShader(0, "Blur")
            list.addShader(1, "Negation")
            list.addShader(2, "Mosaic")
            const mosaic = manager.layerList[6]
            EffectTargets.restore(manager.cpp, { shaderEffect: [
                { id: "Negation", enabled: true, value: {} },
                { id: "Binary", enabled: true, value: { threshold: 0.25 } },
                { id: "Mosaic", enabled: true, value: { divide: 7 } }] })
            compare(list.list.map(function(l) { return l.shaderId }), ["Negation", "Binary", "Mosaic"])
            compare(ids(manager).slice(4), ["Negation", "Binary", "Mosaic"])
            for (let i = 0; i < 3; ++i)
                verify(manager.layerList[4 + i].cpp === list.list[i], "layer " + i + " bound to its parameters")
            verify(manager.layerList[6] === mosaic)
            compare(list.list[1].getParameter("threshold"), 0.25)
            checkLinks(manager)
        }

        // A target restored before its chain is bound, as the start restores the scene before
        // its window opens, and bound when the manager is made (as the window binds it) or later:
        // the colour correction's entries come first, each restored layer draws by its own
        // switch, and every switch changes the picture.
        function test_targetRestoredBeforeItsChainIsBound_data() {
            return [{ tag: "bound when made", atCreation: true }, { tag: "bound later", atCreation: false }]
        }
        function test_targetRestoredBeforeItsChainIsBound(data) {
            const target = EffectTargets.create()
            EffectTargets.restore(target, { shaderEffect: [
                { id: "Negation", enabled: false, value: {} },
                { id: "Colorize", enabled: true, value: { blendMode: "Colorize", color: "#ffff0000" } }] })
            const properties = { targetType: "overall", sourceList: [createTemporaryObject(pictureComponent, root)] }
            if (data.atCreation)
                properties.cpp = target
            const manager = createTemporaryObject(managerComponent, root, properties)
            if (!data.atCreation)
                manager.cpp = target
            compare(ids(manager), ["Source", "Colorize", "Saturation", "Brightness", "Negation", "Colorize"])
            checkLinks(manager)
            const l = 0.299 * 0.2 + 0.587 * 0.4 + 0.114 * 0.6
            checkPixel(manager, [l, 0, 0])

            const layers = target.shaderEffect.list
            layers[1].enabled = false
            checkPixel(manager, [0.2, 0.4, 0.6])
            layers[0].enabled = true
            checkPixel(manager, [0.8, 0.6, 0.4])
            // Without saturation the picture keeps its brightest channel (HSV), then is negated.
            target.colorCorrection.saturation.setParameter("saturation", 0)
            target.colorCorrection.enabled = true
            checkPixel(manager, [0.4, 0.4, 0.4])
        }

        function checkPixel(item, expected) {
            waitForRendering(item, 5000)
            const image = grabImage(item)
            const got = image.pixel(32, 32)
            fuzzyCompare(got.r, expected[0], 2.5 / 255, "red")
            fuzzyCompare(got.g, expected[1], 2.5 / 255, "green")
            fuzzyCompare(got.b, expected[2], 2.5 / 255, "blue")
        }

        function test_brightnessThroughTheChain() {
            const manager = makeManager("overall", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            const layer = list.addShader(0, "Brightness")
            layer.setParameter("brightness", 0.5)
            checkPixel(manager, [0.6, 0.7, 0.8])
            layer.setParameter("brightness", -1)
            checkPixel(manager, [0, 0, 0])
        }

        function test_colourCorrectionHue() {
            const manager = makeManager("overall", true)
            const correction = manager.cpp.colorCorrection
            correction.colorize.setParameter("color", "#ffff0000")
            checkPixel(manager, [0.2, 0.4, 0.6])
            correction.enabled = true
            const l = 0.299 * 0.2 + 0.587 * 0.4 + 0.114 * 0.6
            checkPixel(manager, [l, 0, 0])
        }

        function test_hueAddedToTheListTints() {
            const manager = makeManager("overall", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            const layer = list.addShader(0, "Colorize")
            // Its starting colour shows at once: an orange at half strength over the luminance.
            const l = 0.299 * 0.2 + 0.587 * 0.4 + 0.114 * 0.6
            const orange = [1, 0x8c / 255, 0x40 / 255]
            const half = 0x80 / 255
            checkPixel(manager, [0.2 + (orange[0] * l - 0.2) * half, 0.4 + (orange[1] * l - 0.4) * half,
                                 0.6 + (orange[2] * l - 0.6) * half])
            layer.setParameter("color", "#ffff0000")
            checkPixel(manager, [l, 0, 0])
        }

        function test_swapColourAddedToTheListChangesWhiteAtOnce() {
            const manager = makeManager("overall", true, whiteComponent)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            list.addShader(0, "SwapColor")
            checkPixel(manager, [0x4d / 255, 0xa6 / 255, 1])
        }

        function test_blendColorTakesTheBackgroundMean() {
            const background = createTemporaryObject(backgroundComponent, root)
            const model = makeManager("model", true)
            model.copyMap = { "background": background }
            // The copy is taken when the layer is added: a fresh chain picks it up.
            model.resetLayer()
            model.cpp = null
            model.cpp = EffectTargets.create()
            const correction = model.cpp.colorCorrection
            correction.blendColor.setParameter("opacity", 1)
            correction.enabled = true
            correction.blendColorEnabled = true
            checkPixel(model, [0, 0.5, 0])
        }

        function test_eleventhLayer() {
            const manager = makeManager("overall", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            for (let i = 0; i < 10; ++i)
                list.addShader(i, i % 2 ? "Negation" : "Binary")
            ignoreWarning("Maximum effect size!")
            list.addShader(10, "Sharpen")
            compare(manager.layerList.length, 15)
            verify(manager.layerList[14].placeholder)
            verify(!manager.layerList[14].layerEnabled)
            for (let k = 4; k < 14; ++k)
                verify(manager.layerList[k].layerEnabled, "layer " + k + " draws")
            // Removing a drawn layer keeps the eleventh aligned with the list.
            list.removeShader(0)
            compare(manager.layerList.length, 14)
            compare(manager.layerList[13].shaderId, "Sharpen")
            compare(manager.layerList[4].shaderId, "Negation")
        }

        function test_storedValueClampedAndWrittenBack() {
            const manager = makeManager("overall", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            const blur = list.addShader(0, "Blur")
            blur.setParameter("radius", 500)
            compare(blur.getParameter("radius"), 64)
            compare(blur.getParameter("deviation"), 32)
            const radial = list.addShader(1, "RadialBlur")
            radial.setParameter("radius", 0)
            compare(radial.getParameter("radius"), 1)
        }

        function test_everyTypeDraws_data() {
            return LayerFactory.idList().map(function(id) { return { tag: id, id: id } })
        }
        function test_everyTypeDraws(data) {
            // Through a target's shader list, so that the parameters are pushed into the controls.
            const targets = LayerFactory.layerTargetList(data.id)
            const manager = makeManager(targets.indexOf("overall") >= 0 ? "overall" : "model", true)
            const list = manager.cpp.shaderEffect
            list.enabled = true
            list.addShader(0, data.id)
            const layer = manager.layerList[manager.offset]
            compare(layer.shaderId, data.id)
            verify(!layer.placeholder)
            verify(layer.cpp === list.list[0])
            verify(layer.layerEnabled)
            verify(LayerFactory.layerName(data.id).length > 0)
            waitForRendering(manager, 5000)
            compare(grabImage(manager).width, 64)
            list.removeShader(0)
            compare(manager.layerList.length, manager.offset)
        }
    }
}
