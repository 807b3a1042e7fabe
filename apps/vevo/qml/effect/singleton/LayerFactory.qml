// The render catalogue: the layer types by shader id, in the order the effects window offers them,
// with their display names, targets, icons and beta flags, read from an instance of each (an item,
// so that those instances have an item as parent) when the singleton is made, and read again at
// each change of the language, so that the names are those of the language shown.
pragma Singleton
import QtQuick
import "../../shader"

Item {
    id: factory

    property list<Component> components: [
        Component { Negation {} },
        Component { Aberration {} },
        Component { AberrationCamera {} },
        Component { AmbientLight {} },
        Component { Binary {} },
        Component { BlendColor {} },
        Component { Blur {} },
        Component { Brightness {} },
        Component { Colorize {} },
        Component { Fisheye {} },
        Component { Gradation {} },
        Component { LensBlur {} },
        Component { RadialBlur {} },
        Component { Posterize {} },
        Component { Saturation {} },
        Component { Sharpen {} },
        Component { SwapColor {} },
        Component { TintTritone {} },
        Component { Woble {} },
        Component { Halftone {} },
        Component { Dither {} },
        Component { Grain {} },
        Component { Mosaic {} },
        Component { TextureSynthesis {} },
        Component { Shadow {} },
        Component { AreaScaling {} },
        Component { Outline {} },
        Component { Vignette {} },
        Component { Bloom {} },
        Component { Glow {} },
        Component { Diffusion {} },
        Component { Backlight {} },
        Component { Flare {} },
        Component { Gaming {} },
        Component { LensFlare {} },
        Component { CameraMap {} },
        Component { CameraShake {} },
        Component { Glitch {} },
        Component { CRT {} },
        Component { AfterImage {} },
        Component { Snow {} },
        Component { Comet {} },
        Component { Confetti {} },
        Component { Dust {} },
        Component { RainWindow {} },
        Component { Smoke {} },
        Component { EditableParticle {} }
    ]
    // Shader id to {"Component", "Name", "TargetList", "Icon", "Beta"}.
    property var effectMap: ({})
    property var ids: []
    // The language shown: the engine's uiLanguage follows it.
    readonly property string language: Qt.uiLanguage

    function read() {
        const map = {}
        const list = []
        for (let i = 0; i < components.length; ++i) {
            const instance = components[i].createObject(factory)
            const id = instance.shaderId
            map[id] = {
                "Component": components[i],
                "Name": instance.name,
                "TargetList": instance.targetList,
                "Icon": instance.icon,
                "Beta": instance.beta
            }
            list.push(id)
            instance.destroy()
        }
        effectMap = map
        ids = list
    }
    function createLayer(parent, effectId, enabled) {
        const entry = effectMap[effectId]
        if (!entry) {
            console.log("No matching ID found! :", effectId)
            return null
        }
        return entry.Component.createObject(parent, { layerEnabled: enabled })
    }
    function idList() { return ids }
    function layerName(id) { return effectMap[id] ? effectMap[id].Name : "" }
    function layerTargetList(id) { return effectMap[id] ? effectMap[id].TargetList : [] }
    function layerIcon(id) { return effectMap[id] ? effectMap[id].Icon : "" }
    function layerIsBeta(id) { return effectMap[id] ? effectMap[id].Beta : false }

    Component.onCompleted: read()
    onLanguageChanged: read()
}
