// Gaussian blur; other layers embed it for their nested "blur" parameter.
import QtQuick
import "../effect"

EffectLayer {
    id: blur
    shaderId: "Blur"
    name: qsTr("ぼかし")
    property alias maximumRadius: radiusControl.to
    property alias defaultRadius: radiusControl.defaultValue
    uiList: [
        EffectSlider {
            id: radiusControl; name: qsTr("範囲"); to: 64; defaultValue: 16; isPercentage: false
            layerItem: blur; parameter: "radius"
            onValueChanged: {
                if (blur.cpp)
                    blur.cpp.setParameter("deviation", Math.max(value / 2, 1))
            }
        }
    ]
    layer.effect: GaussianBlur {
        resolution: blur.resolution
        radius: Math.floor(radiusControl.value)
        deviation: Math.max(radiusControl.value / 2, 1)
    }
}
