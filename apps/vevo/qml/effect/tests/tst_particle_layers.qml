// The particle layers through a real chain and its parameter layers: what their emitters send out
// in a given time, and what they draw. Particles are random, so the checks are counts, bounds and
// "off leaves the picture, on changes it", never exact pixels.
import QtQuick
import QtTest
import "../"
import "../singleton"

Rectangle {
    id: root
    width: 64
    height: 64
    color: "black"

    Component {
        id: managerComponent
        LayerManager { width: 64; height: 64 }
    }
    Component {
        id: pictureComponent
        Rectangle { width: 64; height: 64; color: "#203040" }
    }

    TestCase {
        name: "ParticleLayers"
        when: windowShown

        function init() { failOnWarning(/.*/) }

        function chain(id, parameters) {
            const picture = createTemporaryObject(pictureComponent, root)
            const targets = LayerFactory.layerTargetList(id)
            const target = targets.indexOf("overall") >= 0 ? "overall" : targets[0]
            const manager = createTemporaryObject(managerComponent, root, { targetType: target, sourceList: [picture] })
            manager.cpp = EffectTargets.create()
            const list = manager.cpp.shaderEffect
            list.enabled = true
            const layer = list.addShader(0, id)
            for (const name in parameters || {})
                layer.setParameter(name, parameters[name])
            return { manager: manager, layer: layer, item: manager.layerList[manager.offset] }
        }
        function grab(item) {
            waitForRendering(item, 5000)
            return grabImage(item)
        }
        // How many sampled pixels differ from the plain picture by more than a little.
        function changed(image) {
            let count = 0
            for (let y = 0; y < 64; y += 2) {
                for (let x = 0; x < 64; x += 2) {
                    const p = image.pixel(x, y)
                    if (Math.abs(p.r - 0x20 / 255) + Math.abs(p.g - 0x30 / 255) + Math.abs(p.b - 0x40 / 255) > 12 / 255)
                        ++count
                }
            }
            return count
        }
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

        function test_snowFallsAndStops() {
            const c = chain("Snow", { amount: 10 })
            const counts0 = counter(c.item.emitters)
            wait(2000)
            console.log("DEBUG", JSON.stringify(counts0), c.item.width, c.item.emitters.length, c.item.emitters[0].width, c.item.emitters[0].emitRate, c.item.emitters[0].lifeSpan, c.item.system.running, c.item.layerEnabled)
            const g = c.item.flakes.children[2]
            console.log("DEBUG2", c.item.flakes.children.length, g, g.children[0], g.children[0].painter, g.children[0].sourceReady, g.children[0].visible, g.children[0].width, c.item.flakes.visible, c.item.flakes.parent === c.item)
            grabImage(c.manager).save("/tmp/h57/snow.png")
            tryVerify(function() { return changed(grab(c.manager)) > 3 }, 10000, "flakes fall")
            const counts = counter(c.item.emitters)
            c.layer.enabled = false
            wait(500)
            const before = counts.total
            wait(1000)
            compare(counts.total, before, "no flakes emitted while off")
        }
    }
}
