// The chain of layer items of one effect target: the source layer over sourceList, the colour
// correction's entries, then one entry per layer of the target's shader list. Each entry draws
// the one before it, which is its first input and so its child; the manager shows the last.
//
// Every shader layer of the list gets an entry, so that entry offset + i always draws layer i: an
// id without a layer type, or a layer beyond the tenth, gets a placeholder that draws nothing of
// its own. Removals and moves of the list are followed at the same positions.
import QtQuick
import "singleton"
import "../shader"

Item {
    id: manager

    property var sourceList: []
    property var copyMap: ({})
    property string targetType: "overall"
    property var cpp: null
    readonly property int offset: targetType === "model" ? 5 : 4
    readonly property int maximumShaderCount: 10
    property EffectLayer sourceLayer: EffectLayer {
        width: manager.width
        height: manager.height
        inputs: manager.sourceList
        targetType: manager.targetType
        shaderId: "Source"
    }
    property var layerList: [sourceLayer]
    // Whether any entry draws something of its own (a colour correction, a shader layer or a
    // preview); while none does, the chain shows its sources as they are.
    readonly property bool drawing: layerList.some(function(entry) { return entry.layerEnabled })
    // The target the chain was built for, and its two groups: set together by follow(), so that
    // the colour correction's entries always come before the shader list's, whichever of the
    // target's parts a binding reports first.
    property var followed: null
    property var colorCorrection: null
    property var shaderEffect: null
    // The colour correction's entries, by their parameter layers' names.
    property var correctionLayers: ({})

    // The chain is built once the manager is complete: a target bound from the start may come
    // before the manager's target type.
    property bool completed: false

    // The end of the chain is the manager's child (and the items its layer.effect keeps beside it).
    onLayerListChanged: layerList[layerList.length - 1].parent = manager
    Component.onCompleted: {
        sourceLayer.parent = manager
        completed = true
        follow()
    }
    onCppChanged: follow()

    function getLayerName(id) { return LayerFactory.layerName(id) }
    function getLayerTargetList(id) { return LayerFactory.layerTargetList(id) }
    function getLayerIcon(id) { return LayerFactory.layerIcon(id) }

    function isFull() { return layerList.length >= maximumShaderCount + offset }

    // Puts every entry directly under the manager, so that re-linking them never makes an item
    // its own ancestor.
    function detach(list) {
        for (let i = 0; i < list.length; ++i)
            list[i].parent = manager
    }
    // Takes an entry out of the item tree before it is destroyed. Its inputs stay as they are:
    // the entry before it has moved on to its new place already, and the entry's own items (a
    // particle layer's particle system) must stay its children and go with it. Taken from it,
    // they would be destroyed without a parent, and a particle system destroyed so keeps all its
    // particle data (Qt 6.4), some megabytes a layer.
    function release(entry) {
        entry.parent = null
    }
    function link(list) {
        for (let i = 1; i < list.length; ++i) {
            const rest = list[i].inputs.slice(1)
            list[i].inputs = [list[i - 1]].concat(rest)
        }
    }

    function append(layer) {
        for (let i = 0; i < layer.copyRequestList.length; ++i) {
            const copy = copyMap[layer.copyRequestList[i]]
            if (copy)
                layer.copyList = layer.copyList.concat([copy])
        }
        const last = layerList[layerList.length - 1]
        layer.inputs = [last].concat(layer.inputs)
        layerList = layerList.concat([layer])
        return layer
    }
    function addLayer(effectId, layerEnabled) {
        const layer = LayerFactory.createLayer(manager, effectId, layerEnabled === undefined ? true : layerEnabled)
        return layer ? append(layer) : null
    }
    // Keeps a shader layer's position in the chain without drawing anything.
    function addPlaceholder(effectId) {
        return append(placeholder.createObject(manager, { shaderId: effectId }))
    }
    function removeLayer(index) {
        if (index <= 0 || index >= layerList.length)
            return
        const removed = layerList[index]
        removed.clear()
        const kept = layerList.slice(0, index).concat(layerList.slice(index + 1))
        detach(layerList)
        link(kept)
        release(removed)
        layerList = kept
        removed.destroy()
    }
    function moveLayer(from, to) {
        console.log("move", from, to)
        if (from === to || from <= 0 || to <= 0 || from >= layerList.length || to >= layerList.length)
            return
        const list = layerList.slice()
        const moved = list.splice(from, 1)[0]
        list.splice(to, 0, moved)
        detach(layerList)
        link(list)
        layerList = list
    }
    function resetLayer() {
        const old = layerList.slice(1)
        detach(layerList)
        for (let i = 0; i < old.length; ++i) {
            release(old[i])
            old[i].destroy()
        }
        layerList = [sourceLayer]
    }

    // Builds the chain for a new target (a chain built for another one is dropped): the colour
    // correction's entries, then one entry per layer already in the shader list (a restored target).
    function follow() {
        if (!completed || !cpp || cpp === followed)
            return
        if (followed)
            resetLayer()
        followed = cpp
        colorCorrection = cpp.colorCorrection
        shaderEffect = cpp.shaderEffect
        setUpColorCorrection()
        if (!shaderEffect)
            return
        offerIds()
        for (let i = 0; i < shaderEffect.list.length; ++i)
            shaderAdded(i)
    }
    function setUpColorCorrection() {
        if (!colorCorrection)
            return
        const entries = {}
        const names = targetType === "model" ? ["BlendColor", "Colorize", "Saturation", "Brightness"]
                                             : ["Colorize", "Saturation", "Brightness"]
        const layers = { "BlendColor": colorCorrection.blendColor, "Colorize": colorCorrection.colorize,
                         "Saturation": colorCorrection.saturation, "Brightness": colorCorrection.brightness }
        for (let i = 0; i < names.length; ++i) {
            const item = addLayer(names[i], false)
            item.targetType = targetType
            item.cpp = layers[names[i]]
            entries[names[i]] = item
        }
        correctionLayers = entries
        updateColorCorrection(false)
    }
    function updateColorCorrection(blendColorSwitched) {
        if (layerList.length < offset) {
            console.warn("Some Layers are not found! Please restart the application.")
            return
        }
        const on = colorCorrection.enabled
        const blend = colorCorrection.blendColorEnabled
        if (targetType === "model") {
            correctionLayers["BlendColor"].layerEnabled = on && blend
            correctionLayers["Colorize"].layerEnabled = on && !blend
        } else {
            if (blend && blendColorSwitched)
                console.warn("BlendColor is not available for background/overall!")
            correctionLayers["Colorize"].layerEnabled = on && !blend
        }
        correctionLayers["Saturation"].layerEnabled = on
        correctionLayers["Brightness"].layerEnabled = on
    }

    function offerIds() {
        const ids = LayerFactory.idList()
        const offered = []
        for (let i = 0; i < ids.length; ++i) {
            if (LayerFactory.layerTargetList(ids[i]).indexOf(targetType) >= 0)
                offered.push(ids[i])
        }
        shaderEffect.availableShaderIds = offered
    }
    function shaderAdded(index) {
        const parameters = shaderEffect.list[index]
        let item = null
        if (isFull())
            console.warn("Maximum effect size!")
        else
            item = addLayer(parameters.shaderId, true)
        if (!item) {
            addPlaceholder(parameters.shaderId)
            return
        }
        item.targetType = targetType
        // A layer restored switched off stays off, as the list's own switch does.
        if (!shaderEffect.enabled || !parameters.enabled)
            item.layerEnabled = false
        if (parameters.available)
            item.cpp = parameters
    }
    function updateShaderSwitch() {
        const list = shaderEffect.list
        for (let i = offset; i < layerList.length; ++i) {
            const parameters = list[i - offset]
            layerList[i].layerEnabled = shaderEffect.enabled && !!parameters && parameters.enabled
                                        && !layerList[i].placeholder
        }
    }

    Connections {
        target: manager.colorCorrection
        function onColorEnabledChanged() { manager.updateColorCorrection(false) }
        function onBlendColorEnabledChanged() { manager.updateColorCorrection(true) }
    }
    Connections {
        target: manager.shaderEffect
        function onShaderAdded(index) { manager.shaderAdded(index) }
        function onShaderRemoved(index) { manager.removeLayer(manager.offset + index) }
        function onShaderAllRemoved() {
            for (let i = manager.layerList.length - 1; i >= manager.offset; --i)
                manager.removeLayer(i)
        }
        function onShaderMoved(from, to) { manager.moveLayer(manager.offset + from, manager.offset + to) }
        function onShaderEnabledChanged() { manager.updateShaderSwitch() }
    }

    property Component placeholder: Component {
        EffectLayer {
            readonly property bool placeholder: true
            name: shaderId
        }
    }
}
