// One group of a particle system drawn as an image, as a sprite (a horizontal strip of square
// frames) or as items, chosen when the painter is made (see replacePainter); the system pauses
// while it is made or taken away. An image that cannot be loaded gets no painter: its group draws nothing.
// The emitters of the group read size and sizeVariation from here.
import QtQuick
import QtQuick.Particles

Item {
    id: adapter

    property ParticleSystem system: null
    property var groups: []
    property url source: "qrc:/qml/images/snow2.png"
    property color color: "white"
    property real alpha: 1
    property real redVariation: 0
    property real greenVariation: 0
    property real blueVariation: 0
    property real rotation: 0
    property real rotationVariation: 0
    property real rotationVelocity: 0
    property real rotationVelocityVariation: 0
    property bool autoRotation: false
    property var xVector: null
    property var yVector: null
    property int entryEffect: ImageParticle.Fade
    property bool fade: true
    property real size: 10
    property real sizeVariation: 0
    property int frameDuration: 100
    property Component delegate: Rectangle { width: 20; height: 20; radius: 10; color: adapter.color }
    // "image", "sprite" or "item".
    state: "image"
    states: [State { name: "image" }, State { name: "sprite" }, State { name: "item" }]

    readonly property bool sourceReady: probe.status === Image.Ready && probe.sourceSize.height > 0
    readonly property int frameCount: sourceReady ? Math.max(1, Math.floor(probe.sourceSize.width / probe.sourceSize.height)) : 1
    // The painter drawing now, if any.
    readonly property var painter: painterLoader.item

    function replacePainter() {
        const wanted = state === "item" ? itemPainter : sourceReady ? (state === "sprite" ? spritePainter : imagePainter) : null
        // A painter, once made, is only ever taken away (a picture that stopped loading), never
        // replaced by another: the particles it drew keep a pointer to it, and the next painter
        // of their group would reach it freed (Qt 6.4 then crashes drawing).
        if (painterLoader.sourceComponent === wanted || (painterLoader.item !== null && wanted !== null))
            return
        const running = system && system.running && !system.paused
        if (running)
            system.pause()
        painterLoader.sourceComponent = wanted
        if (running)
            system.resume()
    }
    onStateChanged: replacePainter()
    onSourceReadyChanged: replacePainter()
    Component.onCompleted: replacePainter()

    Image {
        id: probe
        visible: false
        source: adapter.state === "item" ? "" : adapter.source
    }

    Loader {
        id: painterLoader
        anchors.fill: parent
    }
    Component {
        id: imagePainter
        ImageParticle {
            anchors.fill: parent
            system: adapter.system
            groups: adapter.groups
            source: adapter.source
            color: Qt.rgba(adapter.color.r, adapter.color.g, adapter.color.b, 1)
            alpha: adapter.alpha
            redVariation: adapter.redVariation
            greenVariation: adapter.greenVariation
            blueVariation: adapter.blueVariation
            rotation: adapter.rotation
            rotationVariation: adapter.rotationVariation
            rotationVelocity: adapter.rotationVelocity
            rotationVelocityVariation: adapter.rotationVelocityVariation
            autoRotation: adapter.autoRotation
            xVector: adapter.xVector
            yVector: adapter.yVector
            entryEffect: adapter.fade ? adapter.entryEffect : ImageParticle.None
        }
    }
    Component {
        id: spritePainter
        ImageParticle {
            anchors.fill: parent
            system: adapter.system
            groups: adapter.groups
            color: Qt.rgba(adapter.color.r, adapter.color.g, adapter.color.b, 1)
            alpha: adapter.alpha
            redVariation: adapter.redVariation
            greenVariation: adapter.greenVariation
            blueVariation: adapter.blueVariation
            rotation: adapter.rotation
            rotationVariation: adapter.rotationVariation
            rotationVelocity: adapter.rotationVelocity
            rotationVelocityVariation: adapter.rotationVelocityVariation
            autoRotation: adapter.autoRotation
            xVector: adapter.xVector
            yVector: adapter.yVector
            entryEffect: adapter.fade ? adapter.entryEffect : ImageParticle.None
            sprites: Sprite {
                source: adapter.source
                frameCount: adapter.frameCount
                frameWidth: probe.sourceSize.height
                frameHeight: probe.sourceSize.height
                frameDuration: adapter.frameDuration
            }
        }
    }
    Component {
        id: itemPainter
        ItemParticle {
            anchors.fill: parent
            system: adapter.system
            groups: adapter.groups
            delegate: adapter.delegate
            fade: adapter.fade
        }
    }
}
