// One particle of the editable particle layer: a painter, an emitter and a turbulence on a group of
// its own, bound to its particle sub-layer, and its card of controls, each shown or hidden by its
// stored "View" flag.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Particles
import "../effect"
import "../controls"

EffectLayer {
    id: particle
    shaderId: "Particles"
    name: nameField.text

    property string particleId: ""
    property ParticleSystem system: null
    // The editable layer's item: its size places the emitter.
    property Item area: null
    property bool emitting: false
    readonly property string group: "particle" + Math.floor(Math.random() * 1e9)
    // As stored: the dialog's URL or the built-in picture's; resolved only to draw it.
    property string source: "../images/snow2.png"
    readonly property url drawnUrl: source.startsWith("../images/") ? "qrc:/qml/images/" + source.slice(10)
                                                                     : (cpp ? cpp.resolvedUrl(source) : "")
    property bool folded: false
    // The card's controls by parameter, with their "View" flags.
    property var views: ({})
    readonly property alias card: cardItem
    readonly property alias emitter: particleEmitter
    readonly property alias painter: painterItem
    readonly property alias menu: settingsMenu

    signal deleteRequested(string id)

    width: area ? area.width : 0
    height: area ? area.height : 0

    onCppParameterChanged: (parameter, value) => {
        if (parameter === "source" && typeof value === "string")
            source = value
        else if (parameter === "name" && typeof value === "string")
            nameField.text = value.length > 0 ? value : qsTr("パーティクル")
        else if (parameter === "folded" && typeof value === "boolean")
            folded = value
        else if (parameter.endsWith("View") && typeof value === "boolean") {
            const next = Object.assign({}, views)
            next[parameter.slice(0, -4)] = value
            views = next
        }
    }
    function store(parameter, value) {
        if (cpp)
            cpp.setParameter(parameter, value)
    }
    function shown(parameter) { return !folded && views[parameter] === true }

    SLParticle {
        id: painterItem
        x: 0; y: 0
        width: particle.width; height: particle.height
        opacity: opacityControl.value
        system: particle.system
        groups: [particle.group]
        source: particle.drawnUrl
        color: colorControl.color
        alpha: colorControl.color.a
        autoRotation: autoRotateControl.checked
        rotation: rotateControl.value
        rotationVariation: rotationVariationControl.value
        size: sizeControl.value
        sizeVariation: sizeVariationControl.value
    }
    Emitter {
        id: particleEmitter
        system: particle.system
        group: particle.group
        enabled: particle.emitting
        width: emitterWControl.value * particle.width
        height: emitterHControl.value * particle.height
        x: particle.width / 2 + emitterXControl.value * particle.width - width / 2
        y: particle.height / 2 - emitterYControl.value * particle.height + height / 2
        emitRate: amountControl.value
        lifeSpan: lifeControl.value
        size: sizeControl.value
        sizeVariation: sizeVariationControl.value
        velocity: PointDirection {
            x: velocityXControl.value; xVariation: velocityXVariationControl.value
            y: velocityYControl.value; yVariation: velocityYVariationControl.value
        }
        acceleration: PointDirection {
            x: accelerationXControl.value; xVariation: accelerationXVariationControl.value
            y: accelerationYControl.value; yVariation: accelerationYVariationControl.value
        }
    }
    Turbulence {
        width: particle.width; height: particle.height
        system: particle.system
        groups: [particle.group]
        strength: turbulenceControl.value
        enabled: turbulenceControl.value > 0
    }

    FileDialog {
        id: imageDialog
        nameFilters: [qsTr("画像") + " (*.png *.jpg *.jpeg *.bmp)"]
        onAccepted: particle.store("source", selectedFile.toString())
    }

    // The card: a header with the name, the settings menu and the fold arrow, then the shown
    // controls.
    property Item cardItem: Column {
        id: cardItem
        objectName: "particleCard_" + particle.particleId
        width: 300
        spacing: 4
        onWidthChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = width
        }
        Item {
            width: parent.width; height: 32
            TextField {
                id: nameField
                objectName: "particleName"
                anchors { left: parent.left; right: menuButton.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                text: qsTr("パーティクル")
                onEditingFinished: particle.store("name", text)
            }
            Button {
                id: menuButton
                objectName: "particleMenuButton"
                anchors { right: foldButton.left; verticalCenter: parent.verticalCenter }
                width: 32
                text: "\u2699"
                onClicked: settingsMenu.open()
                SLMenu {
                    id: settingsMenu
                    objectName: "particleMenu"
                    y: menuButton.height
                    Repeater {
                        model: particle.controlList
                        MenuItem {
                            required property var modelData
                            objectName: "eye_" + modelData.parameter
                            text: (particle.views[modelData.parameter] ? "\u25c9 " : "\u25cb ") + modelData.name
                            onTriggered: particle.store(modelData.parameter + "View", !particle.views[modelData.parameter])
                        }
                    }
                    MenuItem {
                        objectName: "particleDelete"
                        text: qsTr("削除")
                        onTriggered: particle.deleteRequested(particle.particleId)
                    }
                }
            }
            Button {
                id: foldButton
                objectName: "particleFold"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 32
                text: particle.folded ? "\u25b8" : "\u25be"
                onClicked: particle.store("folded", !particle.folded)
            }
        }
        Item {
            id: previewControl
            readonly property string name: qsTr("プレビュー")
            readonly property string parameter: "source"
            visible: particle.shown(parameter)
            width: parent.width; height: 72
            Image {
                id: preview
                width: 64; height: 64
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: particle.drawnUrl
                asynchronous: true
            }
            SLText {
                anchors { left: preview.right; leftMargin: 8; right: parent.right; top: parent.top; topMargin: 4 }
                elide: Text.ElideMiddle
                text: particle.cpp ? particle.cpp.securedFileName(particle.source) : ""
            }
            Button {
                anchors { left: preview.right; leftMargin: 8; bottom: parent.bottom; bottomMargin: 4 }
                text: qsTr("画像を選択")
                onClicked: imageDialog.open()
            }
        }
        EffectSlider { id: opacityControl; visible: particle.shown(parameter); name: qsTr("不透明度"); defaultValue: 1; layerItem: particle; parameter: "opacity" }
        EffectColorButton { id: colorControl; readonly property string name: qsTr("色"); visible: particle.shown(parameter); color: "#ffffffff"; layerItem: particle; parameter: "colorOverlay" }
        EffectSlider { id: velocityXControl; visible: particle.shown(parameter); name: qsTr("速度 X"); from: -500; to: 500; isPercentage: false; layerItem: particle; parameter: "velocityX" }
        EffectSlider { id: velocityXVariationControl; visible: particle.shown(parameter); name: qsTr("速度 X のばらつき"); to: 100; defaultValue: 10; isPercentage: false; layerItem: particle; parameter: "velocityXVariation" }
        EffectSlider { id: velocityYControl; visible: particle.shown(parameter); name: qsTr("速度 Y"); from: -500; to: 500; defaultValue: 100; isPercentage: false; layerItem: particle; parameter: "velocityY" }
        EffectSlider { id: velocityYVariationControl; visible: particle.shown(parameter); name: qsTr("速度 Y のばらつき"); to: 100; defaultValue: 40; isPercentage: false; layerItem: particle; parameter: "velocityYVariation" }
        EffectSlider { id: accelerationXControl; visible: particle.shown(parameter); name: qsTr("加速度 X"); from: -10; to: 10; isPercentage: false; layerItem: particle; parameter: "accelerationX" }
        EffectSlider { id: accelerationXVariationControl; visible: particle.shown(parameter); name: qsTr("加速度 X のばらつき"); from: -10; to: 10; isPercentage: false; layerItem: particle; parameter: "accelerationXVariation" }
        EffectSlider { id: accelerationYControl; visible: particle.shown(parameter); name: qsTr("加速度 Y"); from: -10; to: 10; defaultValue: 4; isPercentage: false; layerItem: particle; parameter: "accelerationY" }
        EffectSlider { id: accelerationYVariationControl; visible: particle.shown(parameter); name: qsTr("加速度 Y のばらつき"); from: -10; to: 10; isPercentage: false; layerItem: particle; parameter: "accelerationYVariation" }
        EffectSlider { id: amountControl; visible: particle.shown(parameter); name: qsTr("量"); from: 1; to: 100; defaultValue: 10; isPercentage: false; layerItem: particle; parameter: "amount" }
        EffectSlider { id: lifeControl; visible: particle.shown(parameter); name: qsTr("寿命"); from: 1; to: 20000; defaultValue: 8000; isPercentage: false; layerItem: particle; parameter: "life" }
        EffectSlider { id: sizeControl; visible: particle.shown(parameter); name: qsTr("大きさ"); to: 500; defaultValue: 10; isPercentage: false; layerItem: particle; parameter: "size" }
        EffectSlider { id: sizeVariationControl; visible: particle.shown(parameter); name: qsTr("大きさのばらつき"); to: 500; defaultValue: 5; isPercentage: false; layerItem: particle; parameter: "sizeVariation" }
        EffectSwitch { id: autoRotateControl; visible: particle.shown(parameter); name: qsTr("自動回転"); layerItem: particle; parameter: "autoRotate" }
        EffectSlider { id: rotateControl; visible: particle.shown(parameter); name: qsTr("回転"); to: 360; isPercentage: false; layerItem: particle; parameter: "rotate" }
        EffectSlider { id: rotationVariationControl; visible: particle.shown(parameter); name: qsTr("回転のばらつき"); to: 360; isPercentage: false; layerItem: particle; parameter: "rotationVariation" }
        EffectSlider { id: emitterXControl; visible: particle.shown(parameter); name: qsTr("エミッター X"); from: -1; to: 1; layerItem: particle; parameter: "emitterX" }
        EffectSlider { id: emitterYControl; visible: particle.shown(parameter); name: qsTr("エミッター Y"); from: -1; to: 1; defaultValue: 0.6; layerItem: particle; parameter: "emitterY" }
        EffectSlider { id: emitterWControl; visible: particle.shown(parameter); name: qsTr("エミッター W"); to: 2; defaultValue: 1; layerItem: particle; parameter: "emitterW" }
        EffectSlider { id: emitterHControl; visible: particle.shown(parameter); name: qsTr("エミッター H"); to: 2; layerItem: particle; parameter: "emitterH" }
        EffectSlider { id: turbulenceControl; visible: particle.shown(parameter); name: qsTr("乱流"); to: 200; defaultValue: 20; isPercentage: false; layerItem: particle; parameter: "turbulance" }
    }
    // Every control of the card, in card order, for the menu's eye toggles.
    readonly property var controlList: [previewControl, opacityControl, colorControl, velocityXControl, velocityXVariationControl,
        velocityYControl, velocityYVariationControl, accelerationXControl, accelerationXVariationControl, accelerationYControl,
        accelerationYVariationControl, amountControl, lifeControl, sizeControl, sizeVariationControl, autoRotateControl,
        rotateControl, rotationVariationControl, emitterXControl, emitterYControl, emitterWControl, emitterHControl,
        turbulenceControl]
    uiList: [cardItem]

    function clear() { cardItem.parent = null }
}
