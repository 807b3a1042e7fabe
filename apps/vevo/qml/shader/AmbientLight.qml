// Lights the picture with the mean colour of a captured screen or window, optionally through an
// angled ramp. The capture service is the application's (VevoGui.media); the layer's video sink is
// fed from the chosen source and let go when the layer goes.
import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import SLContext 1.0
import "../effect"
import "../controls"

EffectLayer {
    id: ambient
    shaderId: "AmbientLight"
    name: qsTr("環境光")
    inputs: [videoOutput, lightSource, gradationLayer]

    readonly property var media: VevoGui && VevoGui.media ? VevoGui.media : null
    readonly property var videoSink: videoOutput.videoSink
    // "Screen", "Window" or empty.
    property string captureType: ""
    property string screenKey: ""
    property string windowDescription: ""
    property var screenKeys: []
    property var screenNames: []
    property var windowList: []

    function keyOf(screen) {
        const key = screen.manufacturer + screen.serialNumber
        return key !== "" ? key : screen.name
    }
    function reloadScreens() {
        const screens = Qt.application.screens
        const keys = []
        const names = []
        for (let i = 0; i < screens.length; ++i) {
            keys.push(keyOf(screens[i]))
            names.push(screens[i].name)
        }
        screenKeys = keys
        screenNames = names
        if (captureType === "Screen")
            startCapture()
    }
    function reloadWindows() {
        windowList = media ? media.capturableWindows() : []
        if (captureType === "Window")
            startCapture()
    }
    // Starts the chosen kind of capture when its target is present; a target that is gone starts
    // nothing and stays chosen.
    function startCapture() {
        if (!media)
            return
        if (captureType === "Screen") {
            media.stopWindowCapture(videoSink)
            if (screenKeys.indexOf(screenKey) >= 0)
                media.startScreenCapture(videoSink, screenKey)
        } else if (captureType === "Window") {
            media.stopScreenCapture(videoSink)
            if (windowList.indexOf(windowDescription) >= 0)
                media.startWindowCapture(videoSink, windowDescription)
        }
    }
    function choose(type, target) {
        captureType = type
        if (type === "Screen") {
            screenKey = target
            console.log("ScreenCapture screenUniqueId: " + target)
            reloadScreens()
        } else {
            windowDescription = target
            console.log("WindowCapture windowDescription: " + target)
            reloadWindows()
        }
        if (cpp) {
            cpp.setParameter("captureType", type)
            cpp.setParameter("captureTarget", target)
        }
    }

    onCppParameterChanged: (name, value) => {
        if (name === "captureType" && (value === "Screen" || value === "Window" || value === "")) {
            captureType = value
            startCapture()
        } else if (name === "captureTarget" && typeof value === "string" && value !== "") {
            // A preset may load the target before the type: both lists are tried.
            reloadScreens()
            windowList = media ? media.capturableWindows() : []
            if (screenKeys.indexOf(value) >= 0)
                screenKey = value
            if (windowList.indexOf(value) >= 0)
                windowDescription = value
            startCapture()
        }
    }
    Component.onCompleted: reloadScreens()
    Component.onDestruction: {
        if (media)
            media.stopCapture(videoSink)
    }

    uiList: [
        SLText { text: qsTr("参照する画面を選択") },
        Row {
            spacing: 4
            SLRadioButton {
                text: qsTr("ディスプレイ")
                checked: ambient.captureType === "Screen"
                onClicked: ambient.choose("Screen", ambient.screenKey)
            }
            ComboBox {
                width: 150
                model: ambient.screenNames
                currentIndex: ambient.screenKeys.indexOf(ambient.screenKey)
                onActivated: (index) => ambient.choose("Screen", ambient.screenKeys[index])
            }
            SLButton { text: "↻"; onClicked: ambient.reloadScreens() }
        },
        Row {
            spacing: 4
            SLRadioButton {
                text: qsTr("ウィンドウ")
                checked: ambient.captureType === "Window"
                onClicked: ambient.choose("Window", ambient.windowDescription)
            }
            ComboBox {
                width: 150
                model: ambient.windowList
                currentIndex: ambient.windowList.indexOf(ambient.windowDescription)
                onActivated: (index) => ambient.choose("Window", ambient.windowList[index])
            }
            SLButton { text: "↻"; onClicked: ambient.reloadWindows() }
        },
        EffectSlider { id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.5; layerItem: ambient; parameter: "blendOpacity" },
        BlendModeComboBox { id: blendModeControl; layerItem: ambient },
        EffectSwitch { id: gradationControl; name: qsTr("グラデーションを適用"); layerItem: ambient; parameter: "gradationEnabled" },
        EffectSlider {
            id: beginControl; name: qsTr("開始位置"); visible: gradationControl.checked
            layerItem: ambient; parameter: "gradationBegin"
        },
        EffectSlider {
            id: endControl; name: qsTr("終了位置"); defaultValue: 1; visible: gradationControl.checked
            layerItem: ambient; parameter: "gradationEnd"
        },
        EffectSlider {
            id: angleControl; name: qsTr("角度"); from: -180; to: 180; isInteger: true
            visible: gradationControl.checked; layerItem: ambient; parameter: "gradationAngle"
        }
    ]

    // The captured picture, shown only through the copies below.
    property Item videoOutput: VideoOutput {
        width: 100
        height: 100
        fillMode: VideoOutput.Stretch
    }
    // The capture's mean colour.
    property Item lightSource: AveragePicture {
        width: 100
        height: videoOutput.sourceRect.width > 0 ? 100 * videoOutput.sourceRect.height / videoOutput.sourceRect.width : 100
        opacity: 0.001
        layer.enabled: true
        sourceItem: ambient.videoOutput
        hideSource: true
    }
    // The light source through the angled ramp.
    property Item gradationLayer: Item {
        width: ambient.width
        height: ambient.height
        opacity: 0.001
        layer.enabled: true
        ShaderEffectSource {
            id: lightCopy
            anchors.fill: parent
            sourceItem: ambient.lightSource
            visible: false
        }
        ShaderEffect {
            anchors.fill: parent
            property var source: lightCopy
            property real begin: beginControl.value
            property real end: endControl.value
            property real angle: angleControl.value
            fragmentShader: "qrc:/Main/src/shader/gradation.frag.qsb"
        }
    }

    layer.effect: BlendPass {
        reference: gradationControl.checked ? ambient.gradationLayer : ambient.lightSource
        blendOpacity: opacityControl.value
        fragmentShader: blendModeControl.shader
    }
}
