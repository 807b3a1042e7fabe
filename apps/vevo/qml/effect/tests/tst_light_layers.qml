// The light layers through a real chain and its parameter layers: each leaves the picture as it is
// when its light is off, and adds light when it is on.
import QtQuick
import QtTest
import "../"
import "../singleton"

// The grabs are of the window: what the layers leave transparent shows this white.
Rectangle {
    id: root
    width: 64
    height: 64
    color: "white"

    Component {
        id: managerComponent
        LayerManager { width: 64; height: 64 }
    }
    // Colours from dark to white, over an opaque left part, a half-transparent band and a
    // transparent corner.
    Component {
        id: pictureComponent
        Item {
            width: 64; height: 64
            Rectangle {
                width: 48; height: 48
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#202040" }
                    GradientStop { position: 0.7; color: "#c08040" }
                    GradientStop { position: 1; color: "white" }
                }
            }
            Rectangle { y: 48; width: 64; height: 16; color: Qt.rgba(0.2, 0.8, 0.4, 0.5) }
        }
    }

    Component {
        id: squareComponent
        Item {
            width: 64; height: 64
            Rectangle { x: 20; y: 20; width: 24; height: 24; color: "#404040" }
        }
    }

    TestCase {
        name: "LightLayers"
        when: windowShown

        function init() { failOnWarning(/.*/) }

        function chain(id, component) {
            const picture = createTemporaryObject(component || pictureComponent, root)
            const target = LayerFactory.layerTargetList(id).indexOf("overall") >= 0 ? "overall" : "model"
            const manager = createTemporaryObject(managerComponent, root, { targetType: target, sourceList: [picture] })
            manager.cpp = EffectTargets.create()
            const list = manager.cpp.shaderEffect
            list.enabled = true
            return { manager: manager, layer: list.addShader(0, id) }
        }
        function grab(item) {
            waitForRendering(item, 5000)
            return grabImage(item)
        }
        // The largest difference of a channel over a grid of the picture.
        function difference(a, b) {
            let most = 0
            for (let y = 1; y < 64; y += 3) {
                for (let x = 1; x < 64; x += 3) {
                    const p = a.pixel(x, y), q = b.pixel(x, y)
                    most = Math.max(most, Math.abs(p.r - q.r), Math.abs(p.g - q.g), Math.abs(p.b - q.b))
                }
            }
            return most
        }

        function test_offIsThePicture_data() {
            return [
                { tag: "Bloom", id: "Bloom", off: { opacity: 0 }, on: { opacity: 1, threshold: 0.5 } },
                { tag: "Glow", id: "Glow", off: { blendOpacity: 0 }, on: { blendOpacity: 1 } },
                // Whatever the brightness: the self-multiplied picture is never brighter.
                { tag: "Diffusion", id: "Diffusion", off: { screenOpacity: 0, multiplyOpacity: 0 },
                  on: { screenOpacity: 1 } },
                { tag: "Backlight", id: "Backlight", off: { delta: 0 }, on: { delta: 0.3, color: "#ffff0000", radian: 0 } },
                { tag: "Flare", id: "Flare", off: { color: "#00ffffff" }, on: { color: "#ffffffff" } },
                { tag: "Gaming", id: "Gaming", off: { luminousOpacity: 0 }, on: { luminousOpacity: 1 } },
                { tag: "CameraShake", id: "CameraShake", off: { amplitudeX: 0, amplitudeY: 0 },
                  on: { amplitudeX: 0.5, amplitudeY: 0.5 } },
                // The still square's blurred trail spreads beyond its edges.
                { tag: "AfterImage", id: "AfterImage", off: { preOpacity: 0 }, on: { preOpacity: 0.97, radius: 4 },
                  picture: squareComponent }
            ]
        }
        function test_offIsThePicture(data) {
            const c = chain(data.id, data.picture)
            c.layer.enabled = false
            const plain = grab(c.manager)
            for (const name in data.off)
                c.layer.setParameter(name, data.off[name])
            c.layer.enabled = true
            verify(difference(grab(c.manager), plain) <= 2.5 / 255, "unchanged while off")
            for (const name in data.on)
                c.layer.setParameter(name, data.on[name])
            tryVerify(function() { return difference(grab(c.manager), plain) > 10 / 255 }, 10000, "the light shows")
        }

        // With its animation stopped and its time set, the gaming light draws the same twice; its hue
        // follows the time.
        function test_gamingAtAFixedTime() {
            const c = chain("Gaming")
            const item = c.manager.layerList[c.manager.offset]
            item.animationRunning = false
            c.layer.setParameter("luminousOpacity", 1)
            item.time = 0
            const red = grab(c.manager)
            compare(difference(grab(c.manager), red), 0)
            verify(red.pixel(46, 20).r > 0.9 && red.pixel(46, 20).g < 0.1, "white tinted red")
            item.time = 10000 / 3
            tryVerify(function() { const p = grab(c.manager).pixel(46, 20); return p.g > 0.9 && p.r < 0.1 },
                      5000, "then green")
        }

        // Every part of the lens flare switched off but the main light, which always draws; with the
        // trembling stopped two grabs are equal.
        function test_lensFlareMainLight() {
            const c = chain("LensFlare")
            const item = c.manager.layerList[c.manager.offset]
            item.animationRunning = false
            item.shake = 0.005
            c.layer.enabled = false
            const plain = grab(c.manager)
            for (const name of ["switchDiffractionSpike", "switchVeilingFlare", "switchSensorFlare", "switchGhostingFlare"])
                c.layer.setParameter(name, false)
            c.layer.enabled = true
            const lit = grab(c.manager)
            compare(difference(grab(c.manager), lit), 0)
            verify(lit.pixel(5, 8).r > plain.pixel(5, 8).r + 0.3, "the light at its source")
            fuzzyCompare(lit.pixel(60, 60).g, plain.pixel(60, 60).g, 8 / 255, "little far from it")
            c.layer.setParameter("switchVeilingFlare", true)
            c.layer.setParameter("switchSensorFlare", true)
            tryVerify(function() { return difference(grab(c.manager), lit) > 4 / 255 }, 5000, "veil and ghosts")
        }

        // Held at one time within a burst, the glitch draws the same twice, and differs from the
        // picture.
        function test_glitchHeldStill() {
            const c = chain("Glitch")
            const item = c.manager.layerList[c.manager.offset]
            item.animationRunning = false
            c.layer.enabled = false
            const plain = grab(c.manager)
            c.layer.enabled = true
            item.time = 0.25
            const first = grab(c.manager)
            compare(difference(grab(c.manager), first), 0)
            verify(difference(first, plain) > 10 / 255)
        }

        // Held at one time with every look on, the monitor draws the same twice; it differs from the
        // picture, and its screen edge is black beyond the curved glass.
        function test_crtHeldStill() {
            const c = chain("CRT")
            const item = c.manager.layerList[c.manager.offset]
            item.animationRunning = false
            c.layer.enabled = false
            const plain = grab(c.manager)
            c.layer.enabled = true
            item.timeWarp = 0.5
            item.timeScan = 0.25
            item.timeNoise = 0.3
            item.fluctuate = 0.5
            const first = grab(c.manager)
            compare(difference(grab(c.manager), first), 0)
            verify(difference(first, plain) > 10 / 255)
            fuzzyCompare(first.pixel(0, 0).r, 0, 2.5 / 255, "black corner")
        }

        // Held still at one noise position, the shaken picture draws the same twice.
        function test_cameraShakeHeldStill() {
            const c = chain("CameraShake")
            const item = c.manager.layerList[c.manager.offset]
            item.animationRunning = false
            item.offset = Qt.point(1234.5, 5678.25)
            c.layer.setParameter("amplitudeX", 0.3)
            const first = grab(c.manager)
            compare(difference(grab(c.manager), first), 0)
        }

        // The backlight brightens the rim on the lit side only: the light comes from the right.
        function test_backlightRim() {
            const c = chain("Backlight", squareComponent)
            c.layer.setParameter("color", "#ffff0000")
            c.layer.setParameter("radian", 0)
            c.layer.setParameter("delta", 0.1)
            c.layer.layer("blur").setParameter("radius", 0)
            c.layer.enabled = false
            const plain = grab(c.manager)
            c.layer.enabled = true
            const lit = grab(c.manager)
            verify(lit.pixel(42, 30).r > plain.pixel(42, 30).r + 0.2, "the right rim")
            fuzzyCompare(lit.pixel(22, 30).r, plain.pixel(22, 30).r, 2.5 / 255, "the left side")
            fuzzyCompare(lit.pixel(50, 30).r, 1, 2.5 / 255, "nothing beside the model")
            fuzzyCompare(lit.pixel(50, 30).g, 1, 2.5 / 255)
        }
    }
}
