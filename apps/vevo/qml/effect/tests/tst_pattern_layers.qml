// The pattern, shadow, outline and vignette layers through a real chain and its parameter layers:
// the behaviours that only show on a whole picture.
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
    Component {
        id: flatComponent
        Rectangle { width: 64; height: 64; color: Qt.rgba(0.5, 0.5, 0.5, 1) }
    }
    // A 20-pixel opaque square in the middle of transparency.
    Component {
        id: squareComponent
        Item {
            width: 64; height: 64
            Rectangle { x: 22; y: 22; width: 20; height: 20; color: "white" }
        }
    }
    // Opaque red on the left, half-transparent red on the right.
    Component {
        id: halvesComponent
        Item {
            width: 64; height: 64
            Rectangle { width: 32; height: 64; color: "red" }
            Rectangle { x: 32; width: 32; height: 64; color: Qt.rgba(1, 0, 0, 0.5) }
        }
    }
    Component {
        id: gradientComponent
        Rectangle {
            width: 64; height: 64
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#ff2040" }
                GradientStop { position: 1; color: "#20a0ff" }
            }
        }
    }

    TestCase {
        name: "PatternLayers"
        when: windowShown

        function init() { failOnWarning(/.*/) }

        // The chain over a picture, with one layer of the given id added to its shader list.
        function chain(pictureComponent, target, id) {
            const picture = createTemporaryObject(pictureComponent, root)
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
        function near(a, b, what) { fuzzyCompare(a, b, 2.5 / 255, what) }

        function test_ids() {
            compare(LayerFactory.idList().length, 47)
            compare(LayerFactory.layerTargetList("Shadow"), ["background", "model"])
            compare(LayerFactory.layerTargetList("AreaScaling"), ["model"])
        }

        // Mid-grey against the 4 x 4 matrix: the eight thresholds below 128 give white.
        function test_ditherOfMidGrey() {
            const c = chain(flatComponent, "overall", "Dither")
            c.layer.setParameter("pixelsize", 1)
            const image = grab(c.manager)
            let white = 0
            for (let y = 0; y < 4; ++y) {
                for (let x = 0; x < 4; ++x) {
                    const p = image.pixel(x, y)
                    verify(p.r < 0.01 || p.r > 0.99, "black or white at " + x + ", " + y)
                    if (p.r > 0.5)
                        ++white
                }
            }
            compare(white, 8)
            // The pattern repeats every four pixels.
            compare(image.pixel(5, 6).r, image.pixel(1, 2).r)
        }

        function test_outlineOfAFlatColourIsTransparent() {
            const c = chain(flatComponent, "overall", "Outline")
            const image = grab(c.manager)
            for (const at of [[0, 0], [31, 31], [63, 0], [63, 63], [10, 50]]) {
                near(image.pixel(at[0], at[1]).r, 1, "red at " + at)
                near(image.pixel(at[0], at[1]).g, 1, "green at " + at)
            }
            // An edge of the picture's colour draws a line.
            c.layer.setParameter("showOriginal", true)
            near(grab(c.manager).pixel(31, 31).r, 0.5, "the original shows")
        }

        function test_areaScalingOfRangeOneIsOnePixelWider() {
            const c = chain(squareComponent, "model", "AreaScaling")
            c.layer.setParameter("delta", 1)
            c.layer.setParameter("color", "#ff0000ff")
            const image = grab(c.manager)
            for (const x of [21, 42]) {
                verify(image.pixel(x, 30).r < 0.05, "the margin at " + x)
                near(image.pixel(x, 30).b, 1, "in the colour at " + x)
            }
            for (const x of [20, 43, 30])
                near(image.pixel(x, 30).r, 1, "white beyond the margin and inside at " + x)
        }

        // With no distance, no scaling and no blur the shadow lies exactly under the picture: only
        // the half-transparent side shows it.
        function test_shadowUnderThePicture() {
            const c = chain(halvesComponent, "model", "Shadow")
            // At the default distance the shadow falls outside the picture.
            const without = grab(c.manager)
            c.layer.setParameter("distance", 0)
            c.layer.layer("blur").setParameter("radius", 0)
            const image = grab(c.manager)
            for (const at of [[5, 5], [30, 60]]) {
                near(image.pixel(at[0], at[1]).r, without.pixel(at[0], at[1]).r, "opaque side red")
                near(image.pixel(at[0], at[1]).a, 1, "opaque side alpha")
            }
            // Half-transparent red over white keeps its alpha without a shadow under it; with the
            // black shadow at that alpha under it, (0.5, 0, 0, 0.75) over white.
            const before = without.pixel(48, 30), after = image.pixel(48, 30)
            near(before.r, 1)
            near(before.g, 0.5, "the picture's own alpha")
            near(after.r, 0.75)
            near(after.g, 0.25)
        }

        function test_vignetteOfStrengthZeroChangesNothing() {
            const c = chain(gradientComponent, "overall", "Vignette")
            c.layer.setParameter("powerBlur", 64)
            c.layer.setParameter("aberrate", 0.02)
            c.layer.enabled = false
            const before = grab(c.manager)
            c.layer.setParameter("in", 1)
            c.layer.enabled = true
            const after = grab(c.manager)
            for (const at of [[0, 0], [63, 63], [0, 63], [32, 32], [50, 10]]) {
                const a = before.pixel(at[0], at[1]), b = after.pixel(at[0], at[1])
                near(b.r, a.r, "red at " + at)
                near(b.g, a.g, "green at " + at)
                near(b.b, a.b, "blue at " + at)
            }
            // At the default strength the corners darken.
            c.layer.setParameter("in", 0.2)
            verify(grab(c.manager).pixel(0, 0).r < before.pixel(0, 0).r - 0.1)
        }

        function differs(a, b) {
            for (let y = 0; y < 64; y += 4) {
                for (let x = 0; x < 64; x += 4) {
                    const p = a.pixel(x, y), q = b.pixel(x, y)
                    if (Math.abs(p.r - q.r) > 3 / 255 || Math.abs(p.g - q.g) > 3 / 255 || Math.abs(p.b - q.b) > 3 / 255)
                        return true
                }
            }
            return false
        }

        // The built-in noise changes the picture; a picture that cannot be loaded leaves it as it is,
        // and the stored source stays as chosen.
        function test_textureComposition() {
            const c = chain(gradientComponent, "overall", "TextureSynthesis")
            c.layer.setParameter("opacityParameter", 1)
            c.layer.enabled = false
            const plain = grab(c.manager)
            c.layer.enabled = true
            tryVerify(function() { return differs(grab(c.manager), plain) }, 10000, "the noise shows")
            c.layer.setParameter("source", "file:///no/such/picture.png")
            compare(c.layer.getParameter("source"), "file:///no/such/picture.png")
            tryVerify(function() { return !differs(grab(c.manager), plain) }, 10000, "unchanged")
        }

        function test_stillGrainIsStill() {
            const c = chain(gradientComponent, "overall", "Grain")
            c.layer.setParameter("animateEnabled", false)
            c.layer.setParameter("amount", 1)
            const first = grab(c.manager)
            wait(50)
            const second = grab(c.manager)
            verify(first === second || first.equals(second))
        }
    }
}
