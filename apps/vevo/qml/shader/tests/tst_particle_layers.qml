// The particle layers through a real chain and its parameter layers: what their emitters send out
// in a given time, and what they draw. Particles are random, so the checks are counts, bounds and
// "off leaves the picture, on changes it", never exact pixels. Emission is counted against the
// animation clock that drives the particle systems, not against the wall clock.
import QtQuick
import QtQuick.Particles
import QtTest
import "../"
import "../../effect"
import "../../effect/singleton"

Rectangle {
    id: root
    width: 64
    height: 64
    color: "black"

    property real clock: 0
    NumberAnimation { id: clockAnimation; target: root; property: "clock"; from: 0; to: 10000000; duration: 10000000 }

    Component {
        id: managerComponent
        LayerManager { width: 64; height: 64 }
    }
    Component {
        id: adapterComponent
        Item {
            width: 64; height: 64
            property alias adapter: spriteAdapter
            property string painterState: "sprite"
            ParticleSystem { id: adapterSystem }
            SLParticle {
                id: spriteAdapter
                anchors.fill: parent
                system: adapterSystem
                state: painterState
                groups: ["g"]
                source: "qrc:/qml/images/confetti_B.png"
            }
            Emitter { system: adapterSystem; group: "g"; anchors.fill: parent; emitRate: 50; size: 16 }
        }
    }
    Component {
        id: controlsComponent
        LayerControls { width: 320 }
    }
    Component {
        id: flatComponent
        Rectangle { width: 64; height: 64; color: "#203040" }
    }
    // Stripes, for the layers that refract or blur the picture.
    Component {
        id: stripesComponent
        Item {
            width: 64; height: 64
            Repeater {
                model: 8
                Rectangle { x: index * 8; width: 8; height: 64; color: index % 2 ? "#203040" : "#e0c0a0" }
            }
        }
    }

    TestCase {
        name: "ParticleLayers"
        when: windowShown

        // The longest wait for the clock or a picture, for a loaded machine.
        readonly property int loaded: 60000

        function init() { failOnWarning(/.*/) }

        function chain(id, parameters, picture) {
            const source = createTemporaryObject(picture || flatComponent, root)
            const targets = LayerFactory.layerTargetList(id)
            const manager = createTemporaryObject(managerComponent, root, {
                targetType: targets.indexOf("overall") >= 0 ? "overall" : targets[0], sourceList: [source] })
            manager.cpp = EffectTargets.create()
            const list = manager.cpp.shaderEffect
            list.enabled = true
            const layer = list.addShader(0, id)
            for (const name in parameters || {})
                layer.setParameter(name, parameters[name])
            return { manager: manager, layer: layer, item: manager.layerList[manager.offset] }
        }
        // The grab draws a frame of the scene as it is now; a wait for the next frame first would
        // only stall when nothing changes (the layer switched off, the smoke held still).
        function grab(item) {
            return grabImage(item)
        }
        // How many of the sampled pixels differ from the other picture by more than a little.
        function changed(image, plain) {
            let count = 0
            for (let y = 0; y < 64; y += 2) {
                for (let x = 0; x < 64; x += 2) {
                    const p = image.pixel(x, y), q = plain.pixel(x, y)
                    if (Math.abs(p.r - q.r) + Math.abs(p.g - q.g) + Math.abs(p.b - q.b) > 12 / 255)
                        ++count
                }
            }
            return count
        }
        // Waits until the item's picture differs from plain. A success is kept: tryVerify asks once
        // more after it, and particles that came may have gone again by then.
        function waitChanged(item, plain, message) {
            let seen = false
            tryVerify(function() { return seen || (seen = changed(grab(item), plain) > 3) }, loaded, message)
        }
        // Counts what the emitters send out, by group.
        function counter(emitters) {
            const counts = { total: 0 }
            for (let i = 0; i < emitters.length; ++i) {
                const group = emitters[i].group
                counts[group] = 0
                emitters[i].emitParticles.connect(function(particles) {
                    counts[group] += particles.length
                    counts.total += particles.length
                })
            }
            return counts
        }
        function menuItem(particle, name) {
            for (let i = 0; i < particle.menu.count; ++i) {
                if (particle.menu.itemAt(i).objectName === name)
                    return particle.menu.itemAt(i)
            }
            fail("no menu item " + name)
        }
        // Frames, and with them the clock, come slowly on a loaded machine.
        function waitClock(ms) {
            const end = root.clock + ms
            tryVerify(function() { return root.clock >= end }, Math.max(ms * 20, loaded), "the animation clock runs")
        }

        function initTestCase() { clockAnimation.start() }

        // Over ten seconds: dust at amount 3 sends its largest motes at their limit of two a second
        // and the others at 24; confetti at amount 0 sends nothing. Counting starts once every
        // dust emitter has sent its first burst (the five seconds it starts with), which comes with
        // the first frames, late on a loaded machine. The time is what the clock really moved
        // while counting, since such a machine's frames step it past the ten seconds.
        function test_emissionOverTenSeconds() {
            const dust = chain("Dust", { amount: 3 })
            const confetti = chain("Confetti", { amount: 0 })
            const dustCounts = counter(dust.item.emitters)
            const confettiCounts = counter([confetti.item.emitter])
            tryVerify(function() { return dustCounts.dust1 > 0 && dustCounts.dust2 > 0 && dustCounts.dust3 > 0 },
                      loaded, "the dust starts")
            waitClock(200)
            for (const group in dustCounts)
                dustCounts[group] = 0
            const start = root.clock
            waitClock(10000)
            const seconds = (root.clock - start) / 1000
            const near = (count, perSecond, slack) => Math.abs(count - perSecond * seconds) <= perSecond * seconds * slack
            verify(near(dustCounts.dust3, 2, 0.15), "dust3: " + dustCounts.dust3 + " in " + seconds + " s")
            for (const group of ["dust1", "dust2"])
                verify(near(dustCounts[group], 24, 0.1), group + ": " + dustCounts[group] + " in " + seconds + " s")
            compare(confettiCounts.total, 0)
        }

        // With every box off the flakes are not drawn at all; with them on they fall, and once the
        // layer is off they are gone at once and no more come.
        function test_snowBoxesAndSwitch() {
            const c = chain("Snow", { amount: 10, smallEnabled: false, middleEnabled: false, largeEnabled: false })
            c.layer.enabled = false
            const plain = grab(c.manager)
            c.layer.enabled = true
            for (let i = 0; i < 5; ++i) {
                waitClock(300)
                compare(changed(grab(c.manager), plain), 0, "no flakes drawn")
            }
            c.layer.setParameter("middleEnabled", true)
            waitChanged(c.manager, plain, "flakes fall")
            const counts = counter(c.item.emitters)
            c.layer.enabled = false
            compare(changed(grab(c.manager), plain), 0, "the flakes are gone at once")
            const stopped = counts.total
            waitClock(1000)
            compare(changed(grab(c.manager), plain), 0, "and stay gone")
            compare(counts.total, stopped, "none emitted while off")
        }

        // The layers that draw their particles straight over the picture: switched off, nothing
        // of them is left, and on again they draw anew.
        function test_offLeavesNoParticle_data() {
            return [
                { tag: "Snow", id: "Snow", parameters: { amount: 10 } },
                { tag: "Confetti", id: "Confetti", parameters: { amount: 5 } },
                { tag: "EditableParticle", id: "EditableParticle", parameters: {} }
            ]
        }
        function test_offLeavesNoParticle(data) {
            const c = chain(data.id, data.parameters)
            if (data.id === "EditableParticle") {
                c.layer.addParticle()
                c.layer.layer("1").setParameter("amount", 100)
            }
            c.layer.enabled = false
            const plain = grab(c.manager)
            c.layer.enabled = true
            waitChanged(c.manager, plain, "the particles show")
            c.layer.enabled = false
            compare(changed(grab(c.manager), plain), 0, "none left")
            c.layer.enabled = true
            waitChanged(c.manager, plain, "they show again")
        }

        function test_offIsThePicture_data() {
            return [
                { tag: "Comet", id: "Comet", parameters: { amount: 2, scale: 2, speed: 0.1 } },
                { tag: "Dust", id: "Dust", parameters: { amount: 3, scale: 3 } },
                { tag: "RainWindow", id: "RainWindow", parameters: { amount: 5, radius: 8 }, picture: stripesComponent },
                { tag: "Smoke", id: "Smoke", parameters: {} },
                { tag: "Confetti", id: "Confetti", parameters: { amount: 5 } }
            ]
        }
        function test_offIsThePicture(data) {
            const c = chain(data.id, data.parameters, data.picture)
            c.layer.enabled = false
            const plain = grab(c.manager)
            waitClock(500)
            compare(changed(grab(c.manager), plain), 0, "unchanged while off")
            c.layer.enabled = true
            waitChanged(c.manager, plain, "the layer shows")
        }

        // With its animation stopped, the smoke draws the same twice; its drift grows with time.
        function test_smokeHeldStill() {
            const c = chain("Smoke")
            c.item.animationRunning = false
            c.item.time = 1234
            const first = grab(c.manager)
            compare(changed(grab(c.manager), first), 0)
            const driftX = c.item.smokeDelta.x, driftY = c.item.smokeDelta.y
            c.item.time = 1235
            fuzzyCompare(c.item.smokeDelta.y - driftY, 0.0005, 1e-9, "drifts at 90 degrees")
            fuzzyCompare(c.item.smokeDelta.x, driftX, 1e-9)
        }

        // Two particles added, the first removed: the second keeps its item, card and emitter; an
        // unknown id warns and changes nothing; a control's eye flag hides it in the card.
        function test_editableParticles() {
            const c = chain("EditableParticle")
            const cards = c.item.uiList[0]
            c.layer.addParticle()
            c.layer.addParticle()
            compare(cards.children.length, 2)
            const second = c.item.particleItem("2")
            verify(second !== null)
            const card = second.card
            const emitter = second.emitter
            compare(emitter.emitRate, 10)
            verify(emitter.enabled)
            c.layer.removeParticle("1")
            compare(c.item.particleItem("1"), null)
            compare(cards.children.length, 1)
            verify(c.item.particleItem("2") === second)
            verify(cards.children[0] === card)
            verify(emitter.enabled)
            compare(emitter.emitRate, 10)
            compare(emitter.group, second.painter.groups[0])

            ignoreWarning(/EffectLayer::removeParameterInfo: id "99" is not defined/)
            ignoreWarning(/onParticleRemoved: unknown id: 99/)
            c.layer.removeParticle("99")
            compare(cards.children.length, 1)
            verify(c.item.particleItem("2") === second)

            // The card menu's eye hides the control and stores that; its delete removes the particle.
            verify(second.shown("amount"))
            menuItem(second, "eye_amount").triggered()
            verify(!second.shown("amount"))
            compare(c.layer.layer("2").getParameter("amountView"), false)
            c.layer.layer("2").setParameter("amount", 50)
            compare(emitter.emitRate, 50)

            const plain = (function() { c.layer.enabled = false; return grab(c.manager) })()
            c.layer.enabled = true
            waitChanged(c.manager, plain, "the particles show")

            menuItem(second, "particleDelete").triggered()
            compare(c.item.particleItem("2"), null)
            compare(cards.children.length, 0)
            compare(c.layer.parameterNames().length, 0)
        }

        // The sprite's frame count is its picture's (a strip of square frames); a painter once
        // made stays through a change of state.
        function test_adapterPainters() {
            const holder = createTemporaryObject(adapterComponent, root)
            const adapter = holder.adapter
            tryVerify(function() { return adapter.painter && adapter.painter.sprites[0].frameCount === 8 }, loaded)
            const strip = adapter.painter
            adapter.state = "item"
            verify(adapter.painter === strip)
            grabImage(holder) // drawn as a strip and as items, without a warning
            const items = createTemporaryObject(adapterComponent, root, { painterState: "item" })
            verify(items.adapter.painter.delegate !== undefined)
            grabImage(items)
        }

        // In the layer's card, "Add Particle" adds a particle whose card fills the card's width;
        // a name typed in its header is stored.
        function test_editableParticleCard() {
            const c = chain("EditableParticle")
            const controls = createTemporaryObject(controlsComponent, root, { layerItem: c.item })
            findChild(controls, "addParticleButton").clicked()
            compare(c.layer.parameterNames(), ["1"])
            const card = c.item.particleItem("1").card
            compare(card.width, 320)
            const name = findChild(card, "particleName")
            name.text = "Sparks"
            name.editingFinished()
            compare(c.layer.layer("1").getParameter("name"), "Sparks")
            compare(c.item.particleItem("1").name, "Sparks")
        }

        // A particle item made for a particle that already has values (a restored scene) takes them.
        function test_editableParticleBoundLate() {
            const c = chain("EditableParticle")
            c.layer.addParticle()
            c.layer.layer("1").setParameter("amount", 30)
            c.layer.layer("1").setParameter("name", "Rain")
            c.item.removeItem("1")
            compare(c.item.particleItem("1"), null)
            c.item.addItem("1")
            const item = c.item.particleItem("1")
            compare(item.emitter.emitRate, 30)
            compare(item.name, "Rain")
            compare(c.item.uiList[0].children.length, 1)
        }

        // A picture that cannot be loaded gets no painter; the other particle still draws.
        function test_editableParticleWithoutPicture() {
            const c = chain("EditableParticle")
            c.layer.addParticle()
            c.layer.addParticle()
            c.layer.layer("1").setParameter("source", "file:///nowhere/missing.png")
            compare(c.item.particleItem("1").painter.painter, null)
            verify(c.item.particleItem("2").painter.painter !== null)
        }
    }
}
