// The ambient-light layer over a real capture of a test window: the layer's picture takes the
// window's colour and follows it when it changes; a target that is not present starts nothing.
import QtQuick
import QtQuick.Window
import QtTest
import "../"

Item {
    id: root
    width: 64
    height: 64

    Window {
        id: lightWindow
        title: "ambient light source"
        x: 300; y: 0
        width: 120; height: 120
        color: "#3080c0"
        visible: true
    }
    Component {
        id: managerComponent
        LayerManager { width: 64; height: 64 }
    }
    Component {
        id: pictureComponent
        Rectangle { width: 64; height: 64; color: "white" }
    }

    TestCase {
        name: "AmbientLight"
        when: windowShown

        function init() { failOnWarning(/.*/) }

        function near(a, b) { return Math.abs(a - b) <= 4 / 255 }
        function shows(item, colour) {
            const got = grabImage(item).pixel(32, 32)
            return near(got.r, colour.r) && near(got.g, colour.g) && near(got.b, colour.b)
        }

        function test_followsTheWindowsColour() {
            const picture = createTemporaryObject(pictureComponent, root)
            const manager = createTemporaryObject(managerComponent, root, { sourceList: [picture] })
            manager.cpp = EffectTargets.create()
            const list = manager.cpp.shaderEffect
            list.enabled = true
            const layer = list.addShader(0, "AmbientLight")
            layer.setParameter("blendOpacity", 1)
            // A target that is not present is kept and starts nothing.
            layer.setParameter("captureTarget", "no such window")
            layer.setParameter("captureType", "Window")
            compare(layer.getParameter("captureTarget"), "no such window")
            layer.setParameter("captureTarget", "ambient light source")
            tryVerify(function() { return shows(manager, Qt.color("#3080c0")) }, 20000)
            lightWindow.color = "#c04010"
            tryVerify(function() { return shows(manager, Qt.color("#c04010")) }, 20000)
        }
    }
}
