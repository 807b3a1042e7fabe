// Particles the user defines: one particle item per particle sub-layer of the parameter layer,
// made and removed only on the parameter layer's signals, all in one particle system drawn over
// the picture and only inside it. Switched off, the particles vanish at once.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Particles
import "../effect"

EffectLayer {
    id: editable
    shaderId: "EditableParticle"
    name: qsTr("編集可能パーティクル")
    targetList: ["background", "overall"]
    inputs: [particleArea]
    // Particle items by particle id.
    property var particles: ({})
    readonly property alias system: particleSystem

    function particleItem(id) { return particles[id] || null }
    function addItem(id) {
        if (particles[id] || !cpp)
            return
        // Bound once made: controls that settle their ranges while made would write their
        // defaults over the stored values.
        const item = particleComponent.createObject(particleArea, { particleId: id })
        item.cpp = cpp.layer(id)
        const next = Object.assign({}, particles)
        next[id] = item
        particles = next
        item.card.parent = cardColumn
        item.setUiWidth(cardColumn.width)
    }
    function removeItem(id) {
        const item = particles[id]
        if (!item) {
            console.warn("onParticleRemoved: unknown id:", id)
            return
        }
        const next = Object.assign({}, particles)
        delete next[id]
        particles = next
        item.clear()
        item.destroy()
    }

    onCppChanged: {
        if (!cpp || !cpp.particleAdded)
            return
        const names = cpp.parameterNames()
        for (let i = 0; i < names.length; ++i)
            addItem(names[i])
    }
    Connections {
        target: editable.cpp && editable.cpp.particleAdded ? editable.cpp : null
        function onParticleAdded(id) { editable.addItem(id) }
        function onParticleRemoved(id) { editable.removeItem(id) }
    }

    uiList: [
        Column {
            id: cardColumn
            objectName: "particleCards"
            width: 300
            spacing: 8
            onWidthChanged: {
                for (const id in editable.particles)
                    editable.particles[id].setUiWidth(width)
            }
        },
        Button {
            objectName: "addParticleButton"
            text: qsTr("パーティクルを追加")
            onClicked: if (editable.cpp) editable.cpp.addParticle()
        }
    ]

    Component {
        id: particleComponent
        EditableParticleItem {
            system: particleSystem
            area: editable
            emitting: editable.layerEnabled
            onDeleteRequested: (id) => { if (editable.cpp) editable.cpp.removeParticle(id) }
        }
    }

    onLayerEnabledChanged: if (!layerEnabled) particleSystem.restart()

    // Above the picture, which becomes a child after it.
    property Item particleArea: Item {
        width: editable.width; height: editable.height
        z: 1
        clip: true
        visible: editable.layerEnabled
        ParticleSystem { id: particleSystem }
    }
}
