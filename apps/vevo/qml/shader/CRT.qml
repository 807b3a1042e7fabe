// An old cathode-ray monitor: curved glass, colour fringes, a flickering band, scan lines, the
// shadow mask's columns and a band of shifted rows sweeping up the screen.
import QtQuick
import "../effect"

EffectLayer {
    id: crt
    shaderId: "CRT"
    name: qsTr("ブラウン管")
    // The shift noise's boundary; it starts afresh with the layer item.
    property real timeWarp: 0
    property real fluctuate: 0
    property real timeScan: 0
    property real timeNoise: 0
    property bool animationRunning: true
    readonly property bool animating: crt.layerEnabled && crt.animationRunning
    uiList: [
        EffectSwitch { id: chromaticControl; name: qsTr("色収差"); checked: true; layerItem: crt; parameter: "switchChromatic" },
        EffectSlider {
            id: chromaticAmountControl; visible: chromaticControl.checked; name: qsTr("色収差の強さ"); to: 0.05
            defaultValue: 0.001; isPercentage: false; layerItem: crt; parameter: "chromaticAmount"
        },
        EffectSwitch { id: distortionControl; name: qsTr("画面の歪み"); checked: true; layerItem: crt; parameter: "switchDistortion" },
        EffectSlider {
            id: distortionAmountControl; visible: distortionControl.checked; name: qsTr("歪みの強さ"); to: 2
            defaultValue: 0.88; isPercentage: false; layerItem: crt; parameter: "distortionAmount"
        },
        EffectSwitch { id: pixelControl; name: qsTr("モニター風"); checked: true; layerItem: crt; parameter: "switchPixelRGB" },
        EffectSwitch { id: scanLinesControl; name: qsTr("走査線"); checked: true; layerItem: crt; parameter: "switchScanLines" },
        EffectSlider {
            id: speedScanControl; visible: scanLinesControl.checked; name: qsTr("走査線の速さ"); from: 1; to: 600
            defaultValue: 123; isPercentage: false; layerItem: crt; parameter: "speedScan"
        },
        EffectSlider {
            id: mixControl; visible: scanLinesControl.checked; name: qsTr("走査線の合成量"); from: -1; to: 1
            defaultValue: 0.5; isPercentage: false; layerItem: crt; parameter: "mixScanlinesAmount"
        },
        EffectSlider {
            id: sizeLinesControl; visible: scanLinesControl.checked; name: qsTr("走査線の太さ"); from: 2; to: 50
            defaultValue: 3; isPercentage: false; layerItem: crt; parameter: "sizeLines"
        },
        EffectSwitch { id: flickerControl; name: qsTr("ノイズ (ちらつき)"); checked: true; layerItem: crt; parameter: "switchNoiseVoltage" },
        EffectSwitch { id: warpControl; name: qsTr("ノイズ (ずれ)"); checked: true; layerItem: crt; parameter: "switchWarpScanline" },
        EffectSlider {
            id: warpDurationControl; visible: warpControl.checked; name: qsTr("ノイズ (ずれ) の移動時間"); from: 1; to: 5
            defaultValue: 3; isPercentage: false; layerItem: crt; parameter: "warpScanlineDuration"
        }
    ]
    NumberAnimation on fluctuate {
        from: 0; to: 1; duration: 100
        loops: Animation.Infinite
        running: crt.animating
    }
    NumberAnimation on timeScan {
        from: 0; to: 1; duration: Math.max(1, speedScanControl.value)
        loops: Animation.Infinite
        running: crt.animating
    }
    NumberAnimation on timeNoise {
        from: 0; to: 2; duration: 5000
        loops: Animation.Infinite
        running: crt.animating
    }
    Timer {
        interval: 1000 / 60
        repeat: true
        triggeredOnStart: true
        running: crt.animating && warpControl.checked
        onTriggered: {
            let next = crt.timeWarp + 1 / (60 * Math.max(1, warpDurationControl.value))
            if (next > 2)
                next -= 2
            crt.timeWarp = next
        }
    }
    layer.effect: ShaderEffect {
        property size resolution: crt.resolution
        property int switchChromatic: chromaticControl.checked ? 1 : 0
        property int switchDistortion: distortionControl.checked ? 1 : 0
        property int switchPixelRGB: pixelControl.checked ? 1 : 0
        property int switchScanLines: scanLinesControl.checked ? 1 : 0
        property int switchNoiseVoltage: flickerControl.checked ? 1 : 0
        property int switchWarpScanline: warpControl.checked ? 1 : 0
        property real chromaticAmount: chromaticAmountControl.value
        property real distortionAmount: distortionAmountControl.value
        property real mixScanlinesAmount: mixControl.value
        property int sizeLines: Math.round(sizeLinesControl.value)
        property real fluctuate: crt.fluctuate
        property real timeScan: crt.timeScan
        property real timeNoise: crt.timeNoise
        property real timeWarp: crt.timeWarp
        property real outerOpacity: crt.targetType === "model" ? 0 : 1
        fragmentShader: "qrc:/Main/src/shader/crt.frag.qsb"
    }
}
