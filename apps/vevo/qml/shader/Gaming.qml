// A colour cycling through the hues tints the picture, with a halo in that colour around it.
import QtQuick
import "../effect"

EffectLayer {
    id: gaming
    shaderId: "Gaming"
    name: qsTr("ゲーミング")
    // Runs from 0 to 10000 in period / 10 seconds: the hue is time / 10000.
    property real time: 0
    property bool animationRunning: true
    readonly property bool isModel: targetType === "model"
    uiList: [
        // Outside the model a slower cycle keeps whole-picture colour changes calm.
        EffectSlider {
            id: periodControl; name: qsTr("周期"); from: gaming.isModel ? 5 : 15; to: 100; defaultValue: 20
            isPercentage: false; layerItem: gaming; parameter: "period"
        },
        EffectSlider {
            id: opacityControl; name: qsTr("不透明度"); defaultValue: 0.5; isPercentage: false
            layerItem: gaming; parameter: "luminousOpacity"
        },
        EffectSlider {
            id: saturationControl; name: qsTr("彩度"); defaultValue: 1; isPercentage: false
            layerItem: gaming; parameter: "saturation"
        },
        EffectSlider {
            id: brightnessControl; name: qsTr("明るさ"); defaultValue: 1; isPercentage: false
            layerItem: gaming; parameter: "brightness"
        },
        NestedBlurSlider {
            id: rangeControl; visible: gaming.isModel; name: qsTr("発光"); to: 32; defaultValue: 0; owner: gaming
        }
    ]
    NumberAnimation on time {
        from: 0; to: 10000; duration: Math.max(1, periodControl.value * 100)
        loops: Animation.Infinite
        running: gaming.layerEnabled && gaming.animationRunning
    }
    layer.effect: GaussianBlur {
        resolution: gaming.resolution
        radius: Math.floor(rangeControl.value)
        deviation: Math.max(1, rangeControl.value)
        followedBy: Component {
            ShaderEffect {
                property var reference: gaming
                property real time: gaming.time
                property real saturation: saturationControl.value
                property real brightness: brightnessControl.value
                property real luminousOpacity: opacityControl.value
                fragmentShader: "qrc:/Main/src/shader/gaming.frag.qsb"
            }
        }
    }
}
